#pragma once
// The failure of a list read at a position outside it, raised before anything is read: what the
// run time's lists give a caller that reads past their end.
#include "platform/os/exception.h"

#include <QtGlobal>

class EListError : public Exception {
public:
    using Exception::Exception;
    ~EListError() override;
};

namespace Platform {

// Raises EListError for the position: "List index out of bounds (<position>)".
[[noreturn]] void RaiseListIndexError(qsizetype position);

} // namespace Platform
