/*
 * Runs a list window around one query and one result frame. The actions lead to the open, add,
 * delete and pick methods, which work on the frame's selection, show the edit window or ask the
 * data server, and then bring the grid up to date. RefreshAfterChange decides for all three kinds
 * of change whether the query runs again or the loaded rows are patched. The edit window, actions
 * and panels come from descendants and may be missing, so the code tests for null before it relies
 * on them.
 */
#include "gui/lists/objectlistbasewnd.h"

#include "datacore/dataserverlink.h"
#include "datacore/selectquery.h"
#include "datacore/selectrecord.h"
#include "datacore/selectresult.h"
#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/objectbasewndex.h"
#include "gui/framework/progresswnd.h"
#include "gui/framework/xdi.h"
#include "gui/lists/listreportwindows.h"
#include "gui/lists/listsearchframe.h"
#include "gui/lists/objlistsidepanelframe.h"
#include "gui/lists/selectresultframe.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/screenmetrics.h"
#include "printing/output/digitalsignaturewnd.h"

#include <QEvent>
#include <QGridLayout>

#include <vector>

VCL_DEFINE_CLASS(TObjectListBaseWnd, TBaseForm::StaticClass())

TObjectListBaseWnd::TObjectListBaseWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent), Query(new TSelectQuery), PrintReportWnd(::PrintReportWnd()),
      PrintReportFormatWnd(::PrintReportFormatWnd()), HtmlReportWnd(::HtmlReportWnd()),
      CsvReportWnd(::CsvReportWnd()), XlsReportWnd(::XlsReportWnd()), PdfReportWnd(::PdfReportWnd()),
      PrintProgressWnd(ProgressWnd()), PdfProgressWnd(ProgressWnd()), SignatureWnd(DigitalSignatureWnd())
{
    SelectResultFrame = new TSelectResultFrame(this, this);
    SelectResultFrame->SetName(QStringLiteral("SelectResultFrame"));
    ActionList = new Vcl::TActionList(this);
    ActionList->SetName(QStringLiteral("ActionList"));
    FLayout = new QGridLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(0);
    // The grid sits in the middle of three rows and in the second of two columns. Row 0 is left
    // for the filters panel, row 2 for the search panel and column 0 for the side strip. Only the
    // grid's row and column stretch, so it takes the spare space.
    FLayout->addWidget(SelectResultFrame, 1, 1);
    FLayout->setRowStretch(1, 1);
    FLayout->setColumnStretch(1, 1);

    InitWindow();

    // 700 x 450 pixels at 120 dots per inch, frame included; set at run time in integers,
    // the quotient truncated.
    SetConstraints({Vcl::ScaleFrom120PpiTruncated(700), Vcl::ScaleFrom120PpiTruncated(450), 0, 0});

    SelectResultFrame->Query = Query;
    SelectResultFrame->OnRowDblClick = [this](TSelectResultFrame*) { ExecuteDefaultAction(); };
    // Goes through the virtual method, so a descendant's override sees each selection change too.
    SelectResultFrame->OnSelectionChanged = [this](TSelectResultFrame*) { OnSelectionChanged(); };
}

TObjectListBaseWnd::~TObjectListBaseWnd()
{
    // The frame goes first: it reads the query's result while it is destroyed.
    delete SelectResultFrame;
    // Qt takes a deleted child widget off its parent, so the window does not delete the frame a
    // second time.
    SelectResultFrame = nullptr;
    delete Query;
}

void TObjectListBaseWnd::InitWindow() {}

void TObjectListBaseWnd::ArrangeRegions()
{
    // indexOf gives -1 for a widget that is not in the layout yet. Repeated calls, from DoShow and
    // from ApplyXDIMode, therefore add each region once, and a panel set after one call is picked
    // up by the next.
    auto place = [this](QWidget* widget, int row, int column, int rowSpan) {
        if (widget && FLayout->indexOf(widget) < 0)
            FLayout->addWidget(widget, row, column, rowSpan, 1);
    };
    place(FiltersPanel ? FiltersPanel->Widget() : nullptr, 0, 1, 1);
    place(SearchFrame, 2, 1, 1);
    place(SidePanel, 0, 0, 3);
}

