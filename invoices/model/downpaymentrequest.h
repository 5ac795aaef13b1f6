#pragma once
// What building an invoice from an order needs to know: the order, the invoices issued before
// in the same series, the kind of invoice to build and how its lines are made.
#include "foundation/currency.h"

#include <QString>

#include <vector>

namespace Zoreradarod {

class TOrder;
class TSaleDocument;

struct TDownPaymentRequest {
    // The order the invoice is built from.
    const TOrder* Order = nullptr;
    // The invoices of the series issued before; the down payments among them are settled.
    std::vector<const TSaleDocument*> SeriesInvoices;
    // The document type of the new invoice.
    unsigned DocumentType = 1;
    // 1 the whole amount, 2 a down payment, 3 the final settlement.
    unsigned Scope = 1;
    // 1 one line per VAT rate, 2 a copy of the order's items.
    unsigned LineMode = 1;
    // Final settlement: 1 what remains per VAT rate, 2 the lines of the whole amount less one
    // line per VAT rate of every down payment.
    unsigned SettlementMode = 1;
    // The down payment.
    Currency Amount;
    // Name, unit and symbol of the generated lines; an empty name is made from the order's
    // number.
    QString LineName;
    QString LineUnit;
    QString LineSymbol;
};

} // namespace Zoreradarod
