#pragma once
// The in-memory INI file every settings file of the suite goes through. Floats are written
// and read with "." whatever the user's regional settings, so a file moves unchanged between
// machines.
#include "foundation/meminifile.h"

class TDBSafeMemIniFile : public TMemIniFile {
public:
    using TMemIniFile::TMemIniFile;

    // The trimmed text through SafeIniStrToFloat; an empty or missing value gives the default,
    // an unreadable one 0.
    double ReadFloat(const QString& section, const QString& ident, double defaultValue) const override;
    void WriteFloat(const QString& section, const QString& ident, double value) override;
};

// The text read as a number with "." as decimal separator; 0 when it cannot be read (a ","
// separator included).
double SafeIniStrToFloat(const QString& text);
// The shortest general form with "." and no thousands separators: 0.23, 1, 1234.5, 1E15.
QString SafeIniFloatToStr(double value);
