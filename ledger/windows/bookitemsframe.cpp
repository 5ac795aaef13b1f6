#include "ledger/windows/bookitemsframe.h"

#include "datacore/dataserverlink.h"
#include "foundation/datetime.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/commanderrors.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistuseractions.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookitemtemplate.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/model/customer.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/equipmentrecorditem.h"
#include "ledger/model/equipmentrecorditemslist.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/vatrecord.h"
#include "ledger/windows/bookwindows.h"
#include "ledger/windows/controltexts.h"
#include "ledger/windows/documentwindows.h"
#include "platform/os/clock.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>

#include <memory>

VCL_DEFINE_CLASS(TBookItemsFrame, TObjectsCheckFrame::StaticClass())

namespace {

using Qmdataspace::TBookItem;

constexpr int kBookItemsColumnCount = 19;
constexpr int kBookItemsSumHeight = 24;
constexpr int kBookItemsButtonHeight = 27;
// The system's edge width: the list's frame before its first column.
constexpr int kBookItemsEdgeWidth = 2;
constexpr uint32_t kBookItemsBooked = 4294967295u;

TBookItem* BookItemOfRow(const TSmartListItem* item)
{
    return item ? dynamic_cast<TBookItem*>(static_cast<TBasicDataObject*>(item->Data())) : nullptr;
}

// An investment entry has no number.
QString BookItemsPositionText(const TBookItem& item)
{
    const int position = item.Position.GetValue();
    return position == 0 ? QStringLiteral("-") : QString::number(position);
}

bool BookItemsColumnHasSum(int column)
{
    return (column >= 7 && column <= 14) || column == 16;
}

QString BookItemsAmountText(Currency value)
{
    return CurrToDisplayStr(value, 2, true, false);
}

TSmartColsRange BookItemsColumns(std::initializer_list<int> columns)
{
    TSmartColsRange range;
    for (int column : columns)
        range.Include(column);
    return range;
}

QString BookItemsText(const char* key)
{
    return QDX_LngStrW("BOOKITEMSFRAME", key);
}

Vcl::TButton* BookItemsButton(TBookItemsFrame* frame, const char* name, int width)
{
    auto* button = new Vcl::TButton(frame, frame);
    button->SetName(QString::fromLatin1(name));
    button->SetCaption(BookItemsText(name));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    button->setFont(font);
    button->resize(width, kBookItemsButtonHeight);
    return button;
}

// The month's sum of a list column.
Currency BookItemsColumnSum(const Qmdataspace::TBookItemsList& items, int column)
{
    switch (column) {
    case 7: return items.GetSalesSum();
    case 8: return items.GetOtherRevenuesSum();
    case 9: return items.GetTotalRevenuesSum();
    case 10: return items.GetGoodsPurchasesSum();
    case 11: return items.GetSideCostsSum();
    case 12: return items.GetWagesSum();
    case 13: return items.GetOtherExpensesSum();
    case 14: return items.GetTotalExpensesSum();
    case 16: return items.GetResearchCostsSum();
    default: return Currency();
    }
}

} // namespace

