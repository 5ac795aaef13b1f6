#include "foundation/windows/baseform.h"
#include "foundation/windows/calendarwnd.h"
#include "foundation/windows/custommessagewndbase.h"
#include "foundation/windows/editmenu.h"

#include "platform/testing/windowinput.h"
#include "platform/vcl/application.h"
#include "platform/vcl/image.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/monthcalendar.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/windowframe.h"
#include "recordingdialogservice.h"
#include "windowtestfixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

TEST(BaseForm, FindParentFormWalksTheParentsNeverTheControlItself)
{
    TBaseForm form;
    auto* panel = new Vcl::TPanel(&form);
    auto* edit = new Vcl::TEdit(&form, panel);
    auto* direct = new Vcl::TButton(&form);
    Vcl::TPanel orphan;
    auto* lonely = new Vcl::TEdit(nullptr, &orphan);
    EXPECT_EQ(form.FindParentForm(direct), &form);
    EXPECT_EQ(form.FindParentForm(edit), &form);
    EXPECT_EQ(form.FindParentBaseForm(edit), &form);
    EXPECT_EQ(form.FindParentForm(lonely), nullptr);
    EXPECT_EQ(form.FindParentForm(&form), nullptr);
    // A plain form is a form but not a base form.
    Vcl::TForm plain;
    auto* inPlain = new Vcl::TButton(nullptr, &plain);
    EXPECT_EQ(form.FindParentForm(inPlain), &plain);
    EXPECT_EQ(form.FindParentBaseForm(inPlain), nullptr);
    delete lonely;
}

TEST(BaseForm, AWindowHasNoParentFormEvenWhenTheToolkitNestsIt)
{
    // A window's parents end at the window: an MDI child stands in its main window's client
    // area and a window on its own may be tied to the window it was opened from, yet neither
    // is a control of that window.
    TBaseForm probe;
    Vcl::TForm mainWnd;
    auto* area = new QMdiArea(&mainWnd);
    auto* child = new TBaseForm;
    area->addSubWindow(child);
    auto* onChild = new Vcl::TEdit(child);
    TBaseForm opened(nullptr, &mainWnd);
    opened.setWindowFlags(Qt::Dialog);
    ASSERT_TRUE(opened.isWindow());
    const struct {
        const char* name;
        QWidget* control;
        Vcl::TForm* form;
        TBaseForm* baseForm;
    } cases[] = {
        {"mdi child", child, nullptr, nullptr},
        {"window opened from another", &opened, nullptr, nullptr},
        {"control on an mdi child", onChild, child, child},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(probe.FindParentForm(c.control), c.form);
        EXPECT_EQ(probe.FindParentBaseForm(c.control), c.baseForm);
    }
}

TEST(BaseForm, CentresOnTheDesktopAndNeverPastItsTopLeft)
{
    // Windows no window system has framed yet, as the first ones a program shows: the frames
    // given to the windows of earlier tests are forgotten, else they would be expected here.
    Vcl::SetWindowFrameReport({});
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    TBaseForm small;
    small.resize(301, 201);
    small.CenterOnDesktop();
    EXPECT_EQ(small.pos(), QPoint(desktop.width() / 2 + desktop.left() - 301 / 2,
                                  desktop.height() / 2 + desktop.top() - 201 / 2));
    TBaseForm large;
    large.resize(desktop.width() + 400, desktop.height() + 300);
    large.CenterOnDesktop();
    EXPECT_EQ(large.pos(), desktop.topLeft());
}

