// The equipment item editor as its callers use it: Item, LoadItem, then the modal window,
// with the user's answers given through the dialog service.
#include "datacore/dataobjectfactory.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "ledgerwindowsfixture.h"
#include "ledger/windows/tests/assetwindowstest.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/equipmentrecorditem.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/windows/equipmentrecorditemwnd.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/stdctrls.h"

#include <QTest>

namespace {

using Qmdataspace::TEquipmentRecordItem;

// Each test starts from one complete equipment item, opens the editor on it and then checks the
// controls or what came back into the item. Edit runs the whole sequence: it loads the item, plays
// the user's actions while the window is modal, presses a button and returns the modal result. The
// window and the item live as long as the test, so a second Edit starts from whatever the first
// one left in the item.
class EquipmentItemEditor : public LedgerWindowsFixture {
protected:
    void SetUp() override
    {
        LedgerWindowsFixture::SetUp();
        // SetUp runs after the members are constructed, so wnd and item already exist here; the
        // factory is current before any LoadItem or ShowModal.
        TDataObjectFactory::Register(Qmdataspace::GetQmDataObjectFactory());
        TDataObjectFactory::MakeCurrent(Qmdataspace::GetQmDataObjectFactory());
        Translate(&wnd);
        // The document number, the name and the liquidation date and reason are all filled, so OK
        // raises none of the questions about incomplete data unless a test clears something.
        item.AcquisitionDate.SetValue(EncodeDate(2024, 3, 5));
        item.DocumentNumber.SetValue(QStringLiteral("FV 12/2024"));
        item.Name.SetValue(QStringLiteral("Drukarka"));
        // Raw currency counts ten-thousandths: 4990000 / 10000 = 499.00.
        item.Cost.SetValue(Currency::FromRaw(4990000));
        item.BookPosition.SetValue(17);
        item.Liquidated.SetValue(true);
        item.LiquidationDate.SetValue(EncodeDate(2025, 1, 31));
        item.LiquidationReason.SetValue(QStringLiteral("zużycie"));
    }
    // Opens the editor on the item; act plays the user before the button is pressed.
    int Edit(const std::function<void()>& act, Vcl::TButton* (*button)(TEquipmentRecordItemWnd&))
    {
        // Item must be set before LoadItem, which fills the controls from it. Loading on every
        // call discards what an earlier Edit left in the controls.
        wnd.Item = &item;
        wnd.LoadItem();
        // The callback runs inside ShowModal and holds act and button by reference, so it is good
        // only for the duration of this call; the next Edit replaces it.
        dialogs.OnModal = [&](Vcl::TForm&) {
            act();
            if (button)
                button(wnd)->click();
        };
        return wnd.ShowModal();
    }
    static Vcl::TButton* Ok(TEquipmentRecordItemWnd& w) { return w.BOK; }
    static Vcl::TButton* Cancel(TEquipmentRecordItemWnd& w) { return w.BCancel; }
    // Gives a number the decimal separator in force, so "12.349" becomes "12,349" where that is a
    // comma and the price checks do not depend on the machine's settings.
    static QString Decimal(const char* text)
    {
        return QString::fromLatin1(text).replace(u'.', Platform::Regional().DecimalSeparator);
    }
    // Sends the text as single key events, so the field handles it as typing, unlike setText. An
    // empty text just leaves the field cleared.
    void Retype(Vcl::TEdit* edit, const QString& text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    // Members are built in this order and destroyed in reverse, so the dialog service is there
    // before the window and outlasts it.
    TRecordingDialogService dialogs;
    TEquipmentRecordItemWnd wnd;
    TEquipmentRecordItem item;
};

TEST_F(EquipmentItemEditor, ShowsTheItemAndItsTexts)
{
    wnd.Item = &item;
    wnd.LoadItem();
    EXPECT_EQ(wnd.windowTitle(), QStringLiteral("Składnik wyposażenia"));
    EXPECT_EQ(wnd.CBLiquidated->text(), QStringLiteral("Wyposażenie zostało zlikwidowane (zbyte)"));
    EXPECT_EQ(wnd.BOK->text(), QStringLiteral("Zapisz"));
    EXPECT_EQ(wnd.EDocumentSeqNo->text(), QStringLiteral("FV 12/2024"));
    EXPECT_EQ(wnd.EBookItemPos->text(), QStringLiteral("17"));
    EXPECT_EQ(wnd.EPrice->text(), Decimal("499.00"));
    EXPECT_EQ(wnd.LiquidationDateFrame->GetDate(), EncodeDate(2025, 1, 31));
    EXPECT_TRUE(wnd.ELiquidationReason->isEnabled());
}

TEST_F(EquipmentItemEditor, APositionFromTheBookCannotBeTypedOver)
{
    // A non-zero entry id marks the position as coming from the book; 88 is an arbitrary one.
    item.BookItemId.SetValue(88);
    wnd.Item = &item;
    wnd.LoadItem();
    EXPECT_FALSE(wnd.EBookItemPos->isEnabled());
    // Only the field is greyed; its caption stays as it is.
    EXPECT_TRUE(wnd.LBookItemPos->isEnabled());
    // The same window is loaded again, so LoadItem has to enable the field as well as disable it.
    item.BookItemId.SetValue(0);
    wnd.LoadItem();
    EXPECT_TRUE(wnd.EBookItemPos->isEnabled());
}

TEST_F(EquipmentItemEditor, CancelLeavesTheItemExactlyAsItWas)
{
    // A separate copy taken before the editor opens, because item itself is what the editor works
    // on.
    TEquipmentRecordItem before;
    before.Assign(item, false);
    const int result = Edit(
        [&] {
            wnd.AcquisitionDateFrame->SetDate(EncodeDate(2020, 1, 1));
            // This empty number is what makes OK ask its question; the name is filled and
            // liquidation gets unticked below, so one box is expected.
            Retype(wnd.EDocumentSeqNo, QString());
            Retype(wnd.EBookItemPos, QStringLiteral("3"));
            Retype(wnd.EName, QStringLiteral("Y"));
            Retype(wnd.EPrice, QStringLiteral("1"));
            wnd.CBLiquidated->click();
            // Writing the controls mid-way, as a failed OK does, must be undone too: the
            // missing document number is not confirmed, so OK leaves the window open.
            dialogs.BoxAnswer = Vcl::IDNO;
            wnd.BOK->click();
            EXPECT_EQ(dialogs.Boxes.size(), 1);
            EXPECT_TRUE(wnd.isVisible());
        },
        &Cancel);
    EXPECT_EQ(result, Vcl::mrCancel);
    EXPECT_EQ(item.DocumentNumber.GetValue(), before.DocumentNumber.GetValue());
    EXPECT_EQ(item.Name.GetValue(), before.Name.GetValue());
    EXPECT_EQ(item.Cost.GetValue(), before.Cost.GetValue());
    EXPECT_EQ(item.BookPosition.GetValue(), before.BookPosition.GetValue());
    EXPECT_EQ(item.AcquisitionDate.GetValue(), before.AcquisitionDate.GetValue());
    EXPECT_TRUE(item.Liquidated.GetValue());
    // The editor keeps no backup once it has closed.
    EXPECT_EQ(wnd.Backup, nullptr);
}

TEST_F(EquipmentItemEditor, TheDatesTakeNoTypedText)
{
    QStringList typedInto;
    QStringList withClear;
    const int result = Edit(
        [&] {
            // Offending frames are collected by name, so a failure says which date field is at
            // fault.
            for (TTDateFrame* frame : {wnd.AcquisitionDateFrame, wnd.LiquidationDateFrame}) {
                EXPECT_TRUE(frame->EDate->isEnabled()) << frame->Name().toStdString();
                if (Assetwindowstest::TypesInto(frame))
                    typedInto << frame->Name();
                // isVisibleTo asks whether the button would show within its frame, whatever the
                // state of the window around it.
                if (frame->BClear->isVisibleTo(frame))
                    withClear << frame->Name();
            }
        },
        &Ok);
    EXPECT_EQ(result, Vcl::mrOk);
    EXPECT_TRUE(typedInto.isEmpty()) << typedInto.join(u',').toStdString();
    EXPECT_TRUE(withClear.isEmpty()) << withClear.join(u',').toStdString();
    EXPECT_EQ(item.AcquisitionDate.GetValue(), EncodeDate(2024, 3, 5));
    EXPECT_EQ(item.LiquidationDate.GetValue(), EncodeDate(2025, 1, 31));
}

TEST_F(EquipmentItemEditor, TypedValuesAreReadAsTheBookkeeperMeansThem)
{
    struct Case {
        const char* position;
        uint32_t stored;
    };
    // Text that is not wholly a non-negative number gives 0, so "12a" is not read as 12, while
    // blanks around a number are ignored. The item is reused: "abc" follows 25 and must overwrite
    // it with 0.
    for (const Case& c : {Case{"25", 25}, Case{"abc", 0}, Case{"12a", 0}, Case{"-4", 0}, Case{" 7 ", 7}}) {
        const int result = Edit(
            [&] {
                Retype(wnd.EBookItemPos, QString::fromLatin1(c.position));
                Retype(wnd.EPrice, Decimal("12.349"));
            },
            &Ok);
        EXPECT_EQ(result, Vcl::mrOk) << c.position;
        EXPECT_EQ(item.BookPosition.GetValue(), c.stored) << c.position;
        // 12.349 is rounded to two places, 12.35, which is 123500 in raw units.
        EXPECT_EQ(item.Cost.GetValue(), Currency::FromRaw(123500)) << c.position;
    }
}

TEST_F(EquipmentItemEditor, UntickingLiquidationKeepsTheStoredDateAndReason)
{
    // The item starts liquidated, so this click unticks the box.
    Edit([&] { wnd.CBLiquidated->click(); }, &Ok);
    EXPECT_FALSE(item.Liquidated.GetValue());
    EXPECT_EQ(item.LiquidationDate.GetValue(), EncodeDate(2025, 1, 31));
    EXPECT_EQ(item.LiquidationReason.GetValue(), QStringLiteral("zużycie"));
    // Reloading shows that the kept reason is still loaded while its field is disabled, and that
    // ticking the box again brings it back into use.
    wnd.Item = &item;
    wnd.LoadItem();
    EXPECT_FALSE(wnd.ELiquidationReason->isEnabled());
    wnd.CBLiquidated->click();
    EXPECT_TRUE(wnd.ELiquidationReason->isEnabled());
    EXPECT_EQ(wnd.ELiquidationReason->text(), QStringLiteral("zużycie"));
}

TEST_F(EquipmentItemEditor, IncompleteDataIsAskedAboutInOrderAndNoKeepsTheEditorOpen)
{
    const QStringList questions{
        QStringLiteral("Nie podano numeru dowodu nabycia. Na pewno kontynuować z niekompletnymi danymi?"),
        QStringLiteral("Nie podano nazwy wyposażenia. Na pewno kontynuować z niekompletnymi danymi?"),
        QStringLiteral("Jeżeli wyposażenie uległo likwidacji (zbyciu) powinna zostać podana data i przyczyna "
                       "likwidacji (zbycia). Na pewno kontynuować z niekompletnymi danymi?")};
    // The liquidation date stays set: a missing reason alone is enough for the third question.
    auto blank = [&] {
        wnd.EDocumentSeqNo->clear();
        wnd.EName->clear();
        wnd.ELiquidationReason->clear();
    };
    // No to the first question: the editor stays, and so it ends by the Cancel button.
    dialogs.BoxAnswer = Vcl::IDNO;
    Edit(
        [&] {
            blank();
            wnd.BOK->click();
            EXPECT_TRUE(wnd.isVisible());
        },
        &Cancel);
    // One box only: after a No the later questions are not asked.
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(dialogs.Boxes[0].Text, questions[0]);
    EXPECT_EQ(dialogs.Boxes[0].Flags & Vcl::MB_ICONMASK, unsigned(Vcl::MB_ICONWARNING));

    // The service accumulates boxes, so without clearing, the first round's question would head
    // the list compared below.
    dialogs.Boxes.clear();
    dialogs.BoxAnswer = Vcl::IDYES;
    EXPECT_EQ(Edit(blank, &Ok), Vcl::mrOk);
    QStringList asked;
    for (const auto& box : dialogs.Boxes)
        asked << box.Text;
    EXPECT_EQ(asked, questions);
    EXPECT_TRUE(item.Name.GetValue().isEmpty());
}

} // namespace

namespace {

// The text fields do not select their text on entry: the window opens in the document
// number and Tab goes on to the name, the caret at the start of each, so what is typed goes in
// before the text shown.
TEST_F(EquipmentItemEditor, EnteringAFieldLeavesItsTextUnselectedWithTheCaretAtItsStart)
{
    // Tab skips disabled widgets in Qt, so the position field's enabled state is fixed before Tabs
    // are counted.
    item.BookItemId.SetValue(0);
    Edit(
        [&] {
            wnd.activateWindow();
            // An ASSERT here leaves only the lambda; Edit still presses OK afterwards.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&wnd));
            ASSERT_TRUE(wnd.EDocumentSeqNo->hasFocus());
            EXPECT_FALSE(wnd.EDocumentSeqNo->hasSelectedText());
            Testing::TypeThroughWindow(&wnd, QStringLiteral("K"));
            Testing::KeyThroughWindow(&wnd, Qt::Key_Tab);
            Testing::KeyThroughWindow(&wnd, Qt::Key_Tab);
            ASSERT_TRUE(wnd.EName->hasFocus());
            EXPECT_FALSE(wnd.EName->hasSelectedText());
            Testing::TypeThroughWindow(&wnd, QStringLiteral("Nowa "));
        },
        &Ok);
    EXPECT_EQ(item.DocumentNumber.GetValue(), QStringLiteral("KFV 12/2024"));
    EXPECT_EQ(item.Name.GetValue(), QStringLiteral("Nowa Drukarka"));
}

} // namespace
