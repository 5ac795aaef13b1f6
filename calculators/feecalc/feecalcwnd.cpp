/*
 * Builds the input form and turns what is typed there into one salary calculation. Showing the
 * window loads the accident and cost rates of the active parameter set into the edits. BCalcClick
 * then copies that set into a local CSalary, lays the typed amount, rates and ticked insurances
 * over it, computes and passes the result to the table frame. The active set itself is not changed
 * by a calculation; closing the window saves the parameter sets.
 */
#include "calculators/feecalc/feecalcwnd.h"

#include "calculators/feecalc/salary.h"
#include "calculators/feecalc/salaryparams.h"
#include "calculators/feecalc/salaryparamswnd.h"
#include "calculators/feecalc/salarytableframe.h"
#include "calculators/shell/aboutform.h"
#include "calculators/shell/calcapplication.h"
#include "calculators/shell/calcfonts.h"
#include "calculators/shell/calcwindows.h"
#include "calculators/shell/goonlinefrm.h"
#include "calculators/shell/rounddecimals.h"
#include "foundation/numbers.h"
#include "foundation/windows/messageboxes.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TCLV220MOR18_CS, TBaseForm::StaticClass())

TCLV220MOR18_CS* CLV220MOR18_CS = nullptr;

namespace {

Vcl::TLabel* FeeLabel(TCLV220MOR18_CS* owner, QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new Vcl::TLabel(owner, parent);
    label->SetName(QString::fromLatin1(name));
    label->SetCaption(caption);
    return label;
}

Vcl::TEdit* FeeEdit(TCLV220MOR18_CS* owner, QWidget* parent, const char* name)
{
    auto* edit = new Vcl::TEdit(owner, parent);
    edit->SetName(QString::fromLatin1(name));
    return edit;
}

Vcl::TCheckBox* FeeCheck(TCLV220MOR18_CS* owner, QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new Vcl::TCheckBox(owner, parent);
    box->SetName(QString::fromLatin1(name));
    box->setText(caption);
    return box;
}

// A rate typed in percent: 4 decimals, as a positive fraction.
double ReadFeeRate(Vcl::TEdit* edit)
{
    // The rounding is done on the percentage, before the division by 100: 1.67004 becomes 1.67 and
    // then 0.0167. A minus sign is dropped, so -1.67 gives the same rate.
    const double rate = FloatAbs(RoundDecimals(TextToFloat(edit->text()), 4) * 0.01);
    // The edit is rewritten from the rate, so the user sees the number that the calculation really
    // uses.
    edit->setText(FloatToDisplayStr(rate * 100, 4, true, false));
    return rate;
}

} // namespace

