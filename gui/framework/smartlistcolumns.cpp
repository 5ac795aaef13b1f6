/*
 * Keeps three things in step: the columns in display order, the header's sections and the cells of
 * the rows, so that the column at index i stands over section i. Add and Delete change the header
 * model, the vector and the rows in turn, then let DoListResized fit the header board. The header
 * is optional; without it only the columns and rows are kept. A section resized in the header
 * comes back through OnHeaderResize, which hands the new widths to the columns.
 */
#include "gui/framework/smartlistcolumns.h"

#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistview.h"

#include <QHeaderView>
#include <QStandardItemModel>

TSmartListColumns::TSmartListColumns(TSmartListView* list) : FList(list) {}

TSmartListColumns::~TSmartListColumns() = default;

int TSmartListColumns::TotalWidth() const
{
    int total = 0;
    for (const auto& column : FColumns)
        total += column->Width();
    return total;
}

int TSmartListColumns::HeaderHeight() const
{
    return FList->HeaderBoard() ? FList->HeaderBoard()->height() : 0;
}

TSmartListColumn* TSmartListColumns::CheckColumn() const
{
    for (const auto& column : FColumns)
        if (column->DataType() == dtCheck)
            return column.get();
    return nullptr;
}

int TSmartListColumns::GetColumnIndex(const TSmartListColumn* column) const
{
    // Only addresses are compared, so a null or foreign pointer simply gives -1.
    for (size_t i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].get() == column)
            return int(i);
    return -1;
}

TSmartListColumn* TSmartListColumns::Add()
{
    // Stays -1 while the list has no header; SetupHeader links such a column when it builds one.
    int section = -1;
    if (QHeaderView* header = FList->Header()) {
        auto* model = static_cast<QStandardItemModel*>(header->model());
        model->setColumnCount(model->columnCount() + 1);
        section = model->columnCount() - 1;
    }
    FColumns.push_back(std::make_unique<TSmartListColumn>(this));
    TSmartListColumn* column = FColumns.back().get();
    if (section >= 0)
        column->LinkSection(section);
    FList->DoColumnAdded(Count() - 1);
    DoListResized();
    return column;
}

void TSmartListColumns::Delete(TSmartListColumn* column)
{
    const int index = GetColumnIndex(column);
    if (index < 0)
        return;
    column->UnlinkSection();
    // The column goes once the rows have dropped its value and cell: their cells still name it.
    std::unique_ptr<TSmartListColumn> owned = std::move(FColumns[index]);
    FColumns.erase(FColumns.begin() + index);
    if (QHeaderView* header = FList->Header())
        header->model()->removeColumn(index);
    FList->DoColumnDeleted(index);
    // The columns after it take the sections they now stand over. Linking lays out the rows,
    // which by now hold one cell per column.
    if (FList->Header())
        for (int i = index; i < Count(); ++i)
            FColumns[i]->LinkSection(i);
    DoListResized();
}

void TSmartListColumns::Clear()
{
    // The rows go first, because their cells name the columns destroyed below.
    FList->Clear();
    for (auto& column : FColumns)
        column->UnlinkSection();
    FColumns.clear();
    FList->RemoveHeader();
    SetupHeader();
    FList->DoArrangementChanged();
    DoListResized();
}

void TSmartListColumns::SetupHeader()
{
    // Acts only when the header's presence differs from the view's setting, so a repeated call
    // changes nothing.
    if (FList->ShowColumnHeaders() && !FList->Header()) {
        FList->BuildHeader();
        auto* model = static_cast<QStandardItemModel*>(FList->Header()->model());
        model->setColumnCount(Count());
        for (int i = 0; i < Count(); ++i)
            FColumns[i]->LinkSection(i);
    } else if (!FList->ShowColumnHeaders() && FList->Header()) {
        for (auto& column : FColumns)
            column->UnlinkSection();
        FList->RemoveHeader();
    }
}

void TSmartListColumns::OnSectionClick(int section)
{
    if (section >= 0 && section < Count())
        FList->DoColumnClicked(FColumns[section].get());
}

void TSmartListColumns::OnHeaderResize()
{
    QHeaderView* header = FList->Header();
    if (!header)
        return;
    // Add and Delete change the header model and the vector one after the other, so the two counts
    // can differ for a moment; the loop stops at the shorter.
    for (int i = 0; i < Count() && i < header->count(); ++i)
        FColumns[i]->DoColumnResized(header->sectionSize(i));
    FList->DoArrangementChanged();
    FList->PlaceHeader();
    DoListResized();
}

void TSmartListColumns::DoFontChanged()
{
    if (!FList->Header())
        return;
    FList->Header()->setFont(FList->font());
}

void TSmartListColumns::DoListResized()
{
    if (QWidget* board = FList->HeaderBoard()) {
        // The board fills the client area or grows past it with the columns: widths of 120 and 200
        // in a client area of 300 give 322.
        board->resize(std::max(FList->VirtualClientWidth(), TotalWidth() + 2), board->height());
        if (FList->Header())
            FList->Header()->resize(board->width(), board->height());
        if (FList->parentWidget() && FList->HeaderClip()->isHidden())
            FList->HeaderClip()->show();
    }
}
