// The whole road as the user drives it from the book's month: "Zaimportuj z Ordwella...", the
// dialog, the conversion over the real libbillvault.so, the review, and the chosen entries in
// the month, in the store and in the data file on disk; and every way back that adds nothing.
#include "fvimporttest.h"

#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistvalue.h"
#include "gui/framework/smartlistview.h"
#include "invoices/import/fvcompaniesframe.h"
#include "invoices/import/fvconversionwnd.h"
#include "invoices/import/fvimportwindows.h"
#include "invoices/import/importedbookitemsframe.h"
#include "invoices/import/importedbookitemswnd.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/model/customer.h"
#include "ledger/windows/customerslistwnd.h"
#include "gui/lists/selectresultframe.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"
#include "storage/globalcontainer.h"

#include <QScopeGuard>
#include <QTest>

namespace {

using Qmdataspace::TBookItem;

// Drives the import window by window under a fake user. SetUp installs one modal handler, and each
// test supplies the clicks through OnDialog and OnReview before it presses BFvImport. OpenMarch
// must come first, because it stores a book, loads it back and builds the frame over one month.
// The results are then read from the book in memory, from a second copy loaded from the store, and
// from the data file, so a change that reaches only one of them fails.
class FvImportCommandTest : public FvImportFixture {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first: it resets BookWindows() to an empty TBookWindows, which
        // would wipe the ImportInvoices hook set below.
        FvImportFixture::SetUp();
        // A static flag, so a value left by one test would still stand in the next and that test's
        // dialog would not start from its defaults.
        TFvConversionWnd::FDefaultsApplied = false;
        Settings()->SetBookItemSalesAccount(1);
        Settings()->SetBookItemSalesVatQualification(1);
        BookWindows().ImportInvoices = [](TBookItemsFrame& frame) { ImportInvoicesIntoMonth(frame); };
        // Every message box is answered with yes, so only the recorded texts show which questions
        // were asked.
        dialogs.BoxAnswer = Vcl::IDYES;
        // Runs for each modal form shown. A test without OnDialog gets a cancelled import, while a
        // review without OnReview is left as it is, so a test that reaches the review has to set
        // it.
        dialogs.OnModal = [this](Vcl::TForm& form) {
            if (auto* dialog = dynamic_cast<TFvConversionWnd*>(&form)) {
                // Counted before the test's own handler runs, so a dialog that comes back after a
                // notice or a cancelled review shows up as a second showing.
                ++DialogShowings;
                if (OnDialog)
                    OnDialog(*dialog);
                else
                    QTest::mouseClick(dialog->BCancel, Qt::LeftButton);
            } else if (auto* review = dynamic_cast<TImportedBookItemsWnd*>(&form)) {
                if (OnReview)
                    OnReview(*review);
            }
        };
    }
    void TearDown() override
    {
        // The frame goes before the book because it shows an object list that belongs to one of
        // the book's months; both go before the base class unregisters the data server.
        frame.reset();
        book.reset();
        FvImportFixture::TearDown();
    }
    // The entries frame over March (or another month) of a stored 2024 (or other) book, the
    // month open.
    void OpenMarch(bool vatTaxable, int month = 3, int year = 2024)
    {
        bookId = StoreBook(vatTaxable, year);
        book = LoadBook(bookId);
        // Set on the loaded copy only, after the book was stored, so the status is not in the
        // store until something saves the book.
        Month(*book, month)->Status.SetValue(Qmdataspace::msOpen);
        frame = std::make_unique<TBookItemsFrame>();
        Translate(frame.get());
        frame->SetObjectList(Month(*book, month)->GetItems());
        frame->Rebuild();
    }
    // "number (position)" of the month's live entries, in their order.
    static QStringList Positions(Qmdataspace::TBook& shown, int month)
    {
        QStringList rows;
        Qmdataspace::TBookItemsList* items = Month(shown, month)->GetItems();
        for (unsigned i = 0; i < items->GetCount(); ++i)
            if (const TBookItem* item = items->GetTypedItem(i); item->IsNotDeleted())
                rows << QStringLiteral("%1 (%2)").arg(item->DocumentNumber.GetValue()).arg(item->Position.GetValue());
        return rows;
    }
    // Ticks the review's rows whose document numbers are given, then "Importuj".
    std::function<void(TImportedBookItemsWnd&)> TickAndImport(const QStringList& numbers)
    {
        // The numbers are captured by value, since the returned function is kept in OnReview and
        // runs after this call's argument is gone.
        return [numbers](TImportedBookItemsWnd& review) {
            TSmartListItems* rows = review.ImportedBookItemsFrame->ListView->Items();
            // Value 1 of a row is its document number and value 0 its tick. A number with no row
            // is passed over silently, so a missing document is noticed only when the entries are
            // compared afterwards.
            for (int i = 0; i < rows->Count(); ++i)
                if (numbers.contains(rows->Items(i)->Values(1).AsString()))
                    rows->Items(i)->DoValueChanged(TSmartListValue(true), 0);
            QTest::mouseClick(review.BImport, Qt::LeftButton);
        };
    }
    // "number (account, hidden/shown)" of the month's live entries, in their order.
    static QStringList MonthEntries(Qmdataspace::TBook& shown, int month = 3)
    {
        QStringList rows;
        Qmdataspace::TBookItemsList* items = Month(shown, month)->GetItems();
        for (unsigned i = 0; i < items->GetCount(); ++i) {
            // Deleted entries stay in the list and are skipped. The text also carries the count of
            // VAT lines, and "hidden" stands for a set Investment flag, e.g. "FV 1/03/2024 (1,
            // hidden, 2 VAT lines)".
            const TBookItem* item = items->GetTypedItem(i);
            if (item->IsNotDeleted())
                rows << QStringLiteral("%1 (%2, %3, %4 VAT lines)")
                            .arg(item->DocumentNumber.GetValue())
                            .arg(item->Account.GetValue())
                            .arg(item->Investment.GetValue() ? QStringLiteral("hidden") : QStringLiteral("shown"))
                            .arg(item->GetVatRecord()->GetItems()->GetCount());
        }
        return rows;
    }
    // The document numbers of the book entries the data file on disk holds.
    QStringList EntriesOnDisk() const
    {
        // A storage of its own, separate from the fixture's store, so the result can come only
        // from the file. Both signs are set before loading, to the same values the fixture gave
        // the store that wrote it.
        Dbstorage::TDBStorage onDisk;
        onDisk.SetDataSign(Qmdataspace::CurrentContainerSign());
        onDisk.SetArchiveSign(Qmdataspace::CurrentArchiveSign());
        onDisk.LoadArchiveFile(DataFile);
        QStringList numbers;
        Dbstorage::TGlobalContainer* entries = onDisk.FindContainer(18);
        // The cast is unchecked and relies on container 18 holding nothing but TBookItem objects.
        for (unsigned i = 0; i < entries->Count(); ++i)
            numbers << static_cast<const TBookItem*>(entries->GetObject(i))->DocumentNumber.GetValue();
        // Sorted so that the comparison does not depend on the order in which the container keeps
        // its entries.
        numbers.sort();
        return numbers;
    }
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const auto& box : dialogs.Boxes)
            texts << box.Text;
        return texts;
    }

    // The id of the book most recently stored by OpenMarch; tests load a second copy by it to see
    // what was really saved.
    uint32_t bookId = 0;
    std::unique_ptr<Qmdataspace::TBook> book;
    std::unique_ptr<TBookItemsFrame> frame;
    int DialogShowings = 0;
    std::function<void(TFvConversionWnd&)> OnDialog;
    std::function<void(TImportedBookItemsWnd&)> OnReview;
};

