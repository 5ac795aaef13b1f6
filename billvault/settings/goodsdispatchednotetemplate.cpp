/*
 * Gives goods-dispatched notes the order's layout as their default, and holds any later layout to
 * the invoice rules, going back to the defaults when it breaks them.
 */
#include "billvault/settings/goodsdispatchednotetemplate.h"

#include "billvault/settings/documentlayoutrules.h"

namespace Owsettings {

TGoodsDispatchedNoteTemplate::TGoodsDispatchedNoteTemplate()
{
    // During construction this virtual call reaches this class's version, not an override further
    // down.
    InitializeDefaultMatrix();
}

void TGoodsDispatchedNoteTemplate::InitializeDefaultMatrix()
{
    SetMatrixSize(kLayoutColumns, kLayoutRows);
    AddOrderLayoutItems(*this);
}

std::unique_ptr<TDocumentTemplate> TGoodsDispatchedNoteTemplate::Prolifer() const
{
    return std::make_unique<TGoodsDispatchedNoteTemplate>();
}

bool TGoodsDispatchedNoteTemplate::Verify()
{
    if (LayoutFollowsRules(*this, InvoiceLayoutRules()))
        return true;
    RestoreDefaultItems();
    return false;
}

} // namespace Owsettings