void TObjectListBaseWnd::OnShellLoaded()
{
    // The preview, printer and print format actions are not in this table and keep the captions
    // they have.
    const struct {
        Vcl::TAction* Action;
        const char* Key;
    } captions[] = {
        {OpenAction, "AOpen"},         {AddAction, "AAdd"},
        {AddExternalAction, "AAddExternal"}, {DeleteAction, "ADelete"},
        {CsvAction, "ACsv"},           {XlsAction, "AXls"},
        {PdfAction, "APdf"},           {RefreshAction, "ARefresh"},
        {PrintAction, "APrint"},       {PickAction, "APick"},
        {HtmlAction, "AHtml"},         {ShowFiltersAction, "AShowFilters"},
        {ShowSearchAction, "AShowSearch"}, {SelectAllAction, "ASelectAll"},
    };
    for (const auto& caption : captions)
        if (caption.Action)
            caption.Action->SetCaption(QDX_LngStrW("BASEOBJECTLISTWND", caption.Key));
}

void TObjectListBaseWnd::MakeActive()
{
    TBaseForm::MakeActive();
    // The widths are fitted once, here or in DoShow, whichever comes first. Both clear FirstShow,
    // so later activations leave widths the user has changed.
    if (FirstShow) {
        SelectResultFrame->FitColumnsToWidth();
        FirstShow = false;
    }
}

void TObjectListBaseWnd::DoShow()
{
    TBaseForm::DoShow();
    // Done at showing and not in the base constructor, where a descendant has not set its panels
    // yet.
    ArrangeRegions();
    if (FirstShow && FormStyle() == Vcl::fsNormal) {
        SelectResultFrame->FitColumnsToWidth();
        FirstShow = false;
    }
}

void TObjectListBaseWnd::DoClose(Vcl::TCloseAction& action)
{
    // An MDI child is freed when it closes; a window of its own keeps the action it was given. The
    // base gets the action by reference after this and can still change it.
    if (FormStyle() == Vcl::fsMDIChild)
        action = Vcl::caFree;
    TBaseForm::DoClose(action);
    GetXDI()->WindowClosed(this);
}

void TObjectListBaseWnd::changeEvent(QEvent* event)
{
    TBaseForm::changeEvent(event);
    // Only maximising and restoring go on from here. A minimised window is passed over, since its
    // restoring brings another state change.
    if (event->type() != QEvent::WindowStateChange || !SidePanel || (windowState() & Qt::WindowMinimized))
        return;
    // The toolkit tells of the new state before the window has its new size, and the strip,
    // laid out before the grid, measures the grid's old place on its own resize: the bars are
    // placed again once the window's layout has given every region its new place.
    FStateResizePending = true;
    SidePanel->UpdateBars();
}

void TObjectListBaseWnd::resizeEvent(QResizeEvent* event)
{
    TBaseForm::resizeEvent(event);
    // Only the first resize after a state change places the bars again. Dragging the window's
    // border finds the flag false and stops here.
    if (FStateResizePending && SidePanel) {
        FStateResizePending = false;
        SidePanel->UpdateBars();
    }
}

void TObjectListBaseWnd::ExecuteDefaultAction()
{
    // In a pick window a disabled pick action ends the matter; the double click does not go on to
    // open the object. A tool window without a pick action opens objects as an ordinary list does.
    if (PickAction && IsToolWindow()) {
        if (PickAction->Enabled())
            PickObject();
        return;
    }
    if (OpenAction && EditWindow && OpenAction->Enabled())
        OpenObject();
}

int TObjectListBaseWnd::ShowEditWindow()
{
    // The edit window stands over the list window while it is shown, and forgets it however
    // the showing ends.
    return Vcl::ShowModalOver(*EditWindow, this);
}

bool TObjectListBaseWnd::RefreshAfterChange(bool refreshFlag, const TAskRefreshEvent& ask)
{
    // With the flag false and no handler the answer is false, and the caller patches the grid. A
    // handler has to set its argument to false to keep the query from running.
    // RefreshResult(false) runs the query again; the callers pass true after a patch in memory.
    bool refresh = refreshFlag;
    if (!refresh && ask) {
        refresh = true;
        ask(this, refresh);
    }
    if (refresh)
        SelectResultFrame->RefreshResult(false);
    return refresh;
}

