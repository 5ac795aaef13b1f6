/*
 * Edits one process-wide rate table in place through a list and a group of entry controls. Each
 * list row carries the address of its table entry, so showing, saving and deleting all go from the
 * selected row through RowEntry to the entry itself. Adding and restoring rebuild the whole list
 * with FillList, saving rewrites the texts alone, and deleting takes out a single row. The day
 * being edited lives in FFirstDay, and EFirstDay merely shows it. Code that frees entries has to
 * drop or rebuild the rows pointing at them before anything reads those rows again.
 */
#include "calculators/interest/interestrateswnd.h"

#include "calculators/interest/defaultratetables.h"
#include "calculators/interest/interestcontrols.h"
#include "calculators/interest/interestrates.h"
#include "calculators/shell/calcfonts.h"
#include "calculators/shell/calcwindows.h"
#include "foundation/numbers.h"
#include "foundation/windows/calendarwnd.h"
#include "foundation/windows/messageboxes.h"
#include "platform/os/clock.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"

#include <QDate>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>


VCL_DEFINE_CLASS(TInterestRatesWnd, TBaseForm::StaticClass())

TInterestRatesWnd* InterestRatesWnd = nullptr;

using namespace Mortaxcalc;

namespace {

// The list and the EFirstDay edit share this fixed pattern, so 1 January 2016 reads 01-01-2016 in
// both whatever the regional settings are.
QString RatesWndDate(const QDate& day)
{
    return day.toString(QStringLiteral("dd-MM-yyyy"));
}

} // namespace