TBookItemsFrame::TBookItemsFrame(Vcl::TComponent* owner, QWidget* parent) : TObjectsCheckFrame(owner, parent)
{
    SetName(QStringLiteral("BookItemsFrame"));
    BAdd->hide();
    SBPick->hide();
    ConfirmDeleteChecked = true;
    resize(1200, 400);

    SumPanel = new Vcl::TPanel(this, this);
    SumPanel->SetName(QStringLiteral("SumPanel"));
    SumPanel->SetBevelOuter(Vcl::TPanel::bvLowered);
    SumPanel->setFixedHeight(kBookItemsSumHeight);

    BAddSales = BookItemsButton(this, "BAddSales", 130);
    BAddPurchase = BookItemsButton(this, "BAddPurchase", 120);
    BAddFromTemplate = BookItemsButton(this, "BAddFromTemplate", 100);
    BInternalReceipt = BookItemsButton(this, "BInternalReceipt", 100);
    BDepreciation = BookItemsButton(this, "BDepreciation", 110);
    BPayroll = BookItemsButton(this, "BPayroll", 90);
    BFvImport = BookItemsButton(this, "BFvImport", 190);
    BSort = new Vcl::TSpeedButton(this, this);
    BSort->SetName(QStringLiteral("BSort"));
    BSort->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    BSort->resize(26, 26);

    ReceiptsMenu = new Vcl::TPopupMenu(this);
    ReceiptsMenu->SetName(QStringLiteral("ReceiptsMenu"));
    QMenu* menu = ReceiptsMenu->Menu();
    auto addItem = [this, menu](const char* key, void (TBookItemsFrame::*handler)()) {
        QAction* action = menu->addAction(BookItemsText(key));
        action->setObjectName(QString::fromLatin1(key));
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    addItem("NewInternalReceipt", &TBookItemsFrame::NewInternalReceiptClick);
    addItem("BookInternalReceipt", &TBookItemsFrame::BookInternalReceiptClick);
    menu->addSeparator();
    addItem("NewCostUpdateReceipt", &TBookItemsFrame::NewCostUpdateReceiptClick);
    addItem("BookCostUpdateReceipt", &TBookItemsFrame::BookCostUpdateReceiptClick);

    connect(BAddSales, &QPushButton::clicked, this, [this] { BAddSalesClick(); });
    connect(BAddPurchase, &QPushButton::clicked, this, [this] { BAddPurchaseClick(); });
    connect(BAddFromTemplate, &QPushButton::clicked, this, [this] { BAddFromTemplateClick(); });
    connect(BInternalReceipt, &QPushButton::clicked, this, [this] { BInternalReceiptClick(); });
    connect(BDepreciation, &QPushButton::clicked, this, [this] { BDepreciationClick(); });
    connect(BPayroll, &QPushButton::clicked, this, [this] { BPayrollClick(); });
    connect(BFvImport, &QPushButton::clicked, this, [this] { BFvImportClick(); });
    connect(BSort, &QToolButton::clicked, this, [this] { BSortClick(); });

    ListView->AllowUp = false;
    ListView->AllowDown = false;
    ListView->AllowDelete = false;
    ListView->SetItemCursor(Qt::PointingHandCursor);
    ListView->OnScrolled = [this](void*) { OnListScrolled(); };
    ListView->OnItemClick = [this](TSmartListView*, TSmartListItem* item) { OnRowClick(item); };
    ListView->OnStartItemHover = [this](TSmartListView*, TSmartListItem* item) { OnRowHoverStart(item); };
    ListView->OnEndItemHover = [this](TSmartListView*, TSmartListItem* item) { OnRowHoverEnd(item); };
    PlaceBookItemsControls();
    UpdateButtons();
}

void TBookItemsFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsCheckFrame::resizeEvent(event);
    PlaceBookItemsControls();
}

void TBookItemsFrame::PlaceBookItemsControls()
{
    const int w = width();
    const int buttonTop = height() - kBookItemsButtonHeight;
    const int sumTop = buttonTop - 4 - kBookItemsSumHeight;
    // The list reaches down to the top of the sum strip.
    ListView->setGeometry(0, 0, w, std::max(0, sumTop));
    SumPanel->setGeometry(0, std::max(0, sumTop), w, kBookItemsSumHeight);
    int x = 0;
    for (QWidget* button : std::initializer_list<QWidget*>{BAddSales, BAddPurchase, BAddFromTemplate, BInternalReceipt,
                                                           BDepreciation, BPayroll}) {
        button->move(x, buttonTop);
        x += button->width() + 4;
    }
    for (QWidget* button : std::initializer_list<QWidget*>{BUp, BDown, BSort, BDelete}) {
        button->move(x, buttonTop);
        x += button->width() + 2;
    }
    BFvImport->move(std::max(x + 4, w - BFvImport->width()), buttonTop);
    LayoutSumCells();
}

Qmdataspace::TBookMonth* TBookItemsFrame::Month() const
{
    return FItems ? FItems->GetMonth() : nullptr;
}

Qmdataspace::TBook* TBookItemsFrame::Book() const
{
    Qmdataspace::TBookMonth* month = Month();
    return month ? month->GetBook() : nullptr;
}

unsigned TBookItemsFrame::MonthStatus() const
{
    Qmdataspace::TBookMonth* month = Month();
    return month ? month->Status.GetValue() : 0u;
}

