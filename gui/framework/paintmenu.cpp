/*
 * Computes colours and item sizes for menus drawn in the flat look. The colour functions keep no
 * state, while MeasureItem and DrawingPass share two flags and the widest caption and shortcut
 * seen so far. Items are measured one after another, then DrawingPass marks the end of that round.
 * Since IsVistaOrLater answers true, the constructors return before they keep a menu or derive
 * colours.
 */
#include "gui/framework/paintmenu.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

VCL_DEFINE_CLASS(TPaintMenu, Vcl::TComponent::StaticClass())

namespace {

// Resolves a system colour to RGB before splitting it, red in the lowest byte. The channel
// function must answer at most 255, or its result spills into the neighbouring channel.
template <class TChannelFn>
Pictura::TColor PerMenuColourChannel(Pictura::TColor color, TChannelFn channel)
{
    const uint32_t rgb = uint32_t(Pictura::ColorToRGB(color));
    const uint32_t r = channel(rgb & 0xFF);
    const uint32_t g = channel((rgb >> 8) & 0xFF);
    const uint32_t b = channel((rgb >> 16) & 0xFF);
    return Pictura::TColor(r | (g << 8) | (b << 16));
}

} // namespace

TPaintMenu::TPaintMenu(Vcl::TMenu* menu, Vcl::TComponent* owner) : Vcl::TComponent(owner)
{
    // Inside a constructor this virtual call reaches this class's own version, so a derived
    // override has no effect here.
    if (IsVistaOrLater())
        return;
    // Not reached under the desktop style; kept so that the painter's colours are those of
    // the flat look should a platform without menu styling come back.
    FMenu = menu;
    SetDerivedColours();
    HookItems();
}

TPaintMenu::TPaintMenu(QMenuBar* menuBar, Vcl::TComponent* owner) : Vcl::TComponent(owner)
{
    if (IsVistaOrLater())
        return;
    FMenuBar = menuBar;
    SetDerivedColours();
    HookItems();
}

void TPaintMenu::SetDerivedColours()
{
    FSelectionColor = Lighten(clHighlight, 65);
    FShadowColor = Darken(clBtnFace, 35);
    FCheckColor = Lighten(clHighlight, 80);
}

TPaintMenu::~TPaintMenu()
{
    UnhookItems();
}

bool TPaintMenu::IsVistaOrLater()
{
    return true;
}

// Nothing is ever hooked: the desktop style draws the menus (see the class comment).
void TPaintMenu::HookItems() {}

void TPaintMenu::UnhookItems() {}

TPaintMenu::TColor TPaintMenu::Lighten(TColor color, unsigned percent)
{
    // The cap keeps a channel within 255: c = 100 at 65 percent gives 100 + 10075 / 100 = 200.
    const uint32_t p = std::min(percent, 100u);
    return PerMenuColourChannel(color, [p](uint32_t c) { return c + p * (255 - c) / 100; });
}

TPaintMenu::TColor TPaintMenu::Darken(TColor color, unsigned percent)
{
    // Above 100 percent the unsigned subtraction would wrap round; c = 200 at 35 percent gives 200
    // - 70 = 130.
    const uint32_t p = std::min(percent, 100u);
    return PerMenuColourChannel(color, [p](uint32_t c) { return c - p * c / 100; });
}

TPaintMenu::TColor TPaintMenu::Brighten(TColor color, unsigned percent)
{
    // Scales each channel by its own value, so black stays black; 200 at 50 percent would be 300
    // and is held at 255.
    return PerMenuColourChannel(color, [percent](uint32_t c) { return std::min<uint32_t>(c + percent * c / 100, 255); });
}

TPaintMenu::TColor TPaintMenu::Grayscale(TColor color)
{
    const uint32_t rgb = uint32_t(Pictura::ColorToRGB(color));
    const uint32_t mean = ((rgb & 0xFF) + ((rgb >> 8) & 0xFF) + ((rgb >> 16) & 0xFF)) / 3;
    return TColor(mean | (mean << 8) | (mean << 16));
}

int TPaintMenu::CaptionWidth(const QString& caption, const TTextWidth& textWidth)
{
    QString text = caption;
    text.remove(u'&');
    return textWidth(text);
}

void TPaintMenu::MeasureItem(const TMeasuredItem& item, const QFontMetrics& metrics, int& width, int& height)
{
    MeasureItem(item, metrics.boundingRect(QStringLiteral("Xyz")).height(),
                [&metrics](const QString& text) { return metrics.horizontalAdvance(text); }, width, height);
}

void TPaintMenu::MeasureItem(const TMeasuredItem& item, int textHeight, const TTextWidth& textWidth, int& width,
                             int& height)
{
    // Bar items get 15 percent more width, 30 becoming 34.5 and then 34; their height and the
    // running maxima stay untouched.
    if (item.MenuBarItem) {
        // Rounded half to even, as the platform rounds.
        width = int(std::nearbyint(width + width * 0.15));
        return;
    }
    // A text height of 16 gives 22, raised to the minimum of 24. A separator is quartered after
    // that, to 6, so it may fall below the minimum.
    height = int(uint32_t(textHeight) * uint32_t(FHeightPercent) / 100);
    if (height < FMinItemHeight)
        height = FMinItemHeight;
    if (item.Caption == QLatin1String("-"))
        height /= 4;
    if (!FMeasuring) {
        FMeasuring = true;
        FDrawing = false;
        FMaxTextWidth = 0;
        FMaxShortCutWidth = 0;
    }
    // The added letter leaves some room after the text.
    FMaxTextWidth = std::max(FMaxTextWidth, uint32_t(CaptionWidth(item.Caption + u'Y', textWidth)));
    if (!item.ShortCutText.isEmpty())
        FMaxShortCutWidth =
            std::max(FMaxShortCutWidth, uint32_t(textWidth(item.ShortCutText + u'Y')));
    // Built from the maxima so far, so a later item is never narrower than an earlier one of the
    // same round.
    width = FTextLeft + int(FMaxTextWidth) + int(FMaxShortCutWidth);
}

void TPaintMenu::DrawingPass()
{
    // Only the first call of a round changes anything, so it can be made for each item drawn.
    if (!FDrawing) {
        FDrawing = true;
        FMeasuring = false;
    }
}
