// Where the focus goes in a window as on the classic platform: frames are passed through by Tab
// and told when the focus comes in from outside or goes out, as every control is told when it
// is entered and left; arrows and speed buttons take none; the arrow keys on a button, a check
// box or a container holding the focus go round the controls of its own parent.
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/form.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/toolbar.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/progressbar.h"
#include "platform/vcl/updown.h"
#include "platform/vcl/xmlview.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <QMenu>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window of an edit, a frame of two edits (the second inside a frame of its own) and an edit.
class FrameFocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Before = new Vcl::TEdit(&Form);
        Before->SetName(QStringLiteral("Before"));
        Outer = new Vcl::TFrame(&Form);
        Outer->SetName(QStringLiteral("Outer"));
        First = new Vcl::TEdit(Outer);
        First->SetName(QStringLiteral("First"));
        Inner = new Vcl::TFrame(Outer);
        Inner->SetName(QStringLiteral("Inner"));
        Second = new Vcl::TEdit(Inner);
        Second->SetName(QStringLiteral("Second"));
        After = new Vcl::TEdit(&Form);
        After->SetName(QStringLiteral("After"));
        for (Vcl::TFrame* frame : {Outer, Inner}) {
            frame->OnEnter = [this](Vcl::TComponent* sender) { Log << sender->Name() + QStringLiteral("+"); };
            frame->OnExit = [this](Vcl::TComponent* sender) { Log << sender->Name() + QStringLiteral("-"); };
        }
        Show(&Form);
    }
    static void Show(QWidget* window)
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // Presses the key in the focused control; the name of the control that has the focus then.
    QString Press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        auto* focused = dynamic_cast<Vcl::TComponent*>(QApplication::focusWidget());
        return focused ? focused->Name() : QString();
    }

    Vcl::TForm Form;
    Vcl::TEdit* Before;
    Vcl::TFrame* Outer;
    Vcl::TEdit* First;
    Vcl::TFrame* Inner;
    Vcl::TEdit* Second;
    Vcl::TEdit* After;
    QStringList Log;
};

TEST_F(FrameFocusTest, TabPassesThroughTheFramesAndEachIsEnteredAndLeftOnceFromOutside)
{
    Before->setFocus();
    Log.clear();
    EXPECT_EQ(Press(Qt::Key_Tab), "First");
    EXPECT_EQ(Log, QStringList{"Outer+"});
    EXPECT_EQ(Press(Qt::Key_Tab), "Second");
    EXPECT_EQ(Press(Qt::Key_Tab), "After");
    EXPECT_EQ(Press(Qt::Key_Backtab), "Second");
    EXPECT_EQ(Press(Qt::Key_Backtab), "First");
    EXPECT_EQ(Press(Qt::Key_Backtab), "Before");
    // The inner frame is left before the outer one, and the outer entered before the inner.
    EXPECT_EQ(Log, (QStringList{"Outer+", "Inner+", "Inner-", "Outer-", "Outer+", "Inner+", "Inner-", "Outer-"}));
}

TEST_F(FrameFocusTest, TakingTheWindowBackEntersNothing)
{
    Second->setFocus();
    ASSERT_EQ(Log, (QStringList{"Outer+", "Inner+"}));
    QWidget other;
    Show(&other);
    Show(&Form);
    EXPECT_TRUE(Second->hasFocus());
    // Shown again, as a dialog opened once more.
    Form.hide();
    Show(&other);
    Show(&Form);
    EXPECT_TRUE(Second->hasFocus());
    EXPECT_EQ(Log, (QStringList{"Outer+", "Inner+"}));
    // A click moves the focus as Tab does.
    QTest::mouseClick(After, Qt::LeftButton);
    EXPECT_EQ(Log, (QStringList{"Outer+", "Inner+", "Inner-", "Outer-"}));
}

