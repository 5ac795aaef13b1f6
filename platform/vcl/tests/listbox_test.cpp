// The classic list box, driven through its window.
#include "platform/vcl/form.h"
#include "platform/vcl/listbox.h"

#include "platform/testing/windowinput.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ListBoxWindow {
public:
    ListBoxWindow()
    {
        Form.resize(200, 220);
        Box = new Vcl::TListBox(&Form);
        Box->setGeometry(10, 10, 120, 200);
        for (const char* line : {"A", "B", "C", "D"})
            Box->addItem(QString::fromLatin1(line));
        Form.show();
        Form.activateWindow();
        QTEST_ASSERT(QTest::qWaitForWindowActive(&Form));
    }
    void Click(int line, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        Testing::ClickThroughWindowAt(Box->viewport(), Box->visualItemRect(Box->item(line)).center(), Qt::LeftButton,
                                      keys);
    }
    QString Selected() const
    {
        QString lines;
        for (int i = 0; i < Box->Count(); ++i)
            if (Box->Selected(i))
                lines += Box->item(i)->text();
        return lines;
    }

    Vcl::TForm Form;
    Vcl::TListBox* Box;
};

// With MultiSelect the box selects as the classic one does by default (ExtendedSelect): a click
// selects its line alone, Ctrl adds or takes away a line, Shift selects a run from the last
// line clicked.
TEST(ListBoxTest, AMultiSelectBoxSelectsAsTheClassicOneDoes)
{
    struct Step {
        int Line;
        Qt::KeyboardModifiers Keys;
        const char* Selected;
    };
    const Step steps[] = {
        {0, Qt::NoModifier, "A"},
        {2, Qt::NoModifier, "C"},
        {3, Qt::ControlModifier, "CD"},
        {2, Qt::ControlModifier, "D"},
        {1, Qt::ShiftModifier, "BCD"},
        {0, Qt::NoModifier, "A"},
    };
    ListBoxWindow window;
    EXPECT_TRUE(window.Box->ExtendedSelect());
    window.Box->SetMultiSelect(true);
    for (const Step& step : steps) {
        window.Click(step.Line, step.Keys);
        EXPECT_EQ(window.Selected(), QString::fromLatin1(step.Selected)) << step.Line;
    }
}

// Without ExtendedSelect every click adds or takes away its line.
TEST(ListBoxTest, WithoutExtendedSelectEachClickTogglesItsLine)
{
    ListBoxWindow window;
    window.Box->SetMultiSelect(true);
    window.Box->SetExtendedSelect(false);
    for (const int line : {0, 2, 0, 3})
        window.Click(line);
    EXPECT_EQ(window.Selected(), QStringLiteral("CD"));
}

TEST(ListBoxTest, ABoxWithoutMultiSelectSelectsOneLine)
{
    ListBoxWindow window;
    window.Click(1);
    window.Click(2, Qt::ControlModifier);
    EXPECT_EQ(window.Selected(), QStringLiteral("C"));
}

// A line too long for the box is cut at the box's edge: no ellipsis, no horizontal scroll bar.
TEST(ListBoxTest, ALongLineIsCutAtTheBoxsEdge)
{
    ListBoxWindow window;
    const QString longLine = QStringLiteral("Przedsiębiorstwo Łódź ").repeated(12);
    window.Box->addItem(longLine + QStringLiteral("sp. z o.o."));
    window.Box->addItem(longLine + QStringLiteral("spółka jawna"));
    QApplication::processEvents();
    EXPECT_FALSE(window.Box->horizontalScrollBar()->isVisible());
    const auto shown = [&window](int line) {
        const QRect at = window.Box->visualItemRect(window.Box->item(line)).intersected(window.Box->viewport()->rect());
        return window.Box->viewport()->grab(at).toImage();
    };
    ASSERT_FALSE(shown(4).isNull());
    // The two endings lie beyond the edge: both lines show the same beginning.
    EXPECT_EQ(shown(4), shown(5));
}

} // namespace
