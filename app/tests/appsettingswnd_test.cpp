// The "Ustawienia" dialog driven as a user drives it, through the main window's command, over a
// data folder of the test's own with the real glossa and the Polish texts.
#include "app/appsettingswnd.h"
#include "app/closing.h"
#include "app/mainwndwindows.h"
#include "app/pagelayoutframe.h"
#include "app/qm510mor18.h"
#include "app/receiptcommands.h"
#include "app/settingspagebook.h"
#include "app/settingspagecompany.h"
#include "app/settingspagedatabase.h"
#include "app/settingspagedeclarations.h"
#include "app/settingspagedocuments.h"
#include "app/settingspagefv.h"
#include "app/settingspagerecords.h"
#include "app/startup.h"
#include "app/startupmessagebox.h"
#include "apptestfolders.h"

#include "foundation/glossastartup.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/pagelayoutparams.h"
#include "foundation/windows/seqnomodeframe.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "gui/framework/xdi.h"
#include "ledger/windows/bookaccountframe.h"
#include "ledger/windows/companyframe.h"
#include "ledger/windows/documentwindows.h"
#include "ledger/windows/seqnotemplateswnd.h"
#include "ledger/windows/vatqualificationframe.h"
#include "platform/os/resources.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/updownplace.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bevel.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/screen.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Puts a small running program around each test: settings, glossa and store work on a data folder
// of the test's own, and TQM510MOR18 is the main window whose ASettings command opens the dialog.
// A test typically puts values into Settings(), works the dialog inside RunSettings, and then
// checks Settings() or the bytes of the settings file. The dialog and its pages are reached
// through global accessors, so a test can look at a page's controls without searching the dialog
// for them.
class AppSettingsWndTest : public ::testing::Test, protected TAppTestFolders {
protected:
    void SetUp() override
    {
        // The order counts: the test's folders come before the settings and the store, and the
        // main window is made only after the texts and the window hooks are in place. A failed
        // ASSERT_TRUE leaves SetUp at once, and googletest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(Enter());
        RecreateSettings();
        PrepareDataFolders();
        TStartupMessageBox sink;
        ASSERT_TRUE(Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qm")),
                                              Vcl::Application()));
        LoadDatabase();
        // MainWndWindows is shared by the whole process. It is emptied before UseAppSettingsWnd
        // and once more in TearDown, so that what one test hooks in does not reach the next.
        MainWndWindows() = TMainWndWindows();
        UseAppSettingsWnd();
        GetXDI()->SetMode(0);
        wnd = new TQM510MOR18(Vcl::Application());
        Guiglossa::Glossa().QDX_UpdateAll();
    }
    void TearDown() override
    {
        // Undoes SetUp from its end: the window first, then the hooks, then the folders. When
        // SetUp stopped early wnd is still null, and deleting a null pointer does nothing.
        delete wnd;
        MainWndWindows() = TMainWndWindows();
        Leave();
    }
    // Gives the raw bytes of the settings file, so that a test can check line ends and the code
    // page as well as the values. A file that cannot be opened gives an empty array, in which no
    // expected line is found.
    static QByteArray Ini()
    {
        QFile file(SettingsFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Runs the main window's settings command; `act` works the dialog as the user would.
    void RunSettings(const std::function<void(TAppSettingsWnd&)>& act)
    {
        // The handler runs for each form shown modally, also for those opened from within the
        // settings dialog, such as the numbering hint. The cast lets act see the settings dialog
        // alone.
        dialogs.OnModal = [&act](Vcl::TForm& form) {
            if (auto* dialog = dynamic_cast<TAppSettingsWnd*>(&form))
                act(*dialog);
        };
        wnd->FindAction(QStringLiteral("ASettings"))->Execute();
        // The handler holds a reference to act, which may end with this call, so it must not stay
        // installed after the dialog has closed.
        dialogs.OnModal = nullptr;
    }
    // Changes the page directly, without the list. Tests in which the user's way to the page
    // matters click the list's row through the window instead.
    static void Select(TAppSettingsWnd& dialog, TAppSettingsFrame* page) { dialog.SelectPage(page); }
    // Sends the click straight to the button, so controls on a page that is not selected can be
    // worked too. Where hit testing or the focus matters the tests use
    // Testing::ClickThroughWindow.
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void Type(QLineEdit* edit, const QString& text)
    {
        // The old text is removed first, so what is typed replaces it, and typing an empty string
        // simply clears the field. The Ordwell test relies on that to verify an empty folder.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // Key by key, Polish letters included (they have no key code of their own).
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    static void Pick(QComboBox* combo, int index)
    {
        // As from the drop-down: the list reports the item the user activated.
        combo->setCurrentIndex(index);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex. Without
        // this line a handler listening to activated would not run, though the combo would show
        // the new entry.
        emit combo->activated(index);
    }

    // Stands in for the user at modal forms and message boxes. It keeps the names of the forms
    // shown in Modal and the boxes in Boxes, and answers a box with BoxAnswer.
    TRecordingDialogService dialogs;
    TQM510MOR18* wnd = nullptr;
};

TEST_F(AppSettingsWndTest, SevenPagesInOrderWithTheCompanyPageSelected)
{
    // The dialog can be asked for its pages before it is shown, so the captions are read here
    // without running the command.
    TAppSettingsWnd* dialog = AppSettingsWnd();
    EXPECT_EQ(dialog->Caption(), QStringLiteral("Ustawienia"));
    QStringList captions;
    for (int i = 0; i < dialog->GetPageCount(); ++i)
        captions << dialog->PagesList->topLevelItem(i)->text(0);
    // Other tests click the list's rows by number and depend on this order: row 0 is "Firma", 2
    // "Dowody księgowe", 3 "Deklaracje" and 6 "Ordwell".
    EXPECT_EQ(captions, QStringList({QStringLiteral("Firma"), QStringLiteral("Księga"),
                                     QStringLiteral("Dowody księgowe"), QStringLiteral("Deklaracje"),
                                     QStringLiteral("Ewidencje"), QStringLiteral("Baza danych"),
                                     QStringLiteral("Ordwell")}));
    EXPECT_TRUE(wnd->FindAction(QStringLiteral("ASettings"))->Enabled());
    RunSettings([](TAppSettingsWnd& shown) {
        EXPECT_EQ(shown.GetSelectedPage(), SettingsPageCompany());
        EXPECT_EQ(shown.TitlePanel->Caption(), QStringLiteral("Firma"));
    });
}

TEST_F(AppSettingsWndTest, TheDialogOpensAtItsDesignSizeWithTheBottomPanelWhereItWasLaidOut)
{
    RunSettings([](TAppSettingsWnd& dialog) {
        // A client area of 602 x 722 whatever its pages hold, the bottom panel at 669 with OK at
        // 338 and Cancel at 472.
        EXPECT_EQ(dialog.size(), QSize(602, 722));
        // A control's own position is relative to its parent, and the buttons may lie deeper than
        // the dialog itself. Mapping the corner to the dialog gives all four cases one scale.
        auto at = [&dialog](QWidget* control) { return QRect(control->mapTo(&dialog, QPoint(0, 0)), control->size()); };
        // The panel ends with the dialog: 669 + 53 = 722. The top of OK is taken from the button
        // itself, so its own case fixes only the left edge and the size, while the case for Cancel
        // demands that the two buttons stand at the same height. Cancel ends at 472 + 113 = 585,
        // which is 17 short of the right edge.
        const struct {
            const char* name;
            QRect shown;
            QRect expected;
        } cases[] = {
            {"Panel1", at(dialog.Panel1), QRect(0, 669, 602, 53)},
            {"Bevel1", at(dialog.Bevel1), QRect(0, 669, 602, 2)},
            {"BOK", at(dialog.BOK), QRect(338, at(dialog.BOK).y(), 113, 32)},
            {"BCancel", at(dialog.BCancel), QRect(472, at(dialog.BOK).y(), 113, 32)},
        };
        for (const auto& c : cases)
            EXPECT_EQ(c.shown, c.expected) << c.name;
        Click(dialog.BCancel);
    });
}

TEST_F(AppSettingsWndTest, ThePageListAndTheContentPanelStandAsDesigned)
{
    RunSettings([](TAppSettingsWnd& dialog) {
        // The list 174 wide with its one column 163 (not the list's client width); right of it a
        // title bar of 24 over the content panel of 645, together the height above the buttons.
        auto at = [&dialog](QWidget* control) { return QRect(control->mapTo(&dialog, QPoint(0, 0)), control->size()); };
        // The parts meet without a gap: across, 174 + 428 = 602, the dialog's width; down, 24 +
        // 645 = 669, where the bottom panel begins.
        EXPECT_EQ(at(dialog.PagesList), QRect(0, 0, 174, 669));
        EXPECT_EQ(dialog.PagesList->columnWidth(0), 163);
        EXPECT_EQ(at(dialog.TitlePanel), QRect(174, 0, 428, 24));
        EXPECT_EQ(at(dialog.ContentPanel), QRect(174, 24, 428, 645));
        // The user's page stands in the content panel and the column keeps its width when he
        // goes to another page.
        Testing::ClickThroughWindowAt(dialog.PagesList->viewport(),
                                      dialog.PagesList->visualItemRect(dialog.PagesList->topLevelItem(3)).center());
        EXPECT_EQ(dialog.GetSelectedPage(), SettingsPageDeclarations());
        EXPECT_EQ(dialog.TitlePanel->Caption(), QStringLiteral("Deklaracje"));
        // A page's geometry is relative to the panel it stands in, so an origin of (0, 0) with the
        // panel's full size of 428 x 645 means that the page fills the panel.
        EXPECT_EQ(SettingsPageDeclarations()->geometry(), QRect(QPoint(0, 0), QSize(428, 645)));
        EXPECT_EQ(dialog.PagesList->columnWidth(0), 163);
        Click(dialog.BCancel);
    });
}

TEST_F(AppSettingsWndTest, OkStoresTrimmedDeclarantAndExemptRateInTheSettingsFile)
{
    // The spaces around the typed texts are there to be trimmed at OK: " Jan " has to arrive as
    // "Jan". The two pages are edited in one showing, so a single OK must store them both.
    RunSettings([](TAppSettingsWnd& dialog) {
        TSettingsPageDeclarations* page = SettingsPageDeclarations();
        Select(dialog, page);
        Type(page->EVat7FirstName, QStringLiteral(" Jan "));
        Type(page->EVat7TaxOffice, QStringLiteral("Urząd Skarbowy Warszawa-Śródmieście "));
        Select(dialog, SettingsPageBook());
        // The field takes words as well as numbers: "zw." is stored as the rate -1, and "n.p.",
        // typed in the second showing, as -2.
        Type(SettingsPageBook()->CBTaxRate->lineEdit(), QStringLiteral("zw."));
        Click(dialog.BOK);
    });
    // The expected lines end in \r\n, so a trailing space left in a value would break the match.
    // In the tax office's line the letters d and c are written as \x64 and \x63 where they follow
    // an escaped letter, because a hex escape takes in all the hex digits after it: "\xB9d" would
    // be read as the single number B9D.
    const QByteArray ini = Ini();
    EXPECT_TRUE(ini.contains("Vat7FirstName=Jan\r\n")) << ini.constData();
    EXPECT_TRUE(ini.contains("BookItemVatRate=-1\r\n")) << ini.constData();
    // qm.ini keeps the Polish letters in the Windows code page.
    EXPECT_TRUE(ini.contains("Vat7TaxOffice=Urz\xB9\x64 Skarbowy Warszawa-\x8Cr\xF3\x64mie\x9C\x63ie\r\n"));
    EXPECT_DOUBLE_EQ(Settings()->BookItemVatRate(), -1.0);

    // The second showing tests the way back: the stored -1 has to appear as "zw." again, not as a
    // number, and the name without its spaces.
    RunSettings([](TAppSettingsWnd& dialog) {
        EXPECT_EQ(SettingsPageBook()->CBTaxRate->currentText(), QStringLiteral("zw."));
        EXPECT_EQ(SettingsPageDeclarations()->EVat7FirstName->text(), QStringLiteral("Jan"));
        Type(SettingsPageBook()->CBTaxRate->lineEdit(), QStringLiteral("n.p."));
        Click(dialog.BOK);
    });
    EXPECT_DOUBLE_EQ(Settings()->BookItemVatRate(), -2.0);
}

// The book page translated while its rate field holds a rate the user typed, one of no entry:
// the rate stays. A chosen rate whose entry the language gives anew is chosen again, its field
// showing the entry's new text.
TEST_F(AppSettingsWndTest, ATypedRateOutlivesTheTranslationOfItsPageAndAChosenOneStaysChosen)
{
    RunSettings([](TAppSettingsWnd& dialog) {
        Select(dialog, SettingsPageBook());
        Vcl::TComboBox* rate = SettingsPageBook()->CBTaxRate;
        Type(rate->lineEdit(), QStringLiteral("12"));
        // The rate 12 matches no entry, so the combo has a text but no chosen index. That is the
        // state in which refilling the list could lose what the user typed.
        ASSERT_EQ(rate->ItemIndex(), -1);
        ASSERT_TRUE(Guiglossa::Glossa().QDX_UpdateMe(static_cast<Vcl::TComponent*>(SettingsPageBook())));
        EXPECT_EQ(rate->currentText(), QStringLiteral("12"));
        EXPECT_EQ(rate->ItemIndex(), -1);
        // Shows that the translation did fill the list, so the typed text was kept through a real
        // update.
        EXPECT_EQ(rate->Item(6), QStringLiteral("zw."));

        // Now the other case, a rate chosen from the list. Entry 1 is given the text "8 %" and the
        // field follows it; after the update both the entry and the field must read "8" with the
        // index still 1, so the choice goes by the entry's place and not by its old text.
        Pick(rate, 1);
        // An entry as a former language left it.
        rate->SetItem(1, QStringLiteral("8 %"));
        ASSERT_EQ(rate->currentText(), QStringLiteral("8 %"));
        ASSERT_TRUE(Guiglossa::Glossa().QDX_UpdateMe(static_cast<Vcl::TComponent*>(SettingsPageBook())));
        EXPECT_EQ(rate->Item(1), QStringLiteral("8"));
        EXPECT_EQ(rate->ItemIndex(), 1);
        EXPECT_EQ(rate->currentText(), QStringLiteral("8"));
        Click(dialog.BCancel);
    });
}

TEST_F(AppSettingsWndTest, CancelAfterChangesOnEveryPageLeavesFileAndSettingsUntouched)
{
    // Writes the file first, so that the later comparison has real contents on both sides. If no
    // file existed, two empty arrays would compare equal and prove nothing.
    ASSERT_TRUE(SaveSettings(true));
    const QByteArray before = Ini();
    // The settings in memory are compared as well, since an edit could reach them without being
    // written to the file.
    const QString settingsBefore = Settings()->AsString();
    RunSettings([](TAppSettingsWnd& dialog) {
        // At least one control on each of the seven pages is changed, by radio button, text,
        // combo, reset button or check box, so a page that wrote its values before OK would show
        // up in the comparison below.
        Click(SettingsPageCompany()->CompanyFrame->RBPartnership);
        Type(SettingsPageCompany()->CompanyFrame->EFullName, QStringLiteral("Spółka Żółw"));
        Pick(SettingsPageBook()->PurchaseBookAccountFrame->Combo, 6);
        Type(SettingsPageBook()->BookPageLayoutFrame->EFontSize, QStringLiteral("9"));
        Pick(SettingsPageDocuments()->SeqNoModeFrame->CBSeqNoMode, 1);
        Type(SettingsPageDeclarations()->EVat7Phone, QStringLiteral("600 100 200"));
        Click(SettingsPageRecords()->EquipmentPageLayoutFrame->BReset);
        Click(SettingsPageDatabase()->CBDoAutobackup);
        Type(SettingsPageFv()->EFvDirectory, QStringLiteral("/opt/ordwell"));
        Click(dialog.BCancel);
    });
    EXPECT_EQ(Ini(), before);
    EXPECT_EQ(Settings()->AsString(), settingsBefore);
    // The abandoned edits are gone at the next showing.
    RunSettings([](TAppSettingsWnd&) {
        EXPECT_TRUE(SettingsPageCompany()->CompanyFrame->RBPerson->isChecked());
        // This 6 is an account number, not the entry picked above. Entry 6 of the combo stands for
        // account 9, so an edit that survived Cancel would give 9 here.
        EXPECT_EQ(SettingsPageBook()->PurchaseBookAccountFrame->GetAccount(), 6);
        EXPECT_TRUE(SettingsPageDeclarations()->EVat7Phone->text().isEmpty());
        // The click in the first showing had switched this box off; it is on again because the
        // page takes its state from the settings anew.
        EXPECT_TRUE(SettingsPageDatabase()->CBDoAutobackup->Checked());
    });
}

TEST_F(AppSettingsWndTest, DefaultsOfEachLayoutClassShowWithoutTouchingTheStoredLayout)
{
    // The stored values are chosen to differ from the defaults (margin 33 against 10, size 14
    // against 10), so that a reset can be told from a layout that was left as it was.
    Settings()->BookLayout()->SetFontName(QStringLiteral("Courier"));
    Settings()->BookLayout()->SetMarginLeft(33);
    Settings()->InternalReceiptLayout()->SetFontSize(14);
    struct TShownLayout {
        QString Font;
        int Size, Left, Top, Right, Bottom, Largest;
    };
    // Reads a layout as the frame shows it, numbers from the up-downs rather than from the edits.
    // Largest is the font size's upper limit, which depends on the class of layout: 10 for the
    // book, 20 for the internal receipt.
    auto shown = [](TPageLayoutFrame* frame) {
        return TShownLayout{frame->CBFontName->currentText(), frame->UDFontSize->Position(),
                            frame->UDMarginLeft->Position(),  frame->UDMarginTop->Position(),
                            frame->UDMarginRight->Position(), frame->UDMarginBottom->Position(),
                            frame->UDFontSize->Max()};
    };
    RunSettings([&](TAppSettingsWnd& dialog) {
        TPageLayoutFrame* book = SettingsPageBook()->BookPageLayoutFrame;
        EXPECT_EQ(book->UDMarginLeft->Position(), 33);
        Click(book->BReset);
        const TShownLayout b = shown(book);
        // The classic faces are installed fonts: the defaults find theirs.
        EXPECT_EQ(book->CBFontName->currentText(), QStringLiteral("Times New Roman"));
        // In the order of the tuple the book's defaults are font size 7, left 10, top 15, right
        // 10, bottom 15 and a largest size of 10. The receipt's, further down, are 10, four
        // margins of 15 and a largest size of 20.
        EXPECT_EQ(std::tie(b.Size, b.Left, b.Top, b.Right, b.Bottom, b.Largest), std::make_tuple(7, 10, 15, 10, 15, 10));
        // The edit must follow its up-down, as the reset sets the position and the user sees the
        // edit.
        EXPECT_EQ(book->EMarginLeft->text(), QStringLiteral("10"));
        // Plain edits: the numbers stand to the left, as in every edit of the program.
        for (QLineEdit* edit : {static_cast<QLineEdit*>(book->EFontSize), static_cast<QLineEdit*>(book->EMarginLeft)})
            EXPECT_TRUE(edit->alignment() & Qt::AlignLeft);

        TPageLayoutFrame* receipt = SettingsPageDocuments()->InternalReceiptPageLayoutFrame;
        EXPECT_EQ(receipt->UDFontSize->Position(), 14);
        Click(receipt->BReset);
        const TShownLayout r = shown(receipt);
        EXPECT_EQ(receipt->CBFontName->currentText(), QStringLiteral("Arial"));
        EXPECT_EQ(std::tie(r.Size, r.Left, r.Top, r.Right, r.Bottom, r.Largest), std::make_tuple(10, 15, 15, 15, 15, 20));
        Click(dialog.BCancel);
    });
    // Resetting fills the frame's controls and nothing else. After Cancel the stored font, margin
    // and size are still those set at the start; the showing below repeats the reset and ends with
    // OK, and only then do the defaults arrive.
    EXPECT_EQ(Settings()->BookLayout()->FontName(), QStringLiteral("Courier"));
    EXPECT_EQ(Settings()->BookLayout()->MarginLeft(), 33);
    EXPECT_EQ(Settings()->InternalReceiptLayout()->FontSize(), 14);

    // After OK the defaults reach the settings.
    RunSettings([](TAppSettingsWnd& dialog) {
        Click(SettingsPageBook()->BookPageLayoutFrame->BReset);
        Click(dialog.BOK);
    });
    EXPECT_EQ(Settings()->BookLayout()->MarginLeft(), 10);
    EXPECT_EQ(Settings()->BookLayout()->FontSize(), 7);
    EXPECT_EQ(Settings()->BookLayout()->FontName(), QStringLiteral("Times New Roman"));
}

TEST_F(AppSettingsWndTest, AFontThatIsNotInstalledSelectsNothingAndSavingKeepsItsName)
{
    const QString missing = QStringLiteral("Czcionka Której Nie Ma 7");
    // Guards the test's premise: if a font of this name were installed the combo would find it,
    // and the expectations below would say nothing about an absent one.
    ASSERT_FALSE(Vcl::Screen()->Fonts().contains(missing, Qt::CaseInsensitive));
    Settings()->FixedAssetsLayout()->SetFontName(missing);
    RunSettings([](TAppSettingsWnd& dialog) {
        TPageLayoutFrame* frame = SettingsPageRecords()->FixedAssetsPageLayoutFrame;
        // An index of -1 means that no font is selected. The frame must not save that as an empty
        // or a different name.
        EXPECT_EQ(frame->CBFontName->ItemIndex(), -1);
        // A change elsewhere in the same layout shows that the frame is really saved at OK: the
        // margin becomes 22 while the font name beside it stays.
        Type(frame->EMarginRight, QStringLiteral("22"));
        Click(dialog.BOK);
    });
    EXPECT_EQ(Settings()->FixedAssetsLayout()->FontName(), missing);
    EXPECT_EQ(Settings()->FixedAssetsLayout()->MarginRight(), 22);
}

// A margin typed beyond its range stays as typed when the user leaves the field; the last
// value within the range is what is saved.
TEST_F(AppSettingsWndTest, AMarginBeyondItsRangeStaysAsTypedAndTheLastValueInRangeIsSaved)
{
    Settings()->FixedAssetsLayout()->SetMarginRight(15);
    RunSettings([](TAppSettingsWnd& dialog) {
        Select(dialog, SettingsPageRecords());
        // Keys sent through the window go to the control with the focus, and Qt gives a widget the
        // focus only in an active window. The wait has to succeed before setFocus and the keys
        // mean anything.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        TPageLayoutFrame* frame = SettingsPageRecords()->FixedAssetsPageLayoutFrame;
        frame->EMarginRight->setFocus();
        Testing::TypeThroughWindow(&dialog, QStringLiteral("77"));
        Testing::KeyThroughWindow(&dialog, Qt::Key_Tab);
        // Makes sure that Tab has left the field, since leaving is the moment at which the text
        // could have been corrected.
        EXPECT_FALSE(frame->EMarginRight->hasFocus());
        EXPECT_EQ(frame->EMarginRight->text(), QStringLiteral("77"));
        Click(dialog.BOK);
    });
    // The digits arrive one by one, making 7 and then 77, and 15 is still what is saved. Neither
    // number was taken over, though the field went on showing the second.
    EXPECT_EQ(Settings()->FixedAssetsLayout()->MarginRight(), 15);
}

// The arrows on a layout's "Domyślne" go round the controls of its frame in their order, its
// up-downs included: Left reaches the bottom margin's up-down, whose Up steps the margin its
// field shows, as a click on its arrow does, and what it shows is saved; Left from it goes to
// its field, Right back to the button, and Right from the button comes round to the font.
TEST_F(AppSettingsWndTest, ArrowsOnTheLayoutsDefaultsButtonReachTheMarginsUpDown)
{
    // A known start for the Up key below: one step takes 15 to 16, first in the field and after OK
    // in the settings.
    Settings()->BookLayout()->SetMarginBottom(15);
    RunSettings([](TAppSettingsWnd& dialog) {
        Select(dialog, SettingsPageBook());
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        TPageLayoutFrame* frame = SettingsPageBook()->BookPageLayoutFrame;
        frame->BReset->setFocus();
        Testing::KeyThroughWindow(&dialog, Qt::Key_Left);
        EXPECT_EQ(QApplication::focusWidget(), frame->UDMarginBottom);
        Testing::KeyThroughWindow(&dialog, Qt::Key_Up);
        EXPECT_EQ(frame->EMarginBottom->text(), QStringLiteral("16"));
        // Up has to step the value without moving on to a neighbouring control, so the focus is
        // checked again after the key.
        EXPECT_EQ(QApplication::focusWidget(), frame->UDMarginBottom);
        Testing::KeyThroughWindow(&dialog, Qt::Key_Right);
        EXPECT_EQ(QApplication::focusWidget(), frame->BReset);
        Testing::KeyThroughWindow(&dialog, Qt::Key_Right);
        EXPECT_EQ(QApplication::focusWidget(), frame->CBFontName);
        // The walk to the right has ended on the font list, so the focus is put back on the
        // up-down by hand to try Left from there.
        frame->UDMarginBottom->setFocus();
        Testing::KeyThroughWindow(&dialog, Qt::Key_Left);
        EXPECT_EQ(QApplication::focusWidget(), frame->EMarginBottom);
        Click(dialog.BOK);
    });
    EXPECT_EQ(Settings()->BookLayout()->MarginBottom(), 16);
}

// The numbering mode frame is a frame like any other: the arrows on "Szablony..." reach it,
// and entering it puts the focus on its list of modes.
TEST_F(AppSettingsWndTest, ArrowsOnTheTemplatesButtonReachTheNumberingModeList)
{
    // Mode 2 enables the "Szablony..." button. In a mode that leaves it disabled it could not take
    // the focus, and the arrows would have nowhere to start from.
    Settings()->SetSeqNoMode(2);
    RunSettings([](TAppSettingsWnd& dialog) {
        TSettingsPageDocuments* page = SettingsPageDocuments();
        Select(dialog, page);
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        ASSERT_TRUE(page->BSerialNoTemplates->isEnabled());
        // Both directions must end on the same list, whether the frame is reached as the next or
        // as the previous neighbour. The focus is put back on the button for each key.
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
            page->BSerialNoTemplates->setFocus();
            Testing::KeyThroughWindow(&dialog, key);
            EXPECT_EQ(QApplication::focusWidget(), page->SeqNoModeFrame->CBSeqNoMode) << key;
        }
        Click(dialog.BCancel);
    });
}

// Each number of a page's layout has its up-down on the field's right edge, as high as the
// field, the two within the 44 pixels the frame gives the field.
TEST_F(AppSettingsWndTest, TheLayoutNumbersUpDownsStandOnTheirFieldsRightEdges)
{
    RunSettings([](TAppSettingsWnd& dialog) {
        Select(dialog, SettingsPageBook());
        // Lets the events still waiting after the change of page be handled, so that the controls
        // are measured where they finally stand.
        QCoreApplication::processEvents();
        TPageLayoutFrame* frame = SettingsPageBook()->BookPageLayoutFrame;
        for (const Vcl::TUpDown* upDown : {frame->UDFontSize, frame->UDMarginLeft, frame->UDMarginTop,
                                           frame->UDMarginRight, frame->UDMarginBottom})
            EXPECT_TRUE(Testing::UpDownOnItsField(upDown, 44)) << upDown->Name().toStdString();
        Click(dialog.BCancel);
    });
}

// The book page offers the research-and-development column 9 and the qualification 2048
// ("inne"): chosen there, they come back at the next start as chosen, not as the first column
// or qualification.
TEST_F(AppSettingsWndTest, ResearchAccountAndOtherQualificationReadBackAsChosenAtTheNextStart)
{
    // The combos are picked by entry, while the settings hold values: entry 6 of the account lists
    // is account 9, and entry 11 of the qualification lists is 2048. The two differ, so an index
    // stored in place of its value would be noticed.
    RunSettings([](TAppSettingsWnd& dialog) {
        Pick(SettingsPageBook()->SalesBookAccountFrame->Combo, 6);
        Pick(SettingsPageBook()->PurchaseBookAccountFrame->Combo, 6);
        Pick(SettingsPageBook()->SalesVatQualificationFrame->Combo, 11);
        Pick(SettingsPageBook()->PurchaseVatQualificationFrame->Combo, 11);
        Click(dialog.BOK);
    });
    // The line end belongs to the match, so that a longer number beginning with 9 or 2048 does not
    // pass.
    for (const char* line : {"BookItemSalesAccount=9\r\n", "BookItemPurchaseAccount=9\r\n",
                             "BookItemSalesVatQualification=2048\r\n", "BookItemPurchaseVatQualification=2048\r\n"})
        EXPECT_TRUE(Ini().contains(line)) << line;
    // Replaces the settings in memory and reads them from the file, as the next start would.
    // Without this the checks below could be met by values that had not gone through the file.
    RecreateSettings();
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(Settings()->BookItemSalesAccount(), 9u);
    EXPECT_EQ(Settings()->BookItemPurchaseAccount(), 9u);
    EXPECT_EQ(Settings()->BookItemSalesVatQualification(), 2048u);
    EXPECT_EQ(Settings()->BookItemPurchaseVatQualification(), 2048u);
    RunSettings([](TAppSettingsWnd&) {
        EXPECT_EQ(SettingsPageBook()->SalesBookAccountFrame->GetAccount(), 9);
        // The entry's text ends in (16) although the account behind it is 9. The number shown to
        // the user and the stored one are different things.
        EXPECT_EQ(SettingsPageBook()->PurchaseBookAccountFrame->Combo->currentText(),
                  QStringLiteral("działaność bad.-rozw. (16)"));
        EXPECT_EQ(SettingsPageBook()->SalesVatQualificationFrame->GetQualification(), 2048);
        EXPECT_EQ(SettingsPageBook()->PurchaseVatQualificationFrame->GetQualification(), 2048);
    });
}

TEST_F(AppSettingsWndTest, CompanyPageCopiesTheDefaultCompanyData)
{
    Settings()->SetCompanyFirstName(QStringLiteral("Józef"));
    Settings()->SetCompanyVatid(QStringLiteral("5260250274"));
    // The names are typed while the company is still a person's, and the form is changed to a
    // partnership afterwards, so the typed full name and city must outlive the change. The spaces
    // around them are trimmed at OK.
    RunSettings([](TAppSettingsWnd& dialog) {
        TCompanyFrame* frame = SettingsPageCompany()->CompanyFrame;
        EXPECT_EQ(frame->EFirstName->text(), QStringLiteral("Józef"));
        EXPECT_TRUE(frame->EFirstName->isEnabled());
        Type(frame->EFullName, QStringLiteral("  Pracownia Józefa  "));
        Type(frame->ECity, QStringLiteral("Łódź "));
        Click(frame->RBPartnership);
        EXPECT_FALSE(frame->EFirstName->isEnabled());
        EXPECT_TRUE(frame->EFullName->isEnabled());
        Click(dialog.BOK);
    });
    EXPECT_TRUE(Settings()->CompanyPartnership());
    EXPECT_EQ(Settings()->CompanyFullName(), QStringLiteral("Pracownia Józefa"));
    EXPECT_EQ(Settings()->CompanyCity(), QStringLiteral("Łódź"));
    // Saving as a partnership empties the first name, whose field was disabled, although "Józef"
    // was stored before. The NIP was not touched and stays as it was.
    EXPECT_TRUE(Settings()->CompanyFirstName().isEmpty());
    EXPECT_EQ(Settings()->CompanyVatid(), QStringLiteral("5260250274"));
}

TEST_F(AppSettingsWndTest, CompressingFollowsTheAutobackupBox)
{
    // Starts with the backup off but compressing on, so the compress box is shown checked and
    // disabled at the same time.
    Settings()->SetDoAutobackup(false);
    Settings()->SetCompressAutobackup(true);
    RunSettings([](TAppSettingsWnd& dialog) {
        TSettingsPageDatabase* page = SettingsPageDatabase();
        Select(dialog, page);
        EXPECT_EQ(page->LAutobackupFolder->text(),
                  QStringLiteral("Kopia automatyczna zapisywana jest w podkatalogu \"Autobackup\" katalogu programu."));
        EXPECT_FALSE(page->CBCompressAutobackup->isEnabled());
        // Two clicks, on and off again, show that the compress box follows at each change and not
        // only when the page is opened. They cancel out, so DoAutobackup ends as false.
        Click(page->CBDoAutobackup);
        EXPECT_TRUE(page->CBCompressAutobackup->isEnabled());
        Click(page->CBDoAutobackup);
        EXPECT_FALSE(page->CBCompressAutobackup->isEnabled());
        Click(page->CBCustomersAutoSave);
        Click(dialog.BOK);
    });
    // A disabled box keeps its check.
    EXPECT_TRUE(Settings()->CompressAutobackup());
    EXPECT_FALSE(Settings()->DoAutobackup());
    EXPECT_FALSE(Settings()->CustomersAutoSave());
}

TEST_F(AppSettingsWndTest, AutomaticNumberingOpensTheTemplatesAndShowsItsHintOnce)
{
    // The hint is shown only while this setting is on, so the test makes sure of it before
    // counting windows.
    ASSERT_TRUE(Settings()->ShowAutonumberingHint());
    // A program folder whose hints hold the numbering page.
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("Hints")));
    QFile page(program.filePath(QStringLiteral("Hints/numbering.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body>Numeracja</body></html>");
    // Closing writes the buffered text out, so the page is complete on disk before the program
    // looks for it.
    page.close();
    // The program folder is shared by the whole process and points into a temporary folder from
    // here on. It is set back after the dialog, as that folder is deleted when the test ends.
    Platform::SetProgramFolder(program.path());
    RunSettings([this](TAppSettingsWnd& dialog) {
        TSettingsPageDocuments* page = SettingsPageDocuments();
        Select(dialog, page);
        EXPECT_FALSE(page->BSerialNoTemplates->isEnabled());
        // Remembers how many windows have been recorded so far, so that the comparison after the
        // pick sees only those the pick itself opened.
        const qsizetype before = dialogs.Modal.size();
        Pick(page->SeqNoModeFrame->CBSeqNoMode, 2);
        EXPECT_TRUE(page->BSerialNoTemplates->isEnabled());
        EXPECT_EQ(dialogs.Modal.mid(before), QStringList({QStringLiteral("HTMLTipWnd")}));
        // Mode 1 disables the templates button again and mode 2 brings it back; the last pick is
        // the one OK stores.
        Pick(page->SeqNoModeFrame->CBSeqNoMode, 1);
        EXPECT_FALSE(page->BSerialNoTemplates->isEnabled());
        Pick(page->SeqNoModeFrame->CBSeqNoMode, 2);
        Click(dialog.BOK);
    });
    Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
    EXPECT_EQ(Settings()->SeqNoMode(), 2u);
}

// "Szablony..." shows the templates window over the settings dialog, which it lets go of when
// it closes.
TEST_F(AppSettingsWndTest, TheTemplatesWindowStandsOverTheSettingsDialogWhileShown)
{
    Settings()->SetSeqNoMode(2);
    TSettingsPageDocuments* page = nullptr;
    TAppSettingsWnd* settings = nullptr;
    QStringList shown;
    QWidget* popupParent = nullptr;
    QWindow* standsOver = nullptr;
    // One handler serves both windows and is entered twice, the second time from inside the first:
    // the click on "Szablony..." opens the templates window before it returns. That is why the
    // test sets OnModal itself instead of using RunSettings, which passes over forms other than
    // the settings dialog.
    dialogs.OnModal = [&](Vcl::TForm& form) {
        shown << form.Name();
        if (auto* templates = dynamic_cast<TSeqNoTemplatesWnd*>(&form)) {
            // Both relations are read while the templates window is up, because they are given up
            // when it closes, as the last two expectations check.
            popupParent = templates->PopupParent();
            standsOver = templates->windowHandle()->transientParent();
            Testing::ClickThroughWindow(templates->BCancel);
            // Returning here also keeps the nested call from reaching the cast below, which would
            // set settings to null in the middle of the outer call.
            return;
        }
        settings = dynamic_cast<TAppSettingsWnd*>(&form);
        if (!settings)
            return;
        page = SettingsPageDocuments();
        Select(*settings, page);
        ASSERT_TRUE(page->BSerialNoTemplates->isEnabled());
        Testing::ClickThroughWindow(page->BSerialNoTemplates);
        Testing::ClickThroughWindow(settings->BCancel);
    };
    wnd->FindAction(QStringLiteral("ASettings"))->Execute();
    dialogs.OnModal = nullptr;
    // If the command had not shown the dialog, settings would still be null and the use of its
    // window handle below would crash.
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(shown, QStringList({QStringLiteral("AppSettingsWnd"), QStringLiteral("SeqNoTemplatesWnd")}));
    EXPECT_EQ(popupParent, page);
    // The popup parent is the page, but a page is no window of its own, so what the templates
    // window stands over on the screen is the dialog around it.
    EXPECT_EQ(standsOver, settings->windowHandle());
    EXPECT_EQ(SeqNoTemplatesWnd()->PopupParent(), nullptr);
    EXPECT_EQ(SeqNoTemplatesWnd()->windowHandle()->transientParent(), nullptr);
}

TEST_F(AppSettingsWndTest, OrdwellFolderIsFoundVerifiedAndStoredTrimmed)
{
    QTemporaryDir installs;
    ASSERT_TRUE(installs.isValid());
    QDir base(installs.path());
    // Two installs with the program file, one without it, one with a folder of its name.
    for (const char* folder : {"Ordwell 1.8", "ordwell2", "ordwell3", "ordwell4/ow"})
        ASSERT_TRUE(base.mkpath(QString::fromLatin1(folder)));
    for (const char* file : {"ordwell2/ow", "ordwell3/ow"}) {
        QFile program(base.filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    }
    // The uninstall entries in the registry's order: each one passed over for its own reason
    // before the first that qualifies; the one after it is never reached.
    const QString uninstall = QStringLiteral("[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                                             "Uninstall\\%1]\n");
    // "Other Ordwell" has a good folder, but its key does not begin with the name. The folder of
    // "Ordwell 1.8" lacks the program file, the next entry has no InstallLocation, the one after
    // has an empty one, and in the folder of "Ordwell 4" the name ow belongs to a folder. "OrdWell
    // 2" is the first that fits, which also shows that letter case does not matter. "Ordwell 3"
    // would fit as well but comes too late.
    const struct {
        const char* key;
        QString values;
    } entries[] = {
        {"Other Ordwell", QStringLiteral("InstallLocation=") + base.filePath(QStringLiteral("ordwell3"))},
        {"Ordwell 1.8", QStringLiteral("InstallLocation=") + base.filePath(QStringLiteral("Ordwell 1.8"))},
        {"ordwell-bez-folderu", QStringLiteral("DisplayName=Ordwell")},
        {"ORDWELL pusty", QStringLiteral("InstallLocation=")},
        {"Ordwell 4", QStringLiteral("InstallLocation=") + base.filePath(QStringLiteral("ordwell4"))},
        {"OrdWell 2", QStringLiteral("InstallLocation=") + base.filePath(QStringLiteral("ordwell2"))},
        {"Ordwell 3", QStringLiteral("InstallLocation=") + base.filePath(QStringLiteral("ordwell3"))},
    };
    QByteArray registry;
    for (const auto& entry : entries)
        registry += (uninstall.arg(QString::fromUtf8(entry.key)) + entry.values + QStringLiteral("\n")).toUtf8();
    QTemporaryDir config;
    ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("qm")));
    QFile file(QDir(config.path()).filePath(QStringLiteral("qm/registry.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(registry);
    file.close();
    // The variable is saved because the whole process shares it. Pointing it at the temporary
    // folder makes the search read the qm/registry.ini written above.
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));

    TAppSettingsWnd* dialog = AppSettingsWnd();
    TSettingsPageFv* page = SettingsPageFv();
    // Answering No stops the search at its question and leaves the field empty; Yes lets it run
    // and fills in ordwell2. The checks that follow take a good folder, one without the program
    // file, one where ow is a folder, and an empty field. Last, ordwell2 is typed with two spaces
    // behind it, which OK has to trim.
    RunSettings([&](TAppSettingsWnd&) {
        Select(*dialog, page);
        dialogs.BoxAnswer = Vcl::IDNO;
        Click(page->BAutoSearchFvDirectory);
        EXPECT_TRUE(page->EFvDirectory->text().isEmpty());
        dialogs.BoxAnswer = Vcl::IDYES;
        Click(page->BAutoSearchFvDirectory);
        EXPECT_EQ(page->EFvDirectory->text(), base.filePath(QStringLiteral("ordwell2")));
        Click(page->BVerifyFvDirectory);
        Type(page->EFvDirectory, QStringLiteral(" ") + base.filePath(QStringLiteral("Ordwell 1.8")));
        Click(page->BVerifyFvDirectory);
        Type(page->EFvDirectory, base.filePath(QStringLiteral("ordwell4")));
        Click(page->BVerifyFvDirectory);
        Type(page->EFvDirectory, QString());
        Click(page->BVerifyFvDirectory);
        Type(page->EFvDirectory, base.filePath(QStringLiteral("ordwell2")) + QStringLiteral("  "));
        Click(dialog->BOK);
    });
    // A registry that cannot be read counts as nothing found.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(base.filePath(QStringLiteral("missing"))));
    RunSettings([&](TAppSettingsWnd&) {
        Click(page->BAutoSearchFvDirectory);
        // A search that finds nothing leaves the field as it was, here with the folder stored by
        // the first showing.
        EXPECT_EQ(page->EFvDirectory->text(), base.filePath(QStringLiteral("ordwell2")));
        Click(dialog->BCancel);
    });
    // A null array means that the variable was not set at all, so it is removed again rather than
    // left behind as an empty one.
    if (savedConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);
    EXPECT_EQ(Settings()->FvDirectory(), base.filePath(QStringLiteral("ordwell2")));
    QStringList texts;
    for (const TRecordingDialogService::Box& box : dialogs.Boxes)
        texts << box.Text;
    const QString ask = QStringLiteral("Podjęta zostanie próba odnalezienia katalogu programu Ordwell na podstawie "
                                       "informacji zawartych w Rejestrze systemu Windows. Kontynuować?");
    const QString found = QStringLiteral("Wydaje się, że w podanym katalogu znajduje się kopia programu Ordwell.");
    const QString missing = QStringLiteral("Wydaje się, że podany katalog nie zawiera programu Ordwell!");
    // The boxes in order: the question answered No; the question answered Yes and the folder
    // found; the four checks, one good and three bad; then in the second showing the question
    // again and the message that nothing was found. Saving with OK brings up no box.
    EXPECT_EQ(texts, QStringList({ask, ask,
                                  QStringLiteral("Znaleziono katalog, w którym prawdopodobnie zainstalowany jest "
                                                 "program Ordwell."),
                                  found, missing, missing, missing, ask,
                                  QStringLiteral("Nie można było odnaleźć katalogu, w którym zainstalowany jest "
                                                 "program Ordwell. Należy go odszukać ręcznie.")}));
}

TEST_F(AppSettingsWndTest, NewReceiptCommandsWaitForTheReceiptWindows)
{
    const char* commands[] = {"ANewInternalPurchaseReceipt", "ANewInternalSalesReceipt", "ANewCostDecreaseReceipt24d",
                              "ANewCostIncreaseReceipt24d", "ANewCostDecreaseReceipt22p"};
    // First with no receipt windows in place: the commands exist but must be disabled.
    UseReceiptCommands();
    wnd->UpdateCommands();
    for (const char* name : commands)
        EXPECT_FALSE(wnd->FindAction(QString::fromLatin1(name))->Enabled()) << name;
    // The typed null gives the lambdas the right return type. It is enough here, as the commands
    // are only checked for being enabled and are not run.
    TObjectBaseWndEx* none = nullptr;
    ReceiptWindows().InternalReceiptWnd = [none] { return none; };
    ReceiptWindows().CostUpdateReceiptWnd = [none] { return none; };
    // Called a second time because the windows were put in place after the first call, and
    // UpdateCommands then works out the enabled state afresh.
    UseReceiptCommands();
    wnd->UpdateCommands();
    // The commands have their state by now, so the shared table can be emptied before the checks,
    // and the next test finds no windows in it.
    ReceiptWindows() = TReceiptWindows();
    for (const char* name : commands)
        EXPECT_TRUE(wnd->FindAction(QString::fromLatin1(name))->Enabled()) << name;
}

// Tab goes as the dialog reads: from the list of pages through the shown page, then to OK and
// Cancel, and back to the list.
TEST_F(AppSettingsWndTest, TabGoesFromTheListThroughTheShownPageToOkAndCancel)
{
    RunSettings([](TAppSettingsWnd& dialog) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Two pages of different make-up, one of edits alone and one with an edit and two buttons,
        // so the order is not tied to one kind of control. The stops are listed in the order in
        // which Tab should reach them.
        const struct {
            TAppSettingsFrame* page;
            std::vector<QWidget*> stops;
        } cases[] = {
            {SettingsPageDeclarations(),
             {SettingsPageDeclarations()->EVat7TaxOffice, SettingsPageDeclarations()->EVat7FirstName,
              SettingsPageDeclarations()->EVat7LastName, SettingsPageDeclarations()->EVat7Phone}},
            {SettingsPageFv(),
             {SettingsPageFv()->EFvDirectory, SettingsPageFv()->BAutoSearchFvDirectory,
              SettingsPageFv()->BVerifyFvDirectory}},
        };
        for (const auto& c : cases) {
            Select(dialog, c.page);
            dialog.PagesList->setFocus();
            // The full round is the page's stops, then OK, Cancel and the list where it began.
            // With the four fields of the declarations page that makes seven presses of Tab.
            std::vector<QWidget*> expected = c.stops;
            expected.insert(expected.end(), {dialog.BOK, dialog.BCancel, dialog.PagesList});
            for (QWidget* stop : expected) {
                Testing::KeyThroughWindow(&dialog, Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), stop) << qPrintable(c.page->Name());
            }
            // Back from the list against the order: the first press gives Cancel, the second OK
            // and the third the last stop of the page.
            Testing::KeyThroughWindow(&dialog, Qt::Key_Tab, Qt::ShiftModifier);
            Testing::KeyThroughWindow(&dialog, Qt::Key_Tab, Qt::ShiftModifier);
            Testing::KeyThroughWindow(&dialog, Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(QApplication::focusWidget(), c.stops.back()) << qPrintable(c.page->Name());
        }
        Click(dialog.BCancel);
    });
}

