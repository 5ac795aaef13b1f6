#pragma once
// The look of every window of the programs: the toolkit's Fusion style, but with scroll bars
// drawn as a Windows user reads them. Fusion paints a scroll bar's thumb lighter than its
// groove, so a long thumb at the top reads as a dark thumb at the bottom: a list showing its
// first rows seems scrolled to its end. Here the groove is light and the thumb darker.
#include "platform/vcl/vclexport.h"

#include <QProxyStyle>

class QStyleOptionGroupBox;

namespace Vcl {

class VCL_EXPORT TProgramStyle : public QProxyStyle {
public:
    TProgramStyle();
    // A group box is framed by the platform's etched line through the middle of its title and
    // shows its parent's colour inside; Fusion frames it lower with a pixmap that tints its
    // inside.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    // A column caption too long for its header section ends in an ellipsis, whatever side it
    // is aligned to, as the platform's header draws it: Fusion cuts it off at the section's
    // edge, so a right-aligned caption loses its beginning. A menu command that can be ticked
    // shows nothing beside its caption while it is not, as the platform's menus draw it.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    // A drop-down list opens below its box as a list of as many rows as the box allows (its
    // maxVisibleItems), scrolling the rest, as the platform's combo boxes do: Fusion would
    // open it as a menu over the box with every item, whatever the box allows. The standard
    // buttons of a dialog's button box carry no icons, whatever the desktop's theme asks.
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    // A group box's title stands at the box's top edge, one line of its font high, as the
    // platform draws it: a control its window places half a row down, where the box's line
    // runs, covers no more of the title than its descenders (Fusion sets it lower).
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;

private:
    void DrawGroupBox(const QStyleOptionGroupBox& group, QPainter* painter, const QWidget* widget) const;
};

// The widget property that holds a field's own mask character (its code); the program style
// gives it as the field's password character.
inline constexpr char kPasswordCharProperty[] = "vclPasswordChar";

// Gives the running application the program style, once; every form asks for it when it is
// made, so the programs and the tests show the same look. Does nothing without a widget
// application or when the toolkit lacks Fusion.
VCL_EXPORT void UseProgramStyle();

// The family the application's style draws in ("fusion" under the program style): a proxy
// of its own has no name of its own.
VCL_EXPORT QString ApplicationStyleFamily();

} // namespace Vcl
