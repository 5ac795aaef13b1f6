#pragma once
// The dialog of a list saved as an Excel 2003 XML spreadsheet.
#include "printing/export/exportreportbasewnd.h"

namespace Vcl {
class TLabel;
}

class TXlsReportWnd : public TExportReportBaseWnd {
    VCL_CLASS(TXlsReportWnd)
public:
    explicit TXlsReportWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // "Zapisz" with a column checked and a file named.
    void UpdateButtons() override;

    // The note on the format of the saved file.
    Vcl::TLabel* LRemarks;

protected:
    // The panel under the columns grows when the note needs more lines than designed.
    void DoShow() override;
    QString FileExtension() override { return QStringLiteral("xls"); }
    QString FileFilter() override
    {
        return QStringLiteral("Excel 2003 XML (*.xls)|*.xls|Pliki XML (*.xml)|*.xml|Wszystkie pliki (*.*)|*.*");
    }
};
