// The main of every test program: an application object exists for the whole run, so model
// tests and window tests (offscreen, see CTest's environment) can share one program. A program
// that carries the widget layer gets the layer's application object, the one qm and the
// calculators run under: a handler that throws while a test drives a window is shown through
// the dialog service as in the programs. Every test sees the Polish regional settings, which
// the texts the tests assert are written in, whatever the machine's locale; a program started
// with QM_TEST_DESKTOP_REGIONAL set keeps the desktop's, as the programs take them.
#ifdef QM_TEST_WIDGET_APPLICATION
#include "platform/vcl/widgetapplication.h"
using TTestApplication = Vcl::TWidgetApplication;
#else
#include <QApplication>
using TTestApplication = QApplication;
#endif

#include "platform/os/regionalsettings.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TTestApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QM_TEST_DESKTOP_REGIONAL"))
        Platform::SetRegionalSettings(Platform::RegionalSettings::Polish());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
