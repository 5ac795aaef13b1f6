/*
 * Drives a search panel and a result grid together, mostly through simulated keys and clicks, over
 * a canned answer of three rows. The fixture attaches the panel to the grid, which then supplies
 * the searchable columns and takes the selection that a find makes. A find starts from the top,
 * while the next button goes on from the selected row, so the grid's selection is the state that
 * both sides share. Failed searches show up as message boxes kept by the recording dialog service.
 */
#include "gui/lists/listsearch.h"
#include "gui/lists/listsearchframe.h"

#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "gui/lists/selectresultframe.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/virtualkeys.h"
#include "resultgridsample.h"

#include <QTest>

#include <memory>

using namespace Resultgridsample;

namespace {

class ListSearchTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        // Made after the texts are loaded, as the program makes its windows.
        Panel = std::make_unique<TListSearchFrame>(nullptr, &Window);
        Frame = std::make_unique<TSelectResultFrame>(nullptr, &Window);
        // The answer has to be in place before RefreshResult below asks for the rows.
        Link.Answer = SampleLists(SampleRows());
        Frame->Query = &Query;
        Frame->IdColumn = cId;
        Frame->AttachSearch(Panel.get(), true);
        Window.resize(700, 300);
        Frame->setGeometry(0, 0, 700, 220);
        Panel->move(0, 230);
        Window.show();
        Window.activateWindow();
        // Some tests check keyboard focus, which Qt gives only to widgets of an active window. A
        // failure here makes gtest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        Frame->RefreshResult(false);
    }

    // Sends real key events, so the panel sees the phrase as typed. An empty phrase just leaves
    // the edit cleared.
    void Type(const QString& phrase)
    {
        Panel->EPhrase->clear();
        QTest::keyClicks(Panel->EPhrase, phrase);
    }
    // Gives the name only when exactly one row is selected, otherwise a count such as "0 rows", so
    // comparing with a name also checks that nothing else is selected.
    QString Selected()
    {
        return Frame->GetSelectedCount() == 1 ? Frame->GetSelectedObject(0)->FieldBySymbol(cName)->GetValue()
                                             : QStringLiteral("%1 rows").arg(Frame->GetSelectedCount());
    }
    QStringList Offered()
    {
        QStringList items;
        for (int i = 0; i < Panel->CBColumn->ItemCount(); ++i)
            items << Panel->CBColumn->Item(i);
        return items;
    }

    TRecordingDialogService Dialogs;
    TQueryLink Link;
    TSelectQuery Query;
    // Declared before the panel and the frame so that it is destroyed after them. A Qt parent
    // deletes the children it still has, which would delete these two a second time if the window
    // went first.
    QWidget Window;
    std::unique_ptr<TListSearchFrame> Panel;
    std::unique_ptr<TSelectResultFrame> Frame; // goes first: it detaches from the panel
};

TEST_F(ListSearchTest, FindNextAndNextAgainThroughThePanel)
{
    EXPECT_EQ(Panel->LColumn->Caption(), QStringLiteral("Szukaj w:"));
    EXPECT_EQ(Panel->LPhrase->Caption(), QStringLiteral("Fraza:"));
    EXPECT_FALSE(Panel->BNext->isEnabled());
    // Matching ignores case and position: KOW is found at the start of Kowalski and inside
    // Nowakowska.
    Type(QStringLiteral("KOW"));
    QTest::mouseClick(Panel->BFind, Qt::LeftButton);
    EXPECT_EQ(Selected(), QStringLiteral("Kowalski Jan"));
    EXPECT_TRUE(Panel->BNext->isEnabled());
    EXPECT_TRUE(Frame->List->hasFocus());
    QTest::mouseClick(Panel->BNext, Qt::LeftButton);
    EXPECT_EQ(Selected(), QStringLiteral("Nowakowska Żaneta"));
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    QTest::mouseClick(Panel->BNext, Qt::LeftButton); // Kovalsky does not match
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Nie znaleziono więcej pasujących rekordów."));
    EXPECT_EQ(Dialogs.Boxes[0].Flags & Vcl::MB_ICONMASK, unsigned(Vcl::MB_ICONWARNING));
    EXPECT_FALSE(Panel->BNext->isEnabled());
    // A failed next leaves the last match selected.
    EXPECT_EQ(Selected(), QStringLiteral("Nowakowska Żaneta"));
    // Enter in the phrase starts from the top again.
    QTest::keyClick(Panel->EPhrase, Qt::Key_Return);
    EXPECT_EQ(Selected(), QStringLiteral("Kowalski Jan"));
    EXPECT_TRUE(Panel->BNext->isEnabled());
}

