#pragma once
// The dialog of a list saved as an HTML page.
#include "printing/export/exportreportbasewnd.h"

class THtmlReportWnd : public TExportReportBaseWnd {
    VCL_CLASS(THtmlReportWnd)
public:
    explicit THtmlReportWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    // "Zapisz" with a column checked and a file named.
    void UpdateButtons() override;

protected:
    QString FileExtension() override { return QStringLiteral("html"); }
    QString FileFilter() override
    {
        return QStringLiteral("Pliki HTML (*.html;*.htm)|*.html;*.htm|Wszystkie pliki (*.*)|*.*");
    }
};
