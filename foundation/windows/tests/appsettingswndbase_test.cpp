/*
 * Tests the base of the settings dialog with five stub pages that write each load, validate and
 * save call into a shared journal. The journal also tells a page to refuse its input or to fail
 * while saving, so a test sets it up, runs the dialog through the recording service, and then
 * reads the order of events and the dialog's state. A last test covers the wait cursor scope,
 * which works on the same screen cursor that the dialog tests check.
 */
#include "foundation/windows/appsettingsframe.h"
#include "foundation/windows/appsettingswndbase.h"

#include "foundation/windows/waitcursor.h"
#include "platform/os/exception.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/screen.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"
#include "recordingdialogservice.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Pages and dialog hold this by reference, so each test declares it before the dialog and it
// outlives them. Pages are numbered from 1, so -1 matches none.
struct Journal {
    QStringList Events;
    int Refusing = -1;     // the page number that refuses its input
    int FailingSave = -1;  // the page number whose saving raises
};

// A page without controls of its own, known by its number, which appears in its caption and in its
// journal entries.
class StubPage : public TAppSettingsFrame {
public:
    StubPage(Vcl::TComponent* owner, Journal& journal, int number)
        : TAppSettingsFrame(owner), FJournal(journal), FNumber(number)
    {
        SetCaption(QStringLiteral("Strona %1").arg(number));
    }
    bool ValidatePage() override
    {
        FJournal.Events << QStringLiteral("validate %1").arg(FNumber);
        // The call is logged before the answer is given, so a refusing page still appears in the
        // list of validated pages.
        return FNumber != FJournal.Refusing;
    }
    void LoadSettings() override { FJournal.Events << QStringLiteral("load %1").arg(FNumber); }
    void SaveSettings() override
    {
        // Raised before the entry is written, so a failed save leaves no trace in the journal.
        if (FNumber == FJournal.FailingSave)
            throw Exception(QStringLiteral("Nie można zapisać strony %1.").arg(FNumber));
        FJournal.Events << QStringLiteral("save %1").arg(FNumber);
    }

private:
    Journal& FJournal;
    int FNumber;
};

class FivePagesWnd : public TAppSettingsWndBase {
public:
    // InitPages is called from this constructor's body, when both members are set and virtual
    // calls already reach the CreatePages below; neither holds while the base constructor runs.
    FivePagesWnd(Journal& journal, int selected = 0) : FJournal(journal), FSelected(selected) { InitPages(); }
    // Takes the page number, one above its index. The cast is valid because CreatePages adds stub
    // pages only.
    StubPage* Page(int number) { return static_cast<StubPage*>(GetPage(number - 1)); }

protected:
    void CreatePages() override
    {
        // With FSelected at 0 no page is added as selected, which leaves the choice to the dialog.
        for (int n = 1; n <= 5; ++n)
            AddPage(new StubPage(ContentPanel, FJournal, n), n == FSelected);
    }

private:
    Journal& FJournal;
    int FSelected;
};

// Keeps the events of one kind in their order, so a test can check saving without fixing how the
// other calls fall between.
QStringList Only(const QStringList& events, const QString& prefix)
{
    QStringList out;
    for (const QString& e : events) {
        if (e.startsWith(prefix))
            out << e;
    }
    return out;
}

// Opens the dialog modally through the test service, clicks OK, and gives the result.
int ShowAndClickOk(FivePagesWnd& wnd, TRecordingDialogService& service, bool* openAfterOk = nullptr)
{
    service.OnModal = [&](Vcl::TForm&) {
        QTest::mouseClick(wnd.BOK, Qt::LeftButton);
        // Read inside the modal run, right after the click: a result still at mrNone means that OK
        // did not end the dialog.
        if (openAfterOk)
            *openAfterOk = wnd.ModalResult() == Vcl::mrNone;
    };
    return wnd.ShowModal();
}

TEST(AppSettingsWndBase, AllPagesAcceptSavedInOrderAndClosedWithOk)
{
    TRecordingDialogService service;
    Journal journal;
    FivePagesWnd wnd(journal);
    EXPECT_EQ(ShowAndClickOk(wnd, service), Vcl::mrOk);
    EXPECT_EQ(Only(journal.Events, QStringLiteral("load")),
              QStringList({"load 1", "load 2", "load 3", "load 4", "load 5"}));
    EXPECT_EQ(Only(journal.Events, QStringLiteral("save")),
              QStringList({"save 1", "save 2", "save 3", "save 4", "save 5"}));
    // Saving may change the screen's cursor, and it must be back to the default once the dialog
    // has closed.
    EXPECT_EQ(Vcl::Screen()->Cursor(), Vcl::crDefault);
}

