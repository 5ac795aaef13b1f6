/*
 * Builds the depreciation window, reads an asset's figures from its fields and shows the resulting
 * schedule as a list. A click on BCalc runs the whole path: the field readers turn text into
 * numbers, CalculateDepreciation fills a table local to the click, and FillTableList copies its
 * rows into list items. Accepted input is written back to its field in normal form, so the user
 * sees the numbers that were used. A refused input or a zero amount ends the click before the list
 * is touched, which leaves the previous schedule on view.
 */
#include "calculators/depreciation/depreciationwnd.h"

#include "calculators/depreciation/deprectable.h"
#include "calculators/shell/aboutform.h"
#include "calculators/shell/calcapplication.h"
#include "calculators/shell/calcfonts.h"
#include "calculators/shell/calcwindows.h"
#include "calculators/shell/goonlinefrm.h"
#include "calculators/shell/rounddecimals.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/numbers.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"

#include <QDate>
#include <QGridLayout>
#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>
#include <cstdint>
#include <limits>

VCL_DEFINE_CLASS(TCLV220MOR18_DE, TBaseForm::StaticClass())

TCLV220MOR18_DE* CLV220MOR18_DE = nullptr;

namespace {

// One year of the schedule in the list. Its texts are made as the list asks for them, for the
// rows on view: a schedule of a million years costs one small object a row, where five texts
// and four alignments kept for every row would take over a gigabyte and many seconds.
class TDeprecListItem : public QTreeWidgetItem {
public:
    // Keeps its own copy of the row: the table is local to BCalcClick and gone when the click
    // ends, while the list asks for texts long after that.
    explicit TDeprecListItem(const Mortaxcalc::CAnnualDeprec& row) : FRow(row) {}

    QVariant data(int column, int role) const override
    {
        // Columns 1 to 4 are centred to match the header alignment set in the constructor; the
        // year in column 0 falls through to the default.
        if (role == Qt::TextAlignmentRole && column > 0 && column < 5)
            return QVariant::fromValue(int(Qt::AlignCenter));
        if (role != Qt::DisplayRole)
            return QTreeWidgetItem::data(column, role);
        switch (column) {
        case 0:
            return QString::number(FRow.Year);
        case 1:
            return FloatToDisplayStr(FRow.AmountPerYear, 2, true, false);
        case 2:
            return FloatToDisplayStr(FRow.AmountPerMonth, 2, true, false);
        case 3:
            return QString::number(FRow.Months);
        case 4:
            return FloatToDisplayStr(FRow.Remaining, 2, true, false);
        default:
            return QVariant();
        }
    }

private:
    const Mortaxcalc::CAnnualDeprec FRow;
};

Vcl::TEdit* DeprecEdit(TCLV220MOR18_DE* owner, const char* name)
{
    // The window is the parent only at first: adding the field to the group box's grid layout
    // moves it under the group box.
    auto* edit = new Vcl::TEdit(owner, owner);
    edit->SetName(QString::fromLatin1(name));
    Calcshell::SetCalcFont(edit, "Arial", 13);
    Calcshell::SetCalcTextColour(edit, Vcl::clNavy);
    return edit;
}

Vcl::TLabel* DeprecLabel(TCLV220MOR18_DE* owner, const QString& name, const QString& caption)
{
    auto* label = new Vcl::TLabel(owner, owner);
    label->SetName(name);
    label->SetCaption(caption);
    Calcshell::SetCalcFont(label, "Arial", 13);
    return label;
}

// The field's number, positive and rounded to 4 decimals.
double ReadDeprecAmount(const Vcl::TEdit* edit)
{
    // The sign is dropped, so "-1000" reads as 1000. A number below half of the fourth decimal,
    // such as 0,00004, becomes 0 and then fails the callers' test for a positive value.
    return RoundDecimals(FloatAbs(TextToFloat(edit->text())), 4);
}

// The year as typed, rounded to a whole number and cut to its low 32 bits, as the schedule
// takes it; any text gives a year. A number beyond what a 64-bit integer holds is held at
// that integer's end first, so that no conversion is undefined.
int32_t ReadDeprecYear(const Vcl::TEdit* edit)
{
    const double year = RoundDecimals(TextToFloat(edit->text()), 0);
    // A double holds 2^63 exactly but not the largest int64_t, one less, so the upper test
    // compares with 2^63 and uses >=.
    constexpr double kInt64Limit = 9223372036854775808.0; // 2^63
    int64_t whole = 0;
    // NaN fails both comparisons and the check in the last branch, which leaves the year at 0.
    if (year >= kInt64Limit)
        whole = std::numeric_limits<int64_t>::max();
    else if (year < -kInt64Limit)
        whole = std::numeric_limits<int64_t>::min();
    else if (!std::isnan(year))
        whole = static_cast<int64_t>(year);
    // Going through unsigned types makes the cut a plain modulo 2^32: 4294969314 becomes 2018, and
    // -5 keeps its bits and stays -5.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(whole)));
}

} // namespace