// Builds and connects the controls without reading any rates. The table is first looked up in
// FormShow, so FTableKind may still change between construction and showing.
TInterestRatesWnd::TInterestRatesWnd(uint8_t tableKind, Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent), FTableKind(tableKind), FFirstDay(0)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("InterestRatesWnd"));
    // A dialog with the system menu only.
    SetBorderStyle(Vcl::bsDialog);
    SetBorderIcons(Vcl::biSystemMenu);
    SetCaption(QStringLiteral("Tabela stawek"));
    Calcshell::SetCalcFont(this, "Arial", 13);
    auto* outer = new QVBoxLayout(this);

    GBTable = new Vcl::TGroupBox(this, this);
    GBTable->SetName(QStringLiteral("GBTable"));
    Calcshell::SetCalcFont(GBTable, "Arial", 13);
    auto* tableLayout = new QGridLayout(GBTable);
    ListView = Interestcalc::InterestReportList(
        this, GBTable, {QStringLiteral("Data pocz."), QStringLiteral("Stawka (%)"), QStringLiteral("Okres bazowy")}, 1);
    ListView->setFixedSize(330, 240);
    tableLayout->addWidget(ListView, 0, 0, 4, 1);
    BDefault = Calcshell::CalcButton(this, GBTable, "BDefault", QStringLiteral("Domyślne"));
    BAdd = Calcshell::CalcButton(this, GBTable, "BAdd", QStringLiteral("Dodaj..."));
    BDelete = Calcshell::CalcButton(this, GBTable, "BDelete", QStringLiteral("Usuń"));
    tableLayout->addWidget(BDefault, 0, 1, Qt::AlignTop);
    tableLayout->addWidget(BAdd, 2, 1, Qt::AlignBottom);
    tableLayout->addWidget(BDelete, 3, 1, Qt::AlignTop);
    // Row 1 holds no button and takes the spare height, which keeps BDefault at the top and pushes
    // BAdd and BDelete to the bottom.
    tableLayout->setRowStretch(1, 1);
    outer->addWidget(GBTable);

    GroupBox1 = new Vcl::TGroupBox(this, this);
    GroupBox1->SetName(QStringLiteral("GroupBox1"));
    GroupBox1->setTitle(QStringLiteral("Zaznaczona pozycja:"));
    Calcshell::SetCalcFont(GroupBox1, "Arial", 13);
    auto* entry = new QGridLayout(GroupBox1);
    EFirstDay = Interestcalc::InterestLabelledEdit(this, GroupBox1, "EFirstDay", QStringLiteral("Pierwszy dzień:"),
                                                   EFirstDayLabel);
    Interestcalc::MakeInterestDateField(EFirstDay);
    BFirstDay = Calcshell::CalcButton(this, GroupBox1, "BFirstDay", QStringLiteral("..."));
    BFirstDay->setFixedWidth(24);
    ERate = Interestcalc::InterestLabelledEdit(this, GroupBox1, "ERate", QStringLiteral("Stawka (%):"), ERateLabel);
    LBasePeriod = new Vcl::TLabel(this, GroupBox1);
    LBasePeriod->SetName(QStringLiteral("LBasePeriod"));
    LBasePeriod->SetCaption(QStringLiteral("Okres bazowy:"));
    Calcshell::SetCalcFont(LBasePeriod, "Arial", 13);
    CBBasePeriod = new Vcl::TComboBox(this, GroupBox1);
    CBBasePeriod->SetName(QStringLiteral("CBBasePeriod"));
    // The order of the items matters: BSaveClick reads index 0 as per day and 1 as per year, and
    // SelectionToControls uses an entry's BasePeriod directly as the index.
    CBBasePeriod->addItems({QStringLiteral("dzień"), QStringLiteral("rok")});
    CBBasePeriod->setCurrentIndex(1);
    // Only the edits write navy: the list keeps the system's text colour.
    Calcshell::SetCalcFont(CBBasePeriod, "Arial", 13);
    LBasePeriod->setBuddy(CBBasePeriod);
    BSave = Calcshell::CalcButton(this, GroupBox1, "BSave", QStringLiteral("Zapisz"));
    entry->addWidget(EFirstDayLabel, 0, 0, 1, 2);
    entry->addWidget(EFirstDay, 1, 0);
    entry->addWidget(BFirstDay, 1, 1);
    entry->addWidget(ERateLabel, 0, 2);
    entry->addWidget(ERate, 1, 2);
    entry->addWidget(LBasePeriod, 0, 3);
    entry->addWidget(CBBasePeriod, 1, 3);
    entry->addWidget(BSave, 2, 3);
    outer->addWidget(GroupBox1);

    BOK = Calcshell::CalcButton(this, this, "BOK", QStringLiteral("OK"));
    outer->addWidget(BOK, 0, Qt::AlignRight);

    // Qt emits this signal for selections made in code too, so setCurrentItem in FillList and
    // BDeleteClick also ends up in SelectionToControls.
    connect(ListView, &QTreeWidget::itemSelectionChanged, this, [this] { ListViewSelectItem(); });
    connect(BFirstDay, &QPushButton::clicked, this, [this] { BFirstDayClick(); });
    connect(BSave, &QPushButton::clicked, this, [this] { BSaveClick(); });
    connect(BAdd, &QPushButton::clicked, this, [this] { BAddClick(); });
    connect(BDelete, &QPushButton::clicked, this, [this] { BDeleteClick(); });
    connect(BDefault, &QPushButton::clicked, this, [this] { BDefaultClick(); });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });

    // Each column 0,3 of the list's client width less a vertical scroll bar's.
    const int w = ListView->width() - 2 * ListView->frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The share is cut to whole pixels: of 309 usable pixels each column gets 92, which leaves 33
    // free.
    for (int column = 0; column < 3; ++column)
        ListView->setColumnWidth(column, static_cast<int>(0.3 * w));
    ResetEntryControls();
    setFixedSize(sizeHint());
}

// Looked up on each call and never kept, so a new FTableKind takes effect at once. A kind without
// a table gives null, which FillList allows for; the handlers that change the table need a valid
// kind.
CInterestRatesArray* TInterestRatesWnd::Table() const
{
    return GetInterestRates(FTableKind);
}

