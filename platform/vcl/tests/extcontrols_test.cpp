#include "platform/testing/scrollbarlook.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/form.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/monthcalendar.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/programstyle.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/toolbar.h"
#include "platform/vcl/updown.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

TEST(UpDownTest, AStepStartsFromTheNumberTypedInTheField)
{
    struct Case {
        const char* Typed;
        int Direction;
        const char* Shown;
        int Position;
    };
    const Case cases[] = {
        {"8", +1, "9", 9},     // a number typed over the shown one
        {" 3 ", -1, "2", 2},   // blanks around it
        {"abc", +1, "6", 6},   // no number: from the position as it was
        {"", -1, "4", 4},      // an emptied field too
        {"10", +1, "10", 10},  // at the top of the range nothing moves
        {"15", -1, "4", 4},    // beyond the range: from the position as it was
    };
    for (const Case& c : cases) {
        Vcl::TForm form;
        auto* edit = new QLineEdit(&form);
        auto* upDown = new Vcl::TUpDown(&form);
        upDown->SetRange(1, 10);
        upDown->SetPosition(5);
        upDown->SetAssociate(edit);
        edit->setText(QString::fromLatin1(c.Typed));
        (c.Direction > 0 ? upDown->UpButton() : upDown->DownButton())->click();
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.Shown)) << c.Typed;
        EXPECT_EQ(upDown->Position(), c.Position) << c.Typed;
    }
    // The position the program sets is shown in the field, bounded by the range.
    Vcl::TForm form;
    auto* edit = new QLineEdit(&form);
    auto* upDown = new Vcl::TUpDown(&form);
    upDown->SetRange(1, 10);
    upDown->SetAssociate(edit);
    upDown->SetPosition(12);
    EXPECT_EQ(edit->text(), QStringLiteral("10"));
    upDown->DownButton()->click();
    EXPECT_EQ(edit->text(), QStringLiteral("9"));
}

// Attached to a field in a row of a window's layout, the arrows take the field's height, not
// the height of two arrow buttons stacked.
TEST(UpDownTest, AttachedToAFieldItIsAsHighAsTheField)
{
    // The row alone in its window, and a row that the window's layout gives more height than
    // the field needs: the arrows stand on the field's edge either way.
    for (const int windowHeight : {0, 200}) {
        Vcl::TForm form;
        auto* row = new QHBoxLayout(&form);
        auto* edit = new QLineEdit(&form);
        auto* upDown = new Vcl::TUpDown(&form);
        upDown->SetAssociate(edit);
        row->addWidget(edit);
        row->addStretch();
        if (windowHeight > 0)
            form.resize(200, windowHeight);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_EQ(upDown->height(), edit->height()) << windowHeight;
        EXPECT_EQ(upDown->y(), edit->y()) << windowHeight;
        EXPECT_EQ(upDown->UpButton()->height() + upDown->DownButton()->height(), upDown->height());
    }
}