// A frame that is a stop of Tab itself and hands the focus on when it holds it, as the
// program's frames do: Shift+Tab from inside stops on the frame and then leaves it.
TEST_F(FrameFocusTest, AFrameThatIsATabStopHandsTheFocusOnOnlyWhenEntered)
{
    Outer->setFocusPolicy(Qt::TabFocus);
    Outer->OnEnter = [this](Vcl::TComponent*) {
        Log << QStringLiteral("Outer+");
        if (Outer->hasFocus())
            Second->setFocus();
    };
    Before->setFocus();
    Log.clear();
    EXPECT_EQ(Press(Qt::Key_Tab), "Second");
    EXPECT_EQ(Press(Qt::Key_Backtab), "First");
    EXPECT_EQ(Press(Qt::Key_Backtab), "Outer");
    EXPECT_EQ(Press(Qt::Key_Backtab), "Before");
    EXPECT_EQ(Log, (QStringList{"Outer+", "Inner+", "Inner-", "Outer-"}));
}

// An edit is left when the focus moves to another control of its window, by Tab or a click,
// never when a dialog or another window takes the keyboard for a while; taking the window back
// enters nothing.
TEST(ControlFocusTest, AnEditIsLeftAndEnteredOnlyByMovesWithinItsWindow)
{
    Vcl::TForm form;
    QStringList log;
    QList<Vcl::TEdit*> edits;
    for (const char* name : {"First", "Second"}) {
        auto* edit = new Vcl::TEdit(&form);
        edit->SetName(QString::fromLatin1(name));
        edit->setGeometry(10, 10 + 30 * int(edits.size()), 200, 24);
        edit->OnEnter = [&log](Vcl::TComponent* sender) { log << sender->Name() + QStringLiteral("+"); };
        edit->OnExit = [&log](Vcl::TComponent* sender) { log << sender->Name() + QStringLiteral("-"); };
        edits << edit;
    }
    form.resize(220, 80);
    edits[0]->setFocus();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(log, QStringList{"First+"});

    // A dialog over the window takes the keyboard and gives it back.
    Vcl::TForm dialog;
    auto* answer = new Vcl::TEdit(&dialog);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_TRUE(answer->hasFocus());
    dialog.hide();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(edits[0]->hasFocus());
    EXPECT_EQ(log, QStringList{"First+"});

    Testing::KeyThroughWindow(&form, Qt::Key_Tab);
    Testing::ClickThroughWindow(edits[0]);
    EXPECT_EQ(log, (QStringList{"First+", "First-", "Second+", "Second-", "First+"}));
}

// Tab walks the controls in the order they were made, Shift+Tab back, and a memo passes Tab on.
// Of a group of radio buttons only the chosen one is a stop: Tab comes into the group on it,
// and a group without a choice is passed by.
TEST(TabOrderTest, TabWalksTheControlsInTheirOrderAndARadioGroupOnItsChosenButton)
{
    Vcl::TForm form;
    auto* edit = new Vcl::TEdit(&form);
    auto* memo = new Vcl::TMemo(&form);
    auto* combo = new Vcl::TComboBox(&form);
    combo->setEditable(true);
    auto* list = new Vcl::TComboBox(&form);
    auto* box = new Vcl::TCheckBox(&form);
    auto* group = new QWidget(&form);
    auto* monthly = new Vcl::TRadioButton(&form, group);
    auto* quarterly = new Vcl::TRadioButton(&form, group);
    auto* yearly = new Vcl::TRadioButton(&form, group);
    auto* button = new Vcl::TButton(&form);
    int row = 0;
    for (QWidget* control : std::initializer_list<QWidget*>{edit, memo, combo, list, box, group, button})
        control->setGeometry(10, 10 + 40 * row++, 200, 30);
    row = 0;
    for (QWidget* radio : {monthly, quarterly, yearly})
        radio->setGeometry(0, 10 * row++, 200, 10);
    form.resize(220, 300);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const auto walk = [&](Qt::Key key, int steps) {
        QList<QWidget*> visited;
        for (int i = 0; i < steps; ++i) {
            Testing::KeyThroughWindow(&form, key);
            visited << QApplication::focusWidget();
        }
        return visited;
    };

    // No button of the group chosen: Tab passes the group by.
    edit->setFocus();
    EXPECT_EQ(walk(Qt::Key_Tab, 6), (QList<QWidget*>{memo, combo, list, box, button, edit}));
    quarterly->SetChecked(true);
    EXPECT_EQ(walk(Qt::Key_Tab, 7), (QList<QWidget*>{memo, combo, list, box, quarterly, button, edit}));
    EXPECT_EQ(walk(Qt::Key_Backtab, 3), (QList<QWidget*>{button, quarterly, box}));
    // An arrow chooses the next button of the group, which is then the group's stop.
    quarterly->setFocus();
    Testing::KeyThroughWindow(&form, Qt::Key_Down);
    EXPECT_TRUE(yearly->Checked());
    box->setFocus();
    EXPECT_EQ(walk(Qt::Key_Tab, 2), (QList<QWidget*>{yearly, button}));
    EXPECT_FALSE(monthly->Checked());
}

