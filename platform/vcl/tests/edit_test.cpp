#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(EditMaxLengthTest, LimitsTypingAndPastingButNotTextTheProgramSets)
{
    Vcl::TEdit edit;
    edit.SetMaxLength(10);
    EXPECT_EQ(edit.MaxLength(), 10);
    edit.show();
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("526104082899"));
    EXPECT_EQ(edit.text(), QStringLiteral("5261040828"));
    // A longer text from the program stays whole; typing cannot lengthen it, deleting can.
    edit.setText(QStringLiteral("PL 526-000-12-46"));
    EXPECT_EQ(edit.text(), QStringLiteral("PL 526-000-12-46"));
    edit.end(false);
    QTest::keyClicks(&edit, QStringLiteral("7"));
    EXPECT_EQ(edit.text(), QStringLiteral("PL 526-000-12-46"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("PL 526-000-12-4"));
    // Replacing a selection of the same length is no lengthening.
    edit.setSelection(0, 1);
    QTest::keyClicks(&edit, QStringLiteral("X"));
    EXPECT_EQ(edit.text(), QStringLiteral("XL 526-000-12-4"));
    // Pasting past the limit is refused.
    edit.clear();
    QApplication::clipboard()->setText(QStringLiteral("12345678901234"));
    edit.paste();
    EXPECT_EQ(edit.text(), QString());
    // No limit.
    edit.SetMaxLength(0);
    QTest::keyClicks(&edit, QStringLiteral("12345678901234"));
    EXPECT_EQ(edit.text(), QStringLiteral("12345678901234"));
}

TEST(EditPasswordCharTest, ShowsEveryCharacterAsTheMaskAndKeepsTheText)
{
    Vcl::TEdit edit;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    edit.setFont(font);
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    edit.setPalette(palette);
    edit.SetPasswordChar(u'*');
    edit.show();
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("tajne 1"));
    EXPECT_EQ(edit.text(), QStringLiteral("tajne 1"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("*******"));
    edit.setText(QStringLiteral("hasło"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("*****"));
    EXPECT_EQ(edit.PasswordChar(), QChar(u'*'));
    // The edit keeps its own font and colour.
    EXPECT_EQ(edit.font().pixelSize(), 13);
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(0, 0, 128));
    // A null mask shows the text again.
    edit.SetPasswordChar(QChar());
    EXPECT_EQ(edit.displayText(), QStringLiteral("hasło"));
}

} // namespace
