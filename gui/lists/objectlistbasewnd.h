#pragma once
// The base of every window that lists stored objects (customers, books, receipts, templates,
// the VAT register ...). It shows its own select query's result in a result frame, carries
// the standard actions, opens the selected object in the edit window of its type, adds and
// deletes objects, keeps the grid up to date after each change (running the query again, or
// patching the grid when the window says so), closes as a modal pick window, and follows the
// list-window manager's mode: MDI child with header filters, or a separate window with its
// filters panel and side strip.
//
// A descendant, in its constructor: sets the action references its form has and calls
// AssignActionHandlers (the Ex window does both); sets EditWindow and ObjectType; configures
// Query and the result frame (IdColumn first of all, which every id is read from); sets
// SearchFrame, FiltersPanel and SidePanel when it has them; overrides the hooks it needs.
#include "datacore/largeset.h"
#include "foundation/windows/baseform.h"
#include "gui/framework/xdiwindow.h"
#include "printing/markup/tablescript.h"

#include <cstdint>
#include <functional>

class QGridLayout;
class TBasicDataObject;
class TCsvReportWnd;
class TDigitalSignatureWnd;
class TExportReportBaseWnd;
class THtmlReportWnd;
class TPdfReportWnd;
class TPrintPreviewWnd;
class TPrintReportFormatWnd;
class TPrintReportWnd;
class TProgressWnd;
class TXlsReportWnd;
class TListSearchFrame;
class TObjectBaseWndEx;
class TObjListSidePanelFrame;
class TSelectQuery;
class TSelectRecord;
class TSelectResultFrame;

namespace Vcl {
class TAction;
class TActionList;
class TControl;
class TPopupMenu;
class TWinControl;
} // namespace Vcl

class TObjectListBaseWnd : public TBaseForm, public TXDIWindow {
    VCL_CLASS(TObjectListBaseWnd)
public:
    using TNotifyEvent = std::function<void(TObjectListBaseWnd* sender)>;
    using TRowEvent = std::function<void(TObjectListBaseWnd* sender, uint32_t objectId, TSelectRecord* row)>;
    using TAskRefreshEvent = std::function<void(TObjectListBaseWnd* sender, bool& refresh)>;

    explicit TObjectListBaseWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TObjectListBaseWnd() override;

    // Components of the form.
    TSelectResultFrame* SelectResultFrame;
    Vcl::TActionList* ActionList;

    // The standard actions the window's form has (not owned; null: the window lacks that
    // function).
    Vcl::TAction* OpenAction = nullptr;
    Vcl::TAction* AddAction = nullptr;
    Vcl::TAction* AddExternalAction = nullptr;
    Vcl::TAction* DeleteAction = nullptr;
    Vcl::TAction* RefreshAction = nullptr;
    Vcl::TAction* CsvAction = nullptr;
    Vcl::TAction* PickAction = nullptr;
    Vcl::TAction* PrintAction = nullptr;
    Vcl::TAction* PrintFormatAction = nullptr;
    Vcl::TAction* PrinterAction = nullptr;
    Vcl::TAction* PreviewAction = nullptr;
    Vcl::TAction* HtmlAction = nullptr;
    Vcl::TAction* ShowFiltersAction = nullptr;
    Vcl::TAction* ShowSearchAction = nullptr;
    Vcl::TAction* SelectAllAction = nullptr;
    Vcl::TAction* XlsAction = nullptr;
    Vcl::TAction* PdfAction = nullptr;

    TSelectQuery* Query; // owned
    // The modal edit window of the listed type; without it nothing can be opened or added.
    TObjectBaseWndEx* EditWindow = nullptr;
    uint32_t ObjectType = 0;
    // Objects opened from here are opened for reading only.
    bool ReadOnly = false;
    TListSearchFrame* SearchFrame = nullptr;     // not owned
    Vcl::TControl* FiltersPanel = nullptr;       // not owned
    // The dialogs of printing and export (not owned): the program's one of each unless a
    // descendant gives its own. Printing and the PDF export also work without theirs.
    TPrintReportWnd* PrintReportWnd;
    TPrintReportFormatWnd* PrintReportFormatWnd;
    THtmlReportWnd* HtmlReportWnd;
    TCsvReportWnd* CsvReportWnd;
    TXlsReportWnd* XlsReportWnd;
    TPdfReportWnd* PdfReportWnd;
    TObjListSidePanelFrame* SidePanel = nullptr; // not owned
    // The column widths have not been fitted to the window yet.
    bool FirstShow = true;
    bool ConfirmDeletion = true;
    // After a change the whole query runs again; when false the grid is patched in memory.
    bool RefreshAfterAdd = true;
    bool RefreshAfterEdit = true;
    bool RefreshAfterDelete = true;

