#pragma once
// Message boxes, modal windows and file choosers go through one replaceable service, so a
// workflow that asks the user runs headless in tests: a test installs its own service and
// answers in place of the user.
#include "platform/vcl/vclexport.h"

#include <QString>

class QPrinter;
class QWidget;

namespace Vcl {

class TForm;

// The message box flags and button ids of the platform's message box, with their values.
enum : unsigned {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_ABORTRETRYIGNORE = 0x02,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_RETRYCANCEL = 0x05,
    MB_TYPEMASK = 0x0F,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_DEFMASK = 0xF00,
};

enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// A modal window's result; the values match the button ids.
using TModalResult = int;
enum : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

// What a file chooser shows and, after a choice, the chosen file.
struct TFileChoice {
    QString Title;
    // The platform's filter form: "Pliki PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*".
    QString Filter;
    // The filter shown as the chooser opens, the first being 1, as the platform's FilterIndex (a
    // number past the filters shows the first); a chosen file brings back the one shown when it
    // was chosen, so a caller that keeps it opens its next chooser on the user's last pick.
    int FilterIndex = 1;
    QString DefaultExt;
    QString InitialDir;
    QString FileName;
    // A save chooser asks before it names a file that exists only when told to, as the
    // platform's chooser does with its overwrite-prompt option; by default the name is taken.
    bool ConfirmOverwrite = false;
    // A save chooser lists hidden files and folders too.
    bool ShowHidden = false;
    // A save chooser takes no file in a folder that is not there: it says so and asks again,
    // as the platform's chooser does with its path-must-exist option.
    bool PathMustExist = false;
    // An open chooser takes only a file that exists when told to, as the platform's chooser
    // does with its file-must-exist option; by default a typed name comes back as typed (with
    // the default extension when it has none), and the caller finds out what is there.
    bool FileMustExist = false;
};

class VCL_EXPORT TDialogService {
public:
    virtual ~TDialogService();
    // Shows a message box; the result is the id of the button pressed. A box closed without
    // a button gives the id of its Cancel button, or 0 when it has none.
    virtual int MessageBox(const QString& text, const QString& caption, unsigned flags) = 0;
    // Runs the window modally and returns its modal result.
    virtual TModalResult ShowModal(TForm& form) = 0;
    // False when the user cancels; otherwise the choice's FileName is the chosen file and its
    // FilterIndex the filter shown when it was chosen. A
    // chooser whose caller names no folder opens in the folder of the file chosen last, the
    // first time in the default folder.
    virtual bool ChooseOpenFile(TFileChoice& choice) = 0;
    virtual bool ChooseSaveFile(TFileChoice& choice) = 0;
    // The standard printer set-up dialog on the printer, owned by the window; true when the
    // user confirmed (the printer then holds the choices). A service that does not answer it
    // counts as cancelled, so no test ever waits on the system dialog.
    virtual bool PrinterSetup(QPrinter& printer, QWidget* owner);
};

// The frame of the system's boxes, file choosers and printer set-up, given to such a dialog that
// the program shows itself (the folder chooser): a close box, no minimise or maximise box.
VCL_EXPORT void GiveSystemDialogFrame(QWidget& dialog);

// Where a folder chooser, and the first file chooser, opens when its caller names no folder:
// the user's documents folder, or the home folder when there is none.
VCL_EXPORT QString DefaultFileFolder();

// The service in force: the Qt widgets one unless another was installed.
VCL_EXPORT TDialogService& DialogService();
// Installs a service (not owned) and returns the one it replaces; nullptr puts the Qt
// widgets service back.
VCL_EXPORT TDialogService* SetDialogService(TDialogService* service);

} // namespace Vcl
