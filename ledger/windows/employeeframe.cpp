/*
 * Lays out an employee's personal data in two columns, captions and fields, and copies it between
 * the controls and the employee object. One table pairs the text fields with the employee's
 * properties, and both loading and storing walk it, so the two directions cannot drift apart. The
 * birth date is not text and is handled separately in each direction. The frame keeps no pointer
 * to the employee: the caller passes one in for every copy.
 */
#include "ledger/windows/employeeframe.h"

#include "foundation/strutils.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/employee.h"
#include "ledger/windows/controltexts.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>

#include <array>
#include <utility>

VCL_DEFINE_CLASS(TEmployeeFrame, Vcl::TFrame::StaticClass())

using Qmdataspace::TEmployee;

namespace {

constexpr const char* kEmployeeFrameSection = "EMPLOYEEFRAME";

// The text fields of the frame with their employee's properties, in the frame's order.
template <class Frame, class Employee>
auto EmployeeFrameFields(Frame& frame, Employee& employee)
{
    using TEmployeeFieldPair = std::pair<Vcl::TEdit*, decltype(&employee.FirstName)>;
    // The size must match the number of pairs: more than 14 would not compile, while fewer would
    // leave null pointers at the end for both loops to dereference. When loading, the employee is
    // const, so the deduced property pointers are const as well.
    return std::array<TEmployeeFieldPair, 14>{{
        {frame.EFirstName, &employee.FirstName},   {frame.ELastName, &employee.LastName},
        {frame.ENip, &employee.Nip},               {frame.EPesel, &employee.Pesel},
        {frame.ECountry, &employee.Country},       {frame.EVoivodship, &employee.Voivodship},
        {frame.ECounty, &employee.County},         {frame.ECommune, &employee.Commune},
        {frame.EStreet, &employee.Street},         {frame.EHouseNumber, &employee.HouseNumber},
        {frame.EFlatNumber, &employee.FlatNumber}, {frame.ETown, &employee.Town},
        {frame.EPostcode, &employee.Postcode},     {frame.EPostOffice, &employee.PostOffice}}};
}

} // namespace

TEmployeeFrame::TEmployeeFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("EmployeeFrame"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // Row is captured by reference and moves on after each field, so the order of the calls is the
    // order on screen: the first four take rows 0 to 3, the birth date row 4, the country row 5.
    auto field = [&](const char* labelName, const char* editName) {
        auto* label = new Vcl::TLabel(this, this);
        label->SetName(QString::fromLatin1(labelName));
        ApplyControlTexts(kEmployeeFrameSection, {{label, labelName}});
        auto* edit = new Vcl::TEdit(this, this);
        edit->SetName(QString::fromLatin1(editName));
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row++, 1);
        return edit;
    };
    EFirstName = field("LFirstName", "EFirstName");
    ELastName = field("LLastName", "ELastName");
    ENip = field("LNip", "ENip");
    EPesel = field("LPesel", "EPesel");
    auto* birthLabel = new Vcl::TLabel(this, this);
    birthLabel->SetName(QStringLiteral("LBirthDate"));
    ApplyControlTexts(kEmployeeFrameSection, {{birthLabel, "LBirthDate"}});
    BirthDateFrame = new TTDateFrame(this, this);
    BirthDateFrame->SetName(QStringLiteral("BirthDateFrame"));
    BirthDateFrame->SetClearVisible(true);
    grid->addWidget(birthLabel, row, 0);
    grid->addWidget(BirthDateFrame, row++, 1);
    ECountry = field("LCountry", "ECountry");
    EVoivodship = field("LVoivodship", "EVoivodship");
    ECounty = field("LCounty", "ECounty");
    ECommune = field("LCommune", "ECommune");
    EStreet = field("LStreet", "EStreet");
    EHouseNumber = field("LHouseNumber", "EHouseNumber");
    EFlatNumber = field("LFlatNumber", "EFlatNumber");
    ETown = field("LTown", "ETown");
    EPostcode = field("LPostcode", "EPostcode");
    EPostOffice = field("LPostOffice", "EPostOffice");
    // Row is now 15, one past the last field; stretching that empty row keeps the fields together
    // at the top.
    grid->setRowStretch(row, 1);
}

void TEmployeeFrame::ObjectToControls(const TEmployee& employee)
{
    for (const auto& [edit, property] : EmployeeFrameFields(*this, employee))
        edit->setText(property->GetValue());
    BirthDateFrame->SetDate(employee.BirthDate.GetValue());
}

void TEmployeeFrame::ControlsToObject(TEmployee& employee) const
{
    // Only the stored value is trimmed: "  Jan " goes into the employee as "Jan", and the field
    // shows the trimmed text after the next load.
    for (const auto& [edit, property] : EmployeeFrameFields(*this, employee))
        property->SetValue(Trim(edit->text()));
    employee.BirthDate.SetValue(BirthDateFrame->GetDate());
}