// Creates the controls group by group, then connects them, and fixes the window's size last. The
// edits for the rates and the label of the set stay empty here; ShowActiveSet fills them when the
// window is shown.
TCLV220MOR18_CS::TCLV220MOR18_CS(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("CLV220MOR18_CS"));
    Calcshell::SetMainWindowBorder(*this, Vcl::bsSingle);
    Calcshell::SetCalcFont(this, "Arial", 13);
    auto* outer = new QVBoxLayout(this);

    GroupBox2 = new Vcl::TGroupBox(this, this);
    GroupBox2->SetName(QStringLiteral("GroupBox2"));
    GroupBox2->setTitle(QStringLiteral("DANE:"));
    auto* inputs = new QGridLayout(GroupBox2);
    EAmountLabel = FeeLabel(this, GroupBox2, "EAmountLabel", QStringLiteral("Kwota wyjściowa:"));
    EAmount = FeeEdit(this, GroupBox2, "EAmount");
    EAmount->SetEditLabel(EAmountLabel);
    inputs->addWidget(EAmountLabel, 0, 0);
    inputs->addWidget(EAmount, 1, 0);
    Label2 = FeeLabel(this, GroupBox2, "Label2", QStringLiteral("Rodzaj kwoty wyjściowej:"));
    CBAmountType = new Vcl::TComboBox(this, GroupBox2);
    CBAmountType->SetName(QStringLiteral("CBAmountType"));
    // The order of the items matters: BCalcClick picks the kind of amount by the index, 0 for
    // gross, 1 for net and 2 for total cost.
    CBAmountType->addItems({QStringLiteral("brutto - wykonawca"), QStringLiteral("netto - wykonawca"),
                            QStringLiteral("koszt zleceniodawcy")});
    CBAmountType->setCurrentIndex(0);
    Label2->setBuddy(CBAmountType);
    inputs->addWidget(Label2, 0, 1);
    inputs->addWidget(CBAmountType, 1, 1);
    EAccidLabel = FeeLabel(this, GroupBox2, "EAccidLabel", QStringLiteral("Ubezp. wypadk. (%):"));
    EAccid = FeeEdit(this, GroupBox2, "EAccid");
    EAccid->SetEditLabel(EAccidLabel);
    inputs->addWidget(EAccidLabel, 0, 2);
    inputs->addWidget(EAccid, 1, 2);

    Label1 = FeeLabel(this, GroupBox2, "Label1", QStringLiteral("Koszty uzyskania przychodu:"));
    inputs->addWidget(Label1, 2, 0);
    RBRelativeCost = Calcshell::CalcRadioButton(this, GroupBox2, "RBRelativeCost", QStringLiteral("stawka (%)..:"));
    // The percentage cost is the initial choice. BCalcClick asks only this button; when it is off,
    // the lump-sum cost applies.
    RBRelativeCost->setChecked(true);
    inputs->addWidget(RBRelativeCost, 3, 0);
    EPitCostRate = FeeEdit(this, GroupBox2, "EPitCostRate");
    inputs->addWidget(EPitCostRate, 3, 1);
    RBAbsoluteCost = Calcshell::CalcRadioButton(this, GroupBox2, "RBAbsoluteCost", QStringLiteral("...ryczałtowe"));
    inputs->addWidget(RBAbsoluteCost, 3, 2);

    Label3 = FeeLabel(this, GroupBox2, "Label3", QStringLiteral("Ubezpieczenia i składki:"));
    inputs->addWidget(Label3, 4, 0);
    auto* checks = new QGridLayout;
    CBRetirement = FeeCheck(this, GroupBox2, "CBRetirement", QStringLiteral("emerytalne"));
    CBDisability = FeeCheck(this, GroupBox2, "CBDisability", QStringLiteral("rentowe"));
    CBSickness = FeeCheck(this, GroupBox2, "CBSickness", QStringLiteral("chorobowe"));
    CBAccident = FeeCheck(this, GroupBox2, "CBAccident", QStringLiteral("wypadkowe"));
    CBHealth = FeeCheck(this, GroupBox2, "CBHealth", QStringLiteral("zdrowotne"));
    CBFGSP = FeeCheck(this, GroupBox2, "CBFGSP", QStringLiteral("FGŚP"));
    CBFP = FeeCheck(this, GroupBox2, "CBFP", QStringLiteral("FP"));
    Vcl::TCheckBox* boxes[] = {CBRetirement, CBDisability, CBSickness, CBAccident, CBHealth, CBFGSP, CBFP};
    // Four boxes to a row: box 3 goes to row 0, column 3, and box 4 starts row 1.
    for (int i = 0; i < 7; ++i)
        checks->addWidget(boxes[i], i / 4, i % 4);
    inputs->addLayout(checks, 5, 0, 1, 3);

    // The set's name is the user's, of any length. The label has the room beside the two
    // buttons, writes its lines from the top and grows down from there; like any control it is
    // cut at the foot of its group, and the results keep their place in the window.
    LParamsSet = FeeLabel(this, GroupBox2, "LParamsSet", QString());
    LParamsSet->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LParamsSet->setWordWrap(true);
    LParamsSet->SetDesignRoom(0, 0);
    inputs->addWidget(LParamsSet, 6, 0, 2, 2);
    BParams = Calcshell::CalcButton(this, GroupBox2, "BParams", QStringLiteral("Parametry..."));
    inputs->addWidget(BParams, 6, 2);
    BCalc = Calcshell::CalcButton(this, GroupBox2, "BCalc", QStringLiteral("OBLICZ"));
    inputs->addWidget(BCalc, 7, 2);
    outer->addWidget(GroupBox2);

    GroupBox1 = new Vcl::TGroupBox(this, this);
    GroupBox1->SetName(QStringLiteral("GroupBox1"));
    GroupBox1->setTitle(QStringLiteral("WYNIKI:"));
    auto* results = new QVBoxLayout(GroupBox1);
    // This frame belongs to the window and receives the results of BCalcClick; the global
    // SalaryTableFrm is another instance.
    SalaryTableFrame = new TSalaryTableFrm(this, GroupBox1);
    results->addWidget(SalaryTableFrame);
    outer->addWidget(GroupBox1);

    auto* buttons = new QHBoxLayout;
    BAbout = Calcshell::CalcButton(this, this, "BAbout", QStringLiteral("?..."));
    buttons->addWidget(BAbout);
    buttons->addStretch();
    BClose = Calcshell::CalcButton(this, this, "BClose", QStringLiteral("Zamknij"));
    buttons->addWidget(BClose);
    outer->addLayout(buttons);
    GoOnlineFrame = new Calcshell::TGoOnlineFrame(this, this);
    outer->addWidget(GoOnlineFrame, 0, Qt::AlignRight);

    // Lets eventFilter see the keys typed into the amount, so that Enter there starts the
    // calculation.
    EAmount->installEventFilter(this);
    connect(BCalc, &QPushButton::clicked, this, [this] { BCalcClick(); });
    connect(BParams, &QPushButton::clicked, this, [this] { BParamsClick(); });
    connect(BAbout, &QPushButton::clicked, this, [this] { BAboutClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });

    // The application object must exist before this window is constructed, as the title is read
    // from it.
    SetCaption(Calcshell::MyApp()->Title());
    GoOnlineFrame->CalcType = cvtCSalary;
    // The size hint counts what the layouts hold at this point, so this has to follow the last
    // control added.
    setFixedSize(sizeHint());
}

