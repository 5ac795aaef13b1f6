/*
 * Constructs a standalone currency record; its columns start from the header's defaults.
 */
#include "invoices/model/currency.h"

namespace Zoreradarod {

TCurrency::TCurrency() : TBasicDataObject(31, nullptr, 0, false)
{
}

} // namespace Zoreradarod