TEST_F(AppSettingsWndTest, ScreenshotOfEveryPage)
{
    // Polish letters and quotation marks, so that the picture of the company page shows how they
    // are drawn.
    Settings()->SetCompanyFullName(QStringLiteral("Zakład Usług Różnych „Łączność”"));
    Settings()->SetCompanyCity(QStringLiteral("Źródła"));
    // Takes pictures and compares nothing. Each page gets a file of its own, named after the page
    // in lower case.
    RunSettings([](TAppSettingsWnd& dialog) {
        for (int i = 0; i < dialog.GetPageCount(); ++i) {
            dialog.SelectPage(dialog.GetPage(i));
            Testing::SaveScreenshot(&dialog,
                                    QStringLiteral("appsettingswnd_%1.png").arg(dialog.GetPage(i)->Name().toLower()));
        }
        Click(dialog.BCancel);
    });
}

// The Ordwell page's two texts stand one empty line apart: the second text's first line is two
// line pitches below the first text's last line, as a text with an empty line between reads.
TEST_F(AppSettingsWndTest, TheOrdwellPagesTextsStandOneEmptyLineApart)
{
    RunSettings([](TAppSettingsWnd& dialog) {
        Testing::ClickThroughWindowAt(dialog.PagesList->viewport(),
                                      dialog.PagesList->visualItemRect(dialog.PagesList->topLevelItem(6)).center());
        TSettingsPageFv* page = SettingsPageFv();
        ASSERT_EQ(dialog.GetSelectedPage(), page);
        // The tops of the text's lines on the page, read from its picture: the first row of each
        // run of rows holding dark pixels.
        auto lineTops = [page](QWidget* label) {
            // A row counts as inked when it has at least one pixel darker than half lightness, and
            // the inner loop stops at the first. Only a row that follows an empty one starts a
            // line: ink in rows 3 to 12 and 18 to 27 gives the tops 3 and 18. The tops are mapped
            // to the page, so those of the two labels can be subtracted from each other.
            const QImage shown = label->grab().toImage();
            QList<int> tops;
            bool before = false;
            for (int y = 0; y < shown.height(); ++y) {
                bool ink = false;
                for (int x = 0; x < shown.width() && !ink; ++x)
                    ink = shown.pixelColor(x, y).lightness() < 128;
                if (ink && !before)
                    tops << label->mapTo(page, QPoint(0, y)).y();
                before = ink;
            }
            return tops;
        };
        const QList<int> info = lineTops(page->LInfo);
        const QList<int> versions = lineTops(page->LVersions);
        // The distance between lines is taken from the first two lines, so the first text must
        // have wrapped to at least two.
        ASSERT_GE(info.size(), 2);
        ASSERT_FALSE(versions.isEmpty());
        const int pitch = info[1] - info[0];
        // Checks the reading of the picture against the font before relying on it: had two lines
        // run together, or one been split, the distance would not be the font's line spacing.
        EXPECT_EQ(pitch, page->LInfo->fontMetrics().lineSpacing());
        // With a pitch of 15, for example, the second text has to start 30 below the top of the
        // first text's last line. One pixel either way is allowed.
        EXPECT_NEAR(versions.first() - info.last(), 2 * pitch, 1);
        Testing::ClickThroughWindow(dialog.BCancel);
    });
}

