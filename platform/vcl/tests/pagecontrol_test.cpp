#include "platform/vcl/comctrls.h"

#include <QApplication>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

class PageControlTest : public ::testing::Test {
protected:
    PageControlTest()
    {
        for (const char* caption : {"Archiwizacja", "Odzyskiwanie danych z kopii"})
            (new Vcl::TTabSheet(&Pages, &Pages))->SetCaption(QString::fromUtf8(caption));
        Pages.resize(400, 300);
    }
    int TabWidth(int index) { return Pages.tabBar()->tabRect(index).width(); }
    int CaptionWidth(int index)
    {
        return Pages.tabBar()->fontMetrics().horizontalAdvance(Pages.tabBar()->tabText(index));
    }
    void Show()
    {
        Pages.show();
        QApplication::processEvents();
    }

    Vcl::TPageControl Pages;
};

TEST_F(PageControlTest, TabsTakeTheirWidthAndHeightButNeverCutACaption)
{
    Pages.SetTabWidth(40);
    Pages.SetTabHeight(33);
    Show();
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(TabWidth(i), CaptionWidth(i)) << i;
        EXPECT_EQ(Pages.tabBar()->tabRect(i).height(), 33) << i;
    }
    EXPECT_EQ(Pages.tabBar()->elideMode(), Qt::ElideNone);
    // A width the captions do not need is what every tab gets.
    Pages.SetTabWidth(250);
    QApplication::processEvents();
    EXPECT_EQ(TabWidth(0), 250);
}

// A dialog's tabs as high as its buttons: lower than the toolkit's own tab with its padding,
// yet high enough for a line of the caption, the height is kept exactly; only a height below
// one line of text gives way to the caption.
TEST_F(PageControlTest, ASetHeightThatHoldsALineOfTheCaptionIsKeptExactly)
{
    const int line = Pages.tabBar()->fontMetrics().height();
    Show();
    const int natural = Pages.tabBar()->tabRect(0).height();
    ASSERT_GT(natural, line);
    struct Case {
        int Height;
        int Expected;
    };
    for (const Case c : {Case{line, line}, Case{natural - 1, natural - 1}, Case{natural + 7, natural + 7},
                         Case{line - 1, natural}}) {
        Pages.SetTabHeight(c.Height);
        QApplication::processEvents();
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Pages.tabBar()->tabRect(i).height(), c.Expected) << c.Height << " tab " << i;
    }
}

TEST_F(PageControlTest, AShareOfTheWidthFollowsTheControlAsItIsResized)
{
    Pages.SetTabWidthShare(0.45);
    Show();
    EXPECT_EQ(TabWidth(0), 180);
    Pages.resize(600, 300);
    QApplication::processEvents();
    EXPECT_EQ(TabWidth(0), 270);
    // The longer caption keeps its room whatever the share.
    EXPECT_GT(TabWidth(1), CaptionWidth(1));
}

} // namespace
