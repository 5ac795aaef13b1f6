// The import dialog as the user meets it: its first defaults, the book's VAT deciding what can
// be chosen, the dates of the chosen month, the Ordwell companies and the missing folder.
#include "fvimporttest.h"

#include "foundation/numbers.h"
#include "foundation/windows/appsettingsframe.h"
#include "invoices/import/fvcompaniesframe.h"
#include "invoices/import/fvconversionwnd.h"
#include "invoices/import/fvimportwindows.h"
#include "invoices/import/fvsettingswnd.h"
#include "ledger/windows/bookaccountframe.h"
#include "ledger/windows/vatqualificationframe.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/updownplace.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"
#include "storage/multistorage.h"
#include "storage/multistorageitem.h"

#include <QTest>

namespace {

// Gives each test a fresh dialog and runs it through ShowFor, which calls the test's function
// while the dialog is open and returns the modal result. The window belongs to the fixture, so
// several showings in one test share it and reveal what the dialog remembers in between.
class FvConversionWndTest : public FvImportFixture {
protected:
    void SetUp() override
    {
        FvImportFixture::SetUp();
        // Static, so it outlives the window: without the reset, a window made by a later test
        // would not take its first defaults.
        TFvConversionWnd::FDefaultsApplied = false;
        // The first showing reads these two values as the general sales account and the domestic
        // VAT qualification.
        Settings()->SetBookItemSalesAccount(2);
        Settings()->SetBookItemSalesVatQualification(2);
        window = std::make_unique<TFvConversionWnd>();
        Translate(window.get());
    }
    void TearDown() override
    {
        // The dialog goes before the base fixture is torn down, as it works with the settings and
        // folders set up there.
        window.reset();
        // Drops hooks a test has installed, such as MakeSettingsPage, so that they do not reach
        // the next test.
        FvImportWindows() = TFvImportWindows();
        FvImportFixture::TearDown();
    }
    // The dialog shown for a month of a book, the test acting while it is open.
    int ShowFor(Qmdataspace::TBook& book, int month, const std::function<void(TFvConversionWnd&)>& act)
    {
        window->FBookMonth = Month(book, month);
        // Reads the companies again for each showing, so a test must set the Ordwell folder before
        // it calls ShowFor.
        window->ReloadCompanies();
        // Capturing by reference is enough because act runs inside the ShowModal call below.
        dialogs.OnModal = [&](Vcl::TForm&) { act(*window); };
        const int result = window->ShowModal();
        // The month belongs to the caller's book, a local of the test, while the window lives on
        // until TearDown; the pointer must not outlast the book.
        window->FBookMonth = nullptr;
        return result;
    }
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void Screenshot(QWidget& widget, const char* name)
    {
        Testing::SaveScreenshot(&widget, QString::fromLatin1(name));
    }