void TBookItemsFrame::SetObjectList(TBasicObjectList* list)
{
    if (auto* items = dynamic_cast<Qmdataspace::TBookItemsList*>(list)) {
        FItems = items;
        TObjectsCheckFrame::SetObjectList(list);
    }
}

void TBookItemsFrame::CreateColumns()
{
    TSmartListColumns* columns = ListView->Columns();
    {
        const bool autoArrange = ListView->AutoArrange;
        ListView->AutoArrange = false;
        columns->Clear();
        ListView->AutoArrange = autoArrange;
    }
    const QStringList captions = ControlTextItems("BOOKITEMSFRAME", "Columns", kBookItemsColumnCount);
    static const TSmartListAlignment kAlignments[kBookItemsColumnCount] = {
        taLeftJustify,  taCenter,       taCenter,       taCenter,       taLeftJustify,  taLeftJustify,  taLeftJustify,
        taRightJustify, taRightJustify, taRightJustify, taRightJustify, taRightJustify, taRightJustify, taRightJustify,
        taRightJustify, taRightJustify, taRightJustify, taLeftJustify,  taLeftJustify};
    for (int i = 0; i < kBookItemsColumnCount; ++i) {
        TSmartListColumn* column = columns->Add();
        if (i == 0) {
            column->SetDataType(dtCheck);
            continue;
        }
        column->SetCaption(captions.at(i));
        column->SetAlignment(kAlignments[i]);
        column->SetEditable(false);
    }
    if (ListView->UserActions()->Count() == 0) {
        TSmartListUserAction* action = ListView->UserActions()->Add();
        action->ImageIndex = 3;
        action->OnTrigger = [this](TSmartListView*, TSmartListItem* item, TSmartListUserAction*) { OnRowAction(item); };
    }
    ListView->AllowUp = false;
    ListView->AllowDown = false;
    ListView->AllowDelete = false;
    SetColumnWidths({0.05, 0.05, 0.11, 0.11, 0.13, 0.16, 0.16, 0.10, 0.10, 0.10, 0.10, 0.10, 0.10, 0.10, 0.10, 0.10,
                     0.10, 0.16, 0.16});
    CreateSumCells();
}

void TBookItemsFrame::ObjectToRow(TSmartListItem* row)
{
    const TBookItem* item = BookItemOfRow(row);
    if (!item)
        return;
    row->SetValues(1, BookItemsPositionText(*item));
    row->SetValues(2, DateToDisplayStr(item->EventDate.GetValue(), false));
    row->SetValues(3, item->DocumentNumber.GetValue());
    const Qmdataspace::TCustomer* customer = item->GetCustomer();
    row->SetValues(4, customer ? customer->Name.GetValue() : QString());
    row->SetValues(5, customer ? customer->Address.GetValue() : QString());
    row->SetValues(6, item->Description.GetValue());
    row->SetValues(7, BookItemsAmountText(item->GetSalesAmount()));
    row->SetValues(8, BookItemsAmountText(item->GetOtherRevenuesAmount()));
    row->SetValues(9, BookItemsAmountText(item->GetTotalRevenuesAmount()));
    row->SetValues(10, BookItemsAmountText(item->GetGoodsPurchasesAmount()));
    row->SetValues(11, BookItemsAmountText(item->GetSideCostsAmount()));
    row->SetValues(12, BookItemsAmountText(item->GetWagesAmount()));
    row->SetValues(13, BookItemsAmountText(item->GetOtherExpensesAmount()));
    row->SetValues(14, BookItemsAmountText(item->GetTotalExpensesAmount()));
    const Currency free = item->FreeColumn.GetValue();
    row->SetValues(15, free == Currency() ? QString() : BookItemsAmountText(free));
    row->SetValues(16, BookItemsAmountText(item->GetResearchCostsAmount()));
    row->SetValues(17, item->ResearchDescription.GetValue());
    row->SetValues(18, item->Remarks.GetValue());
}

bool TBookItemsFrame::RowToObject(TSmartListItem*, bool)
{
    return true;
}

void TBookItemsFrame::Rebuild()
{
    TObjectsCheckFrame::Rebuild();
    UpdateButtons();
    UpdateSums();
    LayoutSumCells();
}

