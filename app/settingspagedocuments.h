#pragma once
// "Dowody księgowe": how the program helps with document numbers, the numbering templates and
// the page layout of internal receipts.
#include "foundation/windows/appsettingsframe.h"

class TPageLayoutFrame;
class TSeqNoModeFrame;

namespace Vcl {
class TButton;
class TGroupBox;
} // namespace Vcl

class TSettingsPageDocuments : public TAppSettingsFrame {
    VCL_CLASS(TSettingsPageDocuments)
public:
    explicit TSettingsPageDocuments(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;
    // After the user picked a mode: the templates button follows it, and automatic numbering
    // shows its hint page once.
    virtual void SeqNoModeChanged();
    // "Szablony..." only in automatic numbering.
    virtual void UpdateTemplatesButton();

    Vcl::TGroupBox* GBNumbering;
    TSeqNoModeFrame* SeqNoModeFrame;
    Vcl::TButton* BSerialNoTemplates;
    Vcl::TGroupBox* GBLayout;
    TPageLayoutFrame* InternalReceiptPageLayoutFrame;

protected:
    void BSerialNoTemplatesClick();
};

TSettingsPageDocuments*& SettingsPageDocuments();
