// The entries frame's "Amortyzacja..." and "Płace..." over the real start-up: a stored book is
// opened from the books list, a month opened, the command clicked and its dialog answered as
// the user does; then the entries shown, and the entries, receipts and booked depreciation
// months read back from the data file on disk.
#include "app/bookcommands.h"
#include "datacore/dataserverlink.h"
#include "foundation/numbers.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/dataserverobjectrequests.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/depreciationmonth.h"
#include "ledger/model/depreciationyear.h"
#include "ledger/model/employee.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/employeecontributionmonthslist.h"
#include "ledger/model/employeecontributionyear.h"
#include "ledger/model/employeecontributionyearslist.h"
#include "ledger/model/employeeslist.h"
#include "ledger/model/fixedasset.h"
#include "ledger/model/fixedassetsrecord.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "ledger/model/payroll.h"
#include "ledger/model/salary.h"
#include "ledger/model/vatrecord.h"
#include "ledger/windows/bookdepreciationwnd.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookmonthsframe.h"
#include "ledger/windows/bookpayrollwnd.h"
#include "ledger/windows/bookslistwnd.h"
#include "ledger/windows/bookwindows.h"
#include "ledger/windows/bookwnd.h"
#include "gui/lists/selectresultframe.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "shelltest.h"
#include "storage/globalcontainer.h"

#include <memory>

