#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlisteditors.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"

#include <QHeaderView>
#include <QTest>
#include <cmath>
#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(SmartListValue, EmptyEqualsOnlyEmpty)
{
    EXPECT_EQ(TSmartListValue(), TSmartListValue());
    EXPECT_NE(TSmartListValue(), TSmartListValue(true));
    EXPECT_NE(TSmartListValue(), TSmartListValue(0));
    EXPECT_NE(TSmartListValue(), TSmartListValue(QString()));
    EXPECT_EQ(TSmartListValue(1), TSmartListValue(1.0));
    EXPECT_EQ(TSmartListValue(QStringLiteral("12")), TSmartListValue(12));
    EXPECT_NE(TSmartListValue(QStringLiteral("abc")), TSmartListValue(0));
    EXPECT_EQ(TSmartListValue(Currency::FromRaw(12345)), TSmartListValue(1.2345));
    EXPECT_EQ(TSmartListValue(true), TSmartListValue(true));
    EXPECT_NE(TSmartListValue(true), TSmartListValue(false));
}

TEST(SmartListDictionary, BitSetCaptionsJoinSetBitsWithEntries)
{
    struct Case {
        std::vector<std::pair<int, QString>> entries;
        unsigned bits;
        QString expected;
    };
    const QString A = QStringLiteral("A"), B = QStringLiteral("B"), C = QStringLiteral("C");
    const Case cases[] = {
        {{{1, A}, {2, B}, {4, C}}, 5, QStringLiteral("A;C")},
        {{{1, A}, {2, B}, {4, C}}, 8, QString()},
        {{{4, C}}, 7, C},
        // An empty caption is still an entry: the separator follows it.
        {{{1, QString()}, {2, B}}, 3, QStringLiteral(";B")},
        {{{1, A}, {2, QString()}}, 3, QStringLiteral("A;")},
    };
    for (const Case& c : cases) {
        TSmartListDictionary dict;
        for (const auto& [id, caption] : c.entries)
            dict.Add(id, caption);
        EXPECT_EQ(dict.GetBitSetCaption(c.bits), c.expected) << "bits " << c.bits;
    }

    TSmartListDictionary d;
    d.Add(1, A);
    d.Add(2, B);
    d.Add(4, C);
    d.Add(2, QStringLiteral("B2")); // ids need not be unique: the first wins
    EXPECT_EQ(d.IndexOf(2), 1);
    d.Delete(2);
    EXPECT_EQ(d.GetCaptions(d.IndexOf(2)), QStringLiteral("B2"));
    d.Delete(99);
    EXPECT_EQ(d.Count(), 3);
}

// A list with a text, an amount and a check column, and a log of its events.
class SmartListModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        Text = List.Columns()->Add();
        Amount = List.Columns()->Add();
        Amount->SetDataType(dtCurr);
        Check = List.Columns()->Add();
        Check->SetDataType(dtCheck);
        List.OnValueChanged = [this](TSmartListView*, TSmartListItem* item, int index) {
            Log << QStringLiteral("value %1/%2").arg(item->Index()).arg(index);
        };
        List.OnItemDelete = [this](TSmartListItems* sender, TSmartListItem* item, bool& allow) {
            EXPECT_EQ(sender, List.Items());
            Log << QStringLiteral("delete? %1").arg(item->Index());
            allow = AllowDelete;
        };
        List.OnItemMove = [this](TSmartListItems* sender, TSmartListItem* item, int move, bool& allow) {
            EXPECT_EQ(sender, List.Items());
            Log << QStringLiteral("move %1 %2").arg(item->Index()).arg(move);
            allow = true;
        };
        List.Items()->OnItemDeleted = [this](void* sender) {
            EXPECT_EQ(sender, List.Items());
            Log << QStringLiteral("deleted");
        };
    }
    TSmartListItem* AddRow(const QString& text)
    {
        TSmartListItem* row = List.Items()->Add();
        row->SetValues(0, TSmartListValue(text));
        return row;
    }

    TSmartListView List;
    TSmartListColumn* Text = nullptr;
    TSmartListColumn* Amount = nullptr;
    TSmartListColumn* Check = nullptr;
    QStringList Log;
    bool AllowDelete = true;
};

