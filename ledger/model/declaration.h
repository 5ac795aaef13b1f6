#pragma once
// The base of the VAT declarations: it holds the common declaration data by column 542. The
// form versions derive it, add their own data parts after it and keep its type id.
#include "datacore/basicdataobject.h"
#include "datacore/unsignedintegerproperty.h"

namespace Qmdataspace {

class TDeclarationData;

class TDeclaration : public TBasicDataObject {
public:
    static constexpr uint16_t TypeId = 29;

    explicit TDeclaration(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                          bool referential = false);

    // None when the declaration was constructed bare.
    TDeclarationData* GetDeclarationData() const { return FDeclarationData; }

    TUnsignedIntegerProperty DeclarationDataId;

private:
    TDeclarationData* FDeclarationData = nullptr;
};

} // namespace Qmdataspace
