#pragma once
// The dialog of a list saved as a CSV file: rows and columns on the first page, the CSV
// options and the file on the second.
#include "printing/export/csvreportbasewnd.h"

class TCharsetFrame;
class TDateFormatFrame;

namespace Vcl {
class TComboBox;
class TLabel;
class TPageControl;
class TTabSheet;
} // namespace Vcl

class TCsvReportWnd : public TCsvReportBaseWnd {
    VCL_CLASS(TCsvReportWnd)
public:
    explicit TCsvReportWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // "Zapisz" with a column checked and a file named.
    void UpdateButtons() override;
    // A CSV file has no title.
    QString GetTitle() override { return QString(); }
    void SetTitle(const QString&) override {}
    // Tab, ";", "," or the first character of "Inny:" ("," when that is empty).
    char GetSeparator() override;
    char GetDecimalSeparator() override;
    QByteArray GetDateFormat() override;
    int GetCharset() override;
    bool GetIncludeHeadingRow() override;

    Vcl::TPageControl* PageControl;
    Vcl::TTabSheet* TSReport;
    Vcl::TTabSheet* TSCSV;
    Vcl::TGroupBox* GBFormat;
    Vcl::TLabel* LSeparator;
    Vcl::TRadioButton* RBTabulator;
    Vcl::TRadioButton* RBSemicolon;
    Vcl::TRadioButton* RBComma;
    Vcl::TRadioButton* RBOther;
    Vcl::TEdit* EOther;
    Vcl::TLabel* LDecimalSeparator;
    Vcl::TComboBox* CBDecimalSeparator;
    Vcl::TLabel* LDateFormat;
    TDateFormatFrame* DateFormatFrame;
    Vcl::TLabel* LCharset;
    TCharsetFrame* CharsetFrame;
    Vcl::TCheckBox* CBIncludeHeadingRow;

    void RBOtherClick();

protected:
    // Fits the page control around its groups and the buttons below it; the report page first.
    void DoShow() override;
    QString FileExtension() override { return QStringLiteral("csv"); }
    QString FileFilter() override { return QStringLiteral("Pliki CSV (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*"); }
};
