/*
 * Lays out the taxpayer's form and carries its values between the controls and the borrowed
 * Company object. The constructor builds the grid, applies the language texts and connects the
 * events; ObjectToControls fills the fields and ControlsToObject writes them back, both doing
 * nothing while Company is null. A click on a legal form goes through RBPartnershipClick to
 * UpdateControls, which opens or locks the personal fields, and then to the host's OnChange.
 * Typing alone changes nothing in Company, so the host has to call ControlsToObject before it
 * saves.
 */
#include "ledger/windows/companyframe.h"

#include "foundation/mysettings.h"
#include "foundation/strutils.h"
#include "foundation/windows/hints.h"
#include "gui/framework/sharedtipwnd.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/book.h"
#include "ledger/model/company.h"
#include "ledger/windows/controltexts.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>

VCL_DEFINE_CLASS(TCompanyFrame, Vcl::TFrame::StaticClass())

namespace {

constexpr const char* kCompanyFrameSection = "COMPANYFRAME";

} // namespace

TCompanyFrame::TCompanyFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // The frame is both owner and parent of each control, and the object name given here is the
    // same word that serves as the language key further down.
    auto label = [this](const char* name) {
        auto* made = new Vcl::TLabel(this, this);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    auto edit = [this](const char* name) {
        auto* made = new Vcl::TEdit(this, this);
        made->SetName(QString::fromLatin1(name));
        return made;
    };

    LLegalForm = label("LLegalForm");
    // The layer's radio buttons: Tab and Shift+Tab stop at the chosen legal form only.
    RBPerson = new Vcl::TRadioButton(this, this);
    RBPerson->SetName(QStringLiteral("RBPerson"));
    RBPartnership = new Vcl::TRadioButton(this, this);
    RBPartnership->SetName(QStringLiteral("RBPartnership"));
    // One form is chosen from the start, so IsPartnership has a definite answer, natural person,
    // before a company is loaded.
    RBPerson->SetChecked(true);
    auto* forms = new QHBoxLayout;
    forms->addWidget(RBPerson);
    forms->addWidget(RBPartnership);
    forms->addStretch();
    grid->addWidget(LLegalForm, row, 0);
    // A wide field spans the three columns 1 to 3. The row++ stands in the last call for each grid
    // row, so a control added to the same row must come before that call.
    grid->addLayout(forms, row++, 1, 1, 3);

    LFullName = label("LFullName");
    EFullName = edit("EFullName");
    grid->addWidget(LFullName, row, 0);
    grid->addWidget(EFullName, row++, 1, 1, 3);
    LFirstName = label("LFirstName");
    EFirstName = edit("EFirstName");
    LLastName = label("LLastName");
    ELastName = edit("ELastName");
    grid->addWidget(LFirstName, row, 0);
    grid->addWidget(EFirstName, row, 1);
    grid->addWidget(LLastName, row, 2);
    grid->addWidget(ELastName, row++, 3);
    LVatid = label("LVatid");
    EVatid = edit("EVatid");
    LRegon = label("LRegon");
    ERegon = edit("ERegon");
    grid->addWidget(LVatid, row, 0);
    grid->addWidget(EVatid, row, 1);
    grid->addWidget(LRegon, row, 2);
    grid->addWidget(ERegon, row++, 3);
    LPesel = label("LPesel");
    EPesel = edit("EPesel");
    LBirthDate = label("LBirthDate");
    BirthDateFrame = new TTDateFrame(this, this);
    BirthDateFrame->SetName(QStringLiteral("BirthDateFrame"));
    BirthDateFrame->SetClearVisible(true);
    grid->addWidget(LPesel, row, 0);
    grid->addWidget(EPesel, row++, 1);
    // A row of its own, free to reach past the first column of fields: beside the PESEL, or
    // within that column, the date with its two buttons would leave the names too little room
    // in a frame as narrow as the settings page.
    grid->addWidget(LBirthDate, row, 0);
    grid->addWidget(BirthDateFrame, row++, 1, 1, 3, Qt::AlignLeft);
    LStreet = label("LStreet");
    EStreet = edit("EStreet");
    grid->addWidget(LStreet, row, 0);
    grid->addWidget(EStreet, row++, 1, 1, 3);
    LHouse = label("LHouse");
    EHouse = edit("EHouse");
    LFlat = label("LFlat");
    EFlat = edit("EFlat");
    grid->addWidget(LHouse, row, 0);
    grid->addWidget(EHouse, row, 1);
    grid->addWidget(LFlat, row, 2);
    grid->addWidget(EFlat, row++, 3);
    LCity = label("LCity");
    ECity = edit("ECity");
    grid->addWidget(LCity, row, 0);
    grid->addWidget(ECity, row++, 1, 1, 3);
    LZip = label("LZip");
    EZip = edit("EZip");
    LPost = label("LPost");
    EPost = edit("EPost");
    grid->addWidget(LZip, row, 0);
    grid->addWidget(EZip, row, 1);
    grid->addWidget(LPost, row, 2);
    grid->addWidget(EPost, row++, 3);
    LCommune = label("LCommune");
    ECommune = edit("ECommune");
    LCounty = label("LCounty");
    ECounty = edit("ECounty");
    grid->addWidget(LCommune, row, 0);
    grid->addWidget(ECommune, row, 1);
    grid->addWidget(LCounty, row, 2);
    grid->addWidget(ECounty, row++, 3);
    LVoivodship = label("LVoivodship");
    EVoivodship = edit("EVoivodship");
    LState = label("LState");
    EState = edit("EState");
    grid->addWidget(LVoivodship, row, 0);
    grid->addWidget(EVoivodship, row, 1);
    grid->addWidget(LState, row, 2);
    grid->addWidget(EState, row++, 3);
    // After the last row++ the counter is 12, one past the field rows 0 to 11. This empty row
    // alone may stretch, so it takes the spare height and the fields stay together at the top.
    grid->setRowStretch(row, 1);
    // Both columns of fields share the width, and either still shows a PESEL, a NIP with its
    // dashes, a REGON or a postal code whole.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The 13-character sample is measured in the field's own font, so the minimum width follows
    // the font; 12 pixels are added to it.
    const int numberWidth = EPesel->fontMetrics().horizontalAdvance(QStringLiteral("000-000-00-00")) + 12;
    grid->setColumnMinimumWidth(1, numberWidth);
    grid->setColumnMinimumWidth(3, numberWidth);

    // The control pointers have no initial value in the class, so this call must stay below the
    // lines that make them. A new label needs an entry here to get its text from the language
    // section.
    ApplyControlTexts(kCompanyFrameSection,
                      {{LLegalForm, "LLegalForm"}, {RBPerson, "RBPerson"}, {RBPartnership, "RBPartnership"},
                       {LFullName, "LFullName"}, {LFirstName, "LFirstName"}, {LLastName, "LLastName"},
                       {LVatid, "LVatid"}, {LRegon, "LRegon"}, {LPesel, "LPesel"}, {LBirthDate, "LBirthDate"},
                       {LStreet, "LStreet"}, {LHouse, "LHouse"}, {LFlat, "LFlat"}, {LCity, "LCity"},
                       {LZip, "LZip"}, {LPost, "LPost"}, {LCommune, "LCommune"}, {LCounty, "LCounty"},
                       {LVoivodship, "LVoivodship"}, {LState, "LState"}});

    OnEnter = [this](Vcl::TComponent*) { FrameEnter(); };
    // Qt emits clicked for the user's click and not when code checks a button. It also comes when
    // the chosen form is clicked again, so OnChange can arrive with the form unchanged.
    for (Vcl::TRadioButton* button : {RBPerson, RBPartnership})
        QObject::connect(button, &QRadioButton::clicked, this, [this] { RBPartnershipClick(); });
    // The tip window opens once the focus has settled in the field, never from inside the
    // focus change.
    EVatid->OnEnter = [this](Vcl::TComponent*) {
        // With the frame as context, Qt drops the queued call if the frame is destroyed before the
        // event loop reaches it.
        QMetaObject::invokeMethod(this, [this] { EVatidEnter(); }, Qt::QueuedConnection);
    };
}