TEST(AppSettingsWndBase, ARefusingPageKeepsTheDialogOpenOnThatPage)
{
    TRecordingDialogService service;
    Journal journal;
    journal.Refusing = 3;
    FivePagesWnd wnd(journal);
    bool open = false;
    ShowAndClickOk(wnd, service, &open);
    EXPECT_TRUE(open);
    // Pages 1 and 2 accepted their input and still were not saved: every page is asked before the
    // first save. Pages 4 and 5 are not asked once page 3 has refused.
    EXPECT_TRUE(Only(journal.Events, QStringLiteral("save")).isEmpty());
    EXPECT_EQ(Only(journal.Events, QStringLiteral("validate")),
              QStringList({"validate 1", "validate 2", "validate 3"}));
    EXPECT_EQ(wnd.GetSelectedPage(), wnd.Page(3));
    // isVisibleTo asks whether the page would show if the dialog did, so the answer does not
    // depend on the dialog still being on screen after ShowModal.
    EXPECT_TRUE(wnd.Page(3)->isVisibleTo(&wnd));
    EXPECT_FALSE(wnd.Page(1)->isVisibleTo(&wnd));
    EXPECT_EQ(wnd.TitlePanel->Caption(), QStringLiteral("Strona 3"));
    EXPECT_TRUE(service.Boxes.isEmpty()); // the base shows no message of its own
}

TEST(AppSettingsWndBase, APageThatFailsToSaveKeepsTheDialogOpenAndRestoresTheCursor)
{
    TRecordingDialogService service;
    Journal journal;
    journal.FailingSave = 2;
    FivePagesWnd wnd(journal);
    bool open = false;
    ShowAndClickOk(wnd, service, &open);
    EXPECT_TRUE(open);
    // The exception leaves the saving half-way, and the cursor must be restored on that path too.
    EXPECT_EQ(Vcl::Screen()->Cursor(), Vcl::crDefault);
    // Ends the test unless there is exactly one message, as the next line reads the first; its
    // text is the one thrown by the stub page.
    ASSERT_EQ(service.Boxes.size(), 1);
    EXPECT_EQ(service.Boxes[0].Text, QStringLiteral("Nie można zapisać strony 2."));
}

TEST(AppSettingsWndBase, CancelSavesNothing)
{
    TRecordingDialogService service;
    Journal journal;
    FivePagesWnd wnd(journal);
    // Page 1 would accept its input here, so an empty list of validations shows that Cancel does
    // not ask the pages at all.
    service.OnModal = [&](Vcl::TForm&) { QTest::mouseClick(wnd.BCancel, Qt::LeftButton); };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrCancel);
    EXPECT_TRUE(Only(journal.Events, QStringLiteral("save")).isEmpty());
    EXPECT_TRUE(Only(journal.Events, QStringLiteral("validate")).isEmpty());
}

TEST(AppSettingsWndBase, FirstShowingSelectsThePageAddedSelectedOrElseTheFirst)
{
    TRecordingDialogService service;
    Journal journal;
    // The 4 is a page number: the fourth page is added with the selected flag. The second dialog
    // sets no flag and falls back to the first page.
    FivePagesWnd flagged(journal, 4);
    flagged.ShowModal();
    EXPECT_EQ(flagged.GetSelectedPage(), flagged.Page(4));
    FivePagesWnd plain(journal);
    plain.ShowModal();
    EXPECT_EQ(plain.GetSelectedPage(), plain.Page(1));
    EXPECT_EQ(plain.TitlePanel->Caption(), QStringLiteral("Strona 1"));
}

TEST(AppSettingsWndBase, OpensCentredOnTheDesktop)
{
    TRecordingDialogService service;
    Journal journal;
    FivePagesWnd wnd(journal);
    wnd.move(37, 41);
    QPoint shownAt;
    // The position is taken while the dialog is up, as that is the moment the centring has to
    // hold.
    service.OnModal = [&](Vcl::TForm&) { shownAt = wnd.pos(); };
    wnd.ShowModal();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    EXPECT_EQ(shownAt, QPoint(std::max(desktop.left(), desktop.width() / 2 + desktop.left() - wnd.frameGeometry().width() / 2),
                              std::max(desktop.top(), desktop.height() / 2 + desktop.top() - wnd.frameGeometry().height() / 2)));
}

