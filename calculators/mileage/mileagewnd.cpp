/*
 * Builds the mileage calculator's window in code and runs its one calculation. Showing the window
 * fills in the rates; after that the radio buttons switch between the statutory and the user's
 * rate, and the vehicle list changes the statutory rate on display. The button and Enter in either
 * field both end in Calculate, which reads the fields, writes them back rounded, has
 * CalculateMileage do the sum and puts the amount in the result panel. The controls themselves
 * hold the state, so nothing is remembered between calculations.
 */
#include "calculators/mileage/mileagewnd.h"

#include "calculators/mileage/mileagecalc.h"
#include "calculators/shell/aboutform.h"
#include "calculators/shell/calcapplication.h"
#include "calculators/shell/calcfonts.h"
#include "calculators/shell/calcwindows.h"
#include "calculators/shell/goonlinefrm.h"
#include "foundation/numbers.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TCLV220MOR18_ML, TBaseForm::StaticClass())

TCLV220MOR18_ML* CLV220MOR18_ML = nullptr;

namespace {

// The label starts as a child of the form; adding it to the layout of a group box later makes it a
// child of that box.
Vcl::TLabel* MileageLabel(TCLV220MOR18_ML* owner, const char* name, const QString& caption)
{
    auto* label = new Vcl::TLabel(owner, owner);
    label->SetName(QString::fromLatin1(name));
    label->SetCaption(caption);
    Calcshell::SetCalcFont(label, "Arial", 13);
    return label;
}

Vcl::TGroupBox* MileageGroup(TCLV220MOR18_ML* owner, const char* name, const QString& caption)
{
    auto* box = new Vcl::TGroupBox(owner, owner);
    box->SetName(QString::fromLatin1(name));
    box->setTitle(caption);
    Calcshell::SetCalcFont(box, "Arial", 13);
    return box;
}

// The distance and the user's rate share one key handler. The lambda holds a bare pointer to the
// form, which is also the edit's ancestor in the Qt tree, so the edit does not outlive it.
Vcl::TEdit* MileageEdit(TCLV220MOR18_ML* owner, const char* name)
{
    auto* edit = new Vcl::TEdit(owner, owner);
    edit->SetName(QString::fromLatin1(name));
    edit->setAlignment(Qt::AlignCenter);
    Calcshell::SetCalcFont(edit, "Arial", 13);
    Calcshell::SetCalcTextColour(edit, Vcl::clNavy);
    edit->OnKeyPress = [owner](Vcl::TComponent* sender, QChar& key) { owner->EDistanceKeyPress(sender, key); };
    return edit;
}

} // namespace

