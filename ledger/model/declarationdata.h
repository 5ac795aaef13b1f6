#pragma once
// The common base of the data parts of the VAT declarations; the form versions add the boxes.
#include "datacore/basicdataobject.h"

namespace Qmdataspace {

class TDeclarationData : public TBasicDataObject {
public:
    static constexpr uint16_t TypeId = 28;

    explicit TDeclarationData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                              bool referential = false);
};

} // namespace Qmdataspace
