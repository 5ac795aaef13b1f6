// Printing and exporting a list window's rows: the table description for the table
// generator, the print, preview and PDF runs, and the CSV, XHTML and spreadsheet files.
#include "datacore/selectfield.h"
#include "datacore/selectquery.h"
#include "datacore/selectrecord.h"
#include "datacore/selectresult.h"
#include "foundation/exportformats.h"
#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/printingservices.h"
#include "gui/lists/listreportwindows.h"
#include "gui/lists/objectlistbasewnd.h"
#include "gui/framework/reportformat.h"
#include "gui/lists/selectresultframe.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "platform/os/ansicodec.h"
#include "platform/vcl/dialogservice.h"
#include "printing/export/csvreportwnd.h"
#include "printing/export/htmlreportwnd.h"
#include "printing/export/pdfreportwnd.h"
#include "printing/export/printreportformatwnd.h"
#include "printing/export/printreportwnd.h"
#include "printing/export/xlsreportwnd.h"
#include "printing/markup/markuplines.h"
#include "printing/output/printoutput.h"
#include "printing/output/pdfpreviewwnd.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

enum : uint32_t { ListExportTypeDateTime = 7, ListExportTypeDate = 8, ListExportTypeTime = 9 };

// The table's alignment code of a grid column: 0 left, 1 centre, 2 right.
quint32 ListExportAlignCode(Vcl::TAlignment alignment)
{
    switch (alignment) {
    case Vcl::taCenter:
        return 1;
    case Vcl::taRightJustify:
        return 2;
    default:
        return 0;
    }
}

// The cell as the grid shows it.
QString ListExportCellText(const TSelectField& field)
{
    return field.DisplayText.isEmpty() ? field.GetValue() : field.DisplayText;
}

// The column set of a dialog: the numbers of its ticked columns.
TColsRange ListExportCheckedColumns(TExportReportBaseWnd* dialog)
{
    TColsRange columns;
    for (int i = 0; i < dialog->GetCheckedCount(); ++i)
        columns.Include(dialog->GetCheckedColumn(i));
    return columns;
}

} // namespace

void TObjectListBaseWnd::AppendColumnCaptions(QStringList& lines, const TColsRange& columns, TTableScriptType)
{
    TSelectResult* result = Query->GetResult();
    if (!result)
        return;
    for (unsigned c = 0; c < result->GetColumnCount(); ++c) {
        const uint32_t symbol = result->GetColumnSymbol(c);
        if (!SelectResultFrame->HiddenColumns.Contains(symbol) && columns.Contains(symbol))
            lines.append(result->GetColumnAlias(c));
    }
}

void TObjectListBaseWnd::AppendObjectRow(QStringList& lines, TSelectRecord* row, const TColsRange& columns,
                                         TTableScriptType form)
{
    TSelectResult* result = Query->GetResult();
    if (!result || !row)
        return;
    for (unsigned c = 0; c < result->GetColumnCount(); ++c) {
        const uint32_t symbol = result->GetColumnSymbol(c);
        if (SelectResultFrame->HiddenColumns.Contains(symbol) || !columns.Contains(symbol))
            continue;
        const TSelectField* field = row->GetField(c);
        if (!field) {
            lines.append(QString());
            continue;
        }
        if (form != tsXLS) {
            lines.append(ListExportCellText(*field));
            continue;
        }
        switch (result->GetColumnType(c)) {
        case ListExportTypeDateTime:
        case ListExportTypeDate:
        case ListExportTypeTime: {
            const uint32_t type = result->GetColumnType(c);
            const TDateTime value = type == ListExportTypeDateTime ? DBStrToDateTime(field->GetValue())
                                    : type == ListExportTypeDate   ? DBStrToDate(field->GetValue())
                                                                   : DBStrToTime(field->GetValue());
            // An empty date is an empty cell, not the last day of 1899.
            if (field->GetValue().isEmpty() || (type != ListExportTypeTime && value == 0))
                lines.append(QString());
            else
                lines.append(FormatDateTimeLiteral(QStringLiteral("yyyy-mm-dd\"T\"hh:nn:ss.zzz"), value));
            break;
        }
        case 1: // Boolean, Integer, UnsignedInteger, Double, Currency: the stored text
        case 2:
        case 3:
        case 4:
        case 5:
            lines.append(field->GetValue());
            break;
        default:
            lines.append(ListExportCellText(*field));
            break;
        }
    }
}

void TObjectListBaseWnd::WriteObjectsText(QStringList& lines, bool selectedOnly, const TColsRange& columns,
                                          TTableScriptType form)
{
    AppendColumnCaptions(lines, columns, form);
    for (int i = 0; i < SelectResultFrame->GetRowCount(); ++i)
        if (!selectedOnly || SelectResultFrame->IsRowSelected(i))
            AppendObjectRow(lines, SelectResultFrame->GetRow(i), columns, form);
}

