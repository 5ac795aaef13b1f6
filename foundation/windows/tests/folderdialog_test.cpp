#include "foundation/windows/folderdialog.h"

#include "foundation/fileutils.h"
#include "foundation/folderchooser.h"
#include "platform/testing/windowsystemstates.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Key presses as the keyboard delivers them to the focused control.
void PressFolderDialogKey(QWidget* target, Qt::Key key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void TypeIntoFolderDialog(QWidget* target, const QString& text)
{
    for (const QChar ch : text)
        PressFolderDialogKey(target, Qt::Key(ch.toUpper().unicode()), QString(ch));
}

// The real dialog, driven as a user would: type a folder name and press Enter, or Escape.
TEST(FolderDialog, ReturnsTheFolderTheUserPicks)
{
    UseFolderDialog();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Dane")));
    const QString expected = QDir(dir.filePath(QStringLiteral("Dane"))).canonicalPath();

    QString shownTitle;
    bool pressed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownTitle = dialog->windowTitle();
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        TypeIntoFolderDialog(edit, QStringLiteral("Dane"));
        PressFolderDialogKey(edit, Qt::Key_Return);
        pressed = true;
    });
    QString path;
    EXPECT_TRUE(BrowseForFolder(nullptr, QStringLiteral("Folder programu"), dir.path(), path));
    EXPECT_TRUE(pressed);
    EXPECT_EQ(shownTitle, QStringLiteral("Folder programu"));
    EXPECT_EQ(QDir(path).canonicalPath(), expected);

    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        PressFolderDialogKey(dialog, Qt::Key_Escape);
    });
    path = QStringLiteral("unchanged");
    EXPECT_FALSE(BrowseForFolder(nullptr, QStringLiteral("Folder programu"), dir.path(), path));
    EXPECT_EQ(path, QStringLiteral("unchanged"));
}

// The dialog opens with the start folder selected: confirming at once gives it back.
TEST(FolderDialog, ConfirmingAtOnceGivesTheStartFolder)
{
    UseFolderDialog();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Firma")));
    const QString start = dir.filePath(QStringLiteral("Firma"));

    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QWidget* focused = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        PressFolderDialogKey(focused, Qt::Key_Return);
    });
    QString path;
    EXPECT_TRUE(BrowseForFolder(nullptr, QStringLiteral("Folder"), start, path));
    EXPECT_EQ(QDir(path).canonicalPath(), QDir(start).canonicalPath());
}

// The system's folder dialog has no minimise or maximise box: the window system's minimise or
// maximise of it (a window manager draws both boxes on every frame) leaves it shown as it was,
// where it was.
TEST(FolderDialog, TheWindowSystemNeitherMinimisesNorMaximisesIt)
{
    UseFolderDialog();
    QTemporaryDir dir;
    QStringList taken{QStringLiteral("not shown")};
    QTimer::singleShot(0, [&taken] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        taken = Testing::WindowSystemStatesTaken(dialog);
        PressFolderDialogKey(dialog, Qt::Key_Escape);
    });
    QString path;
    EXPECT_FALSE(BrowseForFolder(nullptr, QStringLiteral("Folder"), dir.path(), path));
    EXPECT_TRUE(taken.isEmpty()) << taken.join(u',').toStdString();
}

} // namespace