// Opening and adding rely on the descendant's edit window; a window without one does nothing
// here rather than fail on a missing window.
void TObjectListBaseWnd::OpenObject()
{
    if (!EditWindow || SelectResultFrame->GetSelectedCount() == 0)
        return;
    // Ids are unsigned 32-bit numbers: ids above 2,147,483,647 open their own object.
    EditWindow->ObjectId = SelectResultFrame->GetSelectedObjectId(0);
    EditWindow->OpenReadOnly = ReadOnly;
    {
        // The block ends the wait cursor before the modal window is shown.
        TWaitCursor wait;
        EditWindow->SetMode(1);
    }
    if (ShowEditWindow() != Vcl::mrOk)
        return;
    const bool refreshed = RefreshAfterChange(RefreshAfterEdit, OnAskRefreshAfterEdit);
    // The selection is counted again, because a refresh may have left no row selected. The handler
    // runs before the grid is refreshed below, so that its changes to the row are shown.
    if (OnUpdateEditedRow && SelectResultFrame->GetSelectedCount() > 0)
        OnUpdateEditedRow(this, EditWindow->ObjectId, SelectResultFrame->GetSelectedObject(0));
    if (!refreshed)
        SelectResultFrame->RefreshResult(true);
}

void TObjectListBaseWnd::AddObject()
{
    if (!EditWindow)
        return;
    // The mode is the same as in OpenObject; the id of 0 is what marks the object as new.
    EditWindow->ObjectId = 0;
    EditWindow->SetMode(1);
    if (ShowEditWindow() == Vcl::mrOk)
        AfterObjectSaved();
}

void TObjectListBaseWnd::AddExternalObject()
{
    if (!EditWindow)
        return;
    // The base version supplies nothing, so this action has an effect only in a descendant that
    // overrides PickExternalObject.
    TBasicDataObject* object = PickExternalObject();
    if (!object)
        return;
    // As when opening and adding, the edit window's fields are filled in before SetMode is called.
    // Mode 3 goes with a supplied object, in place of the 1 used for the other two.
    EditWindow->SuppliedObject = object;
    EditWindow->ObjectId = 0;
    EditWindow->SetMode(3);
    if (ShowEditWindow() == Vcl::mrOk)
        AfterObjectSaved();
}

TBasicDataObject* TObjectListBaseWnd::PickExternalObject()
{
    return nullptr;
}

void TObjectListBaseWnd::AfterObjectSaved()
{
    // ObjectId went in as 0 when adding and is read here as the id of the saved object.
    const uint32_t id = EditWindow->ObjectId;
    TSelectResult* result = Query->GetResult();
    // Without a result there is no grid to patch: the query runs.
    const bool refreshed = RefreshAfterChange(RefreshAfterAdd || !result, OnAskRefreshAfterAdd);
    if (!refreshed) {
        // The new row gets an empty field for each column before any is filled, so the id and the
        // handler find a complete row. For id 42 the text "42" goes into the id column, from which
        // the frame reads ids. When IdColumn is 0 or names no field, no id is written.
        TSelectRecord* row = result->AddRecord();
        for (unsigned c = 0; c < result->GetColumnCount(); ++c)
            row->AddField(QString());
        if (SelectResultFrame->IdColumn != 0)
            if (TSelectField* field = row->FieldBySymbol(uint32_t(SelectResultFrame->IdColumn)))
                field->SetValue(QString::number(id));
        if (OnFillAddedRow)
            OnFillAddedRow(this, id, row);
        SelectResultFrame->RefreshResult(true);
    }
    // Needed after both ways: a refresh keeps the previously selected object selected, so the new
    // one has to be selected by its id.
    SelectResultFrame->SelectObjectById(id);
}

void TObjectListBaseWnd::DeleteObjects()
{
    // The question is asked only when at least one row is selected.
    if (SelectResultFrame->GetSelectedCount() == 0 || !ConfirmDelete())
        return;
    {
        TWaitCursor wait;
        // The ids are gathered first, so that one call can carry them all. The type is passed as
        // 16 bits, so ObjectType has to stay within 65535.
        std::vector<uint32_t> ids;
        for (int i = 0; i < SelectResultFrame->GetSelectedCount(); ++i)
            ids.push_back(SelectResultFrame->GetSelectedObjectId(i));
        // One request for all of them; a failure leaves the grid as it was.
        Datacore::RequireDataServerLink().DeleteObjects(uint16_t(ObjectType), ids);
    }
    if (!RefreshAfterChange(RefreshAfterDelete, OnAskRefreshAfterDelete)) {
        // The loop relies on DeleteRow taking the row out of the selection, so that index 0 is the
        // next row each time. Counting up instead would skip rows: of three selected, the second
        // would be left.
        while (SelectResultFrame->GetSelectedCount() > 0)
            SelectResultFrame->DeleteRow(SelectResultFrame->GetSelectedObject(0));
        SelectResultFrame->RefreshResult(true);
    }
    // Called once the grid is up to date, whether it was refreshed or patched, and not when the
    // user declined.
    if (OnObjectsDeleted)
        OnObjectsDeleted(this);
}

