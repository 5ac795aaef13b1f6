/*
 * Places the elements that several document kinds share and checks a layout against the rules of
 * its kind. The placing functions go through AddItem, so the layout must already have its grid
 * size when they are called. LayoutFollowsRules looks at both the element list and the grid cells,
 * because loading from an INI section can change the cells without touching the list.
 */
#include "billvault/settings/documentlayoutrules.h"

#include "billvault/settings/documenttemplateitem.h"

#include <algorithm>

namespace Owsettings {

void AddStandardLayoutHead(TDocumentTemplate& layout)
{
    layout.AddItem(diDocHeader, taLeftJustify, 0, 0, 1, 0);
    layout.AddItem(diDateLocation, taRightJustify, 1, 0, 1, 0);
    layout.AddItem(diIssuer, taLeftJustify, 0, 1, 1, 0);
    layout.AddItem(diLogo, taRightJustify, 1, 1, 1, kLayoutImageFields);
    layout.AddItem(diRecipient, taLeftJustify, 0, 2, 1, 0);
    layout.AddItem(diTable, taCenter, 0, 3, 2, 0);
}

void AddLayoutPageFooter(TDocumentTemplate& layout)
{
    layout.AddItem(diPageFooter, taCenter, 0, 9, 2, difText | difPrint | difImage | difPrintAsImage);
}

void AddOrderLayoutItems(TDocumentTemplate& layout)
{
    AddStandardLayoutHead(layout);
    layout.AddItem(diRecipientSignature, taRightJustify, 1, 4, 1, difPrint);
    layout.AddItem(diIssuerSignature, taLeftJustify, 0, 4, 1, kLayoutImageFields);
    AddLayoutPageFooter(layout);
}

const TLayoutRules& InvoiceLayoutRules()
{
    static constexpr TDocItemType required[] = {diDocHeader, diLogo, diIssuer, diRecipient, diDateLocation,
                                                diTable, diRecipientSignature, diIssuerSignature, diPageFooter};
    static constexpr TDocItemType above[] = {diDocHeader, diLogo, diIssuer, diRecipient, diDateLocation};
    static constexpr TDocItemType below[] = {diRecipientSignature, diIssuerSignature, diPageFooter};
    static constexpr TDocItemType fullWidth[] = {diTable, diPageFooter};
    static const TLayoutRules rules{required, above, below, fullWidth};
    return rules;
}

bool LayoutFollowsRules(const TDocumentTemplate& layout, const TLayoutRules& rules)
{
    // The total equals the number of required types, and the loop below finds each of them exactly
    // once. Together these leave no room for an element of another type, as long as Required names
    // no type twice.
    if (layout.ItemCount() != int(rules.Required.size()))
        return false;
    for (TDocItemType type : rules.Required) {
        int count = 0;
        for (int i = 0; i < layout.ItemCount(); ++i) {
            if (layout.GetItems(i)->ItemType() == type)
                ++count;
        }
        if (count != 1)
            return false;
    }
    const int table = layout.FindItemMatrixY(diTable);
    const auto above = [&](TDocItemType type) { return layout.FindItemMatrixY(type) < table; };
    const auto below = [&](TDocItemType type) { return table < layout.FindItemMatrixY(type); };
    // A type that holds no cell has width 0 and fails here, which also catches a table whose cells
    // were overwritten.
    const auto fullWidth = [&](TDocItemType type) { return layout.FindItemMatrixWidth(type) == kLayoutColumns; };
    if (!std::all_of(rules.AboveTable.begin(), rules.AboveTable.end(), above)
        || !std::all_of(rules.BelowTable.begin(), rules.BelowTable.end(), below)
        || !std::all_of(rules.FullWidth.begin(), rules.FullWidth.end(), fullWidth))
        return false;
    // With the table in row 3, the fore text must start in row 2 and the after text in row 4.
    if (rules.TextRowsAroundTable
        && (layout.FindItemMatrixY(diForeText) != table - 1 || layout.FindItemMatrixY(diAfterText) != table + 1))
        return false;
    return true;
}

} // namespace Owsettings
