#include "platform/vcl/dialogservice.h"

#include "platform/os/files.h"
#include "platform/vcl/activewindow.h"
#include "platform/vcl/form.h"
#include "platform/vcl/messageboxentry.h"
#include "platform/vcl/overstayontop.h"
#include "platform/vcl/programstyle.h"
#include "platform/vcl/screen.h"
#include "platform/vcl/taskwindows.h"
#include "platform/vcl/windowframe.h"

#include <QCoreApplication>
#include <QDir>
#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

namespace Vcl {
namespace {

struct ButtonEntry {
    QMessageBox::StandardButton button;
    int id;
};

QList<ButtonEntry> ButtonsOf(unsigned flags)
{
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
        return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon IconOf(unsigned flags)
{
    switch (flags & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A box or a chooser belongs to the window active when it opens, as the platform's do: it stands
// over that window and goes with it. A dialog of the toolkit still open (a chooser showing a box)
// is the active one whatever the window system has told so far.
QWidget* OwnerWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    return ActiveWindow();
}

// Runs a box or a chooser over the window it belongs to. While it asks, it shows the normal
// cursor, as the system's box and chooser show their own over any hourglass of the program, and
// it stands over a window that stays on top. When it closes, the window it belonged to is active
// again, as on the platform; an X11 window manager would hand the activation to a window of its
// own choice (the one under a progress window, say), or to none.
int RunOverOwner(QDialog& dialog, const QPointer<QWidget>& owner)
{
    int result = QDialog::Rejected;
    {
        const TOverStayOnTop over(&dialog);
        const TBoxCursor normalCursor;
        result = dialog.exec();
    }
    if (owner && owner->isVisible() && !DisabledByModal(owner))
        ActivateWindow(owner);
    return result;
}

// The platform's box takes Esc and its close box only when it has a Cancel button or OK alone; a
// Yes/No or Abort/Retry/Ignore box has no close box and waits until one of its buttons is
// chosen. The toolkit's box would take them as No or Abort.
class TMessageBoxWindow final : public QMessageBox {
public:
    TMessageBoxWindow(Icon icon, const QString& caption, const QString& text, bool closable, QWidget* owner)
        : QMessageBox(icon, caption, text), FClosable(closable), FOwner(owner)
    {
        if (!FClosable)
            setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                           ~Qt::WindowCloseButtonHint);
        connect(this, &QMessageBox::buttonClicked, this, [this] { FAnswered = true; });
        GiveSystemDialogFrame(*this);
    }

protected:
    // The box stands where it always stood, in the middle of the screen; its owner is told to the
    // window system only now, as it maps the box, or the toolkit would centre the box on it.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (FOwner && !event->spontaneous() && windowHandle() && FOwner->window()->windowHandle())
            windowHandle()->setTransientParent(FOwner->window()->windowHandle());
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!FClosable && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (!FClosable && !FAnswered) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    const bool FClosable;
    bool FAnswered = false;
    QPointer<QWidget> FOwner;
};

// "Text (*.a;*.b)|*.a;*.b|..." as the toolkit's name filters. The chooser shows each filter's
// name and its patterns as given, and lists the files its patterns match as the classic
// choosers do: "*.*" every file, names without a dot among them (the toolkit would take it for
// names with a dot). The patterns the toolkit matches stand in a second pair of brackets, which
// the chooser does not show.
QStringList NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        QStringList matched;
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            matched << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
        const QString shown =
            QStringLiteral("%1 (%2)").arg(parts[i].section(u'(', 0, 0).trimmed(), patterns.join(u' '));
        filters << QStringLiteral("%1 (%2)").arg(shown, matched.join(u' '));
    }
    return filters;
}

// The folder of the file last chosen in a file chooser of this run: the next chooser whose
// caller names no folder opens there, as the system's file dialogs do.
QString& LastChosenFolder()
{
    static QString folder;
    return folder;
}

void RememberChosenFolder(const QString& file)
{
    LastChosenFolder() = QFileInfo(file).absolutePath();
}

// The caller's folder, else the one of a full path it proposes, else the folder used last
// while it is there, else the default folder; never the program's working folder.
QString StartPath(const TFileChoice& choice)
{
    if (choice.InitialDir.isEmpty() && QFileInfo(choice.FileName).isAbsolute())
        return choice.FileName;
    QString folder = choice.InitialDir;
    if (folder.isEmpty())
        folder = Platform::DirectoryExists(LastChosenFolder()) ? LastChosenFolder() : DefaultFileFolder();
    return choice.FileName.isEmpty() ? folder : folder + u'/' + QFileInfo(choice.FileName).fileName();
}

// The toolkit's chooser with the classic choosers' rules where its own differ. It is always the
// toolkit's own widgets, never a chooser of the desktop, which would read the filters its own
// way.
class TFileChooser final : public QFileDialog {
public:
    TFileChooser(const TFileChoice& choice, AcceptMode mode)
        : QFileDialog(OwnerWindow(), choice.Title, StartPath(choice)), FDefaultSuffix(choice.DefaultExt),
          FMustExist(mode == AcceptOpen && choice.FileMustExist),
          FPathMustExist(mode == AcceptSave && choice.PathMustExist), FOwner(parentWidget()),
          FFilters(NameFilters(choice.Filter))
    {
        GiveSystemDialogFrame(*this);
        setOption(DontUseNativeDialog);
        setOption(HideNameFilterDetails);
        if (!FFilters.isEmpty()) {
            setNameFilters(FFilters);
            selectNameFilter(FFilters.value(choice.FilterIndex - 1, FFilters.constFirst()));
        }
        setAcceptMode(mode);
        // The toolkit's open chooser takes only a file that exists, and gives the default
        // extension to every name without a dot; both are the chooser's own business here.
        setFileMode(AnyFile);
    }

