/*
 * Drives the real window with simulated typing, clicks and Enter, then reads back the fields, the
 * button states and the result lines. Each fixture test gets a new window, already shown. Valid
 * checks the caption and colour of a result line together, so each verdict is tested on both. The
 * last test concerns the built program instead of a window made here.
 */
#include "calculators/verifiers/verifierswnd.h"

#include "calculators/shell/calcapplication.h"
#include "calculators/shell/tests/calclaunch.h"
#include "calculators/shell/calcfonts.h"
#include "platform/testing/screenshot.h"
#include "platform/vcl/stdctrls.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class VerifiersWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Calcshell::SetCalcProductName(QStringLiteral("Weryfikator NIP, REGON i PESEL 2018"));
        Wnd = std::make_unique<TCLV220MOR18_VF>();
        Wnd->show();
    }
    // Clearing and each typed character change the text, so the window's own handler runs as it
    // does for a user: the result line empties and the buttons are updated.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // Anything but the success caption counts as a failure and must then be the exact failure text
    // in maroon, so an empty result line fails the test instead of passing as an invalid number.
    static bool Valid(const Vcl::TLabel* label)
    {
        const bool ok = label->Caption() == "Numer jest poprawny";
        EXPECT_EQ(Calcshell::CalcTextColour(label), ok ? Vcl::clGreen : Vcl::clMaroon);
        if (!ok) {
            EXPECT_EQ(label->Caption(), "Numer jest nieprawidłowy");
        }
        return ok;
    }
    std::unique_ptr<TCLV220MOR18_VF> Wnd;
};

TEST_F(VerifiersWndTest, NipWithDashesAndPrefixIsRewrittenToDigits)
{
    EXPECT_FALSE(Wnd->BNIP->isEnabled());
    Type(Wnd->ENIP, "PL 111-111-11-11");
    EXPECT_TRUE(Wnd->BNIP->isEnabled());
    Wnd->BNIP->click();
    // The check writes the bare digits back into the field when the text parses, whatever the
    // check digit says.
    EXPECT_EQ(Wnd->ENIP->text(), "1111111111");
    EXPECT_TRUE(Valid(Wnd->LNIP));

    Type(Wnd->ENIP, "1111111112");
    EXPECT_TRUE(Wnd->LNIP->Caption().isEmpty());
    QTest::keyClick(Wnd->ENIP, Qt::Key_Return);
    EXPECT_FALSE(Valid(Wnd->LNIP));

    Type(Wnd->ENIP, "-1111111111");
    Wnd->BNIP->click();
    EXPECT_FALSE(Valid(Wnd->LNIP));
    // A text that does not parse is left as typed, with its hyphen.
    EXPECT_EQ(Wnd->ENIP->text(), "-1111111111");
}

TEST_F(VerifiersWndTest, RegonAndPeselAndTheirLinesApart)
{
    Type(Wnd->EREGON, "111111110");
    QTest::keyClick(Wnd->EREGON, Qt::Key_Return);
    EXPECT_TRUE(Valid(Wnd->LREGON));
    Type(Wnd->EPESEL, "11111111117");
    Wnd->BPESEL->click();
    EXPECT_FALSE(Valid(Wnd->LPESEL));
    // At this point the picture holds one line of each kind, REGON valid and PESEL invalid.
    Testing::SaveScreenshot(Wnd.get(), QStringLiteral("verifiers.png"));

    // Typing in one field empties its own line only.
    Type(Wnd->EPESEL, "11111111116");
    EXPECT_TRUE(Wnd->LPESEL->Caption().isEmpty());
    EXPECT_FALSE(Wnd->LREGON->Caption().isEmpty());
    Wnd->BPESEL->click();
    EXPECT_TRUE(Valid(Wnd->LPESEL));

    Type(Wnd->EREGON, "12345678901234");
    Wnd->BREGON->click();
    EXPECT_FALSE(Valid(Wnd->LREGON));
    EXPECT_EQ(Wnd->EREGON->text(), "12345678901234");
}

TEST_F(VerifiersWndTest, BlanksKeepTheButtonOffAndEnterInAnEmptyFieldStillTests)
{
    Type(Wnd->EPESEL, "   ");
    EXPECT_FALSE(Wnd->BPESEL->isEnabled());
    Wnd->EPESEL->clear();
    // Enter goes through the window's event filter, not the button, so the disabled button does
    // not stop it.
    QTest::keyClick(Wnd->EPESEL, Qt::Key_Return);
    EXPECT_FALSE(Valid(Wnd->LPESEL));
}

TEST_F(VerifiersWndTest, OnlyTheNipFieldWritesInNavy)
{
    const QColor windowText = Wnd->palette().color(QPalette::Text);
    // If the palette's own text colour were navy, the cases below could not tell the NIP field
    // from the others.
    ASSERT_NE(windowText, Vcl::clNavy);
    struct Case {
        const char* field;
        const QLineEdit* edit;
        QColor colour;
    };
    const Case cases[] = {
        {"NIP", Wnd->ENIP, Vcl::clNavy},
        {"REGON", Wnd->EREGON, windowText},
        {"PESEL", Wnd->EPESEL, windowText},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.edit->palette().color(QPalette::Text), c.colour) << c.field;
}

TEST(VerifiersLauncher, QmFindsActivatesAndClosesTheRunningProgram)
{
    ExpectCalcAnswersTheLauncher(QStringLiteral(QM_TEST_BIN_DIR "/Verifiers"), cvtIdentifiers);
}

} // namespace
