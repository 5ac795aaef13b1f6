// Output of a list's objects one by one: each printed, or saved as its own PDF file and
// optionally signed, under a progress window whose abort button stops the run.
#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "datacore/selectfield.h"
#include "datacore/selectrecord.h"
#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/printingservices.h"
#include "gui/framework/progresswnd.h"
#include "gui/lists/objectlistbasewnd.h"
#include "gui/lists/selectresultframe.h"
#include "platform/os/files.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/popupparent.h"
#include "printing/output/digitalsignaturewnd.h"
#include "printing/output/printoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <memory>

namespace {

// Puts the window back as it was however the output ends.
class TObjectOutputScope {
public:
    // Clearing OutputFiles makes the list hold just this run's files, so a file left by an earlier
    // run is asked about and not numbered.
    TObjectOutputScope(TObjectListBaseWnd* list, TProgressWnd* progress)
        : FList(list), FProgress(progress), FPopup(progress, list)
    {
        FList->Outputting = true;
        FList->setEnabled(false);
        FList->OutputFiles.clear();
        FProgress->Reset();
        FProgress->show();
    }
    // The list is enabled again before the progress window is hidden. The body runs first, then
    // the members go in reverse order, so the popup link outlasts the hiding.
    ~TObjectOutputScope()
    {
        FList->Outputting = false;
        FList->setEnabled(true);
        FProgress->hide();
    }
    TObjectOutputScope(const TObjectOutputScope&) = delete;
    TObjectOutputScope& operator=(const TObjectOutputScope&) = delete;

private:
    TObjectListBaseWnd* FList;
    TProgressWnd* FProgress;
    // The progress window stands over the list window while it is shown.
    Vcl::TPopupParentLink FPopup;
    TWaitCursor FWait;
};

} // namespace

// Null makes PrintSelectedObjects create an object of ObjectType with the row's id. An object
// returned by an override belongs to the caller, which still loads it.
TBasicDataObject* TObjectListBaseWnd::CreateOutputObject(TSelectRecord*)
{
    return nullptr;
}

// False leaves the object out and lets the run go on. The name is the text shown in the progress
// window, empty here.
bool TObjectListBaseWnd::CanOutputObject(TBasicDataObject*, QString&)
{
    return true;
}

void TObjectListBaseWnd::BuildObjectDocument(TBasicDataObject*, QStringList&) {}

void TObjectListBaseWnd::GetOutputFileName(TBasicDataObject*, QString&, QString&) {}