TCLV220MOR18_DE::TCLV220MOR18_DE(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("CLV220MOR18_DE"));
    Calcshell::SetMainWindowBorder(*this, Vcl::bsSingle);
    Calcshell::SetCalcFont(this, "Tahoma", 13);
    auto* outer = new QVBoxLayout(this);

    GroupBox1 = new Vcl::TGroupBox(this, this);
    GroupBox1->SetName(QStringLiteral("GroupBox1"));
    GroupBox1->setTitle(QStringLiteral("Dane:"));
    Calcshell::SetCalcFont(GroupBox1, "Arial", 13);
    auto* inputs = new QGridLayout(GroupBox1);
    // Puts a caption in grid row 0 and its field in row 1 of the same column. The label comes back
    // through the reference parameter and the field as the result, so one call sets both members.
    auto labelled = [this, inputs](int column, const char* name, const QString& caption, Vcl::TLabel*& label) {
        Vcl::TEdit* edit = DeprecEdit(this, name);
        label = DeprecLabel(this, QString::fromLatin1(name) + QStringLiteral("Label"), caption);
        edit->SetEditLabel(label);
        inputs->addWidget(label, 0, column);
        inputs->addWidget(edit, 1, column);
        return edit;
    };
    EInitialValue = labelled(0, "EInitialValue", QStringLiteral("Wart. początkowa:"), EInitialValueLabel);
    EAnnualRate = labelled(1, "EAnnualRate", QStringLiteral("Stawka roczna (%):"), EAnnualRateLabel);
    ERateMultiplier = labelled(2, "ERateMultiplier", QStringLiteral("Mnożnik stawki:"), ERateMultiplierLabel);
    Label1 = DeprecLabel(this, QStringLiteral("Label1"), QStringLiteral("Miesiąc i rok rozpoczęcia amortyzacji:"));
    inputs->addWidget(Label1, 2, 0, 1, 2);
    CBMonth = new Vcl::TComboBox(this, GroupBox1);
    CBMonth->SetName(QStringLiteral("CBMonth"));
    // The order has to stay that of the calendar, because BCalcClick takes the index plus one as
    // the start month.
    CBMonth->addItems({QStringLiteral("styczeń"), QStringLiteral("luty"), QStringLiteral("marzec"),
                       QStringLiteral("kwiecień"), QStringLiteral("maj"), QStringLiteral("czerwiec"),
                       QStringLiteral("lipiec"), QStringLiteral("sierpień"), QStringLiteral("wrzesień"),
                       QStringLiteral("październik"), QStringLiteral("listopad"), QStringLiteral("grudzień")});
    CBMonth->setMaxVisibleItems(12);
    CBMonth->setCurrentIndex(0);
    Calcshell::SetCalcFont(CBMonth, "Arial", 13);
    Calcshell::SetCalcTextColour(CBMonth, Vcl::clNavy);
    inputs->addWidget(CBMonth, 3, 0);
    EYear = DeprecEdit(this, "EYear");
    inputs->addWidget(EYear, 3, 1);
    Label2 = DeprecLabel(this, QStringLiteral("Label2"), QStringLiteral("Rodzaj amortyzacji:"));
    inputs->addWidget(Label2, 2, 2);
    CBType = new Vcl::TComboBox(this, GroupBox1);
    CBType->SetName(QStringLiteral("CBType"));
    // BCalcClick tells the methods apart by index alone: 0 is straight-line, anything above it
    // declining-balance.
    CBType->addItems({QStringLiteral("liniowa"), QStringLiteral("degresywna")});
    CBType->setCurrentIndex(0);
    Calcshell::SetCalcFont(CBType, "Arial", 13);
    Calcshell::SetCalcTextColour(CBType, Vcl::clNavy);
    inputs->addWidget(CBType, 3, 2);
    BCalc = Calcshell::CalcButton(this, GroupBox1, "BCalc", QStringLiteral("OBLICZ"));
    inputs->addWidget(BCalc, 4, 2);
    outer->addWidget(GroupBox1);

    GroupBox2 = new Vcl::TGroupBox(this, this);
    GroupBox2->SetName(QStringLiteral("GroupBox2"));
    GroupBox2->setTitle(QStringLiteral("Tabela amortyzacji w rozbiciu na lata:"));
    Calcshell::SetCalcFont(GroupBox2, "Arial", 13);
    auto* tableLayout = new QVBoxLayout(GroupBox2);
    TableList = new Vcl::TListView(this, GroupBox2);
    TableList->SetName(QStringLiteral("TableList"));
    TableList->SetColumns({QStringLiteral("Rok"), QStringLiteral("Kwota /rok"), QStringLiteral("Kwota /m-c"),
                           QStringLiteral("Ilość m-cy"), QStringLiteral("Pozostanie")});
    TableList->setRootIsDecorated(false);
    // Lets the view take one row's height for the rest instead of measuring each, which matters
    // with up to a million rows.
    TableList->setUniformRowHeights(true);
    TableList->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableList->header()->setSectionsClickable(false);
    TableList->SetGridLines(true);
    Calcshell::SetCalcFont(TableList, "Arial", 13);
    Calcshell::SetCalcTextColour(TableList, Vcl::clNavy);
    for (int column = 1; column < 5; ++column)
        TableList->headerItem()->setTextAlignment(column, Qt::AlignCenter);
    // A fixed size takes effect at once, so width() already answers 460 when the column widths are
    // worked out below, before the window is shown.
    TableList->setFixedSize(460, 260);
    tableLayout->addWidget(TableList);
    outer->addWidget(GroupBox2);

    auto* buttons = new QHBoxLayout;
    Button1 = Calcshell::CalcButton(this, this, "Button1", QStringLiteral("?..."));
    buttons->addWidget(Button1);
    buttons->addStretch();
    Button2 = Calcshell::CalcButton(this, this, "Button2", QStringLiteral("Zamknij"));
    buttons->addWidget(Button2);
    outer->addLayout(buttons);
    GoOnlineFrame = new Calcshell::TGoOnlineFrame(this, this);
    outer->addWidget(GoOnlineFrame, 0, Qt::AlignRight);

    connect(BCalc, &QPushButton::clicked, this, [this] { BCalcClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    // The title is read once, here, so the application has to know its product name before this
    // window is built.
    SetCaption(Calcshell::MyApp()->Title());
    // The list's client width less a vertical scroll bar's.
    const int w = TableList->width() - 2 * TableList->frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The shares add up to 100 and each width is cut to whole pixels, so the columns never exceed
    // the room: 440 pixels give 74, 96, 96, 74 and 96, together 436.
    const int percents[] = {17, 22, 22, 17, 22};
    for (int column = 0; column < 5; ++column)
        TableList->setColumnWidth(column, w * percents[column] / 100);
    // The starting value of 0 is one that BCalcClick refuses, so the user has to enter an amount
    // before a first schedule appears.
    EInitialValue->setText(FloatToDisplayStr(0, 2, true, false));
    EAnnualRate->setText(FloatToDisplayStr(50, 4, true, false));
    ERateMultiplier->setText(FloatToDisplayStr(1, 4, true, false));
    EYear->setText(QDate::currentDate().toString(QStringLiteral("yyyy")));
    GoOnlineFrame->CalcType = cvtDepreciation;
    // Comes last because the size hint depends on the widgets, fonts and texts set above.
    setFixedSize(sizeHint());
}

// Checks the fields in order and stops at the first bad one with a message and the focus on it.
// Fields that passed before it have already been rewritten in normal form.
void TCLV220MOR18_DE::BCalcClick()
{
    const double initialValue = ReadDeprecAmount(EInitialValue);
    // Written as a negated comparison so that NaN is refused too; a test for <= 0 would let it
    // through.
    if (!(initialValue > 0)) {
        ErrorMsg(QStringLiteral("Wartość początkowa musi być większa niż 0."));
        EInitialValue->setFocus();
        return;
    }
    EInitialValue->setText(FloatToDisplayStr(initialValue, 4, true, false));

    const double rate = ReadDeprecAmount(EAnnualRate);
    if (!(rate > 0)) {
        ErrorMsg(QStringLiteral("Stawka amortyzacji musi być większa niż 0."));
        EAnnualRate->setFocus();
        return;
    }
    EAnnualRate->setText(FloatToDisplayStr(rate, 4, true, false));

    double multiplier = ReadDeprecAmount(ERateMultiplier);
    // A multiplier that is empty or zero is replaced by 1 without a message, unlike the value and
    // the rate, and the field then shows the 1.
    if (!(multiplier > 0))
        multiplier = 1;
    ERateMultiplier->setText(FloatToDisplayStr(multiplier, 4, true, false));

    const int32_t year = ReadDeprecYear(EYear);
    // Shown unsigned, as the rows hold it: -5 appears as 4294967291, and reading that text back
    // gives the same 32 bits, so a second click starts in the same year.
    EYear->setText(QString::number(static_cast<uint32_t>(year)));

    // A fresh table for each click, since CalculateDepreciation appends and expects it empty. It
    // owns its rows and frees them on return.
    Mortaxcalc::CDeprecTable table;
    CDeprecParams params;
    params.Declining = CBType->currentIndex() > 0;
    params.InitialValue = initialValue;
    // The field holds a percentage and the calculation wants a fraction: 20 becomes 0.2.
    params.Rate = rate * 0.01;
    params.Multiplier = multiplier;
    params.StartMonth = CBMonth->currentIndex() + 1;
    params.StartYear = year;
    params.Table = &table;
    const TDeprecResult result = CalculateDepreciation(params);
    // With the declining method some rows may already be in the table at this point; they are
    // dropped with it, because the list is filled only further down.
    if (result == TDeprecResult::ZeroAmount) {
        ErrorMsg(QStringLiteral("Kwota amortyzacji po zaokrągleniu do groszy wynosi 0,00. Zwiększ wartość początkową, "
                                "stawkę lub mnożnik."));
        EInitialValue->setFocus();
        return;
    }
    // Reached by a complete schedule and by one cut at the limit, so in the second case the rows
    // are in the list before the warning is given.
    FillTableList(table);
    if (result == TDeprecResult::RowLimit) {
        // The schedule's loop has no end of its own for a few grosze a year on billions (a hang,
        // then memory exhausted): it is cut at its most rows and the user is told the value is
        // not written off, so that no cut table passes for a whole one. The year as the list shows it; the
        // limit is only reached with rows in the table.
        const uint32_t lastYear = table[table.Count() - 1]->Year;
        WarnMsg(QStringLiteral("Tabela amortyzacji kończy się na roku %1; pozostała wartość nie została "
                               "zamortyzowana.")
                    .arg(lastYear));
    }
}

void TCLV220MOR18_DE::FillTableList(const Mortaxcalc::CDeprecTable& table)
{
    // Painting is held back while the rows are swapped, so the emptied list doesn't flash up in
    // between.
    TableList->setUpdatesEnabled(false);
    // Deletes the items of the previous schedule as well, since the list owns them.
    TableList->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(table.Count()));
    for (unsigned i = 0; i < table.Count(); ++i)
        items << new TDeprecListItem(*table[i]);
    // One insertion for the whole batch spares the view an update per row; from here on the list
    // owns the items.
    TableList->addTopLevelItems(items);
    TableList->setUpdatesEnabled(true);
}

void TCLV220MOR18_DE::Button1Click()
{
    // The about window is made by one of the further creators in DepreciationProgram, not here, so
    // the click does nothing while the pointer is null.
    if (Calcshell::AboutWnd)
        Calcshell::AboutWnd->ShowModal();
}

void TCLV220MOR18_DE::Button2Click()
{
    close();
}
