// New receipts in their edit windows, and the numbering templates window, with a data server
// that answers as the test says.
#include "foundation/seqnotemplates.h"
#include "foundation/strutils.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "ledgerwindowsfixture.h"
#include "gui/framework/objectbasewndex.h"
#include "gui/framework/tests/editwndtestfixture.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/windows/documentwindows.h"
#include "ledger/windows/seqnotemplateswnd.h"
#include "platform/os/clock.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"
#include "storage/dbservercore.h"
#include "storage/networkclient.h"

#include <QApplication>
#include <QIODevice>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

// Keeps the request lines and answers each with the number the templates would give.
class TTemplatesExampleServer : public Network::TDBServerCore {
public:
    using TDBServerCore::TDBServerCore;
    QString GetCustomErrorText(int) override { return QString(); }
    void DoExtendedAction() override {}
    // Each request is kept before its answer is written, so after any change in the window
    // Sent.back() holds the request that led to the example now shown. The answer is the same for
    // each request; the tests therefore learn from Sent what was asked and from the example field
    // that an answer came.
    void Execute(const QList<QByteArray>& lines, QIODevice& reply) override
    {
        Sent << lines;
        const QByteArray body = "EXAMPLE";
        // The reply is the body, a line break and the MD5 of the body in hex. The digest covers
        // the trimmed body alone, not the line break after it.
        reply.write(body + "\r\n" + MD5HexString(Network::TrimControls(body)));
    }
    // One element per Execute call, in order of arrival, each holding the lines of that request.
    QList<QList<QByteArray>> Sent;
};

// An edit window of a receipt as the receipt windows derive the base; the test plays the user.
class TReceiptTestWnd : public TObjectBaseWndEx {
public:
    TReceiptTestWnd() { SetName(QStringLiteral("ReceiptTestWnd")); }
    // Storing gives the new receipt its id.
    bool SaveObject() override
    {
        // The id set here is the one the caller of the receipt window gets back: a click on BSave
        // makes NewInternalReceipt answer 41.
        Object->SetId(StoredId);
        return true;
    }
    // Must not be 0, since 0 is the answer for a receipt that was not created and the tests could
    // no longer tell the two apart.
    uint32_t StoredId = 41;
};

// ReceiptWindows() is a table of functions that outlives the single test, so the fixture empties
// it on both sides of each one. The tests put in the functions they need, all lending the same
// window.
class DocumentWindows : public EditWndTestFixture {
protected:
    void SetUp() override
    {
        EditWndTestFixture::SetUp();
        // WithoutTheReceiptWindowsNothingIsCreated relies on this empty table; it sets nothing up
        // itself.
        ReceiptWindows() = TReceiptWindows();
    }
    void TearDown() override
    {
        // The functions the tests store capture the fixture and hand out its window. They have to
        // go before the fixture does, or a later caller would reach a destroyed object.
        ReceiptWindows() = TReceiptWindows();
        EditWndTestFixture::TearDown();
    }
    // Declared before the window, so it is destroyed after it.
    TRecordingDialogService dialogs;
    TReceiptTestWnd window;
};

TEST_F(DocumentWindows, WithoutTheReceiptWindowsNothingIsCreated)
{
    EXPECT_FALSE(ReceiptWindowsAvailable());
    EXPECT_EQ(NewInternalReceipt(1, nullptr), 0u);
    // The period is a possible one, so the 0 comes from the missing window and not from the check
    // of the month.
    EXPECT_EQ(NewCostUpdateReceipt(3, nullptr, 2, 2016), 0u);
    EXPECT_TRUE(dialogs.Modal.isEmpty());
}

