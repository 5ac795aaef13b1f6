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

namespace {

// The first form of the given kind among the control's parents. The chain ends at a window:
// a window on its own or an MDI child has no parent control, though the toolkit ties the one
// to the window it was opened from and places the other inside the main window.
template <typename Form>
Form* FirstParentForm(QWidget* control)
{
    for (QWidget* w = control; w && !w->isWindow();) {
        QWidget* parent = w->parentWidget();
        if (!parent || qobject_cast<QMdiSubWindow*>(parent))
            return nullptr;
        if (auto* form = dynamic_cast<Form*>(parent))
            return form;
        w = parent;
    }
    return nullptr;
}

} // namespace

Vcl::TForm* TBaseForm::FindParentForm(QWidget* control)
{
    return FirstParentForm<Vcl::TForm>(control);
}

TBaseForm* TBaseForm::FindParentBaseForm(QWidget* control)
{
    return FirstParentForm<TBaseForm>(control);
}
