// The states of the classic controls: Enabled is a control's own flag, a disabled control draws
// its text in the system's grey whatever font colour its window gave it, and a read-only field
// keeps its colours and its caret.
#include "platform/testing/inkpixels.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/form.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScopeGuard>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Checks how controls draw and take input when they or their container are disabled, when they are
// read-only, and when font and colour come from the parent. SetTextColour turns a control's text
// navy and ControlKinds holds a factory per kind of control; two of the EnabledLookTest cases run
// through that table, recording the navy pixels or a whole picture and comparing them after a
// change of state. The input tests send clicks and keys through the window, so focus and enabling
// decide who receives them. The flag and parent tests build forms of their own.
void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // As the windows give a control its font colour: for every state at once.
    QPalette palette = widget->palette();
    // The overload without a colour group writes the Disabled group too, so a disabled control
    // that merely followed its palette would stay navy and fail the grey checks.
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Each kind of control, made on a panel with a text in navy.
struct ControlKind {
    // Goes into SCOPED_TRACE, so a failure inside the loop tells which kind it belongs to.
    const char* Name;
    // Returns the new control as a child of parent, with no geometry set. It may change the parent
    // as well, as the second label does, so a parent should serve one kind only.
    std::function<QWidget*(QWidget* parent)> Make;
};

// The table is built on the first call and shared by the tests that loop over it. A new kind needs
// its text in clNavy through the palette role it really draws with, or the check for ink before
// disabling stops the test.
const std::vector<ControlKind>& ControlKinds()
{
    // Static so that the lambdas below can use it with an empty capture list.
    static const QString caption = QStringLiteral("Wartość WMW");
    static const std::vector<ControlKind> kinds = {
        {"edit",
         [](QWidget* parent) {
             auto* control = new Vcl::TEdit(nullptr, parent);
             control->setText(caption);
             SetTextColour(control, QPalette::Text, Vcl::clNavy);
             return control;
         }},
        {"label",
         [](QWidget* parent) {
             auto* control = new Vcl::TLabel(nullptr, parent);
             control->SetCaption(caption);
             SetTextColour(control, QPalette::WindowText, Vcl::clNavy);
             return control;
         }},
        {"label taking its panel's colour",
         [](QWidget* parent) {
             // The panel gets the colour and the label none of its own, so here the navy reaches
             // the label by inheritance and its grey has to win over an inherited colour.
             SetTextColour(parent, QPalette::WindowText, Vcl::clNavy);
             auto* control = new Vcl::TLabel(nullptr, parent);
             control->SetCaption(caption);
             return control;
         }},
        {"memo",
         [](QWidget* parent) {
             auto* control = new Vcl::TMemo(nullptr, parent);
             control->SetText(caption);
             SetTextColour(control, QPalette::Text, Vcl::clNavy);
             return control;
         }},
        {"drop-down list",
         [](QWidget* parent) {
             auto* control = new Vcl::TComboBox(nullptr, parent);
             control->addItem(caption);
             control->setCurrentIndex(0);
             // Both roles are set, so the entry is navy whichever of the two the closed box draws
             // it with.
             SetTextColour(control, QPalette::ButtonText, Vcl::clNavy);
             SetTextColour(control, QPalette::Text, Vcl::clNavy);
             return control;
         }},
        {"check box",
         [](QWidget* parent) {
             auto* control = new Vcl::TCheckBox(nullptr, parent);
             control->setText(caption);
             SetTextColour(control, QPalette::WindowText, Vcl::clNavy);
             return control;
         }},
        {"radio button",
         [](QWidget* parent) {
             auto* control = new Vcl::TRadioButton(nullptr, parent);
             control->SetCaption(caption);
             SetTextColour(control, QPalette::WindowText, Vcl::clNavy);
             return control;
         }},
        {"button",
         [](QWidget* parent) {
             auto* control = new Vcl::TButton(nullptr, parent);
             control->SetCaption(caption);
             SetTextColour(control, QPalette::ButtonText, Vcl::clNavy);
             return control;
         }},
        {"speed button",
         [](QWidget* parent) {
             auto* control = new Vcl::TSpeedButton(nullptr, parent);
             control->SetCaption(caption);
             SetTextColour(control, QPalette::ButtonText, Vcl::clNavy);
             return control;
         }},
        {"group box",
         [](QWidget* parent) {
             auto* control = new Vcl::TGroupBox(nullptr, parent);
             control->SetCaption(caption);
             SetTextColour(control, QPalette::WindowText, Vcl::clNavy);
             return control;
         }},
        {"list view",
         [](QWidget* parent) {
             auto* control = new Vcl::TListView(nullptr, parent);
             control->SetColumns({QStringLiteral("Nazwa")});
             // The view takes ownership of the item, and it goes when the view is deleted.
             control->addTopLevelItem(new QTreeWidgetItem(QStringList{caption}));
             SetTextColour(control, QPalette::Text, Vcl::clNavy);
             return control;
         }},
    };
    return kinds;
}

