/*
 * Drives a real mileage window through its controls and compares the texts it then displays. The
 * fixture sets the Polish number format and the product name before it builds the window, because
 * the decimal commas and the title depend on them. Simple cases send key events straight to a
 * field, while the Enter test goes through the active window so that focus and modifiers count
 * too. The last test leaves the fixture aside and hands the path of the mileage program to the
 * launcher check.
 */
#include "calculators/mileage/mileagewnd.h"

#include "calculators/shell/calcapplication.h"
#include "calculators/shell/calcfonts.h"
#include "calculators/shell/tests/calclaunch.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MileageWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::SetRegionalSettings(Platform::RegionalSettings::Polish());
        // This has to come before the window: the version block copies the product name once, on
        // first use, and a later change would not reach it. The fixture gives the same name each
        // time, so the order of the tests does not matter.
        Calcshell::SetCalcProductName(QStringLiteral("Kalkulator kilometrówki 2018"));
        Wnd = std::make_unique<TCLV220MOR18_ML>();
        Wnd->show();
    }
    // The window still exists here; Wnd is destroyed with the fixture, after TearDown has run.
    void TearDown() override { Platform::ResetRegionalSettings(); }

    // Replaces the field's text by key events rather than setText, so the window's key handling
    // sees the characters one by one. The field must be enabled, since a disabled widget takes no
    // keys.
    void Type(QLineEdit* edit, const QString& text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<TCLV220MOR18_ML> Wnd;
};

TEST_F(MileageWndTest, StartsInStatutoryModeWithACarAbove900)
{
    EXPECT_EQ(Wnd->windowTitle(), "Kalkulator kilometrówki 2018");
    EXPECT_TRUE(Wnd->RBStatutory->isChecked());
    EXPECT_EQ(Wnd->CBVehicleType->currentText(), "samochód powyżej 900 cm3");
    EXPECT_EQ(Wnd->LStatutoryRate2->Caption(), "0,8358");
    // The user's rate starts as a copy of the statutory one, although its field is disabled in
    // this mode.
    EXPECT_EQ(Wnd->ECustomRate->text(), "0,8358");
    EXPECT_FALSE(Wnd->ECustomRate->isEnabled());
    EXPECT_FALSE(Wnd->LCustomRate->isEnabled());
    EXPECT_TRUE(Wnd->EDistance->text().isEmpty());
    EXPECT_TRUE(Wnd->LMileage->Caption().isEmpty());
    EXPECT_EQ(Calcshell::CalcTextColour(Wnd->LMileage), Vcl::clMaroon);
    EXPECT_EQ(Wnd->BCalculate->text(), "OBLICZ");
    // Fills the window for the screenshot with an amount above a thousand: 1234.5 × 0.8358 =
    // 1031.7951.
    Type(Wnd->EDistance, "1234,5");
    Wnd->BCalculate->click();
    Testing::SaveScreenshot(Wnd.get(), QStringLiteral("mileage.png"));
}

