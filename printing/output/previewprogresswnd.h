#pragma once
// The small window a printing, preview or PDF run shows while it works: what is being made and
// a cancel button. The run asks Status at every step and page break; "Anuluj" makes it false
// and hides the window, and the run stops at its next question.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TButton;
class TLabel;
} // namespace Vcl

class TPreviewProgressWnd : public TBaseForm {
    VCL_CLASS(TPreviewProgressWnd)
public:
    explicit TPreviewProgressWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // True while the run may go on.
    bool Status() const { return FStatus; }
    void SetStatus(bool status) { FStatus = status; }

    // The caption and the message of each kind of run.
    void SetForPrinting();
    void SetForPreview();
    void SetForPDF();

    Vcl::TLabel* LMessage;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
    void BCancelClick();

private:
    void SetTexts(const char* captionKey, const char* messageKey);

    bool FStatus = true;
};

// The program's one progress window of printing runs, owned by the application object.
TPreviewProgressWnd* PreviewProgressWnd();