// The plain successful run: one showing of the dialog, one question, one save, and the same three
// entries in each place they can be read from.
TEST_F(FvImportCommandTest, TheTickedDocumentsBecomeEntriesOfTheMonthInTheStoreAndOnDisk)
{
    OpenMarch(true);
    ASSERT_TRUE(frame->BFvImport->isEnabled());
    OnDialog = [](TFvConversionWnd& dialog) {
        // The clock is fixed at 3 April 2024, so a dialog that simply offered the current month
        // would fail here.
        EXPECT_EQ(dialog.CBMonth->currentText(), QStringLiteral("marzec"));
        QTest::mouseClick(dialog.CBRR, Qt::LeftButton);
        QTest::mouseClick(dialog.BNext, Qt::LeftButton);
    };
    OnReview = TickAndImport({"FV 1/03/2024", "FW 1/03/2024", "RR 1/03/2024"});
    QTest::mouseClick(frame->BFvImport, Qt::LeftButton);

    EXPECT_EQ(DialogShowings, 1);
    EXPECT_EQ(BoxTexts(), QStringList({"Na pewno zaimportować wybrane rekordy?"}));
    const QStringList expected = {"FV 1/03/2024 (1, shown, 2 VAT lines)", "FW 1/03/2024 (6, shown, 1 VAT lines)",
                                  "RR 1/03/2024 (3, shown, 1 VAT lines)"};
    EXPECT_EQ(MonthEntries(*book), expected);
    EXPECT_EQ(frame->ListView->Items()->Count(), 3);
    // One save for the whole import, not one for each of the three entries.
    EXPECT_EQ(Saves.size(), 1);
    auto stored = LoadBook(bookId);
    EXPECT_EQ(MonthEntries(*stored), expected);
    const TBookItem* first = Month(*stored, 3)->GetItems()->GetTypedItem(0);
    // Raw currency values count ten-thousandths: 2600000 is 260.00, and the VAT sum of 523000
    // below is 52.30.
    EXPECT_EQ(first->Amount.GetValue(), Currency::FromRaw(2600000));
    EXPECT_EQ(first->GetVatRecord()->GetItems()->GetVatSum(), Currency::FromRaw(523000));
    EXPECT_EQ(first->Position.GetValue(), 1);
    EXPECT_EQ(EntriesOnDisk(), QStringList({"FV 1/03/2024", "FW 1/03/2024", "RR 1/03/2024"}));
    frame->resize(1200, 300);
    Testing::SaveScreenshot(frame.get(), QStringLiteral("bookitemsframe-imported.png"));
}

