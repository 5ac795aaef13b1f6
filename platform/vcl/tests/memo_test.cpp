// The memo's text as the classic memo gives it: lines joined with CR LF, whether typed,
// pasted or set, and its lines split on any line break.
#include "platform/testing/typekeys.h"
#include "platform/vcl/form.h"
#include "platform/vcl/memo.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        memo = new Vcl::TMemo(&form);
        form.show();
        memo->setFocus();
    }

    Vcl::TForm form;
    Vcl::TMemo* memo = nullptr;
};

TEST_F(MemoTest, TypedLinesReadBackJoinedByCrLf)
{
    Testing::TypeKeys(memo, QStringLiteral("ul. Długa 1\n31-100 Kraków"));
    EXPECT_EQ(memo->Text(), QStringLiteral("ul. Długa 1\r\n31-100 Kraków"));
    EXPECT_EQ(memo->WindowText(), memo->Text());
    EXPECT_EQ(memo->Lines(), (QStringList{QStringLiteral("ul. Długa 1"), QStringLiteral("31-100 Kraków")}));

    // A line break typed with Shift is a line break all the same.
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    Testing::TypeKeys(memo, QStringLiteral("Polska"));
    EXPECT_EQ(memo->Text(), QStringLiteral("ul. Długa 1\r\n31-100 Kraków\r\nPolska"));
}

TEST_F(MemoTest, PastedLineBreaksOfEveryKindBecomeCrLf)
{
    struct Case {
        const char* Name;
        QString Pasted;
    };
    const Case cases[] = {
        {"LF", QStringLiteral("Rynek 5\nŁódź")},
        {"CR", QStringLiteral("Rynek 5\rŁódź")},
        {"CR LF", QStringLiteral("Rynek 5\r\nŁódź")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        memo->clear();
        QApplication::clipboard()->setText(c.Pasted);
        QTest::keySequence(memo, QKeySequence::Paste);
        EXPECT_EQ(memo->Text(), QStringLiteral("Rynek 5\r\nŁódź"));
        EXPECT_EQ(memo->Lines(), (QStringList{QStringLiteral("Rynek 5"), QStringLiteral("Łódź")}));
    }
}

TEST_F(MemoTest, SetTextAndLinesSplitOnEveryBreakAndJoinWithCrLf)
{
    struct Case {
        const char* Name;
        QString Set;
        QString Text;
        QStringList Lines;
    };
    const Case cases[] = {
        {"empty", QString(), QString(), {}},
        {"one line", QStringLiteral("a"), QStringLiteral("a"), {QStringLiteral("a")}},
        {"mixed breaks", QStringLiteral("a\r\nb\nc\rd"), QStringLiteral("a\r\nb\r\nc\r\nd"),
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
        // A stored text with a final break: the empty line after it is not one of the lines.
        {"final break", QStringLiteral("a\r\n"), QStringLiteral("a\r\n"), {QStringLiteral("a")}},
        {"empty line inside", QStringLiteral("a\n\nb"), QStringLiteral("a\r\n\r\nb"),
         {QStringLiteral("a"), QString(), QStringLiteral("b")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        memo->SetText(c.Set);
        EXPECT_EQ(memo->Text(), c.Text);
        EXPECT_EQ(memo->Lines(), c.Lines);
    }

    memo->SetLines({QStringLiteral("Pierwsza"), QStringLiteral("Druga\nTrzecia")});
    EXPECT_EQ(memo->Text(), QStringLiteral("Pierwsza\r\nDruga\r\nTrzecia"));
    EXPECT_EQ(memo->Lines().size(), 3);
    memo->SetWindowText(QStringLiteral("x\ny"));
    EXPECT_EQ(memo->WindowText(), QStringLiteral("x\r\ny"));
}

} // namespace
