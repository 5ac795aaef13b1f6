#include "platform/os/exception.h"

// Anchors the class's type information in the platform library, so that an exception
// thrown in one module is caught by its type in another.
Exception::~Exception() = default;