// The classic control aligned to its buddy: it stands on the field's right edge, as high as
// the field, and the field gives up the up-down's width, so that the two take the room the
// window gave the field. The window or its layout moving or sizing the field again gives it a
// new room, and the up-down follows.
TEST(UpDownTest, AttachedToAFieldItTakesItsWidthFromTheFieldsRoomAndFollowsTheField)
{
    // The pair as it stands: the field's place and the up-down's, in their parent.
    const auto text = [](const QRect& r) {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    struct Pair {
        std::string Field;
        std::string Arrows;
    };
    const auto pairOf = [&](const QWidget* field, const QWidget* upDown) {
        return Pair{text(field->geometry()), text(upDown->geometry())};
    };
    // The room given to the field, shared: the field on the left, the arrows on the right.
    const auto expectShared = [&](const Pair& pair, const QRect& room, int arrows, const char* what) {
        EXPECT_EQ(pair.Field, text(QRect(room.topLeft(), QSize(room.width() - arrows, room.height())))) << what;
        EXPECT_EQ(pair.Arrows, text(QRect(room.x() + room.width() - arrows, room.y(), arrows, room.height()))) << what;
    };

    {
        // Placed by the window, before and after it is shown, and with a memo as the field.
        Vcl::TForm form;
        form.resize(300, 200);
        auto* edit = new QLineEdit(&form);
        auto* upDown = new Vcl::TUpDown(&form);
        upDown->SetAssociate(edit);
        edit->setGeometry(10, 20, 70, 24);
        auto* memo = new Vcl::TMemo(&form);
        memo->setGeometry(100, 20, 51, 24);
        auto* memoUpDown = new Vcl::TUpDown(&form);
        memoUpDown->SetAssociate(memo);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        expectShared(pairOf(edit, upDown), QRect(10, 20, 70, 24), Vcl::TUpDown::kWidth, "placed before showing");
        expectShared(pairOf(memo, memoUpDown), QRect(100, 20, 51, 24), Vcl::TUpDown::kWidth, "a memo");
        edit->move(30, 60);
        expectShared(pairOf(edit, upDown), QRect(30, 60, 70, 24), Vcl::TUpDown::kWidth, "moved");
        edit->setGeometry(30, 60, 90, 30);
        expectShared(pairOf(edit, upDown), QRect(30, 60, 90, 30), Vcl::TUpDown::kWidth, "sized anew");
        // A width of the up-down's own is taken from the same room; a height stays the field's.
        upDown->resize(20, 50);
        expectShared(pairOf(edit, upDown), QRect(30, 60, 90, 30), 20, "a wider up-down");
    }
    {
        // A field of a fixed width in a row of the window's layout, the up-down left out of it:
        // the layout gives the field its width, and the two take it, also when the window
        // grows and the layout places the row again.
        Vcl::TForm form;
        auto* column = new QVBoxLayout(&form);
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(QStringLiteral("Rok:"), &form);
        auto* edit = new QLineEdit(&form);
        edit->setFixedWidth(70);
        auto* upDown = new Vcl::TUpDown(&form);
        upDown->SetAssociate(edit);
        auto* after = new QLabel(QStringLiteral("szt."), &form);
        row->addWidget(label);
        row->addWidget(edit);
        row->addWidget(after);
        row->addStretch();
        column->addStretch();
        column->addLayout(row);
        form.resize(300, 100);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
        const QRect room(edit->x(), edit->y(), after->x() - row->spacing() - edit->x(), edit->height());
        EXPECT_EQ(room.width(), 70);
        expectShared(pairOf(edit, upDown), room, Vcl::TUpDown::kWidth, "in a row");
        form.resize(400, 300);
        QCoreApplication::processEvents();
        EXPECT_GT(edit->y(), room.y());
        expectShared(pairOf(edit, upDown), QRect(edit->x(), edit->y(), 70, edit->height()), Vcl::TUpDown::kWidth,
                     "the row placed again");
        EXPECT_EQ(after->x() - row->spacing(), upDown->geometry().right() + 1);
    }
}

// Typing in the field is the position: nothing copies it over while the user types, so the
// text stays as typed.
TEST(UpDownTest, ThePositionIsWhatTheFieldHoldsAndTypingLeavesTheTextAsTyped)
{
    struct Case {
        const char* Typed;
        int Position;
    };
    const Case cases[] = {
        {"05", 5},   // as typed, leading zero and all
        {"15", 7},   // beyond the range: the position set last, the text untouched
        {"x", 7},    // no number: the position set last
    };
    for (const Case& c : cases) {
        Vcl::TForm form;
        auto* edit = new Vcl::TEdit(&form);
        auto* upDown = new Vcl::TUpDown(&form);
        upDown->SetRange(1, 10);
        upDown->SetAssociate(edit);
        upDown->SetPosition(7);
        form.show();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.Typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.Typed));
        EXPECT_EQ(edit->cursorPosition(), int(qstrlen(c.Typed)));
        EXPECT_EQ(upDown->Position(), c.Position) << c.Typed;
    }
}