// An MDI child is centred on the main window's whole client area, its tool bar and status bar
// included, its place counted in the MDI client area below the tool bar; one larger than the
// main window stops at the desktop's left and top.
TEST(BaseForm, AnMdiChildCentresOnItsMainWindowsClientArea)
{
    Vcl::TForm mainWnd;
    mainWnd.resize(800, 600);
    auto* area = new QMdiArea(&mainWnd);
    area->setGeometry(0, 40, 800, 530);
    mainWnd.show();
    Vcl::Application()->SetMDIClient(area);
    const auto unset = qScopeGuard([] { Vcl::Application()->SetMDIClient(nullptr); });
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const struct {
        const char* name;
        QSize size;
        QPoint placed;
    } cases[] = {
        {"smaller", QSize(301, 201), QPoint((800 - 301) / 2, (600 - 201) / 2)},
        {"larger than the main window", QSize(1000, 900),
         QPoint(std::max(desktop.left(), (800 - 1000) / 2), std::max(desktop.top(), (600 - 900) / 2))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* child = new TBaseForm;
        child->SetFormStyle(Vcl::fsMDIChild);
        QMdiSubWindow* sub = child->MDISubWindow();
        ASSERT_NE(sub, nullptr);
        sub->resize(c.size);
        child->CenterOnDesktop();
        EXPECT_EQ(sub->pos(), c.placed);
        EXPECT_EQ(sub->size(), c.size);
        delete child;
    }
}

TEST(BaseForm, MakeActiveRestoresTheWindowWhateverItsStateAndBringsItToTheFront)
{
    const struct {
        const char* name;
        Qt::WindowStates state;
    } cases[] = {{"maximised", Qt::WindowMaximized}, {"minimised", Qt::WindowMinimized}, {"normal", Qt::WindowNoState}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TBaseForm other;
        other.setGeometry(500, 400, 200, 150);
        TBaseForm form;
        form.setGeometry(100, 120, 300, 200);
        form.show();
        form.setWindowState(c.state);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        form.MakeActive();
        EXPECT_EQ(form.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen), 0);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_EQ(form.geometry(), QRect(100, 120, 300, 200));
    }
}

TEST(BaseForm, MakeActiveRestoresAMaximisedMdiChild)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    auto* child = new TBaseForm;
    QMdiSubWindow* sub = area.addSubWindow(child);
    sub->setGeometry(20, 30, 301, 201);
    sub->showMaximized();
    ASSERT_TRUE(sub->isMaximized());
    child->MakeActive();
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), QRect(20, 30, 301, 201));
    EXPECT_EQ(area.activeSubWindow(), sub);
}

TEST(BaseForm, KeepsItsIdentityForTheTextLibrary)
{
    TBaseForm form;
    EXPECT_EQ(form.ClassName(), QStringLiteral("TBaseForm"));
    EXPECT_TRUE(form.InheritsFrom("TForm"));
    EXPECT_EQ(form.Name(), QStringLiteral("BaseForm"));
    EXPECT_NE(dynamic_cast<Vcl::ShellLoadHooks*>(static_cast<Vcl::TComponent*>(&form)), nullptr);
}

TEST(CustomMessageWnd, AnEmptyMessageLeavesTheIconsHeight)
{
    TCustomMessageWndBase wnd;
    EXPECT_EQ(wnd.width(), 645);
    const int iconHeight = wnd.IconImage->height();
    EXPECT_EQ(wnd.height(), 2 * 16 + iconHeight + 65);
    EXPECT_EQ(wnd.MessagePanel->x(), 2 * 16 + wnd.IconImage->width());
    EXPECT_EQ(wnd.MessagePanel->width(), 645 - wnd.MessagePanel->x() - 16);

    wnd.SetIconResID(TCustomMessageWndBase::IDI_QUESTION);
    EXPECT_EQ(wnd.IconResID(), TCustomMessageWndBase::IDI_QUESTION);
    EXPECT_FALSE(wnd.IconImage->Picture().isNull());
    EXPECT_EQ(wnd.height(), 2 * 16 + wnd.IconImage->height() + 65);
}

TEST(CustomMessageWnd, ALongMessageMakesTheWindowTaller)
{
    TCustomMessageWndBase wnd;
    const int before = wnd.height();
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("Księga przychodów i rozchodów zamknięta. ");
    wnd.SetMessage(text);
    EXPECT_EQ(wnd.MessageLabel->text(), text);
    EXPECT_GT(wnd.height(), before);
    EXPECT_EQ(wnd.height(), 2 * 16 + wnd.MessagePanel->height() + 65);
    EXPECT_EQ(wnd.ButtonsPanel->y() + wnd.ButtonsPanel->height(), wnd.height());
}

