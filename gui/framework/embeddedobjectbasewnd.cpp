/*
 * Manages an edit of an object in place, with a copy to fall back on, and passes its printout to
 * the printing services. LoadObject takes the copy and fills the controls; CloseQuery then either
 * writes the controls back or restores the copy. Printing, previewing and PDF output share the
 * markup from BuildPrintScript, which derived windows supply along with the transfer between
 * controls and object.
 */
#include "gui/framework/embeddedobjectbasewnd.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/openurl.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/printingservices.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/menus.h"

#include <QWidget>

VCL_DEFINE_CLASS(TEmbeddedObjectBaseWnd, TBaseForm::StaticClass())

TEmbeddedObjectBaseWnd::TEmbeddedObjectBaseWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent) {}

TEmbeddedObjectBaseWnd::~TEmbeddedObjectBaseWnd()
{
    delete BackupObject;
}

bool TEmbeddedObjectBaseWnd::CloseQuery()
{
    bool canClose = true;
    if (ModalResult() == Vcl::mrOk) {
        canClose = ControlsToObject(true);
    } else if (BackupObject && EmbeddedObject) {
        EmbeddedObject->Assign(*BackupObject, false);
    }
    // The handler runs after the object has been written or restored, so it sees the final state
    // and may still change the answer.
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

// Popup takes screen coordinates, hence the mapping; the menu opens at the control's top left
// corner.
void TEmbeddedObjectBaseWnd::PopupMenuAtControl(Vcl::TWinControl* control, Vcl::TPopupMenu* menu)
{
    const QPoint origin = control->Widget()->mapToGlobal(QPoint(0, 0));
    menu->Popup(origin.x(), origin.y());
}

void TEmbeddedObjectBaseWnd::PrinterSetup()
{
    if (TPrintingServices* services = PrintingServicesOrTell())
        services->PrinterSetup(this);
}

void TEmbeddedObjectBaseWnd::BuildPrintScript(QStringList&) {}

void TEmbeddedObjectBaseWnd::Preview()
{
    // When the preview answers that printing is wanted, PrintObject writes the controls and builds
    // the script afresh.
    if (PreviewAsksToPrint([this] { return ControlsToObject(false); },
                           [this](QStringList& script) { BuildPrintScript(script); }, nullptr, false))
        PrintObject();
}

void TEmbeddedObjectBaseWnd::PrintObject()
{
    TPrintingServices* services = PrintingServicesOrTell();
    if (!services)
        return;
    // Must come before the script is built, so that the printout shows the current edits; a false
    // answer cancels printing.
    if (!ControlsToObject(false))
        return;
    QStringList script;
    BuildPrintScript(script);
    services->PrintDocument(script, true, 0, 0);
}

bool TEmbeddedObjectBaseWnd::CheckPdfAvailable()
{
    TPrintingServices* services = PrintingServicesOrTell();
    if (!services)
        return false;
    if (services->CanRunQuickPDF())
        return true;
    // A fixed text of this window, not one of the language's.
    ErrorMsg(QStringLiteral("Ta funkcja nie jest dostępna w systemach operacyjnych wcześniejszych niż Windows XP."));
    return false;
}

void TEmbeddedObjectBaseWnd::SaveToPdf()
{
    if (!CheckPdfAvailable())
        return;
    // Dereferenced without a test because CheckPdfAvailable has just found the services; an
    // override must likewise answer true only when they exist.
    TPrintingServices& services = *PrintingServices();
    // Filled only on success and declared outside the block, so the path outlives the parameters
    // and the file opens after the wait cursor is gone.
    QString written;
    {
        TWaitCursor wait;
        QStringList script;
        BuildPrintScript(script);
        TPDFParams params;
        services.InitPDFParamsFromPrinter(params);
        params.AsGraphics = true;
        params.AskForPath = true;
        if (services.SaveDocumentToPDF(script, QString(), params, true))
            written = params.UsersPath;
    }
    if (!written.isEmpty())
        OpenFileOutside(written);
}

void TEmbeddedObjectBaseWnd::LoadObject(bool makeBackup)
{
    if (makeBackup && EmbeddedObject) {
        delete BackupObject;
        // Cleared before the new copy is created: should that throw, the destructor does not
        // delete the old one twice.
        BackupObject = nullptr;
        // Created by type id, so the copy has the same kind as the object it may later restore.
        BackupObject = TDataObjectFactory::CreateKnownType(EmbeddedObject->GetTypeId(), false);
        BackupObject->Assign(*EmbeddedObject, false);
    }
    // With makeBackup false the controls are refilled but the earlier backup stays, so cancelling
    // still returns to the state it holds.
    ObjectToControls(makeBackup);
}
