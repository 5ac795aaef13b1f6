#pragma once
// What the fixed-assets record and the equipment record windows share: a working copy of
// the company's one record (id 1, created in the store when missing), the list filling the
// window above a bottom row of printer, preview, print, PDF, Save and Cancel buttons, the
// discard question on every close but Save, and the data file written after a save.
#include "gui/framework/objectbasewndex.h"

namespace Vcl {
class TButton;
class TPanel;
} // namespace Vcl

class TAssetRecordBaseWnd : public TObjectBaseWndEx {
    VCL_CLASS(TAssetRecordBaseWnd)
public:
    explicit TAssetRecordBaseWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The record is created in the store first when the company has none.
    void SetMode(int8_t mode) override;

    Vcl::TPanel* BottomPanel;
    Vcl::TButton* BPrinter;
    Vcl::TButton* BPreview;
    Vcl::TButton* BPrint;
    Vcl::TButton* BPdf;

protected:
    // Stores the company's record unless the store holds it.
    virtual void CreateRecordIfMissing() = 0;
    // Asked before preview, print and PDF output; false ends the command.
    virtual bool PrintSettingsAccepted() { return true; }
    // The section of the window's texts (the discard question).
    virtual const char* TextSection() const = 0;
    // The list that fills the window above the buttons.
    void SetContent(QWidget* content);

    void BPrinterClick();
    void BPreviewClick();
    void BPrintClick();
    void BPdfClick();
    void FormCloseQuery(Vcl::TComponent* sender, bool& canClose);
    // The user starts in the list.
    void DoShow() override;

private:
    QWidget* FContent = nullptr;
};
