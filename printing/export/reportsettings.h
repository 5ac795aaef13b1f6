#pragma once
// What the export dialogs read and change of the settings of list reports: the report format
// (font and margins), the PDF page, and the notifications sent after either was changed with
// OK. The settings themselves belong to the lists, above this module; the lists give the
// dialogs their implementation.
#include <QString>

namespace Vcl {
class TComponent;
}

struct TReportFormat {
    QString FontName;
    int FontSize = 0; // points
    // Millimetres.
    int MarginLeft = 0;
    int MarginTop = 0;
    int MarginRight = 0;
    int MarginBottom = 0;
};

struct TPdfPageSettings {
    bool Landscape = false;
    // Millimetres, of the portrait sheet.
    int PaperWidth = 210;
    int PaperHeight = 297;
    int Resolution = 600; // dots per inch
};

class TReportSettings {
public:
    virtual ~TReportSettings();
    virtual TReportFormat ReportFormat() = 0;
    virtual void SetReportFormat(const TReportFormat& format) = 0;
    // What "Domyślne" of the format dialog restores.
    virtual TReportFormat DefaultReportFormat() = 0;
    virtual TPdfPageSettings PdfPage() = 0;
    virtual void SetPdfPage(const TPdfPageSettings& page) = 0;
    // Sent by the dialog (the sender) after the user changed the format or the PDF page with
    // OK; nothing is sent when no one listens.
    virtual void ReportFormatChanged(Vcl::TComponent* sender) = 0;
    virtual void PdfParamsChanged(Vcl::TComponent* sender) = 0;
};
