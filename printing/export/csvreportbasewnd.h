#pragma once
// The base of the CSV export dialogs: the options a CSV file is written with.
#include "printing/export/exportreportbasewnd.h"

#include <QByteArray>

class TCsvReportBaseWnd : public TExportReportBaseWnd {
    VCL_CLASS(TCsvReportBaseWnd)
public:
    using TExportReportBaseWnd::TExportReportBaseWnd;

    // The field separator, one 8-bit character.
    virtual char GetSeparator() = 0;
    // "." or ",".
    virtual char GetDecimalSeparator() = 0;
    virtual QByteArray GetDateFormat() = 0;
    // The code of the character set (see TCharsetFrame).
    virtual int GetCharset() = 0;
    virtual bool GetIncludeHeadingRow() = 0;
};
