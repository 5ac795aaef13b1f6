#pragma once
// The small progress window of long exports and print runs: a status line, a bar and an
// abort button. The button only sets a flag: the worker processes pending events in its
// loop, reads Aborted() and stops itself; the window never closes or hides on its own.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TButton;
class TLabel;
class TProgressBar;
} // namespace Vcl

class TProgressWnd : public TBaseForm {
    VCL_CLASS(TProgressWnd)
public:
    explicit TProgressWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Both repaint the window at once, so progress shows while the worker runs.
    virtual void SetMessage(const QString& message);
    virtual void SetPosition(int position);
    virtual int GetPosition();
    virtual QString GetMessage();
    // Clears the abort flag, then the bar and the message (through the virtual setters).
    virtual void Reset();

    // Set by the abort button; cleared only by Reset.
    bool Aborted() const { return FAborted; }

    Vcl::TLabel* LStatus;
    Vcl::TProgressBar* PBProgress;
    Vcl::TButton* BAbort;

protected:
    void DoShow() override;
    void BAbortClick();

    bool FAborted = false;
};

// The program's one progress window, owned by the application object, made on first use.
TProgressWnd* ProgressWnd();
