/*
 * Lets the user pick a taxation period, either a month or a quarter of a year, and turns the
 * choice into a first day, a last day, a number and a year. Each kind has its own row with a list
 * and a year field, and the radio buttons decide which row is enabled and which one the getters
 * read. The constructor builds both rows and preselects today's period in each, with the monthly
 * row active. The arrows of either year field pass the new year on to OnYearChanging.
 */
#include "vat/declaration/taxationperiodframe.h"

#include "ledger/windows/controltexts.h"
#include "platform/os/clock.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"

#include <QDate>
#include <QGridLayout>
#include <QLineEdit>

VCL_DEFINE_CLASS(TTaxationPeriodFrame, Vcl::TFrame::StaticClass())

namespace {

constexpr const char* kTaxationPeriodSection = "TAXATIONPERIODFRAME";
// Bounds given to both year up-downs; all these years fit the 16-bit year passed to
// OnYearChanging.
constexpr int kTaxationFirstYear = 2000;
constexpr int kTaxationLastYear = 2100;

} // namespace

// The order matters: the controls are created first, then laid out and captioned, then given
// today's values, and only at the end enabled or disabled by the chosen row.
TTaxationPeriodFrame::TTaxationPeriodFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    auto label = [this](const char* name) {
        auto* made = new Vcl::TLabel(this, this);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    // Builds one year field with its arrows and stores both in the members passed by reference, so
    // the two rows behave alike.
    auto year = [this](const char* editName, const char* upDownName, QLineEdit*& edit, Vcl::TUpDown*& upDown) {
        auto* field = new Vcl::TEdit(this, this);
        field->SetName(QString::fromLatin1(editName));
        field->setObjectName(QString::fromLatin1(editName));
        edit = field;
        edit->setAlignment(Qt::AlignCenter);
        edit->setFixedWidth(56);
        upDown = new Vcl::TUpDown(this, this);
        upDown->SetName(QString::fromLatin1(upDownName));
        upDown->SetRange(kTaxationFirstYear, kTaxationLastYear);
        upDown->SetAssociate(edit);
        // A year typed into the field is the up-down's position, but it tells nobody: only the
        // arrows re-check the books of the year.
        upDown->OnChangingEx = [this](bool& allow, int newValue, int) { UDYearMChangingEx(allow, newValue); };
    };

    RBMonth = new Vcl::TRadioButton(this, this);
    RBMonth->SetName(QStringLiteral("RBMonth"));
    LMonth = label("LMonth");
    CBMonth = new Vcl::TComboBox(this, this);
    CBMonth->SetName(QStringLiteral("CBMonth"));
    CBMonth->addItems(ControlTextItems(kTaxationPeriodSection, "CBMonth", 12));
    CBMonth->setMaxVisibleItems(12);
    LYearM = label("LYearM");
    year("EYearM", "UDYearM", EYearM, UDYearM);
    RBQuarter = new Vcl::TRadioButton(this, this);
    RBQuarter->SetName(QStringLiteral("RBQuarter"));
    LQuarter = label("LQuarter");
    CBQuarter = new Vcl::TComboBox(this, this);
    CBQuarter->SetName(QStringLiteral("CBQuarter"));
    CBQuarter->addItems(ControlTextItems(kTaxationPeriodSection, "CBQuarter", 4));
    LYearQ = label("LYearQ");
    year("EYearQ", "UDYearQ", EYearQ, UDYearQ);

    grid->addWidget(RBMonth, 0, 0);
    grid->addWidget(LMonth, 0, 1);
    grid->addWidget(CBMonth, 0, 2);
    grid->addWidget(LYearM, 0, 3);
    grid->addWidget(EYearM, 0, 4);
    grid->addWidget(RBQuarter, 1, 0);
    grid->addWidget(LQuarter, 1, 1);
    grid->addWidget(CBQuarter, 1, 2);
    grid->addWidget(LYearQ, 1, 3);
    grid->addWidget(EYearQ, 1, 4);
    grid->setColumnStretch(5, 1);
    // Sets the captions of the labels and radio buttons, which were created with names only. It
    // needs the controls to exist already, as it takes their pointers.
    ApplyControlTexts(kTaxationPeriodSection, {{RBMonth, "RBMonth"}, {LMonth, "LMonth"}, {LYearM, "LYearM"},
                                               {RBQuarter, "RBQuarter"}, {LQuarter, "LQuarter"}, {LYearQ, "LYearQ"}});

    // Today's month and quarter of today's year.
    const QDate today = Platform::CurrentDateTime().date();
    for (Vcl::TUpDown* upDown : {UDYearM, UDYearQ})
        upDown->SetPosition(today.year());
    // The text is taken from the position rather than from the date, so the field shows the year
    // the up-down really holds.
    EYearM->setText(QString::number(UDYearM->Position()));
    EYearQ->setText(QString::number(UDYearQ->Position()));
    // List indexes start at 0, so November selects index 10 and, by (11 - 1) / 3 = 3, the fourth
    // quarter. The count checks cover lists that came back with fewer texts than asked for; the
    // selection is then left as it is.
    if (today.month() - 1 < CBMonth->count())
        CBMonth->setCurrentIndex(today.month() - 1);
    if ((today.month() - 1) / 3 < CBQuarter->count())
        CBQuarter->setCurrentIndex((today.month() - 1) / 3);
    RBMonth->SetChecked(true);
    // Qt emits clicked for the user's clicks, not when code checks a button, so the initial state
    // needs the explicit UpdateControls call below.
    for (Vcl::TRadioButton* button : {RBMonth, RBQuarter})
        connect(button, &QRadioButton::clicked, this, [this] { RBMonthClick(); });
    UpdateControls();
}

