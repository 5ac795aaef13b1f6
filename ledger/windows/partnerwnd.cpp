#include "ledger/windows/partnerwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/partner.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TPartnerWnd, TBaseForm::StaticClass())

namespace {

constexpr const char* kPartnerWndSection = "PARTNERWND";

} // namespace

TPartnerWnd::TPartnerWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetName(QStringLiteral("PartnerWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetCaption(QDX_LngStrW(kPartnerWndSection, "PartnerWnd"));
    SetClientSize(520, 420);
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    int row = 0;
    int column = 0;
    // Label and field pairs, two pairs a row unless a field takes the whole row.
    auto place = [&](const char* labelName, QWidget* field, bool wide) {
        auto* label = new Vcl::TLabel(this, this);
        label->SetName(QString::fromLatin1(labelName));
        label->SetCaption(QDX_LngStrW(kPartnerWndSection, labelName));
        if (wide && column != 0) {
            ++row;
            column = 0;
        }
        grid->addWidget(label, row, column);
        grid->addWidget(field, row, column + 1, 1, wide ? 3 : 1);
        column += wide ? 4 : 2;
        if (column >= 4) {
            ++row;
            column = 0;
        }
    };
    auto edit = [this](const char* name) {
        auto* made = new Vcl::TEdit(this, this);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    EFirstName = edit("EFirstName");
    place("LFirstName", EFirstName, false);
    ELastName = edit("ELastName");
    place("LLastName", ELastName, false);
    EVatid = edit("EVatid");
    place("LVatid", EVatid, false);
    ERegon = edit("ERegon");
    place("LRegon", ERegon, false);
    EPesel = edit("EPesel");
    place("LPesel", EPesel, false);
    BirthDateFrame = new TTDateFrame(this, this);
    BirthDateFrame->SetName(QStringLiteral("BirthDateFrame"));
    BirthDateFrame->SetClearVisible(true);
    place("LBirthDate", BirthDateFrame, false);
    EStreet = edit("EStreet");
    place("LStreet", EStreet, true);
    EHouse = edit("EHouse");
    place("LHouse", EHouse, false);
    EFlat = edit("EFlat");
    place("LFlat", EFlat, false);
    ECity = edit("ECity");
    place("LCity", ECity, true);
    EZip = edit("EZip");
    place("LZip", EZip, false);
    EPost = edit("EPost");
    place("LPost", EPost, false);
    ECommune = edit("ECommune");
    place("LCommune", ECommune, false);
    ECounty = edit("ECounty");
    place("LCounty", ECounty, false);
    EVoivodship = edit("EVoivodship");
    place("LVoivodship", EVoivodship, false);
    EState = edit("EState");
    place("LState", EState, false);
    EShare = edit("EShare");
    place("LShare", EShare, false);
    outer->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BSave = new Vcl::TButton(this, this);
    BSave->SetName(QStringLiteral("BSave"));
    BSave->SetCaption(QDX_LngStrW(kPartnerWndSection, "BSave"));
    BCancel = new Vcl::TButton(this, this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QDX_LngStrW(kPartnerWndSection, "BCancel"));
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    outer->addLayout(buttons);
    SetCancelButton(BCancel);
    connect(BSave, &QPushButton::clicked, this, [this] { BSaveClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
}

void TPartnerWnd::ObjectToControls()
{
    if (!Partner)
        return;
    EFirstName->setText(Partner->FirstName.AsString());
    ELastName->setText(Partner->LastName.AsString());
    EVatid->setText(Partner->Nip.AsString());
    ERegon->setText(Partner->Regon.AsString());
    EPesel->setText(Partner->Pesel.AsString());
    BirthDateFrame->SetDate(Partner->BirthDate.GetValue());
    EStreet->setText(Partner->Street.AsString());
    EHouse->setText(Partner->HouseNumber.AsString());
    EFlat->setText(Partner->FlatNumber.AsString());
    ECity->setText(Partner->Town.AsString());
    EZip->setText(Partner->PostalCode.AsString());
    EPost->setText(Partner->PostOffice.AsString());
    ECommune->setText(Partner->Commune.AsString());
    ECounty->setText(Partner->County.AsString());
    EVoivodship->setText(Partner->Voivodship.AsString());
    EState->setText(Partner->Country.AsString());
    EShare->setText(FloatToDisplayStr(Partner->Share.GetValue() * 100, -1, true, false));
}

void TPartnerWnd::ControlsToObject()
{
    if (!Partner)
        return;
    auto text = [](const Vcl::TEdit* edit) { return Trim(edit->text()); };
    Partner->FirstName.SetValue(text(EFirstName));
    Partner->LastName.SetValue(text(ELastName));
    Partner->Nip.SetValue(text(EVatid));
    Partner->Regon.SetValue(text(ERegon));
    Partner->Pesel.SetValue(text(EPesel));
    Partner->BirthDate.SetValue(BirthDateFrame->GetDate());
    Partner->Street.SetValue(text(EStreet));
    Partner->HouseNumber.SetValue(text(EHouse));
    Partner->FlatNumber.SetValue(text(EFlat));
    Partner->Town.SetValue(text(ECity));
    Partner->PostalCode.SetValue(text(EZip));
    Partner->PostOffice.SetValue(text(EPost));
    Partner->Commune.SetValue(text(ECommune));
    Partner->County.SetValue(text(ECounty));
    Partner->Voivodship.SetValue(text(EVoivodship));
    Partner->Country.SetValue(text(EState));
    Partner->Share.SetValue(RoundToDecimals(TextToFloat(text(EShare)), 4) * 0.01);
}

void TPartnerWnd::BSaveClick()
{
    ControlsToObject();
    SetModalResult(Vcl::mrOk);
}

void TPartnerWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

TPartnerWnd* PartnerWnd()
{
    return WindowMadeOnFirstUse<TPartnerWnd>();
}