TCLV220MOR18_ML::TCLV220MOR18_ML(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("CLV220MOR18_ML"));
    Calcshell::SetMainWindowBorder(*this, Vcl::bsSingle);
    Calcshell::SetCalcFont(this, "Tahoma", 13);
    auto* outer = new QVBoxLayout(this);

    GroupBox1 = MileageGroup(this, "GroupBox1", QStringLiteral("Stawka:"));
    auto* rate = new QGridLayout(GroupBox1);
    RBStatutory =
        Calcshell::CalcRadioButton(this, GroupBox1, "RBStatutory", QStringLiteral("Kilometrówka wg rozporządzenia:"));
    RBStatutory->setChecked(true);
    rate->addWidget(RBStatutory, 0, 0, 1, 2);
    LVehicleType = MileageLabel(this, "LVehicleType", QStringLiteral("Rodzaj pojazdu:"));
    rate->addWidget(LVehicleType, 1, 0);
    CBVehicleType = new Vcl::TComboBox(this, GroupBox1);
    CBVehicleType->SetName(QStringLiteral("CBVehicleType"));
    // The order of the rows is the vehicle type: the row number goes through GetVehicleType to the
    // rate table as its index. A row moved or inserted here needs the same change in the rates and
    // in GetVehicleType.
    CBVehicleType->addItems({QStringLiteral("motorower"), QStringLiteral("motocykl"),
                             QStringLiteral("samochód do 900 cm3"), QStringLiteral("samochód powyżej 900 cm3")});
    CBVehicleType->setCurrentIndex(3);
    Calcshell::SetCalcFont(CBVehicleType, "Arial", 13);
    Calcshell::SetCalcTextColour(CBVehicleType, Vcl::clNavy);
    rate->addWidget(CBVehicleType, 1, 1);
    LStatutoryRate1 = MileageLabel(this, "LStatutoryRate1", QStringLiteral("Stawka / km:"));
    rate->addWidget(LStatutoryRate1, 2, 0);
    LStatutoryRate2 = MileageLabel(this, "LStatutoryRate2", QString());
    rate->addWidget(LStatutoryRate2, 2, 1);
    RBCustom =
        Calcshell::CalcRadioButton(this, GroupBox1, "RBCustom", QStringLiteral("Kilometrówka wg stawek własnych:"));
    rate->addWidget(RBCustom, 3, 0, 1, 2);
    LCustomRate = MileageLabel(this, "LCustomRate", QStringLiteral("Stawka / km:"));
    rate->addWidget(LCustomRate, 4, 0);
    ECustomRate = MileageEdit(this, "ECustomRate");
    rate->addWidget(ECustomRate, 4, 1);
    outer->addWidget(GroupBox1);

    GroupBox3 = MileageGroup(this, "GroupBox3", QStringLiteral("Przejechane kilometry:"));
    auto* distance = new QVBoxLayout(GroupBox3);
    EDistance = MileageEdit(this, "EDistance");
    distance->addWidget(EDistance);
    outer->addWidget(GroupBox3);

    GroupBox2 = MileageGroup(this, "GroupBox2", QStringLiteral("Kilometrówka:"));
    auto* result = new QVBoxLayout(GroupBox2);
    LMileage = new Vcl::TPanel(this, GroupBox2);
    LMileage->SetName(QStringLiteral("LMileage"));
    LMileage->SetBevelOuter(Vcl::TPanel::bvLowered);
    LMileage->setMinimumHeight(28);
    Calcshell::SetCalcFont(LMileage, "Arial", 17, true);
    Calcshell::SetCalcTextColour(LMileage, Vcl::clMaroon);
    result->addWidget(LMileage);
    outer->addWidget(GroupBox2);

    BCalculate = Calcshell::CalcButton(this, this, "BCalculate", QStringLiteral("OBLICZ"));
    outer->addWidget(BCalculate);
    auto* buttons = new QHBoxLayout;
    BHelp = Calcshell::CalcButton(this, this, "BHelp", QStringLiteral("?..."));
    buttons->addWidget(BHelp);
    buttons->addStretch();
    BClose = Calcshell::CalcButton(this, this, "BClose", QStringLiteral("Zamknij"));
    buttons->addWidget(BClose);
    outer->addLayout(buttons);
    GoOnlineFrame = new Calcshell::TGoOnlineFrame(this, this);
    outer->addWidget(GoOnlineFrame, 0, Qt::AlignRight);

    // Both radio buttons share one handler, which reads the checked state afresh. The clicked
    // signal comes from a click and not from setChecked, so the choice made above runs no handler;
    // the first update is left to FormShow.
    connect(RBStatutory, &QRadioButton::clicked, this, [this] { RBStatutoryClick(); });
    connect(RBCustom, &QRadioButton::clicked, this, [this] { RBStatutoryClick(); });
    // The activated signal comes when the user picks a row, not when code sets the index.
    connect(CBVehicleType, &QComboBox::activated, this, [this] { CBVehicleTypeSelect(); });
    connect(BCalculate, &QPushButton::clicked, this, [this] { BCalculateClick(); });
    connect(BHelp, &QPushButton::clicked, this, [this] { BHelpClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });

    SetCaption(Calcshell::MyApp()->Title());
    GoOnlineFrame->CalcType = cvtMileage;
    // The size is taken last, once the controls, fonts and layouts it depends on are in place: at
    // least 340 wide, as high as the layout asks, and fixed from then on.
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
}