// The import only adds entries to the month: their recipients stay on the entries and reach
// the customers' dictionary through no setting (the automatic adding belongs to the editor).
TEST_F(FvImportCommandTest, TheImportedRecipientsStayOnTheEntriesAndTheCustomersDictionaryIsUntouched)
{
    // The setting is not put back by the fixture's TearDown, so the test keeps the old value and
    // restores it at the end.
    const bool savedAutoSave = Settings()->CustomersAutoSave();
    for (const bool autoSave : {true, false}) {
        // Emptied as the program empties its store for another company: fresh tables count
        // ids from the start, so the equipment record is found under its id again.
        CommonContainer<Dbstorage::TGlobalContainer> fresh;
        fresh.SetOwnsItems(true);
        store.CloneEmptyContainers(fresh);
        // Ownership is given up before the containers are handed to the store, so that the local
        // list does not delete them when it goes out of scope at the end of the pass.
        fresh.SetOwnsItems(false);
        store.ReplaceContainers(fresh);
        Settings()->SetCustomersAutoSave(autoSave);
        OpenMarch(true);
        OnDialog = [](TFvConversionWnd& dialog) {
            // A click toggles the box, and the flag for the defaults is cleared only in SetUp, so
            // the second pass may find the box already ticked; an unconditional click would then
            // clear it.
            if (!dialog.CBReceipt->Checked())
                QTest::mouseClick(dialog.CBReceipt, Qt::LeftButton);
            QTest::mouseClick(dialog.BNext, Qt::LeftButton);
        };
        OnReview = TickAndImport({"FV 1/03/2024", "FW 1/03/2024", "R 1/03/2024"});
        QTest::mouseClick(frame->BFvImport, Qt::LeftButton);
        ASSERT_EQ(MonthEntries(*book).size(), 3) << autoSave;
        EXPECT_EQ(EntriesOnDisk().size(), 3) << autoSave;
        // The name mixes Polish letters, typographic quotes, an ampersand and angle brackets, so
        // it also shows that none of them is changed on the way.
        EXPECT_EQ(Month(*book, 3)->GetItems()->GetTypedItem(0)->GetCustomer()->Name.GetValue(),
                  QStringLiteral("Zakład Usług Leśnych „Gałąź” Żaneta Ćwik & Syn <Łódź>"))
            << autoSave;

        TCustomersListWnd list;
        Translate(&list);
        list.RunQuery();
        list.FillResult();
        EXPECT_EQ(list.SelectResultFrame->GetRowCount(), 0) << autoSave;
    }
    Settings()->SetCustomersAutoSave(savedAutoSave);
}