// Gives a test a fresh form that is already on screen. Controls added to it later stay hidden
// until they, or the container they were put in, are shown.
class EnabledLookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form.resize(420, 520);
        Form.show();
        // A fatal failure here keeps the test body from running, so no test measures pixels on a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    }
    Vcl::TForm Form;
};

// For a kind of control, the navy pixels are recorded while it is enabled; disabled, it must have
// no navy left and must show grey at those recorded places; enabled again, it must have as many
// navy pixels as before.
TEST_F(EnabledLookTest, ADisabledControlDrawsItsTextGreyWhateverItsFontColour)
{
    for (const ControlKind& c : ControlKinds()) {
        SCOPED_TRACE(c.Name);
        auto* panel = new Vcl::TPanel(nullptr, &Form);
        panel->setGeometry(10, 10, 400, 200);
        QWidget* control = c.Make(panel);
        control->setGeometry(10, 10, 300, 120);
        // The form is visible already, so the new panel needs its own show; the control inside
        // appears with it.
        panel->show();

        const QList<QPoint> ink = Testing::InkPixels(control, Vcl::clNavy);
        // Without ink the checks below would compare nothing and pass. The assertion leaves the
        // whole test, so the kinds after a failing one are not tried.
        ASSERT_FALSE(ink.isEmpty());
        control->setEnabled(false);
        EXPECT_TRUE(Testing::InkPixels(control, Vcl::clNavy).isEmpty());
        EXPECT_TRUE(Testing::GreyAt(control, ink));
        control->setEnabled(true);
        EXPECT_EQ(Testing::InkPixels(control, Vcl::clNavy).size(), ink.size());
        // Removes the control along with any colour its factory gave the panel, so the next kind
        // starts on a plain panel in the same place.
        delete panel;
    }
}

// A control inside a disabled container is drawn from its own flag: it looks as in an enabled
// panel, also inside a panel within the disabled one; disabled itself it is grey there as
// anywhere, and enabled again it looks as before.
TEST_F(EnabledLookTest, AControlInsideADisabledContainerLooksAsItsOwnFlagSays)
{
    for (const ControlKind& c : ControlKinds()) {
        SCOPED_TRACE(c.Name);
        auto* outer = new Vcl::TPanel(nullptr, &Form);
        outer->setGeometry(10, 10, 400, 220);
        // The control sits two levels below the panel that gets disabled, which covers a disabled
        // state handed down through a panel that was not itself disabled.
        auto* panel = new Vcl::TPanel(nullptr, outer);
        panel->setGeometry(5, 5, 390, 210);
        QWidget* control = c.Make(panel);
        control->setGeometry(10, 10, 300, 120);
        outer->show();

        const QImage enabled = control->grab().toImage();
        const QList<QPoint> ink = Testing::InkPixels(control, Vcl::clNavy);
        ASSERT_FALSE(ink.isEmpty());
        outer->setEnabled(false);
        // Qt's isEnabled takes the ancestors into account and is false here, while the picture
        // must not change; drawing therefore cannot simply follow isEnabled.
        EXPECT_FALSE(control->isEnabled());
        EXPECT_TRUE(control->grab().toImage() == enabled);
        // Qt already counts the control as disabled, so this changes only its own flag, and the
        // look must still follow at once.
        control->setEnabled(false);
        EXPECT_TRUE(Testing::InkPixels(control, Vcl::clNavy).isEmpty());
        EXPECT_TRUE(Testing::GreyAt(control, ink));
        // The outer panel is still disabled: the control gets its normal look back although it
        // still takes no input.
        control->setEnabled(true);
        EXPECT_TRUE(control->grab().toImage() == enabled);
        outer->setEnabled(true);
        EXPECT_TRUE(control->grab().toImage() == enabled);
        delete outer;
    }
}

