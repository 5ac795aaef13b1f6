/*
 * Gives orders their default grid and elements and holds them to the rules of the invoice layout;
 * a layout that breaks those rules gets the defaults back and is reported as failed.
 */
#include "billvault/settings/ordertemplate.h"

#include "billvault/settings/documentlayoutrules.h"

namespace Owsettings {

TOrderTemplate::TOrderTemplate()
{
    InitializeDefaultMatrix();
}

void TOrderTemplate::InitializeDefaultMatrix()
{
    SetMatrixSize(kLayoutColumns, kLayoutRows);
    AddOrderLayoutItems(*this);
}

std::unique_ptr<TDocumentTemplate> TOrderTemplate::Prolifer() const
{
    return std::make_unique<TOrderTemplate>();
}

bool TOrderTemplate::Verify()
{
    if (LayoutFollowsRules(*this, InvoiceLayoutRules()))
        return true;
    RestoreDefaultItems();
    return false;
}

} // namespace Owsettings
