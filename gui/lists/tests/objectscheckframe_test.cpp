/*
 * Exercises the item list with check boxes inside the record window: button states, row colours,
 * moving, deleting and the search by column. The fixture stores four items, which stand as rows 0
 * to 3: Wiertarka, Drabina, Biurko, Wiertarka stołowa. Input goes in through value changes, button
 * clicks and the search widgets, and the outcome is read back from the rows and the buttons.
 * Whether a row fits a phrase is decided by the callback the fixture installs, so the search tests
 * depend on it as much as on the frame.
 */
#include "gui/lists/objectscheckframe.h"

#include "embeddedlists.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "platform/vcl/stdctrls.h"

#include <QTest>

#include <memory>

using namespace Embeddedlists;

namespace {

// The checked frame over the record's stored items, with the search by name.
class ObjectsCheckFrameTest : public EmbeddedListsFixture {
protected:
    void SetUp() override
    {
        EmbeddedListsFixture::SetUp();
        // The function pointer tells whether the library is already loaded, so a later test in the
        // same process does not load it again.
        if (!Pictura::Pictura_DarkenColor)
            Pictura::InitPictura(Platform::ProgramFile(QStringLiteral("pictura.dll")));
        // The order fixes the row numbers used below. The two names that contain "Wiertarka" stand
        // apart, at rows 0 and 3, so finding the next match has to pass over rows 1 and 2.
        for (const char* name : {"Wiertarka", "Drabina", "Biurko", "Wiertarka stołowa"})
            StoreItem("FV 1/2026", name);
        wnd = std::make_unique<TEquipmentRecordTestWnd>();
        wnd->ObjectId = 1;
        Frame()->AddSearchField(443, QStringLiteral("Dokument"));
        Frame()->AddSearchField(444, QStringLiteral("Nazwa"));
        // The column passed in is the number given to AddSearchField, not a position in the combo
        // box: 444 compares the name, any other number the document.
        Frame()->OnMatchSearch = [](TObjectsCheckFrame*, TBasicDataObject* object, int column, QString& phrase,
                                    bool& match) {
            const auto* item = static_cast<TEquipmentRecordItem*>(object);
            const QString text = column == 444 ? item->Name.GetValue() : item->DocumentNumber.GetValue();
            match = text.contains(phrase, Qt::CaseInsensitive);
        };
        // Brings the stored items into the list as rows, so the items and ObjectId have to be in
        // place before it.
        wnd->SetMode(1);
        Frame()->SetSearchVisible(true);
    }
    TItemsFrame* Frame() const { return wnd->Frame; }
    TSmartListItem* Row(int i) const { return Frame()->ListView->Items()->Items(i); }
    // The user clicks a row's check box.
    void Check(int row, bool checked) { Row(row)->DoValueChanged(TSmartListValue(checked), 0); }
    QList<int> CheckedRows() const
    {
        QList<int> rows;
        for (int i = 0; i < Frame()->ListView->Items()->Count(); ++i)
            if (Row(i)->Checked())
                rows << i;
        return rows;
    }
    void Search(int field, const char* phrase)
    {
        // The position follows the order of the AddSearchField calls: 0 is column 443, 1 is column
        // 444.
        Frame()->CBSearchField->setCurrentIndex(field);
        Frame()->ESearchPhrase->setText(QString::fromUtf8(phrase));
    }

    std::unique_ptr<TEquipmentRecordTestWnd> wnd;
};

TEST_F(ObjectsCheckFrameTest, ButtonsFollowTheCheckedRows)
{
    struct Case {
        QList<int> checked;
        bool up, down, del;
    };
    // With four rows, up needs exactly one checked row that is not row 0, down exactly one that is
    // not row 3, and delete at least one. So {1, 2} allows deleting but no move.
    const Case cases[] = {
        {{}, false, false, false},    {{0}, false, true, true},     {{1}, true, true, true},
        {{3}, true, false, true},     {{1, 2}, false, false, true}, {{0, 3}, false, false, true},
    };
    for (const Case& c : cases) {
        // Checks left from the previous case would count towards this one.
        Frame()->UncheckAll();
        for (int row : c.checked)
            Check(row, true);
        EXPECT_EQ(Frame()->BUp->isEnabled(), c.up) << c.checked.size();
        EXPECT_EQ(Frame()->BDown->isEnabled(), c.down) << c.checked.size();
        EXPECT_EQ(Frame()->BDelete->isEnabled(), c.del) << c.checked.size();
    }
}

TEST_F(ObjectsCheckFrameTest, CheckedAndAlternateRowsHaveTheirColours)
{
    int notified = 0;
    Frame()->OnItemChecked = [&](TObjectsCheckFrame*, TSmartListItem*) { ++notified; };
    Check(2, true);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(Row(2)->GetCell(1)->Color(), QColor(251, 224, 117));
    EXPECT_EQ(Row(0)->GetCell(1)->Color(), QColor(255, 255, 255));
    // The shade of the odd rows is not pinned to a value: it has to be darker than white in red
    // and the same for rows 1 and 3.
    const QColor odd = Row(1)->GetCell(1)->Color();
    EXPECT_LT(odd.red(), 255);
    EXPECT_EQ(odd, Row(3)->GetCell(1)->Color());
}

// A row out of the list's view takes its colour without an object made for each of its cells
// (a month of a big year has tens of thousands of rows of nineteen cells); scrolled into view,
// its cells show the colour of its place, as the rows in view show theirs.
TEST_F(ObjectsCheckFrameTest, RowsOutOfViewTakeTheirColourWithoutMakingTheirCells)
{
    for (int i = 0; i < 60; ++i)
        StoreItem("FV 2/2026", "Regał");
    // The window was filled in SetUp, before these 60 items were stored; setting the mode again
    // brings them in, for 64 rows in all.
    wnd->SetMode(1);
    wnd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wnd.get()));
    // Row 61 is odd, so it should get the alternate colour, and it lies far enough down to have no
    // Bar yet.
    TSmartListItem* far = Row(61);
    ASSERT_EQ(far->Bar(), nullptr);
    // PeekCell reports a cell that was never made as null, which lets the test look without making
    // one itself.
    for (int c = 0; c < far->CellCount(); ++c)
        EXPECT_EQ(far->PeekCell(c), nullptr) << c;
    const QColor alternate = Row(1)->GetCell(1)->Color();
    EXPECT_NE(alternate, QColor(255, 255, 255));

    far->ScrollIntoView();
    ASSERT_TRUE(QTest::qWaitFor([far] { return far->Bar() != nullptr; }));
    // Starts at 1 because column 0 holds the check box.
    for (int c = 1; c < far->CellCount(); ++c)
        EXPECT_EQ(far->GetCell(c)->Color(), alternate) << c;
    EXPECT_EQ(Row(60)->GetCell(1)->Color(), QColor(255, 255, 255));
}