void TCLV220MOR18_CS::DoShow() { FormShow(); }

// Runs at each showing of the window, so rates typed by hand are then replaced by those of the
// active set.
void TCLV220MOR18_CS::FormShow()
{
    ShowActiveSet();
    EAmount->setFocus();
}

void TCLV220MOR18_CS::ShowActiveSet()
{
    // There must be an active set by now, because the pointer is used without a test.
    const Mortaxcalc::CSalary* set = Mortaxcalc::GetSalaryParams()->ActiveSet;
    // The sets hold fractions and the edits show percent: 0.0167 appears as 1.67, which
    // ReadFeeRate turns back into 0.0167.
    EAccid->setText(FloatToDisplayStr(set->Accident * 100, 4, true, false));
    EPitCostRate->setText(FloatToDisplayStr(set->TaxCostRate * 100, 4, true, false));
    LParamsSet->SetCaption(QStringLiteral("Aktywny zestaw parametrów [") + set->Name + QStringLiteral("]"));
}

// Return and the keypad's Enter are different keys in Qt, so both are tested. The event is still
// passed on to the base class, and the edit handles the key as usual.
bool TCLV220MOR18_CS::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EAmount && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            BCalcClick();
    }
    return TBaseForm::eventFilter(watched, event);
}

void TCLV220MOR18_CS::BCalcClick()
{
    // A local object keeps the typed rates, and whatever Compute changes, out of the active set.
    // CopyParams brings the parameters only, so Clear has to set the amounts and choices to zero
    // first.
    Mortaxcalc::CSalary salary;
    salary.Clear();
    salary.CopyParams(*Mortaxcalc::GetSalaryParams()->ActiveSet);

    // The sign is dropped and the amount rounded to the grosz: -1234.567 becomes 1234.57, while
    // 0.004 becomes 0 and is refused below.
    const double amount = RoundAmount(FloatAbs(TextToFloat(EAmount->text())), 2);
    EAmount->setText(FloatToDisplayStr(amount, 2, true, false));
    if (amount == 0) {
        ErrorMsg(QStringLiteral("Kwota wyjściowa musi być prawidłową liczbą dziesiętną większą od 0."));
        EAmount->setFocus();
        return;
    }
    // Only the amount that was typed is filled in; AmountKind tells Compute which one it is and so
    // which way to calculate.
    switch (CBAmountType->currentIndex()) {
    case 0:
        salary.Gross = amount;
        salary.AmountKind = Mortaxcalc::kSalaryFromGross;
        break;
    case 1:
        salary.Net = amount;
        salary.AmountKind = Mortaxcalc::kSalaryFromNet;
        break;
    case 2:
        salary.TotalCost = amount;
        salary.AmountKind = Mortaxcalc::kSalaryFromTotalCost;
        break;
    default:
        break;
    }

    // The accident rate is read even when its box is not ticked; the bit in Insurances decides
    // whether it counts.
    salary.Accident = ReadFeeRate(EAccid);
    if (RBRelativeCost->isChecked()) {
        salary.CostKind = 0;
        salary.TaxCostRate = ReadFeeRate(EPitCostRate);
    } else {
        // The typed percentage is neither read nor tidied here: ComputeFromGross then takes
        // TaxCostAmountLocal from the copied parameters as the cost.
        salary.CostKind = 1;
    }

    uint32_t insurances = 0;
    // Each box is paired with its own bit, so the order of this list is free and need not match
    // the layout.
    const std::pair<Vcl::TCheckBox*, uint32_t> bits[] = {
        {CBRetirement, Mortaxcalc::kSalaryRetirement}, {CBDisability, Mortaxcalc::kSalaryDisability},
        {CBSickness, Mortaxcalc::kSalarySickness},     {CBAccident, Mortaxcalc::kSalaryAccident},
        {CBHealth, Mortaxcalc::kSalaryHealth},         {CBFP, Mortaxcalc::kSalaryFP},
        {CBFGSP, Mortaxcalc::kSalaryFGSP}};
    for (const auto& [box, bit] : bits) {
        if (box->Checked())
            insurances |= bit;
    }
    salary.Insurances = insurances;

    // Only the searches from net or total cost can fail. The table then keeps the previous result,
    // since the method returns before ShowResult.
    if (!salary.Compute()) {
        ErrorMsg(QStringLiteral("Nie można wyznaczyć wynagrodzenia brutto dla podanej kwoty przy parametrach "
                                "aktywnego zestawu."));
        EAmount->setFocus();
        return;
    }
    SalaryTableFrame->ShowResult(salary);
}

