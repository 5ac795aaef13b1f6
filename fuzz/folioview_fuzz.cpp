// The renderer's page markup (what the printouts hand to folioview) on arbitrary bytes: the
// markup is read, its tree built and its pages laid out; drawing is left out, as it costs far
// more than the layout and reads nothing the layout did not. Each step either succeeds or
// answers false.
#include "platform/folioview/folioview.h"

#include <QGuiApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "fuzz_folioview";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    // Layout time grows with the text: large inputs find nothing small ones do not.
    if (size > 64 * 1024)
        return 0;
    FOLIOVIEW params{};
    params.lpXMLBuffer = reinterpret_cast<const char*>(data);
    params.nXMLBufferSize = std::uint32_t(size);
    params.uResolution = 72;
    const std::uint32_t handle = Folioview_CreateObject();
    if (Folioview_LoadXML(handle, &params) && Folioview_BuildTree(handle, &params))
        (void)Folioview_Paginate(handle, &params);
    Folioview_FreeObject(handle);
    return 0;
}
