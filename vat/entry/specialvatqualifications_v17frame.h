#pragma once
// The special VAT markers of an entry for the VAT-7 of edition 17 and the JPK_VAT file: three
// independent check boxes (bits 1, 2, 4) and two radio groups, A (bits 8, 16) and B (bits 32
// to 4096). Showing a bit set without a bit of a group leaves that group's choice as it was.
#include "platform/vcl/form.h"

#include <array>

namespace Vcl {
class TCheckBox;
class TLabel;
class TPanel;
class TRadioButton;
class TScrollBox;
} // namespace Vcl

class TSpecialVatQualifications_v17Frame : public Vcl::TFrame {
    VCL_CLASS(TSpecialVatQualifications_v17Frame)
public:
    explicit TSpecialVatQualifications_v17Frame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual unsigned GetFlags() const;
    virtual void SetFlags(unsigned flags);
    // Back to the first group.
    void ScrollToTop();

    Vcl::TScrollBox* ScrollBox;
    Vcl::TCheckBox* CBKrajArt129;
    Vcl::TCheckBox* CBZagranicaArt100;
    Vcl::TCheckBox* CImportUslugArt28B;
    Vcl::TRadioButton* RBNabyciePodatnikNabywcaArt17Ust1Pkt5;
    Vcl::TRadioButton* RBNabyciePodatnikNabywcaArt17Ust1Pkt78;
    Vcl::TPanel* PInne;
    // Group B in bit order: 32, 64, ..., 4096.
    std::array<Vcl::TRadioButton*, 8> GroupB{};
};