void TBookItemsFrame::UpdateButtons()
{
    TObjectsCheckFrame::UpdateButtons();
    const bool open = MonthStatus() == Qmdataspace::msOpen;
    const TBookWindows& w = BookWindows();
    // A command whose window is not in the program stays disabled.
    const bool editor = bool(w.EditBookItem);
    BAddSales->setEnabled(open && editor);
    BAddPurchase->setEnabled(open && editor);
    BAddFromTemplate->setEnabled(open && editor && bool(w.PickBookItemTemplate));
    const QList<QAction*> receipts = ReceiptsMenu->Menu()->actions();
    receipts.at(0)->setEnabled(ReceiptWindows().InternalReceiptWnd != nullptr);
    receipts.at(1)->setEnabled(bool(w.PickInternalReceipt));
    receipts.at(3)->setEnabled(ReceiptWindows().CostUpdateReceiptWnd != nullptr);
    receipts.at(4)->setEnabled(bool(w.PickCostUpdateReceipt));
    const bool anyReceipt = receipts.at(0)->isEnabled() || receipts.at(1)->isEnabled() ||
                            receipts.at(3)->isEnabled() || receipts.at(4)->isEnabled();
    BInternalReceipt->setEnabled(open && editor && anyReceipt);
    BFvImport->setEnabled(open && bool(w.ImportInvoices));
    BDepreciation->setEnabled(open && bool(w.BookDepreciation));
    BPayroll->setEnabled(open && bool(w.BookPayroll));
    BSort->setEnabled(open && GetRowCount() > 1);
    if (!open) {
        BUp->setEnabled(false);
        BDown->setEnabled(false);
        BDelete->setEnabled(false);
    }
}

void TBookItemsFrame::DoObjectAdded(TBasicDataObject* object)
{
    TObjectsCheckFrame::DoObjectAdded(object);
    if (Qmdataspace::TBook* book = Book())
        book->GetMonths()->RenumberAllPositions();
    RenumberRows();
    UpdateSums();
    if (object && object->GetId() == 0)
        object->SetInserted(true);
}

void TBookItemsFrame::DoListChanged()
{
    TObjectsCheckFrame::DoListChanged();
    if (Qmdataspace::TBook* book = Book())
        book->GetMonths()->RenumberAllPositions();
    RenumberRows();
    UpdateSums();
}

void TBookItemsFrame::RefillRow(TSmartListItem* item)
{
    if (!item)
        return;
    QScopedValueRollback<bool> updating(Updating, true);
    ObjectToRow(item);
}

bool TBookItemsFrame::MoveRowUp(TSmartListItem* item)
{
    const int index = item ? item->Index() : -1;
    if (!TObjectsCheckFrame::MoveRowUp(item))
        return false;
    RefillRow(ListView->Items()->Items(index));
    RefillRow(ListView->Items()->Items(index - 1));
    return true;
}

bool TBookItemsFrame::MoveRowDown(TSmartListItem* item)
{
    const int index = item ? item->Index() : -1;
    if (!TObjectsCheckFrame::MoveRowDown(item))
        return false;
    RefillRow(ListView->Items()->Items(index));
    RefillRow(ListView->Items()->Items(index + 1));
    return true;
}

void TBookItemsFrame::SwapRows(TSmartListItem* a, TSmartListItem* b)
{
    // The exchange showed both rows again; only the numbers went back since.
    TObjectsCheckFrame::SwapRows(a, b);
    QScopedValueRollback<bool> updating(Updating, true);
    ShowPosition(a);
    ShowPosition(b);
}

void TBookItemsFrame::ShowPosition(TSmartListItem* row)
{
    if (const TBookItem* item = BookItemOfRow(row))
        row->SetValues(1, BookItemsPositionText(*item));
}

