/*
 * Opens the real message boxes, file choosers and printer set-up and checks their language,
 * buttons, starting folder and icon. These dialogs block their caller, so a test first registers
 * an action with OnNextModal, then makes the blocking call; a timer runs the action inside the
 * dialog's event loop, and the results are compared after the call returns. The fixtures swap
 * process-wide state (dialog service, translator, default locale, environment) in SetUp and put it
 * back in TearDown, with the file dialog fixture layered on the translation one.
 */
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/programlook.h"
#include "platform/vcl/programstyle.h"
#include "platform/testing/inkpixels.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/servicedialogs.h"
#include "platform/testing/windowinput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Button and label texts carry an ampersand before their shortcut letter, as in "&Tak"; with it
// removed, the tests need not know which letter a translation picked.
QString WithoutMnemonic(QString text)
{
    return text.remove(u'&');
}

// Acts on the modal window the call below opens, as soon as it shows. Whatever the action
// leaves open is closed, so the test never waits on a modal loop.
void OnNextModal(const std::function<void(QWidget*)>& act)
{
    // Both live on the heap because this function returns before the modal window opens; the
    // timer's handler frees them once it has run its course.
    auto* poll = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, act] {
        QWidget* modal = QApplication::activeModalWidget();
        // Keeps polling for up to ten seconds. After that the wait is given up and reported as a
        // failure instead of ticking on into later tests.
        if (!modal && clock->elapsed() < 10000)
            return;
        // Stopped before the action runs: the action may process events itself, and another tick
        // would then run it a second time on the freed clock.
        poll->stop();
        poll->deleteLater();
        delete clock;
        if (!modal) {
            ADD_FAILURE() << "no modal window showed";
            return;
        }
        // The action usually captures the caller's locals by reference. That holds because the
        // caller is still inside its blocking dialog call at this moment.
        act(modal);
        if (modal->isVisible())
            modal->close();
    });
    poll->start(10);
}

class ToolkitTranslationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With no service set, DialogService() opens the toolkit's own dialogs, which the tests
        // can then find as widgets. The earlier service is kept for TearDown.
        FPrevious = Vcl::SetDialogService(nullptr);
        FTranslator = Vcl::LoadToolkitTranslation();
        ASSERT_NE(FTranslator, nullptr) << "the toolkit's Polish translation is not installed";
    }
    void TearDown() override
    {
        // Deleting a translator also takes it out of the application. If loading failed the
        // pointer is null and the delete does nothing.
        delete FTranslator;
        QLocale::setDefault(FLocale);
        Vcl::SetDialogService(FPrevious);
    }

    QTranslator* FTranslator = nullptr;
    Vcl::TDialogService* FPrevious = nullptr;
    // Built with the fixture, so it holds the default locale from before a test changes it.
    QLocale FLocale;
};

TEST_F(ToolkitTranslationTest, QuestionBoxesSpeakPolishWhateverTheLocale)
{
    const struct {
        unsigned Flags;
        // Listed in sorted order, because the texts found are sorted before the comparison; the
        // order on screen is not checked.
        QStringList Buttons;
        const char* Press; // empty: Escape
        int Answer;
    } cases[] = {
        {Vcl::MB_YESNO | Vcl::MB_ICONQUESTION, {"Nie", "Tak"}, "Nie", Vcl::IDNO},
        {Vcl::MB_YESNOCANCEL | Vcl::MB_ICONQUESTION, {"Anuluj", "Nie", "Tak"}, "", Vcl::IDCANCEL},
        {Vcl::MB_OKCANCEL | Vcl::MB_ICONWARNING, {"Anuluj", "OK"}, "OK", Vcl::IDOK},
        {Vcl::MB_ABORTRETRYIGNORE | Vcl::MB_ICONERROR, {"Ponów", "Przerwij", "Zignoruj"}, "Ponów", Vcl::IDRETRY},
    };
    // Under the C locale the toolkit would have no reason to pick Polish by itself, so the first
    // round shows that the words come from the loaded translator.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Polish, QLocale::Poland)}) {
        QLocale::setDefault(locale);
        for (const auto& c : cases) {
            SCOPED_TRACE(locale.name().toStdString() + " " + c.Buttons.join(u'/').toStdString());
            QStringList shown;
            OnNextModal([&](QWidget* box) {
                if (c.Flags == (Vcl::MB_YESNO | Vcl::MB_ICONQUESTION)) {
                    Testing::SaveScreenshot(box, QStringLiteral("questionbox.png"));
                }
                // Stays null when no button bears the wanted text. An empty Press matches none,
                // which is how the cancel case comes to send Escape.
                QAbstractButton* press = nullptr;
                for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
                    shown << WithoutMnemonic(button->text());
                    if (WithoutMnemonic(button->text()) == QString::fromUtf8(c.Press))
                        press = button;
                }
                if (press)
                    QTest::mouseClick(press, Qt::LeftButton);
                else
                    QTest::keyClick(box, Qt::Key_Escape);
            });
            const int answer = Vcl::DialogService().MessageBox(QStringLiteral("Zapisać zmiany?"), QStringLiteral("qm"),
                                                               c.Flags);
            shown.sort();
            EXPECT_EQ(shown, c.Buttons);
            EXPECT_EQ(answer, c.Answer);
        }
    }
}

