#pragma once
#include "platform/vcl/control.h"

#include <QWidget>

#include <functional>

class QAbstractButton;
class QEventLoop;

namespace Vcl {

// A window. Owned by the application object (or another component); named after its class
// without the leading "T" unless given a name.
class VCL_EXPORT TForm : public QWidget, public TWinControl {
    VCL_CLASS(TForm)
public:
    explicit TForm(TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TForm() override;
    QWidget* Widget() override { return this; }
    QString Caption() { return WindowText(); }
    void SetCaption(const QString& caption) { SetWindowText(caption); }

    // Shows the window modally through the dialog service and returns its modal result.
    int ShowModal();
    // Runs the modal loop itself: what the standard dialog service does for ShowModal.
    int ExecModal();
    bool IsModalRunning() const { return FModalLoop != nullptr; }
    int ModalResult() const { return FModalResult; }
    // A result other than mrNone closes a shown window (and ends a running modal loop), as the
    // platform's forms do: CloseQuery is asked first, and a refusal puts the result back to
    // mrNone and keeps the window open. On a hidden window the result is only kept.
    void SetModalResult(int result);
    // Whether the window may close now; ModalResult() tells how it is being closed. The
    // form's answer is true, changed by OnCloseQuery when one is assigned.
    virtual bool CloseQuery();
    // The form's OnCloseQuery event: gets the answer so far and may change it.
    std::function<void(TComponent* sender, bool& canClose)> OnCloseQuery;
    // The button that Esc presses.
    void SetCancelButton(QAbstractButton* button) { FCancelButton = button; }
    // The client area's size; the window's frame is the window manager's.
    void SetClientSize(int width, int height) { resize(width, height); }

protected:
    // Called each time the window is shown (the form's OnShow).
    virtual void DoShow() {}
    void showEvent(QShowEvent* event) override;
    // Closing a modal window without a result gives mrCancel.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int FModalResult = 0;
    // The current result passed CloseQuery: the window is on its way out.
    bool FCloseAccepted = false;
    QEventLoop* FModalLoop = nullptr;
    QAbstractButton* FCancelButton = nullptr;
};

// A frame: a reusable group of controls placed on a window.
class VCL_EXPORT TFrame : public QWidget, public TWinControl {
    VCL_CLASS(TFrame)
public:
    explicit TFrame(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
};

} // namespace Vcl
