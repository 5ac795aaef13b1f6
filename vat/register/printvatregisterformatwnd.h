#pragma once
// The print-format dialog of the VAT register: the report-format dialog with font sizes up to
// 10 points and "Domyślne" giving the register's own layout at program start.
#include "printing/export/printreportformatwnd.h"

class TPrintVatRegisterFormatWnd : public TPrintReportFormatWnd {
    VCL_CLASS(TPrintVatRegisterFormatWnd)
public:
    explicit TPrintVatRegisterFormatWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // "Arial", 8 points and 10 mm margins; a font this system lacks selects nothing.
    void SetDefaults() override;
};

// The run's dialog, made on first use.
TPrintVatRegisterFormatWnd* PrintVatRegisterFormatWnd();