// Turns the address FillList stored under Qt::UserRole back into a pointer. A null item gives
// null, so an empty selection passes straight through. The row does not own the entry: the pointer
// is good only while the entry stays in the table.
CInterestRate* TInterestRatesWnd::RowEntry(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<CInterestRate*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

// Reads the selection and not the current item, because the two can differ: clearSelection leaves
// the current item in place.
QTreeWidgetItem* TInterestRatesWnd::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = ListView->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void TInterestRatesWnd::DoShow()
{
    FormShow();
}

// Titles the group for the table kind and rebuilds the list from the table as it stands now. A
// kind outside the three keeps whatever title stood there before.
void TInterestRatesWnd::FormShow()
{
    switch (FTableKind) {
    case kTaxArrearsTable:
        GBTable->setTitle(QStringLiteral("Tabela stawek odsetek od zaległości podatkowych:"));
        break;
    case kCapitalInterestTable:
        GBTable->setTitle(QStringLiteral("Tabela stawek odsetek kapitałowych:"));
        break;
    case kDelayInterestTable:
        GBTable->setTitle(QStringLiteral("Tabela stawek odsetek za opóźnienie:"));
        break;
    default:
        break;
    }
    FillList();
    // An empty table selects nothing and so emits no signal; this call is what disables the entry
    // controls then.
    SelectionToControls();
}

// Lists the table backwards and selects the top row. Since Add appends, an entry just made by
// BAddClick comes out on top and selected.
void TInterestRatesWnd::FillList()
{
    {
        // The rows may point at entries a restore has just freed: nothing reads them while
        // they go.
        const QSignalBlocker quiet(ListView);
        ListView->setUpdatesEnabled(false);
        ListView->clear();
        CInterestRatesArray* table = Table();
        QList<QTreeWidgetItem*> rows;
        // A null or empty table starts the index at -1 and skips the loop; 30 entries run from 29
        // down to 0.
        for (int i = table ? int(table->Count()) - 1 : -1; i >= 0; --i) {
            auto* row = new QTreeWidgetItem(QStringList{QString(), QString(), QString()});
            row->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(table->At(i))));
            row->setTextAlignment(1, Qt::AlignCenter);
            row->setTextAlignment(2, Qt::AlignCenter);
            rows << row;
        }
        ListView->addTopLevelItems(rows);
        // RefreshListTexts walks the rows of the list, so they have to be added before it is
        // called.
        RefreshListTexts();
        ListView->setUpdatesEnabled(true);
    }
    // The blocker is gone by now, so this selection is signalled, and each row already points at a
    // live entry.
    if (ListView->topLevelItemCount() > 0)
        ListView->setCurrentItem(ListView->topLevelItem(0));
}

// Rewrites the texts in place and leaves rows and selection alone, so after a save the edited row
// stays selected.
void TInterestRatesWnd::RefreshListTexts()
{
    for (int i = 0; i < ListView->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = ListView->topLevelItem(i);
        const CInterestRate* entry = RowEntry(row);
        row->setText(0, entry->StartDate.IsValid() ? RatesWndDate(DateTimeToQDate(entry->StartDate.GetDateTime())) : QString());
        // Entries hold the rate as a fraction: 0.05 is shown as 5 percent.
        row->setText(1, FloatToDisplayStr(entry->Rate * 100, 4, true, false));
        row->setText(2, entry->BasePeriod == kRatePerDay    ? QStringLiteral("dzień")
                        : entry->BasePeriod == kRatePerYear ? QStringLiteral("rok")
                                                            : QString());
    }
}

// Without a selection the edits keep their last contents and are only disabled.
void TInterestRatesWnd::SelectionToControls()
{
    QTreeWidgetItem* row = SelectedRow();
    if (const CInterestRate* entry = RowEntry(row)) {
        FFirstDay = entry->StartDate.GetDateTime();
        EFirstDay->setText(RatesWndDate(DateTimeToQDate(FFirstDay)));
        ERate->setText(FloatToDisplayStr(entry->Rate * 100, 4, true, false));
        // An entry with neither period leaves the combo box as it was.
        if (entry->BasePeriod == kRatePerDay || entry->BasePeriod == kRatePerYear)
            CBBasePeriod->setCurrentIndex(entry->BasePeriod);
    }
    const bool selected = row != nullptr;
    for (QWidget* control : std::initializer_list<QWidget*>{BDelete, EFirstDay, BFirstDay, ERate, CBBasePeriod,
                                                            LBasePeriod, BSave})
        control->setEnabled(selected);
}