    TNotifyEvent OnObjectsDeleted;
    // Fills the cells of the row appended for an added object when the query is not run.
    TRowEvent OnFillAddedRow;
    // Brings the row of an edited object up to date.
    TRowEvent OnUpdateEditedRow;
    // Asked when the matching refresh flag is false; the answer starts true.
    TAskRefreshEvent OnAskRefreshAfterAdd;
    TAskRefreshEvent OnAskRefreshAfterEdit;
    TAskRefreshEvent OnAskRefreshAfterDelete;

    // Empty; the constructor calls it before the size defaults. (A virtual called from a
    // constructor runs this class's own version, so a descendant prepares itself early in its
    // own constructor.)
    virtual void InitWindow();

    void OnBeforeShellLoad() override {}
    // The action captions from the shared texts of list windows.
    void OnShellLoaded() override;
    // Restores and raises the window; the first activation fits the columns to its width.
    void MakeActive() override;

    // Double click or Enter on a row: pick in a pick window, otherwise open.
    virtual void ExecuteDefaultAction();
    // Edits the first selected object in the edit window.
    virtual void OpenObject();
    // Deletes every selected object with one request, after the question.
    virtual void DeleteObjects();
    // Runs the query again and reloads the grid, keeping the selected object selected.
    virtual void RefreshList();
    // A new object in the edit window.
    virtual void AddObject();
    // Edits the object PickExternalObject supplies as a new one.
    virtual void AddExternalObject();
    // None in the base; a descendant returns an object it made and keeps owning.
    virtual TBasicDataObject* PickExternalObject();
    // Closes a modally shown pick window with OK when a row is selected; the number of
    // selected rows.
    virtual int PickObject();
    virtual void OnSelectionChanged();
    // Open, delete and pick by the selection; descendants extend it, calling the base.
    virtual void UpdateActionStates();
    // The grid after an added object was saved: refreshed or patched, the new row selected.
    virtual void AfterObjectSaved();
    virtual bool ConfirmDelete();

    virtual void AOpenExecute(Vcl::TComponent* sender);
    virtual void AAddExecute(Vcl::TComponent* sender);
    virtual void AAddExternalExecute(Vcl::TComponent* sender);
    virtual void ADeleteExecute(Vcl::TComponent* sender);
    virtual void ARefreshExecute(Vcl::TComponent* sender);
    virtual void APickExecute(Vcl::TComponent* sender);
    virtual void AShowSearchExecute(Vcl::TComponent* sender);
    virtual void AShowFiltersExecute(Vcl::TComponent* sender);
    virtual void ASelectAllExecute(Vcl::TComponent* sender);
    // Binds the present actions to their handlers (Del and Ctrl+A as their keys).
    virtual void AssignActionHandlers();

    // Printing and export of the list: the visible (or selected) rows with the columns the
    // dialog ticks, in the grid's widths and alignments. The files are written beside their
    // target and renamed over it, so a failed export leaves no half-written file.
    // The preview window of print previews (null: the application's), and whether it renders
    // at the printer's resolution instead of the screen's.
    TPrintPreviewWnd* PreviewWindow = nullptr;
    bool PrecisePreview = false;
    // PDF pages drawn as pictures instead of text.
    bool PdfAsGraphics = false;
    virtual void ExportCsv();
    virtual void ExportHtml();
    virtual void ExportXls();
    virtual void ExportPdf();
    virtual void PrintList();
    virtual void PreviewList();
    virtual void PrinterSetup();
    virtual void EditReportFormat();
    virtual void ReportFormatToDialog();
    virtual void ReportFormatFromDialog();
    // False, after telling the user, when PDF files cannot be made here.
    virtual bool CheckPdfAvailable();
    // The page markup of the printed list into the lines.
    virtual void BuildPrintDocument(QStringList& lines);
    // The table cells: the heading row, then each row, one line per cell of a column that is
    // not hidden and is in the column set.
    virtual void AppendColumnCaptions(QStringList& lines, const TColsRange& columns, TTableScriptType form);
    virtual void AppendObjectRow(QStringList& lines, TSelectRecord* row, const TColsRange& columns,
                                 TTableScriptType form);
    virtual void WriteObjectsText(QStringList& lines, bool selectedOnly, const TColsRange& columns,
                                  TTableScriptType form);
    // A descendant appends summary rows and answers true; none in the base.
    virtual bool AppendSummaryRows(QStringList& lines, bool selectedOnly, const TColsRange& columns,
                                   TTableScriptType form);
    // The font and margins of the report format.
    virtual void InitTableFormat(TTableScriptParams& table);
    // Cells, column count, widths, alignments, types and title from the list and the dialog
    // (null: every shown column of every visible row). The cells go into fields.
    virtual void BuildTableParams(TTableScriptParams& table, QStringList& fields, TExportReportBaseWnd* dialog);
    // Around the table generation of print, preview, HTML and PDF; nothing in the base.
    virtual void BeforeMakeTableScript(TTableScriptParams&) {}
    virtual void AfterMakeTableScript(TTableScriptParams&) {}
    // Title, column source and hidden columns of an export or print dialog; then the hook of
    // each dialog, empty in the base.
    virtual void PrepareExportDialog(TExportReportBaseWnd* dialog);
    virtual void PrepareCsvDialog(TCsvReportWnd*) {}
    virtual void PrepareHtmlDialog(THtmlReportWnd*) {}
    virtual void PrepareXlsDialog(TXlsReportWnd*) {}
    virtual void PreparePdfDialog(TPdfReportWnd*) {}

