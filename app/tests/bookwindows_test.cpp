// The bookkeeper's road over the real start-up and main window: "KPiR" opens the books list,
// a new book is made through its header, a month is opened and an entry added, and every
// stored change is read back from the data file itself.
#include "app/bookcommands.h"
#include "app/entrywindows.h"
#include "app/ledgerwindows.h"
#include "datacore/dataserverlink.h"
#include "foundation/meminifile.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "ledger/model/dbstorage.h"
#include "ledger/windows/bookframe.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookmonthsframe.h"
#include "ledger/windows/bookpropertieswnd.h"
#include "ledger/windows/bookslistwnd.h"
#include "ledger/windows/bookwindows.h"
#include "ledger/windows/bookwnd.h"
#include "ledger/windows/bookframe.h"
#include "ledger/windows/bookitemtemplatespickwnd.h"
#include "ledger/windows/bookitemtemplateslistwnd.h"
#include "ledger/windows/bookitemwnd.h"
#include "ledger/windows/customerframe.h"
#include "ledger/model/bookitemtemplate.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "platform/vcl/memo.h"
#include "vat/entry/vatitemsframe.h"
#include "ledger/windows/companyframe.h"
#include "ledger/windows/customerslistwnd.h"
#include "ledger/windows/partnerwnd.h"
#include "ledger/windows/stocktakingtableslistwnd.h"
#include "ledger/windows/zuswnd.h"
#include "ledger/model/company.h"
#include "ledger/model/contributions.h"
#include "ledger/model/customer.h"
#include "ledger/model/partner.h"
#include "ledger/model/partnerslist.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/comctrls.h"
#include "ledger/windows/receiptslistbasewnd.h"
#include "datacore/selectfield.h"
#include "datacore/selectrecord.h"
#include "gui/lists/selectresultframe.h"
#include "platform/vcl/menus.h"

#include <QMenu>
#include "platform/vcl/stdctrls.h"
#include "shelltest.h"
#include "storage/globalcontainer.h"

#include <memory>

namespace {

using Qmdataspace::TBook;
using Qmdataspace::TBookItem;

class BookRoadTest : public TShellTest {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        Start();
        UseBookWindows();
        wnd->UpdateCommands();
        Platform::SetFixedDateTime(QDateTime(QDate(2019, 6, 20), QTime(9, 30)));
        // The entry editor of the entries' issue: the test types in it and confirms.
        BookWindows().EditBookItem = [](TBookItem& item, QWidget*) {
            item.DocumentNumber.SetValue(QStringLiteral("FV 7/04/2019"));
            item.Description.SetValue(QStringLiteral("Sprzedaż ciast – Łódź"));
            item.Amount.SetValue(Currency::FromReal(2460.8));
            return true;
        };
    }
    void TearDown() override
    {
        BookWindows() = TBookWindows();
        TShellTest::TearDown();
    }
    // The data file read again, and its only book.
    std::unique_ptr<TBook> ReloadedBook()
    {
        EXPECT_TRUE(LoadDatabase());
        Dbstorage::TGlobalContainer* books = Dbstorage::GetDBStorage()->FindContainer(21);
        if (!books || books->Count() != 1) {
            ADD_FAILURE() << "one book expected";
            return nullptr;
        }
        auto book = std::make_unique<TBook>();
        book->SetId(books->GetObject(0)->GetId());
        Datacore::RequireDataServerLink().LoadObject(*book, 0);
        return book;
    }
    // "KPiR", a new book through its header (the header handler may change it first) and, in
    // the book window, June opened before the test's steps; the window is closed by its title
    // bar afterwards.
    void NewBookWithJuneOpen(const std::function<void(TBookWnd*)>& inBook,
                             const std::function<void()>& inHeader = nullptr)
    {
        dialogs.Handlers[QStringLiteral("BookPropertiesWnd")] = [inHeader](Vcl::TForm&) {
            if (inHeader)
                inHeader();
            ShellTestClick(BookPropertiesWnd()->BOK);
        };
        dialogs.Handlers[QStringLiteral("BookWnd")] = [inBook](Vcl::TForm&) {
            TBookWnd* book = BookWnd();
            SelectMonth(6);
            ShellTestClick(book->BAddMonth);
            inBook(book);
            book->close();
        };
        RunCommand("ABooks");
        ASSERT_NE(OpenedBooksListWnd(), nullptr);
        ASSERT_TRUE(OpenedBooksListWnd()->ANewBook->Execute());
    }
    static void SelectMonth(int number)
    {
        BookWnd()->MonthsFrame->CBMonths->setCurrentIndex(number - 1);
        BookWnd()->MonthsFrame->CBMonthsSelect();
    }
};

