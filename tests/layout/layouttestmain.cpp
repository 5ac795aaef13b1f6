// The layout checks run on a desktop of 1920 x 1080 pixels at 96 dots per inch unless the run
// names another screen (CTest runs them again at 120, see CMakeLists.txt), with the Polish
// regional settings of our users' desktops whatever the machine's locale.
#include "platform/os/regionalsettings.h"
#include "platform/vcl/widgetapplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QM_LAYOUT_DATA_DIR "/screen-96dpi.json");
    Vcl::TWidgetApplication app(argc, argv);
    Platform::SetRegionalSettings(Platform::RegionalSettings::Polish());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
