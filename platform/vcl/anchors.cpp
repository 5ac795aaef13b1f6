#include "platform/vcl/anchors.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <vector>

namespace Vcl {
namespace {

const char* const kAnchorsProperty = "vclAnchors";
const char* const kAnchorKeeperName = "vclAnchorKeeper";

// Lives as a child of the parent widget and places its anchored controls after each resize.
class TAnchorKeeper : public QObject {
public:
    explicit TAnchorKeeper(QWidget* parent) : QObject(parent)
    {
        setObjectName(QLatin1String(kAnchorKeeperName));
        parent->installEventFilter(this);
    }

    void Record(QWidget* control, unsigned anchors)
    {
        auto* parent = static_cast<QWidget*>(this->parent());
        for (auto it = FEntries.begin(); it != FEntries.end();)
            it = (!it->Control || it->Control == control) ? FEntries.erase(it) : it + 1;
        FEntries.push_back({control, anchors, parent->size()});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            Arrange(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    // The parent's size when the control was last placed. The distances are taken from
    // where the control stands at the resize, so a control that code moved keeps its new
    // distances, as the class library's controls do.
    struct TEntry {
        QPointer<QWidget> Control;
        unsigned Anchors;
        QSize ParentSize;
    };

    void Arrange(QWidget& parent)
    {
        for (TEntry& e : FEntries) {
            if (!e.Control)
                continue;
            const QRect was = e.Control->geometry();
            const int rightGap = e.ParentSize.width() - was.left() - was.width();
            const int bottomGap = e.ParentSize.height() - was.top() - was.height();
            QRect r = was;
            if ((e.Anchors & akLeft) && (e.Anchors & akRight))
                r.setWidth(qMax(0, parent.width() - rightGap - was.left()));
            else if (e.Anchors & akRight)
                r.moveLeft(parent.width() - rightGap - was.width());
            if ((e.Anchors & akTop) && (e.Anchors & akBottom))
                r.setHeight(qMax(0, parent.height() - bottomGap - was.top()));
            else if (e.Anchors & akBottom)
                r.moveTop(parent.height() - bottomGap - was.height());
            e.Control->setGeometry(r);
            e.ParentSize = parent.size();
        }
    }

    std::vector<TEntry> FEntries;
};

} // namespace

void SetAnchors(QWidget* control, unsigned anchors)
{
    if (!control)
        return;
    control->setProperty(kAnchorsProperty, anchors);
    QWidget* parent = control->parentWidget();
    if (!parent)
        return;
    // The class has no meta-object of its own, so it is found by its object name.
    auto* keeper = static_cast<TAnchorKeeper*>(
        parent->findChild<QObject*>(QLatin1String(kAnchorKeeperName), Qt::FindDirectChildrenOnly));
    if (!keeper)
        keeper = new TAnchorKeeper(parent);
    keeper->Record(control, anchors);
}

unsigned Anchors(const QWidget* control)
{
    const QVariant value = control ? control->property(kAnchorsProperty) : QVariant();
    return value.isValid() ? value.toUInt() : unsigned(akLeft | akTop);
}

} // namespace Vcl
