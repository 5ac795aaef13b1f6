#pragma once
// The VAT-7 or VAT-7K declaration of form edition 16 (the second half of 2016) printed on the official form
// VAT-7(16) or VAT-7K(10).
#include "printing/vat7/declarationscript.h"

namespace Qmdataspace {
class TVat7_v16;
}

class TVat7_v16Script : public TDeclarationScript {
public:
    TVat7_v16Script();

    // The quarterly flag picks the VAT-7K form and title.
    void Make(QStringList& output) override;
    void FillValues() override;

    // Not owned; set with its data and taxpayer before Make.
    Qmdataspace::TVat7_v16* Declaration = nullptr;
};
