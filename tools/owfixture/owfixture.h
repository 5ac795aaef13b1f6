#pragma once
// Ordwell databases for the tests and benchmarks of billvault and of qm's invoice import: a
// fixed set of objects built in code (customers whose names carry Polish letters and XML
// specials, currencies, a product, a payment) and any number of generated VAT invoices, each
// about ten stored records (the invoice, its data objects, its parties and one line), written
// as "ow.dat" in Ordwell's archive layout, plain or packed. On request also more lines and
// payment documents, an RR invoice and a receipt; generated master data and stock: customers
// and products named in their directories, stock items with their events, and goods notes;
// generated fiscal receipts and accounting notes.
//
// The writer builds its own store and makes the invoice model's factory current while it
// works (the previous current factory comes back). A program that links qm's ledger store
// cannot link this library (both define the store class): it runs the owfixture tool instead.
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace Owfixture {

struct TOwFixtureOptions {
    uint32_t Documents = 0; // generated VAT invoices
    bool Packed = false;    // as a one-entry ZIP archive
    // The archive sign: an older one leaves out the tables its archives never held.
    QByteArray ArchiveSign = "FV271MOR16_BCK";
    // The generated invoices fill one month after another from January 2024, this many each;
    // 0 spreads them over the days of 2024.
    uint32_t DocumentsPerMonth = 0;
    // Adds the import month: the documents of March 2024 below, one of each kind the invoice
    // import treats apart.
    bool ImportMonth = false;
    // Lines of each generated invoice.
    uint32_t LinesPerDocument = 1;
    // Payment documents and the other sales documents: a cash-in voucher for every second
    // invoice, a remittance form for every fourth, then one cash-out voucher tied to no
    // invoice, one RR invoice (printed by the purchaser, fund 0 deducted) and one receipt.
    bool OtherDocuments = false;
    // Customers named in the directory, every tenth with a receiver and a payer.
    uint32_t Customers = 0;
    // Products named in the directory, each held in the stock by a stock item of its own.
    uint32_t StockedProducts = 0;
    // Stock events: one in ten of the first stock item, the others spread over the rest;
    // through 2024 in the order they are added.
    uint32_t StockEvents = 0;
    // Goods notes with two lines each, in turn a dispatched note, a received note and the
    // corrections of each, issued through 2024.
    uint32_t StockNotes = 0;
    uint32_t FiscalReceipts = 0; // generated fiscal receipts, every other one of an invoice
    uint32_t AccountingNotes = 0; // generated accounting notes of three lines
};

// The import month, March 2024 (numbers, dates and amounts for the tests to compare with):
// "FV 1/03/2024"  VAT invoice, domestic, issued 5th, sold 4th, VAT date 6th; to the fixture
//                 customer; 2 x "Drewno bukowe" at 100.00 net 23 % and 1 x "Usługa cięcia" at
//                 50.00 net 8 %, then again 1 x "Drewno bukowe" at 10.00 net 23 %
// "FV 2/03/2024"  VAT invoice, intra-community, reverse charge, issued 10th; 1000.00 net 0 %
// "FW 1/03/2024"  internal invoice, issued 12th; 200.00 net 23 %
// "RR 1/03/2024"  RR invoice printed by the purchaser, issued 15th, bought 14th; 300.00 net 7 %
// "RR 2/03/2024"  RR invoice printed by the seller, issued 16th (not imported)
// "R 1/03/2024"   receipt, issued 18th, sold 17th, with an undefined recipient; 123.00 gross
// "FV 3/03/2024"  EUR invoice recalculated into PLN at 4.30, issued 20th; 100.00 EUR net 23 %
// "FV 4/03/2024"  EUR invoice without recalculation, issued 21st (not imported)
// "FV 5/04/2024"  VAT invoice of April 2nd (outside the month)
// "FV 1/01/2024"  VAT invoice issued January 2nd for a sale of December 29th, 2023 (outside the
//                 month, its event date outside the year)
inline constexpr uint32_t ImportMonthYear = 2024;
inline constexpr uint32_t ImportMonthNumber = 3;

// What the fixed part holds, for the tests to compare with.
inline constexpr uint32_t FixtureCustomerId = 1;
inline constexpr char FixtureCustomerName[] = "Zakład Usług Leśnych „Gałąź” Żaneta Ćwik & Syn <Łódź>";
inline constexpr char FixtureCustomerAddress[] = "ul. Źródlana 7/9, 90-001 Łódź";
inline constexpr uint32_t FixtureCustomerCount = 3;
inline constexpr uint32_t FixtureCurrencyCount = 3; // PLN 1, EUR 2, USD 3
inline constexpr uint32_t FixturePaymentId = 1;
// The generated customers' names: "Klient <n> & Syn <sp. j.>", n from 1.
inline constexpr char FixtureGeneratedCustomerName[] = "Klient %1 & Syn <sp. j.>";
// The stock item that holds one in ten of the generated events.
inline constexpr uint32_t FixtureBusyStockItemId = 1;

// The archive's bytes.
QByteArray BuildOwFixture(const TOwFixtureOptions& options);
// Writes them to the path (atomically). Raises Exception when it cannot.
void WriteOwFixture(const QString& path, const TOwFixtureOptions& options);

} // namespace Owfixture