TEST_F(MileageWndTest, TheVehicleListIsNavyArialOpenOrClosed)
{
    QComboBox* list = Wnd->CBVehicleType;
    EXPECT_EQ(list->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(list->font().pixelSize(), 13);
    // Closed, the box draws the chosen item in the button text colour; open, the rows in the
    // text colour.
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_EQ(list->palette().color(QPalette::Active, QPalette::ButtonText), Vcl::clNavy);
    // Qt paints from the Inactive group while another window is active, so the navy has to be in
    // both groups.
    EXPECT_EQ(list->palette().color(QPalette::Inactive, QPalette::ButtonText), Vcl::clNavy);
    // Disabled with the user's own rate, it is greyed as any disabled list.
    EXPECT_EQ(list->palette().color(QPalette::Disabled, QPalette::ButtonText),
              Wnd->BCalculate->palette().color(QPalette::Disabled, QPalette::ButtonText));
    list->showPopup();
    EXPECT_TRUE(list->view()->isVisible());
    // The open list is a view with a palette of its own, so it is checked apart from the closed
    // box.
    EXPECT_EQ(list->view()->palette().color(QPalette::Text), Vcl::clNavy);
    list->hidePopup();
}

// One calculation: the index in the vehicle list, the distance as typed, the distance as the field
// shows it afterwards, and the amount. The strings are UTF-8 because the thousands separator shown
// is a no-break space.
struct MileageWndCase {
    int vehicle;
    const char* distance;
    const char* distanceShown;
    const char* allowance;
};

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class MileageWndTable : public MileageWndTest, public ::testing::WithParamInterface<MileageWndCase> {};

TEST_P(MileageWndTable, VehicleTypeAndDistanceGiveTheRoundedAllowance)
{
    const MileageWndCase c = GetParam();
    Wnd->CBVehicleType->setCurrentIndex(c.vehicle);
    Type(Wnd->EDistance, QString::fromUtf8(c.distance));
    QTest::keyClick(Wnd->EDistance, Qt::Key_Return);
    // The field is rewritten with the number that was read. "12.5" becomes "125,00", as the point
    // is no decimal mark here, and 125 × 0.1382 = 17.275 gives 17,28. "-100" keeps its sign in the
    // field while the amount is that of 100 km. Text that is no number, such as "5-" or "1,2,3",
    // counts as 0.
    EXPECT_EQ(Wnd->EDistance->text(), QString::fromUtf8(c.distanceShown));
    EXPECT_EQ(Wnd->LMileage->Caption(), QString::fromUtf8(c.allowance));
}

// Exact halves of a grosz: 25 km and 125 km by moped are 3.455 and 17.275 (the doubles
// 3.4549999999999996 and 17.274999999999999) and go up.
INSTANTIATE_TEST_SUITE_P(Cases, MileageWndTable,
                         ::testing::Values(MileageWndCase{3, "100", "100,00", "83,58"},
                                           MileageWndCase{0, "1", "1,00", "0,14"},
                                           MileageWndCase{1, "1", "1,00", "0,23"},
                                           MileageWndCase{2, "1", "1,00", "0,52"},
                                           MileageWndCase{3, "1", "1,00", "0,84"},
                                           MileageWndCase{0, "25", "25,00", "3,46"},
                                           MileageWndCase{3, "25", "25,00", "20,90"},
                                           MileageWndCase{0, "0,5", "0,50", "0,07"},
                                           MileageWndCase{0, "12,5", "12,50", "1,73"},
                                           MileageWndCase{3, "", "0,00", "0,00"},
                                           MileageWndCase{3, "-100", "-100,00", "83,58"},
                                           MileageWndCase{0, "12.5", "125,00", "17,28"},
                                           MileageWndCase{0, "1 234,5", "1\u00a0234,50", "170,61"},
                                           MileageWndCase{3, "--5", "0,00", "0,00"},
                                           MileageWndCase{3, "5-", "0,00", "0,00"},
                                           MileageWndCase{3, "1,2,3", "0,00", "0,00"},
                                           MileageWndCase{3, "abc", "0,00", "0,00"}));

TEST_F(MileageWndTest, UsersRateIsRewrittenWithFourDecimals)
{
    Wnd->RBCustom->click();
    EXPECT_TRUE(Wnd->ECustomRate->isEnabled());
    EXPECT_FALSE(Wnd->CBVehicleType->isEnabled());
    Type(Wnd->ECustomRate, "0,12345");
    Type(Wnd->EDistance, "100");
    Wnd->CBVehicleType->setCurrentIndex(0); // no effect in this mode
    // Enter in the rate field calculates just as it does in the distance field. The rate 0,12345
    // becomes 0,1235 and 100 km give 12,35; the moped rate selected above would have given 13,82.
    QTest::keyClick(Wnd->ECustomRate, Qt::Key_Return);
    EXPECT_EQ(Wnd->ECustomRate->text(), "0,1235");
    EXPECT_EQ(Wnd->LMileage->Caption(), "12,35");
    Type(Wnd->ECustomRate, "-0,5");
    Wnd->BCalculate->click();
    // The minus stays in the field but not in the amount: 100 × 0.5 = 50.00.
    EXPECT_EQ(Wnd->ECustomRate->text(), "-0,5000");
    EXPECT_EQ(Wnd->LMileage->Caption(), "50,00");
}

TEST_F(MileageWndTest, ChoosingATypeOrModeLeavesTheAllowanceUntilTheNextCalculation)
{
    Type(Wnd->EDistance, "100");
    Wnd->BCalculate->click();
    ASSERT_EQ(Wnd->LMileage->Caption(), "83,58");
    // Chosen with the keyboard, as with the mouse, the type shows its rate at once.
    Wnd->CBVehicleType->setFocus();
    // Up moves from index 3, the initial car, to index 2; Home then jumps to index 0, the moped.
    QTest::keyClick(Wnd->CBVehicleType, Qt::Key_Up);
    EXPECT_EQ(Wnd->LStatutoryRate2->Caption(), "0,5214");
    QTest::keyClick(Wnd->CBVehicleType, Qt::Key_Home);
    EXPECT_EQ(Wnd->LStatutoryRate2->Caption(), "0,1382");
    Wnd->RBCustom->click();
    // Both the type and the mode have changed by now, yet the amount is still 100 × 0.8358.
    EXPECT_EQ(Wnd->LMileage->Caption(), "83,58");
    // Back in statutory mode, an unreadable rate left in the disabled field becomes 0,0000.
    Type(Wnd->ECustomRate, "abc");
    // The bad text had to be typed before this click, which disables the rate field again. The
    // calculation rewrites that field in statutory mode as well, but takes the moped rate: 100 ×
    // 0.1382 = 13.82.
    Wnd->RBStatutory->click();
    Wnd->BCalculate->click();
    EXPECT_EQ(Wnd->ECustomRate->text(), "0,0000");
    EXPECT_EQ(Wnd->LMileage->Caption(), "13,82");
}

// The fields calculate on the character Enter types, #13: Enter, the keypad's Enter and Ctrl+M
// type it; Ctrl+Enter types #10 and calculates nothing.
TEST_F(MileageWndTest, TheCharacterOfEnterCalculatesAndCtrlEnterDoesNot)
{
    // Keys sent to the window go to the widget that has the focus, so the window must be active
    // and the distance field clicked first.
    Wnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Wnd.get()));
    Testing::ClickThroughWindow(Wnd->EDistance);
    // The order matters: the cases that calculate nothing come first and expect an empty amount,
    // which any calculating case before them would have filled.
    const struct {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char* Distance;
        const char* DistanceShown; // as typed when nothing is calculated
        const char* Allowance;
    } cases[] = {
        {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, "100", "100", ""},
        {"Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, "100", "100", ""},
        {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, "100", "100", ""},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "100", "100,00", "83,58"},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "1", "1,00", "0,84"},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, "25", "25,00", "20,90"},
        {"Ctrl+M", Qt::Key_M, Qt::ControlModifier, "10", "10,00", "8,36"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Ctrl+A selects what the previous case left, so the typed distance replaces it instead of
        // being appended.
        Testing::KeyThroughWindow(Wnd.get(), Qt::Key_A, Qt::ControlModifier);
        Testing::TypeThroughWindow(Wnd.get(), QString::fromLatin1(c.Distance));
        Testing::KeyThroughWindow(Wnd.get(), c.Key, c.Modifiers);
        EXPECT_EQ(Wnd->EDistance->text(), QString::fromLatin1(c.DistanceShown));
        EXPECT_EQ(Wnd->LMileage->Caption(), QString::fromLatin1(c.Allowance));
    }
    // The user's own rate calculates on the same character.
    Testing::ClickThroughWindow(Wnd->RBCustom);
    Testing::ClickThroughWindow(Wnd->ECustomRate);
    Testing::KeyThroughWindow(Wnd.get(), Qt::Key_A, Qt::ControlModifier);
    Testing::TypeThroughWindow(Wnd.get(), QStringLiteral("1"));
    Testing::KeyThroughWindow(Wnd.get(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Wnd->ECustomRate->text(), QStringLiteral("1"));
    // Ctrl+Enter left the amount of the last case in the table, 10 km × 0.8358 = 8.358, shown as
    // 8,36.
    EXPECT_EQ(Wnd->LMileage->Caption(), QStringLiteral("8,36"));
    Testing::KeyThroughWindow(Wnd.get(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(Wnd->ECustomRate->text(), QStringLiteral("1,0000"));
    // The distance field still holds the 10 km of the last case, so a rate of 1 gives 10,00.
    EXPECT_EQ(Wnd->LMileage->Caption(), QStringLiteral("10,00"));
}

// The fields take the focus from top to bottom, as the window lists them; of the two rate
// modes only the chosen one is a tab stop.
TEST_F(MileageWndTest, TabWalksTheControlsFromTopToBottom)
{
    QStringList chain;
    QWidget* w = Wnd.get();
    // The focus chain is a ring, so the walk ends when it is back at the window. The policy does
    // not depend on the enabled state, which is why ECustomRate is listed although it is disabled;
    // RBCustom is missing because it is not the chosen button.
    while ((w = w->nextInFocusChain()) != Wnd.get()) {
        if (w->focusPolicy() & Qt::TabFocus) {
            // A cross cast from the widget side of a control to its component side, where the name
            // is kept. A plain Qt widget has no such side and is listed by its object name, so an
            // unexpected tab stop would make the comparison fail.
            auto* component = dynamic_cast<Vcl::TComponent*>(w);
            chain << (component ? component->Name() : w->objectName());
        }
    }
    EXPECT_EQ(chain, QStringList({"RBStatutory", "CBVehicleType", "ECustomRate", "EDistance", "BCalculate", "BHelp",
                                  "BClose"}));
}

TEST(MileageLauncher, QmFindsActivatesAndClosesARunningMileage)
{
    // The path is joined by literal concatenation, so QM_TEST_BIN_DIR must expand to a string
    // literal.
    ExpectCalcAnswersTheLauncher(QStringLiteral(QM_TEST_BIN_DIR "/mileage"), cvtMileage);
}

} // namespace
