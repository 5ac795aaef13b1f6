#include "gui/framework/commanderrors.h"

#include "foundation/windows/messageboxes.h"
#include "platform/os/exception.h"

#include <QString>

#include <exception>

bool RunReportingErrors(const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const Exception& e) {
        ErrorMsg(e.Message());
    } catch (const std::exception& e) {
        ErrorMsg(QString::fromUtf8(e.what()));
    }
    return false;
}