bool TObjectListBaseWnd::AppendSummaryRows(QStringList&, bool, const TColsRange&, TTableScriptType)
{
    return false;
}

void TObjectListBaseWnd::InitTableFormat(TTableScriptParams& table)
{
    table.FontName = Platform::StringToAnsi(Objectlistbaseform::GetReportFontName());
    table.FontSize = Objectlistbaseform::GetReportFontSize();
    table.PageMargins.Left = Objectlistbaseform::GetReportMarginLeft();
    table.PageMargins.Top = Objectlistbaseform::GetReportMarginTop();
    table.PageMargins.Right = Objectlistbaseform::GetReportMarginRight();
    table.PageMargins.Bottom = Objectlistbaseform::GetReportMarginBottom();
}

void TObjectListBaseWnd::BuildTableParams(TTableScriptParams& table, QStringList& fields, TExportReportBaseWnd* dialog)
{
    TSelectResult* result = Query->GetResult();
    const TColsRange& hidden = SelectResultFrame->HiddenColumns;
    TColsRange columns;
    quint32 count = 0;
    if (dialog) {
        columns = ListExportCheckedColumns(dialog);
    } else if (result) {
        for (unsigned c = 0; c < result->GetColumnCount(); ++c)
            if (!hidden.Contains(result->GetColumnSymbol(c))) {
                columns.Include(result->GetColumnSymbol(c));
                ++count;
            }
    }
    const bool selectedOnly = dialog && dialog->GetSelectedOnly();
    table.Fields = &fields;
    WriteObjectsText(fields, selectedOnly, columns, table.OutputForm);
    table.HasSummary = AppendSummaryRows(fields, selectedOnly, columns, table.OutputForm);
    // A hidden column the dialog still ticks has no cells: count only what was written.
    if (dialog) {
        count = 0;
        if (result)
            for (unsigned c = 0; c < result->GetColumnCount(); ++c) {
                const uint32_t symbol = result->GetColumnSymbol(c);
                if (!hidden.Contains(symbol) && columns.Contains(symbol))
                    ++count;
            }
    }
    table.ColCount = count;
    table.HasHeadingRow = true;
    table.Title = Platform::StringToAnsi(dialog ? dialog->GetTitle() : GetCaption());

    std::vector<double> fractions;
    std::vector<Vcl::TAlignment> alignments;
    SelectResultFrame->GetColumnWidthFractions(fractions);
    SelectResultFrame->GetColumnAlignments(alignments);
    table.ColWidths.clear();
    table.ColAligns.clear();
    table.ColTypes.clear();
    if (fractions.empty() || !result)
        return;
    table.ColWidths.assign(count, 0);
    table.ColAligns.assign(count, 0);
    table.ColTypes.assign(count, 0);
    int p = -1;
    quint32 k = 0;
    for (unsigned c = 0; c < result->GetColumnCount() && k < count; ++c) {
        const uint32_t symbol = result->GetColumnSymbol(c);
        if (hidden.Contains(symbol))
            continue;
        ++p;
        if (!columns.Contains(symbol))
            continue;
        table.ColWidths[k] = size_t(p) < fractions.size() ? fractions[size_t(p)] : 0;
        table.ColAligns[k] = size_t(p) < alignments.size() ? ListExportAlignCode(alignments[size_t(p)]) : 0;
        table.ColTypes[k] = result->GetColumnType(c);
        ++k;
    }
}

bool TObjectListBaseWnd::MakeListTable(TTableScriptType form, TExportReportBaseWnd* dialog, QStringList& output,
                                       bool withFormat, bool withHooks, int pageWidth, int pageHeight)
{
    TTableScriptParams table;
    table.OutputForm = form;
    Folioviewscript::InitTableScriptParams(table);
    table.OutputForm = form;
    if (pageWidth > 0 && pageHeight > 0) {
        table.PageWidth = pageWidth;
        table.PageHeight = pageHeight;
    }
    QStringList fields;
    table.Output = &output;
    BuildTableParams(table, fields, dialog);
    if (withFormat)
        InitTableFormat(table);
    if (withHooks)
        BeforeMakeTableScript(table);
    const bool made = Folioviewscript::MakeTableScript(table);
    if (withHooks)
        AfterMakeTableScript(table);
    return made;
}

void TObjectListBaseWnd::BuildPrintDocument(QStringList& lines)
{
    MakeListTable(tsFolioview, PrintReportWnd, lines, true, true);
}