void TCLV220MOR18_CS::BParamsClick()
{
    // The parameters window is created after this one, hence the test of the pointer. Only OK
    // reloads the rates, which also overwrites any typed by hand; after any other answer the edits
    // stay as they are.
    if (SalaryParamsWnd && SalaryParamsWnd->ShowModal() == Vcl::mrOk)
        ShowActiveSet();
}

void TCLV220MOR18_CS::BAboutClick()
{
    if (Calcshell::AboutWnd)
        Calcshell::AboutWnd->ShowModal();
}

void TCLV220MOR18_CS::BCloseClick() { close(); }

bool TCLV220MOR18_CS::CloseQuery()
{
    // The sets are written before the base class is asked, so they are saved even if it then
    // refuses to close.
    const QString path = SalaryParamsPath();
    if (Mortaxcalc::GetSalaryParams()->SaveToFile(path))
        return TBaseForm::CloseQuery();
    const int answer = MsgBox(
        QStringLiteral("Nie można zapisać pliku zawierającego zestawy parametrów wynagrodzeń (") + path +
            QStringLiteral("). Jeśli zmieniono je podczas pracy programy, zmiany nie zostaną zapamiętane. Czy mimo "
                           "to kontynuować zamykanie programu?"),
        Vcl::MB_YESNO | Vcl::MB_ICONQUESTION);
    // Any answer but Yes keeps the window open, and the base class is not asked at all.
    return answer == Vcl::IDYES && TBaseForm::CloseQuery();
}
