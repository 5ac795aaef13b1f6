#pragma once
// The taxpayer's identity: legal form, names, tax identifiers, birth date and address of the
// business, edited on a company object the host lends. The frame checks nothing and stores
// nothing: the host saves.
#include "platform/vcl/form.h"

#include <functional>

class TTDateFrame;

namespace Qmdataspace {
class TCompany;
}

namespace Vcl {
class TEdit;
class TLabel;
class TRadioButton;
} // namespace Vcl

class TCompanyFrame : public Vcl::TFrame {
    VCL_CLASS(TCompanyFrame)
public:
    explicit TCompanyFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The legal form can change only while the company's book is not stored yet; the
    // person's own fields are open only for a natural person.
    virtual void UpdateControls();
    virtual bool IsPartnership() const;
    virtual void ObjectToControls();
    // Every text trimmed; a partnership keeps no first or last name, PESEL or birth date.
    virtual void ControlsToObject();

    // Borrowed; set by the host before ObjectToControls.
    Qmdataspace::TCompany* Company = nullptr;
    // After the user switched the legal form.
    std::function<void(TCompanyFrame* sender)> OnChange;

    Vcl::TRadioButton* RBPerson;
    Vcl::TRadioButton* RBPartnership;
    Vcl::TLabel* LLegalForm;
    Vcl::TLabel* LFullName;
    Vcl::TEdit* EFullName;
    Vcl::TLabel* LFirstName;
    Vcl::TEdit* EFirstName;
    Vcl::TLabel* LLastName;
    Vcl::TEdit* ELastName;
    Vcl::TLabel* LVatid;
    Vcl::TEdit* EVatid;
    Vcl::TLabel* LRegon;
    Vcl::TEdit* ERegon;
    Vcl::TLabel* LPesel;
    Vcl::TEdit* EPesel;
    Vcl::TLabel* LBirthDate;
    TTDateFrame* BirthDateFrame;
    Vcl::TLabel* LStreet;
    Vcl::TEdit* EStreet;
    Vcl::TLabel* LHouse;
    Vcl::TEdit* EHouse;
    Vcl::TLabel* LFlat;
    Vcl::TEdit* EFlat;
    Vcl::TLabel* LCity;
    Vcl::TEdit* ECity;
    Vcl::TLabel* LZip;
    Vcl::TEdit* EZip;
    Vcl::TLabel* LPost;
    Vcl::TEdit* EPost;
    Vcl::TLabel* LCommune;
    Vcl::TEdit* ECommune;
    Vcl::TLabel* LCounty;
    Vcl::TEdit* ECounty;
    Vcl::TLabel* LVoivodship;
    Vcl::TEdit* EVoivodship;
    Vcl::TLabel* LState;
    Vcl::TEdit* EState;

protected:
    void RBPartnershipClick();
    // The user entered the NIP field: the page on the NIP, once.
    void EVatidEnter();
    void FrameEnter();

    bool FUpdating = false;
};