// The entries go into the month being edited whatever period their documents come from: the
// dialog takes any year and month it offers, and the review asks only whether to import.
TEST_F(FvImportCommandTest, DocumentsOfAnotherPeriodGoIntoTheMonthWithTheImportQuestionOnly)
{
    // In the first case the book is March 2025 and one click down gives March 2024, where FV
    // 1/03/2024 is found. Month indexes count from 0, so 3 in the second case is April. The third
    // leaves the period alone: a January 2024 document carries an event date of 29 December 2023.
    const struct {
        const char* Name;
        int BookYear;
        int BookMonth;
        int YearSteps; // clicks on the year's arrows, up when positive
        int MonthIndex; // the month chosen in the dialog; -1 keeps the book's month
        const char* Document;
        TDateTime EventDate;
    } cases[] = {
        {"another year", 2025, 3, -1, -1, "FV 1/03/2024", EncodeDate(2024, 3, 4)},
        {"another month", 2024, 3, 0, 3, "FV 5/04/2024", EncodeDate(2024, 4, 2)},
        {"an event date in another year", 2024, 1, 0, -1, "FV 1/01/2024", EncodeDate(2023, 12, 29)},
    };
    for (const auto& c : cases) {
        // The recorded boxes, saves and showings pile up over the whole test, so they are emptied
        // before each case to let the exact counts below hold.
        dialogs.Boxes.clear();
        Saves.clear();
        DialogShowings = 0;
        OpenMarch(true, c.BookMonth, c.BookYear);
        bool closedWithOk = false;
        OnDialog = [&c, &closedWithOk](TFvConversionWnd& dialog) {
            for (int step = 0; step < std::abs(c.YearSteps); ++step)
                QTest::mouseClick(c.YearSteps > 0 ? dialog.UDYear->UpButton() : dialog.UDYear->DownButton(),
                                  Qt::LeftButton);
            if (c.MonthIndex >= 0)
                dialog.CBMonth->SetItemIndex(c.MonthIndex);
            QTest::mouseClick(dialog.BNext, Qt::LeftButton);
            // Read right after the click, while the dialog still exists: mrOk shows that Next
            // accepted the period at once.
            closedWithOk = dialog.ModalResult() == Vcl::mrOk;
        };
        OnReview = TickAndImport({QString::fromUtf8(c.Document)});
        QTest::mouseClick(frame->BFvImport, Qt::LeftButton);
        EXPECT_TRUE(closedWithOk) << c.Name;
        EXPECT_EQ(DialogShowings, 1) << c.Name;
        EXPECT_EQ(BoxTexts(), QStringList({"Na pewno zaimportować wybrane rekordy?"})) << c.Name;
        EXPECT_EQ(Saves.size(), 1) << c.Name;
        auto stored = LoadBook(bookId);
        // Each case stores a new book, so the numbering starts again at 1 although the books of
        // earlier cases are still in the store.
        EXPECT_EQ(Positions(*stored, c.BookMonth), QStringList({QString::fromUtf8(c.Document) + QStringLiteral(" (1)")}))
            << c.Name;
        const Qmdataspace::TBookItemsList* items = Month(*stored, c.BookMonth)->GetItems();
        // Stops the test before the first entry is read from a month that might be empty.
        ASSERT_GT(items->GetCount(), 0u) << c.Name;
        EXPECT_EQ(items->GetTypedItem(0)->EventDate.GetValue(), c.EventDate)
            << c.Name << ": the date stays as the document gives it";
    }
}

