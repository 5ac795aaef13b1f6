#include "layoutfaults.h"

#include "controlwalk.h"

#include "gui/framework/smartlistview.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/windows/bookitemsframe.h"
#include "platform/vcl/component.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/updown.h"
#include "platform/vcl/virtuallistview.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRubberBand>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace Layoutcheck {
namespace {

// The text as drawn: "&&" is an ampersand, a single "&" marks the mnemonic and takes no room.
QString ShownText(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(u'&');
    text.replace(QChar(0x1), u'&');
    return text;
}

class TChecker {
public:
    void Walk(QWidget* widget, const QString& path)
    {
        CheckOwnText(widget, path);
        // Composite controls are measured as a whole (their texts below); a scroll area's own
        // content is a window part like any other.
        if (!LooksInside(widget))
            return;
        QList<QWidget*> shown;
        for (QObject* object : widget->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child || child->isWindow() || !child->isVisible() || IsToolkitPiece(child))
                continue;
            const QString childPath = path + u'/' + ControlName(child);
            if (child->width() <= 0 || child->height() <= 0) {
                // Folded away by its window's code: nothing of it shows. Given no room by a
                // layout, it is a control the user cannot see.
                if (InLayout(child))
                    Fault(childPath, QStringLiteral("given no room (%1 x %2)").arg(child->width()).arg(child->height()));
                continue;
            }
            shown << child;
        }
        const bool scrolled = ScrollsItsContent(widget);
        // A pixel over the edge (a bar reaching one past its strip) cuts nothing the user reads.
        const QRect room = widget->rect().adjusted(-1, -1, 1, 1);
        for (QWidget* child : shown)
            if (!scrolled && !DrawnPart(child).isEmpty() && !room.contains(ReadPart(child)))
                Fault(path + u'/' + ControlName(child), QStringLiteral("leaves its parent's room: %1 in %2 x %3")
                                                       .arg(RectText(child->geometry()))
                                                       .arg(widget->width())
                                                       .arg(widget->height()));
        if (ChecksOverlaps(widget))
            for (int i = 0; i < shown.size(); ++i)
                for (int j = i + 1; j < shown.size(); ++j)
                    if (Overlap(shown[i], shown[j]))
                        Fault(path + u'/' + ControlName(shown[i]),
                              QStringLiteral("drawn over %1: %2 and %3")
                                  .arg(ControlName(shown[j]), RectText(shown[i]->geometry()), RectText(shown[j]->geometry())));
        for (QWidget* child : shown)
            Walk(child, path + u'/' + ControlName(child));
    }

    QStringList Faults;

private:
    static QString RectText(const QRect& r)
    {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    void Fault(const QString& path, const QString& what) { Faults << path + QStringLiteral(": ") + what; }

    // What of the control the user sees, in its parent's coordinates. A plain one-line label
    // draws nothing but its text, aligned in it (nothing while it has none): a label designed a
    // pixel or two wider than its window's client, its end clipped, cuts nothing while the
    // text stands within.
    // A frame of the class library draws no border of its own: what shows of it is its shown
    // controls, so a frame designed to reach past the controls in it cuts nothing there.
    static QRect DrawnPart(const QWidget* widget)
    {
        if (dynamic_cast<const Vcl::TFrame*>(widget)) {
            QRect drawn;
            for (const QObject* object : widget->children())
                if (auto* part = qobject_cast<const QWidget*>(object); part && part->isVisible() && !part->isWindow())
                    drawn |= DrawnPart(part).translated(widget->pos());
            return drawn.isNull() ? widget->geometry() : drawn & widget->geometry();
        }
        auto* label = qobject_cast<const QLabel*>(widget);
        if (!label || label->wordWrap() || !label->pixmap().isNull() || label->frameShape() != QFrame::NoFrame ||
            label->textFormat() == Qt::RichText)
            return widget->geometry();
        if (label->text().isEmpty())
            return QRect();
        const QRect inside = label->contentsRect().translated(label->pos());
        const QSize text = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text.boundedTo(inside.size()), inside);
    }