bool TObjectListBaseWnd::ConfirmDelete()
{
    // With ConfirmDeletion false no question is shown and the deletion goes ahead.
    return !ConfirmDeletion || ConfirmMsg(QDX_LngStrW("BASEOBJECTLISTWND", "DeletePrompt"));
}

void TObjectListBaseWnd::RefreshList()
{
    SelectResultFrame->RefreshResult(false);
}

int TObjectListBaseWnd::Reload()
{
    RefreshList();
    return 0;
}

int TObjectListBaseWnd::PickObject()
{
    // With nothing selected the modal result is not set, so the window stays open and the caller
    // gets 0.
    const int count = SelectResultFrame->GetSelectedCount();
    if (count > 0)
        SetModalResult(Vcl::mrOk);
    return count;
}

void TObjectListBaseWnd::OnSelectionChanged()
{
    UpdateActionStates();
}

void TObjectListBaseWnd::UpdateActionStates()
{
    // With three rows selected, open is disabled, delete is enabled, and pick is enabled only if
    // the frame allows multiple selection. Without multiple selection, pick needs exactly one row.
    const int n = SelectResultFrame->GetSelectedCount();
    if (OpenAction)
        OpenAction->SetEnabled(n == 1);
    if (DeleteAction)
        DeleteAction->SetEnabled(n > 0);
    if (PickAction)
        PickAction->SetEnabled(SelectResultFrame->GetMultiSelect() ? n > 0 : n == 1);
}

void TObjectListBaseWnd::AOpenExecute(Vcl::TComponent*)
{
    OpenObject();
}

void TObjectListBaseWnd::AAddExecute(Vcl::TComponent*)
{
    AddObject();
}

void TObjectListBaseWnd::AAddExternalExecute(Vcl::TComponent*)
{
    AddExternalObject();
}

void TObjectListBaseWnd::ADeleteExecute(Vcl::TComponent*)
{
    DeleteObjects();
}

void TObjectListBaseWnd::ARefreshExecute(Vcl::TComponent*)
{
    RefreshList();
}

void TObjectListBaseWnd::APickExecute(Vcl::TComponent*)
{
    PickObject();
}

void TObjectListBaseWnd::AShowSearchExecute(Vcl::TComponent*)
{
    // The action's checked state is the wanted visibility; it is read here and not toggled.
    if (SearchFrame && ShowSearchAction)
        SearchFrame->setVisible(ShowSearchAction->Checked());
}

void TObjectListBaseWnd::AShowFiltersExecute(Vcl::TComponent*)
{
    if (FiltersPanel && ShowFiltersAction)
        FiltersPanel->Widget()->setVisible(ShowFiltersAction->Checked());
}

void TObjectListBaseWnd::ASelectAllExecute(Vcl::TComponent*)
{
    SelectResultFrame->SelectAll();
}

void TObjectListBaseWnd::AssignActionHandlers()
{
    // The handlers are virtual, so the call through the member pointer reaches a descendant's
    // override. Null actions are passed over, so the action fields have to be set before this
    // method runs; one set later gets no handler from it.
    auto bind = [this](Vcl::TAction* action, void (TObjectListBaseWnd::*handler)(Vcl::TComponent*)) {
        if (action)
            action->OnExecute = [this, handler](Vcl::TComponent* sender) { (this->*handler)(sender); };
    };
    bind(OpenAction, &TObjectListBaseWnd::AOpenExecute);
    bind(AddAction, &TObjectListBaseWnd::AAddExecute);
    bind(AddExternalAction, &TObjectListBaseWnd::AAddExternalExecute);
    bind(DeleteAction, &TObjectListBaseWnd::ADeleteExecute);
    bind(RefreshAction, &TObjectListBaseWnd::ARefreshExecute);
    bind(PickAction, &TObjectListBaseWnd::APickExecute);
    bind(ShowFiltersAction, &TObjectListBaseWnd::AShowFiltersExecute);
    bind(ShowSearchAction, &TObjectListBaseWnd::AShowSearchExecute);
    bind(SelectAllAction, &TObjectListBaseWnd::ASelectAllExecute);
    if (DeleteAction)
        DeleteAction->SetShortCut(QKeySequence(Qt::Key_Delete));
    if (SelectAllAction)
        SelectAllAction->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_A));
    bind(CsvAction, &TObjectListBaseWnd::ACsvExecute);
    bind(HtmlAction, &TObjectListBaseWnd::AHtmlExecute);
    bind(XlsAction, &TObjectListBaseWnd::AXlsExecute);
    bind(PdfAction, &TObjectListBaseWnd::APdfExecute);
    bind(PrintAction, &TObjectListBaseWnd::APrintExecute);
    bind(PreviewAction, &TObjectListBaseWnd::APreviewExecute);
    bind(PrinterAction, &TObjectListBaseWnd::APrinterExecute);
    bind(PrintFormatAction, &TObjectListBaseWnd::APrintFormatExecute);
}

