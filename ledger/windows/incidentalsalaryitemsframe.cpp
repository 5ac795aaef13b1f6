/*
 * Shows payroll items as rows of a check list and writes edited cells back into the item whose
 * pointer the row carries. CreateColumns fixes the column order, and ObjectToRow and RowToObject
 * address cells by that position, so the three have to change together. An edit arrives in
 * RowEdited, which stores the whole row and then hands over to the base class.
 */
#include "ledger/windows/incidentalsalaryitemsframe.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/incidentalsalaryitem.h"
#include "ledger/windows/controltexts.h"
#include "platform/vcl/stdctrls.h"

#include <QScopedValueRollback>

VCL_DEFINE_CLASS(TIncidentalSalaryItemsFrame, TObjectsCheckFrame::StaticClass())

using Qmdataspace::TIncidentalSalaryItem;

namespace {

constexpr const char* kIncidentalItemsSection = "INCIDENTALSALARYITEMSFRAME";

// The cast checks nothing at run time, so a row's data must be a TIncidentalSalaryItem or null; a
// null row also gives null.
TIncidentalSalaryItem* IncidentalItemOfRow(TSmartListItem* row)
{
    return row ? static_cast<TIncidentalSalaryItem*>(row->Data()) : nullptr;
}

} // namespace

TIncidentalSalaryItemsFrame::TIncidentalSalaryItemsFrame(Vcl::TComponent* owner, QWidget* parent)
    : TObjectsCheckFrame(owner, parent)
{
    SetName(QStringLiteral("IncidentalSalaryItemsFrame"));
    SBPick->hide();
    ApplyControlTexts(kIncidentalItemsSection, {{BAdd, "BAdd"}});
}

void TIncidentalSalaryItemsFrame::CreateColumns()
{
    TSmartListColumns* columns = ListView->Columns();
    columns->Clear();
    columns->Add()->SetDataType(dtCheck);
    TSmartListColumn* title = columns->Add();
    title->SetCaption(QDX_LngStrW(kIncidentalItemsSection, "ColumnTitle"));
    title->SetEditable(true);
    TSmartListColumn* amount = columns->Add();
    amount->SetCaption(QDX_LngStrW(kIncidentalItemsSection, "ColumnAmount"));
    amount->SetAlignment(taRightJustify);
    amount->SetEditable(true);
    // These become columns 3 to 6, matching the retirement, disability, health and tax flags in
    // ObjectToRow.
    for (const char* key : {"ColumnEme", "ColumnRen", "ColumnZdr", "ColumnPit"}) {
        TSmartListColumn* basis = columns->Add();
        basis->SetCaption(QDX_LngStrW(kIncidentalItemsSection, key));
        basis->SetDataType(dtBool);
        basis->SetAlignment(taCenter);
        basis->SetEditable(true);
    }
    ArrangeView();
}

void TIncidentalSalaryItemsFrame::ArrangeView()
{
    // One share per column, adding up to 1: 0.07 + 0.38 + 0.15 + 4 * 0.1.
    SetColumnWidths({0.07, 0.38, 0.15, 0.1, 0.1, 0.1, 0.1});
}

void TIncidentalSalaryItemsFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsCheckFrame::resizeEvent(event);
    ArrangeView();
}

void TIncidentalSalaryItemsFrame::ObjectToRow(TSmartListItem* row)
{
    TIncidentalSalaryItem* item = IncidentalItemOfRow(row);
    if (!item)
        return;
    row->SetValues(1, item->Name.GetValue());
    // The cell holds formatted text, which RowToObject has to parse back with TextToCurr.
    row->SetValues(2, CurrToDisplayStr(item->Amount.GetValue(), 2, true, false));
    row->SetValues(3, item->InRetirementBasis.GetValue());
    row->SetValues(4, item->InDisabilityBasis.GetValue());
    row->SetValues(5, item->InHealthBasis.GetValue());
    row->SetValues(6, item->Taxable.GetValue());
}

// The flag is ignored and the result is true even for a row without an item.
bool TIncidentalSalaryItemsFrame::RowToObject(TSmartListItem* row, bool)
{
    if (TIncidentalSalaryItem* item = IncidentalItemOfRow(row)) {
        item->Name.SetValue(Trim(row->Values(1).AsString()));
        item->Amount.SetValue(TextToCurr(row->Values(2).AsString()));
        item->InRetirementBasis.SetValue(row->Values(3).AsBool());
        item->InDisabilityBasis.SetValue(row->Values(4).AsBool());
        item->InHealthBasis.SetValue(row->Values(5).AsBool());
        item->Taxable.SetValue(row->Values(6).AsBool());
    }
    return true;
}

void TIncidentalSalaryItemsFrame::RowEdited(TSmartListView* sender, TSmartListItem* row, int columnIndex)
{
    if (!Updating) {
        // Updating drops back to false at the closing brace, before the base handler runs. If it
        // was already set, storing is skipped but the base call still happens.
        QScopedValueRollback<bool> updating(Updating, true);
        RowToObject(row, false);
    }
    TObjectsCheckFrame::RowEdited(sender, row, columnIndex);
}
