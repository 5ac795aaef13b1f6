#pragma once
// The flat look of qm's menus. The menus of the desktop style qm runs under are drawn by the
// style itself, as on the newer systems for which the painter stood aside: IsVistaOrLater
// answers true, so a painter attaches nothing to its menu and changes nothing when it goes.
// Its colour functions and measuring rules stay available to whatever draws a menu item.
#include "foundation/windows/picturacolor.h"
#include "platform/vcl/component.h"

#include <cstdint>
#include <functional>

class QFontMetrics;
class QMenuBar;
namespace Vcl {
class TMenu;
}

class TPaintMenu : public Vcl::TComponent {
    VCL_CLASS(TPaintMenu)
public:
    using TColor = Pictura::TColor;
    // The class library's system colours that the painter starts from.
    static constexpr TColor clHighlight = TColor(0x8000000D);
    static constexpr TColor clBtnFace = TColor(0x8000000F);
    static constexpr TColor clGrayText = TColor(0x80000011);

    // What the measuring needs of an item: its caption ("-" for a separator), the text of its
    // shortcut (empty without one) and whether it stands on the menu bar.
    struct TMeasuredItem {
        QString Caption;
        QString ShortCutText;
        bool MenuBarItem = false;
    };

    TPaintMenu(Vcl::TMenu* menu, Vcl::TComponent* owner);
    // The painter of a window's menu bar.
    TPaintMenu(QMenuBar* menuBar, Vcl::TComponent* owner);
    ~TPaintMenu() override;

    virtual bool IsVistaOrLater();
    virtual void HookItems();
    virtual void UnhookItems();

    // Per 8-bit channel c, in truncating unsigned arithmetic, of the colour resolved to RGB:
    // c + p(255 - c)/100 (p at most 100), c - pc/100 (p at most 100), c + pc/100 capped at 255,
    // and the mean of the three channels.
    static TColor Lighten(TColor color, unsigned percent);
    static TColor Darken(TColor color, unsigned percent);
    static TColor Brighten(TColor color, unsigned percent);
    static TColor Grayscale(TColor color);

    // The width of a text in the menu's font, and the height of its text ("Xyz").
    using TTextWidth = std::function<int(const QString& text)>;

    // The width of the caption with every ampersand removed.
    static int CaptionWidth(const QString& caption, const TTextWidth& textWidth);
    // The owner-drawn size of an item: `width` and `height` come in as the system measured
    // them. The widest caption and shortcut grow over one measuring pass; a drawing pass
    // (DrawingPass) makes the next measurement start a new one.
    void MeasureItem(const TMeasuredItem& item, int textHeight, const TTextWidth& textWidth, int& width, int& height);
    void MeasureItem(const TMeasuredItem& item, const QFontMetrics& metrics, int& width, int& height);
    void DrawingPass();
    // The colours made from the system colours, fixed when the painter attaches.
    void SetDerivedColours();

    Vcl::TMenu* Menu() const { return FMenu; }
    QMenuBar* MenuBar() const { return FMenuBar; }

    Vcl::TMenu* FMenu = nullptr;
    QMenuBar* FMenuBar = nullptr; // the painted menu bar, when the menu is a window's bar
    TColor FSelectionFrameColor = clHighlight;
    TColor FSelectionColor = 0;
    TColor FGutterColor = clBtnFace;
    TColor FShadowColor = 0;
    TColor FItemColor = 0xFFFFFF;
    TColor FBarColor = clBtnFace;
    TColor FCheckColor = 0;
    TColor FSeparatorColor = clGrayText;
    TColor FDisabledTextColor = clGrayText;
    TColor FTextColor = 0;
    TColor FSelectedTextColor = 0;
    bool FMeasuring = false;
    bool FDrawing = false;
    uint32_t FMaxTextWidth = 0;
    uint32_t FMaxShortCutWidth = 0;
    int FGutterWidth = 24;
    int FHeightPercent = 140;
    int FMinItemHeight = 24;
    int FTextLeft = 28;
};
