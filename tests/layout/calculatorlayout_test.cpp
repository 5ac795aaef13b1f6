// Each calculator started as its program starts it, the user's amount typed and computed, and
// the windows he opens from it looked at: then the same over his data told at length (an
// amount of a billion, a parameter set's name of 100 characters). Every control of each window
// stands where it stood; on a desktop's X server (the desktop tier) the server's two pictures
// also show each control that shows the same text alike at its place, and each window asked by
// the window manager to minimise and to maximise ends as its frame's boxes let it.
#include "controlplaces.h"
#include "showingplaces.h"
#include "windowboxes.h"

#include "calculators/arrears/arrearsprogram.h"
#include "calculators/currencies/currenciesprogram.h"
#include "calculators/depreciation/depreciationprogram.h"
#include "calculators/feecalc/feecalcprogram.h"
#include "calculators/feecalc/salary.h"
#include "calculators/feecalc/salaryparams.h"
#include "calculators/lateint/lateintprogram.h"
#include "calculators/mileage/mileageprogram.h"
#include "calculators/shell/aboutform.h"
#include "calculators/shell/calcapplication.h"
#include "calculators/shell/calcwindows.h"
#include "calculators/shell/licenceform.h"
#include "calculators/verifiers/verifiersprogram.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "platform/os/programfolder.h"
#include "platform/testing/desktoppicture.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/application.h"
#include "platform/vcl/component.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <iostream>
#include <ostream>

namespace {

struct TCalculatorLayoutCase {
    const char* Name;
    std::function<Calcshell::TCalcProgram()> Program;
    // The field the user types his amount into and the button that computes it.
    const char* AmountField;
    const char* Compute;
    // The button that opens the window the user goes on to (his parameter sets, the currency
    // picker, the rate table), or none.
    const char* Opens = nullptr;
    // Gives the calculator's own stored data its texts before the program starts: as they are,
    // or told at length.
    std::function<void(bool longTexts)> Data = [](bool) {};
};

void PrintTo(const TCalculatorLayoutCase& calculator, std::ostream* out)
{
    *out << calculator.Name;
}

// feecalc's parameter sets: the built-in one, its name as it is or of 100 characters.
void FeecalcSets(bool longTexts)
{
    Mortaxcalc::CSalaryParamsArray* sets = Mortaxcalc::GetSalaryParams();
    sets->Clear();
    sets->ActiveSet = new Mortaxcalc::CSalary;
    sets->Add(sets->ActiveSet);
    if (longTexts) {
        QString name = QStringLiteral("Parametry umów zleceń od 1 marca 2018 r.");
        while (name.size() < 100)
            name += QStringLiteral(" Zażółć gęślą jaźń");
        sets->ActiveSet->Name = name.left(100);
    }
    ASSERT_TRUE(sets->SaveToFile(SalaryParamsPath()));
}

const TCalculatorLayoutCase kCalculators[] = {
    {"Mileage", MileageProgram, "EDistance", "BCalculate"},
    {"Depreciation", DepreciationProgram, "EInitialValue", "BCalc"},
    {"Feecalc", FeecalcProgram, "EAmount", "BCalc", "BParams", FeecalcSets},
    {"Currencies", CurrenciesProgram, "EInputAmount", "BCalculate", "SBChange"},
    {"Lateint", [] { return InterestCalcProgram(LateintProgram()); }, "EAmount", "BCalc"},
    {"Arrears", [] { return InterestCalcProgram(ArrearsProgram()); }, "EAmount", "BCalc", "BParams"},
};

// The control of that name in the window.
template <class TControl>
TControl* Control(QWidget* window, const char* name)
{
    for (TControl* control : window->findChildren<TControl*>())
        if (auto* component = dynamic_cast<Vcl::TComponent*>(control);
            component && component->Name() == QLatin1String(name))
            return control;
    return nullptr;
}

// The window the program shows first: its main window.
QWidget* ShownWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowHandle())
            return top;
    return nullptr;
}

