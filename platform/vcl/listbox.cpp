#include "platform/vcl/listbox.h"

#include "platform/vcl/classinfo.h"

namespace Vcl {

VCL_DEFINE_CLASS(TListBox,
                 NamedClass("TCustomListBox",
                            NamedClass("TCustomMultiSelectListControl",
                                       NamedClass("TCustomListControl", TWinControl::StaticClass()))))

TListBox::TListBox(TComponent* owner, QWidget* parent)
    : QListWidget(parent ? parent : WidgetOf(owner)), TWinControl(owner)
{
    // A line too long for the box is cut at its right edge, and the box has no horizontal
    // scroll bar: the classic box scrolls sideways only when its window asks for it.
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    UpdateSelectionMode();
}

void TListBox::SetMultiSelect(bool multiSelect)
{
    FMultiSelect = multiSelect;
    UpdateSelectionMode();
}

void TListBox::SetExtendedSelect(bool extendedSelect)
{
    FExtendedSelect = extendedSelect;
    UpdateSelectionMode();
}

void TListBox::UpdateSelectionMode()
{
    if (!FMultiSelect)
        setSelectionMode(SingleSelection);
    else
        setSelectionMode(FExtendedSelect ? ExtendedSelection : MultiSelection);
}

bool TListBox::Selected(int index) const
{
    const QListWidgetItem* line = item(index);
    return line && line->isSelected();
}

void TListBox::SetSelected(int index, bool selected)
{
    if (QListWidgetItem* line = item(index))
        line->setSelected(selected);
}

} // namespace Vcl
