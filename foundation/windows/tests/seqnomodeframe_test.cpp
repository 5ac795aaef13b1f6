/*
 * Tests the frame that offers three numbering modes in a list, where the mode is the position in
 * the list, 0 to 2. The captions come from the text library, which the fixture replaces with a
 * fake holding one semicolon-separated text. Setting a mode from the program and choosing one with
 * the keyboard are checked apart, since only the second may call OnModeSelect.
 */
#include "foundation/windows/seqnomodeframe.h"
#include "foundation/guiglossa.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Any other section or key gives an empty text and the length 0.
int FakeGetStringW(const char* section, const char* key, const char16_t**, int, char16_t* out, int size)
{
    QString text;
    if (std::strcmp(section, "SEQNOMODEFRAME") == 0 && std::strcmp(key, "CBSeqNoMode") == 0)
        text = QStringLiteral("nie ingeruj, sam dopilnuję;przypominaj ostatni numer;autonumeracja");
    // One place is kept for the terminator, so with a size of 10 at most 9 characters are copied.
    // The returned length leaves the terminator out.
    const qsizetype n = std::min<qsizetype>(text.size(), size - 1);
    std::memcpy(out, text.utf16(), size_t(n) * sizeof(char16_t));
    out[n] = u'\0';
    return int(n);
}

class SeqNoModeFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The whole table is saved before one entry is replaced, so TearDown can restore it in a
        // single assignment.
        FSaved = Guiglossa::Glossa();
        Guiglossa::Glossa().QDX_GetStringW = FakeGetStringW;
    }
    void TearDown() override { Guiglossa::Glossa() = FSaved; }

    Guiglossa::Entries FSaved;
};

TEST_F(SeqNoModeFrameTest, ListsTheThreeModesAndStartsWithoutSelection)
{
    TSeqNoModeFrame frame;
    ASSERT_EQ(frame.CBSeqNoMode->count(), 3);
    EXPECT_EQ(frame.CBSeqNoMode->itemText(0), QStringLiteral("nie ingeruj, sam dopilnuję"));
    EXPECT_EQ(frame.CBSeqNoMode->itemText(2), QStringLiteral("autonumeracja"));
    EXPECT_EQ(frame.GetMode(), 0u);
}

TEST_F(SeqNoModeFrameTest, SetModeIgnoresAnUnknownMode)
{
    TSeqNoModeFrame frame;
    frame.SetMode(2);
    EXPECT_EQ(frame.GetMode(), 2u);
    EXPECT_EQ(frame.CBSeqNoMode->currentText(), QStringLiteral("autonumeracja"));
    // One past the last position: the mode set before must stay.
    frame.SetMode(3);
    EXPECT_EQ(frame.GetMode(), 2u);
    frame.SetMode(1);
    EXPECT_EQ(frame.GetMode(), 1u);
    frame.SetMode(0);
    EXPECT_EQ(frame.GetMode(), 0u);
}

TEST_F(SeqNoModeFrameTest, TheUsersChoiceCallsOnModeSelectAndEnteringFocusesTheList)
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* frame = new TSeqNoModeFrame(nullptr, &window);
    frame->move(0, 40);
    window.show();
    before->setFocus();
    QApplication::processEvents();

    TSeqNoModeFrame* selected = nullptr;
    // 99 is no mode, so a handler that was never called cannot look like a right answer.
    quint32 modeSeen = 99;
    frame->OnModeSelect = [&](TSeqNoModeFrame* f) {
        selected = f;
        modeSeen = f->GetMode();
    };
    frame->SetMode(1); // a program change is no selection by the user
    EXPECT_EQ(selected, nullptr);

    // The focus is given to the frame, which has to pass it on to its list.
    frame->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(frame->CBSeqNoMode->hasFocus());
    // SetMode left the list at 1, so one step down gives 2. The handler must already see the new
    // mode when it is called.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(frame->CBSeqNoMode, &down);
    EXPECT_EQ(selected, frame);
    EXPECT_EQ(modeSeen, 2u);
}

TEST(SeqNoModeFrame, KeepsThreeItemsWhenTheTextsAreMissing)
{
    const Guiglossa::Entries saved = Guiglossa::Glossa();
    // An empty table offers no text functions at all. The frame must still have three items, or
    // modes 1 and 2 could not be set.
    Guiglossa::Glossa() = Guiglossa::Entries{};
    TSeqNoModeFrame frame;
    EXPECT_EQ(frame.CBSeqNoMode->count(), 3);
    frame.SetMode(2);
    EXPECT_EQ(frame.GetMode(), 2u);
    Guiglossa::Glossa() = saved;
}

} // namespace