// The arrow keys on a button or a check box, as the classic form's dialog keys: Right and Down
// to the next control of the same parent that can take the focus, Left and Up to the one before,
// coming round within the parent whether the controls are tab stops or not. Every windowed
// control is reached, whatever takes the focus by Tab or a click: a panel, a group box, a frame,
// a scroll box, an up-down, a progress bar, a status bar, a tool bar and the view of a text hold
// the focus, showing no mark of it. The arrows go on from a container and from the bars among
// their parent's controls; an up-down steps its field on Up and Down and goes on with Left and
// Right; a field keeps its own arrows; a label, a speed button and a hidden or disabled control
// are passed; the controls outside the parent, and those inside a container of it, are never
// reached. Enter, Tab and Space keep what they do, and Tab from a container the arrows reached
// goes into it.
TEST(DialogArrowKeysTest, ArrowsOnAButtonOrACheckBoxGoRoundTheControlsOfItsOwnParent)
{
    Vcl::TForm form;
    auto* before = new Vcl::TButton(&form);
    auto* group = new Vcl::TGroupBox(&form);
    auto* label = new Vcl::TLabel(&form, group);
    label->SetCaption(QStringLiteral("Pierwszy dzień:"));
    auto* date = new Vcl::TEdit(&form, group);
    date->setFocusPolicy(Qt::ClickFocus); // no tab stop, yet the focus may be put there
    auto* pick = new Vcl::TButton(&form, group);
    auto* box = new Vcl::TCheckBox(&form, group);
    auto* disabled = new Vcl::TButton(&form, group);
    disabled->setEnabled(false);
    auto* hidden = new Vcl::TEdit(&form, group);
    auto* speed = new Vcl::TSpeedButton(&form, group);
    auto* count = new Vcl::TEdit(&form, group);
    auto* upDown = new Vcl::TUpDown(&form, group);
    upDown->SetAssociate(count);
    upDown->SetPosition(5);
    auto* disabledUpDown = new Vcl::TUpDown(&form, group);
    disabledUpDown->setEnabled(false);
    auto* hiddenBar = new Vcl::TProgressBar(&form, group);
    auto* bar = new Vcl::TProgressBar(&form, group);
    auto* panel = new Vcl::TPanel(&form, group);
    auto* inPanel = new Vcl::TEdit(&form, panel);
    auto* calculate = new Vcl::TButton(&form, group);
    auto* inner = new Vcl::TGroupBox(&form, group);
    auto* inInner = new Vcl::TButton(&form, inner);
    auto* frame = new Vcl::TFrame(&form, group);
    auto* inFrame = new Vcl::TEdit(&form, frame);
    auto* scroll = new Vcl::TScrollBox(&form, group);
    auto* inScroll = new Vcl::TEdit(&form, scroll->Content());
    auto* after = new Vcl::TButton(&form);
    auto* status = new Vcl::TStatusBar(&form);
    auto* tools = new Vcl::TToolBar(&form);
    auto* view = new Vcl::TXmlView(&form);
    int row = 0;
    for (QWidget* control :
         std::initializer_list<QWidget*>{label, date, pick, box, disabled, hidden, speed, count, upDown,
                                         disabledUpDown, hiddenBar, bar, panel, calculate, inner, frame, scroll})
        control->setGeometry(10, 20 + 30 * row++, 150, 28);
    for (QWidget* control : std::initializer_list<QWidget*>{inPanel, inInner, inFrame, inScroll})
        control->setGeometry(2, 2, 100, 24);
    for (auto [control, name] : {std::pair<QWidget*, const char*>{before, "before"}, {group, "group"}, {date, "date"},
                                 {pick, "pick"}, {box, "box"}, {panel, "panel"}, {inPanel, "inPanel"},
                                 {calculate, "calculate"}, {inner, "inner"}, {inInner, "inInner"}, {frame, "frame"},
                                 {inFrame, "inFrame"}, {scroll, "scroll"}, {inScroll, "inScroll"}, {after, "after"},
                                 {count, "count"}, {upDown, "upDown"}, {bar, "bar"}, {status, "status"},
                                 {tools, "tools"}, {view, "view"}})
        control->setObjectName(QString::fromLatin1(name));
    before->setGeometry(10, 10, 100, 24);
    group->setGeometry(10, 40, 200, 550);
    after->setGeometry(10, 600, 100, 24);
    status->setGeometry(0, 700, 220, 20);
    tools->setGeometry(0, 630, 220, 30);
    view->setGeometry(10, 665, 200, 30);
    int frameEntered = 0;
    frame->OnEnter = [&frameEntered](Vcl::TComponent*) { ++frameEntered; };
    form.resize(220, 720);
    form.show();
    hidden->hide();
    hiddenBar->hide();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    struct Case {
        QWidget* From;
        Qt::Key Key;
        QWidget* To;
    };
    const Case cases[] = {
        {pick, Qt::Key_Left, date},         {pick, Qt::Key_Up, date},         {pick, Qt::Key_Right, box},
        {pick, Qt::Key_Down, box},          {box, Qt::Key_Right, count},      {upDown, Qt::Key_Right, bar},
        {bar, Qt::Key_Right, panel},        {panel, Qt::Key_Right, calculate}, {panel, Qt::Key_Left, bar},
        {bar, Qt::Key_Up, upDown},          {upDown, Qt::Key_Left, count},    {bar, Qt::Key_Down, panel},
        {bar, Qt::Key_Left, upDown},        {calculate, Qt::Key_Down, inner}, {inner, Qt::Key_Right, frame},
        {frame, Qt::Key_Down, scroll},      {scroll, Qt::Key_Right, date},    {date, Qt::Key_Up, date},
        {inScroll, Qt::Key_Down, inScroll}, {date, Qt::Key_Down, date},       {frame, Qt::Key_Up, inner},
        {scroll, Qt::Key_Left, frame},      {calculate, Qt::Key_Up, panel},
        {inInner, Qt::Key_Right, inInner},  {inPanel, Qt::Key_Down, inPanel}, {before, Qt::Key_Right, group},
        {group, Qt::Key_Right, after},      {after, Qt::Key_Down, status},    {status, Qt::Key_Right, tools},
        {tools, Qt::Key_Down, view},        {before, Qt::Key_Left, view},     {tools, Qt::Key_Left, status},
        {status, Qt::Key_Up, after},        {after, Qt::Key_Up, group},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.From->objectName() + u' ' + QKeySequence(c.Key).toString()).toStdString());
        c.From->setFocus();
        ASSERT_TRUE(c.From->hasFocus());
        Testing::KeyThroughWindow(&form, c.Key);
        EXPECT_EQ(QApplication::focusWidget(), c.To) << QApplication::focusWidget()->objectName().toStdString();
    }
    // The focused up-down steps its field on Up and Down, as a click on its arrows does, and
    // keeps the focus.
    upDown->setFocus();
    Testing::KeyThroughWindow(&form, Qt::Key_Up);
    EXPECT_EQ(count->text(), QStringLiteral("6"));
    Testing::KeyThroughWindow(&form, Qt::Key_Up);
    Testing::KeyThroughWindow(&form, Qt::Key_Down, Qt::KeypadModifier);
    EXPECT_EQ(count->text(), QStringLiteral("6"));
    EXPECT_EQ(upDown->Position(), 6);
    EXPECT_EQ(QApplication::focusWidget(), upDown);
    // The up-down and the bars show no mark of the focus they hold.
    for (QWidget* control : std::initializer_list<QWidget*>{upDown, bar, status, tools}) {
        SCOPED_TRACE(control->objectName().toStdString());
        pick->setFocus();
        const QImage unfocused = control->grab().toImage();
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
        EXPECT_EQ(control->grab().toImage(), unfocused);
    }
    // A click on the up-down's arrows steps it and leaves the focus where it was.
    pick->setFocus();
    QTest::mouseClick(upDown->UpButton(), Qt::LeftButton);
    EXPECT_EQ(count->text(), QStringLiteral("7"));
    EXPECT_EQ(QApplication::focusWidget(), pick);
    // Tab from the panel the arrows reached goes on into it.
    box->setFocus();
    Testing::KeyThroughWindow(&form, Qt::Key_Right);
    Testing::KeyThroughWindow(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), inPanel);
    // An arrow that brings the focus to the frame from outside enters it; Tab into it does not.
    inner->setFocus();
    frameEntered = 0;
    Testing::KeyThroughWindow(&form, Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), frame);
    EXPECT_EQ(frameEntered, 1);
    Testing::KeyThroughWindow(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), inFrame);
    EXPECT_EQ(frameEntered, 1);
    // The box's mark and the buttons' clicks stay with Space, Enter and Tab.
    int clicks = 0;
    QObject::connect(pick, &QPushButton::clicked, &form, [&] { ++clicks; });
    box->setFocus();
    Testing::KeyThroughWindow(&form, Qt::Key_Space);
    EXPECT_TRUE(box->isChecked());
    pick->setFocus();
    Testing::KeyThroughWindow(&form, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    Testing::KeyThroughWindow(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST(NoFocusControlTest, ArrowsAndSpeedButtonsAreNoTabStopsAndLeaveTheFocusWhereItIs)
{
    Vcl::TForm form;
    auto* field = new Vcl::TEdit(&form);
    auto* upDown = new Vcl::TUpDown(&form);
    upDown->SetAssociate(field);
    upDown->SetPosition(5);
    auto* speed = new Vcl::TSpeedButton(&form);
    int speedClicks = 0;
    QObject::connect(speed, &QToolButton::clicked, &form, [&] { ++speedClicks; });
    auto* next = new Vcl::TEdit(&form);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    QTest::keyClick(next, Qt::Key_Backtab);
    EXPECT_TRUE(field->hasFocus());
    QTest::mouseClick(upDown->UpButton(), Qt::LeftButton);
    QTest::mouseClick(speed, Qt::LeftButton);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->text(), QStringLiteral("6"));
    EXPECT_EQ(speedClicks, 1);
}

TEST(NoFocusControlTest, ToolBarButtonsAreNoTabStopsDropDownsIncluded)
{
    Vcl::TForm form;
    auto* layout = new QVBoxLayout(&form);
    auto* bar = new Vcl::TToolBar(&form, &form);
    layout->addWidget(bar);
    auto* action = new Vcl::TAction(&form);
    action->SetCaption(QStringLiteral("Księga"));
    bar->AddAction(action);
    Vcl::TPopupMenu menu;
    menu.Menu()->addAction(QStringLiteral("JPK-VAT..."));
    QToolButton* dropDown = bar->AddDropDown(QStringLiteral("TBJpk"), QString(), &menu);
    auto* field = new Vcl::TEdit(&form);
    layout->addWidget(field);
    auto* next = new Vcl::TEdit(&form);
    layout->addWidget(next);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    field->setFocus();
    for (int i = 0; i < 3; ++i) {
        Testing::KeyThroughWindow(&form, Qt::Key_Tab);
        EXPECT_TRUE(field->hasFocus() || next->hasFocus()) << i;
    }
    EXPECT_EQ(dropDown->focusPolicy(), Qt::NoFocus);
}

} // namespace