namespace {

using Qmdataspace::TBook;
using Qmdataspace::TBookItem;

const QString kPostingsDayOutOfRange =
    QStringLiteral("Podano dzień księgowania spoza dopuszczalnego zakresu kalendarzowego.");

// One employee of the seeded payroll: the March 2024 sheet's gross, deductions and two of
// the employer's contributions.
struct TPostingsEmployee {
    const char* LastName;
    const char* FirstName;
    double Gross;
    double Deductions;
    double RetirementEmployer;
    double Accident;
    bool Archival = false;
};

// What a receipt in the data file says.
struct TPostingsReceipt {
    unsigned Kind = 0;
    QString Number;
    TDateTime Issued;
    QString Title;
    Currency Amount;
    uint32_t Booked = 0;
};

// The dialogs are made once for the run and keep their check box between openings: the test
// clicks it only when it is not as wanted.
void PostingsTick(Vcl::TCheckBox* box, bool checked)
{
    if (box->Checked() != checked)
        ShellTestClick(box);
}

class BookPostingsRoad : public TShellTest {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        Start();
        SeedSingletons();
        UseBookWindows();
        wnd->UpdateCommands();
        Platform::SetFixedDateTime(QDateTime(QDate(2024, 7, 2), QTime(8, 15)));
        savedNumbering = Settings()->SeqNoMode();
        Settings()->SetSeqNoMode(2);
    }
    void TearDown() override
    {
        Settings()->SetSeqNoMode(savedNumbering);
        BookWindows() = TBookWindows();
        TShellTest::TearDown();
    }
    // The company's data file with its payroll, fixed-assets record and equipment record
    // (each the one record of its kind, id 1), read as the program reads it: the store the
    // earlier tests of the run cleared keeps handing out ids after theirs.
    static void SeedSingletons()
    {
        Dbstorage::TDBStorage seed;
        seed.SetDataSign(Dbstorage::GetDBStorage()->GetDataSign());
        seed.SetArchiveSign(Dbstorage::GetDBStorage()->GetArchiveSign());
        for (TBasicDataObject* made : std::initializer_list<TBasicDataObject*>{
                 new Qmdataspace::TPayroll(nullptr, 0, true), new Qmdataspace::TFixedAssetsRecord(nullptr, 0, true),
                 new Qmdataspace::TEquipmentRecord(nullptr, 0, true)})
            ASSERT_GE(seed.FindContainer(made->GetTypeId())->Insert(made), 0);
        seed.SaveArchiveFile(DataFileName(), false, Platform::FileKind::Private);
        ASSERT_TRUE(LoadDatabase());
    }
    static uint32_t StoreBook(int year)
    {
        TBook book;
        book.Year.SetValue(year);
        book.GetCompany()->FullName.SetValue(QStringLiteral("Stolarnia Wąż"));
        EXPECT_TRUE(StoreBookAndWrite(book));
        return book.GetId();
    }
    static Dbstorage::TGlobalContainer* Table(uint16_t typeId)
    {
        return Dbstorage::GetDBStorage()->FindContainer(typeId);
    }
    // An asset of the record with a plan year of the given month amounts (index 0 = January).
    static void StoreAsset(const char* name, unsigned year, const std::vector<double>& months, bool liquidated = false)
    {
        Qmdataspace::CreateFixedAssetsRecordIfMissing(Qmdataspace::DataServerObjectRequests());
        auto* asset = new Qmdataspace::TFixedAsset(nullptr, 0, true);
        asset->Name.SetValue(QString::fromUtf8(name));
        asset->RecordId.SetValue(1);
        if (liquidated) {
            asset->Liquidated.SetValue(true);
            asset->LiquidationDate.SetValue(EncodeDate(int(year), 1, 31));
        }
        Table(asset->GetTypeId())->Insert(asset);
        auto* plan = new Qmdataspace::TDepreciationYear(nullptr, 0, true);
        plan->Year.SetValue(year);
        plan->AssetId.SetValue(asset->GetId());
        Table(plan->GetTypeId())->Insert(plan);
        for (unsigned m = 1; m <= months.size(); ++m) {
            auto* month = new Qmdataspace::TDepreciationMonth;
            month->Month.SetValue(m);
            month->Amount.SetValue(Currency::FromReal(months[m - 1]));
            month->YearId.SetValue(plan->GetId());
            Table(month->GetTypeId())->Insert(month);
        }
    }
    // The payroll with the employees and their sheets of the month in the year.
    static void StorePayroll(const std::vector<TPostingsEmployee>& people, unsigned year = 2024, unsigned month = 3)
    {
        Qmdataspace::CreatePayrollIfMissing(Qmdataspace::DataServerObjectRequests());
        Qmdataspace::TPayroll payroll;
        Datacore::RequireDataServerLink().LoadObject(payroll, 0);
        for (const TPostingsEmployee& person : people) {
            Qmdataspace::TEmployee* employee = payroll.GetEmployees()->AddNewTyped();
            employee->SetInserted(true);
            employee->LastName.SetValue(QString::fromUtf8(person.LastName));
            employee->FirstName.SetValue(QString::fromUtf8(person.FirstName));
            employee->Archival.SetValue(person.Archival);
            Qmdataspace::TEmployeeContributionYear* settled = employee->GetSalary()->GetYears()->AddNewTyped();
            settled->SetInserted(true);
            settled->Year.SetValue(year);
            Qmdataspace::TEmployeeContributionMonth* sheet =
                Qmdataspace::FindContributionMonth(*settled->GetMonths(), month);
            sheet->Amount.SetValue(Currency::FromReal(person.Gross));
            sheet->Deductions.SetValue(Currency::FromReal(person.Deductions));
            sheet->RetirementEmployer.SetValue(Currency::FromReal(person.RetirementEmployer));
            sheet->Accident.SetValue(Currency::FromReal(person.Accident));
        }
        TSmartColsRange all;
        all.Include(0);
        payroll.SetSendColumns(all);
        Datacore::RequireDataServerLink().UpdateObject(payroll, true, nullptr);
    }
    static uint32_t StoreReceipt(const char* number, TDateTime issued)
    {
        Qmdataspace::TInternalReceipt receipt;
        receipt.GetDocumentData()->Kind.SetValue(Qmdataspace::dkInternalSale);
        receipt.GetDocumentData()->Number.SetValue(QString::fromUtf8(number));
        receipt.GetDocumentData()->IssueDate.SetValue(issued);
        receipt.GetReceiptData()->Title.SetValue(QStringLiteral("Sprzedaż trocin"));
        return Datacore::RequireDataServerLink().InsertObject(receipt, nullptr, nullptr);
    }
    // The books list opens the book; the month is chosen and opened in the book window, the
    // steps run there, and the window is closed by its title bar, which stores the book.
    void InBookMonth(uint32_t bookId, int month, const std::function<void(TBookWnd*)>& steps,
                     const std::function<void(TBookWnd*)>& beforeOpening = nullptr)
    {
        dialogs.Handlers[QStringLiteral("BookWnd")] = [month, steps, beforeOpening](Vcl::TForm&) {
            TBookWnd* book = BookWnd();
            book->MonthsFrame->CBMonths->setCurrentIndex(month - 1);
            book->MonthsFrame->CBMonthsSelect();
            if (beforeOpening)
                beforeOpening(book);
            ShellTestClick(book->BAddMonth);
            steps(book);
            book->close();
        };
        RunCommand("ABooks");
        TBooksListWnd* list = OpenedBooksListWnd();
        ASSERT_NE(list, nullptr);
        list->SelectResultFrame->SelectObjectById(bookId);
        list->UpdateActionStates();
        ASSERT_TRUE(list->OpenAction->Execute());
    }
    void OnDepreciation(const std::function<void(TBookDepreciationWnd&)>& act)
    {
        dialogs.Handlers[QStringLiteral("BookDepreciationWnd")] = [act](Vcl::TForm& form) {
            act(static_cast<TBookDepreciationWnd&>(form));
        };
    }
    void OnPayroll(const std::function<void(TBookPayrollWnd&)>& act)
    {
        dialogs.Handlers[QStringLiteral("BookPayrollWnd")] = [act](Vcl::TForm& form) {
            act(static_cast<TBookPayrollWnd&>(form));
        };
    }
    // "number|description|amount" of each row the entries frame shows; the amount from the
    // column of the book account.
    static QStringList ShownRows(TBookItemsFrame* frame, int amountColumn)
    {
        QStringList rows;
        for (int i = 0; i < frame->ListView->Items()->Count(); ++i) {
            TSmartListItem* row = frame->ListView->Items()->Items(i);
            rows << row->Values(3).AsString() + u'|' + row->Values(6).AsString() + u'|' +
                        row->Values(amountColumn).AsString();
        }
        return rows;
    }
    // The month of the book as the data file holds it (read into the program again).
    std::unique_ptr<TBook> ReloadedBook(uint32_t bookId)
    {
        EXPECT_TRUE(LoadDatabase());
        auto book = std::make_unique<TBook>();
        book->SetId(bookId);
        Datacore::RequireDataServerLink().LoadObject(*book, 0);
        return book;
    }
    // The internal receipts of the store in their order; call after ReloadedBook.
    static std::vector<TPostingsReceipt> StoredReceipts()
    {
        std::vector<TPostingsReceipt> receipts;
        Dbstorage::TGlobalContainer* table = Table(Qmdataspace::TInternalReceipt().GetTypeId());
        for (unsigned i = 0; table && i < table->Count(); ++i) {
            Qmdataspace::TInternalReceipt receipt;
            receipt.SetId(table->GetObject(i)->GetId());
            Datacore::RequireDataServerLink().LoadObject(receipt, 0);
            TPostingsReceipt read;
            read.Kind = receipt.GetDocumentData()->Kind.GetValue();
            read.Number = receipt.GetDocumentData()->Number.GetValue();
            read.Issued = receipt.GetDocumentData()->IssueDate.GetValue();
            read.Title = receipt.GetReceiptData()->Title.GetValue();
            read.Amount = receipt.GetReceiptData()->Amount.GetValue();
            read.Booked = receipt.GetDocumentData()->BookItemId.GetValue();
            receipts.push_back(read);
        }
        return receipts;
    }
    // "asset month:booked" of every stored plan month with an amount.
    static QStringList BookedPlanMonths()
    {
        QStringList marks;
        Dbstorage::TGlobalContainer* months = Table(Qmdataspace::TDepreciationMonth().GetTypeId());
        for (unsigned i = 0; months && i < months->Count(); ++i) {
            auto* month = dynamic_cast<Qmdataspace::TDepreciationMonth*>(months->GetObject(i));
            if (month && month->Booked.GetValue())
                marks << QString::number(month->YearId.GetValue()) + u':' + QString::number(month->Month.GetValue());
        }
        return marks;
    }
    static QString Amount(double value) { return CurrToDisplayStr(Currency::FromReal(value), 2, true, false); }
    static double Day(int year, int month, int day) { return double(EncodeDate(year, month, day)); }