    // The file the user chose, once the chooser was confirmed.
    QString Chosen() const { return FChosen; }
    // The chooser's answer into the choice: the file, and the filter it was chosen under.
    void TellChoice(TFileChoice& choice) const
    {
        choice.FileName = FChosen;
        // The toolkit names the filter as it shows it, without the patterns it matches.
        const QString shown = selectedNameFilter();
        for (qsizetype i = 0; i < FFilters.size(); ++i)
            if (FFilters[i] == shown || FFilters[i].left(FFilters[i].lastIndexOf(QLatin1String(" ("))) == shown) {
                choice.FilterIndex = int(i) + 1;
                break;
            }
    }

    // Runs the chooser; false when the user cancels it.
    bool Run() { return RunOverOwner(*this, FOwner) == QDialog::Accepted && !FChosen.isEmpty(); }

protected:
    // A name that names a file as it stands (a file picked from the list, or its name typed) is
    // taken as it is named; only a name without a dot that names nothing gets the default
    // extension. An open chooser told that the file must exist says so of one that does not
    // and stays open, as the classic one does.
    void accept() override
    {
        FChosen.clear();
        const QStringList named = selectedFiles();
        const QFileInfo given(named.value(0));
        const bool extended = named.size() == 1 && !given.exists() && !FDefaultSuffix.isEmpty() &&
                              !given.fileName().contains(u'.');
        const QFileInfo file(extended ? given.filePath() + u'.' + FDefaultSuffix : given.filePath());
        if (FMustExist && named.size() == 1 && !file.exists()) {
            DialogService().MessageBox(
                QCoreApplication::translate("QFileDialog",
                                            "%1\nFile not found.\nPlease verify the correct file name was given.")
                    .arg(file.fileName()),
                windowTitle(), MB_OK | MB_ICONWARNING);
            return;
        }
        // The toolkit's save chooser takes any path; the platform's, told that the path must
        // exist, says so of a file in a folder that is not there, over the chooser, which stays
        // open with what the user typed, to be corrected. The message is the toolkit's own, in
        // its translation, as the platform's chooser shows the system's.
        if (FPathMustExist && named.size() == 1 && !Platform::DirectoryExists(file.absolutePath())) {
            DialogService().MessageBox(QCoreApplication::translate("QFileDialog",
                                                                   "%1\nDirectory not found.\nPlease verify the "
                                                                   "correct directory name was given.")
                                           .arg(file.absolutePath()),
                                       windowTitle(), MB_OK | MB_ICONWARNING);
            return;
        }
        // The toolkit's own steps (a folder opened, the question before a file is overwritten)
        // go with the name as it is taken.
        setDefaultSuffix(extended ? FDefaultSuffix : QString());
        QFileDialog::accept();
        if (result() == Accepted && !selectedFiles().isEmpty())
            FChosen = selectedFiles().constFirst();
        setDefaultSuffix(QString());
    }

private:
    const QString FDefaultSuffix;
    const bool FMustExist;
    const bool FPathMustExist;
    const QPointer<QWidget> FOwner;
    const QStringList FFilters;
    QString FChosen;
};

// Each box and chooser is made with the program's look (plain text buttons among it), also one
// shown before any window of the program was made, as an error at start-up: a button takes its
// icon from the style in force when it is made.
class TQtDialogService : public TDialogService {
public:
    int MessageBox(const QString& text, const QString& caption, unsigned flags) override
    {
        UseProgramStyle();
        const QList<ButtonEntry> entries = ButtonsOf(flags);
        const bool closable = entries.size() == 1 ||
                              std::any_of(entries.begin(), entries.end(), [](const ButtonEntry& e) { return e.id == IDCANCEL; });
        const QPointer<QWidget> owner = OwnerWindow();
        TMessageBoxWindow box(IconOf(flags), caption, text, closable, owner);
        // Texts from data are shown as they are, never as markup.
        box.setTextFormat(Qt::PlainText);
        QList<QPair<QAbstractButton*, int>> buttons;
        for (const ButtonEntry& entry : entries)
            buttons.append({box.addButton(entry.button), entry.id});
        const int defaultIndex = int((flags & MB_DEFMASK) >> 8);
        if (defaultIndex < buttons.size())
            box.setDefaultButton(static_cast<QPushButton*>(buttons[defaultIndex].first));
        RunOverOwner(box, owner);
        for (const auto& [button, id] : buttons) {
            if (box.clickedButton() == button)
                return id;
        }
        for (const auto& [button, id] : buttons) {
            if (id == IDCANCEL)
                return id;
        }
        return 0;
    }