TEST_F(SmartListModel, NewRowsAreUncheckedAndValuesRaiseTheirEvent)
{
    TSmartListItem* row = AddRow(QStringLiteral("a"));
    EXPECT_EQ(row->Values(2), TSmartListValue(false));
    // The amount's edit box shows 0 and stores it; the text's edit reports "a" before the
    // store does.
    EXPECT_EQ(row->Values(1), TSmartListValue(Currency()));
    EXPECT_EQ(Log, (QStringList{QStringLiteral("value 0/1"), QStringLiteral("value 0/0"), QStringLiteral("value 0/0")}));
    Log.clear();
    row->SetValues(0, TSmartListValue(QStringLiteral("a"))); // same value, no focus: raised again
    EXPECT_EQ(Log, QStringList{QStringLiteral("value 0/0")}); // the edit already holds "a"
}

TEST_F(SmartListModel, SingleCheckUnchecksTheOthersSilently)
{
    for (const char* t : {"a", "b", "c"})
        AddRow(QString::fromLatin1(t));
    List.Items()->Items(0)->SetChecked(true);
    List.Items()->Items(1)->SetChecked(true);
    EXPECT_EQ(List.Items()->CheckedCount(), 2); // multi-check is the default
    List.SetAllowMultiCheck(false);
    Log.clear();
    List.Items()->Items(2)->SetChecked(true);
    EXPECT_EQ(List.Items()->CheckedCount(), 1);
    EXPECT_EQ(List.Items()->Checked(), List.Items()->Items(2));
    // The row's check box clicks as it is checked, then the store reports; the others stay silent.
    EXPECT_EQ(Log, (QStringList{QStringLiteral("value 2/2"), QStringLiteral("value 2/2")}));
}

TEST_F(SmartListModel, HeaderCheckBoxShowsCheckedOnlyWhenEveryRowIs)
{
    TSmartListCheckBox* box = Check->HeaderCheckBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked()); // no rows
    AddRow(QStringLiteral("a"))->SetChecked(true);
    EXPECT_TRUE(box->isChecked());
    TSmartListItem* second = AddRow(QStringLiteral("b"));
    EXPECT_FALSE(box->isChecked());
    second->SetChecked(true);
    EXPECT_TRUE(box->isChecked());
    void* multiSender = nullptr;
    List.OnMultiCheck = [&](void* sender) { multiSender = sender; };
    Log.clear();
    box->click(); // unchecks every row without a value event per row
    EXPECT_EQ(List.Items()->CheckedCount(), 0);
    EXPECT_TRUE(Log.isEmpty());
    EXPECT_EQ(multiSender, Check);
}

TEST_F(SmartListModel, CaptionOfTheCheckColumnIsIgnored)
{
    Check->SetCaption(QStringLiteral("x"));
    EXPECT_EQ(Check->Caption(), QString());
    TSmartListColumn* later = List.Columns()->Add();
    later->SetCaption(QStringLiteral("kept"));
    later->SetDataType(dtCheck);
    EXPECT_EQ(later->Caption(), QStringLiteral("kept"));
}

// A caption stored before the column became the check column is still the section's text
// when the header is built anew.
TEST_F(SmartListModel, RebuiltHeaderShowsTheCheckColumnsKeptCaption)
{
    TSmartListColumn* later = List.Columns()->Add();
    later->SetCaption(QStringLiteral("Wybór"));
    later->SetDataType(dtCheck);
    List.SetShowColumnHeaders(false);
    List.SetShowColumnHeaders(true);
    ASSERT_NE(List.Header(), nullptr);
    EXPECT_EQ(List.Header()->model()->headerData(later->Index(), Qt::Horizontal).toString(), QStringLiteral("Wybór"));
}

// The header box sits at half the free room, rounded down, also when the section is narrower
// than the box.
TEST_F(SmartListModel, HeaderCheckBoxIsCentredRoundingDown)
{
    List.resize(400, 200);
    List.show();
    TSmartListCheckBox* box = Check->HeaderCheckBox();
    ASSERT_NE(box, nullptr);
    const auto floorHalf = [](int n) { return int(std::floor(n / 2.0)); };
    for (const int width : {60, box->width() + 1, box->width() - 3, box->width() - 4, 1}) {
        SCOPED_TRACE(width);
        Check->SetWidth(width);
        QHeaderView* header = List.Header();
        EXPECT_EQ(box->x(), header->sectionViewportPosition(Check->Index()) + floorHalf(width - box->width()));
        EXPECT_EQ(box->y(), floorHalf(header->height() - box->height()));
    }
}