TEST_F(BookRoadTest, ANewBookFromAprilWithItsMonthsAndASalesEntryReachesTheDataFile)
{
    dialogs.Handlers[QStringLiteral("BookPropertiesWnd")] = [](Vcl::TForm&) {
        BookPropertiesWnd()->BookFrame->CBFirstMonth->setCurrentIndex(3);
        ShellTestClick(BookPropertiesWnd()->BOK);
    };
    // A second store reads the data file as it is at that moment, leaving the program's alone.
    QList<unsigned> stored;
    auto readStatus = [&stored] {
        Dbstorage::TDBStorage reader;
        reader.SetDataSign(Dbstorage::GetDBStorage()->GetDataSign());
        reader.SetArchiveSign(Dbstorage::GetDBStorage()->GetArchiveSign());
        if (!QFile::exists(DataFileName())) {
            ADD_FAILURE() << "no data file " << DataFileName().toStdString();
            return;
        }
        reader.LoadArchiveFile(DataFileName());
        Dbstorage::TGlobalContainer* months = reader.FindContainer(20);
        for (unsigned i = 0; months && i < months->Count(); ++i) {
            auto* month = dynamic_cast<Qmdataspace::TBookMonth*>(months->GetObject(i));
            if (month && month->MonthNumber.GetValue() == 5)
                stored << month->Status.GetValue();
        }
    };
    QStringList before;
    dialogs.Handlers[QStringLiteral("BookWnd")] = [&](Vcl::TForm&) {
        TBookWnd* book = BookWnd();
        // June is the calendar month; the months before April are n/d.
        before << book->MonthsFrame->CBMonths->currentText();
        SelectMonth(3);
        before << TBookMonthsFrame::StatusText(book->SelectedMonth()->Status.GetValue());
        // Each status change of May is in the data file at once (Yes to each question).
        SelectMonth(5);
        for (Vcl::TButton* button : {book->BAddMonth, book->BCloseMonth, book->BOpenMonth, book->BDeleteMonth}) {
            ShellTestClick(button);
            readStatus();
        }
        SelectMonth(4);
        ShellTestClick(book->BAddMonth);
        ShellTestClick(book->ItemsFrame->BAddSales);
        Screenshot(book, "bookwnd_road.png");
        // Closed by the title bar: the book is stored all the same.
        book->close();
    };
    RunCommand("ABooks");
    TBooksListWnd* list = OpenedBooksListWnd();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->ANewBook->Execute());
    EXPECT_EQ(before, QStringList({QStringLiteral("czerwiec"), QStringLiteral("n/d")}));
    EXPECT_EQ(stored, QList<unsigned>({3, 4, 3, 2}));
    // The creation question, the four of May and the opening of April; nothing went wrong.
    EXPECT_EQ(dialogs.Texts.size(), 6) << dialogs.Texts.join(QLatin1Char('|')).toStdString();

    std::unique_ptr<TBook> book = ReloadedBook();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->Year.GetValue(), 2019);
    EXPECT_EQ(book->GetMonths()->FindByMonth(3)->Status.GetValue(), unsigned(Qmdataspace::msNotApplicable));
    Qmdataspace::TBookMonth* april = book->GetMonths()->FindByMonth(4);
    EXPECT_EQ(april->Status.GetValue(), unsigned(Qmdataspace::msOpen));
    ASSERT_EQ(april->GetItems()->GetCount(), 1u);
    const TBookItem* item = april->GetItems()->GetTypedItem(0);
    EXPECT_EQ(item->DocumentNumber.GetValue(), QStringLiteral("FV 7/04/2019"));
    EXPECT_EQ(item->Description.GetValue(), QStringLiteral("Sprzedaż ciast – Łódź"));
    EXPECT_EQ(item->Position.GetValue(), 1);
    EXPECT_DOUBLE_EQ(item->EventDate.GetValue().Val, EncodeDate(2019, 4, 30).Val);
    EXPECT_EQ(april->GetItems()->GetSalesSum(), Currency::FromReal(2460.8));
    EXPECT_EQ(april->GetItems()->GetTotalRevenuesSum(), Currency::FromReal(2460.8));
}

