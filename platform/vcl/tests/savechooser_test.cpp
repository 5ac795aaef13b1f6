#include "platform/vcl/dialogservice.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Plays the user at the program's own save chooser: types each name in turn and confirms it,
// and closes every message the chooser shows, noting its text.
struct SaveChooserUser {
    QStringList Typed;
    QStringList Messages;
    int Choosers = 0;

    bool Choose(Vcl::TFileChoice& choice)
    {
        QTimer player;
        QObject::connect(&player, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
                Messages << box->text();
                box->accept();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && dialog->isVisible()) {
                ++Choosers;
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
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
        player.start(20);
        const bool chosen = Vcl::DialogService().ChooseSaveFile(choice);
        player.stop();
        return chosen;
    }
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Vcl::TFileChoice choice;
        choice.Filter = QStringLiteral("Pliki CSV (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*");
        choice.DefaultExt = QStringLiteral("csv");
        choice.InitialDir = dir.path();
        choice.ConfirmOverwrite = false;
        choice.PathMustExist = c.PathMustExist;
        SaveChooserUser user;
        user.Typed = c.Typed;
        EXPECT_EQ(user.Choose(choice), c.Chosen);
        if (c.Chosen)
            EXPECT_EQ(QDir::cleanPath(choice.FileName), QDir::cleanPath(c.File));
        EXPECT_EQ(user.Messages.size(), c.Messages);
        for (const QString& message : user.Messages)
            EXPECT_TRUE(message.contains(QFileInfo(missing).absolutePath())) << message.toStdString();
        EXPECT_EQ(user.Choosers, c.Choosers);
    }
}

} // namespace
