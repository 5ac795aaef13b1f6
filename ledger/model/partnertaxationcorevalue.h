#pragma once
#include "foundation/currency.h"

namespace Qmdataspace {

class TPartner;

// One partner's figures of a month as last refreshed: the month's partner values are built
// from the company's active partners in list order, so a partner sits at the same position in
// every month of the book.
struct TPartnerTaxationCoreValue {
    // Not owned: the partner object of the company's partners list.
    const TPartner* Partner = nullptr;
    Currency Income;
    Currency StockTakingCorrection;
};

} // namespace Qmdataspace