// The header's "save company data" box keeps the company in the settings file, written
// quietly: a file that cannot be written asks nothing, and the book is made all the same.
TEST_F(BookRoadTest, TheHeadersCompanyDataReachTheSettingsFileQuietly)
{
    for (const bool writable : {true, false}) {
        dialogs.Texts.clear();
        Settings()->SetCompanyFullName(QString());
        if (!writable) {
            QFile::remove(SettingsFileName());
            ASSERT_TRUE(QDir().mkpath(SettingsFileName()));
        }
        bool ticked = false;
        dialogs.Handlers[QStringLiteral("BookPropertiesWnd")] = [&ticked](Vcl::TForm&) {
            ticked = BookPropertiesWnd()->CBSaveCompany->isChecked();
            BookPropertiesWnd()->CompanyFrame->EFullName->setText(QStringLiteral("Piekarnia Łęcka"));
            ShellTestClick(BookPropertiesWnd()->BOK);
        };
        dialogs.Handlers[QStringLiteral("BookWnd")] = [](Vcl::TForm&) { BookWnd()->close(); };
        RunCommand("ABooks");
        ASSERT_NE(OpenedBooksListWnd(), nullptr);
        ASSERT_TRUE(OpenedBooksListWnd()->ANewBook->Execute());
        EXPECT_TRUE(ticked) << writable;
        // The creation question alone.
        ASSERT_EQ(dialogs.Texts.size(), 1) << dialogs.Texts.join(u'|').toStdString();
        EXPECT_TRUE(dialogs.Texts[0].startsWith(QStringLiteral("Przed utworzeniem księgi"))) << writable;
        EXPECT_EQ(Settings()->CompanyFullName(), QStringLiteral("Piekarnia Łęcka")) << writable;
        EXPECT_EQ(Dbstorage::GetDBStorage()->ObjectCount(21), writable ? 1u : 2u);
        if (writable) {
            const TMemIniFile ini(SettingsFileName());
            EXPECT_EQ(ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("FullName"), QString()),
                      QStringLiteral("Piekarnia Łęcka"));
        }
    }
    EXPECT_TRUE(QFileInfo(SettingsFileName()).isDir());
}

// The receipt pick windows of the book window's receipts menu: the receipt the user picks is
// booked in the open month under its own number and marked booked, both in the data file.
struct TBookRoadPickCase {
    const char* Name;
    int MenuIndex; // in the receipts menu
    const char* PickWindow;
    bool CostUpdate;
};

class BookRoadPicks : public BookRoadTest, public ::testing::WithParamInterface<TBookRoadPickCase> {};

