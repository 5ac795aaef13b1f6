// The classic tree view, driven through its window.
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/treeview.h"

#include "platform/testing/inkpixels.h"
#include "platform/testing/windowinput.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The style shades a selection lightly: a colour within a few steps of another reads as it.
bool Near(const QColor& shown, const QColor& expected)
{
    return Testing::NearColour(shown, expected, 4);
}

// A tree of two years with their months, beside an edit, in a window of its own.
class TreeWindow {
public:
    TreeWindow()
    {
        Form.resize(300, 300);
        Edit = new Vcl::TEdit(&Form);
        Edit->setGeometry(200, 10, 80, 22);
        Tree = new Vcl::TTreeView(&Form);
        Tree->setGeometry(10, 10, 180, 280);
        for (const char* year : {"2023", "2024"}) {
            auto* node = new QTreeWidgetItem(Tree, {QString::fromLatin1(year)});
            for (const char* month : {"Styczeń", "Luty", "Marzec"})
                new QTreeWidgetItem(node, {QString::fromUtf8(month)});
            node->setExpanded(true);
        }
        Form.show();
        Form.activateWindow();
        QTEST_ASSERT(QTest::qWaitForWindowActive(&Form));
    }
    QTreeWidgetItem* Node(int year, int month = -1) const
    {
        QTreeWidgetItem* node = Tree->topLevelItem(year);
        return month < 0 ? node : node->child(month);
    }
    void Click(QTreeWidgetItem* node, Qt::MouseButton button = Qt::LeftButton)
    {
        Testing::ClickThroughWindowAt(Tree->viewport(), Tree->visualItemRect(node).center(), button);
    }
    // The ground of the node's row at its right end, past its text.
    QColor Ground(QTreeWidgetItem* node) const
    {
        const QRect row = Tree->visualItemRect(node);
        return Tree->viewport()->grab().toImage().pixelColor(row.right() - 3, row.center().y());
    }

    Vcl::TForm Form;
    Vcl::TEdit* Edit;
    Vcl::TTreeView* Tree;
};

TEST(TreeViewTest, BackspaceGoesToTheParentNode)
{
    TreeWindow window;
    EXPECT_TRUE(window.Tree->isHeaderHidden());
    EXPECT_EQ(window.Tree->Indent(), 19);
    window.Click(window.Node(1, 2));
    ASSERT_EQ(window.Tree->currentItem(), window.Node(1, 2));
    Testing::KeyThroughWindow(&window.Form, Qt::Key_Backspace);
    EXPECT_EQ(window.Tree->currentItem(), window.Node(1));
    EXPECT_TRUE(window.Node(1)->isSelected());
    // A top node has no parent: the selection stays.
    Testing::KeyThroughWindow(&window.Form, Qt::Key_Backspace);
    EXPECT_EQ(window.Tree->currentItem(), window.Node(1));
}

// A single-selection tree always keeps one node selected: Ctrl with a click or with Space does
// not take the selection away, and a click on the empty room below the nodes changes nothing.
TEST(TreeViewTest, TheSelectedNodeStaysSelectedWhateverTheUserDoesBesideIt)
{
    TreeWindow window;
    QTreeWidgetItem* february = window.Node(1, 1);
    window.Click(february);
    ASSERT_TRUE(february->isSelected());
    const auto onlyFebruary = [&] {
        EXPECT_EQ(window.Tree->currentItem(), february);
        EXPECT_TRUE(february->isSelected());
        EXPECT_EQ(window.Tree->selectedItems(), QList<QTreeWidgetItem*>{february});
    };
    Testing::ClickThroughWindowAt(window.Tree->viewport(), window.Tree->visualItemRect(february).center(),
                                  Qt::LeftButton, Qt::ControlModifier);
    onlyFebruary();
    Testing::KeyThroughWindow(&window.Form, Qt::Key_Space, Qt::ControlModifier);
    onlyFebruary();
    const QRect last = window.Tree->visualItemRect(window.Node(1, 2));
    ASSERT_LT(last.bottom() + 20, window.Tree->viewport()->height());
    Testing::ClickThroughWindowAt(window.Tree->viewport(), QPoint(last.center().x(), last.bottom() + 20));
    onlyFebruary();
    // Ctrl with a click on another node chooses that node, as a plain click does.
    QTreeWidgetItem* january = window.Node(0, 0);
    Testing::ClickThroughWindowAt(window.Tree->viewport(), window.Tree->visualItemRect(january).center(),
                                  Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(window.Tree->currentItem(), january);
    EXPECT_EQ(window.Tree->selectedItems(), QList<QTreeWidgetItem*>{january});
}

// A right click selects the node under the mouse only when the tree is told so.
TEST(TreeViewTest, ARightClickSelectsOnlyWithRightClickSelect)
{
    for (const bool select : {false, true}) {
        SCOPED_TRACE(select);
        TreeWindow window;
        EXPECT_FALSE(window.Tree->RightClickSelect());
        window.Tree->SetRightClickSelect(select);
        window.Click(window.Node(0, 0));
        window.Click(window.Node(1, 1), Qt::RightButton);
        QTreeWidgetItem* expected = select ? window.Node(1, 1) : window.Node(0, 0);
        EXPECT_EQ(window.Tree->currentItem(), expected);
        EXPECT_TRUE(expected->isSelected());
        EXPECT_EQ(window.Tree->selectedItems().size(), 1);
    }
}

// While the focus is in another control the selected node shows on the button face with
// HideSelection off, and as any other node with it on (the default).
TEST(TreeViewTest, TheSelectedNodeOfAnUnfocusedTreeFollowsHideSelection)
{
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide);
        TreeWindow window;
        EXPECT_TRUE(window.Tree->HideSelection());
        window.Tree->SetHideSelection(hide);
        QTreeWidgetItem* march = window.Node(0, 2);
        window.Click(march);
        const QPalette colours = window.Tree->palette();
        EXPECT_TRUE(Near(window.Ground(march), colours.color(QPalette::Active, QPalette::Highlight)))
            << window.Ground(march).name().toStdString();
        Testing::ClickThroughWindow(window.Edit);
        ASSERT_TRUE(window.Edit->hasFocus());
        const QColor unfocused = colours.color(QPalette::Active, hide ? QPalette::Base : QPalette::Button);
        EXPECT_TRUE(Near(window.Ground(march), unfocused))
            << window.Ground(march).name().toStdString() << " for " << unfocused.name().toStdString();
        EXPECT_EQ(window.Ground(window.Node(0, 1)), colours.color(QPalette::Active, QPalette::Base));
    }
}

} // namespace
