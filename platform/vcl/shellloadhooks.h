#pragma once
#include "platform/vcl/vclexport.h"

namespace Vcl {

// What the text library calls around setting a window's texts: the program's base window
// implements it; the library finds it through the layer's one type information.
class VCL_EXPORT ShellLoadHooks {
public:
    virtual ~ShellLoadHooks();
    virtual void OnBeforeShellLoad() = 0;
    virtual void OnShellLoaded() = 0;
};

} // namespace Vcl