// Entering a row tells the handler first: it still sees the row hovered before, as leaving
// lets its handler see the row being left.
TEST_F(SmartListModel, HoverHandlersRunBeforeTheHoveredRowChanges)
{
    List.resize(400, 200);
    List.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&List));
    TSmartListItem* a = AddRow(QStringLiteral("a"));
    TSmartListItem* b = AddRow(QStringLiteral("b"));
    QStringList seen;
    const auto name = [&](TSmartListItem* item) {
        return item == a ? QStringLiteral("a") : item == b ? QStringLiteral("b") : QStringLiteral("-");
    };
    List.OnStartItemHover = [&](TSmartListView*, TSmartListItem* item) {
        seen << QStringLiteral("enter %1 hovering %2").arg(name(item), name(List.Items()->Hovering()));
    };
    List.OnEndItemHover = [&](TSmartListView*, TSmartListItem* item) {
        seen << QStringLiteral("leave %1 hovering %2").arg(name(item), name(List.Items()->Hovering()));
    };
    QWidget* barA = a->Bar();
    QWidget* barB = b->Bar();
    ASSERT_NE(barA, nullptr);
    ASSERT_NE(barB, nullptr);
    QTest::mouseMove(barA, QPoint(5, barA->height() / 2));
    QTest::mouseMove(barB, QPoint(5, barB->height() / 2));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("enter a hovering -"), QStringLiteral("leave a hovering a"),
                                 QStringLiteral("enter b hovering -")}));
    EXPECT_EQ(List.Items()->Hovering(), b);
}

TEST_F(SmartListModel, UpAndDownReportTheirMoveAndStopAtTheEnds)
{
    TSmartListItem* a = AddRow(QStringLiteral("a"));
    TSmartListItem* b = AddRow(QStringLiteral("b"));
    Log.clear();
    a->Up();
    b->Down();
    EXPECT_TRUE(Log.isEmpty());
    b->Up();
    EXPECT_EQ(Log, QStringList{QStringLiteral("move 1 1")});
    EXPECT_EQ(List.Items()->Items(0), b);
    b->Down();
    EXPECT_EQ(Log.last(), QStringLiteral("move 0 -1"));
    EXPECT_EQ(List.Items()->Items(1), b);
    EXPECT_EQ(a->Index(), 0);
}

TEST_F(SmartListModel, OnlyDeleteAsksBeforeRemoving)
{
    TSmartListItem* a = AddRow(QStringLiteral("a"));
    AddRow(QStringLiteral("b"))->SetChecked(true);
    AddRow(QStringLiteral("c"));
    Log.clear();
    AllowDelete = false;
    a->Delete();
    EXPECT_EQ(List.Count(), 3);
    EXPECT_EQ(Log, QStringList{QStringLiteral("delete? 0")});
    Log.clear();
    List.Items()->DeleteChecked();
    EXPECT_EQ(List.Count(), 2);
    EXPECT_EQ(Log, QStringList{QStringLiteral("deleted")});
    AllowDelete = true;
    Log.clear();
    List.Items()->Items(1)->Delete();
    EXPECT_EQ(Log, (QStringList{QStringLiteral("delete? 1"), QStringLiteral("deleted")}));
    Log.clear();
    List.Clear();
    EXPECT_EQ(List.Count(), 0);
    EXPECT_TRUE(Log.isEmpty());
}

// Rows move up as checked ones go: each checked row is removed, and only those.
TEST_F(SmartListModel, DeleteCheckedRemovesEveryCheckedRowAndNoOther)
{
    for (const char* text : {"a", "b", "c", "d", "e"})
        AddRow(QString::fromLatin1(text))->SetChecked(text[0] == 'a' || text[0] == 'c' || text[0] == 'e');
    List.Items()->DeleteChecked();
    ASSERT_EQ(List.Count(), 2);
    EXPECT_EQ(List.Items()->Items(0)->Values(0).AsString(), QStringLiteral("b"));
    EXPECT_EQ(List.Items()->Items(1)->Values(0).AsString(), QStringLiteral("d"));
    EXPECT_EQ(List.Items()->Items(1)->Index(), 1);
}

TEST_F(SmartListModel, ColumnsClearRemovesRowsAndColumnsLeaveValuesInStep)
{
    AddRow(QStringLiteral("a"))->SetValues(1, TSmartListValue(Currency::FromRaw(50000)));
    TSmartListColumn* extra = List.Columns()->Add();
    EXPECT_EQ(List.Items()->Items(0)->CellCount(), 4);
    EXPECT_TRUE(List.Items()->Items(0)->Values(3).IsEmpty());
    List.Columns()->Delete(Text);
    EXPECT_EQ(List.Items()->Items(0)->Values(0), TSmartListValue(Currency::FromRaw(50000)));
    EXPECT_EQ(extra->Index(), 2);
    List.Columns()->Clear();
    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(List.Columns()->Count(), 0);
    EXPECT_NE(List.Header(), nullptr); // built anew, empty
}