void TBookItemsFrame::DoObjectsSwapped(TBasicDataObject* a, TBasicDataObject* b)
{
    auto* first = dynamic_cast<TBookItem*>(a);
    auto* second = dynamic_cast<TBookItem*>(b);
    if (first && second) {
        // The equipment record links entries by id: both need one.
        if (first->GetId() == 0 || second->GetId() == 0) {
            TWaitCursor wait;
            SaveBook();
        }
        // The equipment items follow the values they were bought with and take the number those
        // values carried over; the record's numbers are made anew from the entries whenever the
        // record is shown or printed.
        if (FSortIndex) {
            RelinkEquipment(*FSortIndex, *first, *second);
        } else {
            TEquipmentIndex index = BuildEquipmentIndex();
            RelinkEquipment(index, *first, *second);
        }
        const int firstPosition = first->Position.GetValue();
        const int secondPosition = second->Position.GetValue();
        // The numbers stay in row order: the values moved, the numbers go back.
        if (firstPosition != 0 && secondPosition != 0) {
            first->Position.SetValue(secondPosition);
            second->Position.SetValue(firstPosition);
        }
    }
    TObjectsCheckFrame::DoObjectsSwapped(a, b);
}

TBookItemsFrame::TEquipmentIndex TBookItemsFrame::BuildEquipmentIndex() const
{
    TEquipmentIndex index;
    if (Qmdataspace::TEquipmentRecordItemsList* items = Qmdataspace::GetEquipmentRecord().GetItems())
        for (unsigned i = 0; i < items->GetCount(); ++i) {
            Qmdataspace::TEquipmentRecordItem* item = items->GetTypedItem(i);
            if (item && !item->IsDeleted() && item->BookItemId.GetValue() != 0)
                index[item->BookItemId.GetValue()].push_back(item);
        }
    return index;
}

void TBookItemsFrame::RelinkEquipment(TEquipmentIndex& index, TBookItem& first, TBookItem& second)
{
    // The equipment items follow the values they were bought with.
    const uint32_t firstId = first.GetId();
    const uint32_t secondId = second.GetId();
    std::vector<Qmdataspace::TEquipmentRecordItem*> ofFirst;
    std::vector<Qmdataspace::TEquipmentRecordItem*> ofSecond;
    if (auto found = index.find(firstId); found != index.end())
        ofFirst.swap(found->second);
    if (auto found = index.find(secondId); found != index.end())
        ofSecond.swap(found->second);
    for (Qmdataspace::TEquipmentRecordItem* item : ofFirst) {
        item->BookItemId.SetValue(secondId);
        item->BookPosition.SetValue(unsigned(std::max(0, second.Position.GetValue())));
    }
    for (Qmdataspace::TEquipmentRecordItem* item : ofSecond) {
        item->BookItemId.SetValue(firstId);
        item->BookPosition.SetValue(unsigned(std::max(0, first.Position.GetValue())));
    }
    if (!ofFirst.empty())
        index[secondId] = std::move(ofFirst);
    else
        index.erase(secondId);
    if (!ofSecond.empty())
        index[firstId] = std::move(ofSecond);
    else
        index.erase(firstId);
}

void TBookItemsFrame::OnRowAction(TSmartListItem* item)
{
    EditItem(item);
}

void TBookItemsFrame::OnRowClick(TSmartListItem* item)
{
    EditItem(item);
}

void TBookItemsFrame::OnRowHoverStart(TSmartListItem* item)
{
    if (item)
        item->SetColor(QColor(255, 179, 102));
}

void TBookItemsFrame::OnRowHoverEnd(TSmartListItem* item)
{
    ApplyRowColor(item, -1);
}

void TBookItemsFrame::OnListScrolled()
{
    LayoutSumCells();
}

void TBookItemsFrame::RenumberRows()
{
    QScopedValueRollback<bool> updating(Updating, true);
    for (int i = 0; i < ListView->Items()->Count(); ++i)
        ShowPosition(ListView->Items()->Items(i));
}

TBookItemsFrame::TSumCell::~TSumCell()
{
    delete Panel;
}

void TBookItemsFrame::CreateSumCells()
{
    FSumCells.Clear();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    const int columns = ListView->Columns()->Count();
    for (int column = 0; column < columns; ++column) {
        if (!BookItemsColumnHasSum(column))
            continue;
        auto* cell = new Vcl::TPanel(this, SumPanel);
        cell->SetName(QStringLiteral("SumCell%1").arg(column));
        cell->SetBevelOuter(Vcl::TPanel::bvLowered);
        cell->setFont(font);
        QPalette palette = cell->palette();
        palette.setColor(QPalette::WindowText, Vcl::clNavy);
        cell->setPalette(palette);
        cell->SetAlignment(Qt::AlignRight);
        auto* sumCell = new TSumCell;
        sumCell->Panel = cell;
        sumCell->Column = column;
        FSumCells.Add(sumCell);
    }
}