    quint32 savedNumbering = 0;
};

// The acceptance road: numbering on, the receipt box pre-ticked; the entry, its booked
// receipt under the entry's number and the assets' June marked booked are in the data file.
TEST_F(BookPostingsRoad, DepreciationWithAReceiptIsPostedBookedAndInTheDataFile)
{
    const uint32_t bookId = StoreBook(2024);
    StoreAsset("Tokarka CNC", 2024, {250, 250, 250, 250, 250, 250, 250});
    StoreAsset("Piła taśmowa", 2024, {0, 0, 0, 0, 0, 133.33, 133.34});
    // Liquidated in January: nothing of it is written off in June.
    StoreAsset("Wózek widłowy", 2024, {90, 90, 90, 90, 90, 90}, true);
    StoreReceipt("DW/4/06/2024", EncodeDate(2024, 6, 3));
    QString shownAmount;
    QString proposedTitle;
    bool receiptProposed = false;
    OnDepreciation([&](TBookDepreciationWnd& w) {
        shownAmount = w.EAmount->text();
        proposedTitle = w.ETitle->text();
        receiptProposed = w.CBGenerateReceipt->Checked();
        ShellTestClick(w.BBook);
    });
    QStringList shown;
    QStringList depreciationBooked;
    InBookMonth(bookId, 6, [&](TBookWnd* book) {
        ASSERT_TRUE(book->ItemsFrame->BDepreciation->isEnabled());
        ShellTestClick(book->ItemsFrame->BDepreciation);
        shown = ShownRows(book->ItemsFrame, 13);
        depreciationBooked = BookedPlanMonths();
        Screenshot(book, "bookwnd_depreciation_posting.png");
    });
    EXPECT_EQ(shownAmount, Amount(383.33));
    EXPECT_EQ(proposedTitle, QStringLiteral("Amortyzacja 06.2024"));
    EXPECT_TRUE(receiptProposed);
    ASSERT_TRUE(dialogs.Texts.size() >= 2) << dialogs.Texts.join(u'|').toStdString();
    EXPECT_TRUE(dialogs.Texts.last().startsWith(QStringLiteral("Ta operacja spowoduje dodanie")));
    EXPECT_EQ(shown, QStringList({QStringLiteral("DW/5/06/2024|Amortyzacja 06.2024|") + Amount(383.33)}));
    // The record was stored while the book window was still open.
    EXPECT_EQ(depreciationBooked.size(), 2);

    std::unique_ptr<TBook> book = ReloadedBook(bookId);
    Qmdataspace::TBookItemsList* june = book->GetMonths()->FindByMonth(6)->GetItems();
    ASSERT_EQ(june->GetCount(), 1u);
    const TBookItem* item = june->GetTypedItem(0);
    EXPECT_EQ(item->Position.GetValue(), 1);
    EXPECT_EQ(item->EventDate.GetValue().Val, Day(2024, 6, 30));
    EXPECT_EQ(item->Description.GetValue(), QStringLiteral("Amortyzacja 06.2024"));
    EXPECT_EQ(item->DocumentNumber.GetValue(), QStringLiteral("DW/5/06/2024"));
    EXPECT_EQ(item->Amount.GetValue(), Currency::FromReal(383.33));
    EXPECT_EQ(item->Account.GetValue(), unsigned(Qmdataspace::akOtherExpenses));
    EXPECT_TRUE(item->UndefinedCustomer.GetValue());
    EXPECT_TRUE(item->GetVatRecord()->OutsideVat.GetValue());
    // The VAT dates stay those of the day the entry was made.
    EXPECT_EQ(item->GetVatRecord()->VatDate.GetValue().Val, Day(2024, 7, 2));
    EXPECT_EQ(june->GetOtherExpensesSum(), Currency::FromReal(383.33));

    const std::vector<TPostingsReceipt> receipts = StoredReceipts();
    ASSERT_EQ(receipts.size(), 2u);
    const TPostingsReceipt& made = receipts[1];
    EXPECT_EQ(made.Kind, 1u);
    EXPECT_EQ(made.Number, QStringLiteral("DW/5/06/2024"));
    EXPECT_EQ(made.Issued.Val, Day(2024, 6, 30));
    EXPECT_EQ(made.Title, QStringLiteral("Amortyzacja 06.2024"));
    EXPECT_EQ(made.Amount, Currency::FromReal(383.33));
    EXPECT_EQ(made.Booked, 4294967295u);
    // June of the two live assets with an amount; July and the liquidated asset stay open.
    const QStringList booked = BookedPlanMonths();
    EXPECT_EQ(booked.size(), 2);
    for (const QString& mark : booked)
        EXPECT_TRUE(mark.endsWith(QStringLiteral(":6"))) << mark.toStdString();
}