// A new user opens another page and comes back to "Firma": his first click into a field of the
// company puts the caret there, and what he types is the company's.
TEST_F(AppSettingsWndTest, TheFirstClickIntoAFieldOfTheCompanyTakesWhatIsTyped)
{
    // With the hint on the NIP switched off, no extra window can come up while the company's
    // fields are being worked.
    Settings()->SetShowNipChangesHint(false);
    RunSettings([](TAppSettingsWnd& dialog) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Clicks the row in the list as the user does, so that the focus goes to the list first.
        // Selecting the page from code would leave that out.
        auto choosePage = [&dialog](int index) {
            Testing::ClickThroughWindowAt(dialog.PagesList->viewport(),
                                          dialog.PagesList->visualItemRect(dialog.PagesList->topLevelItem(index)).center());
        };
        TCompanyFrame* company = SettingsPageCompany()->CompanyFrame;
        const struct {
            const char* name;
            Vcl::TEdit* field;
            const char* typed;
        } cases[] = {
            {"Nazwa", company->EFullName, "Zakład Stolarski"},
            {"Miejscowość", company->ECity, "Łódź"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Each field gets its own trip to another page and back, because it is the first click
            // after the return that is tested.
            choosePage(2);
            ASSERT_EQ(dialog.GetSelectedPage(), SettingsPageDocuments());
            choosePage(0);
            ASSERT_EQ(dialog.GetSelectedPage(), SettingsPageCompany());
            Testing::ClickThroughWindow(c.field);
            EXPECT_EQ(QApplication::focusWidget(), c.field);
            Testing::TypeThroughWindow(&dialog, QString::fromUtf8(c.typed));
            // The whole text must be there from its first letter on; a click that only brought the
            // focus to the frame would send the typing elsewhere.
            EXPECT_EQ(c.field->text(), QString::fromUtf8(c.typed));
        }
        // Entered by the keyboard, the company's frame still starts at its legal form.
        dialog.BOK->setFocus();
        // Going backwards from OK enters the page from its far end, and still the focus lands on
        // the legal form, not on the frame's last field.
        Testing::KeyThroughWindow(&dialog, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), company->RBPerson);
        Testing::ClickThroughWindow(dialog.BOK);
    });
    EXPECT_EQ(Settings()->CompanyFullName(), QStringLiteral("Zakład Stolarski"));
    EXPECT_EQ(Settings()->CompanyCity(), QStringLiteral("Łódź"));
}