void TBookItemsFrame::UpdateSums()
{
    TWaitCursor wait;
    for (unsigned i = 0; i < FSumCells.Count(); ++i) {
        const TSumCell* cell = FSumCells[i];
        cell->Panel->SetCaption(
            FItems ? BookItemsAmountText(BookItemsColumnSum(*FItems, cell->Column)) + QLatin1Char(' ') : QString());
    }
    LayoutSumCells();
}

void TBookItemsFrame::LayoutSumCells()
{
    int x = kBookItemsEdgeWidth - ListView->HorzScrollBar()->value();
    TSmartListColumns* columns = ListView->Columns();
    for (int column = 0; column < columns->Count(); ++column) {
        const int width = columns->Columns(column)->Width();
        if (Vcl::TPanel* cell = SumCell(column)) {
            cell->setGeometry(x, 0, width, kBookItemsSumHeight);
            cell->show();
        }
        x += width;
    }
}

QString TBookItemsFrame::SumText(int column) const
{
    const Vcl::TPanel* cell = SumCell(column);
    return cell ? cell->Caption() : QString();
}

Vcl::TPanel* TBookItemsFrame::SumCell(int column) const
{
    for (unsigned i = 0; i < FSumCells.Count(); ++i)
        if (FSumCells[i]->Column == column)
            return FSumCells[i]->Panel;
    return nullptr;
}

void TBookItemsFrame::FitDatesToMonth(TBookItem& item)
{
    const Qmdataspace::TBookMonth* month = Month();
    const Qmdataspace::TBook* book = Book();
    if (!month || !book)
        return;
    const int year = book->Year.GetValue();
    const int number = month->MonthNumber.GetValue();
    int y = 0, m = 0, d = 0;
    DecodeDate(item.EventDate.GetValue(), y, m, d);
    if (y == year && m == number)
        return;
    TDateTime date = 0;
    if (!TryEncodeDate(year, number, 1, date))
        return;
    // A past month gets its last day, the current and later months their first.
    if (date.Val < QDateTimeToDateTime(Platform::CurrentDateTime()).Val)
        date = EncodeDate(year, number, DaysInMonth(year, number));
    item.EventDate.SetValue(date);
    if (Qmdataspace::TVatRecord* vat = item.GetVatRecord()) {
        vat->VatDate.SetValue(date);
        vat->IssueDate.SetValue(date);
        vat->ReceptionDate.SetValue(date);
        vat->SaleDate.SetValue(date);
    }
}

