#pragma once
// The print preview of a list report about to be saved as PDF: the page has the size of the
// PDF paper, not the printer's, and "Zapisz" confirms (mrOk) in place of printing.
#include "printing/output/printpreviewwnd.h"

#include <cstdint>

class TPdfPreviewWnd : public TPrintPreviewWnd {
    VCL_CLASS(TPdfPreviewWnd)
public:
    explicit TPdfPreviewWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The PDF paper in millimetres, turned into screen pixels.
    void SetPageSizeMm(std::uint32_t width, std::uint32_t height);
    // Keeps the PDF paper: the size given by the preview set-up is ignored.
    void SetPage(int width, int height) override;
};

// The program's one PDF preview, owned by the application object.
TPdfPreviewWnd* PdfPreviewWnd();
