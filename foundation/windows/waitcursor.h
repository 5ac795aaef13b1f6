#pragma once
// The hourglass for the length of a scope, restored on every way out (exceptions included).
// Nested scopes restore in reverse order, so the outermost brings back the cursor that was
// there before it.
#include "platform/vcl/screen.h"

class TWaitCursor {
public:
    TWaitCursor();
    virtual ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    Vcl::TCursor FSavedCursor;
};