TEST_F(DocumentWindows, ANewReceiptShowsInModeThreeAndAnswersItsSavedId)
{
    // Both entries lend the address of a fixture member, so whoever shows the window must not
    // delete it.
    ReceiptWindows().InternalReceiptWnd = [this] { return &window; };
    ReceiptWindows().CostUpdateReceiptWnd = [this] { return &window; };
    QWidget owner;
    unsigned kind = 0;
    // The handler runs while NewInternalReceipt is still under way, which is when the mode, the
    // pop-up parent and the new receipt can be looked at. An ASSERT in it leaves the handler
    // alone, and the test goes on after the call; kind starts at 0, so a handler that stopped
    // early still fails the check for 2.
    dialogs.OnModal = [&](Vcl::TForm&) {
        EXPECT_EQ(window.Mode, 3);
        // A pop-up of the owner's window while shown.
        EXPECT_EQ(window.PopupParent(), &owner);
        EXPECT_EQ(window.windowHandle()->transientParent(), owner.windowHandle());
        auto* receipt = dynamic_cast<Qmdataspace::TInternalReceipt*>(window.Object);
        ASSERT_NE(receipt, nullptr);
        kind = receipt->GetDocumentData()->Kind.GetValue();
        QTest::mouseClick(window.BSave, Qt::LeftButton);
    };
    EXPECT_EQ(NewInternalReceipt(2, &owner), 41u);
    EXPECT_EQ(kind, 2u);
    // The owner is a local that is destroyed before the fixture's window, so the window must have
    // let go of it by the time the call returns.
    EXPECT_EQ(window.PopupParent(), nullptr);
    EXPECT_EQ(window.windowHandle()->transientParent(), nullptr);

    // Cancel without BSave: SaveObject does not run, and the answer must be 0 although the same
    // window answered 41 a moment ago.
    dialogs.OnModal = [&](Vcl::TForm&) { window.SetModalResult(Vcl::mrCancel); };
    EXPECT_EQ(NewInternalReceipt(1, &owner), 0u);
}

