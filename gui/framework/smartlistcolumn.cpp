#include "gui/framework/smartlistcolumn.h"

#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlisteditors.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistmultiselwnd.h"
#include "gui/framework/smartlistview.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/virtuallistview.h"

#include <QHeaderView>
#include <QStandardItemModel>

#include <algorithm>

// A column's alignment is read as the class library's, value for value.
static_assert(int(taLeftJustify) == int(Vcl::taLeftJustify) && int(taRightJustify) == int(Vcl::taRightJustify)
              && int(taCenter) == int(Vcl::taCenter));

TSmartListColumn::TSmartListColumn(TSmartListColumns* columns) : FColumns(columns) {}

TSmartListColumn::~TSmartListColumn()
{
    delete FCheckBox;
}

int TSmartListColumn::Index() const
{
    return FColumns->GetColumnIndex(this);
}

void TSmartListColumn::KeepCellSettings()
{
    const int index = Index();
    if (index >= 0)
        FColumns->List()->Items()->MaterializeCells(index);
}

void TSmartListColumn::SetDataType(TDataType value)
{
    FDataType = value;
    if (value == dtBitSet) {
        KeepCellSettings();
        FEditable = false;
        FEditDialog = FColumns->List()->MultiSelWnd();
        FEditButtonPicture = FColumns->List()->EditPicture;
    }
    SetupCheckBox();
    FColumns->List()->DoColumnChanged();
}

void TSmartListColumn::SetEditMode(TEditMode value)
{
    if (value != FEditMode)
        KeepCellSettings();
    FEditMode = value;
}

void TSmartListColumn::SetEditable(bool value)
{
    if (value != FEditable)
        KeepCellSettings();
    FEditable = value;
}

void TSmartListColumn::SetDigits(int value)
{
    if (value != FDigits)
        KeepCellSettings();
    FDigits = value;
}

void TSmartListColumn::SetShowEditButton(bool value)
{
    if (value != FShowEditButton)
        KeepCellSettings();
    FShowEditButton = value;
}

void TSmartListColumn::SetEditDialog(TSmartListEditDialog* value)
{
    if (value != FEditDialog)
        KeepCellSettings();
    FEditDialog = value;
}

void TSmartListColumn::SetEditButtonPicture(int value)
{
    if (value != FEditButtonPicture)
        KeepCellSettings();
    FEditButtonPicture = value;
}

void TSmartListColumn::SetCaption(const QString& value)
{
    if (FDataType == dtCheck)
        return; // the check column's header holds the check box, not a text
    FCaption = value;
    TSmartListView* view = FColumns->List();
    // A caption wider than its column is cut by the header, as the classic list does: the
    // column keeps the width it was given.
    if (FHeadSection >= 0 && view->Header())
        view->Header()->model()->setHeaderData(FHeadSection, Qt::Horizontal, value);
}

void TSmartListColumn::SetAlignment(TSmartListAlignment value)
{
    FAlignment = value;
    TSmartListView* view = FColumns->List();
    if (FHeadSection >= 0 && view->Header()) {
        view->Header()->model()->setHeaderData(FHeadSection, Qt::Horizontal,
                                               int(Vcl::AlignmentFlags(Vcl::TAlignment(value))),
                                               Qt::TextAlignmentRole);
    }
    view->DoArrangementChanged();
}

void TSmartListColumn::SetWidth(int value)
{
    FWidth = value;
    TSmartListView* view = FColumns->List();
    if (FHeadSection >= 0 && view->Header() && view->Header()->sectionSize(FHeadSection) != FWidth) {
        const QSignalBlocker block(view->Header());
        view->Header()->resizeSection(FHeadSection, FWidth);
    }
    PositionCheckBox();
    view->DoArrangementChanged();
}

void TSmartListColumn::DoColumnResized(int width)
{
    FWidth = width;
    PositionCheckBox();
}

void TSmartListColumn::LinkSection(int section)
{
    FHeadSection = section;
    SetAlignment(FAlignment);
    SetWidth(FWidth);
    // The section shows the caption the column holds, also one kept from before the column
    // became the check column (only a new caption is refused there).
    if (QHeaderView* header = FColumns->List()->Header())
        header->model()->setHeaderData(FHeadSection, Qt::Horizontal, FCaption);
    SetupCheckBox();
}

