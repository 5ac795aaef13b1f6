#pragma once
// One partner of a partnership: names, identifiers, birth date, address and the share in the
// partnership, typed in percent and kept as a fraction of the whole. The window edits the
// partner its caller lends and stores nothing.
#include "foundation/windows/baseform.h"

class TTDateFrame;

namespace Qmdataspace {
class TPartner;
}

namespace Vcl {
class TButton;
class TEdit;
class TLabel;
} // namespace Vcl

class TPartnerWnd : public TBaseForm {
    VCL_CLASS(TPartnerWnd)
public:
    explicit TPartnerWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Every text trimmed; the share read leniently, rounded to four decimals of a percent.
    virtual void ControlsToObject();
    virtual void ObjectToControls();

    void BSaveClick();
    void BCancelClick();

    // Borrowed; set before ObjectToControls.
    Qmdataspace::TPartner* Partner = nullptr;

    Vcl::TEdit* EFirstName;
    Vcl::TEdit* ELastName;
    Vcl::TEdit* EVatid;
    Vcl::TEdit* ERegon;
    Vcl::TEdit* EPesel;
    TTDateFrame* BirthDateFrame;
    Vcl::TEdit* EStreet;
    Vcl::TEdit* EHouse;
    Vcl::TEdit* EFlat;
    Vcl::TEdit* ECity;
    Vcl::TEdit* EZip;
    Vcl::TEdit* EPost;
    Vcl::TEdit* ECommune;
    Vcl::TEdit* ECounty;
    Vcl::TEdit* EVoivodship;
    Vcl::TEdit* EState;
    Vcl::TEdit* EShare;
    Vcl::TButton* BSave;
    Vcl::TButton* BCancel;
};

// The program's one partner window, made on first use.
TPartnerWnd* PartnerWnd();
