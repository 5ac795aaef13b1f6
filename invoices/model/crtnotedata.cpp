/*
 * Constructs the holder of a correcting note's two texts, ignoring the shallow flag.
 */
#include "invoices/model/crtnotedata.h"

namespace Zoreradarod {

TCrtNoteData::TCrtNoteData(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(43, parent, linkColumn, referential)
{
}

} // namespace Zoreradarod
