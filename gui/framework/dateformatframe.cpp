/*
 * Offers date layouts in a drop-down list while keeping the untranslated layouts in a parallel
 * list. The constructor fills both in one loop, so the selected index finds the layout whatever
 * the item's text has become. Changing the order or number of items in just one of them would
 * break that link.
 */
#include "gui/framework/dateformatframe.h"

#include "gui/framework/dictionarycombo.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TDateFormatFrame, Vcl::TFrame::StaticClass())

namespace {

// The layouts in the order of the list's items; each item shows its layout with the
// Polish "R" (rok) for the year until the language texts replace it.
constexpr const char* kDateFormatLayouts[] = {
    "DD-MM-YYYY", "MM-DD-YYYY", "DD-MM-YY", "MM-DD-YY", "YYYY-MM-DD", "YY-MM-DD",
    "DD/MM/YYYY", "MM/DD/YYYY", "DD/MM/YY", "MM/DD/YY", "YYYY/MM/DD", "YY/MM/DD",
    "DD.MM.YYYY", "MM.DD.YYYY", "DD.MM.YY", "MM.DD.YY", "YYYY.MM.DD", "YY.MM.DD",
    "DDMMYYYY",   "MMDDYYYY",   "DDMMYY",   "MMDDYY",   "YYYYMMDD",   "YYMMDD",
};

constexpr int kDateFormatFrameWidth = 142;
constexpr int kDateFormatFrameHeight = 38;

} // namespace

TDateFormatFrame::TDateFormatFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    resize(kDateFormatFrameWidth, kDateFormatFrameHeight);
    CBDateFormat = new Vcl::TComboBox(this);
    CBDateFormat->SetName(QStringLiteral("CBDateFormat"));
    CBDateFormat->setGeometry(0, 0, kDateFormatFrameWidth, 24);
    CBDateFormat->setMaxVisibleItems(18);
    for (const char* layout : kDateFormatLayouts) {
        FFormats.append(QByteArray(layout));
        // Just the shown copy is changed: "YYYY-MM-DD" appears as "RRRR-MM-DD", while FFormats
        // keeps the Y form.
        CBDateFormat->addItem(QString::fromLatin1(layout).replace(u'Y', u'R'));
    }
    CBDateFormat->SetItemIndex(0);
    // Focus given to the frame goes to the list.
    setFocusProxy(CBDateFormat);
    // The fixed vertical policy holds the frame at the height of sizeHint in a layout.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TDateFormatFrame::sizeHint() const
{
    return Dictionaryframes::ListFrameSizeHint(*CBDateFormat, {kDateFormatFrameWidth, kDateFormatFrameHeight});
}

QSize TDateFormatFrame::minimumSizeHint() const
{
    return {CBDateFormat->minimumSizeHint().width(), sizeHint().height()};
}

void TDateFormatFrame::resizeEvent(QResizeEvent* event)
{
    Vcl::TFrame::resizeEvent(event);
    Dictionaryframes::FitListToFrame(*CBDateFormat, *this);
}

// An index of -1, or one past the layouts, becomes 0 and gives "DD-MM-YYYY"; index 4 gives
// "YYYY-MM-DD".
QByteArray TDateFormatFrame::GetDateFormat()
{
    const int index = CBDateFormat->ItemIndex();
    return FFormats.value(index >= 0 && index < FFormats.size() ? index : 0);
}
