// The checks need the desktop of 1920 x 1080 pixels that CTest gives each run of the program.
// Run by hand with no screen of its own (build/tests/layout_tests, with or without
// QT_QPA_PLATFORM=offscreen), the program takes the one of 96 dots per inch: set before main
// makes the application, which reads it.
#include <QByteArray>
#include <QtGlobal>

namespace {

[[maybe_unused]] const bool kLayoutDefaultScreen = [] {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QM_LAYOUT_DATA_DIR "/screen-96dpi.json");
    return true;
}();

} // namespace
