// Each calculator started as its program starts it, in this process on the desktop: its main
// window as the X server shows it against its own drawing, then closed by its close box, after
// which the program ends with exit code 0; and its windows asked by the window manager to
// minimise and to maximise.
#include "calculators/arrears/arrearsprogram.h"
#include "calculators/currencies/currencyfrm.h"
#include "calculators/currencies/currenciesprogram.h"
#include "calculators/currencies/mainform.h"
#include "calculators/depreciation/depreciationprogram.h"
#include "calculators/feecalc/feecalcprogram.h"
#include "calculators/feecalc/feecalcwnd.h"
#include "calculators/lateint/lateintprogram.h"
#include "calculators/mileage/mileageprogram.h"
#include "calculators/verifiers/verifiersprogram.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "platform/os/programfolder.h"
#include "platform/testing/desktoppicture.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"
#include "tests/desktop/serverboxes.h"
#include "tests/layout/windowboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <ostream>

namespace {

struct TCalculatorCase {
    const char* Name;
    std::function<Calcshell::TCalcProgram()> Program;
};

void PrintTo(const TCalculatorCase& calculator, std::ostream* out)
{
    *out << calculator.Name;
}

const TCalculatorCase kCalculators[] = {
    {"Mileage", MileageProgram},
    {"Depreciation", DepreciationProgram},
    {"Verifiers", VerifiersProgram},
    {"Feecalc", FeecalcProgram},
    {"Currencies", CurrenciesProgram},
    {"Lateint", [] { return InterestCalcProgram(LateintProgram()); }},
    {"Arrears", [] { return InterestCalcProgram(ArrearsProgram()); }},
};

// The window the program shows first: its main window (the program's boxes are no forms).
QWidget* ShownWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (dynamic_cast<Vcl::TForm*>(top) && top->isVisible() && top->windowHandle())
            return top;
    return nullptr;
}

// A calculator started on the desktop as its program starts it.
class TCalculatorDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Testing::OnX11Desktop()) << "runs on a desktop's X server (scripts/on-desktop)";
        ASSERT_TRUE(FData.isValid() && FRuntime.isValid());
        // A data folder and a runtime folder of its own (the launcher's sockets live there), the
        // deliverables folder as the program folder, as the program finds them.
        ::chmod(QFile::encodeName(FRuntime.path()).constData(), 0700);
        qputenv("QM_DATA_HOME", QFile::encodeName(FData.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FRuntime.path()));
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
    }
    void TearDown() override
    {
        Platform::SetProgramFolder(QString());
        qunsetenv("QM_DATA_HOME");
        qunsetenv("XDG_RUNTIME_DIR");
    }

private:
    QTemporaryDir FData;
    QTemporaryDir FRuntime;
};

class CalculatorOnTheDesktop : public TCalculatorDesktopTest, public ::testing::WithParamInterface<TCalculatorCase> {};

TEST_P(CalculatorOnTheDesktop, ShowsItsMainWindowAsItDrawsItAndEndsWithExitCodeZero)
{
    const QString name = QString::fromLatin1(GetParam().Name);
    // The boxes of a first start (the interest calculators restore their default rate tables
    // with a word) are answered.
    TRecordingDialogService dialogs;
    QStringList faults;
    QString shown;
    // A program that never shows a window, or does not end with its main window, is ended so
    // that the test can tell.
    QString stuck;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [&stuck] {
        stuck = QStringLiteral("the program did not end with its main window");
        QApplication::exit();
    });
    // Once the program's loop runs: the main window looked at as the desktop shows it, then
    // closed as the user closes it.
    QTimer::singleShot(0, qApp, [&] {
        QWidget* window = nullptr;
        if (!QTest::qWaitFor([&window] { return (window = ShownWindow()) != nullptr; }, 10000)) {
            stuck = QStringLiteral("the program showed no window");
            QApplication::exit();
            return;
        }
        shown = window->windowTitle();
        faults = Testing::DesktopPictureFaults(window, name,
                                               QStringLiteral(QM_TEST_BIN_DIR "/../screenshots/desktop-calculators"));
        guard.start(30000);
        Testing::CloseBoxThroughWindow(window);
    });
    const int exitCode = Calcshell::RunCalcProgramIn(*qApp, GetParam().Program());
    guard.stop();
    EXPECT_TRUE(stuck.isEmpty()) << stuck.toStdString();
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, CalculatorOnTheDesktop, ::testing::ValuesIn(kCalculators),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TCalculatorBoxesCase {
    const char* Name;
    std::function<Calcshell::TCalcProgram()> Program;
    // The button of the main window that opens the window looked at, and that window's name; the
    // main window itself when none.
    std::function<QAbstractButton*()> Opens;
    const char* Window;
};

