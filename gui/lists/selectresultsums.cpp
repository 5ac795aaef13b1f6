// The sums panel: one bold cell under each summed column with the total of the selected rows.
#include "gui/lists/selectresultframe.h"

#include "datacore/selectresult.h"
#include "foundation/currency.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/windows/waitcursor.h"
#include "platform/vcl/panel.h"

#include <cmath>
#include <memory>

// Builds, fills and places the total cells under the columns of a result list. CreateSumPanel
// makes the cells and leaves their captions to UpdateSums, which asks SumColumn for the total of
// the selected rows and then calls LayoutSumCells to put the cells under their columns. The three
// share SumCells, so the cells have to exist before an update can show anything. An owner can step
// in at three levels: OnBeforeSums for the whole panel, OnSumCell for one column and OnSumField
// for one value.
void TSelectResultFrame::CreateSumPanel()
{
    // The old cells go before the early return, so switching the sums off or losing the result
    // leaves none behind.
    SumCells.Clear();
    SumPanel->setVisible(SumsEnabled);
    TSelectResult* result = Result();
    if (!SumsEnabled || !result)
        return;
    QFont bold = List->font();
    bold.setBold(true);
    // The list's font carries its colour (an owner may have set it): the totals are written
    // in it too.
    const QColor fontColor = List->palette().color(QPalette::Text);
    for (unsigned c = 0; c < result->GetColumnCount(); ++c) {
        const int column = int(result->GetColumnSymbol(c));
        const uint32_t type = result->GetColumnType(c);
        // The bound on the type comes before the shift, which keeps the shift within the mask's
        // width. Type 5, for example, tests the bit with the value 32 in SummedTypes.
        if (!IsShownColumn(column) || type > 12 || !(SummedTypes & (1u << type)))
            continue;
        // A 0 in SummedColumns lets any column through; without it the column's own number has to
        // be listed.
        if (!SummedColumns.Contains(0) && !SummedColumns.Contains(unsigned(column)))
            continue;
        auto cell = std::make_unique<TSumCell>();
        cell->Panel = new Vcl::TPanel(nullptr, SumPanel);
        cell->Panel->SetBevelOuter(Vcl::TPanel::bvLowered);
        cell->Panel->setFont(bold);
        QPalette palette = cell->Panel->palette();
        palette.setColor(cell->Panel->foregroundRole(), fontColor);
        cell->Panel->setPalette(palette);
        cell->Column = column;
        cell->Type = int(type);
        SumCells.Add(cell.release());
    }
}

// Walks the list's columns from left to right and matches cells by column id, so the cells follow
// a change in the columns' order or width. It also runs after each update, because it adds the
// blank that keeps the text off the cell's edge.
void TSelectResultFrame::LayoutSumCells()
{
    if (!SumsEnabled)
        return;
    SumPanel->setVisible(List->ItemCount() > 0);
    if (List->ItemCount() == 0)
        return;
    // The cells follow the columns' left edge, which moves left as the list scrolls sideways.
    int x = List->mapTo(this, QPoint(List->ColumnsLeft(), 0)).x() - SumPanel->x();
    for (int c = 0; c < List->ColumnCount(); ++c) {
        const int width = List->ColumnWidth(c);
        TSumCell* cell = nullptr;
        for (unsigned i = 0; i < SumCells.Count() && !cell; ++i)
            if (SumCells[i]->Column == GetColumnId(c))
                cell = SumCells[i];
        if (cell) {
            cell->Panel->setGeometry(x, 0, width, SumPanel->height());
            cell->Panel->setVisible(true);
            const Vcl::TAlignment alignment = List->ColumnAlignment(c);
            // The caption is trimmed first because it may still carry the blank of an earlier
            // layout; otherwise each pass would add one more.
            const QString text = Trim(cell->Panel->Caption());
            cell->Panel->SetAlignment(Vcl::AlignmentFlags(alignment));
            if (alignment == Vcl::taLeftJustify)
                cell->Panel->SetCaption(u' ' + text);
            else if (alignment == Vcl::taRightJustify)
                cell->Panel->SetCaption(text + u' ');
            else
                cell->Panel->SetCaption(text);
        }
        // Columns without a cell count too. Starting at -30 with widths of 100 and 80, the second
        // column's cell lies at 70.
        x += width;
    }
}