TEST(RadioButtonTest, ButtonsOfOneParentExcludeEachOtherAndCanAllBeCleared)
{
    Vcl::TForm form;
    auto* first = new Vcl::TRadioButton(&form);
    auto* second = new Vcl::TRadioButton(&form);
    first->SetChecked(true);
    second->SetChecked(true);
    EXPECT_FALSE(first->Checked());
    EXPECT_TRUE(second->Checked());
    second->SetChecked(false);
    EXPECT_FALSE(first->Checked());
    EXPECT_FALSE(second->Checked());
    // Window translation reaches the caption through the window text.
    second->SetWindowText(QStringLiteral("Poziomy"));
    EXPECT_EQ(second->Caption(), QStringLiteral("Poziomy"));
    EXPECT_TRUE(Vcl::ClassInheritsFrom(second->ClassType(), "TWinControl"));
}

// Tab stops at the chosen button of a group, whichever comes first and whether or not the
// group has had the focus; an arrow key moves the choice, and Tab then leaves from there.
TEST(RadioButtonTest, TabComesToTheChosenButtonOfTheGroup)
{
    Vcl::TForm form;
    auto* edit = new Vcl::TEdit(&form);
    auto* group = new Vcl::TGroupBox(&form);
    auto* first = new Vcl::TRadioButton(&form, group);
    auto* second = new Vcl::TRadioButton(&form, group);
    auto* after = new Vcl::TEdit(&form);
    edit->setGeometry(0, 0, 100, 20);
    group->setGeometry(0, 30, 200, 60);
    first->setGeometry(5, 5, 150, 20);
    second->setGeometry(5, 30, 150, 20);
    after->setGeometry(0, 100, 100, 20);
    second->SetChecked(true);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    Testing::KeyThroughWindow(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), second);
    Testing::KeyThroughWindow(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    Testing::KeyThroughWindow(&form, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), second);
    Testing::KeyThroughWindow(&form, Qt::Key_Up);
    EXPECT_TRUE(first->Checked());
    Testing::KeyThroughWindow(&form, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    Testing::KeyThroughWindow(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first);
    // The program's choice moves the stop too; a group with nothing chosen has none.
    second->SetChecked(true);
    edit->setFocus();
    Testing::KeyThroughWindow(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), second);
    second->SetChecked(false);
    edit->setFocus();
    Testing::KeyThroughWindow(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
}

