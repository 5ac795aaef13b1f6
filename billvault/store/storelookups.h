#pragma once
// Small operations of the invoice store for its query engine, its request server and the C
// interface: the classes a document type falls into, the look-ups between a currency's ISO
// code and its id, and the texts of a VAT rate and of an amount as query results show them.
// None keeps state.
#include "foundation/currency.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace Dbstorage {

class TDBStorage;

// Sale documents: types 1 to 10.
bool IsSaleDocumentType(unsigned documentType);
// Cash-in, cash-out vouchers and remittance forms: 11, 12, 13.
bool IsPaymentDocumentType(int documentType);
// Goods-dispatched and goods-received notes and their corrections: 18 to 21.
bool IsStockDocumentType(int documentType);
// The documents a payment can settle: every type but 4, 10 to 15 and 18 to 22 (0 and the
// numbers above 23 included).
bool IsPayableDocumentType(int documentType);

// The id of the first currency of the store's currency table, as loaded now, whose ISO code
// equals `iso` (ANSI bytes) regardless of case; 0 when none does. Read live rather than from a
// list kept since first use: once another database is loaded, ids taken from the first one's
// currencies would name the wrong currency in that database's documents.
uint32_t CurrencyIdByIso(const TDBStorage& store, const QByteArray& iso);
// The ISO code of the currency with the id as stored; empty when there is none.
QString CurrencyIsoById(const TDBStorage& store, uint32_t id);

// A rate in hundredths of a percent as a number text: 2300 "23", 550 "5.5"; a negative rate
// is the code of a special rate and gives its whole part ("-1").
QString VatRateToText(double rate);
// An amount with the given number of decimals (2 when 0 or fewer): "1234.50", "-5.00".
QString CurrencyToText(Currency amount, int decimals);

} // namespace Dbstorage