// Answers from the button on screen, not from Company->IsPartnership; the two can differ until
// ControlsToObject has run.
bool TCompanyFrame::IsPartnership() const
{
    return RBPartnership->isChecked();
}

// A missing company, a missing book and a book with id 0 all count as not stored, so the legal
// form stays open; a book with id 7 locks both buttons. Only the enabled state changes here, and
// the text in the locked fields remains.
void TCompanyFrame::UpdateControls()
{
    const Qmdataspace::TBook* book = Company ? Company->GetBook() : nullptr;
    const bool formOpen = !book || book->GetId() == 0;
    RBPerson->setEnabled(formOpen);
    RBPartnership->setEnabled(formOpen);
    const bool person = !IsPartnership();
    // The list names its element type because labels and edits are different pointer types, from
    // which a plain braced list could not be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{LFirstName, EFirstName, LLastName, ELastName, LPesel,
                                                             EPesel, LBirthDate})
        control->setEnabled(person);
    // The date frame is switched through its own SetEnabled, so it stands outside the loop.
    BirthDateFrame->SetEnabled(person);
}

void TCompanyFrame::ObjectToControls()
{
    if (!Company)
        return;
    // While this is set, RBPartnershipClick returns at once, so loading a company is not reported
    // to the host as the user's change.
    FUpdating = true;
    EFullName->setText(Company->FullName.AsString());
    EFirstName->setText(Company->FirstName.AsString());
    ELastName->setText(Company->LastName.AsString());
    EVatid->setText(Company->Nip.AsString());
    ERegon->setText(Company->Regon.AsString());
    EPesel->setText(Company->Pesel.AsString());
    EStreet->setText(Company->Street.AsString());
    EHouse->setText(Company->HouseNumber.AsString());
    EFlat->setText(Company->FlatNumber.AsString());
    ECity->setText(Company->Town.AsString());
    EZip->setText(Company->PostalCode.AsString());
    EPost->setText(Company->PostOffice.AsString());
    ECommune->setText(Company->Commune.AsString());
    ECounty->setText(Company->County.AsString());
    EVoivodship->setText(Company->Voivodship.AsString());
    EState->setText(Company->Country.AsString());
    BirthDateFrame->SetDate(Company->BirthDate.GetValue());
    // The wanted button is checked rather than the other one unchecked: the two share a parent, so
    // Qt keeps them exclusive and ignores an attempt to uncheck the chosen one.
    if (Company->IsPartnership.GetValue())
        RBPartnership->SetChecked(true);
    else
        RBPerson->SetChecked(true);
    FUpdating = false;
    // The click handler does nothing during the load, so the enabled state has to be brought in
    // line with the loaded form and book here.
    UpdateControls();
}