// All questions come before the scope is made, so a cancelled run leaves the list, its OutputFiles
// and the progress window untouched.
void TObjectListBaseWnd::PrintSelectedObjects(bool selectedOnly, bool toPdf, bool sign)
{
    if (toPdf && !CheckPdfAvailable())
        return;
    TPrintingServices* services = PrintingServicesOrTell();
    if (!services)
        return;
    // Only files are signed: a print run asks for no signature even when sign is set.
    sign = sign && toPdf;
    TSignatureDetails details;
    if (sign) {
        if (SignatureWnd) {
            if (SignatureWnd->ShowModal() != Vcl::mrOk)
                return;
            details = {SignatureWnd->GetCertificateFile(), SignatureWnd->GetReason(), SignatureWnd->GetLocation(),
                       SignatureWnd->GetContactInfo()};
        } else {
            // A window whose signature dialog was cleared would crash here; it asks with the
            // program's one instead.
            if (services->ShowSignatureDialog() != Vcl::mrOk)
                return;
            details = services->SignatureDetails();
        }
        if (details.CertificateFile.isEmpty())
            return;
    }
    TProgressWnd* progress = toPdf ? PdfProgressWnd : PrintProgressWnd;
    if (!progress) // a cleared field would crash the output: the program's one serves
        progress = ProgressWnd();
    // From here on each way out, by break or exception, passes the scope's destructor.
    TObjectOutputScope scope(this, progress);
    TSelectResultFrame* frame = SelectResultFrame;
    int taken = 0;
    // The abort is looked at between objects, so the object in hand is finished first. The row
    // count is read anew because events run at the end of each pass.
    for (int i = 0; i < frame->GetRowCount() && !progress->Aborted(); ++i) {
        if (selectedOnly && !frame->IsRowSelected(i))
            continue;
        // Counted before the object can be refused, so progress goes by rows tried and not by
        // files made.
        ++taken;
        TSelectRecord* row = frame->GetRow(i);
        std::unique_ptr<TBasicDataObject> object(CreateOutputObject(row));
        if (!object) {
            object.reset(TDataObjectFactory::CreateKnownType(uint16_t(ObjectType), false));
            // A missing row or id field gives id 0.
            const TSelectField* idField = row ? row->FieldBySymbol(uint32_t(frame->IdColumn)) : nullptr;
            object->SetId(idField ? idField->AsUnsigned() : 0);
        }
        Datacore::RequireDataServerLink().LoadObject(*object, 0);
        QString name;
        if (!CanOutputObject(object.get(), name))
            continue;
        progress->SetMessage(name);
        QStringList lines;
        BuildObjectDocument(object.get(), lines);
        if (!toPdf) {
            services->PrintDocument(lines, false, 0, 0);
        } else {
            TPDFParams params;
            services->InitPDFParamsFromPrinter(params);
            params.AsGraphics = true;
            params.AskForPath = false;
            QString folder, base;
            GetOutputFileName(object.get(), folder, base);
            // An empty folder thus gives a file in the root folder.
            if (!folder.endsWith(QLatin1Char('/')))
                folder += QLatin1Char('/');
            QString path = folder + base + QStringLiteral(".pdf");
            if (Platform::FileExists(path)) {
                // Files of this run are kept: a second "A1.pdf" becomes "A1 (1).pdf", or the next
                // free number. An older file needs the user's consent, and refusing ends the whole
                // run. Lower case makes names differing only in case count as one.
                if (OutputFiles.contains(path.toLower())) {
                    for (int n = 1; Platform::FileExists(path); ++n)
                        path = folder + base + QStringLiteral(" (%1).pdf").arg(n);
                } else {
                    const QString prompt =
                        QDX_LngStrW("GENERAL", "FileOverwritePrompt", QDir::toNativeSeparators(path));
                    if (MsgBox(prompt, Vcl::MB_YESNO) != Vcl::IDYES)
                        break;
                    QFile::remove(path);
                }
            }
            // When the save returns false the file is neither recorded nor signed, and the run
            // goes on with the next row.
            if (services->SaveDocumentToPDF(lines, path, params, false)) {
                OutputFiles.append(path.toLower());
                bool stop = false;
                while (sign) {
                    QString error;
                    const int signedNow = TrySignWrittenPdf(*services, path, details, error);
                    if (signedNow > 0)
                        break;
                    if (signedNow == 0) {
                        stop = true; // the password was not given
                        break;
                    }
                    const int answer = MsgBox(error, Vcl::MB_ABORTRETRYIGNORE | Vcl::MB_ICONERROR);
                    if (answer == Vcl::IDRETRY)
                        continue;
                    // Ignore keeps the unsigned file and goes on; any answer other than Retry or
                    // Ignore ends the run. The saved file stays in either case.
                    stop = answer != Vcl::IDIGNORE;
                    break;
                }
                // The breaks above leave only the signing loop; this one leaves the loop over the
                // rows.
                if (stop)
                    break;
            }
        }
        const int selected = frame->GetSelectedCount();
        // The third of 4 selected rows gives 75; the third of 8 rows in all gives 300 / 8 = 37.
        // The 100 avoids dividing by zero.
        if (selectedOnly)
            progress->SetPosition(selected > 0 ? int(double(taken) * 100.0 / selected) : 100);
        else
            progress->SetPosition(frame->GetRowCount() > 0 ? taken * 100 / frame->GetRowCount() : 100);
        // Lets the click on the abort button and the repainting through, while the list window
        // stays disabled.
        QCoreApplication::processEvents();
    }
}