// A window's code may move the focus to a button that is not chosen (a frame's entry handler
// does); the stop stays with the chosen one, so Tab into the group again comes to it.
TEST(RadioButtonTest, AButtonFocusedByCodeDoesNotTakeTheStopFromTheChosenOne)
{
    Vcl::TForm form;
    auto* edit = new Vcl::TEdit(&form);
    auto* group = new Vcl::TGroupBox(&form);
    auto* first = new Vcl::TRadioButton(&form, group);
    auto* second = new Vcl::TRadioButton(&form, group);
    edit->setGeometry(0, 0, 100, 20);
    group->setGeometry(0, 30, 200, 60);
    first->setGeometry(5, 5, 150, 20);
    second->setGeometry(5, 30, 150, 20);
    second->SetChecked(true);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    first->setFocus();
    edit->setFocus();
    Testing::KeyThroughWindow(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), second);
    EXPECT_TRUE(second->Checked());
    Testing::KeyThroughWindow(&form, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

// A button's click handler runs when the button becomes the chosen one, by the mouse, Space
// or an arrow key, and not when the chosen button is clicked again; an arrow key moves the
// focus before the choice, so a handler that sends the focus on to a field keeps it there.
TEST(RadioButtonTest, AClickIsAChangeOfChoiceAndArrowsMoveTheFocusFirst)
{
    Vcl::TForm form;
    auto* group = new Vcl::TGroupBox(&form);
    auto* first = new Vcl::TRadioButton(&form, group);
    auto* other = new Vcl::TRadioButton(&form, group);
    auto* field = new Vcl::TEdit(&form, group);
    group->setGeometry(0, 0, 200, 90);
    first->setGeometry(5, 5, 150, 20);
    other->setGeometry(5, 30, 150, 20);
    field->setGeometry(5, 60, 100, 20);
    first->SetChecked(true);
    QStringList clicks;
    QObject::connect(first, &QAbstractButton::clicked, [&] { clicks << QStringLiteral("first"); });
    QObject::connect(other, &QAbstractButton::clicked, [&] {
        clicks << QStringLiteral("other");
        field->setFocus();
    });
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QPoint box(6, 10);

    Testing::ClickThroughWindowAt(first, box);
    first->setFocus();
    Testing::KeyThroughWindow(&form, Qt::Key_Space);
    EXPECT_EQ(clicks, QStringList());
    EXPECT_TRUE(first->Checked());

    Testing::KeyThroughWindow(&form, Qt::Key_Down);
    EXPECT_TRUE(other->Checked());
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(clicks, QStringList{QStringLiteral("other")});

    other->setFocus();
    Testing::KeyThroughWindow(&form, Qt::Key_Up);
    EXPECT_TRUE(first->Checked());
    EXPECT_EQ(QApplication::focusWidget(), first);
    Testing::ClickThroughWindowAt(other, box);
    Testing::ClickThroughWindowAt(other, box);
    EXPECT_EQ(clicks, QStringList({QStringLiteral("other"), QStringLiteral("first"), QStringLiteral("other")}));
}

// A check box or radio button wider than its caption takes a click anywhere on it, the room
// right of a short caption included, as the classic button control does.
TEST(RadioButtonTest, AClickBesideAShortCaptionTicksOrChoosesTheButton)
{
    Vcl::TForm form;
    auto* tick = new Vcl::TCheckBox(&form, &form);
    auto* first = new Vcl::TRadioButton(&form, &form);
    auto* other = new Vcl::TRadioButton(&form, &form);
    tick->setText(QStringLiteral("FP"));
    first->SetCaption(QStringLiteral("A"));
    other->SetCaption(QStringLiteral("B"));
    tick->setGeometry(5, 5, 200, 20);
    first->setGeometry(5, 30, 200, 20);
    other->setGeometry(5, 55, 200, 20);
    first->SetChecked(true);
    form.resize(220, 90);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    int tickClicks = 0;
    QObject::connect(tick, &QCheckBox::clicked, &form, [&tickClicks] { ++tickClicks; });
    const QPoint beside(190, 10);

    Testing::ClickThroughWindowAt(tick, beside);
    EXPECT_TRUE(tick->Checked());
    EXPECT_EQ(tickClicks, 1);
    EXPECT_TRUE(tick->hasFocus());
    Testing::ClickThroughWindowAt(tick, beside);
    EXPECT_FALSE(tick->Checked());
    Testing::ClickThroughWindowAt(other, beside);
    EXPECT_TRUE(other->Checked());
    EXPECT_FALSE(first->Checked());
    // Outside the controls nothing changes.
    Testing::ClickThroughWindowAt(&form, QPoint(210, 10));
    EXPECT_FALSE(tick->Checked());
}

// The classic check box's Checked setter is a click when it changes the mark: OnClick runs as
// after the user's click; setting the mark it already has runs nothing.
TEST(CheckBoxTest, SettingCheckedByCodeIsAClickWhenItChangesTheMark)
{
    Vcl::TForm form;
    auto* tick = new Vcl::TCheckBox(&form, &form);
    tick->setText(QStringLiteral("Kolumna"));
    tick->setGeometry(5, 5, 200, 20);
    form.resize(220, 40);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QList<bool> clicks;
    tick->OnClick = [&clicks, tick](Vcl::TComponent* sender) {
        EXPECT_EQ(sender, static_cast<Vcl::TComponent*>(tick));
        clicks << tick->Checked();
    };

    tick->SetChecked(true);
    EXPECT_EQ(clicks, QList<bool>{true});
    tick->SetChecked(true);
    EXPECT_EQ(clicks, QList<bool>{true});
    tick->SetChecked(false);
    EXPECT_EQ(clicks, (QList<bool>{true, false}));
    // The user's click and Space are clicks too.
    Testing::ClickThroughWindow(tick);
    EXPECT_EQ(clicks, (QList<bool>{true, false, true}));
    Testing::KeyThroughWindow(&form, Qt::Key_Space);
    EXPECT_EQ(clicks, (QList<bool>{true, false, true, false}));
    EXPECT_FALSE(tick->Checked());
}

// A panel draws its bevel on the edges it is given: raised, light above and on the left and
// dark below and on the right (lowered the other way round); a flat edge shows the panel's
// face to its last pixel, and the inside reaches it.
TEST(PanelTest, TheBevelIsDrawnOnItsEdgesOnlyAndTheInsideReachesAFlatOne)
{
    using P = Vcl::TPanel;
    const struct {
        const char* name;
        int edges;
        P::TBevelCut cut;
    } cases[] = {
        {"all four", P::beAll, P::bvRaised},
        {"flat below", P::beLeft | P::beTop | P::beRight, P::bvRaised},
        {"flat above", P::beLeft | P::beRight | P::beBottom, P::bvRaised},
        {"lowered, flat below", P::beLeft | P::beTop | P::beRight, P::bvLowered},
        {"no edge", 0, P::bvRaised},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        P panel;
        panel.resize(120, 40);
        panel.SetBevelEdges(c.edges);
        panel.SetBevelOuter(c.cut); // set after the edges, the cut keeps them
        panel.show();
        QCoreApplication::processEvents();
        const QImage shot = panel.grab().toImage();
        const QPalette& colours = panel.palette();
        const QRgb upper = colours.color(c.cut == P::bvRaised ? QPalette::Light : QPalette::Dark).rgb();
        const QRgb lower = colours.color(c.cut == P::bvRaised ? QPalette::Dark : QPalette::Light).rgb();
        const QRgb face = colours.color(QPalette::Window).rgb();
        const auto edge = [&](int which, QRgb line) { return (c.edges & which) ? line : face; };
        EXPECT_EQ(shot.pixel(60, 0), edge(P::beTop, upper));
        EXPECT_EQ(shot.pixel(0, 20), edge(P::beLeft, upper));
        EXPECT_EQ(shot.pixel(60, 39), edge(P::beBottom, lower));
        EXPECT_EQ(shot.pixel(119, 20), edge(P::beRight, lower));
        const auto width = [&](int which) { return (c.edges & which) ? 1 : 0; };
        const QMargins bevel(width(P::beLeft), width(P::beTop), width(P::beRight), width(P::beBottom));
        EXPECT_EQ(panel.contentsRect(), QRect(0, 0, 120, 40).marginsRemoved(bevel));
    }
}

TEST(ScrollBoxTest, ScrollsOnlyWhenItsControlsDoNotFit)
{
    Vcl::TForm form;
    form.resize(300, 300);
    auto* box = new Vcl::TScrollBox(&form);
    box->setGeometry(0, 0, 200, 100);
    auto* near = new QCheckBox(box->Content());
    near->setGeometry(0, 10, 150, 20);
    box->UpdateContentSize();
    form.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());
    auto* far = new QCheckBox(box->Content());
    far->setGeometry(0, 400, 150, 20);
    box->UpdateContentSize();
    QCoreApplication::processEvents();
    EXPECT_TRUE(box->verticalScrollBar()->isVisible());
    EXPECT_EQ(box->Content()->height(), 420);
    box->SetAutoScroll(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());
}

