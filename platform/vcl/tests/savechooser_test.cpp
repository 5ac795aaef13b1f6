#include "platform/testing/windowinput.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/form.h"
#include "platform/vcl/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QTreeView>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string_view>
#include <type_traits>

#include <gtest/gtest.h>

namespace {

// Plays the user at the program's own file chooser: types each name in turn and confirms it,
// and answers every message the chooser shows with its Yes or OK, noting its text and the
// window it belongs to.
struct SaveChooserUser {
    QStringList Typed;
    QStringList Messages;
    int Choosers = 0;
    QWidget* Owner = nullptr;
    QList<QWindow*> BoxOwners;
    QPointer<QFileDialog> Chooser;
    // The file type each chooser showed as it opened, and the one to pick (from 1) before a
    // name is confirmed; 0 leaves it.
    QStringList ShownTypes;
    int PickType = 0;
    // The program's cursor as each box or chooser showed.
    QList<Qt::CursorShape> Cursors;
    // Runs on each box or chooser as it shows, before it is answered.
    std::function<void(QWidget*)> OnShown;

    bool Choose(Vcl::TFileChoice& choice, bool open = false)
    {
        return Play([&] {
            return open ? Vcl::DialogService().ChooseOpenFile(choice) : Vcl::DialogService().ChooseSaveFile(choice);
        });
    }
    int Box(const QString& text)
    {
        return Play([&] { return Vcl::DialogService().MessageBox(text, QStringLiteral("qm"), Vcl::MB_OK); });
    }
    bool PrinterSetup(QPrinter& printer)
    {
        return Play([&] { return Vcl::DialogService().PrinterSetup(printer, nullptr); });
    }

    template <class Call>
    std::invoke_result_t<Call> Play(Call call)
    {
        QTimer player;
        QObject::connect(&player, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            const auto noteCursor = [this] {
                const QCursor* cursor = QGuiApplication::overrideCursor();
                Cursors << (cursor ? cursor->shape() : Qt::ArrowCursor);
            };
            if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
                Messages << box->text();
                noteCursor();
                if (OnShown)
                    OnShown(box);
                BoxOwners << box->windowHandle()->transientParent();
                if (Chooser && Chooser->isVisible() && BoxOwners.constLast() == Chooser->windowHandle())
                    ++BoxesOverTheChooser;
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    Testing::ClickThroughWindow(yes);
                else
                    box->accept();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && dialog->isVisible()) {
                ++Choosers;
                noteCursor();
                if (OnShown)
                    OnShown(dialog);
                Owner = dialog->parentWidget();
                Chooser = dialog;
                auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                ShownTypes << (types ? types->currentText() : QString());
                if (types && PickType > 0) {
                    types->setFocus();
                    for (int step = 0; step < types->count() && types->currentIndex() != PickType - 1; ++step)
                        Testing::KeyThroughWindow(dialog, types->currentIndex() < PickType - 1 ? Qt::Key_Down : Qt::Key_Up);
                }
                if (Typed.isEmpty()) {
                    dialog->reject();
                    return;
                }
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!name) {
                    ADD_FAILURE() << "the chooser has no name field";
                    dialog->reject();
                    return;
                }
                name->setText(Typed.takeFirst());
                // Queued: a question the chooser asks on confirming opens outside this tick,
                // whose timer would not fire again while the question waits.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            } else if (auto* other = qobject_cast<QDialog*>(modal); other && other->isVisible()) {
                // The printer set-up, cancelled.
                if (OnShown)
                    OnShown(other);
                other->reject();
            }
        });
        player.start(20);
        const auto answer = call();
        player.stop();
        return answer;
    }
    // How many boxes stood over the chooser open at the time.
    int BoxesOverTheChooser = 0;
};

