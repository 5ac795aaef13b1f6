/*
 * Checks two frames that each offer a list, one of date layouts and one of character sets, from
 * the item selected to the value the frame returns. The tests move the list by item index and read
 * back the layout or the code. Each charset code then goes through iconv with Polish text, so a
 * code paired with an unusable converter name fails there. The last test blanks items and lets the
 * translation write them again. Every test builds its own frames, so the tests can run in any
 * order.
 */
#include "gui/framework/charsetframe.h"
#include "gui/framework/dateformatframe.h"

#include "foundation/windows/baseform.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

#include <iconv.h>

#include <gtest/gtest.h>

namespace {

TEST(DateFormatFrame, NewFrameAnswersTheFirstLayout)
{
    TDateFormatFrame frame;
    EXPECT_EQ(frame.size(), QSize(142, 38));
    EXPECT_EQ(frame.CBDateFormat->ItemCount(), 24);
    EXPECT_EQ(frame.CBDateFormat->maxVisibleItems(), 18);
    EXPECT_EQ(frame.GetDateFormat(), QByteArray("DD-MM-YYYY"));
}

TEST(DateFormatFrame, EachItemReturnsItsLayoutAndNoSelectionTheFirst)
{
    // The list shows the year as R while the returned layout spells it with Y: item 5 shows
    // RR-MM-DD and returns YY-MM-DD. Both are compared, so a shifted item or a changed layout
    // string is noticed on its own.
    const struct {
        int item;
        const char* shown;
        const char* layout;
    } cases[] = {
        {1, "MM-DD-RRRR", "MM-DD-YYYY"}, {5, "RR-MM-DD", "YY-MM-DD"},   {12, "DD.MM.RRRR", "DD.MM.YYYY"},
        {17, "RR.MM.DD", "YY.MM.DD"},    {18, "DDMMRRRR", "DDMMYYYY"}, {23, "RRMMDD", "YYMMDD"},
    };
    TDateFormatFrame frame;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        frame.CBDateFormat->SetItemIndex(c.item);
        EXPECT_EQ(frame.CBDateFormat->Item(c.item), QString::fromLatin1(c.shown));
        EXPECT_EQ(frame.GetDateFormat(), QByteArray(c.layout));
    }
    // Index -1 clears the selection. The frame then has to answer with the layout of item 0 and
    // not with an empty one.
    frame.CBDateFormat->SetItemIndex(-1);
    EXPECT_EQ(frame.GetDateFormat(), QByteArray("DD-MM-YYYY"));
}

