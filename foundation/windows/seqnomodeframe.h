#pragma once
// The small frame of the settings dialog's documents page with the drop-down list of
// document numbering modes: 0 no assistance, 1 show the last number, 2 automatic numbering.
// A frame of the layer, so the arrow keys of the controls beside it reach it as any frame.
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"

#include <functional>

class TSeqNoModeFrame : public Vcl::TFrame {
    VCL_CLASS(TSeqNoModeFrame)
public:
    explicit TSeqNoModeFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TSeqNoModeFrame() override;

    // 1 or 2 when that item is selected, otherwise 0 (also with no selection).
    virtual quint32 GetMode() const;
    // Selects the item of mode 0, 1 or 2; any other value leaves the selection as it is.
    virtual void SetMode(quint32 mode);

    Vcl::TComboBox* CBSeqNoMode = nullptr;
    // Called with the frame when the user selects an item.
    std::function<void(TSeqNoModeFrame*)> OnModeSelect;
};