TEST_F(DocumentWindows, ACostUpdateReceiptForAMonthFixesItsPeriodWhileShown)
{
    ReceiptWindows().InternalReceiptWnd = [this] { return &window; };
    ReceiptWindows().CostUpdateReceiptWnd = [this] { return &window; };
    // Logs each call in order, so the test sees that the period was fixed and also when it was
    // released.
    QList<bool> fixes;
    ReceiptWindows().SetCostUpdatePeriodFixed = [&fixes](bool fixed) { fixes << fixed; };
    TDateTime issued = 0;
    QList<bool> whileShown;
    dialogs.OnModal = [&](Vcl::TForm&) {
        auto* receipt = dynamic_cast<Qmdataspace::TCostUpdateReceipt*>(window.Object);
        ASSERT_NE(receipt, nullptr);
        issued = receipt->GetDocumentData()->IssueDate.GetValue();
        // A copy of the log as it stands while the window is up. It holds {true}; the release is
        // added after the window closes, which makes the full log {true, false}.
        whileShown = fixes;
        QTest::mouseClick(window.BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(NewCostUpdateReceipt(3, nullptr, 2, 2016), 0u);
    // The receipt is issued on the last day of its month: February of the leap year 2016 gives the
    // 29th.
    EXPECT_DOUBLE_EQ(issued, EncodeDate(2016, 2, 29));
    EXPECT_EQ(whileShown, QList<bool>({true}));
    EXPECT_EQ(fixes, QList<bool>({true, false}));

    // Without a period nothing is fixed; an impossible month shows no window at all.
    fixes.clear();
    EXPECT_EQ(NewCostUpdateReceipt(4, nullptr), 0u);
    // The handler overwrites whileShown with the emptied log. Had the window not been shown, the
    // {true} of the first call would still be here.
    EXPECT_TRUE(whileShown.isEmpty());
    EXPECT_TRUE(fixes.isEmpty());
    // The count of shown forms is taken first, so that month 13 can be seen to add none to it.
    const qsizetype shown = dialogs.Modal.size();
    EXPECT_EQ(NewCostUpdateReceipt(5, nullptr, 13, 2016), 0u);
    EXPECT_EQ(dialogs.Modal.size(), shown);
}

// Five templates with the numbers 1 to 5 stand at the indexes 0 to 4. Pick and getPointer take the
// index, while the request carries the number: Pick(2) asks for documenttype=3.
class SeqNoTemplates : public LedgerWindowsFixture {
protected:
    void SetUp() override
    {
        LedgerWindowsFixture::SetUp();
        // The fixed day reaches the requests as documentdate=2021-06-03; with the running clock
        // the comparison of the whole request would fail.
        Platform::SetFixedDateTime(QDateTime(QDate(2021, 6, 3), QTime(9, 0)));
        // Registered before the window gets its templates, so that a request made from then on
        // finds a server.
        Network::RegisterDBServer(&server);
        templates.AddItem(1, QStringLiteral("DW/"), QStringLiteral("/#MM#/#RRRR#"), 0);
        templates.AddItem(2, QStringLiteral("DW/"), QStringLiteral("/#MM#/#RRRR#"), 0);
        // The one template with a padding other than 0; the padding test picks it for that.
        templates.AddItem(3, QStringLiteral("KZM/"), QStringLiteral("/#MM#/#RRRR#"), 3);
        templates.AddItem(4, QStringLiteral("KZW/"), QStringLiteral("/#MM#/#RRRR#"), 0);
        templates.AddItem(5, QStringLiteral("KZM/"), QStringLiteral("/#MM#/#RRRR#"), 0);
        Translate(&wnd);
        wnd.SetTemplates(templates);
    }
    void TearDown() override
    {
        // The registration is a bare pointer to a member of this fixture, so it is taken back
        // before the member is destroyed.
        Network::RegisterDBServer(nullptr);
        Platform::ResetClock();
        LedgerWindowsFixture::TearDown();
    }
    // Empties the field first, so the text replaces what was there. The window sees the steps a
    // user would cause: an empty field, then one more letter at a time.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void Pick(int kind)
    {
        wnd.CBDocumentType->setCurrentIndex(kind);
        // A combo box emits activated for a choice made by the user, not for setCurrentIndex, so
        // the signal is sent by hand.
        emit wnd.CBDocumentType->activated(kind);
    }

    Dbstorage::TDBStorage store;
    // Built from store, which therefore has to be declared above it.
    TTemplatesExampleServer server{store};
    TRecordingDialogService dialogs;
    TSeqNoTemplates templates;
    TSeqNoTemplatesWnd wnd;
};

TEST_F(SeqNoTemplates, CancelReturnsEveryEditedKindToItsStateWhenShown)
{
    EXPECT_EQ(wnd.Caption(), QStringLiteral("Szablony autonumeracji dokumentów"));
    EXPECT_TRUE(wnd.LFixedRemark->text().contains(QStringLiteral("#D#, #DD#, #M#, #MM#, #RR# lub #RRRR#.")));
    EXPECT_EQ(wnd.CBDocumentType->itemText(4), QStringLiteral("dowód zmniejszenia kosztów (art. 22p)"));
    dialogs.OnModal = [this](Vcl::TForm&) {
        // Two kinds are edited in one showing, so Cancel has to restore more than the kind
        // selected last.
        Pick(0);
        Type(wnd.EPrefix, QStringLiteral("WEW/"));
        Pick(3);
        Type(wnd.ESuffix, QStringLiteral("/#rr#"));
        QTest::mouseClick(wnd.BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrCancel);
    TSeqNoTemplates back;
    wnd.GetTemplates(back);
    EXPECT_EQ(back.getPointer(0)->Prefix(), QStringLiteral("DW/"));
    EXPECT_EQ(back.getPointer(3)->Suffix(), QStringLiteral("/#MM#/#RRRR#"));

    dialogs.OnModal = [this](Vcl::TForm&) {
        Pick(1);
        Type(wnd.EPrefix, QStringLiteral("S/"));
        QTest::mouseClick(wnd.BOK, Qt::LeftButton);
    };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrOk);
    // The same list is filled a second time. Index 1 reads "S/", so GetTemplates replaces what the
    // list held and does not append to it.
    wnd.GetTemplates(back);
    EXPECT_EQ(back.getPointer(1)->Prefix(), QStringLiteral("S/"));
    EXPECT_EQ(back.getPointer(0)->Prefix(), QStringLiteral("DW/"));
}

TEST_F(SeqNoTemplates, AStoreThatCannotGiveTheExampleIsReportedAndTheTypedPrefixKept)
{
    dialogs.OnModal = [this](Vcl::TForm&) {
        Pick(0);
        EXPECT_EQ(wnd.EExample->text(), QStringLiteral("EXAMPLE"));
        EXPECT_TRUE(dialogs.Boxes.isEmpty());
        // The server goes away while the dialog is open. The next keystroke asks for an example,
        // gets none, and must end in a message and an empty example field.
        Network::RegisterDBServer(nullptr);
        Type(wnd.EPrefix, QStringLiteral("X"));
        EXPECT_FALSE(dialogs.Boxes.isEmpty());
        EXPECT_TRUE(wnd.EExample->text().isEmpty());
        Network::RegisterDBServer(&server);
        QTest::mouseClick(wnd.BOK, Qt::LeftButton);
    };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrOk);
    TSeqNoTemplates back;
    wnd.GetTemplates(back);
    // The failed example does not cost the user the typed prefix: OK keeps "X".
    EXPECT_EQ(back.getPointer(0)->Prefix(), QStringLiteral("X"));
}

TEST_F(SeqNoTemplates, PaddingFollowsItsBoxAndTheExampleAsksTheStore)
{
    dialogs.OnModal = [this](Vcl::TForm&) {
        Pick(2);
        EXPECT_TRUE(wnd.CBLPadding->Checked());
        EXPECT_EQ(wnd.ELPadding->text(), QStringLiteral("3"));
        EXPECT_EQ(wnd.EExample->text(), QStringLiteral("EXAMPLE"));
        // The whole request in its order. The number tokens of the suffix are sent as written, not
        // filled in with the month and year.
        const QList<QByteArray> asked = {"action=51",          "exaction=1",    "documenttype=3",
                                         "documentdate=2021-06-03", "seqnoprefix=KZM/", "seqnosuffix=/#MM#/#RRRR#",
                                         "seqnopadding=3"};
        EXPECT_EQ(server.Sent.back(), asked);
        // Aimed 8 pixels from the left edge, at the box itself; the default point is the middle of
        // the control, which may lie beyond its caption.
        QTest::mouseClick(wnd.CBLPadding, Qt::LeftButton, {}, QPoint(8, wnd.CBLPadding->height() / 2));
        EXPECT_FALSE(wnd.ELPadding->isEnabled());
        EXPECT_FALSE(wnd.UDLPadding->isEnabled());
        // With the box cleared the request carries 0, whatever digits the disabled field still
        // shows.
        EXPECT_TRUE(server.Sent.back().endsWith("seqnopadding=0"));
        QTest::mouseClick(wnd.CBLPadding, Qt::LeftButton, {}, QPoint(8, wnd.CBLPadding->height() / 2));
        EXPECT_TRUE(wnd.ELPadding->isEnabled());
        // Ticking the box again brings back the 3, so one step up asks for 4, and 4 is what OK
        // stores.
        wnd.UDLPadding->Step(+1);
        EXPECT_TRUE(server.Sent.back().endsWith("seqnopadding=4"));
        QTest::mouseClick(wnd.BOK, Qt::LeftButton);
    };
    wnd.ShowModal();
    TSeqNoTemplates back;
    wnd.GetTemplates(back);
    EXPECT_EQ(back.getPointer(2)->Padding(), 4u);
}

// Only "Anuluj" takes the edits back; the close box ends the dialog with Cancel and leaves
// them in the working templates.
TEST_F(SeqNoTemplates, OnlyAnulujReturnsTheEditedTemplatesTheCloseBoxKeepsThem)
{
    struct TCase {
        const char* Way;
        std::function<void(TSeqNoTemplatesWnd&)> Close;
        const char* Prefix;
    };
    // Both ways end in mrCancel, so the modal result cannot tell them apart; the prefix left in
    // the templates does.
    const TCase cases[] = {
        {"close box", [](TSeqNoTemplatesWnd& w) { Testing::CloseBoxThroughWindow(&w); }, "WEW/"},
        {"Anuluj", [](TSeqNoTemplatesWnd& w) { Testing::ClickThroughWindow(w.BCancel); }, "DW/"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Way);
        // Each round starts from the fixture's own list, since the close box leaves "WEW/" in the
        // window's templates.
        wnd.SetTemplates(templates);
        dialogs.OnModal = [&](Vcl::TForm&) {
            wnd.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&wnd));
            Pick(0);
            Type(wnd.EPrefix, QStringLiteral("WEW/"));
            c.Close(wnd);
        };
        EXPECT_EQ(wnd.ShowModal(), Vcl::mrCancel);
        TSeqNoTemplates back;
        wnd.GetTemplates(back);
        EXPECT_EQ(back.getPointer(0)->Prefix(), QString::fromLatin1(c.Prefix));
        EXPECT_EQ(back.getPointer(1)->Prefix(), QStringLiteral("DW/"));
    }
}

