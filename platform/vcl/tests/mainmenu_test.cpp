#include "platform/testing/windowinput.h"
#include "platform/vcl/form.h"
#include "platform/vcl/menus.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window with a menu bar of three titles, as a program's main window has it.
class MainMenuKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&FWindow);
        FBar = new QMenuBar(&FWindow);
        layout->setMenuBar(FBar);
        for (const char16_t* caption : {u"Księga", u"Kasa", u"Świadectwa", u"&Pomoc"}) {
            QMenu* menu = FBar->addMenu(QString::fromUtf16(caption));
            for (const char16_t* entry : {u"Księga przychodów...", u"Kasa...", u"Koniec"})
                menu->addAction(QString::fromUtf16(entry));
        }
        Vcl::UseMainMenuKeys(FBar);
        FWindow.show();
        FWindow.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FWindow));
    }
    QStringList Titles() const
    {
        QStringList titles;
        for (QAction* title : FBar->actions())
            titles << title->text();
        return titles;
    }

    Vcl::TForm FWindow;
    QMenuBar* FBar = nullptr;
};

TEST_F(MainMenuKeys, EachTitleGetsTheFirstLetterNoOtherTitleUsesAlsoWhenItsCaptionChanges)
{
    // A title's own hotkey stays and is taken first; a letter outside A-Z passes to the next.
    EXPECT_EQ(Titles(), QStringList({QStringLiteral("&Księga"), QStringLiteral("K&asa"),
                                     QStringLiteral("Ś&wiadectwa"), QStringLiteral("&Pomoc")}));
    FBar->actions().at(1)->setText(QStringLiteral("Pokwitowania"));
    EXPECT_EQ(Titles().at(1), QStringLiteral("P&okwitowania"));
}

TEST_F(MainMenuKeys, AltWithTheLetterOpensItsMenuAndAltAloneGoesToTheBar)
{
    QTest::keyClick(FWindow.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    ASSERT_NE(FBar->activeAction(), nullptr);
    EXPECT_EQ(FBar->activeAction(), FBar->actions().at(0));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Testing::KeyThroughWindow(&FWindow, Qt::Key_Escape);
    Testing::KeyThroughWindow(&FWindow, Qt::Key_A, Qt::AltModifier);
    QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open, FBar->actions().at(1)->menu());
    open->close();
}

// F10 goes to the menu bar from a control that has the keyboard, as Alt alone does: the first
// title lit and no menu open; the arrows go along the titles and Esc gives the keyboard back.
TEST_F(MainMenuKeys, F10GoesToTheMenuBarAndEscBackToTheControl)
{
    auto* field = new QLineEdit(&FWindow);
    FWindow.layout()->addWidget(field);
    field->show();
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    Testing::KeyThroughWindow(&FWindow, Qt::Key_F10);
    EXPECT_EQ(FBar->activeAction(), FBar->actions().at(0));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(field->text().isEmpty());
    Testing::KeyThroughWindow(&FWindow, Qt::Key_Right);
    EXPECT_EQ(FBar->activeAction(), FBar->actions().at(1));
    Testing::KeyThroughWindow(&FWindow, Qt::Key_Escape);
    EXPECT_EQ(FBar->activeAction(), nullptr);
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(MainMenuKeys, TheEntriesOfAnOpenMenuHaveTheirHotkeysAndKeepTheirCaptionsOtherwise)
{
    QMenu* menu = FBar->actions().at(0)->menu();
    QStringList triggered;
    QObject::connect(menu, &QMenu::triggered, menu, [&](QAction* entry) { triggered << entry->text(); });
    Testing::KeyThroughWindow(&FWindow, Qt::Key_K, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), menu);
    QStringList shown;
    for (QAction* entry : menu->actions())
        shown << entry->text();
    EXPECT_EQ(shown, QStringList({QStringLiteral("&Księga przychodów..."), QStringLiteral("K&asa..."),
                                  QStringLiteral("K&oniec")}));
    Testing::KeyThroughWindow(menu, Qt::Key_O);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The command runs under its own caption.
    EXPECT_EQ(triggered, QStringList{QStringLiteral("Koniec")});
    EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("Kasa..."));
}

} // namespace
