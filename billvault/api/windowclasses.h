#pragma once
// The test whether a top-level window of a given class exists. Ordwell is a Windows program
// whose main window no Linux desktop shows, so by default no such window exists; a host that
// can tell (or a test) installs its own predicate.
#include <QString>

#include <functional>

namespace Billvaultapi {

using TWindowClassPredicate = std::function<bool(const QString& className)>;

// Null restores the default (no window of any class).
void SetWindowClassPredicate(TWindowClassPredicate predicate);
bool WindowClassPresent(const QString& className);

} // namespace Billvaultapi