// Tab goes from the control before the box straight to the first control in it, and on from
// the last one; a click on the box's empty area leaves the focus where it was.
TEST(ScrollBoxTest, IsNoTabStopItselfButItsControlsAre)
{
    Vcl::TForm form;
    form.resize(300, 300);
    auto* before = new Vcl::TEdit(&form);
    before->setGeometry(0, 0, 100, 24);
    auto* box = new Vcl::TScrollBox(&form);
    box->setGeometry(0, 40, 200, 100);
    auto* first = new QCheckBox(box->Content());
    first->setGeometry(0, 10, 150, 20);
    auto* second = new QCheckBox(box->Content());
    second->setGeometry(0, 40, 150, 20);
    box->UpdateContentSize();
    auto* after = new Vcl::TEdit(&form);
    after->setGeometry(0, 160, 100, 24);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    before->setFocus();
    const QList<QWidget*> expected = {first, second, after, before};
    for (QWidget* next : expected) {
        Testing::KeyThroughWindow(&form, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      box->Content()->mapTo(&form, QPoint(180, 80)));
    EXPECT_EQ(QApplication::focusWidget(), before);
}

// A group box given the focus by the program holds it, drawn as without it; Tab goes on from it
// to the first Tab stop inside it, or past it when it holds none, and Shift+Tab back to the
// control before it.
// A group box, a panel, a frame or a scroll box given the focus (by an arrow key or the program)
// holds it, showing no mark; Tab goes on from it to the first Tab stop inside it, past it when it
// holds none, and Shift+Tab to the control before it.
TEST(ContainerFocusTest, GivenTheFocusItHoldsItAndTabGoesToTheFirstControlInside)
{
    struct Kind {
        const char* Name;
        std::function<std::pair<QWidget*, QWidget*>(Vcl::TForm*)> Make; // the container, the parent inside it
    };
    const Kind kinds[] = {
        {"group box",
         [](Vcl::TForm* form) {
             auto* group = new Vcl::TGroupBox(form);
             group->SetCaption(QStringLiteral("Księgi"));
             return std::pair<QWidget*, QWidget*>{group, group};
         }},
        {"panel",
         [](Vcl::TForm* form) {
             auto* panel = new Vcl::TPanel(form);
             return std::pair<QWidget*, QWidget*>{panel, panel};
         }},
        {"frame",
         [](Vcl::TForm* form) {
             auto* frame = new Vcl::TFrame(form);
             return std::pair<QWidget*, QWidget*>{frame, frame};
         }},
        {"scroll box",
         [](Vcl::TForm* form) {
             auto* box = new Vcl::TScrollBox(form);
             return std::pair<QWidget*, QWidget*>{box, box->Content()};
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        Vcl::TForm form;
        form.resize(300, 200);
        auto* before = new Vcl::TButton(&form);
        before->setGeometry(5, 5, 100, 24);
        const auto [container, inside] = kind.Make(&form);
        container->setGeometry(5, 35, 250, 110);
        auto* hidden = new Vcl::TButton(&form, inside);
        hidden->setGeometry(10, 20, 80, 24);
        hidden->hide();
        auto* first = new Vcl::TEdit(&form, inside);
        first->setGeometry(10, 50, 100, 24);
        auto* second = new Vcl::TCheckBox(&form, inside);
        second->setGeometry(10, 80, 100, 20);
        auto* after = new Vcl::TEdit(&form);
        after->setGeometry(5, 160, 100, 24);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        before->setFocus();
        const QImage unfocused = container->grab().toImage();

        // The arrow on the button before it gives it the focus.
        Testing::KeyThroughWindow(&form, Qt::Key_Right);
        EXPECT_EQ(QApplication::focusWidget(), container);
        EXPECT_EQ(container->grab().toImage(), unfocused);
        Testing::KeyThroughWindow(&form, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), first);
        container->setFocus();
        Testing::KeyThroughWindow(&form, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), before);

        first->setEnabled(false);
        second->hide();
        container->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), container);
        Testing::KeyThroughWindow(&form, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), after);
    }
}

