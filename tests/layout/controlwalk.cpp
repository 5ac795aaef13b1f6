/*
 * Holds the naming and stopping rules shared by the walk that records places and the walk that
 * measures layout faults, so a change here alters both. No state is kept, and each walk tests for
 * visibility and for separate windows itself.
 */
#include "controlwalk.h"

#include "gui/framework/smartlistview.h"
#include "platform/vcl/component.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFocusFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRubberBand>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>

namespace Layoutcheck {

QString ControlName(const QWidget* widget)
{
    // The component is reached by a cast across from QWidget, and an unnamed one falls through to
    // the object name.
    if (auto* component = dynamic_cast<const Vcl::TComponent*>(widget))
        if (!component->Name().isEmpty())
            return component->Name();
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

bool LooksInside(const QWidget* widget)
{
    // A plain scroll area is not listed, so its content is walked, though text edits and item
    // views derive from the same base. Subclasses of a listed type stop the walk too.
    return !(qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
             qobject_cast<const QTabBar*>(widget) || qobject_cast<const QCalendarWidget*>(widget) ||
             qobject_cast<const QMdiArea*>(widget) || qobject_cast<const QMenuBar*>(widget) ||
             qobject_cast<const QToolBar*>(widget) || qobject_cast<const QStatusBar*>(widget) ||
             qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
             qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
             qobject_cast<const QAbstractItemView*>(widget) || dynamic_cast<const TSmartListView*>(widget));
}

bool IsToolkitPiece(const QWidget* widget)
{
    return qobject_cast<const QSizeGrip*>(widget) || qobject_cast<const QRubberBand*>(widget) ||
           qobject_cast<const QFocusFrame*>(widget);
}

} // namespace Layoutcheck