TEST_P(BookRoadPicks, APickedReceiptIsBookedInTheOpenMonthAndMarkedBookedInTheDataFile)
{
    const TBookRoadPickCase& c = GetParam();
    auto fill = [](Qmdataspace::TBasicDocumentData* data, unsigned kind, const char* number) {
        data->Kind.SetValue(kind);
        data->Number.SetValue(QString::fromUtf8(number));
        data->IssueDate.SetValue(EncodeDate(2019, 6, 3));
    };
    uint32_t receiptId = 0;
    if (c.CostUpdate) {
        Qmdataspace::TCostUpdateReceipt receipt;
        fill(receipt.GetDocumentData(), Qmdataspace::dkCostDecrease22p, "KZW/1/06/2019");
        receipt.GetReceiptData()->Invoice.SetValue(QStringLiteral("FV 12/2019"));
        receiptId = Datacore::RequireDataServerLink().InsertObject(receipt, nullptr, nullptr);
    } else {
        Qmdataspace::TInternalReceipt receipt;
        fill(receipt.GetDocumentData(), Qmdataspace::dkInternalSale, "DW/1/06/2019");
        receipt.GetReceiptData()->Title.SetValue(QStringLiteral("Sprzedaż złomu"));
        receipt.GetReceiptData()->TransactionDate.SetValue(EncodeDate(2019, 6, 3));
        receiptId = Datacore::RequireDataServerLink().InsertObject(receipt, nullptr, nullptr);
    }
    // The editor confirms the entry as the receipt filled it.
    BookWindows().EditBookItem = [](TBookItem&, QWidget*) { return true; };
    dialogs.Handlers[QStringLiteral("BookPropertiesWnd")] = [](Vcl::TForm&) {
        ShellTestClick(BookPropertiesWnd()->BOK);
    };
    int shownInPick = -1;
    dialogs.Handlers[QString::fromLatin1(c.PickWindow)] = [&](Vcl::TForm& form) {
        auto& pick = dynamic_cast<TReceiptsListBaseWnd&>(form);
        shownInPick = pick.SelectResultFrame->GetRowCount();
        pick.SelectResultFrame->SelectObjectById(receiptId);
        pick.UpdateActionStates();
        ShellTestClick(pick.BPick);
    };
    dialogs.Handlers[QStringLiteral("BookWnd")] = [&](Vcl::TForm&) {
        TBookWnd* book = BookWnd();
        SelectMonth(6);
        ShellTestClick(book->BAddMonth);
        ASSERT_TRUE(book->ItemsFrame->BInternalReceipt->isEnabled());
        QAction* command = book->ItemsFrame->ReceiptsMenu->Menu()->actions().at(c.MenuIndex);
        ASSERT_TRUE(command->isEnabled());
        command->trigger();
        book->close();
    };
    RunCommand("ABooks");
    ASSERT_NE(OpenedBooksListWnd(), nullptr);
    ASSERT_TRUE(OpenedBooksListWnd()->ANewBook->Execute());
    EXPECT_EQ(shownInPick, 1);

    std::unique_ptr<TBook> book = ReloadedBook();
    ASSERT_NE(book, nullptr);
    Qmdataspace::TBookMonth* june = book->GetMonths()->FindByMonth(6);
    ASSERT_EQ(june->GetItems()->GetCount(), 1u);
    EXPECT_EQ(june->GetItems()->GetTypedItem(0)->DocumentNumber.GetValue(),
              QString::fromUtf8(c.CostUpdate ? "KZW/1/06/2019" : "DW/1/06/2019"));
    if (c.CostUpdate) {
        Qmdataspace::TCostUpdateReceipt stored;
        stored.SetId(receiptId);
        Datacore::RequireDataServerLink().LoadObject(stored, 0);
        EXPECT_EQ(stored.GetDocumentData()->BookItemId.GetValue(), 4294967295u);
        EXPECT_EQ(stored.GetReceiptData()->UpdateMonth.GetValue(), 6u);
        EXPECT_EQ(stored.GetReceiptData()->UpdateYear.GetValue(), 2019u);
    } else {
        Qmdataspace::TInternalReceipt stored;
        stored.SetId(receiptId);
        Datacore::RequireDataServerLink().LoadObject(stored, 0);
        EXPECT_EQ(stored.GetDocumentData()->BookItemId.GetValue(), 4294967295u);
    }
}