TEST_F(ListSearchTest, TheCaptionsKeepTheirWidthsAndCutALongerText)
{
    struct Case {
        Vcl::TLabel* Label;
        QRect Bounds;
    };
    const Case cases[] = {{Panel->LColumn, {0, 0, 193, 18}}, {Panel->LPhrase, {199, 0, 202, 18}}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.Label->geometry(), c.Bounds) << c.Label->objectName().toStdString();
        // Far too long for either label, so a label that sized itself to its text would fail the
        // second comparison.
        c.Label->SetCaption(QStringLiteral("Szukaj w kolumnie o bardzo długiej i jeszcze dłuższej nazwie:"));
        EXPECT_EQ(c.Label->geometry(), c.Bounds) << c.Label->objectName().toStdString();
    }
}

TEST_F(ListSearchTest, ThePhraseKeyHandlerTakesVirtualKeyCodes)
{
    Type(QStringLiteral("kow"));
    // Keys other than Enter only type.
    for (const int key : {int(Vcl::VK_TAB), int(Vcl::VK_SPACE), int('K'), int(Qt::Key_Return)}) {
        // The handler is called directly, without Qt's key translation. Qt::Key_Return is among
        // the ignored keys because its value is not VK_RETURN, so an untranslated Qt code starts
        // no search.
        Panel->EPhraseKeyDown(key);
        EXPECT_EQ(Selected(), QStringLiteral("0 rows")) << key;
        EXPECT_TRUE(Dialogs.Boxes.isEmpty()) << key;
    }
    Panel->EPhraseKeyDown(Vcl::VK_RETURN);
    EXPECT_EQ(Selected(), QStringLiteral("Kowalski Jan"));
    // The keypad's Enter is Enter too.
    Frame->UnselectAll();
    // The selection was emptied first, so Kowalski can only come back through this key press.
    QTest::keyClick(Panel->EPhrase, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Selected(), QStringLiteral("Kowalski Jan"));
}

TEST_F(ListSearchTest, NextContinuesAfterARowTheUserChose)
{
    // The letter is in all three names. Find selects row 0, the click moves to row 1 and next
    // gives row 2; going on from the last match instead would give row 1.
    Type(QStringLiteral("a"));
    QTest::mouseClick(Panel->BFind, Qt::LeftButton);
    EXPECT_EQ(Selected(), QStringLiteral("Kowalski Jan"));
    QTest::mouseClick(Frame->List->viewport(), Qt::LeftButton, {}, Frame->List->ItemRect(1).center());
    EXPECT_EQ(Selected(), QStringLiteral("Nowakowska Żaneta"));
    QTest::mouseClick(Panel->BNext, Qt::LeftButton);
    EXPECT_EQ(Selected(), QStringLiteral("Kovalsky Łukasz"));
}

TEST_F(ListSearchTest, NothingFoundAndAnEmptyPhraseWarn)
{
    for (const QString& phrase : {QStringLiteral("xyz"), QString()}) {
        // Cleared in each round so that the count of one belongs to this phrase alone.
        Dialogs.Boxes.clear();
        Type(phrase);
        QTest::mouseClick(Panel->BFind, Qt::LeftButton);
        ASSERT_EQ(Dialogs.Boxes.size(), 1) << phrase.toStdString();
        EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Nie znaleziono pasującego rekordu."));
        EXPECT_FALSE(Panel->BNext->isEnabled());
    }
    // Without a selected row the next button is a failed find too.
    Dialogs.Boxes.clear();
    // Called directly because the button is disabled by now and would ignore a click.
    Panel->SearchNext();
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Nie znaleziono więcej pasujących rekordów."));
}

TEST_F(ListSearchTest, OffersOnlyShownTextColumnsAndMatchesWhatTheCellShows)
{
    EXPECT_EQ(Offered(), QStringList({"Nazwa", "Uwagi"}));
    Panel->CBColumn->SetItemIndex(1);
    Type(QStringLiteral("a d")); // "pierwsza\r\ndruga" shows as "pierwsza druga"
    QTest::mouseClick(Panel->BFind, Qt::LeftButton);
    EXPECT_EQ(Selected(), QStringLiteral("Kowalski Jan"));
    EXPECT_EQ(Panel->GetSearchColumn(), cNotes);

    // A reload that keeps the chosen column keeps it chosen; once it is gone the first is.
    Frame->RefreshResult(false);
    EXPECT_EQ(Panel->GetSearchColumn(), cNotes);
    EXPECT_FALSE(Panel->BNext->isEnabled());
    // Hiding the column takes effect on the panel with the reload that follows, which drops the
    // chosen column and falls back to the name.
    Frame->HiddenColumns.Include(cNotes);
    Frame->RefreshResult(false);
    EXPECT_EQ(Offered(), QStringList({"Nazwa"}));
    EXPECT_EQ(Panel->GetSearchColumn(), cName);
}

TEST_F(ListSearchTest, AnEmptiedSelectionResetsThePanel)
{
    Type(QStringLiteral("kow"));
    QTest::mouseClick(Panel->BFind, Qt::LeftButton);
    ASSERT_TRUE(Panel->BNext->isEnabled());
    // Next goes on from the selected row, so it is disabled once no row is selected.
    Frame->UnselectAll();
    EXPECT_FALSE(Panel->BNext->isEnabled());
}

} // namespace