    TModalResult ShowModal(TForm& form) override { return form.ExecModal(); }

    bool ChooseOpenFile(TFileChoice& choice) override
    {
        // The platform's open chooser takes only a file that exists when asked, and otherwise
        // hands back the name typed.
        UseProgramStyle();
        TFileChooser dialog(choice, QFileDialog::AcceptOpen);
        if (!dialog.Run())
            return false;
        dialog.TellChoice(choice);
        RememberChosenFolder(choice.FileName);
        return true;
    }

    bool ChooseSaveFile(TFileChoice& choice) override
    {
        UseProgramStyle();
        TFileChooser dialog(choice, QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !choice.ConfirmOverwrite);
        if (choice.ShowHidden)
            dialog.setFilter(dialog.filter() | QDir::Hidden);
        if (!dialog.Run())
            return false;
        dialog.TellChoice(choice);
        RememberChosenFolder(choice.FileName);
        return true;
    }

    bool PrinterSetup(QPrinter& printer, QWidget* owner) override
    {
        // The printer set-up chooses the printer, its paper and copies, never pages: a range
        // picked here would be one no print asks for.
        UseProgramStyle();
        QPrintDialog dialog(&printer, owner);
        GiveSystemDialogFrame(dialog);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        return dialog.exec() == QDialog::Accepted;
    }
};

TQtDialogService& QtService()
{
    static TQtDialogService service;
    return service;
}

TDialogService* gService = nullptr;

} // namespace

void GiveSystemDialogFrame(QWidget& dialog)
{
    // Whatever the window manager draws on the frame (openbox draws all three boxes and carries
    // them out): its minimise or maximise of the dialog is undone once it is done with it, the
    // dialog shown again as it was, where it was.
    new TWindowStateWatch(dialog, [](Qt::WindowState) { return true; });
}

TDialogService::~TDialogService() = default;

QString DefaultFileFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return Platform::DirectoryExists(documents) ? documents : QDir::homePath();
}

bool TDialogService::PrinterSetup(QPrinter&, QWidget*)
{
    return false;
}

TDialogService& DialogService()
{
    return gService ? *gService : QtService();
}

TDialogService* SetDialogService(TDialogService* service)
{
    TDialogService* previous = &DialogService();
    gService = service;
    return previous;
}

} // namespace Vcl

int Vcl_MessageBoxW(const char16_t* text, const char16_t* caption, unsigned flags)
{
    // No exception crosses a C function: a box that fails counts as closed without a button.
    try {
        return Vcl::DialogService().MessageBox(QString::fromUtf16(text), QString::fromUtf16(caption), flags);
    } catch (...) {
        return 0;
    }
}