// The window's OnResize runs once at the end of each layout, the new height already taken.
TEST(CustomMessageWnd, ItsResizeHandlerRunsOnceAfterEachLayoutAtTheNewHeight)
{
    TCustomMessageWndBase wnd;
    std::vector<int> seen;
    wnd.OnResize = [&wnd, &seen](Vcl::TComponent* sender) {
        EXPECT_EQ(sender, &wnd);
        seen.push_back(wnd.height());
    };
    const int empty = wnd.height();
    wnd.SetMessage(QStringLiteral("Księga przychodów i rozchodów zamknięta. ").repeated(40));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_GT(seen.back(), empty);
    EXPECT_EQ(seen.back(), wnd.height());
    wnd.SetIconResID(TCustomMessageWndBase::IDI_EXCLAMATION);
    EXPECT_EQ(seen.size(), 2u);
    // Shown, the new height the layout gives the window reaches the handler once, as it is.
    wnd.show();
    const std::size_t shown = seen.size();
    wnd.SetMessage(QString());
    EXPECT_EQ(seen.size(), shown + 1);
    const int iconOnly = 2 * 16 + wnd.IconImage->height() + 65;
    EXPECT_EQ(seen.back(), iconOnly);
    EXPECT_EQ(wnd.height(), iconOnly);
}

TEST(CustomMessageWnd, HasADialogBorderAndStillFollowsItsMessageWhileShown)
{
    TCustomMessageWndBase wnd;
    EXPECT_EQ(wnd.BorderStyle(), Vcl::bsDialog);
    wnd.show();
    // The user cannot size it ...
    EXPECT_EQ(wnd.minimumSize(), wnd.size());
    EXPECT_EQ(wnd.maximumSize(), wnd.size());
    // ... but a new message still lays it out: taller for a long one, back for a short one.
    const int empty = wnd.height();
    wnd.SetMessage(QStringLiteral("Kopia zapasowa danych firmy została zapisana. ").repeated(30));
    EXPECT_GT(wnd.height(), empty);
    // Measured in the label's own font, so that no line of it is cut off.
    EXPECT_GE(wnd.MessagePanel->height(), wnd.MessageLabel->heightForWidth(wnd.MessagePanel->width()));
    EXPECT_EQ(wnd.height(), 2 * 16 + wnd.MessagePanel->height() + 65);
    EXPECT_EQ(wnd.ButtonsPanel->y() + wnd.ButtonsPanel->height(), wnd.height());
    EXPECT_EQ(wnd.maximumSize(), wnd.size());
    wnd.SetMessage(QString());
    EXPECT_EQ(wnd.height(), empty);
    EXPECT_EQ(wnd.width(), 645);
}

class CalendarTest : public WindowTestFixture {};

TEST_F(CalendarTest, OkStoresTheDateAndWritesTheField)
{
    TRecordingDialogService service;
    TCalendarWnd wnd;
    Translate(&wnd);
    EXPECT_EQ(wnd.Caption(), QStringLiteral("Wybierz datę"));
    EXPECT_EQ(wnd.BCancel->Caption(), QStringLiteral("Anuluj"));
    Vcl::TEdit edit;
    edit.setText(QStringLiteral("bez zmian"));
    TDateTime date = EncodeDate(2024, 3, 9);

    service.OnModal = [&](Vcl::TForm&) {
        EXPECT_EQ(wnd.Calendar->selectedDate(), QDate(2024, 3, 9));
        QTest::mouseClick(wnd.BCancel, Qt::LeftButton);
    };
    EXPECT_FALSE(wnd.PickDateToEditField(date, &edit));
    EXPECT_EQ(edit.text(), QStringLiteral("bez zmian"));
    EXPECT_EQ(double(date), double(EncodeDate(2024, 3, 9)));

    service.OnModal = [&](Vcl::TForm&) {
        wnd.Calendar->setSelectedDate(QDate(2024, 12, 31));
        QTest::mouseClick(wnd.BOK, Qt::LeftButton);
    };
    EXPECT_TRUE(wnd.PickDateToEditField(date, &edit));
    EXPECT_EQ(edit.text(), QStringLiteral("31.12.2024"));
    EXPECT_EQ(double(date), double(EncodeDate(2024, 12, 31)));
}

