/*
 * Ties the items of one drop-down list to document kinds by position: item i of CBType stands for
 * FKinds[i], so texts and kinds must come in the same order. GetType and SetType translate between
 * the two. A choice by the user goes from the combo's signal through CBTypeSelect to the owner's
 * OnTypeChange.
 */
#include "ledger/windows/receipttypecomboframe.h"

#include "gui/framework/formfonts.h"
#include "ledger/windows/controltexts.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>

#include <algorithm>

VCL_DEFINE_CLASS(TReceiptTypeComboFrame, Vcl::TFrame::StaticClass())

TReceiptTypeComboFrame::TReceiptTypeComboFrame(Vcl::TComponent* owner, QWidget* parent, const char* section,
                                               const char* listName, std::vector<unsigned> kinds, int firstIndex)
    : Vcl::TFrame(owner, parent), FKinds(std::move(kinds))
{
    CBType = new Vcl::TComboBox(this, this);
    CBType->SetName(QString::fromLatin1(listName));
    CBType->setMaxVisibleItems(12);
    Formfonts::UseNavyText(*CBType);
    CBType->addItems(ControlTextItems(section, listName, int(FKinds.size())));
    CBType->SetItemIndex(firstIndex);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBType);
    setFocusProxy(CBType);
    // Qt sends activated for the user's choice only, so SetType can move the list without calling
    // OnTypeChange.
    connect(CBType, &QComboBox::activated, this, [this](int) { CBTypeSelect(); });
}

unsigned TReceiptTypeComboFrame::GetType()
{
    const int index = CBType->ItemIndex();
    return index >= 0 && index < int(FKinds.size()) ? FKinds[size_t(index)] : 0;
}

void TReceiptTypeComboFrame::SetType(unsigned kind)
{
    // With kinds {0, 7, 9}, SetType(9) chooses item 2 and SetType(0) item 0; with {7, 9},
    // SetType(0) leaves no item chosen.
    const auto found = std::find(FKinds.begin(), FKinds.end(), kind);
    if (found != FKinds.end())
        CBType->SetItemIndex(int(found - FKinds.begin()));
    else if (kind == 0)
        CBType->SetItemIndex(-1);
}

void TReceiptTypeComboFrame::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    CBType->setEnabled(enabled);
}

void TReceiptTypeComboFrame::CBTypeSelect()
{
    if (OnTypeChange)
        OnTypeChange(this);
}

void TReceiptTypeComboFrame::FrameEnter()
{
    if (CBType->isEnabled() && CBType->isVisible())
        CBType->setFocus();
}
