#include "foundation/windows/baseform.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

VCL_DEFINE_CLASS(TBaseForm, Vcl::TForm::StaticClass())

TBaseForm::TBaseForm(Vcl::TComponent* owner, QWidget* parent) : Vcl::TForm(owner, parent) {}

void TBaseForm::OnBeforeShellLoad() {}

void TBaseForm::OnShellLoaded() {}

void TBaseForm::OnBeforeXDIChange() {}

void TBaseForm::OnXDIChanged() {}

void TBaseForm::MakeActive()
{
    if (QMdiSubWindow* sub = MDISubWindow()) {
        if (sub->isMinimized() || sub->isHidden())
            sub->showNormal();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        sub->raise();
        return;
    }
    QWidget* top = window();
    if (top->isMinimized())
        top->showNormal();
    top->raise();
    top->activateWindow();
}

void TBaseForm::CenterOnDesktop()
{
    QRect desktop;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    QWidget* moved = sub ? static_cast<QWidget*>(sub) : this;
    if (sub && sub->mdiArea()) {
        desktop = QRect(QPoint(0, 0), sub->mdiArea()->viewport()->size());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        desktop = screen->virtualGeometry();
    }
    // Integer division truncates towards zero, as the window mode's arithmetic always did.
    int left = sub ? (desktop.width() - moved->width()) / 2
                   : desktop.width() / 2 + desktop.left() - moved->width() / 2;
    int top = sub ? (desktop.height() - moved->height()) / 2
                  : desktop.height() / 2 + desktop.top() - moved->height() / 2;
    if (left < desktop.left())
        left = desktop.left();
    if (top < desktop.top())
        top = desktop.top();
    moved->move(left, top);
}

Vcl::TForm* TBaseForm::FindParentForm(QWidget* control)
{
    for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* form = dynamic_cast<Vcl::TForm*>(w))
            return form;
    }
    return nullptr;
}

TBaseForm* TBaseForm::FindParentBaseForm(QWidget* control)
{
    for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* form = dynamic_cast<TBaseForm*>(w))
            return form;
    }
    return nullptr;
}