// Shows today and 10 percent, the same rate BAddClick gives a new entry as 0.1.
void TInterestRatesWnd::ResetEntryControls()
{
    FFirstDay = QDateTimeToDateTime(Platform::CurrentDateTime());
    EFirstDay->setText(RatesWndDate(DateTimeToQDate(FFirstDay)));
    ERate->setText(FloatToDisplayStr(10, 4, true, false));
}

void TInterestRatesWnd::ListViewSelectItem()
{
    SelectionToControls();
}

// Only the working date and its edit are handed to the calendar. The table entry stays unchanged
// until BSaveClick.
void TInterestRatesWnd::BFirstDayClick()
{
    if (Calcshell::CalendarWnd)
        Calcshell::CalendarWnd->PickDateToEditField(FFirstDay, EFirstDay);
}

// Copies the controls into the selected entry. The rate is checked before the first assignment, so
// a refused rate leaves day, rate and period untouched.
void TInterestRatesWnd::BSaveClick()
{
    CInterestRate* entry = RowEntry(SelectedRow());
    if (!entry)
        return;
    // The day comes from FFirstDay; the text of EFirstDay is not parsed.
    const QDate day = DateTimeToQDate(FFirstDay);
    // The sign is dropped and the percentage becomes a fraction, so a typed 5 is stored as 0.05.
    const double typed = FloatAbs(TextToFloat(ERate->text())) * 0.01;
    // A rate the file's rate field cannot hold: the table could not be written when the
    // program closes, and every change made to it in this run would be lost.
    if (!Table()->RateFits(typed)) {
        ErrorMsg(QStringLiteral("Stawka musi być mniejsza niż %1%.").arg(Table()->RateLimitPercent()));
        ERate->setFocus();
        return;
    }
    // Equal or out-of-order days are taken: a computation orders the rows, and of rows
    // sharing a start day only the last one charges that day.
    entry->StartDate = CDate(uint16_t(day.year()), uint16_t(day.month()), uint16_t(day.day()));
    entry->Rate = typed;
    if (CBBasePeriod->currentIndex() == 0)
        entry->BasePeriod = kRatePerDay;
    else if (CBBasePeriod->currentIndex() == 1)
        entry->BasePeriod = kRatePerYear;
    RefreshListTexts();
}

// Puts a ready entry, 10 percent a year from today, in the table before the user has typed
// anything. FillList then selects it for editing.
void TInterestRatesWnd::BAddClick()
{
    const QDate today = Platform::CurrentDate();
    auto* entry = new CInterestRate;
    entry->StartDate = CDate(uint16_t(today.year()), uint16_t(today.month()), uint16_t(today.day()));
    entry->Rate = 0.1;
    entry->BasePeriod = kRatePerYear;
    Table()->Add(entry);
    FillList();
    SelectionToControls();
}

void TInterestRatesWnd::BDeleteClick()
{
    QTreeWidgetItem* row = SelectedRow();
    if (!row)
        return;
    const int index = ListView->indexOfTopLevelItem(row);
    {
        // A selection change signalled between the two steps below would send SelectionToControls
        // to an entry no longer in the table.
        const QSignalBlocker quiet(ListView);
        Table()->Remove(RowEntry(row));
        delete row;
    }
    // Counted after the removal. With five rows, deleting index 2 selects the row that moved up to
    // 2, while deleting index 4 leaves four rows and selects index 3.
    const int count = ListView->topLevelItemCount();
    ListView->clearSelection();
    if (count > 0)
        ListView->setCurrentItem(ListView->topLevelItem(index < count ? index : count - 1));
    SelectionToControls();
}

// Restoring replaces the entries and drops all edits to them, so FillList has to follow at once:
// until it has run, the rows hold addresses of the former entries.
void TInterestRatesWnd::BDefaultClick()
{
    if (!ConfirmMsg(QStringLiteral("Na pewno przywrócić domyślną tabelę stawek?")))
        return;
    RestoreDefaultRateTable(FTableKind);
    FillList();
    SelectionToControls();
}

void TInterestRatesWnd::BOKClick()
{
    close();
}