void TObjectListBaseWnd::PrepareExportDialog(TExportReportBaseWnd* dialog)
{
    dialog->SetTitle(GetCaption());
    dialog->FColumnSource = Query->GetResult();
    dialog->FExcludedColumns = SelectResultFrame->HiddenColumns;
    dialog->FPreparedFor = this;
}

void TObjectListBaseWnd::SaveExportFile(const QString& fileName, const QByteArray& content, bool openAfter)
{
    // A file that cannot be written ends the export with the write's own error, which the
    // application shows as it shows any error; the notice is not given.
    QString error;
    if (!Platform::WriteFileAtomic(fileName, content, Platform::FileKind::UserNamed, &error))
        throw Exception(error);
    if (openAfter)
        QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
    else
        NotifyMsg(QDX_LngStrW("BASEOBJECTLISTWND", "ExportedSuccessfully"));
}

void TObjectListBaseWnd::ExportCsv()
{
    TCsvReportWnd* dialog = CsvReportWnd;
    if (!dialog)
        return;
    PrepareExportDialog(dialog);
    PrepareCsvDialog(dialog);
    if (dialog->ShowModal() != Vcl::mrOk)
        return;
    QByteArray content;
    {
        TWaitCursor wait;
        TSelectResultFrameCsvSettings settings;
        settings.SelectedOnly = dialog->GetSelectedOnly();
        settings.Columns = dialog->GetCheckedColumns();
        settings.WithHeader = dialog->GetIncludeHeadingRow();
        settings.Separator = dialog->GetSeparator();
        settings.DecimalSeparator = dialog->GetDecimalSeparator();
        settings.DateFormat = dialog->GetDateFormat();
        settings.Charset = dialog->GetCharset();
        QList<QByteArray> lines;
        SelectResultFrame->WriteCsv(lines, settings);
        for (const QByteArray& line : lines) {
            content += line;
            content += "\r\n";
        }
    }
    SaveExportFile(dialog->GetFileName(), content, dialog->GetShowSaved());
}

void TObjectListBaseWnd::ExportHtml()
{
    THtmlReportWnd* dialog = HtmlReportWnd;
    if (!dialog)
        return;
    PrepareExportDialog(dialog);
    PrepareHtmlDialog(dialog);
    if (dialog->ShowModal() != Vcl::mrOk)
        return;
    QStringList output;
    MakeListTable(tsHTML, dialog, output, false, true);
    SaveExportFile(dialog->GetFileName(), Folioviewscript::JoinMarkupLines(output), dialog->GetShowSaved());
}

void TObjectListBaseWnd::ExportXls()
{
    TXlsReportWnd* dialog = XlsReportWnd;
    if (!dialog)
        return;
    PrepareExportDialog(dialog);
    PrepareXlsDialog(dialog);
    if (dialog->ShowModal() != Vcl::mrOk)
        return;
    QStringList output;
    MakeListTable(tsXLS, dialog, output, false, false);
    const QByteArray content = Folioviewscript::JoinMarkupLines(output, "\xEF\xBB\xBF");
    SaveExportFile(dialog->GetFileName(), content, dialog->GetShowSaved());
}

bool TObjectListBaseWnd::CheckPdfAvailable()
{
    TPrintingServices* services = PrintingServicesOrTell();
    if (!services)
        return false;
    if (services->CanRunQuickPDF())
        return true;
    ErrorMsg(QDX_LngStrW("BASEOBJECTLISTWND", "ErrorDoPDF"));
    return false;
}

void TObjectListBaseWnd::ExportPdf()
{
    if (!CheckPdfAvailable())
        return;
    TPrintingServices* services = PrintingServices();
    TPdfReportWnd* dialog = PdfReportWnd;
    for (;;) {
        if (dialog) {
            PrepareExportDialog(dialog);
            PreparePdfDialog(dialog);
            if (dialog->ShowModal() != Vcl::mrOk)
                return;
        }
        const bool landscape = Objectlistbaseform::GetPdfLandscape();
        int pageWidth = 0;
        int pageHeight = 0;
        if (dialog) {
            pageWidth = Objectlistbaseform::GetPdfPaperWidth();
            pageHeight = Objectlistbaseform::GetPdfPaperHeight();
            if (landscape)
                std::swap(pageWidth, pageHeight);
        }
        QStringList output;
        TPDFParams params;
        {
            TWaitCursor wait;
            MakeListTable(tsPDF, dialog, output, true, true, pageWidth, pageHeight);
            if (dialog) {
                InitPDFParams(params);
                params.PageWidth = uint32_t(Objectlistbaseform::GetPdfPaperWidth());
                params.PageHeight = uint32_t(Objectlistbaseform::GetPdfPaperHeight());
                params.Orientation = landscape ? 1 : 0;
                params.Resolution = uint32_t(Objectlistbaseform::GetPdfResolution());
            } else {
                services->InitPDFParamsFromPrinter(params);
                params.AskForPath = true;
            }
            params.AsGraphics = PdfAsGraphics;
        }
        if (!dialog) {
            // The PDF layer asks for the path itself.
            if (services->SaveDocumentToPDF(output, QString(), params, true))
                QDesktopServices::openUrl(QUrl::fromLocalFile(params.UsersPath));
            return;
        }
        if (dialog->FPreview) {
            TPdfPreviewWnd* preview = PdfPreviewWnd();
            preview->SetPageSizeMm(uint32_t(pageWidth), uint32_t(pageHeight));
            if (services->PreviewDocument(output, true, preview, PrecisePreview) != 1)
                continue; // back to the dialog
        }
        if (!services->SaveDocumentToPDF(output, dialog->GetFileName(), params, true))
            return;
        if (dialog->GetShowSaved())
            QDesktopServices::openUrl(QUrl::fromLocalFile(dialog->GetFileName()));
        else
            NotifyMsg(QDX_LngStrW("BASEOBJECTLISTWND", "ExportedSuccessfully"));
        return;
    }
}

