#pragma once
// The personal data and home address of an employee: single-line fields stored trimmed and
// the date of birth.
#include "platform/vcl/form.h"

namespace Qmdataspace {
class TEmployee;
}

namespace Vcl {
class TEdit;
class TLabel;
} // namespace Vcl

class TTDateFrame;

class TEmployeeFrame : public Vcl::TFrame {
    VCL_CLASS(TEmployeeFrame)
public:
    explicit TEmployeeFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void ObjectToControls(const Qmdataspace::TEmployee& employee);
    virtual void ControlsToObject(Qmdataspace::TEmployee& employee) const;

    Vcl::TEdit* EFirstName;
    Vcl::TEdit* ELastName;
    Vcl::TEdit* ENip;
    Vcl::TEdit* EPesel;
    TTDateFrame* BirthDateFrame;
    Vcl::TEdit* ECountry;
    Vcl::TEdit* EVoivodship;
    Vcl::TEdit* ECounty;
    Vcl::TEdit* ECommune;
    Vcl::TEdit* EStreet;
    Vcl::TEdit* EHouseNumber;
    Vcl::TEdit* EFlatNumber;
    Vcl::TEdit* ETown;
    Vcl::TEdit* EPostcode;
    Vcl::TEdit* EPostOffice;
};
