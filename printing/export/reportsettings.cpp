/*
 * Defines the settings interface's virtual destructor out of line, in one place.
 */
#include "printing/export/reportsettings.h"

TReportSettings::~TReportSettings() = default;
