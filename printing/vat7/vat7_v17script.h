#pragma once
// The VAT-7 or VAT-7K declaration of form edition 17 (the periods from 2017) printed on the official form
// VAT-7(17) or VAT-7K(11).
#include "printing/vat7/declarationscript.h"

namespace Qmdataspace {
class TVat7_v17;
}

class TVat7_v17Script : public TDeclarationScript {
public:
    TVat7_v17Script();

    // The quarterly flag picks the VAT-7K form and title.
    void Make(QStringList& output) override;
    void FillValues() override;

    // Not owned; set with its data and taxpayer before Make.
    Qmdataspace::TVat7_v17* Declaration = nullptr;
};
