/*
 * Checks two translations of a key press: into a numeric virtual key code, and into the character
 * that a field's OnKeyPress handler receives. The codes are checked by calling VirtualKeyCode
 * directly, without a window. The characters need a shown and active form with the focus in its
 * edit, since the keys are sent through the window. The handler gets the character by reference,
 * so it can also change what reaches the field.
 */
#include "platform/vcl/virtualkeys.h"

#include "platform/testing/windowinput.h"
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"

#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The modifiers are part of the question: Key_7 is '7', that is 55, on the main keys but 0x67,
// that is 103, with the keypad modifier, while Home is 36 with or without it.
TEST(VirtualKeys, EveryKeyHasThePlatformsCodeOrNone)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    // Function keys count up from 112, so F24 is 112 + 23 = 135. Qt's own values for punctuation
    // cannot be passed on, as they are character codes that collide with other keys: the
    // apostrophe is 39, the code of Right, and the opening parenthesis 40, the code of Down.
    // Shifted digits arrive from Qt as the character typed and are led back to their digit.
    const struct {
        const char* Name;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        // 0 means that the key has no code.
        int Code;
    } cases[] = {
        {"Backspace", Qt::Key_Backspace, none, 8},
        {"Tab", Qt::Key_Tab, none, 9},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {"Enter", Qt::Key_Return, none, 13},
        {"keypad Enter", Qt::Key_Enter, keypad, 13},
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier, 16},
        {"Ctrl", Qt::Key_Control, Qt::ControlModifier, 17},
        {"Alt", Qt::Key_Alt, Qt::AltModifier, 18},
        {"Esc", Qt::Key_Escape, none, 27},
        {"space", Qt::Key_Space, none, 32},
        {"Page Up", Qt::Key_PageUp, none, 33},
        {"Page Down", Qt::Key_PageDown, none, 34},
        {"End", Qt::Key_End, none, 35},
        {"Home", Qt::Key_Home, none, 36},
        {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier, 36},
        {"Left", Qt::Key_Left, none, 37},
        {"Up", Qt::Key_Up, none, 38},
        {"Right", Qt::Key_Right, none, 39},
        {"Down", Qt::Key_Down, none, 40},
        {"keypad Home without Num Lock", Qt::Key_Home, keypad, 36},
        {"Insert", Qt::Key_Insert, none, 45},
        {"Delete", Qt::Key_Delete, none, 46},
        {"digit", Qt::Key_7, none, '7'},
        {"letter", Qt::Key_Q, none, 'Q'},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, 'A'},
        {"keypad digit", Qt::Key_7, keypad, 0x67},
        {"keypad decimal of a Polish layout", Qt::Key_Comma, keypad, 0x6E},
        {"keypad minus", Qt::Key_Minus, keypad, 0x6D},
        {"F1", Qt::Key_F1, none, 112},
        {"F2", Qt::Key_F2, none, 113},
        {"F12", Qt::Key_F12, none, 123},
        {"F24", Qt::Key_F24, none, 135},
        // Punctuation is named by its key, never by its character: "." is no Delete, "%" no
        // Left, "!" no Page Up.
        {"period", Qt::Key_Period, none, 0xBE},
        {"comma", Qt::Key_Comma, none, 0xBC},
        {"minus", Qt::Key_Minus, none, 0xBD},
        {"percent (Shift+5)", Qt::Key_Percent, Qt::ShiftModifier, '5'},
        {"exclamation mark (Shift+1)", Qt::Key_Exclam, Qt::ShiftModifier, '1'},
        {"opening parenthesis (Shift+9)", Qt::Key_ParenLeft, Qt::ShiftModifier, '9'},
        {"apostrophe", Qt::Key_Apostrophe, none, 0xDE},
        // Letters beyond ASCII and keys without a name have no code.
        {"Ą", 0x0104, none, 0},
        {"Ł", 0x0141, none, 0},
        {"Ż", 0x017B, Qt::ShiftModifier, 0},
        {"Ó", 0x00D3, none, 0},
        {"dead acute", Qt::Key_Dead_Acute, none, 0},
        {"unknown", Qt::Key_unknown, none, 0},
        {"none", 0, none, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Vcl::VirtualKeyCode(c.Key, c.Modifiers), c.Code) << c.Name;
        // The overload that takes an event must agree with the one that takes key and modifiers.
        const QKeyEvent event(QEvent::KeyPress, c.Key, c.Modifiers);
        EXPECT_EQ(Vcl::VirtualKeyCode(&event), c.Code) << c.Name;
    }
}