// Numbering off: no receipt is proposed, the entry has no number and a month without
// depreciation is posted with 0.
TEST_F(BookPostingsRoad, DepreciationWithoutAReceiptOrAmountAddsAnEmptyNumberedZeroEntry)
{
    Settings()->SetSeqNoMode(0);
    const uint32_t bookId = StoreBook(2024);
    StoreAsset("Tokarka CNC", 2024, {250, 250});
    OnDepreciation([](TBookDepreciationWnd& w) {
        EXPECT_FALSE(w.CBGenerateReceipt->Checked());
        ShellTestClick(w.BBook);
    });
    InBookMonth(bookId, 5, [](TBookWnd* book) { ShellTestClick(book->ItemsFrame->BDepreciation); });
    std::unique_ptr<TBook> book = ReloadedBook(bookId);
    Qmdataspace::TBookItemsList* may = book->GetMonths()->FindByMonth(5)->GetItems();
    ASSERT_EQ(may->GetCount(), 1u);
    EXPECT_EQ(may->GetTypedItem(0)->DocumentNumber.GetValue(), QString());
    EXPECT_EQ(may->GetTypedItem(0)->Amount.GetValue(), Currency());
    EXPECT_EQ(may->GetTypedItem(0)->EventDate.GetValue().Val, Day(2024, 5, 31));
    EXPECT_TRUE(StoredReceipts().empty());
    EXPECT_TRUE(BookedPlanMonths().isEmpty());
}

