#include "platform/vcl/programstyle.h"

#include <QApplication>
#include <QPainter>
#include <qdrawutil.h>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionMenuItem>
#include <QStyleOptionSlider>

namespace Vcl {

namespace {

const QString kProgramStyleBase = QStringLiteral("Fusion");

} // namespace

TProgramStyle::TProgramStyle() : QProxyStyle(QStyleFactory::create(kProgramStyleBase)) {}

void TProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                       const QWidget* widget) const
{
    const auto* group = control == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox*>(option) : nullptr;
    if (group && painter && (group->subControls & SC_GroupBoxFrame) && !(group->features & QStyleOptionFrame::Flat)) {
        DrawGroupBox(*group, painter, widget);
        return;
    }
    const auto* bar = control == CC_ScrollBar ? qstyleoption_cast<const QStyleOptionSlider*>(option) : nullptr;
    if (!bar || !painter) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The base style draws the arrows (and the ground under them); groove and thumb are ours.
    QStyleOptionSlider arrows(*bar);
    arrows.subControls &= SC_ScrollBarAddLine | SC_ScrollBarSubLine;
    QProxyStyle::drawComplexControl(control, &arrows, painter, widget);

    const QPalette& palette = bar->palette;
    const QRect groove = subControlRect(control, bar, SC_ScrollBarGroove, widget);
    painter->save();
    if (bar->subControls & SC_ScrollBarGroove)
        painter->fillRect(groove, palette.color(QPalette::Base).darker(104));
    const QRect thumb = subControlRect(control, bar, SC_ScrollBarSlider, widget);
    if ((bar->subControls & SC_ScrollBarSlider) && bar->minimum != bar->maximum && thumb.isValid()) {
        const bool pressed = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
        const bool hovered = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_MouseOver);
        const QColor face = !(bar->state & State_Enabled) ? palette.color(QPalette::Button)
                            : pressed                      ? palette.color(QPalette::Dark)
                            : hovered                      ? palette.color(QPalette::Mid).darker(110)
                                                           : palette.color(QPalette::Mid);
        const QRect inner = bar->orientation == Qt::Horizontal ? thumb.adjusted(0, 2, -1, -3)
                                                               : thumb.adjusted(2, 0, -3, -1);
        painter->setPen(palette.color(QPalette::Dark));
        painter->setBrush(face);
        painter->drawRect(inner);
    }
    painter->restore();
}

void TProgramStyle::DrawGroupBox(const QStyleOptionGroupBox& group, QPainter* painter, const QWidget* widget) const
{
    // The base style draws the title (and a check box); the frame is ours.
    QStyleOptionGroupBox title(group);
    title.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(CC_GroupBox, &title, painter, widget);

    QRegion room(group.rect);
    QRect frame = group.rect;
    QRect caption;
    if (!group.text.isEmpty())
        caption = subControlRect(CC_GroupBox, &group, SC_GroupBoxLabel, widget).adjusted(-2, 0, 2, 0);
    if (group.subControls & SC_GroupBoxCheckBox)
        caption |= subControlRect(CC_GroupBox, &group, SC_GroupBoxCheckBox, widget).adjusted(-2, 0, 0, 0);
    if (caption.isValid()) {
        frame.setTop(caption.center().y());
        room -= caption;
    }
    painter->save();
    painter->setClipRegion(room, Qt::IntersectClip);
    // An etched line of the shadow and the light colours, and nothing within it: the box shows
    // its parent's colour inside.
    qDrawShadeRect(painter, frame, group.palette, true, 1, 0);
    painter->restore();
}

void TProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    // An unticked command shows nothing where a ticked one shows its tick; Fusion draws it an
    // empty box. Its caption stays where the ticked one's stands.
    const auto* item = element == CE_MenuItem ? qstyleoption_cast<const QStyleOptionMenuItem*>(option) : nullptr;
    if (item && item->checkType != QStyleOptionMenuItem::NotCheckable && !item->checked) {
        QStyleOptionMenuItem unticked(*item);
        unticked.checkType = QStyleOptionMenuItem::NotCheckable;
        QProxyStyle::drawControl(element, &unticked, painter, widget);
        return;
    }
    const auto* header = element == CE_HeaderLabel ? qstyleoption_cast<const QStyleOptionHeader*>(option) : nullptr;
    if (!header || header->text.isEmpty()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionHeader cut(*header);
    int room = header->rect.width();
    // The base style puts an icon in front of the text and leaves it the rest.
    if (!header->icon.isNull())
        room -= pixelMetric(PM_SmallIconSize, header, widget) + 2;
    cut.text = header->fontMetrics.elidedText(header->text, Qt::ElideRight, qMax(room, 0));
    QProxyStyle::drawControl(element, &cut, painter, widget);
}

int TProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    // A box's, a chooser's and the printer set-up's buttons are plain text buttons, as the
    // platform's message box and common dialogs draw them; a desktop's theme would put its icons
    // on the standard buttons (a tick on "OK", a floppy on "Zapisz").
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    // Alt pressed and let go takes the keyboard to the window's menu bar.
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
    // A field given its own mask character shows that one.
    if (hint == SH_LineEdit_PasswordCharacter && widget) {
        const QVariant mask = widget->property(kPasswordCharProperty);
        if (mask.isValid())
            return mask.toInt();
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect TProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                    const QWidget* widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    const auto* group = control == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox*>(option) : nullptr;
    if (group && subControl == SC_GroupBoxLabel && !(group->subControls & SC_GroupBoxCheckBox) && rect.isValid())
        rect = QRect(rect.left(), group->rect.top(), rect.width(), group->fontMetrics.height());
    return rect;
}

void UseProgramStyle()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || dynamic_cast<TProgramStyle*>(QApplication::style())
        || !QStyleFactory::keys().contains(kProgramStyleBase, Qt::CaseInsensitive))
        return;
    QApplication::setStyle(new TProgramStyle);
}

QString ApplicationStyleFamily()
{
    const QStyle* style = QApplication::style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style); proxy && proxy->baseStyle())
        style = proxy->baseStyle();
    return style ? style->name() : QString();
}

} // namespace Vcl