// A field's key-press handler hears the character each key typed, as the classic keyboard
// translation gives it: Enter is #13 with or without Shift, Ctrl+Enter #10, Ctrl+M #13.
TEST(KeyCharacters, AFieldsKeyPressHandlerHearsTheCharacterTheKeyTyped)
{
    Vcl::TForm form;
    auto* layout = new QVBoxLayout(&form);
    auto* edit = new Vcl::TEdit(&form, &form);
    layout->addWidget(edit);
    QString heard;
    // The characters are appended, so a handler called twice for one key would show as two
    // characters and fail the case.
    edit->OnKeyPress = [&heard, edit](Vcl::TComponent* sender, QChar& key) {
        EXPECT_EQ(sender, edit);
        heard += key;
    };
    form.show();
    form.activateWindow();
    // The window must be active before the edit can take the focus and hear the keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->setFocus();

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // Ctrl with a letter gives the letter's place in the alphabet: A is 1, J is 10 and M is 13. To
    // the handler Ctrl+M is therefore the same as Enter, and Ctrl+J the same as Ctrl+Enter. With
    // Alt, or for keys that type nothing, the handler is not called at all.
    const struct {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char16_t* Heard; // empty: no character
    } cases[] = {
        {"Enter", Qt::Key_Return, none, u"\r"},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, u"\r"},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, u"\r"},
        {"Ctrl+Enter", Qt::Key_Return, ctrl, u"\n"},
        {"Ctrl+keypad Enter", Qt::Key_Enter, ctrl | Qt::KeypadModifier, u"\n"},
        {"Ctrl+M", Qt::Key_M, ctrl, u"\r"},
        {"Ctrl+J", Qt::Key_J, ctrl, u"\n"},
        {"Ctrl+A", Qt::Key_A, ctrl, u"\x01"},
        {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, u""},
        {"Alt+M", Qt::Key_M, Qt::AltModifier, u""},
        {"Esc", Qt::Key_Escape, none, u"\x1b"},
        {"Tab", Qt::Key_Tab, none, u"\t"},
        {"Backspace", Qt::Key_Backspace, none, u"\b"},
        {"Ctrl+Backspace", Qt::Key_Backspace, ctrl, u"\x7f"},
        {"letter", Qt::Key_M, none, u"m"},
        {"digit", Qt::Key_5, none, u"5"},
        {"Delete", Qt::Key_Delete, none, u""},
        {"Left", Qt::Key_Left, none, u""},
        {"F2", Qt::Key_F2, none, u""},
        {"Ctrl+1", Qt::Key_1, ctrl, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Emptied for each case, as the handler only ever adds to it.
        heard.clear();
        Testing::KeyThroughWindow(&form, c.Key, c.Modifiers);
        // The expected text ends at its terminating zero, so an empty one matches only if nothing
        // was heard; even a null character would give a length of 1.
        EXPECT_EQ(heard, QString::fromUtf16(c.Heard));
        // Tab leaves the only field of the window for none other; the focus stays.
        edit->setFocus();
    }
    // A Polish letter comes as its text, without a key of its own.
    heard.clear();
    // Sent as text rather than as a key, since the letter has no virtual key code to go by.
    Testing::TypeThroughWindow(&form, QStringLiteral("ż"));
    EXPECT_EQ(heard, QStringLiteral("ż"));
}

// A handler that sets the character to #0 keeps the key from the field; any other goes on.
TEST(KeyCharacters, ACharacterSetToNothingNeverReachesTheField)
{
    Vcl::TForm form;
    auto* layout = new QVBoxLayout(&form);
    auto* edit = new Vcl::TEdit(&form, &form);
    layout->addWidget(edit);
    edit->OnKeyPress = [](Vcl::TComponent*, QChar& key) {
        // Only "x" is replaced; the other characters are left as they came and so go on to the
        // field.
        if (key == u'x')
            key = QChar();
    };
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    // The refused character stands between two others, which shows that typing goes on normally
    // after it.
    Testing::TypeThroughWindow(&form, QStringLiteral("axb"));
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
}

} // namespace
