#include "barecontrols.h"

#include "gui/framework/smartlistview.h"
#include "platform/vcl/bevel.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/control.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/stdctrls.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSet>
#include <QTabBar>
#include <QToolBar>

namespace Layoutcheck {
namespace {

// The kinds of control a window makes; plain widgets and frames only hold others.
bool IsControlKind(const QWidget* widget)
{
    static const QSet<QByteArray> kinds = {
        "QLabel",        "QPushButton",  "QToolButton", "QRadioButton",   "QCheckBox",   "QComboBox",
        "QLineEdit",     "QListWidget",  "QListView",   "QTreeWidget",    "QTreeView",   "QTableWidget",
        "QTableView",    "QScrollArea",  "QPlainTextEdit", "QTextEdit",   "QTextBrowser", "QSpinBox",
        "QDoubleSpinBox", "QGroupBox",   "QTabWidget",  "QProgressBar",   "QDateEdit",   "QCalendarWidget",
        "QSlider",       "QSplitter",    "QStatusBar"};
    return kinds.contains(QByteArray(widget->metaObject()->className()));
}

// A layer control that holds the window's controls, as against one whose inner widgets are its
// own parts.
bool IsContainer(const QWidget* widget)
{
    return dynamic_cast<const Vcl::TForm*>(widget) || dynamic_cast<const Vcl::TFrame*>(widget) ||
           dynamic_cast<const Vcl::TPanel*>(widget) || dynamic_cast<const Vcl::TGroupBox*>(widget) ||
           dynamic_cast<const Vcl::TScrollBox*>(widget) || dynamic_cast<const Vcl::TPageControl*>(widget) ||
           dynamic_cast<const Vcl::TTabSheet*>(widget) ||
           // The editable list's rows hold the editors and buttons of its cells, controls the
           // user works with as with any other of the window.
           dynamic_cast<const TSmartListView*>(widget);
}

// A part the toolkit or the layer made inside a composite control, or a control of another window.
bool IsPartOfAControl(const QWidget* widget, const QWidget* window)
{
    if (widget->objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        // A window of its own standing over this one is checked on its own.
        if (up->isWindow())
            return true;
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
            qobject_cast<const QCalendarWidget*>(up) || qobject_cast<const QTabBar*>(up) ||
            qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QToolBar*>(up) ||
            qobject_cast<const QMenuBar*>(up))
            return true;
        if (dynamic_cast<const Vcl::TControl*>(up) && !IsContainer(up))
            return true;
    }
    // The frame and buttons the toolkit puts around a window of the main window's area.
    const QWidget* parent = widget->parentWidget();
    return qobject_cast<const QMdiSubWindow*>(parent) || qobject_cast<const QMdiArea*>(parent);
}

QString PathOf(const QWidget* widget, const QWidget* window)
{
    QStringList names;
    for (const QWidget* w = widget; w; w = w == window ? nullptr : w->parentWidget()) {
        QString name;
        if (auto* component = dynamic_cast<const Vcl::TComponent*>(w))
            name = component->Name();
        if (name.isEmpty())
            name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        names.prepend(name);
    }
    return names.join(u'/');
}

} // namespace

QStringList BareControls(QWidget* window)
{
    QStringList found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isWindow() || dynamic_cast<Vcl::TControl*>(widget) || !IsControlKind(widget) ||
            IsPartOfAControl(widget, window))
            continue;
        found << PathOf(widget, window) + QStringLiteral(": the toolkit's ") +
                     QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(", not the layer's control");
    }
    return found;
}

} // namespace Layoutcheck