// The picker is left only through its buttons: Enter, Esc and a double-click on a day pick
// nothing and close nothing.
TEST_F(CalendarTest, EnterEscAndADoubleClickOnADayLeaveThePickerOpen)
{
    TRecordingDialogService service;
    TCalendarWnd wnd;
    Translate(&wnd);
    Vcl::TEdit edit;
    edit.setText(QStringLiteral("bez zmian"));
    TDateTime date = EncodeDate(2024, 3, 9);
    QStringList stillOpen;
    service.OnModal = [&](Vcl::TForm&) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
        auto* days = wnd.Calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        ASSERT_TRUE(days);
        QModelIndex twentieth;
        for (int row = 0; row < days->model()->rowCount() && !twentieth.isValid(); ++row)
            for (int column = 0; column < days->model()->columnCount(); ++column) {
                const QModelIndex cell = days->model()->index(row, column);
                if (cell.data().toString() == QStringLiteral("20"))
                    twentieth = cell;
            }
        ASSERT_TRUE(twentieth.isValid());
        QWindow* handle = wnd.windowHandle();
        const QPoint at = days->viewport()->mapTo(&wnd, days->visualRect(twentieth).center());
        QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
        if (wnd.isVisible() && wnd.ModalResult() == Vcl::mrNone)
            stillOpen << QStringLiteral("double-click");
        EXPECT_EQ(wnd.Calendar->selectedDate(), QDate(2024, 3, 20));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            Testing::KeyThroughWindow(&wnd, key);
            QApplication::processEvents();
            if (wnd.isVisible() && wnd.ModalResult() == Vcl::mrNone)
                stillOpen << QKeySequence(key).toString();
        }
        EXPECT_TRUE(days->hasFocus());
        Testing::ClickThroughWindow(wnd.BOK);
    };
    EXPECT_TRUE(wnd.PickDateToEditField(date, &edit));
    EXPECT_EQ(stillOpen.join(QStringLiteral(", ")).toStdString(), "double-click, Return, Enter, Esc");
    EXPECT_EQ(edit.text(), QStringLiteral("20.03.2024"));
    EXPECT_EQ(double(date), double(EncodeDate(2024, 3, 20)));
}

// The picker's design makes neither button the default one: "OK" is drawn as any button of the
// window with its caption and size.
TEST_F(CalendarTest, OkIsDrawnAsAPlainButton)
{
    TRecordingDialogService service;
    TCalendarWnd wnd;
    Translate(&wnd);
    TDateTime date = EncodeDate(2024, 3, 9);
    service.OnModal = [&](Vcl::TForm&) {
        wnd.Calendar->setFocus();
        QApplication::processEvents();
        Vcl::TButton plain(nullptr, wnd.Panel);
        plain.SetCaption(wnd.BOK->Caption());
        plain.setGeometry(QRect(QPoint(0, 0), wnd.BOK->size()));
        plain.show();
        QApplication::processEvents();
        ASSERT_FALSE(wnd.BOK->hasFocus());
        EXPECT_EQ(wnd.BOK->grab().toImage(), plain.grab().toImage());
        QTest::mouseClick(wnd.BCancel, Qt::LeftButton);
    };
    EXPECT_FALSE(wnd.PickDateToEditField(date, nullptr));
}

class EditMenuTest : public ::testing::Test {
protected:
    void SetUp() override { TEditMenu::UseSharedMenu(true); }
    void TearDown() override { TEditMenu::UseSharedMenu(false); }
};

QStringList Enabled(const TEditMenu& menu)
{
    QStringList names;
    for (Vcl::TMenuItem* item : {menu.FSelectAll, menu.FCopy, menu.FCut, menu.FPaste, menu.FDelete}) {
        if (item->Action()->isEnabled())
            names << item->Name();
    }
    return names;
}