// Entries are numbered on through the year: an import into a month before a closed one moves
// the later month's numbers on, as every addition to the book does.
TEST_F(FvImportCommandTest, AnImportBeforeAClosedMonthRenumbersTheLaterMonths)
{
    OpenMarch(true);
    Qmdataspace::TBookMonth* april = Month(*book, 4);
    april->Status.SetValue(Qmdataspace::msClosed);
    for (const char* number : {"Z 1/04/2024", "Z 2/04/2024"}) {
        TBookItem* entry = april->GetItems()->AddNewTyped();
        // April's entries are added in memory only, after the book was stored. The comparison with
        // the stored copy below therefore passes only if the import saves them too, not just the
        // new March entries.
        entry->SetInserted(true);
        entry->DocumentNumber.SetValue(QString::fromUtf8(number));
        entry->Account.SetValue(6);
    }
    book->GetMonths()->RenumberAllPositions();
    // The starting point: with March empty, April holds positions 1 and 2. Two imported March
    // entries then take 1 and 2 and push April's to 1 + 2 = 3 and 2 + 2 = 4.
    ASSERT_EQ(Positions(*book, 4), QStringList({"Z 1/04/2024 (1)", "Z 2/04/2024 (2)"}));

    OnDialog = [](TFvConversionWnd& dialog) { QTest::mouseClick(dialog.BNext, Qt::LeftButton); };
    OnReview = TickAndImport({"FV 1/03/2024", "FW 1/03/2024"});
    QTest::mouseClick(frame->BFvImport, Qt::LeftButton);

    EXPECT_EQ(DialogShowings, 1);
    EXPECT_EQ(BoxTexts(), QStringList({"Na pewno zaimportować wybrane rekordy?"}));
    // As the window holds the book and as it was stored.
    auto stored = LoadBook(bookId);
    for (Qmdataspace::TBook* shown : {book.get(), stored.get()}) {
        EXPECT_EQ(Positions(*shown, 3), QStringList({"FV 1/03/2024 (1)", "FW 1/03/2024 (2)"}));
        EXPECT_EQ(Positions(*shown, 4), QStringList({"Z 1/04/2024 (3)", "Z 2/04/2024 (4)"}));
        EXPECT_EQ(Month(*shown, 4)->Status.GetValue(), Qmdataspace::msClosed);
    }
}

