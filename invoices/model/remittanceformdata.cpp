/*
 * Sets up the stored bank fields; shallow changes nothing, as no child objects are created.
 */
#include "invoices/model/remittanceformdata.h"

namespace Zoreradarod {

TRemittanceFormData::TRemittanceFormData(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(50, parent, linkColumn, referential)
{
}

} // namespace Zoreradarod
