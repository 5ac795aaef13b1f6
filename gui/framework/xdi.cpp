#include "gui/framework/xdi.h"

#include "foundation/guiglossa.h"
#include "foundation/windows/baseform.h"
#include "gui/framework/xdiwindow.h"
#include "platform/vcl/menus.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>

TXDIWindow::~TXDIWindow() = default;

namespace {

int XdiStyleMetric(TXDI::TMetric)
{
    // Both scroll bars of the style are as thick as its scroll-bar extent.
    return QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
}

} // namespace

TXDI::TXDI() : SystemMetric(XdiStyleMetric) {}

TXDI::~TXDI() = default;

bool TXDI::ModeIn(TModes modes) const
{
    return FMode >= 0 && FMode <= 1 && (modes & (1u << FMode)) != 0;
}

void TXDI::SetMode(int8_t mode)
{
    if (mode == FMode && FModeApplied)
        return;
    FModeApplied = true;
    Vcl::TApplication* app = Vcl::Application();
    for (int i = 0; i < app->ComponentCount();) {
        auto* form = dynamic_cast<TBaseForm*>(app->Components(i));
        if (!form) {
            ++i;
            continue;
        }
        form->OnBeforeXDIChange();
        auto* window = dynamic_cast<TXDIWindow*>(form);
        if (!window || !window->XDIAware) {
            ++i;
            continue;
        }
        // The destroyed window leaves the application's components: the same index next.
        DiscardWindow(window);
    }
    FMode = mode;
    for (int i = 0; i < app->ComponentCount(); ++i)
        if (auto* form = dynamic_cast<TBaseForm*>(app->Components(i)))
            form->OnXDIChanged();
}

void TXDI::DiscardWindow(TXDIWindow* window)
{
    if (TFormData* data = FindFormData(window)) {
        if (data->FormRef)
            *data->FormRef = nullptr;
    }
    WindowClosed(window);
    if (TFormData* data = FindFormData(window))
        FForms.Remove(data);
    // No close query and no close handlers: the window is simply destroyed, with its MDI
    // frame when it has one.
    TBaseForm* form = window->XDIForm();
    if (QMdiSubWindow* sub = form->MDISubWindow())
        delete sub;
    else
        delete form;
}

TXDI::TFormData* TXDI::FindFormData(TXDIWindow* window)
{
    for (unsigned i = 0; i < FForms.Count(); ++i)
        if (FForms[i]->Form == window)
            return FForms[i];
    return nullptr;
}

void TXDI::WindowMenuItemClick(Vcl::TComponent* sender)
{
    for (unsigned i = 0; i < FForms.Count(); ++i) {
        if (FForms[i]->MenuItem && FForms[i]->MenuItem == sender) {
            FForms[i]->Form->MakeActive();
            return;
        }
    }
}

void TXDI::AddWindowMenuItem(TFormData* data)
{
    if (!FWindowMenu || FMode != 1) {
        data->MenuItem = nullptr;
        return;
    }
    auto* item = new Vcl::TMenuItem(FWindowMenu);
    FWindowMenu->Add(item);
    item->OnClick = [this](Vcl::TComponent* sender) { WindowMenuItemClick(sender); };
    item->SetCaption(data->Form->GetCaption());
    data->MenuItem = item;
}

void TXDI::OpenWindow(const TWindowFactory& create, TXDIWindow** ref)
{
    if (!ref)
        return;
    TFormData* data = nullptr;
    const bool created = *ref == nullptr;
    if (created) {
        *ref = create();
        TXDIWindow* window = *ref;
        window->XDIAware = true;
        window->ApplyXDIMode();
        data = new TFormData;
        data->Form = window;
        data->FormRef = ref;
        AddWindowMenuItem(data);
        FForms.Add(data);
    } else {
        data = FindFormData(*ref);
        if (!data) {
            // A variable set behind the manager's back: take the window on as if it had
            // been opened here, so that closing and mode switches find it.
            data = new TFormData;
            data->Form = *ref;
            data->FormRef = ref;
            AddWindowMenuItem(data);
            FForms.Add(data);
        }
    }
    TXDIWindow* window = data->Form;
    if (created || FMode == 0) {
        if (auto update = Guiglossa::Glossa().QDX_UpdateMe)
            update(static_cast<Vcl::TComponent*>(window->XDIForm()));
        if (data->MenuItem)
            data->MenuItem->SetCaption(window->GetCaption());
        window->RunQuery();
        window->FillResult();
    }
    if (FMode == 1 && created)
        FitIntoMDIClient(window);
    if (FMode != 0)
        window->MakeActive();
    else
        window->XDIForm()->ShowModal();
}

void TXDI::FitIntoMDIClient(TXDIWindow* window)
{
    QMdiArea* client = Vcl::Application()->MDIClient();
    QWidget* frame = window->XDIForm()->FrameWidget();
    if (!client)
        return;
    const int w = client->width();
    const int h = client->height();
    int height = frame->height();
    int width = frame->width();
    if (h - SystemMetric(SM_CYHSCROLL) < height)
        height = h - SystemMetric(SM_CYHSCROLL);
    if (w - SystemMetric(SM_CYVSCROLL) < width)
        width = w - SystemMetric(SM_CYVSCROLL);
    frame->resize(width, height);
    // Integer division truncates toward zero; a window larger than the area sits at its edge.
    const int top = std::max(0, (h - height) / 2);
    const int left = std::max(0, (w - width) / 2);
    frame->move(left, top);
}

void TXDI::RefreshAll()
{
    if (FMode != 1)
        return;
    for (unsigned i = 0; i < FForms.Count(); ++i) {
        TXDIWindow* window = FForms[i]->Form;
        if (window && window->XDIAware) {
            window->RunQuery();
            window->FillResult();
        }
    }
}

void TXDI::UpdateWindowCaption(TXDIWindow* window, const QString& caption)
{
    if (TFormData* data = FindFormData(window))
        if (data->MenuItem)
            data->MenuItem->SetCaption(caption);
}

void TXDI::WindowClosed(TXDIWindow* window)
{
    TFormData* data = FindFormData(window);
    if (!data)
        return;
    if (data->MenuItem) {
        delete data->MenuItem;
        data->MenuItem = nullptr;
    }
    if (FMode == 1) {
        if (data->FormRef)
            *data->FormRef = nullptr;
        FForms.Remove(data);
    }
}

bool TXDI::CloseAll()
{
    while (FForms.Count() > 0) {
        TXDIWindow* window = FForms[0]->Form;
        TBaseForm* form = window->XDIForm();
        // A minimised window counts as shown: it is asked like any other.
        if (form->Visible()) {
            form->close();
            if (form->Visible())
                return false;
        }
        WindowClosed(window);
        // In mode 0 closing keeps the record for the next opening; here the window is done
        // with, so its record goes too, or this loop would never end.
        if (FindFormData(window))
            DiscardWindow(window);
    }
    return true;
}

namespace {

// The program's one manager, made as the program starts and gone as it ends. It holds no
// object of the toolkit, so it is made and destroyed well outside the application's lifetime.
TXDI TheXDI;

} // namespace

TXDI* GetXDI()
{
    return &TheXDI;
}