TEST_F(FvImportCommandTest, SummaryModeAddsOneEntryPerGroupAndTheDocumentsHiddenOnlyWithVatData)
{
    // Each pass stores and opens a fresh book, so the entries of the first pass do not appear in
    // the second.
    for (const bool vat : {true, false}) {
        OpenMarch(true);
        OnDialog = [vat](TFvConversionWnd& dialog) {
            // Index 1 selects the summary method. The click below turns the VAT booking off, which
            // needs the box to be ticked when the dialog opens.
            dialog.CBPkpirBookingMethod->SetItemIndex(1);
            if (!vat)
                QTest::mouseClick(dialog.CBBookIntoVat, Qt::LeftButton);
            for (Vcl::TCheckBox* kind : {dialog.CBRR, dialog.CBReceipt})
                if (!kind->Checked())
                    QTest::mouseClick(kind, Qt::LeftButton);
            QTest::mouseClick(dialog.BNext, Qt::LeftButton);
        };
        OnReview = TickAndImport({"FV 1/03/2024", "FV 3/03/2024", "R 1/03/2024", "FW 1/03/2024", "RR 1/03/2024"});
        frame->BFvImportClick();
        QStringList expected;
        if (vat)
            expected << "FV 1/03/2024 (1, hidden, 2 VAT lines)" << "FW 1/03/2024 (6, hidden, 1 VAT lines)"
                     << "FV 3/03/2024 (1, hidden, 1 VAT lines)" << "R 1/03/2024 (1, hidden, 0 VAT lines)"
                     << "RR 1/03/2024 (3, hidden, 1 VAT lines)";
        // One summary per account among the ticked documents: account 1 for sales, accounts 3 and
        // 6 for purchases. They carry no VAT lines, because those stay on the hidden document
        // entries.
        expected << "Sprzedaż 03.2024 (1, shown, 0 VAT lines)" << "Zakupy 03.2024 (3, shown, 0 VAT lines)"
                 << "Zakupy 03.2024 (6, shown, 0 VAT lines)";
        EXPECT_EQ(MonthEntries(*LoadBook(bookId)), expected) << vat;
        // With VAT data the five hidden documents come first, so the sales summary is at index 5;
        // without them it is at index 0.
        const TBookItem* general = Month(*book, 3)->GetItems()->GetTypedItem(vat ? 5 : 0);
        // The three documents on account 1 add up to 813.00, which is 8130000 in raw units.
        EXPECT_EQ(general->Amount.GetValue(), Currency::FromRaw(8130000)) << "260.00 + 430.00 + 123.00";
        // The summary is dated on the last day of the month, not on the date of any one document.
        EXPECT_EQ(general->EventDate.GetValue(), EncodeDate(2024, 3, 31));
    }
}

TEST_F(FvImportCommandTest, EveryWayBackAddsNothing)
{
    // OnDialog is still unset here, so the handler from SetUp presses Cancel.
    OpenMarch(true);
    // Cancel in the dialog.
    frame->BFvImportClick();
    EXPECT_EQ(DialogShowings, 1);

    // Cancel in the review leads back to the dialog, whose cancel ends the import.
    int passes = 0;
    // Next is pressed only on the first showing; the review's cancel reopens the dialog, and
    // without the counter the two windows would alternate without end.
    OnDialog = [&passes](TFvConversionWnd& dialog) {
        QTest::mouseClick(++passes == 1 ? dialog.BNext : dialog.BCancel, Qt::LeftButton);
    };
    OnReview = [](TImportedBookItemsWnd& review) {
        // A row is ticked first, so that it is the cancel, and not an empty selection, that keeps
        // the entries out.
        review.ImportedBookItemsFrame->ListView->Items()->Items(0)->DoValueChanged(TSmartListValue(true), 0);
        QTest::mouseClick(review.BCancel, Qt::LeftButton);
    };
    frame->BFvImportClick();
    EXPECT_EQ(passes, 2);

    // A month without documents: the notice, and the dialog again.
    passes = 0;
    OnDialog = [&passes](TFvConversionWnd& dialog) {
        // Index 5 is June, for which the fixture's folder has no documents.
        dialog.CBMonth->SetItemIndex(5);
        QTest::mouseClick(++passes == 1 ? dialog.BNext : dialog.BCancel, Qt::LeftButton);
    };
    frame->BFvImportClick();
    EXPECT_EQ(passes, 2);
    // The boxes were not cleared between the three attempts, so this single text also proves that
    // neither cancel asks or reports anything.
    EXPECT_EQ(BoxTexts(), QStringList({"Nie znaleziono dokumentów spełniających wskazane kryteria importu."}));

    EXPECT_TRUE(MonthEntries(*book).isEmpty());
    EXPECT_TRUE(MonthEntries(*LoadBook(bookId)).isEmpty());
    EXPECT_TRUE(Saves.isEmpty());
    // SetUp removed the file and only the saver creates it, so its absence means that nothing was
    // written.
    EXPECT_FALSE(QFileInfo::exists(DataFile));
}