    std::unique_ptr<TFvConversionWnd> window;
};

TEST_F(FvConversionWndTest, TheFirstShowingTakesTheDefaultsAndLaterShowingsKeepTheUsersChoices)
{
    auto book = LoadBook(StoreBook(true));
    // Month 7 of the book has to come up as "lipiec", with the book's year beside it.
    ShowFor(*book, 7, [](TFvConversionWnd& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Import danych z programu Ordwell"));
        EXPECT_EQ(w.PageControl->currentWidget(), w.TSSource);
        EXPECT_EQ(w.CBMonth->currentText(), QStringLiteral("lipiec"));
        EXPECT_EQ(w.EYearM->text(), QStringLiteral("2024"));
        // This and the next value are the ones SetUp stored in the settings.
        EXPECT_EQ(w.GetGeneralSalesAccount(), 2u);
        EXPECT_EQ(w.GetDomesticVatQualification(), 2u);
        EXPECT_EQ(w.GetICVatQualification(), 4u);
        EXPECT_EQ(w.GetExportVatQualification(), 8u);
        EXPECT_EQ(w.GetInternalAccount(), 6u);
        EXPECT_EQ(w.GetInternalVatQualification(), 64u);
        EXPECT_EQ(w.GetRRAccount(), 3u);
        EXPECT_EQ(w.GetRRVatQualification(), 1024u);
        // The types behind CBVat, CBCrt and CBInternal, the three boxes ticked at first.
        EXPECT_EQ(FvDocumentKindsText(w.GetDocumentKinds()), QStringLiteral("1;5;8"));
        EXPECT_TRUE(w.GetBookIntoPkpir());
        EXPECT_TRUE(w.GetBookIntoVat());
        EXPECT_EQ(w.GetPkpirBookingMethod(), 1u);
        EXPECT_FALSE(w.CBVatBookingMethod->isEnabled());
        EXPECT_TRUE(w.BNext->isEnabled());
        // Type 3, the RR kind, is not among the ticked ones, so its block is disabled.
        EXPECT_FALSE(w.LRRAccount->isEnabled());
        EXPECT_EQ(w.FvCompaniesFrame->CBCompany->currentText(), QStringLiteral("Domyślna (tryb pojedynczej firmy)"));
        Screenshot(w, "fvconversionwnd-source.png");
        // Leaves the dialog on the second page on purpose: the next showing must open on TSSource
        // again.
        w.PageControl->setCurrentWidget(w.TSConversion);
        Screenshot(w, "fvconversionwnd-conversion.png");
        // The user's own choices.
        w.ICVatQualificationFrame->SetQualification(2);
        // The list counts from 0 and the booking methods from 1, so index 1 is read back as method
        // 2 in the second showing.
        w.CBPkpirBookingMethod->SetItemIndex(1);
        // Even a cancelled dialog keeps the choices made in it, as the second showing checks.
        Click(w.BCancel);
    });
    // Changed between the showings to tell the two sources apart: a dialog that read the settings
    // again would answer 1, not 2.
    Settings()->SetBookItemSalesAccount(1);
    const int result = ShowFor(*book, 3, [](TFvConversionWnd& w) {
        // The month, unlike the user's choices, is taken anew from the book at each showing.
        EXPECT_EQ(w.CBMonth->currentText(), QStringLiteral("marzec"));
        EXPECT_EQ(w.PageControl->currentWidget(), w.TSSource);
        EXPECT_EQ(w.GetICVatQualification(), 2u);
        EXPECT_EQ(w.GetGeneralSalesAccount(), 2u) << "the settings are read on the first showing only";
        EXPECT_EQ(w.GetPkpirBookingMethod(), 2u);
        Click(w.BNext);
    });
    EXPECT_EQ(result, Vcl::mrOk);
    EXPECT_EQ(window->GetCompanyFolder(), ProgramFolder);
}

// The year's up-down stands on the year field's right edge, as high as the field, the two
// within the field's own width, which its row gives it under the month's list.
TEST_F(FvConversionWndTest, TheYearsUpDownStandsOnTheFieldsRightEdgeWithinTheYearsRoom)
{
    auto book = LoadBook(StoreBook(true));
    ShowFor(*book, 7, [](TFvConversionWnd& w) {
        // Lets pending layout events run first, since the checks below read the controls' final
        // geometry.
        QCoreApplication::processEvents();
        EXPECT_TRUE(Testing::UpDownOnItsField(w.UDYear, w.EYearM->sizeHint().width()));
        EXPECT_EQ(w.EYearM->x(), w.CBMonth->x());
        Click(w.BCancel);
    });
}

TEST_F(FvConversionWndTest, ABookWithoutVatLeavesOnlyTheBookToPostInto)
{
    // False stores a book without VAT, which is what switches the VAT half of the dialog off.
    auto book = LoadBook(StoreBook(false));
    ShowFor(*book, 3, [](TFvConversionWnd& w) {
        EXPECT_FALSE(w.CBBookIntoVat->Checked());
        EXPECT_FALSE(w.CBBookIntoVat->isEnabled());
        for (QWidget* control : std::initializer_list<QWidget*>{
                 w.DomesticVatQualificationFrame, w.ICVatQualificationFrame, w.ExportVatQualificationFrame,
                 w.InternalVatQualificationFrame, w.RRVatQualificationFrame, w.LGeneralSalesVatQualification})
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        EXPECT_TRUE(w.GeneralSalesAccountFrame->isEnabled());
        EXPECT_TRUE(w.BNext->isEnabled());
        // With VAT already off, clearing this box removes the last target, so going on is blocked
        // until it is ticked again.
        Click(w.CBBookIntoPkpir);
        EXPECT_FALSE(w.CBPkpirBookingMethod->isEnabled());
        EXPECT_FALSE(w.BNext->isEnabled()) << "nothing left to post into";
        Click(w.CBBookIntoPkpir);
        EXPECT_TRUE(w.BNext->isEnabled());
    });
    // Ticking the VAT box again is the user's only way back: the dialog never ticks it.
    auto vatBook = LoadBook(StoreBook(true));
    // The same window now meets a book with VAT: the box can be used again but stays cleared from
    // the showing before.
    ShowFor(*vatBook, 3, [](TFvConversionWnd& w) {
        EXPECT_FALSE(w.CBBookIntoVat->Checked());
        EXPECT_TRUE(w.CBBookIntoVat->isEnabled());
    });
}

TEST_F(FvConversionWndTest, TheKindsTickedDecideWhichBlocksAndWhetherToGoOn)
{
    auto book = LoadBook(StoreBook(true));
    ShowFor(*book, 3, [](TFvConversionWnd& w) {
        // Clears the three kinds ticked by default, leaving none, which alone is enough to block
        // going on.
        Click(w.CBVat);
        Click(w.CBCrt);
        Click(w.CBInternal);
        EXPECT_TRUE(w.GetDocumentKinds().none());
        EXPECT_FALSE(w.BNext->isEnabled());
        Click(w.CBRR);
        EXPECT_TRUE(w.BNext->isEnabled());
        EXPECT_EQ(FvDocumentKindsText(w.GetDocumentKinds()), QStringLiteral("3"));
        EXPECT_TRUE(w.RRAccountFrame->isEnabled());
        EXPECT_TRUE(w.RRVatQualificationFrame->isEnabled());
        // The accounts and qualifications of kinds that are not ticked are disabled, while the RR
        // ones above have come on.
        for (QWidget* control : std::initializer_list<QWidget*>{w.GeneralSalesAccountFrame,
                                                                w.DomesticVatQualificationFrame,
                                                                w.InternalAccountFrame, w.LInternalVatQualification})
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        // A click toggles, and all seven boxes are clear at this point, so each becomes ticked. RR
        // is still ticked from before, which makes eight types with its 3.
        for (Vcl::TCheckBox* box : {w.CBVatMP, w.CBMargin, w.CBReceipt, w.CBDaily, w.CBVat, w.CBCrt, w.CBInternal})
            Click(box);
        EXPECT_EQ(FvDocumentKindsText(w.GetDocumentKinds()), QStringLiteral("1;2;3;5;7;8;9;10"));
    });
}

// The kinds' boxes are wider than their captions: a click in the room beside a caption ticks
// or clears the box, as on the caption itself.
TEST_F(FvConversionWndTest, AClickBesideAKindsCaptionTicksItsBox)
{
    auto book = LoadBook(StoreBook(true));
    ShowFor(*book, 3, [](TFvConversionWnd& w) {
        // The keys and clicks below go through the window, and the focus check needs it active, so
        // the test waits for activation first.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // Ctrl+Tab turns to the second page, where the kinds' boxes are; they must be on the
        // visible page to be clicked through the window.
        Testing::KeyThroughWindow(&w, Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(w.PageControl->currentWidget(), w.TSConversion);
        // Four pixels inside the right edge lies beside the caption but still within the box's own
        // width.
        for (Vcl::TCheckBox* box : {w.CBVat, w.CBCrt})
            Testing::ClickThroughWindowAt(box, QPoint(box->width() - 4, box->height() / 2));
        Testing::ClickThroughWindowAt(w.CBDaily, QPoint(w.CBDaily->width() - 4, w.CBDaily->height() / 2));
        // Starts from 1;5;8: the two clicks clear 1 and 5, and CBDaily adds 10.
        EXPECT_EQ(FvDocumentKindsText(w.GetDocumentKinds()), QStringLiteral("8;10"));
        EXPECT_TRUE(w.CBDaily->hasFocus());
        Testing::KeyThroughWindow(&w, Qt::Key_Escape);
    });
}

// Going on depends on the ticked kinds and targets only: a qualification not chosen does not
// hold "Dalej >>" back.
TEST_F(FvConversionWndTest, GoingOnDoesNotWaitForAChosenQualification)
{
    // Must come before the first showing, the one that reads the settings; 0 stands for no
    // qualification chosen.
    Settings()->SetBookItemSalesVatQualification(0);
    auto book = LoadBook(StoreBook(true));
    ShowFor(*book, 3, [](TFvConversionWnd& w) {
        EXPECT_EQ(w.GetDomesticVatQualification(), 0u);
        EXPECT_TRUE(w.DomesticVatQualificationFrame->isEnabled());
        EXPECT_TRUE(w.BNext->isEnabled());
    });
}

TEST_F(FvConversionWndTest, ThePeriodIsTheWholeChosenMonth)
{
    struct Case {
        int Index;
        int Year;
        const char* Begin;
        const char* End;
    };
    // The index counts months from 0. December must end in its own year, and February must end on
    // the 29th in the leap year 2024 but on the 28th in 2023.
    const Case cases[] = {{11, 2019, "2019-12-01", "2019-12-31"},
                          {1, 2024, "2024-02-01", "2024-02-29"},
                          {1, 2023, "2023-02-01", "2023-02-28"},
                          {0, 2000, "2000-01-01", "2000-01-31"}};
    for (const Case& c : cases) {
        // Sets the controls directly without showing the dialog: the period follows from the month
        // and year fields alone.
        window->CBMonth->SetItemIndex(c.Index);
        window->UDYear->SetPosition(c.Year);
        EXPECT_EQ(DateToDBStr(window->GetBeginDate()), QString::fromLatin1(c.Begin));
        EXPECT_EQ(DateToDBStr(window->GetEndDate()), QString::fromLatin1(c.End));
    }
}

// The documents go into the month being edited whatever period they come from: every year
// the dialog offers, to its first and its last, goes on at once.
TEST_F(FvConversionWndTest, AnyOfferedYearAndMonthGoesOnWithoutAQuestion)
{
    auto book = LoadBook(StoreBook(true));
    const struct {
        int Year;
        int MonthIndex;
        const char* Begin;
    } cases[] = {{2000, 0, "2000-01-01"}, {2023, 11, "2023-12-01"}, {2024, 3, "2024-04-01"}, {2100, 11, "2100-12-01"}};
    for (const auto& c : cases) {
        // Message boxes from the case before must not count in the check for this one.
        dialogs.Boxes.clear();
        QString begin;
        const int result = ShowFor(*book, 3, [&c, &begin](TFvConversionWnd& w) {
            // Holds in each pass although the one before left another year in the field, because a
            // showing sets the year from the book's month.
            EXPECT_EQ(w.UDYear->Position(), 2024);
            // Goes from 2024 to the wanted year one click at a time, 24 down to 2000 or 76 up to
            // 2100. The limit of 200 turns a button that does nothing into a failed check instead
            // of an endless loop.
            for (int clicks = 0; clicks < 200 && w.UDYear->Position() != c.Year; ++clicks)
                Click(w.UDYear->Position() < c.Year ? w.UDYear->UpButton() : w.UDYear->DownButton());
            EXPECT_EQ(w.EYearM->text(), QString::number(c.Year));
            w.CBMonth->SetItemIndex(c.MonthIndex);
            begin = DateToDBStr(w.GetBeginDate());
            Click(w.BNext);
        });
        EXPECT_EQ(result, Vcl::mrOk) << c.Year;
        EXPECT_TRUE(dialogs.Boxes.isEmpty()) << c.Year;
        EXPECT_EQ(begin, QString::fromLatin1(c.Begin));
    }
}

TEST_F(FvConversionWndTest, WithoutTheOrdwellFolderGoingOnExplainsWhatToDo)
{
    auto book = LoadBook(StoreBook(true));
    // Two ways to have no usable folder: none set, and a path that does not exist.
    for (const QString& folder : {QString(), Folder->filePath(QStringLiteral("missing"))}) {
        Settings()->SetFvDirectory(folder);
        dialogs.Boxes.clear();
        const int result = ShowFor(*book, 3, [](TFvConversionWnd& w) {
            EXPECT_FALSE(w.FvCompaniesFrame->CBCompany->isEnabled());
            EXPECT_EQ(w.FvCompaniesFrame->CBCompany->count(), 0);
            // Going on is tried from the second page, so that the return to TSSource, where the
            // folder can be put right, shows.
            w.PageControl->setCurrentWidget(w.TSConversion);
            Click(w.BNext);
            // The click must leave the dialog open. As nothing closes it afterwards, the showing
            // ends as cancelled, which the result below confirms.
            EXPECT_EQ(w.ModalResult(), Vcl::mrNone);
            EXPECT_EQ(w.PageControl->currentWidget(), w.TSSource);
        });
        EXPECT_EQ(result, Vcl::mrCancel);
        ASSERT_EQ(dialogs.Boxes.size(), 1);
        EXPECT_EQ(dialogs.Boxes[0].Text,
                  QStringLiteral("Aby zamimportować dane z programu Ordwell, należy najpierw podać prawidłową ścieżkę "
                                 "do jego katalogu. Można to zrobić również w tym oknie klikając przycisk Ustawienia."));
    }
}

// Ordwell's companies as its own multi-company mode keeps them.
TEST_F(FvConversionWndTest, TheCompaniesOfOrdwellAreListedWithItsSelectedOneChosen)
{
    const QString root = FvDataRoot();
    EXPECT_EQ(root, Folder->filePath(QStringLiteral("data-root/Ordwell")));
    TFvCompaniesFrame frame;
    // The data root does not exist yet; loading creates it and still offers the default entry,
    // whose folder is the program's own.
    frame.LoadCompanies();
    EXPECT_EQ(frame.CBCompany->count(), 1) << "a missing data root lists the default entry only";
    EXPECT_TRUE(QFileInfo(root).isDir()) << "a missing data root is made";
    EXPECT_EQ(frame.GetSelectedFolder(), ProgramFolder);

    // Adds two companies, which the frame lists after the default entry, three in all.
    const std::unique_ptr<TMultiStorage> ordwell = MakeOrdwellCompanies();
    frame.LoadCompanies();
    EXPECT_EQ(frame.CBCompany->count(), 3);
    EXPECT_EQ(frame.CBCompany->ItemIndex(), 0) << "single-company mode without the list file";
    EXPECT_EQ(frame.CBCompany->itemText(2), QStringLiteral("Skład Opału"));

    // The mode and selection have to be saved before the frame loads again, since it goes by what
    // Ordwell has stored, not by this object.
    ordwell->SetMode(2);
    ordwell->Select(ordwell->GetItem(1));
    ASSERT_TRUE(ordwell->SaveSettings(false));
    frame.LoadCompanies();
    // Item 1 of the storage is entry 2 of the list, because the default entry takes place 0.
    EXPECT_EQ(frame.CBCompany->ItemIndex(), 2);
    EXPECT_EQ(frame.GetSelectedFolder(), root + QStringLiteral("/002"));
    // Leaves none of the made companies behind.
    RemoveOrdwellCompanies();
}

// A page of the Ordwell folder as the shell would bring it.
class TFakeFvSettingsPage : public TAppSettingsFrame {
public:
    TFakeFvSettingsPage(Vcl::TComponent* owner, QWidget* parent) : TAppSettingsFrame(owner, parent)
    {
        Edit = new Vcl::TEdit(this, this);
    }
    void LoadSettings() override { Edit->setText(Settings()->FvDirectory()); }
    // Trims the text, so the padded path entered by the test below is stored without its blanks.
    void SaveSettings() override { Settings()->SetFvDirectory(Edit->text().trimmed()); }
    Vcl::TEdit* Edit;
};

TEST_F(FvConversionWndTest, TheSettingsButtonChangesTheOrdwellFolderAndTheList)
{
    // The settings window gets its page from this hook, so it has to be in place before BSettings
    // is clicked.
    FvImportWindows().MakeSettingsPage = [](Vcl::TComponent* owner, QWidget* parent) -> TAppSettingsFrame* {
        return new TFakeFvSettingsPage(owner, parent);
    };
    int settingsWrites = 0;
    // Counts the saves and checks that the dialog does not ask for a quiet one.
    BookWindows().SaveSettings = [&](bool quiet) {
        EXPECT_FALSE(quiet);
        ++settingsWrites;
        return true;
    };
    Settings()->SetFvDirectory(QString());
    auto book = LoadBook(StoreBook(true));
    ShowFor(*book, 3, [this](TFvConversionWnd& w) {
        EXPECT_FALSE(w.FvCompaniesFrame->CBCompany->isEnabled());
        ASSERT_TRUE(w.BSettings->isEnabled());
        // The settings window opens as a second modal form inside the first, so the handler is
        // replaced to act on that one; this must happen before the click on BSettings.
        dialogs.OnModal = [](Vcl::TForm& form) {
            EXPECT_EQ(form.Name(), QStringLiteral("FvSettingsWnd"));
            auto* settings = dynamic_cast<TFvSettingsWnd*>(&form);
            ASSERT_NE(settings, nullptr);
            EXPECT_EQ(settings->windowTitle(), QStringLiteral("Ordwell - ustawienia"));
            static_cast<TFakeFvSettingsPage*>(settings->Page())->Edit->setText(QStringLiteral("  ") + ProgramFolder);
            Click(settings->BOK);
        };
        Click(w.BSettings);
        // The list is loaded again as soon as the settings are accepted, while the import dialog
        // is still open.
        EXPECT_TRUE(w.FvCompaniesFrame->CBCompany->isEnabled());
        EXPECT_EQ(w.GetCompanyFolder(), ProgramFolder);
    });
    // Accepting the settings window saves once, and the import dialog itself adds no further save.
    EXPECT_EQ(settingsWrites, 1);
    EXPECT_EQ(Settings()->FvDirectory(), ProgramFolder);
}

} // namespace