// A box with neither Cancel nor a lone OK has no answer for Esc or the close box, so both must
// leave it open. Yes/No stays until "Tak" is clicked and gives IDYES, while Retry/Cancel closes at
// once and gives IDCANCEL.
TEST_F(ToolkitTranslationTest, ABoxWithoutCancelWaitsForOneOfItsButtons)
{
    const struct {
        unsigned Flags;
        bool Closable; // Esc and the close box answer
        const char* Press; // the button pressed once they are tried
        int Answer;
    } cases[] = {
        {Vcl::MB_YESNO | Vcl::MB_ICONQUESTION, false, "Tak", Vcl::IDYES},
        {Vcl::MB_YESNO | Vcl::MB_ICONWARNING | Vcl::MB_DEFBUTTON2, false, "Tak", Vcl::IDYES},
        {Vcl::MB_ABORTRETRYIGNORE | Vcl::MB_ICONERROR, false, "Ponów", Vcl::IDRETRY},
        {Vcl::MB_OK | Vcl::MB_ICONINFORMATION, true, "", Vcl::IDOK},
        {Vcl::MB_RETRYCANCEL | Vcl::MB_ICONERROR, true, "", Vcl::IDCANCEL},
    };
    for (const auto& c : cases) {
        // A fresh box is opened for each way of closing, since the first one that works ends the
        // box.
        for (const bool byCloseBox : {false, true}) {
            SCOPED_TRACE(std::to_string(c.Flags) + (byCloseBox ? " close box" : " Esc"));
            bool stayed = false;
            bool closeBox = true;
            OnNextModal([&](QWidget* box) {
                // The frame must also say the same: the close button hint is present exactly when
                // closing would answer.
                closeBox = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
                if (byCloseBox)
                    Testing::CloseBoxThroughWindow(box);
                else
                    Testing::KeyThroughWindow(box, Qt::Key_Escape);
                // Read straight after the key or close, before a button is pressed; it also guards
                // the clicks below, so a box that has already closed gets none.
                stayed = box->isVisible();
                for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                    if (stayed && WithoutMnemonic(button->text()) == QString::fromUtf8(c.Press))
                        Testing::ClickThroughWindow(button);
            });
            const int answer = Vcl::DialogService().MessageBox(QStringLiteral("Zapisać zmiany?"), QStringLiteral("qm"),
                                                               c.Flags);
            EXPECT_EQ(stayed, !c.Closable);
            EXPECT_EQ(closeBox, c.Closable);
            EXPECT_EQ(answer, c.Answer);
        }
    }
}