TEST(SaveChooser, AFileInAMissingFolderIsRefusedOnlyWhenThePathMustExist)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("brak/lista.csv"));
    const QString present = dir.filePath(QStringLiteral("lista.csv"));
    struct Case {
        const char* Name;
        bool PathMustExist;
        QStringList Typed;
        bool Chosen;
        QString File;
        int Messages;
        int Choosers;
    };
    const Case cases[] = {
        {"missing folder, path must exist, then corrected", true, {missing, present}, true, present, 1, 2},
        {"missing folder, path must exist, then given up", true, {missing}, false, QString(), 1, 2},
        {"existing folder, path must exist", true, {present}, true, present, 0, 1},
        {"missing folder taken by default", false, {missing}, true, missing, 0, 1},
        {"a name without extension takes the default one", false, {dir.filePath(QStringLiteral("nowa"))}, true,
         dir.filePath(QStringLiteral("nowa.csv")), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Vcl::TFileChoice choice;
        choice.Filter = QStringLiteral("Pliki CSV (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*");
        choice.DefaultExt = QStringLiteral("csv");
        choice.InitialDir = dir.path();
        choice.PathMustExist = c.PathMustExist;
        SaveChooserUser user;
        user.Typed = c.Typed;
        EXPECT_EQ(user.Choose(choice), c.Chosen);
        if (c.Chosen)
            EXPECT_EQ(QDir::cleanPath(choice.FileName), QDir::cleanPath(c.File));
        EXPECT_EQ(user.Messages.size(), c.Messages);
        for (const QString& message : user.Messages)
            EXPECT_TRUE(message.contains(QFileInfo(missing).absolutePath())) << message.toStdString();
        // The box belongs to the chooser, which stays open under it.
        EXPECT_EQ(user.BoxesOverTheChooser, c.Messages);
        EXPECT_EQ(user.Choosers, c.Choosers);
    }
}

// The platform's save chooser asks about a file that exists only when its caller sets the
// overwrite prompt; by default the name is taken as chosen.
TEST(SaveChooser, AsksAboutAFileThatExistsOnlyWhenTold)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("lista.csv"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "overwrite prompt set" : "by default");
        Vcl::TFileChoice choice;
        choice.Filter = QStringLiteral("Pliki CSV (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*");
        choice.InitialDir = dir.path();
        if (confirm)
            choice.ConfirmOverwrite = true;
        SaveChooserUser user;
        user.Typed = {existing};
        EXPECT_TRUE(user.Choose(choice));
        EXPECT_EQ(QDir::cleanPath(choice.FileName), QDir::cleanPath(existing));
        ASSERT_EQ(user.Messages.size(), confirm ? 1 : 0);
        if (confirm)
            EXPECT_TRUE(user.Messages[0].contains(QStringLiteral("lista.csv"))) << user.Messages[0].toStdString();
    }
}

// Both choosers belong to the program's active window.
TEST(SaveChooser, BothChoosersBelongToTheActiveWindow)
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "save");
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        Vcl::TFileChoice choice;
        SaveChooserUser user;
        EXPECT_FALSE(user.Choose(choice, open));
        EXPECT_EQ(user.Choosers, 1);
        EXPECT_EQ(user.Owner, &window);
    }
}

// A window the program shows is the active one at once, as on the platform, though the window
// system hands it the activation only later: a chooser or a box opened right after (a run's save
// chooser after its progress window) belongs to it, not to the window it takes the activation
// from, and as it closes gives that window the keyboard back.
TEST(SaveChooser, AChooserOrABoxOpenedAsAWindowShowsBelongsToItAndGivesItTheKeyboardBack)
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    Vcl::TForm progress;
    progress.SetBorderStyle(Vcl::bsToolWindow);
    progress.resize(200, 80);
    for (const char* kind : {"save chooser", "open chooser", "box"}) {
        SCOPED_TRACE(kind);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Nothing of the window system handled in between.
        progress.show();
        SaveChooserUser user;
        QWindow* owner = nullptr;
        if (kind == std::string_view("box")) {
            user.Box(QStringLiteral("Komunikat"));
            owner = user.BoxOwners.value(0);
        } else {
            Vcl::TFileChoice choice;
            user.Choose(choice, kind == std::string_view("open chooser"));
            owner = user.Owner ? user.Owner->windowHandle() : nullptr;
        }
        EXPECT_EQ(owner, progress.windowHandle());
        EXPECT_TRUE(QTest::qWaitFor([&] { return progress.isActiveWindow(); }));
        progress.hide();
    }
}

