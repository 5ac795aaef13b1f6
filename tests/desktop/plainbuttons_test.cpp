// The buttons of the program's boxes and choosers on a desktop's X server, whose theme puts icons
// on a dialog's standard buttons: each box and chooser is shown there as the program shows it,
// before any window of the program, and its buttons are read from the server's picture.
#include "tests/desktop/serverboxes.h"

#include "platform/testing/desktoppicture.h"
#include "platform/testing/inkpixels.h"
#include "platform/testing/servicedialogs.h"
#include "platform/testing/x11server.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Desktoptest::HasTheKeyboard;

class PlainButtonsOnTheDesktop : public Desktoptest::TOwnDialogsOnTheDesktop {};

// "OK", "Tak", "Nie", "Anuluj", a chooser's "Zapisz" and the printer set-up's buttons show their
// texts alone on the server, as the platform's message box and common dialogs draw them.
TEST_F(PlainButtonsOnTheDesktop, ABoxAChooserAndThePrinterSetUpShowTheirButtonsWithoutIcons)
{
    for (const Testing::TServiceDialog& c : Testing::ServiceDialogs()) {
        SCOPED_TRACE(c.Name);
        bool seen = false;
        QStringList buttons;
        QStringList withIcons;
        QStringList faults;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !HasTheKeyboard(dialog))
                return;
            look.stop();
            seen = true;
            // The server's picture is the dialog's own drawing before its buttons are read there.
            faults = Testing::DesktopPictureFaults(dialog, QString::fromLatin1(c.Name));
            for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
                for (QAbstractButton* button : box->buttons())
                    buttons << QString(button->text()).remove(u'&');
            withIcons = Testing::ButtonsWithIcons(dialog, Testing::ServerPicture);
            Testing::TypeKeyOnServer(Desktoptest::kEscapeKeysym);
        });
        look.start(20);
        c.Open();
        look.stop();
        EXPECT_TRUE(seen);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        EXPECT_FALSE(buttons.isEmpty());
        EXPECT_TRUE(withIcons.isEmpty()) << withIcons.join(u',').toStdString() << " of "
                                         << buttons.join(u',').toStdString();
    }
}

} // namespace