void TSelectResultFrame::UpdateSums()
{
    bool sum = true;
    if (OnBeforeSums)
        OnBeforeSums(this, sum);
    if (!sum) {
        for (unsigned i = 0; i < SumCells.Count(); ++i)
            SumCells[i]->Panel->SetCaption(QStringLiteral("-"));
    } else {
        // Declared outside the condition so that the wait cursor lasts until the loop over the
        // cells is done.
        std::unique_ptr<TWaitCursor> wait;
        if (SumCells.Count() > 0 && List->SelectedCount() > 1)
            wait = std::make_unique<TWaitCursor>();
        for (unsigned i = 0; i < SumCells.Count(); ++i) {
            TSumCell* cell = SumCells[i];
            bool sumCell = true;
            if (OnSumCell)
                OnSumCell(this, cell->Column, sumCell);
            if (!sumCell) {
                cell->Panel->SetCaption(QStringLiteral("-"));
                continue;
            }
            const double total = SumColumn(cell->Column, true);
            QString text;
            switch (cell->Type) {
            case 5:
                // Whole units of 1/10,000 first (ties to even), then two decimals.
                text = CurrToDisplayStr(Currency::FromRaw(int64_t(std::nearbyint(total * 10000.0))), 2, true, false);
                break;
            case 4:
                text = FloatToDisplayStr(total, 2, true, false);
                break;
            case 2:
            case 3:
                // The fraction is cut off, not rounded: 7.9 shows as 7 and -7.9 as -7.
                text = QString::number(int64_t(std::trunc(total)));
                break;
            // Other types that SummedTypes lets through get an empty caption.
            default:
                break;
            }
            cell->Panel->SetCaption(text);
        }
    }
    LayoutSumCells();
}

void TSelectResultFrame::RecalcSums()
{
    UpdateSums();
}

// Adds up one column over the selected rows or over all of them; 0 comes back when there is no
// result or the column is not in it. Busy is set while the rows are read and has to be cleared on
// each way out.
double TSelectResultFrame::SumColumn(int column, bool selectedOnly)
{
    TSelectResult* result = Result();
    const int index = result ? result->IndexOfColumn(uint32_t(column)) : -1;
    if (index < 0)
        return 0;
    Busy = true;
    double total = 0;
    // A row without the field adds nothing, and OnSumField may leave a single value out by
    // clearing its flag.
    auto addRow = [&](int i) {
        TSelectField* field = Rows[size_t(i)]->GetField(unsigned(index));
        if (!field)
            return;
        bool use = true;
        if (OnSumField)
            OnSumField(this, field, use);
        if (use)
            total += field->AsDouble();
    };
    // Without a handler that looks at each field, the numbers read at the load serve.
    const std::vector<double>* numbers = OnSumField ? nullptr : CachedNumbers(index);
    if (numbers) {
        // FRowSlots turns a row's index into its place in the cached numbers, which need not
        // follow the order of the rows.
        auto addSlot = [&](size_t i) { total += (*numbers)[FRowSlots[i]]; };
        if (selectedOnly) {
            // Both ends of a run are included. The check against Rows.size() cuts off a run that
            // reaches too far: with 4 rows, a run from 2 to 4 adds rows 2 and 3.
            for (const auto& run : List->SelectedRuns())
                for (int i = run.first; i <= run.second && size_t(i) < Rows.size(); ++i)
                    addSlot(size_t(i));
        } else {
            for (size_t i = 0; i < Rows.size(); ++i)
                addSlot(i);
        }
        Busy = false;
        return total;
    }
    // OnSumField is the owner's code and may throw; Busy must not stay set then.
    try {
        // The selected rows come from the selection's runs: no question per item.
        if (selectedOnly) {
            for (const auto& run : List->SelectedRuns())
                for (int i = run.first; i <= run.second && size_t(i) < Rows.size(); ++i)
                    addRow(i);
        } else {
            for (size_t i = 0; i < Rows.size(); ++i)
                addRow(int(i));
        }
    } catch (...) {
        Busy = false;
        throw;
    }
    Busy = false;
    return total;
}