TEST_F(FvImportCommandTest, TheCompanyChosenStaysWhenTheImportComesBackToTheDialog)
{
    // Ordwell keeps two companies besides its own folder and has the sawmill selected.
    QDir().mkpath(FvDataRoot());
    // Set up before the companies are made, so that an assertion that ends the test early still
    // removes them and later tests find Ordwell without companies.
    const auto cleanUp = qScopeGuard([] { RemoveOrdwellCompanies(); });
    const std::unique_ptr<TMultiStorage> ordwell = MakeOrdwellCompanies();
    ordwell->SetMode(2);
    // Item 0 is the sawmill, the first company MakeOrdwellCompanies adds. The choice has to be
    // saved to the settings file, since the import reads Ordwell's folder and not this object.
    ordwell->Select(ordwell->GetItem(0));
    ASSERT_TRUE(ordwell->SaveSettings(false));

    OpenMarch(true);
    QStringList shown; // the company shown at each showing of the dialog
    OnDialog = [&shown](TFvConversionWnd& dialog) {
        Vcl::TComboBox* companies = dialog.FvCompaniesFrame->CBCompany;
        // Noted before anything is changed, so each text is what the dialog itself came up with;
        // the size after this line is the number of the showing.
        shown << companies->currentText();
        switch (shown.size()) {
        case 1: // The user takes Ordwell's own folder, in June: no documents there.
            // The key is sent through the window, so the company list needs the focus first. One
            // step up from the sawmill reaches Ordwell's own folder.
            companies->setFocus();
            Testing::KeyThroughWindow(&dialog, Qt::Key_Up);
            dialog.CBMonth->SetItemIndex(5);
            Testing::ClickThroughWindow(dialog.BNext);
            break;
        case 2: // Then March, whose review is cancelled.
            dialog.CBMonth->SetItemIndex(2);
            Testing::ClickThroughWindow(dialog.BNext);
            break;
        default:
            Testing::ClickThroughWindow(dialog.BCancel);
        }
    };
    OnReview = [](TImportedBookItemsWnd& review) { Testing::ClickThroughWindow(review.BCancel); };
    QTest::mouseClick(frame->BFvImport, Qt::LeftButton);
    const QString own = QStringLiteral("Domyślna (tryb pojedynczej firmy)");
    // The first showing follows Ordwell's selection; the second comes after the notice and the
    // third after the cancelled review, and both keep the user's choice.
    EXPECT_EQ(shown, QStringList({QStringLiteral("Tartak Łęczyca"), own, own}));
    EXPECT_EQ(BoxTexts(), QStringList({"Nie znaleziono dokumentów spełniających wskazane kryteria importu."}));
    EXPECT_TRUE(MonthEntries(*book).isEmpty());
}

TEST_F(FvImportCommandTest, AStoreThatCannotBeOpenedIsReportedInPolishAndNothingIsAdded)
{
    OpenMarch(true);
    // The fixture's "ow.dat" lies one level down, in the "ordwell" subfolder, so this folder has
    // no database to open. TearDown puts the saved directory back.
    Settings()->SetFvDirectory(Folder->path());
    OnDialog = [](TFvConversionWnd& dialog) { QTest::mouseClick(dialog.BNext, Qt::LeftButton); };
    QTest::mouseClick(frame->BFvImport, Qt::LeftButton);
    EXPECT_EQ(DialogShowings, 1) << "the error ends the import; the application shows it";
    EXPECT_EQ(BoxTexts(), QStringList({"Nie można odczytać bazy danych programu Ordwell."}));
    EXPECT_TRUE(MonthEntries(*book).isEmpty());
    EXPECT_TRUE(Saves.isEmpty());
    // The current factory is global state, and the import has to leave qm's own one current even
    // when it ends in an error, or objects created later would come from the wrong model.
    EXPECT_EQ(TDataObjectFactory::GetCurrent(), Qmdataspace::GetQmDataObjectFactory());
}

} // namespace
