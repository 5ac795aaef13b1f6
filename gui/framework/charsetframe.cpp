/*
 * Offers a fixed table of character sets in a drop-down list and translates between list positions
 * and the numeric codes callers use. The constructor adds one item per table row in table order,
 * so an item's index is also its row: reading and setting the selection both rely on this, and a
 * reordered or sorted list would return wrong codes. The static name lookup searches the same
 * table by code and needs no frame.
 */
#include "gui/framework/charsetframe.h"

#include "gui/framework/dictionarycombo.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TCharsetFrame, Vcl::TFrame::StaticClass())

namespace {

struct TCharsetFrameItem {
    const char16_t* Shown; // until the language texts replace it
    int Code;
    const char* IconvName; // as the text conversion library opens the code's set
};

// A new set needs a row here and a higher CharsetCount: surplus rows do not compile, and missing
// ones would leave zeroed rows with code 0 and null texts. Codes must stay unique, since both
// searches stop at the first match.
constexpr TCharsetFrameItem kCharsetFrameItems[TCharsetFrame::CharsetCount] = {
    {u"ISO-8859-1 (zachodnie)", 1, "ISO-8859-1"},
    {u"ISO-8859-2 (Europa Śr.)", 2, "ISO-8859-2"},
    {u"ISO-8859-3 (Europa Płd)", 15, "ISO-8859-3"},
    {u"ISO-8859-4 (Europa Płn)", 16, "ISO-8859-4"},
    {u"ISO-8859-5 (cyrylica)", 17, "ISO-8859-5"},
    {u"KOI8-R (rosyjski)", 13, "KOI8-R"},
    {u"KOI8-U (ukraiński)", 14, "KOI8-U"},
    {u"ISO-8859-6 (arabskie)", 18, "ISO-8859-6"},
    {u"ISO-8859-7 (grecki)", 19, "ISO-8859-7"},
    // Logical-order Hebrew: the same bytes as ISO-8859-8, which is what iconv knows.
    {u"ISO-8859-8-I (hebrajski)", 20, "ISO-8859-8"},
    {u"ISO-8859-9 (turecki)", 21, "ISO-8859-9"},
    {u"ISO-8859-10 (nordyckie)", 22, "ISO-8859-10"},
    {u"ISO-8859-11 (tajski)", 23, "ISO-8859-11"},
    {u"ISO-8859-13 (bałtyckie)", 24, "ISO-8859-13"},
    {u"ISO-8859-14 (celtyckie)", 25, "ISO-8859-14"},
    {u"ISO-8859-15 (zachodnie)", 26, "ISO-8859-15"},
    {u"ISO-8859-16", 27, "ISO-8859-16"},
    {u"Windows1250 (Europa Śr.)", 11, "CP1250"},
    {u"Windows1251 (cyrylica)", 10, "CP1251"},
    {u"Windows1252 (zachodnie)", 9, "CP1252"},
    {u"Windows1253 (grecki)", 8, "CP1253"},
    {u"Windows1254 (turecki)", 7, "CP1254"},
    {u"Windows1255 (hebrajski)", 6, "CP1255"},
    {u"Windows1256 (arabskie)", 5, "CP1256"},
    {u"Windows1257 (bałtyckie)", 4, "CP1257"},
    {u"Windows1258 (wietnamski)", 3, "CP1258"},
    {u"UTF-8 (wielojęzykowe)", 12, "UTF-8"},
};

constexpr int kCharsetFrameWidth = 254;
constexpr int kCharsetFrameHeight = 42;

} // namespace

TCharsetFrame::TCharsetFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    resize(kCharsetFrameWidth, kCharsetFrameHeight);
    CBCharset = new Vcl::TComboBox(this);
    CBCharset->SetName(QStringLiteral("CBCharset"));
    CBCharset->setGeometry(0, 0, kCharsetFrameWidth, 24);
    CBCharset->setMaxVisibleItems(16);
    for (const TCharsetFrameItem& item : kCharsetFrameItems)
        CBCharset->addItem(QString::fromUtf16(item.Shown));
    // Row 26, the last one, is UTF-8 with code 12, the same set GetCharset falls back to.
    CBCharset->SetItemIndex(26);
    setFocusProxy(CBCharset);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TCharsetFrame::sizeHint() const
{
    return Dictionaryframes::ListFrameSizeHint(*CBCharset, {kCharsetFrameWidth, kCharsetFrameHeight});
}

// The width may shrink to what the list can bear, but the height may not go below the preferred
// one.
QSize TCharsetFrame::minimumSizeHint() const
{
    return {CBCharset->minimumSizeHint().width(), sizeHint().height()};
}

void TCharsetFrame::resizeEvent(QResizeEvent* event)
{
    Vcl::TFrame::resizeEvent(event);
    // Aligned to the top: the list takes the frame's width.
    Dictionaryframes::FitListToFrame(*CBCharset, *this);
}

// Translates by position, not by the shown text, so translated items keep their codes: index 17
// (Windows1250) gives 11.
int TCharsetFrame::GetCharset()
{
    const int index = CBCharset->ItemIndex();
    if (index < 0 || index >= CharsetCount)
        return UTF8Charset;
    return kCharsetFrameItems[index].Code;
}

// Searches for the row with the code and selects its position: code 13 selects index 5, KOI8-R.
void TCharsetFrame::SetCharset(int code)
{
    for (int i = 0; i < CharsetCount; ++i) {
        if (kCharsetFrameItems[i].Code == code) {
            CBCharset->SetItemIndex(i);
            return;
        }
    }
}

// The result points to a string constant, so the caller must not free it; code 20 gives
// "ISO-8859-8".
const char* TCharsetFrame::IconvName(int code)
{
    for (const TCharsetFrameItem& item : kCharsetFrameItems)
        if (item.Code == code)
            return item.IconvName;
    return nullptr;
}