    // Each visible (or selected) row's object printed, or saved as its own PDF file (signed
    // when asked) in the folder and under the name GetOutputFileName gives; an empty folder
    // means the user's documents folder. Two objects of one output that give the same name
    // are saved as "name (1).pdf", "name (2).pdf" ...; a file left from before is replaced
    // only after the user agrees.
    virtual void PrintSelectedObjects(bool selectedOnly, bool toPdf, bool sign);
    // The hooks of that output. The object for a row (null: one of ObjectType with the row's
    // id); the operation frees it.
    virtual TBasicDataObject* CreateOutputObject(TSelectRecord* row);
    // False skips the object; name is shown in the progress window.
    virtual bool CanOutputObject(TBasicDataObject* object, QString& name);
    // The object's printout as page markup; nothing in the base.
    virtual void BuildObjectDocument(TBasicDataObject* object, QStringList& lines);
    // The folder and the file name without extension of the object's PDF.
    virtual void GetOutputFileName(TBasicDataObject* object, QString& folder, QString& name);
    // The progress windows of that output and its signature dialog (not owned): the
    // program's one of each unless a descendant gives its own.
    TProgressWnd* PrintProgressWnd;
    TProgressWnd* PdfProgressWnd;
    TDigitalSignatureWnd* SignatureWnd;
    // True while an output runs; the paths it wrote, for the name clashes within it.
    bool Outputting = false;
    QStringList OutputFiles;

    virtual void ACsvExecute(Vcl::TComponent* sender);
    virtual void AHtmlExecute(Vcl::TComponent* sender);
    virtual void AXlsExecute(Vcl::TComponent* sender);
    virtual void APdfExecute(Vcl::TComponent* sender);
    virtual void APrintExecute(Vcl::TComponent* sender);
    virtual void APreviewExecute(Vcl::TComponent* sender);
    virtual void APrinterExecute(Vcl::TComponent* sender);
    virtual void APrintFormatExecute(Vcl::TComponent* sender);

    void SetCaption(const QString& caption) override;
    QString GetCaption() override;
    TBaseForm* XDIForm() override { return this; }

    int RunQuery() override;
    int FillResult() override;
    virtual int Reload();
    void ApplyXDIMode() override;
    // The frame's filter operations.
    virtual void DeactivateFilters(bool deactivate);
    virtual int ClearFilterValues();
    virtual void SetColumnFilter(int column, const QString& text, bool active);
    virtual void SetColumnFilterLocked(int column, bool locked);
    virtual void PopupMenuAtControl(Vcl::TWinControl* control, Vcl::TPopupMenu* menu);
    // A pick window has a tool-window frame.
    virtual bool IsToolWindow();

    // Puts the filters panel (top), the grid and the search panel (bottom) with the side
    // strip along their left edge into the window; a region the window lacks is left out.
    virtual void ArrangeRegions();

protected:
    void DoShow() override;
    // The table of one output form built into output; false when nothing could be generated.
    bool MakeListTable(TTableScriptType form, TExportReportBaseWnd* dialog, QStringList& output, bool withFormat,
                       bool withHooks, int pageWidth = 0, int pageHeight = 0);

    void DoClose(Vcl::TCloseAction& action) override;
    // Maximising and restoring move the regions: the side strip follows, once the regions
    // have their new places.
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QGridLayout* FLayout;
    // A maximise or restore whose new size has not arrived yet.
    bool FStateResizePending = false;
    // Shows the edit window modally with this window as its popup parent.
    int ShowEditWindow();
    // The refresh rule after a change: the flag, else the window's answer; true when the
    // query ran again.
    bool RefreshAfterChange(bool refreshFlag, const TAskRefreshEvent& ask);
    // Writes the file beside its target and renames it over it; then opens it or tells the
    // user it was saved. A failure is shown and nothing else happens.
    void SaveExportFile(const QString& fileName, const QByteArray& content, bool openAfter);
};