// Every way out of the dialogs without "Zaksięguj" stores nothing: no entry, no receipt, no
// booked month; a refused receipt keeps the dialog open until it is cancelled.
struct TPostingsCancelCase {
    const char* Name;
    bool Payroll;
    quint32 Numbering;
    bool TickReceipt;
    const char* Refusal; // the error box, or none
};

class BookPostingsCancel : public BookPostingsRoad, public ::testing::WithParamInterface<TPostingsCancelCase> {};

TEST_P(BookPostingsCancel, NothingIsStored)
{
    const TPostingsCancelCase& c = GetParam();
    Settings()->SetSeqNoMode(c.Numbering);
    const uint32_t bookId = StoreBook(2024);
    StoreAsset("Tokarka CNC", 2024, {250, 250, 250});
    StorePayroll({{"Kowalska", "Anna", 4250, 0, 410.23, 70.13}}, 2024, 3);
    auto act = [&c](Vcl::TCheckBox* receipt, Vcl::TButton* book, Vcl::TButton* cancel) {
        if (c.TickReceipt)
            PostingsTick(receipt, true);
        if (c.Refusal)
            ShellTestClick(book);
        ShellTestClick(cancel);
    };
    OnDepreciation([&](TBookDepreciationWnd& w) { act(w.CBGenerateReceipt, w.BBook, w.BCancel); });
    OnPayroll([&](TBookPayrollWnd& w) {
        ShellTestClick(w.RBTotalSalaries);
        act(w.CBGenerateReceipt, w.BBook, w.BCancel);
    });
    int rows = -1;
    InBookMonth(bookId, 3, [&](TBookWnd* book) {
        ShellTestClick(c.Payroll ? book->ItemsFrame->BPayroll : book->ItemsFrame->BDepreciation);
        rows = book->ItemsFrame->ListView->Items()->Count();
    });
    EXPECT_EQ(rows, 0);
    if (c.Refusal) {
        EXPECT_TRUE(dialogs.Texts.contains(QString::fromUtf8(c.Refusal))) << dialogs.Texts.join(u'|').toStdString();
    }
    std::unique_ptr<TBook> book = ReloadedBook(bookId);
    EXPECT_EQ(book->GetMonths()->FindByMonth(3)->GetItems()->GetCount(), 0u);
    EXPECT_TRUE(StoredReceipts().empty());
    EXPECT_TRUE(BookedPlanMonths().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    BookPostings, BookPostingsCancel,
    ::testing::Values(
        TPostingsCancelCase{"depreciation", false, 2, true, nullptr},
        TPostingsCancelCase{"depreciation_refused_receipt", false, 0, true,
                            "Aby automatycznie wygenerować dowód wewnętrzny, musi być włączona autonumeracja "
                            "dokumentów."},
        TPostingsCancelCase{"payroll", true, 2, true, nullptr},
        TPostingsCancelCase{"payroll_refused_receipts", true, 1, true,
                            "Aby automatycznie wygenerować dowód wewnętrzny (lub kilka dowodów), musi być włączona "
                            "autonumeracja dokumentów."}),
    [](const auto& info) { return std::string(info.param.Name); });

// The commands follow the month's state: disabled before the month is opened and after it is
// closed, enabled while it is open.
TEST_F(BookPostingsRoad, ThePostingCommandsAreEnabledOnlyWhileTheMonthIsOpen)
{
    const uint32_t bookId = StoreBook(2024);
    QList<bool> states;
    auto note = [&states](TBookWnd* book) {
        states << book->ItemsFrame->BDepreciation->isEnabled() << book->ItemsFrame->BPayroll->isEnabled();
    };
    InBookMonth(
        bookId, 2,
        [&note](TBookWnd* book) {
            note(book);
            ShellTestClick(book->BCloseMonth);
            note(book);
        },
        note);
    EXPECT_EQ(states, QList<bool>({false, false, true, true, false, false}));
}

// Mode 1 with receipts, March's sheets booked in June: one entry and one receipt per employee
// with a non-zero total (the archival one too), each receipt the next number, the entries
// dated on the booking day with the employee's name and the source period.
TEST_F(BookPostingsRoad, PayrollPerEmployeePostsAnEntryAndAReceiptForEachEarner)
{
    const uint32_t bookId = StoreBook(2024);
    StorePayroll({{"Kowalska", "Anna", 4250, 0, 410.23, 70.13},
                  {"Nowak", "Jan", 0, 0, 0, 0},
                  {"Żółć", "Łukasz", 3100.55, 100.5, 299.3, 51.16},
                  {"Wiśniewski", "", 1200, 0, 115.8, 19.8, true}});
    OnPayroll([](TBookPayrollWnd& w) {
        ShellTestClick(w.RBEmployeeSalaries);
        EXPECT_FALSE(w.ETitle->isEnabled());
        w.CBSrcMonth->setCurrentIndex(2);
        emit w.CBSrcMonth->activated(2);
        PostingsTick(w.CBGenerateReceipt, true);
        EXPECT_EQ(w.EBookingDay->text(), QStringLiteral("30"));
        ShellTestClick(w.BBook);
    });
    QStringList shown;
    InBookMonth(bookId, 6, [&](TBookWnd* book) {
        ShellTestClick(book->ItemsFrame->BPayroll);
        shown = ShownRows(book->ItemsFrame, 12);
        Screenshot(book, "bookwnd_payroll_posting.png");
    });
    const QStringList expected = {
        QStringLiteral("DW/1/06/2024|Wynagrodzenie Kowalska Anna 03.2024|") + Amount(4250),
        QStringLiteral("DW/2/06/2024|Wynagrodzenie Żółć Łukasz 03.2024|") + Amount(3000.05),
        QStringLiteral("DW/3/06/2024|Wynagrodzenie Wiśniewski 03.2024|") + Amount(1200),
    };
    EXPECT_EQ(shown, expected);

    std::unique_ptr<TBook> book = ReloadedBook(bookId);
    Qmdataspace::TBookItemsList* june = book->GetMonths()->FindByMonth(6)->GetItems();
    ASSERT_EQ(june->GetCount(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        const TBookItem* item = june->GetTypedItem(i);
        EXPECT_EQ(item->Position.GetValue(), int(i) + 1);
        EXPECT_EQ(item->Account.GetValue(), unsigned(Qmdataspace::akWages));
        EXPECT_EQ(item->EventDate.GetValue().Val, Day(2024, 6, 30));
        EXPECT_EQ(item->GetVatRecord()->VatDate.GetValue().Val, Day(2024, 6, 30));
        EXPECT_EQ(item->GetVatRecord()->IssueDate.GetValue().Val, Day(2024, 6, 30));
        EXPECT_EQ(item->GetVatRecord()->SaleDate.GetValue().Val, Day(2024, 6, 30));
        EXPECT_EQ(item->GetVatRecord()->ReceptionDate.GetValue().Val, Day(2024, 6, 30));
        EXPECT_TRUE(item->GetVatRecord()->OutsideVat.GetValue());
        EXPECT_TRUE(item->UndefinedCustomer.GetValue());
    }
    EXPECT_EQ(june->GetWagesSum(), Currency::FromReal(8450.05));
    const std::vector<TPostingsReceipt> receipts = StoredReceipts();
    ASSERT_EQ(receipts.size(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        const QStringList parts = expected[int(i)].split(u'|');
        EXPECT_EQ(receipts[i].Number, parts[0]);
        EXPECT_EQ(receipts[i].Title, parts[1]);
        EXPECT_EQ(receipts[i].Amount, june->GetTypedItem(i)->Amount.GetValue());
        EXPECT_EQ(receipts[i].Issued.Val, Day(2024, 6, 30));
        EXPECT_EQ(receipts[i].Booked, 4294967295u);
        EXPECT_EQ(receipts[i].Kind, 1u);
    }
}

// Modes 0 and 2: one entry of the month's total (salaries in account 5, the employer's
// contributions in 6) under the title proposed, to the grosz, with one receipt when asked.
struct TPostingsTotalCase {
    const char* Name;
    int Mode;
    bool Receipt;
    const char* Title;
    int Day;
    double Amount;
    unsigned Account;
};

class BookPostingsTotals : public BookPostingsRoad, public ::testing::WithParamInterface<TPostingsTotalCase> {};

TEST_P(BookPostingsTotals, OneEntryOfTheMonthsTotal)
{
    const TPostingsTotalCase& c = GetParam();
    const uint32_t bookId = StoreBook(2024);
    StorePayroll({{"Kowalska", "Anna", 4250, 0, 410.23, 70.13},
                  {"Żółć", "Łukasz", 3100.55, 100.5, 299.3, 51.16},
                  {"Nowak", "Jan", 0, 0, 0, 0}},
                 2024, 4);
    OnPayroll([&c](TBookPayrollWnd& w) {
        ShellTestClick(c.Mode == 0 ? w.RBTotalSalaries : w.RBEmployerContributions);
        PostingsTick(w.CBGenerateReceipt, c.Receipt);
        ShellTestClick(w.BBook);
    });
    InBookMonth(bookId, 4, [](TBookWnd* book) { ShellTestClick(book->ItemsFrame->BPayroll); });
    std::unique_ptr<TBook> book = ReloadedBook(bookId);
    Qmdataspace::TBookItemsList* april = book->GetMonths()->FindByMonth(4)->GetItems();
    ASSERT_EQ(april->GetCount(), 1u);
    const TBookItem* item = april->GetTypedItem(0);
    EXPECT_EQ(item->Description.GetValue(), QString::fromUtf8(c.Title));
    EXPECT_EQ(item->Amount.GetValue(), Currency::FromReal(c.Amount));
    EXPECT_EQ(item->Account.GetValue(), c.Account);
    EXPECT_EQ(item->EventDate.GetValue().Val, Day(2024, 4, c.Day));
    const std::vector<TPostingsReceipt> receipts = StoredReceipts();
    if (c.Receipt) {
        ASSERT_EQ(receipts.size(), 1u);
        EXPECT_EQ(receipts[0].Number, QStringLiteral("DW/1/04/2024"));
        EXPECT_EQ(item->DocumentNumber.GetValue(), QStringLiteral("DW/1/04/2024"));
        EXPECT_EQ(receipts[0].Amount, Currency::FromReal(c.Amount));
        EXPECT_EQ(receipts[0].Title, QString::fromUtf8(c.Title));
    } else {
        EXPECT_TRUE(receipts.empty());
        EXPECT_EQ(item->DocumentNumber.GetValue(), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    BookPostings, BookPostingsTotals,
    ::testing::Values(
        // 4250 + (3100.55 - 100.50)
        TPostingsTotalCase{"salaries", 0, false, "Wynagrodzenia 04.2024", 30, 7250.05, 5},
        TPostingsTotalCase{"salaries_receipt", 0, true, "Wynagrodzenia 04.2024", 30, 7250.05, 5},
        // 410.23 + 70.13 + 299.30 + 51.16
        TPostingsTotalCase{"contributions_receipt", 2, true, "Ubezp. społ. pracowników 04.2024", 15, 830.82, 6}),
    [](const auto& info) { return std::string(info.param.Name); });

// Mode 1 in a month in which no one earned: the dialog closes with OK and nothing is booked.
TEST_F(BookPostingsRoad, PayrollPerEmployeeInAMonthWithoutEarningsBooksNothing)
{
    const uint32_t bookId = StoreBook(2024);
    StorePayroll({{"Kowalska", "Anna", 4250, 0, 410.23, 70.13}, {"Nowak", "Jan", 0, 0, 0, 0}}, 2024, 3);
    bool closed = false;
    OnPayroll([&closed](TBookPayrollWnd& w) {
        ShellTestClick(w.RBEmployeeSalaries);
        PostingsTick(w.CBGenerateReceipt, true);
        ShellTestClick(w.BBook);
        closed = w.ModalResult() == Vcl::mrOk;
    });
    // The sheets are March's; April is booked.
    InBookMonth(bookId, 4, [](TBookWnd* book) { ShellTestClick(book->ItemsFrame->BPayroll); });
    EXPECT_TRUE(closed);
    std::unique_ptr<TBook> book = ReloadedBook(bookId);
    EXPECT_EQ(book->GetMonths()->FindByMonth(4)->GetItems()->GetCount(), 0u);
    EXPECT_TRUE(StoredReceipts().empty());
}

// The booking day: 31 in April is refused with the dialog left open; 29 February of a leap
// year is accepted and dates the entry.
TEST_F(BookPostingsRoad, ABookingDayOutsideTheMonthIsRefusedAndTheLeapDayAccepted)
{
    const uint32_t bookId = StoreBook(2024);
    StorePayroll({{"Kowalska", "Anna", 4250, 0, 410.23, 70.13}}, 2024, 2);
    StorePayroll({{"Nowak", "Jan", 3000, 0, 0, 0}}, 2024, 4);
    auto typeDay = [](TBookPayrollWnd& w, const char* day) {
        w.EBookingDay->setFocus();
        w.EBookingDay->selectAll();
        QTest::keyClicks(w.EBookingDay, QString::fromLatin1(day));
    };
    bool stayedOpen = false;
    OnPayroll([&](TBookPayrollWnd& w) {
        ShellTestClick(w.RBTotalSalaries);
        PostingsTick(w.CBGenerateReceipt, false);
        typeDay(w, "31");
        ShellTestClick(w.BBook);
        stayedOpen = w.isVisible() && w.ModalResult() == Vcl::mrNone;
        ShellTestClick(w.BCancel);
    });
    InBookMonth(bookId, 4, [](TBookWnd* book) { ShellTestClick(book->ItemsFrame->BPayroll); });
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(dialogs.Texts.contains(kPostingsDayOutOfRange)) << dialogs.Texts.join(u'|').toStdString();

    OnPayroll([&](TBookPayrollWnd& w) {
        ShellTestClick(w.RBTotalSalaries);
        PostingsTick(w.CBGenerateReceipt, false);
        typeDay(w, "29");
        ShellTestClick(w.BBook);
    });
    InBookMonth(bookId, 2, [](TBookWnd* book) { ShellTestClick(book->ItemsFrame->BPayroll); });
    std::unique_ptr<TBook> book = ReloadedBook(bookId);
    EXPECT_EQ(book->GetMonths()->FindByMonth(4)->GetItems()->GetCount(), 0u);
    Qmdataspace::TBookItemsList* february = book->GetMonths()->FindByMonth(2)->GetItems();
    ASSERT_EQ(february->GetCount(), 1u);
    EXPECT_EQ(february->GetTypedItem(0)->EventDate.GetValue().Val, Day(2024, 2, 29));
    EXPECT_EQ(february->GetTypedItem(0)->Amount.GetValue(), Currency::FromReal(4250));
    EXPECT_EQ(february->GetTypedItem(0)->Description.GetValue(), QStringLiteral("Wynagrodzenia 02.2024"));
}

} // namespace