TEST(ScrollBoxTest, ASmoothBarStepsATenthOfTheViewPerArrowClick)
{
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        const bool vertical = orientation == Qt::Vertical;
        for (int length : {150, 300}) {
            SCOPED_TRACE(testing::Message() << (vertical ? "vertical " : "horizontal ") << length);
            Vcl::TForm form;
            form.resize(500, 400);
            auto* box = new Vcl::TScrollBox(&form);
            box->setGeometry(0, 0, vertical ? 200 : length, vertical ? length : 200);
            vertical ? box->SetVertScrollSmooth(true) : box->SetHorzScrollSmooth(true);
            auto* far = new QCheckBox(box->Content());
            far->setGeometry(vertical ? 0 : 2000, vertical ? 2000 : 0, 150, 20);
            box->UpdateContentSize();
            form.show();
            QCoreApplication::processEvents();
            QScrollBar* bar = vertical ? box->verticalScrollBar() : box->horizontalScrollBar();
            const auto tenth = [box, vertical] {
                return (vertical ? box->viewport()->height() : box->viewport()->width()) / 10;
            };
            ASSERT_TRUE(bar->isVisible());
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, Testing::AddLineArrow(bar));
            EXPECT_EQ(bar->value(), tenth());
            // Larger, the box steps farther.
            vertical ? box->resize(200, length + 100) : box->resize(length + 100, 200);
            QCoreApplication::processEvents();
            bar->setValue(0);
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, Testing::AddLineArrow(bar));
            EXPECT_EQ(bar->value(), tenth());
        }
    }
}

} // namespace

