#pragma once
// Typing into a field key by key, as a user types: printable ASCII characters as their keys,
// a line feed as the Return key, and letters without a key of their own (Polish letters) as
// the text of an unknown key, the way an input method sends them; and placing the caret by keys.
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace Testing {

// The target is the field itself or, to type as the window system delivers keys, a window.
template <typename Target>
inline void TypeKeys(Target* field, const QString& text)
{
    for (QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(field, Qt::Key_Return);
        else if (c.unicode() < 0x80 && c.isPrint())
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Places the caret as the user does: Home, then Right `caret` times, then Shift+Right
// `selected` times.
inline void PlaceCaret(QWidget* field, int caret, int selected = 0)
{
    QTest::keyClick(field, Qt::Key_Home);
    for (int i = 0; i < caret; ++i)
        QTest::keyClick(field, Qt::Key_Right);
    for (int i = 0; i < selected; ++i)
        QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
}

} // namespace Testing