// A chooser opens on the filter its caller gives by number, as the platform's FilterIndex, and a
// chosen file brings back the filter the user left shown; a cancelled chooser brings back none.
TEST(SaveChooser, OpensOnTheFilterItIsGivenAndTellsTheOneItWasChosenUnder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdfs = QStringLiteral("Pliki PDF (*.pdf)");
    const QString all = QStringLiteral("Wszystkie pliki (*.*)");
    struct Case {
        const char* Name;
        int Given;
        int Picked;
        bool Typed;
        QString Shown;
        int Told;
    };
    const Case cases[] = {
        {"the first by default, left", 1, 0, true, pdfs, 1},
        {"the second given, left", 2, 0, true, all, 2},
        {"the first given, the second picked", 1, 2, true, pdfs, 2},
        {"the second given, the first picked", 2, 1, true, all, 1},
        {"a number past the filters shows the first", 5, 0, true, pdfs, 1},
        {"cancelled after a pick", 1, 2, false, pdfs, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Vcl::TFileChoice choice;
        choice.Filter = QStringLiteral("Pliki PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*");
        choice.DefaultExt = QStringLiteral("pdf");
        choice.InitialDir = dir.path();
        choice.FilterIndex = c.Given;
        SaveChooserUser user;
        user.PickType = c.Picked;
        if (c.Typed)
            user.Typed = {dir.filePath(QStringLiteral("zestawienie.pdf"))};
        EXPECT_EQ(user.Choose(choice), c.Typed);
        EXPECT_EQ(user.ShownTypes, QStringList{c.Shown});
        EXPECT_EQ(choice.FilterIndex, c.Typed ? c.Told : c.Given);
    }
}

// A box or a chooser is a window of the system's, showing its own arrow over the program's
// hourglass; the hourglass is back once it closes.
TEST(SaveChooser, ABoxOrAChooserShowsTheArrowOverTheHourglass)
{
    for (const char* kind : {"save chooser", "open chooser", "box"}) {
        SCOPED_TRACE(kind);
        Vcl::Screen()->SetCursor(Vcl::crHourGlass);
        SaveChooserUser user;
        if (kind == std::string_view("box")) {
            user.Box(QStringLiteral("Komunikat"));
        } else {
            Vcl::TFileChoice choice;
            user.Choose(choice, kind == std::string_view("open chooser"));
        }
        EXPECT_EQ(user.Cursors, QList<Qt::CursorShape>{Qt::ArrowCursor});
        const QCursor* cursor = QGuiApplication::overrideCursor();
        EXPECT_TRUE(cursor && cursor->shape() == Qt::WaitCursor);
        Vcl::Screen()->SetCursor(Vcl::crDefault);
    }
}

// The system's boxes, choosers and printer set-up have neither a minimise nor a maximise box: the
// window system's minimise or maximise of one (a window manager draws both boxes on every frame)
// leaves it shown as it was, where it was.
TEST(SaveChooser, TheWindowSystemNeitherMinimisesNorMaximisesABoxOrAChooser)
{
    for (const char* kind : {"save chooser", "open chooser", "box", "printer set-up"}) {
        SCOPED_TRACE(kind);
        SaveChooserUser user;
        QStringList kept;
        user.OnShown = [&kept](QWidget* shown) {
            const QRect place = shown->geometry();
            for (const Qt::WindowState asked : {Qt::WindowMaximized, Qt::WindowMinimized}) {
                shown->windowHandle()->setWindowState(asked);
                for (int i = 0; i < 3; ++i)
                    QApplication::processEvents();
                if (shown->isVisible() && !shown->isMinimized() && !shown->isMaximized() && shown->geometry() == place)
                    kept << (asked == Qt::WindowMaximized ? QStringLiteral("maximise") : QStringLiteral("minimise"));
            }
        };
        if (kind == std::string_view("box")) {
            user.Box(QStringLiteral("Komunikat"));
        } else if (kind == std::string_view("printer set-up")) {
            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            EXPECT_FALSE(user.PrinterSetup(printer));
        } else {
            Vcl::TFileChoice choice;
            user.Choose(choice, kind == std::string_view("open chooser"));
        }
        EXPECT_EQ(kept, QStringList({"maximise", "minimise"}));
    }
}

// The platform's open chooser hands back a name that names no file, unless its caller sets
// the file-must-exist option: then it says so and asks again.
TEST(OpenChooser, TakesATypedNameUnlessTheFileMustExist)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("brak"));
    const QString present = dir.filePath(QStringLiteral("kopia.bck"));
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case {
        const char* Name;
        bool FileMustExist;
        QStringList Typed;
        bool Chosen;
        QString File;
        int Messages;
    };
    const Case cases[] = {
        {"missing file taken by default, with the default extension", false, {missing}, true, missing + ".bck", 0},
        {"missing file refused, then an existing one", true, {missing, present}, true, present, 1},
        {"missing file refused, then given up", true, {missing}, false, QString(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Vcl::TFileChoice choice;
        choice.Filter = QStringLiteral("Kopie zapasowe (*.bck)|*.bck|Wszystkie pliki (*.*)|*.*");
        choice.DefaultExt = QStringLiteral("bck");
        choice.InitialDir = dir.path();
        choice.FileMustExist = c.FileMustExist;
        SaveChooserUser user;
        user.Typed = c.Typed;
        EXPECT_EQ(user.Choose(choice, true), c.Chosen);
        if (c.Chosen)
            EXPECT_EQ(QDir::cleanPath(choice.FileName), QDir::cleanPath(c.File));
        EXPECT_EQ(user.Messages.size(), c.Messages);
    }
}

// The classic choosers' "*.*" lists every file, names without a dot among them, and a file
// picked from the list is taken as it is named, the default extension notwithstanding: the
// restore chooser of the backup window finds a backup saved under a name without a dot.
TEST(OpenChooser, AllFilesListsANameWithoutADotAndAPickedFileIsTakenAsNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"kopia", "ustawienia.ini", "notatki.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Vcl::TFileChoice choice;
    choice.Filter = QStringLiteral("Kopie zapasowe bazy danych i konfiguracji (*.bck;*.ini)|*.bck;*.ini|"
                                   "Wszystkie pliki (*.*)|*.*");
    choice.DefaultExt = QStringLiteral("bck");
    choice.InitialDir = dir.path();
    choice.FileMustExist = true;

    QStringList filters;
    QStringList listedFirst;
    QStringList listedAll;
    QStringList messages;
    bool played = false;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
            messages << box->text();
            box->accept();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || !dialog->isVisible() || played)
            return;
        played = true;
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // The files in the view the chooser shows, a list or a list with details.
        QAbstractItemView* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        if (list && !list->isVisible())
            list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (!types || !list || !buttons) {
            ADD_FAILURE() << "the chooser lacks its filter list, file list or buttons";
            dialog->reject();
            return;
        }
        for (int i = 0; i < types->count(); ++i)
            filters << types->itemText(i);
        // What the list shows, as the file system's model brings it in.
        const auto listed = [list] {
            QStringList names;
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                names << list->model()->index(row, 0, list->rootIndex()).data().toString();
            names.sort();
            return names;
        };
        // What the lists came to is checked once the chooser is gone.
        (void)QTest::qWaitFor([&] { return !listed().isEmpty(); }, 5000);
        listedFirst = listed();
        types->setFocus();
        Testing::KeyThroughWindow(dialog, Qt::Key_Down);
        (void)QTest::qWaitFor([&] { return listed().size() > listedFirst.size(); }, 5000);
        listedAll = listed();
        QModelIndex picked;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            if (list->model()->index(row, 0, list->rootIndex()).data().toString() == QLatin1String("kopia"))
                picked = list->model()->index(row, 0, list->rootIndex());
        if (!picked.isValid()) {
            dialog->reject();
            return;
        }
        Testing::ClickThroughWindowAt(list->viewport(), list->visualRect(picked).center());
        // Outside this tick, whose timer would not fire again while a message the chooser
        // shows waits. A chooser that did not take the file is given up, so the test goes on.
        QTimer::singleShot(0, dialog, [dialog, buttons] {
            Testing::ClickThroughWindow(buttons->button(QDialogButtonBox::Open));
            if (dialog->isVisible())
                dialog->reject();
        });
    });
    player.start(20);
    const bool chosen = Vcl::DialogService().ChooseOpenFile(choice);
    player.stop();

    EXPECT_EQ(filters.join(u'|').toStdString(),
              "Kopie zapasowe bazy danych i konfiguracji (*.bck *.ini)|Wszystkie pliki (*.*)");
    EXPECT_EQ(listedFirst.join(u' ').toStdString(), "ustawienia.ini");
    EXPECT_EQ(listedAll.join(u' ').toStdString(), "kopia notatki.txt ustawienia.ini");
    EXPECT_TRUE(chosen);
    EXPECT_EQ(QDir::cleanPath(choice.FileName).toStdString(),
              QDir::cleanPath(dir.filePath(QStringLiteral("kopia"))).toStdString());
    EXPECT_EQ(messages.join(u'|').toStdString(), "");
}

} // namespace
