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

TEST_F(PageControlTest, ASetHeightIsTheTabsHeightWhenTheCaptionsLineFitsInIt)
{
    Show();
    const int line = Pages.tabBar()->fontMetrics().height();
    // Below the style's own tab height too: the platform's tabs are as high as they are set.
    const int unset = Pages.tabBar()->tabRect(0).height();
    const std::pair<int, int> cases[] = {{line + 4, line + 4}, {unset + 10, unset + 10}, {line - 2, line}};
    for (const auto& [set, shown] : cases) {
        Pages.SetTabHeight(set);
        QApplication::processEvents();
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Pages.tabBar()->tabRect(i).height(), shown) << set << " " << i;
    }
    EXPECT_GT(unset, line + 4);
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