TEST(AppSettingsWndBase, ADialogBorderKeepsTheSizeLaidOutAt120PixelsPerInch)
{
    // The second size is the first scaled by 120/96 = 1.25 with the fraction dropped: 465 gives
    // 581.25 and so 581, 517 gives 646.25 and so 646.
    const struct {
        int ppi;
        QSize client;
    } cases[] = {{96, {465, 517}}, {120, {581, 646}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ppi);
        // Set before the dialog is built, since its size is checked right after construction,
        // before any showing.
        Vcl::SetScreenPixelsPerInch(c.ppi);
        TRecordingDialogService service;
        Journal journal;
        FivePagesWnd wnd(journal);
        EXPECT_EQ(wnd.BorderStyle(), Vcl::bsDialog);
        EXPECT_EQ(wnd.size(), c.client);
        QSize shown, afterDrag;
        service.OnModal = [&](Vcl::TForm&) {
            shown = wnd.size();
            // What the frame's edges would ask: the window does not follow.
            wnd.resize(shown + QSize(120, 80));
            afterDrag = wnd.size();
            // Equal minimum and maximum sizes are what holds the window fixed against the resize
            // above.
            EXPECT_EQ(wnd.minimumSize(), wnd.maximumSize());
        };
        wnd.ShowModal();
        EXPECT_EQ(shown, c.client);
        EXPECT_EQ(afterDrag, shown);
        Vcl::SetScreenPixelsPerInch(0);
    }
}

TEST(AppSettingsWndBase, ClickingAPageInTheListShowsIt)
{
    Journal journal;
    FivePagesWnd wnd(journal);
    wnd.show();
    QTreeWidgetItem* item = wnd.PagesList->topLevelItem(1);
    const QRect rect = wnd.PagesList->visualItemRect(item);
    // The tree's rows are painted on its viewport, which receives the mouse, and visualItemRect
    // gives coordinates in that same viewport.
    QTest::mouseClick(wnd.PagesList->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(wnd.GetSelectedPage(), wnd.Page(2));
    EXPECT_TRUE(wnd.Page(2)->isVisible());
    EXPECT_FALSE(wnd.Page(1)->isVisible());
    EXPECT_EQ(wnd.TitlePanel->Caption(), QStringLiteral("Strona 2"));
}

TEST(AppSettingsWndBase, PagesByIndexAndNewCaptionsAfterALanguageChange)
{
    Journal journal;
    FivePagesWnd wnd(journal);
    EXPECT_EQ(wnd.GetPageCount(), 5);
    EXPECT_EQ(wnd.GetPage(4), wnd.Page(5));
    // Valid indexes run from 0 to 4; one past either end gives null.
    EXPECT_EQ(wnd.GetPage(5), nullptr);
    EXPECT_EQ(wnd.GetPage(-1), nullptr);
    wnd.Page(2)->SetCaption(QStringLiteral("Księgi"));
    // The list holds copies of the captions, and this call is expected to read them from the pages
    // again.
    wnd.OnShellLoaded();
    EXPECT_EQ(wnd.PagesList->topLevelItem(1)->text(0), QStringLiteral("Księgi"));
    // The test's own class declares no VCL class, so the name reported is that of the base.
    EXPECT_EQ(wnd.ClassName(), QStringLiteral("TAppSettingsWndBase"));
    EXPECT_TRUE(wnd.InheritsFrom("TBaseForm"));
}

TEST(AppSettingsWndBase, ClearedPagesLeaveAnEmptyListAfterRefresh)
{
    Journal journal;
    FivePagesWnd wnd(journal);
    wnd.ClearPages();
    // The list is checked after the refresh; once both calls are done, no page remains selected
    // either.
    wnd.RefreshPagesList();
    EXPECT_EQ(wnd.GetPageCount(), 0);
    EXPECT_EQ(wnd.PagesList->topLevelItemCount(), 0);
    EXPECT_EQ(wnd.GetSelectedPage(), nullptr);
}

TEST(WaitCursor, NestedScopesRestoreInReverseOrder)
{
    // Starts from a cursor other than the default, so that restoring the earlier cursor can be
    // told from merely resetting it.
    Vcl::Screen()->SetCursor(Vcl::crIBeam);
    {
        TWaitCursor outer;
        EXPECT_EQ(Vcl::Screen()->Cursor(), Vcl::crHourGlass);
        {
            TWaitCursor inner;
            EXPECT_EQ(Vcl::Screen()->Cursor(), Vcl::crHourGlass);
        }
        // The inner scope puts back what it found, which was the outer scope's hourglass.
        EXPECT_EQ(Vcl::Screen()->Cursor(), Vcl::crHourGlass);
    }
    EXPECT_EQ(Vcl::Screen()->Cursor(), Vcl::crIBeam);
    try {
        TWaitCursor wait;
        // Leaving by an exception still runs the scope's destructor, so the cursor is back by the
        // time the handler has finished.
        throw Exception(QStringLiteral("x"));
    } catch (const Exception&) {
    }
    EXPECT_EQ(Vcl::Screen()->Cursor(), Vcl::crIBeam);
    // The screen's cursor is shared by all tests in the program, so it is left at the default.
    Vcl::Screen()->SetCursor(Vcl::crDefault);
}

} // namespace