// Enables the controls of the chosen row and disables the other's. The radio buttons are left out
// on purpose of the lists, since a disabled one could not be used to switch back.
void TTaxationPeriodFrame::UpdateControls()
{
    const bool monthly = RBMonth->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{LMonth, CBMonth, LYearM, EYearM, UDYearM})
        control->setEnabled(monthly);
    const bool quarterly = RBQuarter->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{LQuarter, CBQuarter, LYearQ, EYearQ, UDYearQ})
        control->setEnabled(quarterly);
}

TDateTime TTaxationPeriodFrame::GetPeriodStart()
{
    // The third quarter has index 2 and starts in month 3 * 2 + 1 = 7, July. The active list must
    // have a selection: an index of -1 would give no valid month.
    const int month = IsQuarterly() ? 3 * CBQuarter->currentIndex() + 1 : CBMonth->currentIndex() + 1;
    return EncodeDate(GetYear(), month, 1);
}

// Steps to the first day of the following period and back by one day, which takes care of month
// lengths, leap years and the turn of the year. February 2024 goes to March 1st and ends on the
// 29th; the fourth quarter goes to January 1st and ends on December 31st.
TDateTime TTaxationPeriodFrame::GetPeriodEnd()
{
    const QDate start = DateTimeToQDate(GetPeriodStart());
    return QDateToDateTime(start.addMonths(IsQuarterly() ? 3 : 1).addDays(-1));
}

// From 1 to 12 for a month and from 1 to 4 for a quarter, so the number has a meaning only
// together with IsQuarterly.
int TTaxationPeriodFrame::GetPeriodNumber()
{
    return IsQuarterly() ? CBQuarter->currentIndex() + 1 : CBMonth->currentIndex() + 1;
}

// The two rows keep separate years, so switching between month and quarter can change the year
// returned.
int TTaxationPeriodFrame::GetYear()
{
    return IsQuarterly() ? UDYearQ->Position() : UDYearM->Position();
}

// The quarter button alone decides; whenever it is not checked, the getters read the monthly row.
bool TTaxationPeriodFrame::IsQuarterly()
{
    return RBQuarter->isChecked();
}

// Serves the clicks of both radio buttons, not just the monthly one.
void TTaxationPeriodFrame::RBMonthClick()
{
    UpdateControls();
}

// Called by the arrows of both year fields. The new year is passed on as an argument, and without
// a handler nothing happens. The permission flag is not touched here.
void TTaxationPeriodFrame::UDYearMChangingEx(bool&, int newValue)
{
    if (!OnYearChanging)
        return;
    uint16_t year = uint16_t(newValue);
    OnYearChanging(this, year);
}