TEST(CharsetFrame, LaidOutBesideItsLabelBothListsShowTheirChoiceWhole)
{
    QWidget box;
    auto* grid = new QGridLayout(&box);
    auto* dates = new TDateFormatFrame(nullptr, &box);
    auto* charsets = new TCharsetFrame(nullptr, &box);
    grid->addWidget(new QLabel(QStringLiteral("Format daty:")), 0, 0);
    grid->addWidget(dates, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Kodowanie:")), 1, 0);
    grid->addWidget(charsets, 1, 1);
    // Asks for less room than frames of 142 x 38 and 254 x 42 take, so the lists stay whole only
    // if the frames tell the grid how much they need.
    box.resize(120, 40);
    box.show();
    QApplication::processEvents();
    for (Vcl::TComboBox* list : {dates->CBDateFormat, charsets->CBCharset}) {
        EXPECT_TRUE(list->parentWidget()->rect().contains(list->geometry())) << list->Name().toStdString();
        EXPECT_GE(list->width(), list->sizeHint().width()) << list->Name().toStdString();
    }
}

TEST(CharsetFrame, StartsOnUtf8AndSelectsByCode)
{
    TCharsetFrame frame;
    EXPECT_EQ(frame.size(), QSize(254, 42));
    EXPECT_EQ(frame.CBCharset->ItemCount(), 27);
    // Item index and code are different numbers: UTF-8 is item 26 with code 12, while code 2 is
    // item 1. Callers must pass codes to SetCharset, never list positions.
    EXPECT_EQ(frame.CBCharset->ItemIndex(), 26);
    EXPECT_EQ(frame.GetCharset(), 12);
    frame.SetCharset(2);
    EXPECT_EQ(frame.CBCharset->ItemIndex(), 1);
    EXPECT_EQ(frame.GetCharset(), 2);
    frame.SetCharset(11);
    EXPECT_EQ(frame.CBCharset->WindowText(), QStringLiteral("Windows1250 (Europa Śr.)"));
    // A code the frame does not know keeps the selection made before it, here 11, and does not
    // fall back to UTF-8.
    for (int outside : {0, 28, -1}) {
        frame.SetCharset(outside);
        EXPECT_EQ(frame.GetCharset(), 11) << outside;
    }
    frame.SetCharset(12);
    EXPECT_EQ(frame.CBCharset->WindowText(), QStringLiteral("UTF-8 (wielojęzykowe)"));
    frame.CBCharset->SetItemIndex(-1);
    EXPECT_EQ(frame.GetCharset(), 12);
}

// The bytes of the text in the set, lossy letters transliterated; false when iconv refuses
// the set or the text.
bool ConvertWithIconv(const char* iconvName, const QByteArray& utf8, QByteArray& out)
{
    // With the suffix iconv puts a similar letter where the set lacks one; without it such a
    // letter makes the whole conversion fail.
    const QByteArray target = QByteArray(iconvName) + "//TRANSLIT";
    iconv_t cd = iconv_open(target.constData(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    // iconv wants a writable input pointer, so it gets a copy and the caller's bytes stay as they
    // were.
    QByteArray in = utf8;
    char* inPtr = in.data();
    size_t inLeft = size_t(in.size());
    // Room for four bytes per input byte and 16 more. The Polish sample is 26 bytes in UTF-8, so
    // the buffer starts at 120; a set with one byte per letter writes 17, leaves 103 in outLeft,
    // and the array is cut to 17.
    out.resize(in.size() * 4 + 16);
    char* outPtr = out.data();
    size_t outLeft = size_t(out.size());
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    out.resize(out.size() - qsizetype(outLeft));
    // On success iconv returns the number of letters converted irreversibly, so a positive result
    // is fine and only -1 means failure.
    return done != size_t(-1) && inLeft == 0;
}

TEST(CharsetFrame, EveryCodeConvertsPolishTextWithItsIconvName)
{
    const QString polish = QStringLiteral("Zażółć gęślą jaźń");
    // The sets that hold every Polish letter give the text back unchanged.
    const QList<int> lossless = {2, 11, 12, 24, 27};
    TCharsetFrame frame;
    for (int item = 0; item < frame.CBCharset->ItemCount(); ++item) {
        frame.CBCharset->SetItemIndex(item);
        const int code = frame.GetCharset();
        SCOPED_TRACE(code);
        const char* name = TCharsetFrame::IconvName(code);
        ASSERT_NE(name, nullptr);
        QByteArray bytes;
        ASSERT_TRUE(ConvertWithIconv(name, polish.toUtf8(), bytes));
        EXPECT_FALSE(bytes.isEmpty());
        if (lossless.contains(code)) {
            // The way back uses no transliteration, so a letter lost on the way out cannot be
            // hidden here and shows in the comparison.
            iconv_t back = iconv_open("UTF-8", name);
            ASSERT_NE(back, reinterpret_cast<iconv_t>(-1));
            QByteArray utf8(bytes.size() * 4, '\0');
            char* inPtr = bytes.data();
            size_t inLeft = size_t(bytes.size());
            char* outPtr = utf8.data();
            size_t outLeft = size_t(utf8.size());
            iconv(back, &inPtr, &inLeft, &outPtr, &outLeft);
            iconv_close(back);
            utf8.resize(utf8.size() - qsizetype(outLeft));
            EXPECT_EQ(QString::fromUtf8(utf8), polish);
        }
    }
    EXPECT_EQ(TCharsetFrame::IconvName(0), nullptr);
    EXPECT_EQ(TCharsetFrame::IconvName(28), nullptr);
}

// A window whose language section is a frame's, so the frame's texts are applied as the
// CSV windows apply them through their includes.
class TFrameTextsHost : public TBaseForm {
public:
    explicit TFrameTextsHost(const QString& section) { SetName(section); }
};

class CsvFrameTexts : public WindowTestFixture {};

TEST_F(CsvFrameTexts, LanguageSectionsHoldEveryItem)
{
    TFrameTextsHost dateHost(QStringLiteral("DateFormatFrame"));
    auto* dates = new TDateFormatFrame(&dateHost, &dateHost);
    // The first and last of the 24 items are blanked, so the texts found after Translate can only
    // come from the language section. The selected item 4 must survive the rewriting of the list.
    dates->CBDateFormat->SetItem(0, QString());
    dates->CBDateFormat->SetItem(23, QString());
    dates->CBDateFormat->SetItemIndex(4);
    Translate(&dateHost);
    EXPECT_EQ(dates->CBDateFormat->Item(0), QStringLiteral("DD-MM-RRRR"));
    EXPECT_EQ(dates->CBDateFormat->Item(23), QStringLiteral("RRMMDD"));
    EXPECT_EQ(dates->CBDateFormat->ItemIndex(), 4);

    TFrameTextsHost charsetHost(QStringLiteral("CharsetFrame"));
    auto* charsets = new TCharsetFrame(&charsetHost, &charsetHost);
    charsets->CBCharset->SetItem(26, QString());
    charsets->CBCharset->SetItem(1, QString());
    Translate(&charsetHost);
    EXPECT_EQ(charsets->CBCharset->Item(1), QStringLiteral("ISO-8859-2 (Europa Śr.)"));
    EXPECT_EQ(charsets->CBCharset->Item(26), QStringLiteral("UTF-8 (wielojęzykowe)"));
}

} // namespace
