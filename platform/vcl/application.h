#pragma once
#include "platform/vcl/component.h"

namespace Vcl {

// The application object: it owns the program's forms (and shared components such as the
// edit menu) as a component owns its components.
class VCL_EXPORT TApplication : public TComponent {
    VCL_CLASS(TApplication)
public:
    TApplication() = default;
};

// The process's application object, made on first use.
VCL_EXPORT TApplication* Application();

} // namespace Vcl
