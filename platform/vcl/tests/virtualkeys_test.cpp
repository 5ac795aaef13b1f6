#include "platform/vcl/virtualkeys.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

TEST(VirtualKeys, EveryKeyHasThePlatformsCodeOrNone)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const struct {
        const char* Name;
        int Key;
        Qt::KeyboardModifiers Modifiers;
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
        const QKeyEvent event(QEvent::KeyPress, c.Key, c.Modifiers);
        EXPECT_EQ(Vcl::VirtualKeyCode(&event), c.Code) << c.Name;
    }
}

} // namespace
