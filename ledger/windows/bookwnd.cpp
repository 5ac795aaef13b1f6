#include "ledger/windows/bookwnd.h"

#include "datacore/dataserverlink.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/model/book.h"
#include "ledger/model/booksummary.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/stocktakingtable.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookmonthsframe.h"
#include "ledger/windows/bookpropertieswnd.h"
#include "ledger/windows/booksummarywnd.h"
#include "ledger/windows/databasesaving.h"
#include "ledger/windows/bookwindows.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/application.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"
#include "printing/documents/bookmonthscript.h"
#include "printing/markup/folioviewscript.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TBookWnd, TObjectBaseWndEx::StaticClass())

namespace {

QString BookWndText(const char* key)
{
    return QDX_LngStrW("BOOKWND", key);
}

Vcl::TButton* BookWndButton(TBookWnd* window, QWidget* parent, const char* name, int width = 97)
{
    auto* button = new Vcl::TButton(window, parent);
    button->SetName(QString::fromLatin1(name));
    button->SetCaption(BookWndText(name));
    button->setFixedSize(width, 33);
    return button;
}

TSmartColsRange BookWndAllColumns()
{
    TSmartColsRange columns;
    columns.Include(0);
    return columns;
}

} // namespace

TBookWnd::TBookWnd(Vcl::TComponent* owner, QWidget* parent) : TObjectBaseWndEx(owner, parent)
{
    SetName(QStringLiteral("BookWnd"));
    SetBorderStyle(Vcl::bsSizeable);
    SetBorderIcons(Vcl::biSystemMenu);
    ObjectType = 21;
    PrecisePreview = true;
    LoadsWholeTree = true;
    SetConstraints({1250, 500, 0, 0});
    SetClientSize(1250, 640);
    BSave->hide();
    BCancel->hide();
    SetCancelButton(nullptr);

    auto* outer = new QVBoxLayout(this);
    TopPanel = new Vcl::TPanel(this, this);
    TopPanel->SetName(QStringLiteral("TopPanel"));
    TopPanel->setFixedHeight(45);
    auto* top = new QHBoxLayout(TopPanel);
    LMonth = new Vcl::TLabel(this, TopPanel);
    LMonth->SetName(QStringLiteral("LMonth"));
    LMonth->SetCaption(BookWndText("LMonth"));
    MonthsFrame = new TBookMonthsFrame(this, TopPanel);
    MonthsFrame->setFixedWidth(260);
    BAddMonth = BookWndButton(this, TopPanel, "BAddMonth");
    BOpenMonth = BookWndButton(this, TopPanel, "BOpenMonth");
    BCloseMonth = BookWndButton(this, TopPanel, "BCloseMonth");
    BDeleteMonth = BookWndButton(this, TopPanel, "BDeleteMonth");
    BBookMenu = BookWndButton(this, TopPanel, "BBookMenu");
    top->addWidget(LMonth);
    top->addWidget(MonthsFrame);
    top->addWidget(BAddMonth);
    top->addWidget(BOpenMonth);
    top->addWidget(BCloseMonth);
    top->addWidget(BDeleteMonth);
    top->addStretch();
    top->addWidget(BBookMenu);
    outer->addWidget(TopPanel);

    ItemsFrame = new TBookItemsFrame(this, this);
    ItemsFrame->BFvImport->SetCaption(BookWndText("BFvImport"));
    outer->addWidget(ItemsFrame, 1);

    BottomPanel = new Vcl::TPanel(this, this);
    BottomPanel->SetName(QStringLiteral("BottomPanel"));
    BottomPanel->setFixedHeight(45);
    auto* bottom = new QHBoxLayout(BottomPanel);
    BPrinter = BookWndButton(this, BottomPanel, "BPrinter");
    BPreview = BookWndButton(this, BottomPanel, "BPreview");
    BPrint = BookWndButton(this, BottomPanel, "BPrint");
    BPdf = BookWndButton(this, BottomPanel, "BPdf");
    BClose = BookWndButton(this, BottomPanel, "BClose");
    bottom->addStretch();
    for (Vcl::TButton* button : {BPrinter, BPreview, BPrint, BPdf, BClose})
        bottom->addWidget(button);
    outer->addWidget(BottomPanel);

    BookActions = new Vcl::TActionList(this);
    BookActions->SetName(QStringLiteral("BookActions"));
    BookMenu = new Vcl::TPopupMenu(this);
    BookMenu->SetName(QStringLiteral("BookMenu"));
    auto action = [this](const char* name, void (TBookWnd::*handler)()) {
        auto* made = new Vcl::TAction(this, BookActions);
        made->SetName(QString::fromLatin1(name));
        made->SetCaption(BookWndText(name));
        made->OnExecute = [this, handler](Vcl::TComponent*) { (this->*handler)(); };
        BookMenu->Menu()->addAction(made->Action());
        return made;
    };
    AAnnualReport = action("AAnnualReport", &TBookWnd::AAnnualReportExecute);
    ABookSummary = action("ABookSummary", &TBookWnd::ABookSummaryExecute);
    AStockTakingsTable = action("AStockTakingsTable", &TBookWnd::AStockTakingsTableExecute);
    AZUS = action("AZUS", &TBookWnd::AZUSExecute);
    AProperties = action("AProperties", &TBookWnd::APropertiesExecute);

    MonthsFrame->OnMonthSelected = [this](TBookMonthsFrame* sender) { OnMonthSelected(sender); };
    connect(BAddMonth, &QPushButton::clicked, this, [this] { BAddMonthClick(); });
    connect(BOpenMonth, &QPushButton::clicked, this, [this] { BOpenMonthClick(); });
    connect(BCloseMonth, &QPushButton::clicked, this, [this] { BCloseMonthClick(); });
    connect(BDeleteMonth, &QPushButton::clicked, this, [this] { BDeleteMonthClick(); });
    connect(BBookMenu, &QPushButton::clicked, this, [this] { BBookMenuClick(); });
    connect(BPrinter, &QPushButton::clicked, this, [this] { BPrinterClick(); });
    connect(BPreview, &QPushButton::clicked, this, [this] { BPreviewClick(); });
    connect(BPrint, &QPushButton::clicked, this, [this] { BPrintClick(); });
    connect(BPdf, &QPushButton::clicked, this, [this] { BPdfClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });
    OnCloseQuery = [this](Vcl::TComponent* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

Qmdataspace::TBook* TBookWnd::Book() const
{
    return dynamic_cast<Qmdataspace::TBook*>(Object);
}

Qmdataspace::TBookMonth* TBookWnd::SelectedMonth() const
{
    return MonthsFrame->GetSelectedMonth();
}

void TBookWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    FormShow();
}

void TBookWnd::FormShow()
{
    UpdateMonthControls();
}

void TBookWnd::ObjectToControls()
{
    Qmdataspace::TBook* book = Book();
    MonthsFrame->Months = book ? book->GetMonths() : nullptr;
    if (!book) {
        MonthsFrame->SetMonths(0);
        return;
    }
    ObjectId = book->GetId();
    // Entries can add equipment items, and the record is saved together with the book. The
    // record is made once for the run; a company's store opened later may lack it.
    Qmdataspace::CreateEquipmentRecordIfMissing();
    Datacore::RequireDataServerLink().LoadObject(Qmdataspace::GetEquipmentRecord(), 0);
    MonthsFrame->SetMonths(Platform::CurrentDate().month());
    LoadMonthEntries();
    UpdateMonthControls();
}

bool TBookWnd::ControlsToObject(bool validate)
{
    return ItemsFrame->ValidateRows(validate);
}

void TBookWnd::LoadMonthEntries()
{
    Qmdataspace::TBookMonth* month = SelectedMonth();
    ItemsFrame->SetObjectList(month ? month->GetItems() : nullptr);
    ItemsFrame->Rebuild();
    ItemsFrame->ArrangeView();
}

void TBookWnd::OnMonthSelected(TBookMonthsFrame*)
{
    TWaitCursor wait;
    LoadMonthEntries();
    UpdateMonthControls();
}

void TBookWnd::UpdateMonthControls()
{
    for (Vcl::TButton* button : {BAddMonth, BOpenMonth, BCloseMonth, BDeleteMonth})
        button->hide();
    const Qmdataspace::TBookMonth* month = SelectedMonth();
    const unsigned status = month ? month->Status.GetValue() : 0u;
    if (month) {
        BAddMonth->setVisible(status == Qmdataspace::msEmpty);
        BCloseMonth->setVisible(status == Qmdataspace::msOpen);
        BOpenMonth->setVisible(status == Qmdataspace::msClosed);
        BDeleteMonth->setVisible(status == Qmdataspace::msOpen);
    }
    const bool printable = month && status != Qmdataspace::msNotApplicable && CanPrint();
    BPreview->setEnabled(printable);
    BPrint->setEnabled(printable);
    BPdf->setEnabled(printable);
    BPrinter->setEnabled(CanPrint());
    const TBookWindows& w = BookWindows();
    AAnnualReport->SetEnabled(bool(w.RunAnnualReport));
    AStockTakingsTable->SetEnabled(bool(w.ShowStockTakingTables));
    AZUS->SetEnabled(bool(w.ShowZUS));
    const Qmdataspace::TBook* book = Book();
    if (!book || !month)
        return;
    const int position = MonthsFrame->CBMonths->currentIndex();
    // The base marks a read-only book on this caption once, when it opens one; a month chosen
    // afterwards shows the plain caption.
    BaseCaption = BookWndText("Caption") + QLatin1Char(' ') + TBookMonthsFrame::MonthName(position + 1) +
                  QLatin1Char(' ') + QString::number(book->Year.GetValue()) + QLatin1Char(' ') +
                  BookWndText("CaptionYear");
    SetCaption(BaseCaption);
}

void TBookWnd::SetMonthStatus(unsigned status)
{
    Qmdataspace::TBookMonth* month = SelectedMonth();
    if (!month)
        return;
    TWaitCursor wait;
    month->Status.SetValue(status);
    MonthsFrame->CBMonths->update();
    UpdateMonthControls();
    ItemsFrame->Rebuild();
    SaveWithoutClosing();
}

bool TBookWnd::SaveWithoutClosing()
{
    Qmdataspace::TBook* book = Book();
    if (!book)
        return false;
    const bool written = StoreBookAndWrite(*book);
    ObjectId = book->GetId();
    return written;
}

void TBookWnd::FormCloseQuery(Vcl::TComponent*, bool& canClose)
{
    TWaitCursor wait;
    canClose = true;
    if (!Object)
        return;
    // A book the store lent for reading only is not stored: the window just closes.
    if (Object->IsReadOnly())
        return;
    if (!QueryCloseSave()) {
        canClose = false;
        return;
    }
    // The record is made once for the run; a company's store opened later may lack it.
    Qmdataspace::CreateEquipmentRecordIfMissing();
    Qmdataspace::TEquipmentRecord& record = Qmdataspace::GetEquipmentRecord();
    record.SetSendColumns(BookWndAllColumns());
    // Stored as the book was: the window lets go of the record with it.
    Datacore::RequireDataServerLink().UpdateObject(record, true, nullptr);
    // A failed write only warns: the window closes, the store keeps the book.
    SaveDatabaseAfterEdit(false);
}

void TBookWnd::BuildPrintScript(QStringList& script)
{
    if (!Folioviewscript::IsPaperA4())
        throw Exception(BookWndText("ErrorPaperA4"));
    TBookMonthScript printout;
    printout.LoadPageLayout(*Settings());
    printout.SetBookMonth(SelectedMonth());
    printout.Make(script);
}

void TBookWnd::BAddMonthClick()
{
    if (SelectedMonth() && ConfirmMsg(BookWndText("OpenMonthConfirm")))
        SetMonthStatus(Qmdataspace::msOpen);
}

void TBookWnd::BOpenMonthClick()
{
    if (SelectedMonth() && ConfirmMsg(BookWndText("ReopenMonthConfirm")))
        SetMonthStatus(Qmdataspace::msOpen);
}

void TBookWnd::BCloseMonthClick()
{
    if (SelectedMonth() && ConfirmMsg(BookWndText("CloseMonthConfirm")))
        SetMonthStatus(Qmdataspace::msClosed);
}

void TBookWnd::BDeleteMonthClick()
{
    Qmdataspace::TBookMonth* month = SelectedMonth();
    if (!month || !ConfirmMsg(BookWndText("DeleteMonthConfirm")))
        return;
    month->ClearEntries();
    SetMonthStatus(Qmdataspace::msEmpty);
}

void TBookWnd::BCloseClick()
{
    SetModalResult(Vcl::mrOk);
}

void TBookWnd::BPrinterClick()
{
    PrinterSetup();
}

void TBookWnd::BPreviewClick()
{
    Preview(true, false);
}

void TBookWnd::BPrintClick()
{
    PrintObject(true, false);
}

void TBookWnd::BPdfClick()
{
    // Saved first, pages as pictures, unsigned, not for e-mail.
    SaveToPdf(true, false, true, false, false);
}

void TBookWnd::BBookMenuClick()
{
    PopupMenuAtControl(BBookMenu, BookMenu);
}

void TBookWnd::APropertiesExecute()
{
    Qmdataspace::TBook* book = Book();
    if (!book)
        return;
    const unsigned firstPosition = book->FirstPosition.GetValue();
    TBookPropertiesWnd* dialog = BookPropertiesWnd();
    dialog->Book = book;
    dialog->LoadBook();
    const int result = Vcl::ShowModalOver(*dialog, this);
    dialog->Book = nullptr;
    if (result != Vcl::mrOk)
        return;
    if (book->FirstPosition.GetValue() != firstPosition) {
        book->GetMonths()->RenumberAllPositions();
        ItemsFrame->Rebuild();
    }
    UpdateMonthControls();
    SaveWithoutClosing();
}

void TBookWnd::ABookSummaryExecute()
{
    Qmdataspace::TBook* book = Book();
    if (!book)
        return;
    Qmdataspace::TStockTakingTable table;
    table.BuildFromBook(*book);
    Qmdataspace::TBookSummary summary;
    summary.Calculate(*book, table);
    TBookSummaryWnd* window = BookSummaryWnd();
    window->SuppliedObject = &summary;
    window->SetMode(2);
    Vcl::ShowModalOver(*window, this);
    // The summary goes with this command: the window must not keep it.
    window->SuppliedObject = nullptr;
    window->SetMode(2);
}

void TBookWnd::AStockTakingsTableExecute()
{
    if (Qmdataspace::TBook* book = Book(); book && BookWindows().ShowStockTakingTables)
        BookWindows().ShowStockTakingTables(*book, this);
}

void TBookWnd::AZUSExecute()
{
    Qmdataspace::TBook* book = Book();
    if (book && BookWindows().ShowZUS && BookWindows().ShowZUS(*book, this))
        UpdateMonthControls();
}

void TBookWnd::AAnnualReportExecute()
{
    Qmdataspace::TBook* book = Book();
    if (!book || !BookWindows().RunAnnualReport)
        return;
    SaveWithoutClosing();
    BookWindows().RunAnnualReport(*book, this);
}

TBookWnd* BookWnd()
{
    return WindowMadeOnce<TBookWnd>();
}