TEST_F(EditMenuTest, ItemsInTheirOrderWithNamesAndShortcuts)
{
    TEditMenu menu;
    QStringList names, captions, shortcuts;
    for (int i = 0; i < menu.ComponentCount(); ++i) {
        auto* item = static_cast<Vcl::TMenuItem*>(menu.Components(i));
        names << item->Name();
        captions << item->Caption();
        shortcuts << item->Action()->shortcut().toString(QKeySequence::PortableText);
    }
    EXPECT_EQ(names, QStringList({"SelectAll", "N1", "Copy", "Cut", "Paste", "Delete"}));
    EXPECT_EQ(captions, QStringList({"&Zaznacz wszystko", "-", "&Kopiuj", "&Wytnij", "W&klej", "&Usuń"}));
    EXPECT_EQ(shortcuts, QStringList({"Ctrl+A", "", "Ctrl+C", "Ctrl+X", "Ctrl+V", ""}));
    EXPECT_TRUE(menu.Menu()->actions().at(1)->isSeparator());
}

TEST_F(EditMenuTest, ItemsFollowTheFocusedField)
{
    TEditMenu& menu = *GetEditMenu();
    auto* form = new TBaseForm(Vcl::Application());
    auto* readOnly = new Vcl::TEdit(form);
    readOnly->setReadOnly(true);
    readOnly->setText(QStringLiteral("NIP 123"));
    auto* empty = new Vcl::TEdit(form);
    empty->move(0, 40);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));

    readOnly->setFocus();
    readOnly->setSelection(0, 3);
    menu.DoPopup();
    EXPECT_EQ(Enabled(menu), QStringList({"SelectAll", "Copy"}));

    QApplication::clipboard()->setText(QStringLiteral("wklejka"));
    empty->setFocus();
    menu.DoPopup();
    EXPECT_EQ(Enabled(menu), QStringList({"Paste"}));
    menu.FPaste->Action()->trigger();
    EXPECT_EQ(empty->text(), QStringLiteral("wklejka"));
    menu.DoPopup(); // each use opens the menu anew
    menu.FSelectAll->Action()->trigger();
    menu.DoPopup();
    EXPECT_EQ(Enabled(menu), QStringList({"SelectAll", "Copy", "Cut", "Paste", "Delete"}));
    menu.FDelete->Action()->trigger();
    EXPECT_EQ(empty->text(), QString());
    delete form;
}

TEST_F(EditMenuTest, ACombosSelectionIsCutAndADropDownListCountsAsReadOnly)
{
    TEditMenu& menu = *GetEditMenu();
    auto* form = new TBaseForm(Vcl::Application());
    auto* editable = new Vcl::TComboBox(form);
    editable->setEditable(true);
    editable->SetWindowText(QStringLiteral("Gdańsk"));
    auto* list = new Vcl::TComboBox(form);
    list->addItems({QStringLiteral("miesięcznie"), QStringLiteral("kwartalnie")});
    list->move(0, 40);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QApplication::clipboard()->setText(QStringLiteral("schowek"));

    list->setFocus();
    menu.DoPopup();
    EXPECT_EQ(Enabled(menu), QStringList({"SelectAll"}));

    editable->setFocus();
    editable->lineEdit()->setSelection(0, 3);
    menu.DoPopup();
    EXPECT_EQ(Enabled(menu), QStringList({"SelectAll", "Copy", "Cut", "Paste", "Delete"}));
    menu.FCut->Action()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Gda"));
    EXPECT_EQ(editable->currentText(), QStringLiteral("ńsk"));
    menu.FSelectAll->Action()->trigger();
    menu.FPaste->Action()->trigger();
    EXPECT_EQ(editable->currentText(), QStringLiteral("Gda"));
    delete form;
}

TEST(EditMenu, WhereFieldsHaveTheirOwnMenusTheSharedOneStaysEmptyAndUnattached)
{
    ASSERT_TRUE(TEditMenu::IsWindows7());
    TEditMenu menu;
    EXPECT_EQ(menu.ComponentCount(), 0);
    TBaseForm form;
    auto* edit = new Vcl::TEdit(&form);
    TEditMenu::AttachToControls(&form);
    EXPECT_EQ(edit->contextMenuPolicy(), Qt::DefaultContextMenu);
}

} // namespace
