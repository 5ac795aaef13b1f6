#pragma once
// What the concrete document layouts share: their grid, the elements most of them start
// with, the page footer they all end with, and the form of their checks.
#include "billvault/settings/documenttemplate.h"

#include <span>

namespace Owsettings {

constexpr int kLayoutColumns = 2;
constexpr int kLayoutRows = 10;
// Print, image and print-as-image: what the logo, the stamp and the issuer's signature store.
constexpr TDocItemFields kLayoutImageFields = difPrint | difImage | difPrintAsImage;

// The header, date and place, seller, logo, buyer and the table across row 3.
void AddStandardLayoutHead(TDocumentTemplate& layout);
// The page footer across the last row, storing all four fields.
void AddLayoutPageFooter(TDocumentTemplate& layout);
// The order's layout, which the goods notes share: the standard head, the issuer's signature
// on the left and the recipient's on the right of row 4, and the footer.
void AddOrderLayoutItems(TDocumentTemplate& layout);

// A kind's checks: its elements exactly (one each), the elements above and below the table,
// and those that must span the grid's width. With the text rows set, the fore text lies
// right above the table and the after text right below it.
struct TLayoutRules {
    std::span<const TDocItemType> Required;
    std::span<const TDocItemType> AboveTable;
    std::span<const TDocItemType> BelowTable;
    std::span<const TDocItemType> FullWidth;
    bool TextRowsAroundTable = false;
};

bool LayoutFollowsRules(const TDocumentTemplate& layout, const TLayoutRules& rules);
// The rules of the invoice, the order and the goods notes: the standard elements with both
// signatures below the table.
const TLayoutRules& InvoiceLayoutRules();

} // namespace Owsettings