class CalculatorLayout : public ::testing::TestWithParam<TCalculatorLayoutCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FData.isValid() && FRuntime.isValid());
        // A data folder and a runtime folder of its own (the launcher's sockets live there), the
        // deliverables folder as the program folder, as the program finds them.
        ::chmod(QFile::encodeName(FRuntime.path()).constData(), 0700);
        qputenv("QM_DATA_HOME", QFile::encodeName(FData.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FRuntime.path()));
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        FTitle = Vcl::Application()->Title();
    }
    void TearDown() override
    {
        // The program's title and its boxes' caption stay with the calculator.
        Vcl::Application()->SetTitle(FTitle);
        SetMsgBoxCaption(QString());
        Platform::SetProgramFolder(QString());
        qunsetenv("QM_DATA_HOME");
        qunsetenv("XDG_RUNTIME_DIR");
    }

    // Runs the program over its data as it is or told at length: the amount typed and
    // computed, then the window of the user's data opened. Where the controls of each window
    // stood, by the window's name.
    QMap<QString, Layoutcheck::TSeenWindow> Run(bool longTexts)
    {
        const TCalculatorLayoutCase& calculator = GetParam();
        calculator.Data(longTexts);
        QMap<QString, Layoutcheck::TSeenWindow> places;
        TRecordingDialogService dialogs;
        QPointer<QWidget> main;
        dialogs.OnModal = [this, &places, &main, longTexts](Vcl::TForm& form) {
            QApplication::processEvents();
            if (!longTexts)
                Faults << Showings.ShowAgainAndCompare(&form, form.Name(), Layoutcheck::FormsPlace(&form, main));
            places.insert(form.Name(), Layoutcheck::SeeWindow(&form, form.Name(), Faults));
            AskWindowManager(&form, QString::fromLatin1(GetParam().Name) + u' ' + form.Name());
        };
        QTimer::singleShot(0, qApp, [&] {
            QWidget* window = nullptr;
            if (!QTest::qWaitFor([&window] { return (window = ShownWindow()) != nullptr; }, 10000)) {
                ADD_FAILURE() << "the program showed no window";
                QApplication::exit();
                return;
            }
            main = window;
            // The main window shown twice, where its form puts it.
            if (!longTexts)
                Faults << Showings.ShowAgainAndCompare(window, QStringLiteral("main"), Layoutcheck::FormsPlace(window));
            auto* amount = Control<QLineEdit>(window, calculator.AmountField);
            auto* compute = Control<QAbstractButton>(window, calculator.Compute);
            if (!amount || !compute) {
                ADD_FAILURE() << "no " << calculator.AmountField << " or " << calculator.Compute;
            } else {
                Testing::ClickThroughWindow(amount);
                Testing::KeyThroughWindow(window, Qt::Key_A, Qt::ControlModifier);
                Testing::TypeThroughWindow(window, longTexts ? QStringLiteral("1000000000") : QStringLiteral("1500"));
                Testing::ClickThroughWindow(compute);
                QApplication::processEvents();
                places.insert(QStringLiteral("main"), Layoutcheck::SeeWindow(window, QStringLiteral("main"), Faults));
                AskWindowManager(window, QString::fromLatin1(GetParam().Name) + QStringLiteral(" main window"));
            }
            if (calculator.Opens) {
                if (auto* opens = Control<QAbstractButton>(window, calculator.Opens))
                    Testing::ClickThroughWindow(opens);
                else
                    ADD_FAILURE() << "no " << calculator.Opens;
            }
            Testing::CloseBoxThroughWindow(window);
        });
        Calcshell::RunCalcProgramIn(*qApp, calculator.Program());
        // The program's windows went with its main window; the next run makes them anew.
        Calcshell::AboutWnd = nullptr;
        Calcshell::LicenceWnd = nullptr;
        Calcshell::CalendarWnd = nullptr;
        return places;
    }

    // On a desktop's X server: the window manager's minimise and maximise, once a window.
    void AskWindowManager(QWidget* window, const QString& name)
    {
        if (Testing::OnX11Desktop())
            Faults << Layoutcheck::WindowManagerStepFaults(window, name);
    }

    // What a desktop showed amiss of the windows, against their own drawing, what the window
    // manager's boxes did to them otherwise than their frames let, and where it showed them.
    QStringList Faults;
    Layoutcheck::TShowingPlaces Showings;

private:
    QTemporaryDir FData;
    QTemporaryDir FRuntime;
    QString FTitle;
};

TEST_P(CalculatorLayout, TheUsersLongTextsAndLargeAmountsMoveNoControl)
{
    const QMap<QString, Layoutcheck::TSeenWindow> design = Run(false);
    const QMap<QString, Layoutcheck::TSeenWindow> shown = Run(true);
    ASSERT_TRUE(design.contains(QStringLiteral("main")));
    // The main window, and the window it opens.
    EXPECT_EQ(design.size(), GetParam().Opens ? 2 : 1);
    const QStringList changes = Layoutcheck::WindowChanges(design, shown);
    EXPECT_TRUE(changes.isEmpty()) << changes.size() << " controls moved by longer texts:\n"
                                   << changes.join(u'\n').toStdString();
    EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
    // Where each window stood on the desktop, for the reader of the run's log.
    for (const QString& figures : Showings.Figures)
        std::cout << "[ place    ] " << GetParam().Name << ' ' << figures.toStdString() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Programs, CalculatorLayout, ::testing::ValuesIn(kCalculators),
                         [](const ::testing::TestParamInfo<TCalculatorLayoutCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