namespace {

TEST(ProgramStyleTest, AScrollBarDrawsItsThumbDarkerThanItsGrooveWhereItsValueIs)
{
    Vcl::TForm form; // every form brings the program style
    ASSERT_NE(dynamic_cast<Vcl::TProgramStyle*>(QApplication::style()), nullptr);
    EXPECT_EQ(Vcl::ApplicationStyleFamily(), QStringLiteral("fusion"));
    for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        QScrollBar bar(orientation, &form);
        bar.setRange(0, 100);
        bar.setPageStep(150);
        orientation == Qt::Vertical ? bar.setGeometry(0, 0, 16, 300) : bar.setGeometry(0, 0, 300, 16);
        bar.setValue(0);
        Testing::TDrawnThumb thumb = Testing::DrawnThumb(&bar);
        EXPECT_LT(thumb.Start, 0.05) << orientation;
        EXPECT_LT(thumb.End, 0.8) << orientation;
        bar.setValue(100);
        thumb = Testing::DrawnThumb(&bar);
        EXPECT_GT(thumb.Start, 0.2) << orientation;
        EXPECT_GT(thumb.End, 0.95) << orientation;
        bar.setRange(0, 0);
        EXPECT_FALSE(Testing::DrawnThumb(&bar).Drawn()) << orientation; // nothing to scroll: no thumb
    }
}

// An entry too long for the open list shows its beginning cut at the list's edge, as on the
// face of the box: what lies past the edge changes nothing the user sees (the toolkit's list
// put an ellipsis in the middle and showed the entry's end).
TEST(ProgramStyleTest, ADropDownListCutsALongEntryAtItsEdge)
{
    Vcl::TForm form;
    auto* box = new Vcl::TComboBox(&form, &form);
    const QString longName = QStringLiteral("Przedsiębiorstwo Łódź ").repeated(12);
    box->addItems({longName + QStringLiteral("sp. z o.o."), longName + QStringLiteral("spółka jawna"),
                   QStringLiteral("Domyślna")});
    box->SetItemIndex(2);
    box->setGeometry(10, 10, 160, 24);
    form.resize(200, 60);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    box->setFocus();
    Testing::KeyThroughWindow(&form, Qt::Key_F4);
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    auto row = [list](int index) {
        const QRect shown = list->visualRect(list->model()->index(index, 0)).intersected(list->viewport()->rect());
        return list->viewport()->grab(shown).toImage();
    };
    const QImage first = row(0);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first, row(1));
    box->hidePopup();
}

// A group box shows its parent's colour inside, on the form's face as on a coloured panel, with
// the platform's etched line (shadow, then light) round it from the middle of its title down;
// the style's own frame tinted its inside a shade darker.
TEST(ProgramStyleTest, AGroupBoxShowsItsParentsColourInside)
{
    Vcl::TForm form;
    form.resize(420, 160);
    auto* panel = new Vcl::TPanel(&form);
    panel->SetBevelOuter(Vcl::TPanel::bvNone);
    panel->setGeometry(210, 0, 210, 160);
    panel->setAutoFillBackground(true);
    QPalette teal = panel->palette();
    teal.setColor(QPalette::Window, Vcl::clTeal);
    panel->setPalette(teal);
    auto* onForm = new Vcl::TGroupBox(&form);
    onForm->setGeometry(10, 10, 190, 140);
    auto* onPanel = new Vcl::TGroupBox(&form, panel);
    onPanel->setGeometry(10, 10, 190, 140);
    for (Vcl::TGroupBox* group : {onForm, onPanel}) {
        group->SetCaption(QStringLiteral("Dane:"));
        auto* edit = new Vcl::TEdit(&form, group);
        edit->setGeometry(10, 20, 120, 24);
    }
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage picture = form.grab().toImage();
    for (Vcl::TGroupBox* group : {onForm, onPanel}) {
        SCOPED_TRACE(group == onForm ? "on the form" : "on a panel");
        const QColor parent = group->parentWidget()->palette().color(QPalette::Window);
        const QRect box(group->mapTo(&form, QPoint()), group->size());
        // Inside, below the field and on each side of it, the parent's colour and nothing else.
        for (const QPoint inside : {QPoint(5, 60), QPoint(95, 100), QPoint(185, 135), QPoint(150, 30)})
            EXPECT_EQ(picture.pixelColor(box.topLeft() + inside), parent) << inside.x() << ',' << inside.y();
        // The etched line along the left edge: the shadow, then the light; along the top it runs
        // through the middle of the title's row.
        const QRgb shadow = group->palette().color(QPalette::Dark).rgb();
        const QRgb light = group->palette().color(QPalette::Light).rgb();
        const int middle = box.top() + box.height() / 2;
        EXPECT_EQ(picture.pixel(box.left(), middle), shadow);
        EXPECT_EQ(picture.pixel(box.left() + 1, middle), light);
        int top = box.top();
        while (top < box.bottom() && picture.pixel(box.right() - 2, top) != shadow)
            ++top;
        EXPECT_NEAR(top - box.top(), group->fontMetrics().height() / 2.0, 1.0);
        EXPECT_EQ(picture.pixel(box.right() - 2, top + 1), light);
    }
}

