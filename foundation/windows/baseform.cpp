#include "foundation/windows/baseform.h"

#include <QMdiArea>
#include <QMdiSubWindow>

VCL_DEFINE_CLASS(TBaseForm, Vcl::TForm::StaticClass())

TBaseForm::TBaseForm(Vcl::TComponent* owner, QWidget* parent) : Vcl::TForm(owner, parent) {}

void TBaseForm::OnBeforeShellLoad() {}

void TBaseForm::OnShellLoaded() {}

void TBaseForm::OnBeforeXDIChange() {}

void TBaseForm::OnXDIChanged() {}

void TBaseForm::MakeActive()
{
    // Whatever its state, as the restore command does: a minimised or maximised window goes
    // back to its normal size, a hidden one shows again.
    if (QMdiSubWindow* sub = MDISubWindow()) {
        sub->showNormal();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        sub->raise();
        return;
    }
    QWidget* top = window();
    top->showNormal();
    top->raise();
    top->activateWindow();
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