void TCompanyFrame::ControlsToObject()
{
    if (!Company)
        return;
    auto text = [](const Vcl::TEdit* edit) { return Trim(edit->text()); };
    Company->FullName.SetValue(text(EFullName));
    // For a partnership the personal fields are locked but not emptied, so text typed before the
    // switch is still in them. Empty strings and date 0 are stored instead; if the user switches
    // back before the next load, the typed text is still there and is stored again.
    if (IsPartnership()) {
        Company->FirstName.SetValue(QString());
        Company->LastName.SetValue(QString());
        Company->Pesel.SetValue(QString());
        Company->BirthDate.SetValue(0);
    } else {
        Company->FirstName.SetValue(text(EFirstName));
        Company->LastName.SetValue(text(ELastName));
        Company->Pesel.SetValue(text(EPesel));
        Company->BirthDate.SetValue(BirthDateFrame->GetDate());
    }
    Company->Nip.SetValue(text(EVatid));
    Company->Regon.SetValue(text(ERegon));
    Company->Street.SetValue(text(EStreet));
    Company->HouseNumber.SetValue(text(EHouse));
    Company->FlatNumber.SetValue(text(EFlat));
    Company->Town.SetValue(text(ECity));
    Company->PostalCode.SetValue(text(EZip));
    Company->PostOffice.SetValue(text(EPost));
    Company->Commune.SetValue(text(ECommune));
    Company->County.SetValue(text(ECounty));
    Company->Voivodship.SetValue(text(EVoivodship));
    Company->Country.SetValue(text(EState));
    // The same answer chose the branch above, so the stored legal form and the cleared personal
    // data agree.
    Company->IsPartnership.SetValue(IsPartnership());
}

// Serves both buttons. The fields are opened or locked before OnChange, so the host finds the
// controls in their new state, while Company still holds the old form until ControlsToObject.
void TCompanyFrame::RBPartnershipClick()
{
    if (FUpdating)
        return;
    UpdateControls();
    if (OnChange)
        OnChange(this);
}

// Reached through the queued call set up in the constructor. It keeps no record of earlier entries
// itself and hands the settings on together with the shared tip window.
void TCompanyFrame::EVatidEnter()
{
    ShowNipChangesHint(*HTMLTipWnd(), *Settings());
}

void TCompanyFrame::FrameEnter()
{
    // A click into one of the frame's fields leaves the caret there: handing the focus on would
    // send what the user types next nowhere (to the legal form), and the company's name typed
    // at the first start would be lost. Entered by the keyboard or the program, the first of
    // legal form and names that can take the focus gets it.
    if (Vcl::FocusMovedByClick())
        return;
    // With a stored book both buttons are disabled, so the full name takes the focus. If none of
    // these controls is visible and enabled, the focus stays where it is.
    for (QWidget* control : std::initializer_list<QWidget*>{RBPerson, RBPartnership, EFullName, EFirstName, ELastName})
        if (control->isEnabled() && control->isVisible()) {
            control->setFocus();
            return;
        }
}