void TCLV220MOR18_ML::DoShow()
{
    FormShow();
}

void TCLV220MOR18_ML::FormShow()
{
    UpdateControls();
    // The user's rate starts as that of type 3, the row selected at first, whatever row is
    // selected now; each run replaces what the field held.
    ECustomRate->setText(CurrToDisplayStr(GetVehicleRate(3), 4, true, false));
}

// Enter (#13) in either field calculates; every character then goes on to the field as usual.
void TCLV220MOR18_ML::EDistanceKeyPress(Vcl::TComponent*, QChar& key)
{
    if (key == QChar(13))
        Calculate();
}

// Rows 0 to 2 are the type itself; everything else, including the -1 Qt gives for no selection,
// counts as 3. The result thus stays within the rate table and fits the uint8_t that Calculate
// casts it to.
int TCLV220MOR18_ML::GetVehicleType()
{
    const int row = CBVehicleType->currentIndex();
    return row >= 0 && row <= 2 ? row : 3;
}

Currency TCLV220MOR18_ML::GetVehicleRate(int vehicleType)
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::GetVehicleRate(vehicleType);
}

Currency TCLV220MOR18_ML::GetStatutoryRate()
{
    return GetVehicleRate(GetVehicleType());
}

void TCLV220MOR18_ML::ShowStatutoryRate()
{
    // Four decimals are needed to show a rate in full: with two, 0.1382 would read as 0.14.
    LStatutoryRate2->SetCaption(CurrToDisplayStr(GetStatutoryRate(), 4, true, false));
}

void TCLV220MOR18_ML::UpdateControls()
{
    ShowStatutoryRate();
    const bool statutory = RBStatutory->isChecked();
    // The list type is spelled out because the pointers are of different classes, from which the
    // loop could not deduce one element type.
    for (QWidget* w : std::initializer_list<QWidget*>{LVehicleType, CBVehicleType, LStatutoryRate1, LStatutoryRate2})
        w->setEnabled(statutory);
    LCustomRate->setEnabled(RBCustom->isChecked());
    ECustomRate->setEnabled(RBCustom->isChecked());
}

void TCLV220MOR18_ML::Calculate()
{
    CMileage mileage;
    mileage.Mode = RBStatutory->isChecked() ? 0 : 1;
    mileage.CustomRate = RoundToDecimals(TextToFloat(ECustomRate->text()), 4);
    mileage.VehicleType = static_cast<uint8_t>(GetVehicleType());
    mileage.Distance = RoundToDecimals(TextToFloat(EDistance->text()), 2);
    EDistance->setText(FloatToDisplayStr(mileage.Distance, 2, true, false));
    // The user's rate is read and rewritten in statutory mode too, though its field is disabled
    // then; CalculateMileage leaves it out of that sum.
    ECustomRate->setText(FloatToDisplayStr(mileage.CustomRate, 4, true, false));
    CalculateMileage(mileage);
    // Allowance already has two decimals, so turning it into money for display does not change the
    // amount.
    LMileage->SetCaption(CurrToDisplayStr(Currency::FromReal(mileage.Allowance), 2, true, false));
}

void TCLV220MOR18_ML::RBStatutoryClick()
{
    UpdateControls();
}

void TCLV220MOR18_ML::CBVehicleTypeSelect()
{
    // Only the rate label changes; the panel keeps the last result until the next calculation.
    ShowStatutoryRate();
}

void TCLV220MOR18_ML::BCalculateClick()
{
    Calculate();
}

void TCLV220MOR18_ML::BHelpClick()
{
    // The about window is a shared pointer tested before use: while it is null, the click does
    // nothing.
    if (Calcshell::AboutWnd)
        Calcshell::AboutWnd->ShowModal();
}

void TCLV220MOR18_ML::BCloseClick()
{
    close();
}
