/*
 * Keeps one predicate for the whole process and puts each window-class question to it, answering
 * false while none is installed.
 */
#include "billvault/api/windowclasses.h"

namespace Billvaultapi {

namespace {

TWindowClassPredicate& InstalledWindowClassPredicate()
{
    static TWindowClassPredicate predicate;
    return predicate;
}

} // namespace

void SetWindowClassPredicate(TWindowClassPredicate predicate)
{
    InstalledWindowClassPredicate() = std::move(predicate);
}

bool WindowClassPresent(const QString& className)
{
    const TWindowClassPredicate& predicate = InstalledWindowClassPredicate();
    // Calling an empty std::function would throw std::bad_function_call, hence the test first.
    return predicate ? predicate(className) : false;
}

} // namespace Billvaultapi