// Inside a disabled container the controls take no click, no key and no focus; once the
// container is enabled again they take them all.
TEST_F(EnabledLookTest, AControlInsideADisabledContainerTakesNoInputUntilItIsEnabledAgain)
{
    auto* before = new Vcl::TEdit(&Form);
    before->setGeometry(10, 10, 200, 24);
    auto* group = new Vcl::TGroupBox(&Form);
    group->setGeometry(10, 40, 300, 150);
    auto* edit = new Vcl::TEdit(&Form, group);
    edit->setGeometry(10, 20, 200, 24);
    auto* box = new Vcl::TCheckBox(&Form, group);
    box->setGeometry(10, 50, 200, 24);
    box->setText(QStringLiteral("Zwolniony"));
    auto* button = new Vcl::TButton(&Form, group);
    button->setGeometry(10, 80, 100, 24);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, &Form, [&] { ++clicks; });
    auto* after = new Vcl::TEdit(&Form);
    after->setGeometry(10, 200, 200, 24);
    // Children added to a visible form need an explicit show; edit, box and button appear with
    // their group.
    for (QWidget* shown : std::initializer_list<QWidget*>{before, group, after})
        shown->show();
    Form.activateWindow();
    // hasFocus is true only in the active window, so the focus checks below need the window active
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));

    group->setEnabled(false);
    before->setFocus();
    Testing::ClickThroughWindow(box);
    Testing::ClickThroughWindow(button);
    Testing::ClickThroughWindow(edit);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(edit->hasFocus());
    // Focus set by the program is refused as well, not only focus by a click.
    edit->setFocus();
    EXPECT_FALSE(edit->hasFocus());
    before->setFocus();
    // The Tab order follows creation: before, the group's controls, after. With the group
    // disabled, Tab skips its three controls and lands on after.
    Testing::KeyThroughWindow(&Form, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    // The keys go to after, which holds the focus, and nothing may reach edit.
    Testing::TypeThroughWindow(&Form, QStringLiteral("12"));
    EXPECT_TRUE(edit->text().isEmpty());

    group->setEnabled(true);
    before->setFocus();
    // The same Tab now stops at edit, the first control in the group.
    Testing::KeyThroughWindow(&Form, Qt::Key_Tab);
    EXPECT_TRUE(edit->hasFocus());
    Testing::TypeThroughWindow(&Form, QStringLiteral("12"));
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    Testing::ClickThroughWindow(box);
    Testing::ClickThroughWindow(button);
    EXPECT_TRUE(box->isChecked());
    // Exactly one: the click made while the group was disabled must not be delivered late.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EnabledLookTest, AReadOnlyEditKeepsItsTextColourAndItsGround)
{
    auto* edit = new Vcl::TEdit(&Form);
    edit->setGeometry(10, 10, 200, 24);
    edit->setText(QStringLiteral("13-12-2026 WMW"));
    SetTextColour(edit, QPalette::Text, Vcl::clNavy);
    // Copied after the text colour is set, so that replacing the palette keeps the navy.
    QPalette ground = edit->palette();
    ground.setColor(QPalette::Base, Vcl::clSilver);
    edit->setPalette(ground);
    edit->show();
    const int ink = int(Testing::InkPixels(edit, Vcl::clNavy).size());
    ASSERT_GT(ink, 0);
    edit->setReadOnly(true);
    EXPECT_EQ(Testing::InkPixels(edit, Vcl::clNavy).size(), ink);
    // Samples the ground to the right of the text and inside the frame: in a field of 200 by 24
    // this is the point (196, 12).
    EXPECT_EQ(edit->grab().toImage().pixelColor(edit->width() - 4, edit->height() / 2), Vcl::clSilver);
}

TEST_F(EnabledLookTest, AFocusedReadOnlyFieldShowsItsCaretAndTheKeyboardSelectsAndCopies)
{
    // A steady caret, so that a picture shows it.
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    // Flash time is a setting of the whole application, so the guard puts it back even when an
    // ASSERT leaves the test early.
    const auto restore = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
    // The closures hide that the edit and the memo set their text and report their selection
    // through different calls, so one loop serves both.
    struct Case {
        const char* Name;
        QWidget* Field;
        std::function<void(const QString&)> SetText;
        std::function<QString()> Selected;
    };
    auto* edit = new Vcl::TEdit(&Form);
    auto* memo = new Vcl::TMemo(&Form);
    edit->setReadOnly(true);
    memo->setReadOnly(true);
    const Case cases[] = {
        {"edit", edit, [edit](const QString& text) { edit->setText(text); }, [edit] { return edit->selectedText(); }},
        {"memo", memo, [memo](const QString& text) { memo->SetText(text); },
         [memo] { return memo->textCursor().selectedText(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Field->setGeometry(10, 10, 200, 60);
        c.Field->show();
        c.Field->raise();
        c.SetText(QString());
        // Empty, the field has no ink but its caret once the user clicks into it.
        EXPECT_TRUE(Testing::InkPixels(c.Field, Vcl::clBlack).isEmpty());
        Testing::ClickThroughWindow(c.Field);
        ASSERT_TRUE(c.Field->hasFocus());
        EXPECT_FALSE(Testing::InkPixels(c.Field, Vcl::clBlack).isEmpty());

        c.SetText(QStringLiteral("Urząd Skarbowy"));
        // Home, then Shift+End, selects the whole text only because it is a single line.
        Testing::KeyThroughWindow(&Form, Qt::Key_Home);
        Testing::KeyThroughWindow(&Form, Qt::Key_End, Qt::ShiftModifier);
        EXPECT_EQ(c.Selected(), QStringLiteral("Urząd Skarbowy"));
        // Both cases copy the same text; without clearing, the memo could pass on what the edit
        // had left in the clipboard.
        QGuiApplication::clipboard()->clear();
        Testing::KeyThroughWindow(&Form, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Urząd Skarbowy"));
        c.Field->hide();
    }
}

// Enabled() gives the flag set on the control itself, isEnabled() the state after its parents are
// counted in. The form is never shown, as flags need no window on screen.
TEST(EnabledFlagTest, EnabledReadsTheControlsOwnFlag)
{
    Vcl::TForm form;
    auto* panel = new Vcl::TPanel(&form);
    auto* edit = new Vcl::TEdit(nullptr, panel);
    auto* label = new Vcl::TLabel(nullptr, panel);
    panel->setEnabled(false);
    // Inside a disabled parent: the own flags stand, the controls take no input.
    EXPECT_TRUE(edit->Enabled());
    EXPECT_TRUE(label->Enabled());
    EXPECT_FALSE(panel->Enabled());
    EXPECT_FALSE(edit->isEnabled());
    // Set while the panel is still disabled: enabling the panel next must bring back the label but
    // not the edit.
    edit->setEnabled(false);
    panel->setEnabled(true);
    EXPECT_FALSE(edit->Enabled());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(label->Enabled());
    EXPECT_TRUE(label->isEnabled());
}

TEST(EnabledFlagTest, ALabelledEditsLabelIsEnabledAndDisabledWithItsEdit)
{
    Vcl::TForm form;
    auto* panel = new Vcl::TPanel(&form);
    auto* edit = new Vcl::TEdit(nullptr, panel);
    auto* label = new Vcl::TLabel(nullptr, panel);
    label->SetCaption(QStringLiteral("Stawka (%):"));
    // Does two things: makes the edit the label's buddy, and ties the label's own flag to the
    // edit's. setBuddy alone, used for buddyLabel below, does only the first.
    edit->SetEditLabel(label);
    EXPECT_EQ(edit->EditLabel(), label);
    EXPECT_EQ(label->buddy(), edit);
    // A label that only names its control keeps its own flag.
    auto* other = new Vcl::TEdit(nullptr, panel);
    auto* buddyLabel = new Vcl::TLabel(nullptr, panel);
    buddyLabel->setBuddy(other);

    edit->setEnabled(false);
    other->setEnabled(false);
    EXPECT_FALSE(label->Enabled());
    EXPECT_TRUE(buddyLabel->Enabled());
    edit->setEnabled(true);
    EXPECT_TRUE(label->Enabled());
    // A parent's disabling leaves both flags as they are.
    panel->setEnabled(false);
    EXPECT_TRUE(edit->Enabled());
    EXPECT_TRUE(label->Enabled());
    panel->setEnabled(true);
    EXPECT_TRUE(label->isEnabled());
    // An edit disabled before it gets its label gives it its flag.
    auto* late = new Vcl::TLabel(nullptr, panel);
    // The edit called other is still disabled from above, so the new label must take over that
    // state when it is attached, without waiting for the next change.
    other->SetEditLabel(late);
    EXPECT_FALSE(late->Enabled());
}

TEST(ParentLookTest, ControlsTakeTheirParentsFontAndColourUnlessTheirOwnIsSet)
{
    Vcl::TForm form;
    form.resize(300, 200);
    auto* panel = new Vcl::TPanel(&form);
    panel->SetBevelOuter(Vcl::TPanel::bvNone);
    // At the form's origin, so the controls' geometry inside the panel can be used directly as
    // coordinates in the picture of the form.
    panel->setGeometry(0, 0, 300, 200);
    panel->setAutoFillBackground(true);
    QPalette ground = panel->palette();
    ground.setColor(QPalette::Window, Vcl::clTeal);
    panel->setPalette(ground);
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(20);
    panel->setFont(big);

    auto* label = new Vcl::TLabel(nullptr, panel);
    label->setGeometry(10, 10, 200, 30);
    auto* box = new Vcl::TCheckBox(nullptr, panel);
    box->setGeometry(10, 50, 200, 30);
    auto* edit = new Vcl::TEdit(nullptr, panel);
    edit->setGeometry(10, 90, 200, 30);
    auto* own = new Vcl::TLabel(nullptr, panel);
    QFont small(QStringLiteral("Arial"));
    small.setPixelSize(11);
    own->setFont(small);
    form.show();

    // A label and a check box show their parent's colour (ParentColor); an edit its own ground.
    const QImage picture = form.grab().toImage();
    // Two pixels in from the top right corner, clear of the text: the label at (10, 10) sized 200
    // by 30 has its top right at (209, 10), so the point is (207, 12).
    EXPECT_EQ(picture.pixelColor(label->geometry().topRight() + QPoint(-2, 2)), Vcl::clTeal);
    EXPECT_EQ(picture.pixelColor(box->geometry().topRight() + QPoint(-2, 2)), Vcl::clTeal);
    // The edit's centre is (109, 104), so this samples (189, 104), inside its right edge at 209.
    EXPECT_EQ(picture.pixelColor(edit->geometry().center() + QPoint(80, 0)), QColor(Qt::white));
    // A control without a font of its own takes its parent's (ParentFont), now and later.
    EXPECT_EQ(label->font().pixelSize(), 20);
    EXPECT_EQ(edit->font().pixelSize(), 20);
    big.setPixelSize(16);
    // A font set on the panel after its children exist must reach box, which has none of its own,
    // and pass by own.
    panel->setFont(big);
    EXPECT_EQ(box->font().pixelSize(), 16);
    EXPECT_EQ(own->font().pixelSize(), 11);
}

// A font set by family and size is the whole font, as the platform's control with a font of its
// own: it takes no bold, italic, underline or strike-out of its parent's, set before or after
// its own, unless the window gives them; a control without a font of its own takes its parent's
// whole, and a label with its own font shows as in a plain panel.
TEST(ParentLookTest, AFontSetByFamilyAndSizeTakesNoStyleFromItsParent)
{
    Vcl::TForm form;
    form.resize(400, 200);
    auto* plainPanel = new Vcl::TPanel(&form);
    plainPanel->setGeometry(0, 0, 200, 200);
    auto* panel = new Vcl::TPanel(&form);
    panel->setGeometry(200, 0, 200, 200);
    // Only family and size are set. A QFont remembers which attributes were set, and a plain Qt
    // widget fills in the others from its parent; the controls here must not do so.
    const auto arial = [](int size) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(size);
        return font;
    };
    // Gets its font before the panel becomes bold and italic, while the labels below get theirs
    // afterwards; both orders must end the same.
    auto* early = new Vcl::TEdit(nullptr, panel);
    early->setFont(arial(13));
    QFont styled = arial(17);
    styled.setBold(true);
    styled.setItalic(true);
    styled.setUnderline(true);
    styled.setStrikeOut(true);
    panel->setFont(styled);
    // Same caption, place and size in whichever panel, so that pictures of two such labels can be
    // compared pixel by pixel.
    const auto label = [&](QWidget* parent, const QFont& font) {
        auto* made = new Vcl::TLabel(nullptr, parent);
        made->SetCaption(QStringLiteral("Odsetki WMW"));
        made->setGeometry(10, 10, 180, 30);
        made->setFont(font);
        return made;
    };
    auto* own = label(panel, arial(13));
    auto* plain = label(plainPanel, arial(13));
    QFont bold = arial(13);
    bold.setBold(true);
    auto* givenBold = label(panel, bold);
    QFont underlined = arial(13);
    underlined.setUnderline(true);
    auto* givenUnderline = label(panel, underlined);
    auto* parents = new Vcl::TCheckBox(nullptr, panel);
    form.show();

    struct Case {
        const char* Name;
        QWidget* Control;
        bool Bold, Italic, Underline, StrikeOut;
        int Size;
    };
    const Case cases[] = {
        {"own font", own, false, false, false, false, 13},
        {"own font set before the parent's", early, false, false, false, false, 13},
        {"bold given", givenBold, true, false, false, false, 13},
        {"underline given", givenUnderline, false, false, true, false, 13},
        {"no font of its own", parents, true, true, true, true, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QFont font = c.Control->font();
        EXPECT_EQ(font.bold(), c.Bold);
        EXPECT_EQ(font.italic(), c.Italic);
        EXPECT_EQ(font.underline(), c.Underline);
        EXPECT_EQ(font.strikeOut(), c.StrikeOut);
        EXPECT_EQ(font.pixelSize(), c.Size);
        // QFont::family gives the name asked for, so this holds even where another face is drawn
        // in its place.
        EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    }
    // Compares what is drawn, not just what font() reports: a style taken from the panel only
    // while painting would show up here.
    EXPECT_TRUE(own->grab().toImage() == plain->grab().toImage());
    // The parent's later change of style leaves the own fonts as they are.
    QFont plainAgain = arial(15);
    // The style is taken away and then given back, so the panel changes in both directions: the
    // check box must lose its bold, the label given bold must keep it, and the two plain fonts
    // must stay plain.
    panel->setFont(plainAgain);
    EXPECT_FALSE(parents->font().bold());
    EXPECT_TRUE(givenBold->font().bold());
    panel->setFont(styled);
    EXPECT_FALSE(own->font().bold());
    EXPECT_FALSE(early->font().underline());
}

} // namespace

