#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/form.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/shellloadhooks.h"
#include "platform/vcl/stdctrls.h"

#include "platform/vcl/dialogservice.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace Vcl {
namespace {

// Intermediate classes of the class library that have no C++ class here.
const TClass* Named(const char* name, const TClass* parent)
{
    return NamedClass(name, parent);
}

const TClass* ScrollingWinControl()
{
    return Named("TScrollingWinControl", TWinControl::StaticClass());
}

const TClass* CustomControl()
{
    return Named("TCustomControl", TWinControl::StaticClass());
}

const TClass* CustomListControl()
{
    return Named("TCustomListControl", TWinControl::StaticClass());
}

} // namespace

ShellLoadHooks::~ShellLoadHooks() = default;

VCL_DEFINE_CLASS(TControl, TComponent::StaticClass())
VCL_DEFINE_CLASS(TWinControl, TControl::StaticClass())
VCL_DEFINE_CLASS(TGraphicControl, TControl::StaticClass())
VCL_DEFINE_CLASS(TForm, Named("TCustomForm", ScrollingWinControl()))
VCL_DEFINE_CLASS(TFrame, Named("TCustomFrame", ScrollingWinControl()))
VCL_DEFINE_CLASS(TLabel, Named("TCustomLabel", TGraphicControl::StaticClass()))
VCL_DEFINE_CLASS(TButton, Named("TButtonControl", TWinControl::StaticClass()))
VCL_DEFINE_CLASS(TGroupBox, Named("TCustomGroupBox", CustomControl()))
VCL_DEFINE_CLASS(TSpeedButton, TGraphicControl::StaticClass())
VCL_DEFINE_CLASS(TToolButton, TGraphicControl::StaticClass())
VCL_DEFINE_CLASS(TEdit, Named("TCustomEdit", TWinControl::StaticClass()))
VCL_DEFINE_CLASS(TComboBox, Named("TCustomComboBox", CustomListControl()))
VCL_DEFINE_CLASS(TListView, Named("TCustomListView", Named("TCustomMultiSelectListControl", CustomListControl())))
VCL_DEFINE_CLASS(TPageControl, Named("TCustomTabControl", TWinControl::StaticClass()))
VCL_DEFINE_CLASS(TTabSheet, TWinControl::StaticClass())
VCL_DEFINE_CLASS(TMenuItem, TComponent::StaticClass())
VCL_DEFINE_CLASS(TMenu, TComponent::StaticClass())
VCL_DEFINE_CLASS(TPopupMenu, TMenu::StaticClass())
VCL_DEFINE_CLASS(TMainMenu, TMenu::StaticClass())
VCL_DEFINE_CLASS(TOpenDialog, Named("TCommonDialog", TComponent::StaticClass()))
VCL_DEFINE_CLASS(TSaveDialog, TOpenDialog::StaticClass())

QWidget* WidgetOf(TComponent* component)
{
    auto* control = dynamic_cast<TControl*>(component);
    return control ? control->Widget() : nullptr;
}

namespace {

QWidget* ParentFor(TComponent* owner, QWidget* parent)
{
    return parent ? parent : WidgetOf(owner);
}

} // namespace

QString TControl::Hint()
{
    return Widget()->toolTip();
}

void TControl::SetHint(const QString& hint)
{
    Widget()->setToolTip(hint);
}

QString TWinControl::WindowText()
{
    return Widget()->windowTitle();
}

void TWinControl::SetWindowText(const QString& text)
{
    Widget()->setWindowTitle(text);
}

TForm::TForm(TComponent* owner, QWidget* parent) : QWidget(parent), TWinControl(owner)
{
    FNameFromClass = true;
}

TForm::~TForm()
{
    if (FModalLoop)
        FModalLoop->exit(mrCancel);
}

int TForm::ShowModal()
{
    return DialogService().ShowModal(*this);
}

int TForm::ExecModal()
{
    if (FModalLoop)
        return mrNone;
    FModalResult = mrNone;
    FCloseAccepted = false;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    FModalLoop = &loop;
    show();
    raise();
    activateWindow();
    // A window destroyed while it runs (its owner went away) ends the loop as cancelled.
    const QPointer<QWidget> alive(this);
    if (FModalResult == mrNone)
        loop.exec(QEventLoop::DialogExec);
    if (!alive)
        return mrCancel;
    FModalLoop = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return FModalResult;
}