    // What of the control must stand within its parent: what it draws, but of a glyph button
    // (a picture and no caption) its glyph and of a field its line of text. A frame lower than
    // its controls cuts their lower edges, as the classic frame cuts a control reaching past
    // it (the date field in a row of 24 pixels, its field grown with a larger font), and the
    // user still reads the date and sees which button is which.
    static QRect ReadPart(const QWidget* widget)
    {
        if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            const QRect room = LineEditRoom(edit);
            const int line = std::min(edit->fontMetrics().height(), room.height());
            const QRect text(room.left(), room.top() + (room.height() - line) / 2, room.width(), line);
            return text.translated(edit->pos());
        }
        auto* button = qobject_cast<const QToolButton*>(widget);
        if (!button || button->icon().isNull() ||
            !(button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly))
            return DrawnPart(widget);
        return QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter,
                                   button->iconSize().boundedTo(button->size()), button->geometry());
    }

    static bool InLayout(const QWidget* widget)
    {
        const QWidget* parent = widget->parentWidget();
        return parent && parent->layout() && LayoutHolds(parent->layout(), widget);
    }
    static bool LayoutHolds(const QLayout* layout, const QWidget* widget)
    {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->widget() == widget || (item->layout() && LayoutHolds(item->layout(), widget)))
                return true;
        }
        return false;
    }

    // A picture laid on a larger control (an image on a bar or a panel) is meant to stand on
    // it; any other overlap covers a part of one of the two.
    static bool Overlap(const QWidget* a, const QWidget* b)
    {
        // Where the room of a label reaches past its text, a control there covers nothing of it.
        if (!DrawnPart(a).intersects(DrawnPart(b)))
            return false;
        auto picture = [](const QWidget* w) {
            auto* label = qobject_cast<const QLabel*>(w);
            return label && !label->pixmap().isNull();
        };
        if (picture(a) && b->geometry().contains(a->geometry()))
            return false;
        if (picture(b) && a->geometry().contains(b->geometry()))
            return false;
        // A control laid on an empty stretch of a larger container (buttons over the bottom
        // margin of a page control) covers nothing of it.
        if (a->geometry().contains(b->geometry()))
            return CoversContent(a, b->geometry());
        if (b->geometry().contains(a->geometry()))
            return CoversContent(b, a->geometry());
        return true;
    }

    // Whether the rectangle (in the container's parent's coordinates) lies over a shown control
    // inside the container.
    static bool CoversContent(const QWidget* container, const QRect& area)
    {
        const QList<QWidget*> inside = container->findChildren<QWidget*>();
        if (inside.isEmpty())
            return true;
        for (const QWidget* part : inside) {
            if (!part->isVisible() || part->isWindow() || part->width() <= 0 || part->height() <= 0)
                continue;
            // Only what draws something of its own: the innermost widgets.
            bool leaf = true;
            for (const QObject* child : part->children())
                if (auto* w = qobject_cast<const QWidget*>(child); w && w->isVisible() && !w->isWindow())
                    leaf = false;
            if (!leaf)
                continue;
            // What a scrolled view cuts off is not there to cover.
            const QRect shown = part->visibleRegion().boundingRect();
            if (shown.isEmpty())
                continue;
            const QRect place(part->mapTo(container, shown.topLeft()) + container->pos(), shown.size());
            if (place.intersects(area))
                return true;
        }
        return false;
    }

    // Content that scrolls sideways with a list runs past its holder's edge, as the rows do.
    static bool ScrollsItsContent(const QWidget* widget)
    {
        if (IsScrolledArea(widget))
            return true;
        auto* parent = widget->parentWidget();
        const bool sums = dynamic_cast<const TBookItemsFrame*>(parent) || dynamic_cast<const TSelectResultFrame*>(parent);
        return sums && ControlName(widget) == QLatin1String("SumPanel");
    }

    static bool IsScrolledArea(const QWidget* widget)
    {
        const QWidget* parent = widget->parentWidget();
        auto* area = parent ? qobject_cast<const QAbstractScrollArea*>(parent) : nullptr;
        return area && area->viewport() == widget;
    }

    static bool ChecksOverlaps(const QWidget* widget)
    {
        return !qobject_cast<const QTabWidget*>(widget) && !qobject_cast<const QAbstractScrollArea*>(widget) &&
               !IsScrolledArea(widget) && !qobject_cast<const QSplitter*>(widget);
    }

    void CheckOwnText(QWidget* widget, const QString& path)
    {
        if (auto* label = qobject_cast<QLabel*>(widget))
            CheckLabel(label, path);
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            CheckPushButton(button, path);
        else if (auto* box = qobject_cast<QCheckBox*>(widget))
            CheckIndicatorButton(box, QStyle::SE_CheckBoxContents, QStyle::PM_IndicatorHeight, path);
        else if (auto* radio = qobject_cast<QRadioButton*>(widget))
            CheckIndicatorButton(radio, QStyle::SE_RadioButtonContents, QStyle::PM_ExclusiveIndicatorHeight, path);
        else if (auto* tool = qobject_cast<QToolButton*>(widget))
            CheckToolButton(tool, path);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            CheckGroupBox(group, path);
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            CheckLineEdit(edit, path);
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            CheckComboBox(combo, path);
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
            CheckSpinBox(spin, path);
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            CheckTabBar(tabs, path);
        else if (auto* tree = qobject_cast<QTreeView*>(widget))
            CheckHeader(tree->header(), path + QStringLiteral("/header"));
        else if (auto* table = qobject_cast<QTableView*>(widget)) {
            CheckHeader(table->horizontalHeader(), path + QStringLiteral("/header"));
            CheckHeader(table->verticalHeader(), path + QStringLiteral("/rows"));
        } else if (auto* header = qobject_cast<QHeaderView*>(widget))
            CheckHeader(header, path);
        else if (auto* panel = dynamic_cast<Vcl::TPanel*>(widget))
            CheckPanel(panel, path);
        else if (auto* bar = qobject_cast<QToolBar*>(widget))
            CheckToolBar(bar, path);
        else if (auto* list = dynamic_cast<TSmartListView*>(widget))
            CheckHeader(list->Header(), path + QStringLiteral("/header"));
        else if (auto* upDown = dynamic_cast<Vcl::TUpDown*>(widget))
            CheckUpDown(upDown, path);
    }

    // An up-down attached to a field stands on the field's right edge, as high as the field.
    void CheckUpDown(Vcl::TUpDown* upDown, const QString& path)
    {
        const QWidget* field = upDown->Associate();
        if (!field || !field->isVisible() || field->parentWidget() != upDown->parentWidget())
            return;
        const QRect edge(field->geometry().right() + 1, field->y(), upDown->width(), field->height());
        if (upDown->geometry() != edge)
            Fault(path, QStringLiteral("stands off its field's right edge: %1, the field %2")
                            .arg(RectText(upDown->geometry()), RectText(field->geometry())));
    }

    void CheckLabel(QLabel* label, const QString& path)
    {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return;
        if (label->wordWrap()) {
            const int needHeight = label->heightForWidth(label->width());
            if (needHeight > label->height())
                Fault(path, QStringLiteral("wrapped text \"%1\" needs %2 high, has %3")
                                .arg(label->text()).arg(needHeight).arg(label->height()));
            const int needWidth = label->minimumSizeHint().width();
            if (needWidth > label->width())
                Fault(path, QStringLiteral("a word of \"%1\" needs %2 wide, has %3")
                                .arg(label->text()).arg(needWidth).arg(label->width()));
            return;
        }
        const QSize need = label->sizeHint();
        if (need.width() > label->width() || need.height() > label->height())
            Fault(path, QStringLiteral("text \"%1\" needs %2 x %3, has %4 x %5")
                            .arg(label->text())
                            .arg(need.width())
                            .arg(need.height())
                            .arg(label->width())
                            .arg(label->height()));
    }

    void TextFits(QWidget* control, const QString& path, const QString& text, const QRect& room, int extraWidth = 0)
    {
        const QString shown = ShownText(text);
        if (shown.isEmpty())
            return;
        const QFontMetrics metrics = control->fontMetrics();
        const QRect need = metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, shown);
        const int needWidth = need.width() + extraWidth;
        if (needWidth > room.width() || need.height() > room.height())
            Fault(path, QStringLiteral("text \"%1\" needs %2 x %3, has %4 x %5")
                            .arg(shown)
                            .arg(needWidth)
                            .arg(need.height())
                            .arg(room.width())
                            .arg(room.height()));
    }

    void CheckPushButton(QPushButton* button, const QString& path)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        if (button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (button->isFlat())
            option.features |= QStyleOptionButton::Flat;
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        TextFits(button, path, button->text(), room, icon);
    }

    void CheckIndicatorButton(QAbstractButton* button, QStyle::SubElement contents, QStyle::PixelMetric indicator,
                              const QString& path)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect room = button->style()->subElementRect(contents, &option, button);
        TextFits(button, path, button->text(), room);
        const int needHeight = button->style()->pixelMetric(indicator, &option, button);
        if (needHeight > button->height())
            Fault(path, QStringLiteral("its box needs %1 high, has %2").arg(needHeight).arg(button->height()));
    }

    void CheckToolButton(QToolButton* button, const QString& path)
    {
        if (button->text().isEmpty() || (button->toolButtonStyle() == Qt::ToolButtonIconOnly && !button->icon().isNull()))
            return;
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const QRect room = button->rect().adjusted(frame, frame, -frame, -frame);
        const bool beside = button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !button->icon().isNull();
        TextFits(button, path, button->text(), room, beside ? button->iconSize().width() + 4 : 0);
    }

    void CheckGroupBox(QGroupBox* group, const QString& path)
    {
        if (group->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = Qt::Alignment(group->alignment());
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        const int needWidth = group->fontMetrics().horizontalAdvance(ShownText(group->title()));
        if (title.left() < 0 || title.right() >= group->width() || title.width() < needWidth)
            Fault(path, QStringLiteral("title \"%1\" needs %2 wide from %3, has %4")
                            .arg(group->title())
                            .arg(needWidth)
                            .arg(title.left())
                            .arg(group->width()));
        // The box's controls start below its title's letters: a control placed half a row down,
        // where the platform's box draws its line, may reach over the descenders alone.
        const QFontMetrics metrics = group->fontMetrics();
        const QRect letters(title.left(), title.top() + (title.height() - metrics.height()) / 2, title.width(),
                            metrics.ascent());
        for (QObject* object : group->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && child->isVisible() && child->geometry().intersects(letters))
                Fault(path + u'/' + ControlName(child), QStringLiteral("drawn over the title \"%1\": %2 and %3")
                                                       .arg(group->title(), RectText(child->geometry()), RectText(title)));
        }
    }

    // The room a line edit draws its text in: inside its frame and text margins.
    static QRect LineEditRoom(const QLineEdit* edit)
    {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->contentsRect();
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        return contents.marginsRemoved(edit->textMargins());
    }

    void CheckLineEdit(QLineEdit* edit, const QString& path)
    {
        const QRect room = LineEditRoom(edit);
        const int needHeight = edit->fontMetrics().height();
        if (room.height() < needHeight)
            Fault(path,
                  QStringLiteral("a line of text needs %1 high, the field gives %2").arg(needHeight).arg(room.height()));
        // What the field holds shows whole (the 2 pixels are the edit's own side margins). A
        // file's path may be longer than its field, which then scrolls.
        const QString shown = edit->displayText();
        if (shown.startsWith(u'/'))
            return;
        const int needWidth = edit->fontMetrics().horizontalAdvance(shown) + 4;
        if (!shown.isEmpty() && needWidth > room.width())
            Fault(path, QStringLiteral("text \"%1\" needs %2 wide, the field gives %3")
                            .arg(shown)
                            .arg(needWidth)
                            .arg(room.width()));
    }

    void CheckComboBox(QComboBox* combo, const QString& path)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.currentText = combo->currentText();
        option.currentIcon = combo->itemIcon(combo->currentIndex());
        option.iconSize = combo->iconSize();
        option.subControls = QStyle::SC_All;
        const QRect room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const int needHeight = combo->fontMetrics().height();
        if (room.height() < needHeight)
            Fault(path,
                  QStringLiteral("a line of text needs %1 high, the list gives %2").arg(needHeight).arg(room.height()));
        const int icon = option.currentIcon.isNull() ? 0 : combo->iconSize().width() + 4;
        const int needWidth = combo->fontMetrics().horizontalAdvance(combo->currentText()) + icon;
        if (needWidth > room.width())
            Fault(path, QStringLiteral("choice \"%1\" needs %2 wide, has %3").arg(combo->currentText()).arg(needWidth).arg(room.width()));
    }

    void CheckSpinBox(QAbstractSpinBox* spin, const QString& path)
    {
        QLineEdit* edit = spin->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        if (!edit)
            return;
        const QRect room = LineEditRoom(edit);
        const QFontMetrics metrics = edit->fontMetrics();
        if (room.height() < metrics.height())
            Fault(path, QStringLiteral("a line of text needs %1 high, the field gives %2").arg(metrics.height()).arg(room.height()));
        const int needWidth = metrics.horizontalAdvance(edit->text());
        if (needWidth > room.width())
            Fault(path, QStringLiteral("value \"%1\" needs %2 wide, has %3").arg(edit->text()).arg(needWidth).arg(room.width()));
    }

    void CheckTabBar(QTabBar* bar, const QString& path)
    {
        if (!bar->isVisible())
            return;
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = bar->tabRect(i);
            option.text = bar->tabText(i);
            option.icon = bar->tabIcon(i);
            option.iconSize = bar->iconSize();
            option.shape = bar->shape();
            option.documentMode = bar->documentMode();
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            TextFits(bar, path + QStringLiteral("/tab %1").arg(i), bar->tabText(i), room);
        }
    }

    // The two list controls keep a column as wide as it was set and cut a longer caption, as
    // the classic lists do: their captions must only stand in the header's height.
    static bool CutsLongCaptions(const QHeaderView* header)
    {
        for (const QWidget* w = header->parentWidget(); w; w = w->parentWidget())
            if (dynamic_cast<const TSmartListView*>(w) || dynamic_cast<const Vcl::TVirtualListView*>(w))
                return true;
        return false;
    }

    void CheckHeader(QHeaderView* header, const QString& path)
    {
        if (!header || !header->isVisible() || !header->model())
            return;
        const bool cuts = CutsLongCaptions(header) && header->orientation() == Qt::Horizontal;
        const bool horizontal = header->orientation() == Qt::Horizontal;
        for (int logical = 0; logical < header->count(); ++logical) {
            if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
                continue;
            const QString text =
                header->model()->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            QStyleOptionHeader option;
            option.initFrom(header);
            option.section = logical;
            option.text = text;
            option.orientation = header->orientation();
            const QVariant alignment = header->model()->headerData(logical, header->orientation(), Qt::TextAlignmentRole);
            option.textAlignment =
                alignment.isValid() ? Qt::Alignment(alignment.toInt()) : header->defaultAlignment();
            option.rect = horizontal ? QRect(0, 0, header->sectionSize(logical), header->height())
                                     : QRect(0, 0, header->width(), header->sectionSize(logical));
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
                option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder
                                           ? QStyleOptionHeader::SortDown
                                           : QStyleOptionHeader::SortUp;
            const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
            QFont font = header->font();
            const QVariant own = header->model()->headerData(logical, header->orientation(), Qt::FontRole);
            if (own.canConvert<QFont>())
                font = qvariant_cast<QFont>(own).resolve(font);
            const QRect need = QFontMetrics(font).boundingRect(QRect(0, 0, 100000, 100000),
                                                               Qt::AlignLeft | Qt::AlignTop, text);
            if ((!cuts && need.width() > room.width()) || need.height() > room.height())
                Fault(path + QStringLiteral("/column %1").arg(logical),
                      QStringLiteral("caption \"%1\" needs %2 x %3, has %4 x %5")
                          .arg(QString(text).replace(u'\n', u'|'))
                          .arg(need.width())
                          .arg(need.height())
                          .arg(room.width())
                          .arg(room.height()));
        }
    }

    // Every command of a tool bar stands on it whole: none is pushed behind the bar's
    // extension arrow or past its edge.
    void CheckToolBar(QToolBar* bar, const QString& path)
    {
        for (QObject* object : bar->children()) {
            auto* button = qobject_cast<QToolButton*>(object);
            if (!button || !button->isVisible())
                continue;
            if (button->objectName() == QLatin1String("qt_toolbar_ext_button"))
                Fault(path, QStringLiteral("some commands are hidden behind the extension arrow"));
            else if (!bar->rect().contains(button->geometry()))
                Fault(path + u'/' + ControlName(button),
                      QStringLiteral("leaves the bar: %1 in %2 x %3").arg(RectText(button->geometry())).arg(bar->width()).arg(bar->height()));
        }
    }

    void CheckPanel(Vcl::TPanel* panel, const QString& path)
    {
        if (panel->Caption().isEmpty())
            return;
        TextFits(panel, path, panel->Caption(), panel->contentsRect());
    }

};

} // namespace

