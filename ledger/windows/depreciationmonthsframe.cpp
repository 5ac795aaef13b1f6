#include "ledger/windows/depreciationmonthsframe.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/depreciationmonthslist.h"
#include "ledger/model/depreciationyear.h"
#include "ledger/model/depreciationyearslist.h"
#include "ledger/model/fixedasset.h"
#include "ledger/windows/assetrecordsshell.h"
#include "ledger/windows/controltexts.h"
#include "ledger/windows/recalculatedepreciationwnd.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"

#include <QScopedValueRollback>

VCL_DEFINE_CLASS(TDepreciationMonthsFrame, TObjectsFrame::StaticClass())

using Qmdataspace::TDepreciationMonth;
using Qmdataspace::TDepreciationMonthsList;
using Qmdataspace::TDepreciationYear;

namespace {

constexpr const char* kMonthsSection = "DEPRECIATIONMONTHSFRAME";

TDepreciationMonth* MonthOfRow(TSmartListItem* row)
{
    return row ? static_cast<TDepreciationMonth*>(row->Data()) : nullptr;
}

} // namespace

TDepreciationMonthsFrame::TDepreciationMonthsFrame(Vcl::TComponent* owner, QWidget* parent) : TObjectsFrame(owner, parent)
{
    SetName(QStringLiteral("DepreciationMonthsFrame"));
    SBPick->hide();
    BAdd->hide();
    // No row buttons: a month moved or deleted would leave the plan a month it cannot find.
    ListView->AllowUp = false;
    ListView->AllowDown = false;
    ListView->AllowDelete = false;
    BRecalculate = new Vcl::TButton(this, this);
    BRecalculate->SetName(QStringLiteral("BRecalculate"));
    ApplyControlTexts(kMonthsSection, {{BRecalculate, "BRecalculate"}});
    BRecalculate->adjustSize();
    connect(BRecalculate, &QPushButton::clicked, this, [this] { Recalculate(); });
}

void TDepreciationMonthsFrame::CreateColumns()
{
    TSmartListColumns* columns = ListView->Columns();
    columns->Clear();
    TSmartListColumn* month = columns->Add();
    month->SetCaption(QDX_LngStrW(kMonthsSection, "ColumnMonth"));
    month->SetAlignment(taCenter);
    month->SetEditable(false);
    TSmartListColumn* amount = columns->Add();
    amount->SetCaption(QDX_LngStrW(kMonthsSection, "ColumnAmount"));
    amount->SetAlignment(taRightJustify);
    amount->SetEditable(true);
    TSmartListColumn* booked = columns->Add();
    booked->SetCaption(QDX_LngStrW(kMonthsSection, "ColumnBooked"));
    booked->SetDataType(dtBool);
    booked->SetAlignment(taCenter);
    booked->SetEditable(true);
    ArrangeView();
}

void TDepreciationMonthsFrame::ArrangeView()
{
    SetColumnWidths({0.15, 0.25, 0.15});
}

void TDepreciationMonthsFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsFrame::resizeEvent(event);
    BRecalculate->move(width() - BRecalculate->width(), height() - BRecalculate->height());
    ArrangeView();
}

void TDepreciationMonthsFrame::ObjectToRow(TSmartListItem* row)
{
    TDepreciationMonth* month = MonthOfRow(row);
    if (!month)
        return;
    row->SetValues(0, QString::number(month->Month.GetValue()));
    row->SetValues(1, CurrToDisplayStr(month->Amount.GetValue(), 2, true, false));
    row->SetValues(2, month->Booked.GetValue());
}

bool TDepreciationMonthsFrame::RowToObject(TSmartListItem* row, bool)
{
    if (TDepreciationMonth* month = MonthOfRow(row)) {
        month->Amount.SetValue(RoundMoney(TextToCurr(row->Values(1).AsString()), 2));
        month->Booked.SetValue(row->Values(2).AsBool());
    }
    return true;
}

void TDepreciationMonthsFrame::SetObjectList(TBasicObjectList* list)
{
    if (!list) {
        // A detached grid keeps no rows: their months may be gone with the list.
        Months = nullptr;
        TObjectsFrame::SetObjectList(nullptr);
        ListView->Clear();
        return;
    }
    if (auto* months = dynamic_cast<TDepreciationMonthsList*>(list)) {
        Months = months;
        TObjectsFrame::SetObjectList(list);
    }
}

void TDepreciationMonthsFrame::Recalculate()
{
    TDepreciationYear* year = Months ? Months->GetDepreciationYear() : nullptr;
    Qmdataspace::TFixedAsset* asset = year ? year->GetFixedAsset() : nullptr;
    if (!asset || !asset->Years())
        return;
    if (asset->Years()->GetLastYear() != year) {
        ErrorMsg(QDX_LngStrW(kMonthsSection, "ErrorNotLastYear"));
        return;
    }
    for (unsigned i = 0; TDepreciationYear* other = asset->Years()->GetTypedActiveItem(i); ++i)
        if (other != year && other->Months() && !other->Months()->IsFullyBooked()) {
            ErrorMsg(QDX_LngStrW(kMonthsSection, "ErrorUnbookedEarlierYear"));
            return;
        }
    ValidateRows(false);
    TRecalculateDepreciationWnd* dialog = RecalculateDepreciationWnd();
    if (Vcl::ShowModalOver(*dialog, this) != Vcl::mrOk)
        return;
    const unsigned from = unsigned(dialog->GetStartMonth());
    for (unsigned m = from; m <= 12; ++m)
        if (const TDepreciationMonth* month = Months->FindByMonth(m); month && month->Booked.GetValue()) {
            ErrorMsg(QDX_LngStrW(kMonthsSection, "ErrorBookedMonth"));
            return;
        }
    year->CalculateMonths(true, from);
    Rebuild();
}