TEST_F(ObjectsCheckFrameTest, MoveAndDeleteButtonsWorkOnTheCheckedRow)
{
    Check(0, true);
    QTest::mouseClick(Frame()->BDown, Qt::LeftButton);
    // The check travels with the contents: row 0 is empty of it and row 1 now has both the check
    // and the name.
    EXPECT_EQ(CheckedRows(), QList<int>{1});
    EXPECT_EQ(Row(1)->Values(2).AsString(), QStringLiteral("Wiertarka"));
    EXPECT_TRUE(Frame()->BUp->isEnabled());
    QTest::mouseClick(Frame()->BDelete, Qt::LeftButton);
    EXPECT_EQ(Frame()->ListView->Items()->Count(), 3);
    // The deleted row was the only checked one, so nothing is left to delete.
    EXPECT_FALSE(Frame()->BDelete->isEnabled());
}

TEST_F(ObjectsCheckFrameTest, FindFirstWithoutAMatchWarnsAndClearsEveryCheck)
{
    EXPECT_EQ(Frame()->LSearchField->Caption(), QStringLiteral("Szukaj w:"));
    EXPECT_EQ(Frame()->CBSearchField->count(), 2);
    EXPECT_FALSE(Frame()->SBSearchItem->isEnabled()); // no phrase yet
    Check(0, true);
    Check(2, true);
    // No stored name contains "szafa", so the two checks set above must go although no row
    // replaces them.
    Search(1, "szafa");
    QTest::mouseClick(Frame()->SBSearchItem, Qt::LeftButton);
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(dialogs.Boxes[0].Text, QStringLiteral("Nie znaleziono pasującego rekordu."));
    EXPECT_TRUE(CheckedRows().isEmpty());
    EXPECT_EQ(Frame()->FoundRow, nullptr);
    EXPECT_FALSE(Frame()->SBSearchNextItem->isEnabled());
}

TEST_F(ObjectsCheckFrameTest, FindNextWalksTheMatchesAndThenWarns)
{
    Search(1, "wiertarka");
    QTest::mouseClick(Frame()->SBSearchItem, Qt::LeftButton);
    // The match ignores case, so the lower-case phrase finds "Wiertarka" at row 0.
    EXPECT_EQ(CheckedRows(), QList<int>{0});
    ASSERT_TRUE(Frame()->SBSearchNextItem->isEnabled());
    QTest::mouseClick(Frame()->SBSearchNextItem, Qt::LeftButton);
    EXPECT_EQ(CheckedRows(), QList<int>{3});
    QTest::mouseClick(Frame()->SBSearchNextItem, Qt::LeftButton);
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(dialogs.Boxes[0].Text, QStringLiteral("Nie znaleziono więcej pasujących rekordów."));
    EXPECT_EQ(CheckedRows(), QList<int>{3}); // the last one found stays checked
    EXPECT_FALSE(Frame()->SBSearchNextItem->isEnabled());
    // A changed phrase starts the search over.
    QTest::mouseClick(Frame()->SBSearchItem, Qt::LeftButton);
    EXPECT_TRUE(Frame()->SBSearchNextItem->isEnabled());
    Frame()->ESearchPhrase->setText(QStringLiteral("biurko"));
    EXPECT_EQ(Frame()->FoundRow, nullptr);
}

TEST_F(ObjectsCheckFrameTest, TheChosenFieldSurvivesARebuild)
{
    Frame()->CBSearchField->setCurrentIndex(1);
    Frame()->Rebuild();
    EXPECT_EQ(Frame()->GetSearchColumn(), 444);
    Frame()->ClearSearchFields();
    Frame()->AddSearchField(443, QStringLiteral("Dokument"));
    Frame()->Rebuild();
    // Column 444 is no longer offered, so the choice falls to the one field left.
    EXPECT_EQ(Frame()->GetSearchColumn(), 443);
}

} // namespace