void PrintTo(const TCalculatorBoxesCase& calculator, std::ostream* out)
{
    *out << calculator.Name;
}

const TCalculatorBoxesCase kCases[] = {
    // "Parametry", a dialog border: no minimise or maximise box.
    {"FeecalcParameters", FeecalcProgram, [] { return CLV220MOR18_CS->BParams; }, "SalaryParamsWnd"},
    // "Waluta", a tool window: neither box.
    {"CurrencyPicker", CurrenciesProgram, [] { return CLV220MOR18_CR->ForeignCurrencyFrame->SBChange; },
     "CurrencySelectWnd"},
    // The main window: sizeable within limits, the minimise box but no maximise box.
    {"LateintMainWindow", [] { return InterestCalcProgram(LateintProgram()); }, nullptr, nullptr},
};

// The window manager's boxes on the calculators' windows (openbox draws minimise, maximise and
// close on every frame and carries out a click on any): the dialogs shown by the program's own
// dialog service as the user opens them, and the window manager asked to minimise and to maximise
// a window as its boxes ask. A window without the box stays on the screen with the calculator's
// main window, at its place and size.
class CalculatorBoxesOnTheDesktop : public TCalculatorDesktopTest,
                                    public ::testing::WithParamInterface<TCalculatorBoxesCase> {};

TEST_P(CalculatorBoxesOnTheDesktop, TheWindowManagerMinimisesAndMaximisesOnlyAWindowWithThatBox)
{
    const TCalculatorBoxesCase& c = GetParam();
    const Desktoptest::TProgramsOwnDialogs programsDialogs;
    // A first start's boxes (the interest calculators restore their default rate tables with a
    // word) are answered by Enter on the server's keyboard.
    Desktoptest::TBoxesAnsweredOnTheServer boxes(0xff0d);
    bool lookedAt = false;
    Layoutcheck::TWindowManagerSteps steps;
    QString stuck;
    const auto lookAt = [&](QWidget* window) {
        lookedAt = true;
        steps = Layoutcheck::AskWindowManagerToMinimiseAndMaximise(window);
    };
    // Once the program's main window has the keyboard (a box of its start-up answered first).
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, qApp, [&] {
        QWidget* main = ShownWindow();
        if (!main || !Desktoptest::HasTheKeyboard(main))
            return;
        poll.stop();
        if (!c.Opens) {
            lookAt(main);
        } else {
            // The window runs modally over the main window once the click opened it, and takes
            // the keyboard.
            QTimer::singleShot(0, qApp, [&] {
                Vcl::TForm* shown = nullptr;
                if (!QTest::qWaitFor(
                        [&] {
                            shown = dynamic_cast<Vcl::TForm*>(QApplication::activeWindow());
                            return shown && shown->Name() == QLatin1String(c.Window)
                                   && Desktoptest::HasTheKeyboard(shown);
                        },
                        10000)) {
                    stuck = QStringLiteral("no %1 took the keyboard").arg(QLatin1String(c.Window));
                    if (shown)
                        shown->close();
                    return;
                }
                lookAt(shown);
                Testing::CloseBoxThroughWindow(shown);
            });
            Testing::ClickThroughWindow(c.Opens());
        }
        Testing::CloseBoxThroughWindow(main);
    });
    poll.start(20);
    Calcshell::RunCalcProgramIn(*qApp, c.Program());
    EXPECT_TRUE(stuck.isEmpty()) << stuck.toStdString();
    EXPECT_TRUE(lookedAt);
    EXPECT_TRUE(steps.Faults.isEmpty()) << steps.Faults.join(u'\n').toStdString();
    // Neither box on a dialog or a tool window; a main window has its minimise box.
    EXPECT_EQ(steps.Minimise, c.Opens == nullptr);
    EXPECT_FALSE(steps.Maximise);
}

INSTANTIATE_TEST_SUITE_P(Windows, CalculatorBoxesOnTheDesktop, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