TEST_F(SmartListModel, BitSetColumnsAreEditedOnlyInTheirDialog)
{
    TSmartListColumn* bits = List.Columns()->Add();
    bits->SetDataType(dtBitSet);
    EXPECT_FALSE(bits->Editable());
    EXPECT_EQ(bits->EditDialog(), reinterpret_cast<TSmartListEditDialog*>(List.MultiSelWnd()));
    EXPECT_EQ(bits->EditButtonPicture(), List.EditPicture);
}

TEST_F(SmartListModel, CellsKeepTheSettingsTheyCopiedWhenTheColumnChanges)
{
    TSmartListItem* before = AddRow(QStringLiteral("a"));
    Amount->SetDigits(4);
    TSmartListItem* after = AddRow(QStringLiteral("b"));
    EXPECT_EQ(before->GetCell(1)->Digits(), 2);
    EXPECT_EQ(after->GetCell(1)->Digits(), 4);
}

TEST_F(SmartListModel, SortOrdersThroughTheCallersComparison)
{
    for (const char* t : {"d", "b", "e", "a", "c"})
        AddRow(QString::fromLatin1(t));
    List.OnCompare = [](TSmartListView*, TSmartListItem* a, TSmartListItem* b, int& compare) {
        EXPECT_EQ(compare, 0);
        compare = QString::compare(a->Values(0).AsString(), b->Values(0).AsString());
    };
    List.Sort();
    QString order;
    for (int i = 0; i < List.Count(); ++i) {
        order += List.Items()->Items(i)->Values(0).AsString();
        EXPECT_EQ(List.Items()->Items(i)->Index(), i);
    }
    EXPECT_EQ(order, QStringLiteral("abcde"));
}

// Numbers compared as numbers: a pivot that moves during the partition must not leave the
// rows out of order.
TEST_F(SmartListModel, SortKeepsItsPivotWhenTheRowMoves)
{
    const QList<QStringList> cases = {{"10", "100", "9", "9"},
                                      {"5", "1", "4", "1", "5", "9", "2", "6", "5", "3", "5"},
                                      {"3", "3", "3", "1", "2"}};
    for (const QStringList& values : cases) {
        List.Clear();
        for (const QString& value : values)
            AddRow(value);
        List.OnCompare = [](TSmartListView*, TSmartListItem* a, TSmartListItem* b, int& compare) {
            compare = a->Values(0).AsString().toInt() - b->Values(0).AsString().toInt();
        };
        List.Sort();
        QList<int> shown;
        for (int i = 0; i < List.Count(); ++i)
            shown.append(List.Items()->Items(i)->Values(0).AsString().toInt());
        QList<int> expected;
        for (const QString& value : values)
            expected.append(value.toInt());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << values.join(u',').toStdString();
    }
}

TEST_F(SmartListModel, SortWithOneRowComparesItWithItself)
{
    AddRow(QStringLiteral("a"));
    int calls = 0;
    List.OnCompare = [&](TSmartListView*, TSmartListItem* a, TSmartListItem* b, int&) {
        EXPECT_EQ(a, b);
        ++calls;
    };
    List.Sort();
    EXPECT_EQ(calls, 1);
    List.Clear();
    List.Sort();
    EXPECT_EQ(calls, 1);
}

TEST_F(SmartListModel, SortWithAnInconsistentComparisonStaysInsideTheRows)
{
    for (int i = 0; i < 50; ++i)
        AddRow(QString::number(i));
    // Always "less": an unbounded scan would run past the last row.
    List.OnCompare = [](TSmartListView*, TSmartListItem*, TSmartListItem*, int& compare) { compare = -1; };
    List.Sort();
    EXPECT_EQ(List.Count(), 50);
    List.OnCompare = [](TSmartListView*, TSmartListItem*, TSmartListItem*, int& compare) { compare = 1; };
    List.Sort();
    QSet<QString> seen;
    for (int i = 0; i < List.Count(); ++i)
        seen.insert(List.Items()->Items(i)->Values(0).AsString());
    EXPECT_EQ(seen.size(), 50);
}

} // namespace
