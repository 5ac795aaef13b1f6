#pragma once
// The platform's virtual-key codes, the numbers a window's key-down and key-up events name a
// key by, and the one translation of the toolkit's key events into them; and the character a
// key types, which a window's key-press events hear.
#include "platform/vcl/vclexport.h"

#include <QString>
#include <Qt>

class QKeyEvent;

namespace Vcl {

enum : int {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_CLEAR = 0x0C,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12, // Alt
    VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14, // Caps Lock
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21, // Page Up
    VK_NEXT = 0x22,  // Page Down
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_SNAPSHOT = 0x2C, // Print Screen
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_HELP = 0x2F,
    // The digit keys are '0'..'9' and the letter keys 'A'..'Z'.
    VK_LWIN = 0x5B,
    VK_RWIN = 0x5C,
    VK_APPS = 0x5D, // the context-menu key
    VK_NUMPAD0 = 0x60, // .. VK_NUMPAD9 = 0x69
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    VK_F1 = 0x70, // .. VK_F24 = 0x87
    VK_F2 = 0x71,
    VK_F24 = 0x87,
    VK_NUMLOCK = 0x90,
    VK_SCROLL = 0x91,
    // The punctuation keys, named after the characters they give unshifted and shifted on the
    // US layout, which the Polish programmer's layout shares.
    VK_OEM_1 = 0xBA, // ; :
    VK_OEM_PLUS = 0xBB, // = +
    VK_OEM_COMMA = 0xBC, // , <
    VK_OEM_MINUS = 0xBD, // - _
    VK_OEM_PERIOD = 0xBE, // . >
    VK_OEM_2 = 0xBF, // / ?
    VK_OEM_3 = 0xC0, // ` ~
    VK_OEM_4 = 0xDB, // [ {
    VK_OEM_5 = 0xDC, // \ |
    VK_OEM_6 = 0xDD, // ] }
    VK_OEM_7 = 0xDE, // ' "
};

// The virtual-key code of a toolkit key (Qt::Key) with the modifiers it came with, or 0 when
// there is none to give: the toolkit names a letter beyond ASCII (the Polish letters typed
// with AltGr, a letter of another layout) by the letter, not by the key that gave it, and a
// dead key or a key the toolkit could not name has no code either. A key without a code is
// still typed; it only has no number to tell a key-down handler.
VCL_EXPORT int VirtualKeyCode(int key, Qt::KeyboardModifiers modifiers);
VCL_EXPORT int VirtualKeyCode(const QKeyEvent* event);

// The character a key types, as the platform's keyboard translation hands it to a key-press
// handler, or a null character when it types none. Enter (Return or the keypad's) types #13
// and Ctrl+Enter #10; Ctrl with a letter types its control character (Ctrl+M #13, Ctrl+J #10);
// Tab #9, Backspace #8 (Ctrl+Backspace #127), Esc #27; any other key the character it
// typed. Alt with a key types nothing (the platform makes it a menu key), nor do keys without
// a character (arrows, Delete, function keys). The toolkit gives Enter its #13 with every
// modifier and names the text a control key typed differently from platform to platform: the
// character is worked out from the key here, not taken from the event's text.
VCL_EXPORT QChar KeyCharacter(int key, Qt::KeyboardModifiers modifiers, const QString& text);
VCL_EXPORT QChar KeyCharacter(const QKeyEvent* event);

} // namespace Vcl