// Alt with a letter types nothing into the NIP: the keys are no accelerator of the dialog, and
// the NIP stored is the one typed.
TEST_F(AppSettingsWndTest, AltWithALetterTypesNothingIntoTheNip)
{
    // The page on the NIP seen before: the field keeps the keyboard once entered.
    Settings()->SetShowNipChangesHint(false);
    RunSettings([](TAppSettingsWnd& dialog) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        Select(dialog, SettingsPageCompany());
        Vcl::TEdit* nip = SettingsPageCompany()->CompanyFrame->EVatid;
        Testing::ClickThroughWindow(nip);
        ASSERT_TRUE(nip->hasFocus());
        // Selects what the field holds, so the digits typed next replace it and the final
        // comparison does not depend on earlier contents.
        Testing::KeyThroughWindow(&dialog, Qt::Key_A, Qt::ControlModifier);
        Testing::TypeThroughWindow(&dialog, QStringLiteral("526"));
        // The Alt keys come between the two halves of the number. A letter let through would stand
        // in the middle of it, and a key that moved the focus or pressed a button would send the
        // second half somewhere else, so the comparison below catches either.
        for (const Qt::Key key : {Qt::Key_K, Qt::Key_X, Qt::Key_Z})
            Testing::KeyThroughWindow(&dialog, key, Qt::AltModifier);
        Testing::TypeThroughWindow(&dialog, QStringLiteral("0001246"));
        EXPECT_EQ(nip->text(), QStringLiteral("5260001246"));
        EXPECT_TRUE(nip->hasFocus());
        Testing::ClickThroughWindow(dialog.BOK);
    });
    // The number is looked for in the file, so it has passed through OK and the saving unchanged.
    EXPECT_TRUE(Ini().contains("5260001246")) << Ini().toStdString();
}

} // namespace
