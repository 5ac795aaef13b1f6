// Each calculator started as its program starts it, in this process on the desktop: its main
// window as the X server shows it against its own drawing, then closed by its close box, after
// which the program ends with exit code 0.
#include "calculators/arrears/arrearsprogram.h"
#include "calculators/currencies/currenciesprogram.h"
#include "calculators/depreciation/depreciationprogram.h"
#include "calculators/feecalc/feecalcprogram.h"
#include "calculators/lateint/lateintprogram.h"
#include "calculators/mileage/mileageprogram.h"
#include "calculators/verifiers/verifiersprogram.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "platform/os/programfolder.h"
#include "platform/testing/desktoppicture.h"
#include "platform/testing/windowinput.h"

#include <QApplication>
#include <QTemporaryDir>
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

// The window the program shows first: its main window.
QWidget* ShownWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowHandle())
            return top;
    return nullptr;
}

class CalculatorOnTheDesktop : public ::testing::TestWithParam<TCalculatorCase> {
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

} // namespace
