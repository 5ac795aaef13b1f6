#pragma once
// A window command started by the user (a button, a close) is the outermost caller of the
// data and printing layers: an error they raise ends the command and is shown to the user in
// an error box, as the application does with errors nobody caught; it never leaves through
// the event loop.
#include <functional>

// Runs the command; false when it raised an error, which was shown.
bool RunReportingErrors(const std::function<void()>& command);