void TObjectListBaseWnd::PrintList()
{
    TPrintingServices* services = PrintingServicesOrTell();
    if (!services)
        return;
    TPrintReportWnd* dialog = PrintReportWnd;
    for (;;) {
        if (dialog) {
            PrepareExportDialog(dialog);
            if (dialog->ShowModal() != Vcl::mrOk)
                return;
        }
        QStringList markup;
        BuildPrintDocument(markup);
        if (!dialog || dialog->FAction == 1) {
            services->PrintDocument(markup, true, 0, 0);
            return;
        }
        if (dialog->FAction != 2)
            return;
        if (services->PreviewDocument(markup, true, PreviewWindow, PrecisePreview) == 1) {
            services->PrintDocument(markup, true, 0, 0);
            return;
        }
    }
}

void TObjectListBaseWnd::PreviewList()
{
    TPrintingServices* services = PrintingServicesOrTell();
    if (!services)
        return;
    // The preview takes the columns and title the user chose when this list was last printed.
    // A print dialog last prepared for another list, or never, would give that list's columns
    // or an empty table; so would one whose offered columns no longer match this list's, or
    // one left with no column ticked. Then the preview shows all of this list's columns under
    // its caption.
    QStringList markup;
    TPrintReportWnd* dialog = PrintReportWnd;
    if (dialog && dialog->FPreparedFor == this &&
        dialog->OffersColumnsOf(Query->GetResult(), SelectResultFrame->HiddenColumns) &&
        dialog->GetCheckedCount() > 0)
        BuildPrintDocument(markup);
    else
        MakeListTable(tsFolioview, nullptr, markup, true, true);
    if (services->PreviewDocument(markup, true, PreviewWindow, PrecisePreview) == 1)
        services->PrintDocument(markup, true, 0, 0);
}

void TObjectListBaseWnd::PrinterSetup()
{
    if (TPrintingServices* services = PrintingServicesOrTell())
        services->PrinterSetup(this);
}

void TObjectListBaseWnd::ReportFormatToDialog()
{
    if (PrintReportFormatWnd)
        PrintReportFormatWnd->SetReportFormat(Objectlistbaseform::GetReportFormat());
}

void TObjectListBaseWnd::ReportFormatFromDialog()
{
    if (PrintReportFormatWnd)
        Objectlistbaseform::SetReportFormat(PrintReportFormatWnd->GetReportFormat());
}

void TObjectListBaseWnd::EditReportFormat()
{
    if (!PrintReportFormatWnd)
        return;
    ReportFormatToDialog();
    if (PrintReportFormatWnd->ShowModal() != Vcl::mrOk)
        return;
    ReportFormatFromDialog();
    Objectlistbaseform::ReportFormatChanged(this);
}

void TObjectListBaseWnd::ACsvExecute(Vcl::TComponent*)
{
    ExportCsv();
}

void TObjectListBaseWnd::AHtmlExecute(Vcl::TComponent*)
{
    ExportHtml();
}

void TObjectListBaseWnd::AXlsExecute(Vcl::TComponent*)
{
    ExportXls();
}

void TObjectListBaseWnd::APdfExecute(Vcl::TComponent*)
{
    ExportPdf();
}

void TObjectListBaseWnd::APrintExecute(Vcl::TComponent*)
{
    PrintList();
}

void TObjectListBaseWnd::APreviewExecute(Vcl::TComponent*)
{
    PreviewList();
}

void TObjectListBaseWnd::APrinterExecute(Vcl::TComponent*)
{
    PrinterSetup();
}

void TObjectListBaseWnd::APrintFormatExecute(Vcl::TComponent*)
{
    EditReportFormat();
}