// The dialog has no Cancel button of its design: Esc, wherever the focus stands, leaves it
// open with the template as the user typed it, and afterwards its two buttons end it as ever.
TEST_F(SeqNoTemplates, EscLeavesTheDialogOpenWhereverTheFocusIsAndItsButtonsStillWork)
{
    struct TCase {
        const char* Button;
        std::function<QWidget*(TSeqNoTemplatesWnd&)> Target;
        Vcl::TModalResult Result;
        const char* Prefix;
    };
    const TCase cases[] = {
        {"OK", [](TSeqNoTemplatesWnd& w) { return w.BOK; }, Vcl::mrOk, "WEW/"},
        {"Anuluj", [](TSeqNoTemplatesWnd& w) { return w.BCancel; }, Vcl::mrCancel, "DW/"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Button);
        wnd.SetTemplates(templates);
        QStringList reached;
        dialogs.OnModal = [&](Vcl::TForm&) {
            wnd.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&wnd));
            Pick(0);
            Testing::ClickThroughWindow(wnd.EPrefix);
            Type(wnd.EPrefix, QStringLiteral("WEW/"));
            const QString example = wnd.EExample->text();
            // Esc on each control Tab reaches, round to the prefix again.
            do {
                auto* control = dynamic_cast<Vcl::TComponent*>(QApplication::focusWidget());
                ASSERT_NE(control, nullptr);
                reached << control->Name();
                Testing::KeyThroughWindow(&wnd, Qt::Key_Escape);
                EXPECT_TRUE(wnd.isVisible()) << control->Name().toStdString();
                EXPECT_EQ(wnd.ModalResult(), Vcl::mrNone) << control->Name().toStdString();
                Testing::KeyThroughWindow(&wnd, Qt::Key_Tab);
            } while (!wnd.EPrefix->hasFocus() && reached.size() < 20);
            EXPECT_EQ(wnd.CBDocumentType->ItemIndex(), 0);
            EXPECT_EQ(wnd.EPrefix->text(), QStringLiteral("WEW/"));
            EXPECT_EQ(wnd.EExample->text(), example);
            TSeqNoTemplates working;
            wnd.GetTemplates(working);
            EXPECT_EQ(working.getPointer(0)->Prefix(), QStringLiteral("WEW/"));
            // Ends the dialog by a click, which also shows that the Esc presses before it did not
            // disable the buttons.
            Testing::ClickThroughWindow(c.Target(wnd));
        };
        EXPECT_EQ(wnd.ShowModal(), c.Result);
        // Proves that the round went through these controls and did not stop early. The digits
        // field is not asked for: this kind has a padding of 0.
        for (const char* name : {"CBDocumentType", "EPrefix", "ESuffix", "CBLPadding", "BOK", "BCancel"})
            EXPECT_TRUE(reached.contains(QString::fromLatin1(name))) << name;
        TSeqNoTemplates back;
        wnd.GetTemplates(back);
        EXPECT_EQ(back.getPointer(0)->Prefix(), QString::fromLatin1(c.Prefix));
        EXPECT_EQ(back.getPointer(1)->Prefix(), QStringLiteral("DW/"));
    }
}

// The digits field takes typing as well as the arrows; what it holds is the padding on OK.
TEST_F(SeqNoTemplates, DigitsTypedIntoTheirFieldAreThePadding)
{
    dialogs.OnModal = [this](Vcl::TForm&) {
        wnd.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&wnd));
        Pick(0);
        // This template has a padding of 0, so its box starts cleared. It has to be ticked before
        // Tab can stop in the digits field.
        Testing::ClickThroughWindowAt(wnd.CBLPadding, QPoint(8, wnd.CBLPadding->height() / 2));
        ASSERT_TRUE(wnd.CBLPadding->Checked());
        Testing::KeyThroughWindow(&wnd, Qt::Key_Tab);
        ASSERT_TRUE(wnd.ELPadding->hasFocus());
        Testing::TypeThroughWindow(&wnd, QStringLiteral("7"));
        // The field must read 7 alone, whatever digit it showed when Tab entered it.
        EXPECT_EQ(wnd.ELPadding->text(), QStringLiteral("7"));
        Testing::ClickThroughWindow(wnd.BOK);
    };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrOk);
    TSeqNoTemplates back;
    wnd.GetTemplates(back);
    EXPECT_EQ(back.getPointer(0)->Padding(), 7u);
}

} // namespace