void TSmartListColumn::UnlinkSection()
{
    FHeadSection = -1;
    SetupCheckBox();
}

bool TSmartListColumn::IsInView() const
{
    TSmartListView* view = FColumns->List();
    const int left = Left() - view->ScrollX();
    return left >= 0 && left + FWidth <= view->RowAreaWidth();
}

int TSmartListColumn::Left() const
{
    int left = 0;
    const int index = Index();
    for (int i = 0; i < index; ++i)
        left += FColumns->Columns(i)->Width();
    return left;
}

void TSmartListColumn::ScrollIntoView()
{
    if (IsInView())
        return;
    TSmartListView* view = FColumns->List();
    const int left = Left();
    if (left - view->ScrollX() < 0)
        view->ScrollToX(left);
    else
        view->ScrollToX(left + FWidth - view->RowAreaWidth());
}

void TSmartListColumn::Delete()
{
    FColumns->Delete(this);
}

void TSmartListColumn::SetupCheckBox()
{
    TSmartListView* view = FColumns->List();
    if (FDataType == dtCheck && FHeadSection >= 0 && view->Header() && view->AllowMultiCheck()) {
        delete FCheckBox;
        FCheckBox = new TSmartListCheckBox(nullptr, view->Header()->viewport());
        FCheckBox->setObjectName(QStringLiteral("HeaderCheckBox"));
        // Made once the window stands, the box would be threaded onto the end of the window's
        // Tab chain; it sits in the list's place, where Tab goes to the rows, so only a click
        // gives it the focus.
        FCheckBox->setFocusPolicy(Qt::ClickFocus);
        const int h = FCheckBox->sizeHint().height();
        FCheckBox->resize(h, h);
        QObject::connect(FCheckBox, &QCheckBox::clicked, FCheckBox, [this] { OnCheckBoxClick(); });
        FCheckBox->show();
        PositionCheckBox();
        DoCheckChanged();
    } else {
        delete FCheckBox;
        FCheckBox = nullptr;
    }
}

void TSmartListColumn::PositionCheckBox()
{
    TSmartListView* view = FColumns->List();
    if (!FCheckBox || !view->Header())
        return;
    QHeaderView* header = view->Header();
    // Halves round down, also when the box is wider or taller than its place.
    const auto half = [](int n) { return n >= 0 ? n / 2 : -((1 - n) / 2); };
    const int left = header->sectionViewportPosition(FHeadSection) + half(header->sectionSize(FHeadSection) - FCheckBox->width());
    const int top = half(header->height() - FCheckBox->height());
    FCheckBox->move(left, top);
}

void TSmartListColumn::DoCheckChanged()
{
    if (FDataType != dtCheck || !FCheckBox)
        return;
    // Counting every row for each row added in a bulk update would take quadratic time:
    // the update's end brings the box up to date once.
    if (FColumns->List()->UnderUpdate())
        return;
    FClearingCheckBox = true;
    TSmartListItems* items = FColumns->List()->Items();
    const int checked = items->CheckedCount();
    FCheckBox->setChecked(checked > 0 && checked == items->Count());
    FClearingCheckBox = false;
}

void TSmartListColumn::DoCheckAdded()
{
    // A new row is unchecked, so not every row is checked any more.
    if (FDataType != dtCheck || !FCheckBox)
        return;
    FClearingCheckBox = true;
    FCheckBox->setChecked(false);
    FClearingCheckBox = false;
}

void TSmartListColumn::OnCheckBoxClick()
{
    TSmartListView* view = FColumns->List();
    if (FClearingCheckBox || !view->AllowMultiCheck() || !FCheckBox)
        return;
    const bool state = FCheckBox->isChecked();
    const int index = Index();
    TSmartListItems* items = view->Items();
    for (int i = 0; i < items->Count(); ++i) {
        TSmartListItem* item = items->Items(i);
        item->StoreSilently(index, TSmartListValue(state));
        if (TSmartListCell* cell = item->PeekCell(index))
            cell->DoCheckChanged(state);
    }
    view->InvalidateAll();
    if (view->OnMultiCheck)
        view->OnMultiCheck(this);
}