void TBookItemsFrame::AddItem()
{
    if (!FItems || !BookWindows().EditBookItem)
        return;
    const TMySettings* settings = Settings();
    const int kind = AddKind;
    const unsigned templateId = TemplateId;
    // What is applied is loaded before the entry is made, so a load that fails leaves no
    // blank entry behind; the error ends the command and the application shows it.
    std::unique_ptr<Qmdataspace::TBookItemTemplate> itemTemplate;
    std::unique_ptr<Qmdataspace::TInternalReceipt> internalReceipt;
    std::unique_ptr<Qmdataspace::TCostUpdateReceipt> costReceipt;
    if (templateId != 0) {
        itemTemplate = std::make_unique<Qmdataspace::TBookItemTemplate>();
        itemTemplate->SetId(templateId);
        Datacore::RequireDataServerLink().LoadObject(*itemTemplate, 0);
    } else if ((kind == akNewInternalReceipt || kind == akInternalReceipt) && ReceiptId != 0) {
        internalReceipt = std::make_unique<Qmdataspace::TInternalReceipt>();
        internalReceipt->SetId(ReceiptId);
        Datacore::RequireDataServerLink().LoadObject(*internalReceipt, 0);
    } else if ((kind == akNewCostUpdateReceipt || kind == akCostUpdateReceipt) && ReceiptId != 0) {
        costReceipt = std::make_unique<Qmdataspace::TCostUpdateReceipt>();
        costReceipt->SetId(ReceiptId);
        Datacore::RequireDataServerLink().LoadObject(*costReceipt, 0);
    }
    if (!itemTemplate && kind != akSales && kind != akPurchase && !internalReceipt && !costReceipt)
        return;

    TBookItem* item = FItems->AddNewTyped();
    if (!item)
        return;
    const TDateTime today = QDateToDateTime(Platform::CurrentDate());
    item->EventDate.SetValue(today);
    if (Qmdataspace::TVatRecord* vat = item->GetVatRecord()) {
        vat->VatDate.SetValue(today);
        vat->IssueDate.SetValue(today);
        vat->ReceptionDate.SetValue(today);
        vat->SaleDate.SetValue(today);
    }
    if (itemTemplate) {
        item->AssignFromTemplate(*itemTemplate);
        FitDatesToMonth(*item);
    } else if (kind == akSales) {
        item->Account.SetValue(settings->BookItemSalesAccount());
        if (Qmdataspace::TVatRecord* vat = item->GetVatRecord())
            vat->Qualification.SetValue(settings->BookItemSalesVatQualification());
        FitDatesToMonth(*item);
    } else if (kind == akPurchase) {
        item->Account.SetValue(settings->BookItemPurchaseAccount());
        if (Qmdataspace::TVatRecord* vat = item->GetVatRecord()) {
            vat->Qualification.SetValue(settings->BookItemPurchaseVatQualification());
            vat->SalesType.SetValue(settings->BookItemVatSalesType());
        }
        FitDatesToMonth(*item);
    } else if (internalReceipt) {
        item->AssignFromInternalReceipt(*internalReceipt);
        const auto* data = internalReceipt->GetDocumentData();
        item->Account.SetValue(data && data->Kind.GetValue() == Qmdataspace::dkInternalSale
                                   ? settings->BookItemSalesAccount()
                                   : settings->BookItemPurchaseAccount());
    } else if (costReceipt) {
        item->AssignFromCostUpdateReceipt(*costReceipt);
        item->Account.SetValue(settings->BookItemPurchaseAccount());
    }

    const bool ok = BookWindows().EditBookItem(*item, FindOwnerForm());
    if (ok && !itemTemplate && (internalReceipt || costReceipt)) {
        const Qmdataspace::TBasicDocumentData* data =
            internalReceipt ? internalReceipt->GetDocumentData() : costReceipt->GetDocumentData();
        // Only a receipt booked under its own number counts as booked. A marker the store
        // refuses is shown and the entry still gets its row: it stands in the month's list.
        if (data && Trim(item->DocumentNumber.GetValue()) == Trim(data->Number.GetValue()))
            RunReportingErrors([&] {
                Datacore::TDataServerLink& server = Datacore::RequireDataServerLink();
                if (internalReceipt) {
                    Qmdataspace::TInternalReceipt receipt;
                    receipt.SetId(internalReceipt->GetId());
                    server.LoadObject(receipt, 0);
                    receipt.GetDocumentData()->BookItemId.SetValue(kBookItemsBooked);
                    receipt.SetSendColumns(BookItemsColumns({665}));
                    server.UpdateObject(receipt, true, nullptr);
                } else {
                    Qmdataspace::TCostUpdateReceipt receipt;
                    receipt.SetId(costReceipt->GetId());
                    server.LoadObject(receipt, 0);
                    receipt.GetDocumentData()->BookItemId.SetValue(kBookItemsBooked);
                    if (Qmdataspace::TCostUpdateReceiptData* update = receipt.GetReceiptData()) {
                        update->UpdateMonth.SetValue(unsigned(Month()->MonthNumber.GetValue()));
                        update->UpdateYear.SetValue(unsigned(Book()->Year.GetValue()));
                    }
                    receipt.SetSendColumns(BookItemsColumns({665, 1072, 1073}));
                    server.UpdateObject(receipt, true, nullptr);
                }
            });
    }
    if (!ok && item->GetId() == 0) {
        FItems->Remove(item);
        return;
    }
    AppendObject(item);
}

void TBookItemsFrame::EditItem(TSmartListItem* row)
{
    TBookItem* item = BookItemOfRow(row);
    if (!item || !BookWindows().EditBookItem)
        return;
    const bool investment = item->Investment.GetValue();
    if (!BookWindows().EditBookItem(*item, FindOwnerForm()))
        return;
    if (item->Investment.GetValue() != investment) {
        if (Qmdataspace::TBook* book = Book())
            book->GetMonths()->RenumberAllPositions();
        RenumberRows();
    }
    RefillRow(row);
    UpdateButtons();
    UpdateSums();
}

