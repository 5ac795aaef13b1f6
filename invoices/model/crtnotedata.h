#pragma once
// What a correcting note corrects: the data as written on the corrected invoice and as it
// should read.
#include "datacore/basicdataobject.h"
#include "datacore/textproperty.h"

namespace Zoreradarod {

class TCrtNoteData : public TBasicDataObject {
public:
    explicit TCrtNoteData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                          bool referential = false);

    TTextProperty IncorrectData{this, QString(), 672, {}, "CRTNOTEDATA_INCORRECT_DATA"};
    TTextProperty CorrectedData{this, QString(), 673, {}, "CRTNOTEDATA_CORRECTED_DATA"};
};

} // namespace Zoreradarod
