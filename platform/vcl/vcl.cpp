#include "platform/vcl/vcl.h"

#include "platform/vcl/widgetapplication.h"

namespace Vcl {

void EnsureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "qm";
    static char* argv[] = {name, nullptr};
    new TWidgetApplication(argc, argv); // lives as long as the process, as the VCL's Application
}

} // namespace Vcl
