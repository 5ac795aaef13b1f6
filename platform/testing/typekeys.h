#pragma once
// Typing into a field key by key, as a user types: printable ASCII characters as their keys,
// a line feed as the Return key, and letters without a key of their own (Polish letters) as
// the text of an unknown key, the way an input method sends them.
#include <QTest>
#include <QWidget>

namespace Testing {

inline void TypeKeys(QWidget* field, const QString& text)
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

} // namespace Testing
