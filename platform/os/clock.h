#pragma once
#include <QDateTime>

namespace Platform {

// The one source of "now" and "today" in every program, so that tests are deterministic.
QDateTime CurrentDateTime();
QDate CurrentDate();

// Tests freeze the clock at a moment; ResetClock returns to the system clock.
void SetFixedDateTime(const QDateTime& moment);
void ResetClock();

} // namespace Platform
