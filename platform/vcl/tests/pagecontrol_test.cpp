#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/stdctrls.h"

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

// The controls of a control are those whose parent it is, as the classic Controls give them:
// a page control's are its sheets, a scroll box's those on its content, whatever widgets of the
// toolkit's own stand between; a combo box's field is a part of it, a window of its own none.
TEST(ControlsOfAControl, APageControlsAreItsSheetsAndAScrollBoxsThoseOnItsContent)
{
    Vcl::TForm form;
    auto* panel = new Vcl::TPanel(&form, &form);
    auto* edit = new Vcl::TEdit(&form, panel);
    auto* pages = new Vcl::TPageControl(&form, &form);
    auto* first = new Vcl::TTabSheet(&form, pages);
    auto* second = new Vcl::TTabSheet(&form, pages);
    auto* onFirst = new Vcl::TEdit(&form, first);
    auto* scroll = new Vcl::TScrollBox(&form, second);
    auto* inScroll = new Vcl::TCheckBox(&form, scroll->Content());
    auto* holder = new QWidget(scroll->Content()); // a plain holder of a layout
    auto* held = new Vcl::TEdit(&form, holder);
    auto* combo = new Vcl::TComboBox(&form, &form);
    combo->setEditable(true);
    auto* dialog = new Vcl::TForm(&form, &form);
    dialog->setWindowFlags(Qt::Dialog);
    const struct {
        const char* name;
        Vcl::TWinControl* control;
        QList<Vcl::TControl*> controls;
    } cases[] = {
        {"the window", &form, {panel, pages, combo}},
        {"a panel", panel, {edit}},
        {"a page control", pages, {first, second}},
        {"a sheet", first, {onFirst}},
        {"a sheet with a scroll box", second, {scroll}},
        {"a scroll box", scroll, {inScroll, held}},
        {"a combo box", combo, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->Controls(), c.controls);
    }
}

} // namespace