void TForm::SetModalResult(int result)
{
    FModalResult = result;
    FCloseAccepted = false;
    if (result == mrNone || (!FModalLoop && !isVisible()))
        return;
    if (!CloseQuery()) {
        FModalResult = mrNone;
        return;
    }
    FCloseAccepted = true;
    if (FModalLoop)
        FModalLoop->quit();
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        DoShow();
}

void TForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    // The close box cancels the window, unless the window refuses; a result that was
    // accepted already is not asked about again.
    if (!FCloseAccepted) {
        FModalResult = mrCancel;
        if (!CloseQuery()) {
            FModalResult = mrNone;
            event->ignore();
            return;
        }
        FCloseAccepted = true;
    }
    if (FModalLoop)
        FModalLoop->quit();
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && FCancelButton &&
        FCancelButton->isEnabled()) {
        FCancelButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

TFrame::TFrame(TComponent* owner, QWidget* parent) : QWidget(ParentFor(owner, parent)), TWinControl(owner) {}

TLabel::TLabel(TComponent* owner, QWidget* parent) : QLabel(ParentFor(owner, parent)), TGraphicControl(owner) {}

TButton::TButton(TComponent* owner, QWidget* parent) : QPushButton(ParentFor(owner, parent)), TWinControl(owner) {}

TGroupBox::TGroupBox(TComponent* owner, QWidget* parent) : QGroupBox(ParentFor(owner, parent)), TWinControl(owner) {}

TSpeedButton::TSpeedButton(TComponent* owner, QWidget* parent)
    : QToolButton(ParentFor(owner, parent)), TGraphicControl(owner)
{
}

TToolButton::TToolButton(TComponent* owner, QWidget* parent)
    : QToolButton(ParentFor(owner, parent)), TGraphicControl(owner)
{
}

TEdit::TEdit(TComponent* owner, QWidget* parent) : QLineEdit(ParentFor(owner, parent)), TWinControl(owner) {}

TComboBox::TComboBox(TComponent* owner, QWidget* parent) : QComboBox(ParentFor(owner, parent)), TWinControl(owner) {}

TListView::TListView(TComponent* owner, QWidget* parent) : QTreeWidget(ParentFor(owner, parent)), TWinControl(owner)
{
    setRootIsDecorated(false);
}

QString TListView::ColumnCaption(int index) const
{
    return headerItem()->text(index);
}

void TListView::SetColumnCaption(int index, const QString& caption)
{
    headerItem()->setText(index, caption);
}

void TListView::SetColumns(const QStringList& captions)
{
    setColumnCount(int(captions.size()));
    setHeaderLabels(captions);
}

TPageControl::TPageControl(TComponent* owner, QWidget* parent)
    : QTabWidget(ParentFor(owner, parent)), TWinControl(owner)
{
}

TTabSheet::TTabSheet(TComponent* owner, TPageControl* pageControl) : QWidget(nullptr), TWinControl(owner),
                                                                     FPageControl(pageControl)
{
    if (FPageControl)
        FPageControl->addTab(this, QString());
}

QString TTabSheet::Caption() const
{
    return FPageControl ? FPageControl->tabText(FPageControl->indexOf(const_cast<TTabSheet*>(this))) : QString();
}

void TTabSheet::SetCaption(const QString& caption)
{
    if (FPageControl)
        FPageControl->setTabText(FPageControl->indexOf(this), caption);
}

TMenuItem::TMenuItem(TComponent* owner, TMenu* menu) : TComponent(owner), FAction(new QAction)
{
    if (menu)
        menu->Menu()->addAction(FAction);
}

TMenuItem::~TMenuItem()
{
    delete FAction;
}

QString TMenuItem::Caption() const
{
    return FAction->text();
}

void TMenuItem::SetCaption(const QString& caption)
{
    FAction->setText(caption);
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), FMenu(new QMenu) {}

TMenu::~TMenu()
{
    delete FMenu;
}

} // namespace Vcl