void TObjectListBaseWnd::SetCaption(const QString& caption)
{
    // An unchanged caption is not set on the form again, but the window manager is told of it each
    // time.
    if (TBaseForm::Caption() != caption)
        TBaseForm::SetCaption(caption);
    GetXDI()->UpdateWindowCaption(this, caption);
}

QString TObjectListBaseWnd::GetCaption()
{
    return TBaseForm::Caption();
}

int TObjectListBaseWnd::RunQuery()
{
    // FillResult is the step that loads the result into the grid, so it belongs after this one.
    Query->Run();
    return 0;
}

int TObjectListBaseWnd::FillResult()
{
    SelectResultFrame->LoadResult();
    return 0;
}

void TObjectListBaseWnd::ApplyXDIMode()
{
    // Only a window marked as aware follows the manager's mode; others keep their form style and
    // panels. Mode 0 gives a separate window without a minimise button, and each other mode an MDI
    // child with one.
    if (XDIAware) {
        TXDI* xdi = GetXDI();
        if (xdi->Mode() == 0) {
            SetFormStyle(Vcl::fsNormal);
            SetBorderIcons(Vcl::biSystemMenu | Vcl::biMaximize);
        } else {
            SetFormStyle(Vcl::fsMDIChild);
            SetBorderIcons(Vcl::biSystemMenu | Vcl::biMinimize | Vcl::biMaximize);
        }
        SelectResultFrame->HeaderFiltersEnabled = xdi->HeaderFilterMode();
        ArrangeRegions();
        // The panel and the header filters stand in for each other: when the header filters are
        // on, the panel is hidden.
        if (FiltersPanel)
            FiltersPanel->Widget()->setVisible(!xdi->HeaderFilterMode());
        if (SidePanel) {
            SidePanel->setVisible(xdi->SidePanelMode());
            // The bars are updated after the strip has been shown or hidden, so they follow its
            // new state.
            SidePanel->UpdateBars();
        }
    }
    // Runs for windows that do not follow the mode as well.
    SelectResultFrame->StopResizeTimer();
}

void TObjectListBaseWnd::DeactivateFilters(bool)
{
    SelectResultFrame->DeactivateFilters();
}

int TObjectListBaseWnd::ClearFilterValues()
{
    SelectResultFrame->ClearFilterValues();
    // This counts the filters the frame holds after the clearing, not those that had a value.
    return int(SelectResultFrame->Filters.Count());
}

void TObjectListBaseWnd::SetColumnFilter(int column, const QString& text, bool active)
{
    SelectResultFrame->SetColumnFilter(column, text, active);
}

void TObjectListBaseWnd::SetColumnFilterLocked(int column, bool locked)
{
    SelectResultFrame->SetColumnFilterLocked(column, locked);
}

void TObjectListBaseWnd::PopupMenuAtControl(Vcl::TWinControl* control, Vcl::TPopupMenu* menu)
{
    // The menu takes screen coordinates, so the control's own origin is translated first. The menu
    // opens at the control's upper left corner.
    const QPoint origin = control->Widget()->mapToGlobal(QPoint(0, 0));
    menu->Popup(origin.x(), origin.y());
}

bool TObjectListBaseWnd::IsToolWindow()
{
    return BorderStyle() == Vcl::bsToolWindow || BorderStyle() == Vcl::bsSizeToolWin;
}
