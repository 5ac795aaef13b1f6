#pragma once
// The VAT-7 or VAT-7K declaration of the first form edition printed on the official form
// VAT-7(14) or VAT-7K(8).
#include "printing/vat7/declarationscript.h"

namespace Qmdataspace {
class TVat7;
}

class TVat7Script : public TDeclarationScript {
public:
    TVat7Script();

    // The quarterly flag picks the VAT-7K form and title.
    void Make(QStringList& output) override;
    void FillValues() override;

    // Not owned; set with its data and taxpayer before Make.
    Qmdataspace::TVat7* Declaration = nullptr;
};
