#pragma once
// The kind of a stock-taking entry, chosen in the book entry editor: at the beginning of the
// year or business, during the year, or at its end. Make it with
// TStaticDictionaryListFrame::Create<TStockTakingTypeFrame>(owner, parent).
#include "gui/framework/staticdictionarylistframe.h"

class TStockTakingTypeFrame : public TStaticDictionaryListFrame {
    VCL_CLASS(TStockTakingTypeFrame)
public:
    explicit TStockTakingTypeFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Kinds 1, 2 and 3 with their texts.
    void LoadOptions() override;
};

// The text of a stock-taking kind; empty for any value but 1, 2 and 3.
QString StockTakingKindText(unsigned kind);
