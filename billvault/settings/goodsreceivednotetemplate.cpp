/*
 * Starts goods-received notes from the order's elements but checks them against the invoice rules;
 * a layout that fails is replaced by the default one.
 */
#include "billvault/settings/goodsreceivednotetemplate.h"

#include "billvault/settings/documentlayoutrules.h"

namespace Owsettings {

TGoodsReceivedNoteTemplate::TGoodsReceivedNoteTemplate()
{
    InitializeDefaultMatrix();
}

void TGoodsReceivedNoteTemplate::InitializeDefaultMatrix()
{
    SetMatrixSize(kLayoutColumns, kLayoutRows);
    AddOrderLayoutItems(*this);
}

std::unique_ptr<TDocumentTemplate> TGoodsReceivedNoteTemplate::Prolifer() const
{
    // The new template holds the default layout; changes made to this object's items are not
    // carried over.
    return std::make_unique<TGoodsReceivedNoteTemplate>();
}

bool TGoodsReceivedNoteTemplate::Verify()
{
    if (LayoutFollowsRules(*this, InvoiceLayoutRules()))
        return true;
    RestoreDefaultItems();
    return false;
}

} // namespace Owsettings