QStringList LayoutFaults(QWidget* window)
{
    // What is laid out is what the user sees once the window has taken its events.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    TChecker checker;
    checker.Walk(window, ControlName(window));
    return checker.Faults;
}

namespace {

// The page controls that stand in the widget, outer ones first.
QList<QTabWidget*> PageControls(QWidget* window)
{
    QList<QTabWidget*> found;
    std::function<void(QWidget*)> walk = [&](QWidget* widget) {
        for (QObject* object : widget->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child || child->isWindow())
                continue;
            if (auto* tabs = qobject_cast<QTabWidget*>(child))
                found << tabs;
            walk(child);
        }
    };
    walk(window);
    return found;
}

// Brings on top the pages of the outer page controls that hold the widget.
void BringForward(QWidget* widget, QWidget* window)
{
    for (QWidget* parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(parent);
        for (int index = 0; tabs && index < tabs->count(); ++index)
            if (tabs->widget(index)->isAncestorOf(widget))
                tabs->setCurrentIndex(index);
    }
}

} // namespace

void ForEachPage(QWidget* window, const std::function<void(const QString& pages)>& visit)
{
    visit(QString());
    const QList<QTabWidget*> controls = PageControls(window);
    QList<int> onTop;
    for (QTabWidget* tabs : controls)
        onTop << tabs->currentIndex();
    for (QTabWidget* tabs : controls) {
        for (int index = 0; index < tabs->count(); ++index) {
            if (index == onTop[controls.indexOf(tabs)] || !tabs->isTabVisible(index) || !tabs->isTabEnabled(index))
                continue;
            BringForward(tabs, window);
            tabs->setCurrentIndex(index);
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            visit(ControlName(tabs) + u'-' + QString::number(index));
        }
        for (int i = 0; i < controls.size(); ++i)
            controls[i]->setCurrentIndex(onTop[i]);
    }
}

} // namespace Layoutcheck