// A desktop whose theme puts its icons on a dialog's standard buttons, as the X11 desktops' do
// (the offscreen platform's theme puts none): the style the program's style stands on while a
// test lasts.
class TThemeWithButtonIcons : public QProxyStyle {
public:
    TThemeWithButtonIcons() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Overrides this single hint and leaves the rest to Fusion, so icons are the one thing
        // that differs from the usual look.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Every box, chooser and the printer set-up shows plain text buttons, as the platform's message
// box and common dialogs do, whatever the desktop's theme would put on them.
TEST_F(ToolkitTranslationTest, BoxesChoosersAndThePrinterSetUpHavePlainTextButtons)
{
    Vcl::UseProgramStyle();
    // The program's style has to be a proxy for this test to work, as the theme is slipped in
    // beneath it. A theme set as the application's style would replace the very code under test.
    auto* style = dynamic_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    style->setBaseStyle(new TThemeWithButtonIcons);
    for (const Testing::TServiceDialog& c : Testing::ServiceDialogs()) {
        SCOPED_TRACE(c.Name);
        QStringList buttons;
        QStringList withIcons;
        OnNextModal([&](QWidget* dialog) {
            // Collected so that a dialog without a button box cannot pass: an empty list of
            // buttons with icons would prove nothing there.
            for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
                for (QAbstractButton* button : box->buttons())
                    buttons << button->text();
            // The callback renders a button to an image, so the judgement can rest on what is
            // painted and not just on the icon property.
            withIcons = Testing::ButtonsWithIcons(dialog, [](QWidget* button) { return button->grab().toImage(); });
            Testing::KeyThroughWindow(dialog, Qt::Key_Escape);
        });
        c.Open();
        EXPECT_FALSE(buttons.isEmpty());
        EXPECT_TRUE(withIcons.isEmpty()) << withIcons.join(u',').toStdString();
    }
    // setBaseStyle takes ownership and drops the theme with icons, which would otherwise stay
    // under the style for the tests that follow.
    style->setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

// A home of the test's own, with or without a documents folder.
class FileDialogTest : public ToolkitTranslationTest {
protected:
    void SetUp() override
    {
        ToolkitTranslationTest::SetUp();
        ASSERT_TRUE(FHome.isValid());
        FSaved = {qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME")};
        // On Unix the toolkit takes the home folder from HOME and looks for a relocated documents
        // folder in the configuration under XDG_CONFIG_HOME. Both point into the temporary home,
        // so the real user's settings cannot decide where a dialog opens.
        qputenv("HOME", QFile::encodeName(FHome.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(FHome.filePath(QStringLiteral(".config"))));
    }
    void TearDown() override
    {
        qputenv("HOME", FSaved.first);
        // qgetenv gives an empty array for an unset variable too, so an empty value is put back by
        // unsetting it.
        if (FSaved.second.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", FSaved.second);
        ToolkitTranslationTest::TearDown();
    }
    QString Documents() const { return FHome.filePath(QStringLiteral("Documents")); }

    QTemporaryDir FHome;
    QPair<QByteArray, QByteArray> FSaved;
};

TEST_F(FileDialogTest, TheSaveDialogSpeaksPolishAndOpensInTheDocumentsFolder)
{
    ASSERT_TRUE(QDir().mkpath(Documents()));
    Vcl::TFileChoice choice;
    choice.Filter = QStringLiteral("Pliki PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*");
    choice.DefaultExt = QStringLiteral("pdf");
    choice.FileName = QStringLiteral("raport.pdf");
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // A failed ASSERT leaves just this lambda; OnNextModal then closes the window and the test
        // goes on to the checks after the call.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Zapisz jako"));
        EXPECT_EQ(WithoutMnemonic(dialog->labelText(QFileDialog::LookIn)), QStringLiteral("Szukaj w:"));
        EXPECT_EQ(WithoutMnemonic(dialog->labelText(QFileDialog::FileName)), QStringLiteral("Nazwa pliku:"));
        EXPECT_EQ(WithoutMnemonic(dialog->labelText(QFileDialog::Accept)), QStringLiteral("Zapisz"));
        EXPECT_EQ(WithoutMnemonic(dialog->labelText(QFileDialog::Reject)), QStringLiteral("Anuluj"));
        EXPECT_EQ(dialog->directory().absolutePath(), Documents());
        Testing::SaveScreenshot(dialog, QStringLiteral("savefiledialog.png"));
        // Return accepts the proposed name as it stands, so the bare "raport.pdf" comes back with
        // the documents folder in front of it.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    ASSERT_TRUE(Vcl::DialogService().ChooseSaveFile(choice));
    EXPECT_EQ(choice.FileName, Documents() + QStringLiteral("/raport.pdf"));
}

// The folder comes from the caller's InitialDir, else from the path in FileName, else from the
// documents folder, else from the home folder. A bare "dane.csv" names no folder and so falls
// through to the documents folder, while a full path opens in "kopie" though the file itself does
// not exist.
TEST_F(FileDialogTest, TheOpenDialogStartsWhereTheCallerSaysElseInTheUsersFolder)
{
    const QString own = FHome.filePath(QStringLiteral("kopie"));
    ASSERT_TRUE(QDir().mkpath(own));
    const struct {
        const char* Name;
        QString InitialDir;
        QString FileName;
        bool WithDocuments;
        QString Expected;
    } cases[] = {
        {"nothing named", {}, {}, true, Documents()},
        {"a bare name", {}, QStringLiteral("dane.csv"), true, Documents()},
        {"the caller's folder", own, QStringLiteral("dane.csv"), true, own},
        {"a full path", {}, own + QStringLiteral("/dane.csv"), true, own},
        {"no documents folder", {}, {}, false, FHome.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The folder is made or removed per case, before the dialog opens; the case without it
        // comes last and needs it to exist for the removal.
        if (c.WithDocuments)
            ASSERT_TRUE(QDir().mkpath(Documents()));
        else
            ASSERT_TRUE(QDir(Documents()).removeRecursively());
        Vcl::TFileChoice choice;
        choice.Filter = QStringLiteral("Pliki CSV (*.csv)|*.csv");
        choice.InitialDir = c.InitialDir;
        choice.FileName = c.FileName;
        QString opened;
        OnNextModal([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                opened = dialog->directory().absolutePath();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        EXPECT_FALSE(Vcl::DialogService().ChooseOpenFile(choice));
        EXPECT_EQ(opened, c.Expected);
    }
}

// Choosing a file makes its folder the starting place for later dialogs, shared between saving and
// opening. The test sets that memory with one confirmed save, then reads it through cancelled
// dialogs, which do not alter it.
TEST_F(FileDialogTest, AFileDialogOpensInTheFolderOfTheFileChosenLast)
{
    ASSERT_TRUE(QDir().mkpath(Documents()));
    const QString other = FHome.filePath(QStringLiteral("deklaracje"));
    ASSERT_TRUE(QDir().mkpath(other));
    const QString chosen = other + QStringLiteral("/JPK_VAT_03_2024.xml");

    // The first one opens in the documents folder; the user gives a file of another folder.
    Vcl::TFileChoice first;
    first.Filter = QStringLiteral("Dokumenty XML (*.xml)|*.xml|Wszystkie pliki (*.*)|*.*");
    first.DefaultExt = QStringLiteral("xml");
    first.FileName = QStringLiteral("JPK_VAT_03_2024.xml");
    QString opened;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        opened = dialog->directory().absolutePath();
        // The name field is found by the object name the toolkit's own file dialog gives it, so
        // this relies on that dialog being shown and not a native one.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // Pasted over the proposed name, as a path is given whole.
        name->selectAll();
        // Inserting replaces the selected text, so the field holds just the full path and not the
        // proposed name with the path added to it.
        name->insert(chosen);
        QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_TRUE(Vcl::DialogService().ChooseSaveFile(first));
    EXPECT_EQ(opened, Documents());
    EXPECT_EQ(first.FileName, chosen);

    // The next ones whose callers name no folder open there, a cancelled one changing nothing;
    // once the folder is gone, in the documents folder again.
    const struct {
        const char* Name;
        bool Save;
        bool RemoveFolder;
        QString Expected;
    } cases[] = {
        {"a save dialog", true, false, other},
        {"an open dialog", false, false, other},
        {"the folder removed", false, true, Documents()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.RemoveFolder) {
            // Comes as the last case because the remembered folder is gone from here on. The
            // dialog must then notice that and fall back.
            ASSERT_TRUE(QDir(other).removeRecursively());
        }
        Vcl::TFileChoice next;
        next.Filter = first.Filter;
        // A bare name, and InitialDir stays unset: a folder in either would take precedence and
        // hide the remembered one.
        next.FileName = QStringLiteral("JPK_PKPIR_2024-03-01_2024-03-31.xml");
        // Two cases in a row expect the same folder, so a value left from the previous dialog
        // could pass for a new reading.
        opened.clear();
        OnNextModal([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                opened = dialog->directory().absolutePath();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        EXPECT_FALSE(c.Save ? Vcl::DialogService().ChooseSaveFile(next) : Vcl::DialogService().ChooseOpenFile(next));
        EXPECT_EQ(opened, c.Expected);
    }
}

TEST(ProgramIconTest, MdiChildrenAndDialogsShowTheProgramsIcon)
{
    // One flat opaque colour, so that scaling from 32 to 16 pixels leaves the same colour
    // throughout and the images can be compared exactly.
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(QColor(0x1f, 0x3f, 0x8f));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    // The icon belongs to the whole application, so the earlier one is kept and set again at the
    // end.
    const QIcon previous = QApplication::windowIcon();
    Vcl::SetProgramIcon(png);

    QMainWindow frame;
    auto* area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    // None of the three windows is given an icon of its own; what they report has to come from the
    // program's icon.
    QMdiSubWindow* child = area->addSubWindow(new QWidget);
    QDialog dialog;
    frame.show();
    child->show();
    // Images in different formats do not compare equal, so both sides are brought to ARGB32 first.
    const QImage expected = picture.scaled(16, 16).convertToFormat(QImage::Format_ARGB32);
    for (QWidget* window : {static_cast<QWidget*>(&frame), static_cast<QWidget*>(child), static_cast<QWidget*>(&dialog)}) {
        SCOPED_TRACE(window->metaObject()->className());
        EXPECT_EQ(window->windowIcon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32), expected);
    }
    // Something that is no picture leaves the icon as it was.
    Vcl::SetProgramIcon(QByteArray("not a picture"));
    EXPECT_EQ(child->windowIcon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32), expected);
    QApplication::setWindowIcon(previous);
}

} // namespace
