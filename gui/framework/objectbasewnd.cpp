#include "gui/framework/objectbasewnd.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataobjectarena.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/openurl.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/printingservices.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/menus.h"

#include <QWidget>

VCL_DEFINE_CLASS(TObjectBaseWnd, TBaseForm::StaticClass())

namespace {

// How many times e-mail mode tries to write (and sign) its file before it gives up.
constexpr int kEmailPdfPasses = 3;

} // namespace

TObjectBaseWnd::TObjectBaseWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent) {}

TObjectBaseWnd::~TObjectBaseWnd()
{
    delete WorkingCopy;
}

bool TObjectBaseWnd::ControlsToObject(bool)
{
    return false;
}

bool TObjectBaseWnd::QueryCloseSave()
{
    if (!Object)
        return true;
    if (Object->IsReadOnly())
        return false;
    return SaveObject();
}

bool TObjectBaseWnd::QueryCloseCancel()
{
    // A new object was never locked in the store: there is nothing to release.
    if (Object && !Object->IsReadOnly() && ObjectId != 0)
        Datacore::RequireDataServerLink().ReleaseObject(*Object);
    return true;
}

void TObjectBaseWnd::SetControlsEnabled(Vcl::TWinControl* parent, bool enabled)
{
    if (!parent)
        return;
    for (Vcl::TControl* control : parent->Controls()) {
        auto* windowed = dynamic_cast<Vcl::TWinControl*>(control);
        if (windowed && !windowed->Controls().isEmpty())
            SetControlsEnabled(windowed, enabled);
        else
            control->Widget()->setEnabled(enabled);
    }
}

void TObjectBaseWnd::BuildPrintScript(QStringList&) {}

void TObjectBaseWnd::PrintObject(bool saveFirst, bool reloadAfterSave)
{
    TPrintingServices* services = PrintingServicesOrTell();
    if (!services)
        return;
    if (!SaveOrReadControls(saveFirst, reloadAfterSave))
        return;
    QStringList script;
    BuildPrintScript(script);
    services->PrintDocument(script, true, 0, 0);
    // Printed as far as the window is concerned, whatever the printing answered.
    OutputDone = true;
}

void TObjectBaseWnd::Preview(bool saveFirst, bool reloadAfterSave)
{
    // The preview itself never saves: only printing from it does, when saveFirst says so.
    if (PreviewAsksToPrint([this] { return ControlsToObject(false); },
                           [this](QStringList& script) { BuildPrintScript(script); }, PreviewWnd, PrecisePreview))
        PrintObject(saveFirst, reloadAfterSave);
}

bool TObjectBaseWnd::CheckPdfAvailable(bool forEmail)
{
    TPrintingServices* services = PrintingServicesOrTell();
    if (!services)
        return false;
    if (services->CanRunQuickPDF())
        return true;
    ErrorMsg(QDX_LngStrW("OBJECTBASEWND", forEmail ? "ErrorDoEmail" : "ErrorDoPDF"));
    return false;
}

void TObjectBaseWnd::SaveToPdf(bool saveFirst, bool reloadAfterSave, bool asGraphics, bool sign, bool forEmail)
{
    if (!CheckPdfAvailable(forEmail))
        return;
    TPrintingServices& services = *PrintingServices();
    QString written;
    // E-mail mode must end with a file: a cancelled step, a failed write or a failed signing
    // starts another pass, which does not save again. The passes are bounded, so a write
    // that keeps failing ends the command. Outside e-mail mode every such step ends it.
    bool retry = false;
    for (int pass = 1;; ++pass) {
        bool again = false;
        // One pass: a step that fails ends the command, the application shows why.
        [&] {
            TWaitCursor wait;
            if (!retry && !SaveOrReadControls(saveFirst, reloadAfterSave))
                return;
            TSignatureDetails details;
            if (sign) {
                if (services.ShowSignatureDialog() != Vcl::mrOk) {
                    again = forEmail;
                    return;
                }
                details = services.SignatureDetails();
                if (details.CertificateFile.isEmpty())
                    return;
            }
            QStringList script;
            BuildPrintScript(script);
            TPDFParams params;
            services.InitPDFParamsFromPrinter(params);
            params.AsGraphics = asGraphics;
            params.AskForPath = !forEmail;
            if (!services.SaveDocumentToPDF(script, PdfFileName, params, true)) {
                again = forEmail;
                return;
            }
            OutputDone = true;
            OnPdfSaved();
            const QString path = forEmail ? PdfFileName : params.UsersPath;
            if (sign && !SignWrittenPdf(services, path, details)) {
                again = forEmail;
                return;
            }
            // E-mail mode hands its file to the caller; it opens nothing.
            if (!forEmail)
                written = path;
        }();
        if (!again || pass >= kEmailPdfPasses)
            break;
        retry = true;
    }
    if (!written.isEmpty())
        OpenFileOutside(written);
}

bool TObjectBaseWnd::SaveOrReadControls(bool saveFirst, bool reloadAfterSave)
{
    if (!saveFirst)
        return ControlsToObject(false);
    if (!SaveObject())
        return false;
    if (reloadAfterSave)
        SetMode(1);
    return true;
}

void TObjectBaseWnd::PrinterSetup()
{
    if (TPrintingServices* services = PrintingServicesOrTell())
        services->PrinterSetup(this);
}

void TObjectBaseWnd::PopupMenuAtControl(Vcl::TWinControl* control, Vcl::TPopupMenu* menu)
{
    const QPoint origin = control->Widget()->mapToGlobal(QPoint(0, 0));
    menu->Popup(origin.x(), origin.y());
}

void TObjectBaseWnd::ObjectToControls() {}

void TObjectBaseWnd::SetMode(int8_t mode)
{
    Mode = mode;
    if (mode == 1) {
        {
            // The objects of a loaded tree go back to their blocks by the block, not one by one.
            const Datacore::TDataObjectFreeBatch batch;
            delete WorkingCopy;
        }
        WorkingCopy = nullptr;
        Object = nullptr;
        WorkingCopy = TDataObjectFactory::CreateKnownType(uint16_t(ObjectType), false);
        Object = WorkingCopy;
        WorkingCopy->SetId(ObjectId);
        OnWorkingCopyCreated();
    } else {
        Object = SuppliedObject;
    }
    OutputDone = false;
}

bool TObjectBaseWnd::CanPrint()
{
    return PrintingServices() != nullptr;
}
