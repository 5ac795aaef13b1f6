#include "jpk/windows/jpkworkflow.h"

#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "jpk/windows/jpkexecutionreportwnd.h"
#include "jpk/windows/jpkdialogparts.h"
#include "jpk/windows/jpkxmlconfirmwnd.h"
#include "platform/os/filestream.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/popupparent.h"
#include "xml/xsdatom.h"
#include "xml/xsdattribute.h"
#include "xml/xsdvalue.h"

namespace {

QString JpkLocalName(const QString& name)
{
    const int colon = int(name.lastIndexOf(QLatin1Char(':')));
    return colon < 0 ? name : name.mid(colon + 1);
}

// The confirmation's file goes whatever way its showing ends.
struct TJpkConfirmFileGuard {
    TJpkXmlConfirmWnd* Window;
    ~TJpkConfirmFileGuard() { Window->RemoveTempFile(); }
};

} // namespace

namespace Jpkgui {

QString InvalidValueLine(const TXsdValue* value, const QString& text)
{
    const TXsdAtom* owner = value ? value->Owner() : nullptr;
    if (owner && owner->GetKind() == 2) {
        const TXsdAtom* element = owner->FParent;
        return QDX_LngStrW(kJpkGuiSection, "InvalidAttributeValue",
                           Guiglossa::QDX_StrArgsW(text, JpkLocalName(owner->FName),
                                                   element ? JpkLocalName(element->FName) : QString()),
                           3);
    }
    return QDX_LngStrW(kJpkGuiSection, "InvalidValue",
                       Guiglossa::QDX_StrArgsW(text, owner ? JpkLocalName(owner->FName) : QString()), 2);
}

bool ReportConfirmAndSave(QWidget* owner, const QStringList& errors, const QByteArray& fileBytes,
                          const QString& defaultName)
{
    if (!errors.isEmpty()) {
        TJpkExecutionReportWnd* report = JpkExecutionReportWnd();
        int answer = Vcl::mrNone;
        {
            // Over the main window for this showing only; the confirmation keeps its own.
            const Vcl::TPopupParentLink popup(report, owner);
            report->Errors = &errors;
            report->ShowErrors();
            answer = report->ShowModal();
            report->Errors = nullptr;
        }
        if (answer != Vcl::mrOk)
            return false;
    }

    TJpkXmlConfirmWnd* confirm = JpkXmlConfirmWnd();
    {
        const TJpkConfirmFileGuard removeFile{confirm};
        {
            const TWaitCursor wait;
            confirm->LoadXml(fileBytes);
        }
        if (confirm->ShowModal() != Vcl::mrOk)
            return false;
    }

    Vcl::TFileChoice choice;
    choice.Filter = QDX_LngStrW(kJpkGuiSection, "XmlFilter");
    choice.DefaultExt = QStringLiteral("xml");
    choice.FileName = defaultName;
    choice.ShowHidden = true;
    choice.PathMustExist = true;
    choice.ConfirmOverwrite = true; // a file that exists is replaced only when the user says so
    if (!Vcl::DialogService().ChooseSaveFile(choice))
        return false;

    try {
        const TWaitCursor wait;
        // A failed save leaves no half file and keeps the file it was to replace.
        Platform::WriteFileStream(choice.FileName, fileBytes, Platform::FileKind::UserNamed);
    } catch (const EFCreateError& e) {
        // The failure's own message, as the file stream words it, and nothing of ours around it.
        ErrorMsg(e.Message());
        return false;
    }
    return true;
}

} // namespace Jpkgui
