/*
 * Runs a step and turns an exception of any type into a false result, calling the application's
 * handler inside the catch, while the exception is still current.
 */
#include "gui/framework/commanderrors.h"

#include "platform/vcl/application.h"

bool RunReportingErrors(const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (...) {
        Vcl::Application()->HandleException();
    }
    return false;
}