// A drop-down list opens below its box with the rows the box allows (eight unless told
// otherwise) and scrolls the rest; a shorter list shows all its items.
TEST(ProgramStyleTest, ADropDownListShowsTheRowsItsBoxAllows)
{
    struct Case {
        int Items;
        int MaxVisible; // 0: as made
        int Rows;
    };
    const Case cases[] = {{30, 0, 8}, {30, 16, 16}, {5, 16, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Items << " items, " << c.MaxVisible);
        Vcl::TForm form;
        auto* box = new Vcl::TComboBox(&form, &form);
        for (int i = 0; i < c.Items; ++i)
            box->addItem(QStringLiteral("pozycja %1").arg(i));
        if (c.MaxVisible > 0)
            box->setMaxVisibleItems(c.MaxVisible);
        form.show();
        box->showPopup();
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(list->isVisible());
        const int rowHeight = list->sizeHintForRow(0);
        ASSERT_GT(rowHeight, 0);
        EXPECT_EQ((list->viewport()->height() + rowHeight / 2) / rowHeight, c.Rows);
        EXPECT_GE(list->window()->geometry().top(), box->mapToGlobal(QPoint(0, box->height())).y() - 1);
        box->hidePopup();
    }
}

} // namespace

namespace {

// The calendar speaks the program's Polish whatever the desktop's language: the month on its
// button and the week from Monday, under C.UTF-8 as under pl_PL.UTF-8.
// A tool button shows its action's hint while the pointer rests on it, and nothing for an action
// without one: its caption is no hint.
TEST(ToolBarTest, AButtonShowsItsActionsHintAndNothingWithoutOne)
{
    Vcl::TForm form;
    form.resize(300, 120);
    auto* bar = new Vcl::TToolBar(&form, &form);
    bar->SetButtonWidth(72);
    bar->SetButtonHeight(40);
    auto* hinted = new Vcl::TAction(&form);
    hinted->SetCaption(QStringLiteral("Księga..."));
    hinted->SetHint(QStringLiteral("Otwiera listę ksiąg"));
    auto* plain = new Vcl::TAction(&form);
    plain->SetCaption(QStringLiteral("Ustawienia..."));
    bar->AddAction(hinted);
    bar->AddAction(plain);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(hinted->Hint(), QStringLiteral("Otwiera listę ksiąg"));
    EXPECT_EQ(plain->Hint(), QString());
    EXPECT_EQ(Testing::HoverTextThroughWindow(bar->widgetForAction(hinted->Action())),
              QStringLiteral("Otwiera listę ksiąg"));
    EXPECT_EQ(Testing::HoverTextThroughWindow(bar->widgetForAction(plain->Action())), QString());
}

TEST(MonthCalendarTest, NamesTheMonthInPolishAndStartsTheWeekOnMonday)
{
    Vcl::TMonthCalendar calendar;
    calendar.setSelectedDate(QDate(2019, 3, 7));
    calendar.show();
    QStringList shown;
    for (QToolButton* button : calendar.findChildren<QToolButton*>())
        shown << button->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("marzec"))) << shown.join(u'|').toStdString();
    EXPECT_EQ(calendar.firstDayOfWeek(), Qt::Monday);
}

} // namespace
