#pragma once
// A step that must not end its command when it fails: its error is shown as the application
// shows every error a command lets escape (Vcl::TApplication::HandleException), and the command
// goes on. Anything else a command does is left to fail as it fails: the application shows it
// and the command ends.
#include <functional>

// Runs the step; false when it raised an error, which was shown.
bool RunReportingErrors(const std::function<void()>& command);