INSTANTIATE_TEST_SUITE_P(BookRoad, BookRoadPicks,
                         ::testing::Values(TBookRoadPickCase{"internal", 1, "InternalReceiptsPickWnd", false},
                                           TBookRoadPickCase{"cost_update", 4, "CostUpdateReceiptsPickWnd", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// "ZUS i PIT..." of the book window: the rules chosen there reach the data file with the book.
TEST_F(BookRoadTest, TheZusWindowsRulesAreStoredWithTheBook)
{
    dialogs.Handlers[QStringLiteral("ZUSWnd")] = [](Vcl::TForm&) {
        ShellTestClick(ZUSWnd()->RBFlat);
        ShellTestClick(ZUSWnd()->BOK);
    };
    NewBookWithJuneOpen([](TBookWnd* book) {
        ASSERT_TRUE(book->AZUS->Enabled());
        ASSERT_TRUE(book->AZUS->Execute());
    });
    EXPECT_TRUE(dialogs.Modal.contains(QStringLiteral("ZUSWnd")));
    std::unique_ptr<TBook> book = ReloadedBook();
    ASSERT_NE(book, nullptr);
    ASSERT_NE(book->GetCompany()->GetContributions(), nullptr);
    EXPECT_EQ(book->GetCompany()->GetContributions()->TaxationMethod.GetValue(), 2u);
}

// "Tabela remanentów...": the stock-taking entry booked in June is listed, and is in the data
// file as a stock-taking entry.
TEST_F(BookRoadTest, TheStockTakingTableListsTheBooksStockTakingEntry)
{
    BookWindows().EditBookItem = [](TBookItem& item, QWidget*) {
        item.DocumentNumber.SetValue(QStringLiteral("SPIS/1"));
        item.Description.SetValue(QStringLiteral("Remanent w ciągu roku"));
        item.Amount.SetValue(Currency::FromReal(1200.5));
        item.StockTaking.SetValue(true);
        item.StockTakingType.SetValue(2);
        return true;
    };
    QStringList shown;
    dialogs.Handlers[QStringLiteral("StockTakingTablesListWnd")] = [&shown](Vcl::TForm& form) {
        TSelectResultFrame* rows = static_cast<TStockTakingTablesListWnd&>(form).SelectResultFrame;
        for (int i = 0; i < rows->GetRowCount(); ++i)
            shown << rows->GetRow(i)->FieldBySymbol(1106)->GetValue();
        ShellTestClick(static_cast<TStockTakingTablesListWnd&>(form).BClose);
    };
    NewBookWithJuneOpen([](TBookWnd* book) {
        ShellTestClick(book->ItemsFrame->BAddPurchase);
        ASSERT_TRUE(book->AStockTakingsTable->Enabled());
        ASSERT_TRUE(book->AStockTakingsTable->Execute());
    });
    EXPECT_EQ(shown, QStringList({QStringLiteral("Remanent w ciągu roku")}));
    std::unique_ptr<TBook> book = ReloadedBook();
    ASSERT_NE(book, nullptr);
    const Qmdataspace::TBookItemsList* june = book->GetMonths()->FindByMonth(6)->GetItems();
    ASSERT_EQ(june->GetCount(), 1u);
    EXPECT_TRUE(june->GetTypedItem(0)->StockTaking.GetValue());
    EXPECT_EQ(june->GetTypedItem(0)->StockTakingType.GetValue(), 2u);
}

// The "Wspólnicy" page of a partnership's new book: the partner added there is stored with the
// book's company.
TEST_F(BookRoadTest, APartnerAddedOnTheHeadersPartnersPageIsStoredWithTheCompany)
{
    dialogs.Handlers[QStringLiteral("PartnerWnd")] = [](Vcl::TForm& form) {
        auto& partner = static_cast<TPartnerWnd&>(form);
        partner.ELastName->setText(QStringLiteral("Żółkiewski"));
        partner.EShare->setText(QStringLiteral("40"));
        ShellTestClick(partner.BSave);
    };
    bool partnersShown = false;
    NewBookWithJuneOpen([](TBookWnd*) {},
                        [&partnersShown] {
                            TBookPropertiesWnd* header = BookPropertiesWnd();
                            header->PageControl->setCurrentWidget(header->TSCompany);
                            ShellTestClick(header->CompanyFrame->RBPartnership);
                            partnersShown = header->PageControl->isTabVisible(
                                header->PageControl->indexOf(header->TSPartners));
                            header->PageControl->setCurrentWidget(header->TSPartners);
                            ASSERT_NE(header->PartnersFrame, nullptr);
                            ShellTestClick(header->PartnersFrame->BAdd);
                        });
    EXPECT_TRUE(partnersShown);
    std::unique_ptr<TBook> book = ReloadedBook();
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->GetCompany()->IsPartnership.GetValue());
    ASSERT_EQ(book->GetCompany()->GetPartners()->GetCount(), 1u);
    auto* partner = static_cast<Qmdataspace::TPartner*>(book->GetCompany()->GetPartners()->GetItem(0));
    EXPECT_EQ(partner->LastName.GetValue(), QStringLiteral("Żółkiewski"));
}

// The customers list kept from an earlier opening runs its query again once a book was edited,
// so a customer stored meanwhile (as the entry editor stores one) is listed.
TEST_F(BookRoadTest, TheKeptCustomersListIsReloadedAfterABookWasEdited)
{
    UseLedgerWindows();
    wnd->UpdateCommands();
    TCustomersListWnd* customers = nullptr;
    dialogs.Handlers[QStringLiteral("CustomersListWnd")] = [&customers](Vcl::TForm& form) {
        customers = &static_cast<TCustomersListWnd&>(form);
        ShellTestClick(customers->BClose);
    };
    RunCommand("ACustomers");
    ASSERT_NE(customers, nullptr);
    const int before = customers->SelectResultFrame->GetRowCount();
    BookWindows().EditBookItem = [](TBookItem& item, QWidget*) {
        Qmdataspace::TCustomer customer;
        customer.Name.SetValue(QStringLiteral("Hurtownia „Łan”"));
        // Into the dictionary, as the customer editor saves.
        const uint32_t toDictionary = 1;
        item.CustomerId.SetValue(Datacore::RequireDataServerLink().InsertObject(customer, nullptr, &toDictionary));
        item.DocumentNumber.SetValue(QStringLiteral("FV 1/06/2019"));
        item.Amount.SetValue(Currency::FromReal(100));
        return true;
    };
    NewBookWithJuneOpen([](TBookWnd* book) { ShellTestClick(book->ItemsFrame->BAddSales); });
    EXPECT_EQ(customers->SelectResultFrame->GetRowCount(), before + 1);
    ASSERT_TRUE(LoadDatabase());
    Dbstorage::TGlobalContainer* stored = Dbstorage::GetDBStorage()->FindContainer(16);
    ASSERT_NE(stored, nullptr);
    QStringList names;
    for (unsigned i = 0; i < stored->Count(); ++i)
        if (auto* customer = dynamic_cast<Qmdataspace::TCustomer*>(stored->GetObject(i)))
            names << customer->Name.GetValue();
    EXPECT_TRUE(names.contains(QStringLiteral("Hurtownia „Łan”")));
}

// Types into a field key by key, as the user does, after emptying it.
void BookRoadType(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    field->del();
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The whole road with the real entry editor: the books list, a stored VAT book opened from
// it, June opened, a sales entry typed (customer, amount, the VAT line "as in the book") and
// saved; then the same entry changed and cancelled. The entry, its VAT line and June's sums
// are read back from the data file on disk.
TEST_F(BookRoadTest, ASalesEntryTypedInTheRealEditorIsInTheDataFileWithTheMonthsSums)
{
    UseLedgerWindows();
    BookWindows().EditBookItem = nullptr;
    UseBookWindows();
    uint32_t bookId = 0;
    {
        TBook stored;
        stored.Year.SetValue(2019);
        stored.VatTaxable.SetValue(true);
        stored.GetCompany()->FullName.SetValue(QStringLiteral("Piekarnia Łęcka"));
        ASSERT_TRUE(StoreBookAndWrite(stored));
        bookId = stored.GetId();
    }
    int editorShown = 0;
    QString captionOnSecond;
    dialogs.Handlers[QStringLiteral("BookItemWnd")] = [&](Vcl::TForm& form) {
        auto& editor = static_cast<TBookItemWnd&>(form);
        if (++editorShown == 1) {
            BookRoadType(editor.EDocumentSeqno, QStringLiteral("FV 12/06/2019"));
            BookRoadType(editor.EEventDescription, QStringLiteral("Sprzedaż pieczywa"));
            BookRoadType(editor.CustomerFrame->EName, QStringLiteral("Sklep „Kłos” Sp. z o.o."));
            editor.CustomerFrame->MAddress->setPlainText(QStringLiteral("ul. Żytnia 3, Łódź"));
            BookRoadType(editor.CustomerFrame->ENIP, QStringLiteral("7251234567"));
            BookRoadType(editor.EAmount, QStringLiteral("1230,45"));
            ShellTestClick(editor.VatItemsFrame->BAsInBook);
            ShellTestClick(editor.BSave);
            return;
        }
        // The second opening is changed and cancelled: the backup comes back.
        captionOnSecond = editor.EEventDescription->text();
        BookRoadType(editor.EEventDescription, QStringLiteral("zmienione i porzucone"));
        BookRoadType(editor.EAmount, QStringLiteral("1,00"));
        ShellTestClick(editor.BCancel);
    };
    dialogs.Handlers[QStringLiteral("BookWnd")] = [](Vcl::TForm&) {
        TBookWnd* book = BookWnd();
        SelectMonth(6);
        ShellTestClick(book->BAddMonth);
        ShellTestClick(book->ItemsFrame->BAddSales);
        ASSERT_EQ(book->ItemsFrame->ListView->Items()->Count(), 1);
        book->ItemsFrame->OnRowClick(book->ItemsFrame->ListView->Items()->Items(0));
        Screenshot(book, "bookwnd_realeditor.png");
        book->close();
    };
    RunCommand("ABooks");
    TBooksListWnd* list = OpenedBooksListWnd();
    ASSERT_NE(list, nullptr);
    list->SelectResultFrame->SelectObjectById(bookId);
    list->UpdateActionStates();
    ASSERT_TRUE(list->OpenAction->Execute());
    EXPECT_EQ(editorShown, 2);
    EXPECT_EQ(captionOnSecond, QStringLiteral("Sprzedaż pieczywa"));

    std::unique_ptr<TBook> book = ReloadedBook();
    ASSERT_NE(book, nullptr);
    Qmdataspace::TBookMonth* june = book->GetMonths()->FindByMonth(6);
    EXPECT_EQ(june->Status.GetValue(), unsigned(Qmdataspace::msOpen));
    ASSERT_EQ(june->GetItems()->GetCount(), 1u);
    const TBookItem* item = june->GetItems()->GetTypedItem(0);
    EXPECT_EQ(item->DocumentNumber.GetValue(), QStringLiteral("FV 12/06/2019"));
    EXPECT_EQ(item->Description.GetValue(), QStringLiteral("Sprzedaż pieczywa"));
    EXPECT_EQ(item->GetCustomer()->Name.GetValue(), QStringLiteral("Sklep „Kłos” Sp. z o.o."));
    EXPECT_EQ(item->GetCustomer()->VatId.GetValue(), QStringLiteral("7251234567"));
    EXPECT_EQ(item->Amount.GetValue(), Currency::FromReal(1230.45));
    ASSERT_EQ(item->GetVatRecord()->GetItems()->GetCount(), 1u);
    const auto* line = static_cast<const Qmdataspace::TVatItem*>(item->GetVatRecord()->GetItems()->GetItem(0));
    EXPECT_EQ(line->Net.GetValue(), Currency::FromReal(1230.45));
    EXPECT_EQ(june->GetItems()->GetSalesSum(), Currency::FromReal(1230.45));
    EXPECT_EQ(june->GetItems()->GetTotalRevenuesSum(), Currency::FromReal(1230.45));
}

// "Szablony...": the template picked in its pick window fills the new entry, saved through
// the editor; the kept templates list runs its query again once the book was edited.
TEST_F(BookRoadTest, AnEntryFromAPickedTemplateIsStoredAndTheKeptTemplatesListIsReloaded)
{
    BookWindows().EditBookItem = nullptr;
    UseBookWindows();
    UseEntryWindows();
    wnd->UpdateCommands();
    TBookItemTemplatesListWnd* templates = nullptr;
    dialogs.Handlers[QStringLiteral("BookItemTemplatesListWnd")] = [&templates](Vcl::TForm& form) {
        templates = &static_cast<TBookItemTemplatesListWnd&>(form);
        form.close();
    };
    RunCommand("ABookItemTemplates");
    ASSERT_NE(templates, nullptr);
    const int before = templates->SelectResultFrame->GetRowCount();
    uint32_t templateId = 0;
    {
        Qmdataspace::TBookItemTemplate stored;
        stored.Name.SetValue(QStringLiteral("Czynsz"));
        stored.GetBookItem()->Description.SetValue(QStringLiteral("Czynsz za lokal piekarni"));
        stored.GetBookItem()->Amount.SetValue(Currency::FromReal(1500));
        templateId = Datacore::RequireDataServerLink().InsertObject(stored, nullptr, nullptr);
    }
    dialogs.Handlers[QStringLiteral("BookItemTemplatesPickWnd")] = [templateId](Vcl::TForm&) {
        TBookItemTemplatesPickWnd* pick = BookItemTemplatesPickWnd();
        pick->SelectResultFrame->SelectObjectById(templateId);
        pick->SelectResultFrame->DoSelectionChanged();
        ShellTestClick(pick->BPick);
    };
    dialogs.Handlers[QStringLiteral("BookItemWnd")] = [](Vcl::TForm& form) {
        auto& editor = static_cast<TBookItemWnd&>(form);
        BookRoadType(editor.EDocumentSeqno, QStringLiteral("CZ/06/2019"));
        ShellTestClick(editor.BSave);
    };
    NewBookWithJuneOpen([](TBookWnd* book) {
        ASSERT_TRUE(book->ItemsFrame->BAddFromTemplate->isEnabled());
        ShellTestClick(book->ItemsFrame->BAddFromTemplate);
    });
    EXPECT_EQ(templates->SelectResultFrame->GetRowCount(), before + 1);
    std::unique_ptr<TBook> book = ReloadedBook();
    ASSERT_NE(book, nullptr);
    const Qmdataspace::TBookItemsList* june = book->GetMonths()->FindByMonth(6)->GetItems();
    ASSERT_EQ(june->GetCount(), 1u);
    EXPECT_EQ(june->GetTypedItem(0)->Description.GetValue(), QStringLiteral("Czynsz za lokal piekarni"));
    EXPECT_EQ(june->GetTypedItem(0)->DocumentNumber.GetValue(), QStringLiteral("CZ/06/2019"));
    EXPECT_EQ(june->GetTypedItem(0)->Amount.GetValue(), Currency::FromReal(1500));
}

} // namespace