void TBookItemsFrame::SaveBook()
{
    if (Qmdataspace::TBook* book = Book())
        StoreBookAndWrite(*book);
}

void TBookItemsFrame::AddFromButton(int kind)
{
    TemplateId = 0;
    AddKind = kind;
    AddItem();
}

void TBookItemsFrame::BAddSalesClick()
{
    AddFromButton(akSales);
}

void TBookItemsFrame::BAddPurchaseClick()
{
    AddFromButton(akPurchase);
}

void TBookItemsFrame::BAddFromTemplateClick()
{
    if (!BookWindows().PickBookItemTemplate)
        return;
    const unsigned id = BookWindows().PickBookItemTemplate(FindOwnerForm());
    if (id == 0)
        return;
    TemplateId = id;
    AddItem();
    TemplateId = 0;
}

void TBookItemsFrame::BInternalReceiptClick()
{
    PopupMenuAtControl(BInternalReceipt, ReceiptsMenu);
}

void TBookItemsFrame::BookReceipt(int kind, unsigned receiptId)
{
    if (receiptId == 0)
        return;
    TemplateId = 0;
    AddKind = kind;
    ReceiptId = receiptId;
    AddItem();
    ReceiptId = 0;
    // The receipt changed in the store: the book follows it at once, confirmed or not.
    SaveBook();
}

void TBookItemsFrame::NewInternalReceiptClick()
{
    BookReceipt(akNewInternalReceipt, NewInternalReceipt(Qmdataspace::dkInternalPurchase, FindOwnerForm()));
}

void TBookItemsFrame::BookInternalReceiptClick()
{
    if (BookWindows().PickInternalReceipt)
        BookReceipt(akInternalReceipt, BookWindows().PickInternalReceipt(FindOwnerForm()));
}

void TBookItemsFrame::NewCostUpdateReceiptClick()
{
    const Qmdataspace::TBookMonth* month = Month();
    const Qmdataspace::TBook* book = Book();
    if (!month || !book)
        return;
    BookReceipt(akNewCostUpdateReceipt, NewCostUpdateReceipt(Qmdataspace::dkCostDecrease22p, FindOwnerForm(),
                                                            month->MonthNumber.GetValue(), book->Year.GetValue()));
}

void TBookItemsFrame::BookCostUpdateReceiptClick()
{
    if (BookWindows().PickCostUpdateReceipt)
        BookReceipt(akCostUpdateReceipt, BookWindows().PickCostUpdateReceipt(FindOwnerForm()));
}

void TBookItemsFrame::BFvImportClick()
{
    if (BookWindows().ImportInvoices)
        BookWindows().ImportInvoices(*this);
}

void TBookItemsFrame::BDepreciationClick()
{
    if (BookWindows().BookDepreciation)
        BookWindows().BookDepreciation(*this);
}

void TBookItemsFrame::BPayrollClick()
{
    if (BookWindows().BookPayroll)
        BookWindows().BookPayroll(*this);
}

void TBookItemsFrame::BSortClick()
{
    if (!ConfirmMsg(BookItemsText("SortConfirm")))
        return;
    {
        TWaitCursor wait;
        ListView->BeginUpdate();
        TEquipmentIndex index = BuildEquipmentIndex();
        FSortIndex = &index;
        // A swap whose book cannot be stored ends the sort with the store's error: the list
        // takes updates again and the index is let go on that way out too.
        const auto sortEnd = qScopeGuard([this] {
            FSortIndex = nullptr;
            ListView->EndUpdate();
        });
        TSmartListItems* rows = ListView->Items();
        const int count = rows->Count();
        for (int i = 0; i < count; ++i)
            for (int j = i + 1; j < count; ++j) {
                const TBookItem* at = BookItemOfRow(rows->Items(i));
                const TBookItem* later = BookItemOfRow(rows->Items(j));
                if (at && later && later->EventDate.GetValue().Val < at->EventDate.GetValue().Val)
                    SwapRows(rows->Items(i), rows->Items(j));
            }
    }
    SaveBook();
    Rebuild();
}
