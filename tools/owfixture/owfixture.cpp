#include "tools/owfixture/owfixture.h"
#include "tools/owfixture/owcollectiondocs.h"

#include "billvault/store/dbstorage.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/datetime.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/currency.h"
#include "invoices/model/actualrecipientslist.h"
#include "invoices/model/customer.h"
#include "invoices/model/customersdiritem.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/goodsdispatchednote.h"
#include "invoices/model/goodsdispatchednotedata.h"
#include "invoices/model/goodsdispatchednoterecord.h"
#include "invoices/model/goodsdispatchednoterecordslist.h"
#include "invoices/model/goodsreceivednote.h"
#include "invoices/model/goodsreceivednotesimplerecordslist.h"
#include "invoices/model/inventorydocumentdata.h"
#include "invoices/model/payment.h"
#include "invoices/model/paymentdocumentdata.h"
#include "invoices/model/paymentreceipt.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/productsdiritem.h"
#include "invoices/model/reginvoicerecord.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "invoices/model/receipt.h"
#include "invoices/model/receiptrecord.h"
#include "invoices/model/receiptrecordslist.h"
#include "invoices/model/remittanceform.h"
#include "invoices/model/remittanceformdata.h"
#include "invoices/model/rrinvoice.h"
#include "invoices/model/rrinvoicedata.h"
#include "invoices/model/rrinvoicerecord.h"
#include "invoices/model/rrinvoicerecordslist.h"
#include "invoices/model/saledocumentdata.h"
#include "invoices/model/stockitem.h"
#include "invoices/model/stockitemevent.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "storage/basicobjectlistaccess.h"
#include "storage/objectlistaccess.h"

#include <QBuffer>

#include <memory>
#include <tuple>
#include <vector>

namespace Owfixture {

namespace {

// The invoice model's factory current while the fixture is built and written.
class TOwFixtureFactoryScope {
public:
    TOwFixtureFactoryScope() : FSaved(TDataObjectFactory::GetCurrent())
    {
        // Storing a tree walks its sub-lists through the store's list access.
        static Dbstorage::TBasicObjectListAccess listAccess;
        if (!Dbstorage::ObjectListAccess())
            Dbstorage::SetObjectListAccess(&listAccess);
        TDataObjectFactory::Register(Zoreradarod::GetFvDataObjectFactory());
        TDataObjectFactory::MakeCurrent(Zoreradarod::GetFvDataObjectFactory());
    }
    ~TOwFixtureFactoryScope()
    {
        if (FSaved)
            TDataObjectFactory::MakeCurrent(FSaved);
    }
    TOwFixtureFactoryScope(const TOwFixtureFactoryScope&) = delete;
    TOwFixtureFactoryScope& operator=(const TOwFixtureFactoryScope&) = delete;

private:
    TDataObjectFactory* FSaved;
};

void FillOwCustomer(Zoreradarod::TCustomer& customer, uint32_t n)
{
    if (n == 0) {
        customer.Name.SetValue(QString::fromUtf8(FixtureCustomerName));
        customer.Address.SetValue(QString::fromUtf8(FixtureCustomerAddress));
        customer.Nip.SetValue(QStringLiteral("725-000-00-17"));
        customer.Remarks.SetValue(QStringLiteral("stały klient\r\ndrugi wiersz"));
        return;
    }
    customer.Name.SetValue(QStringLiteral("Odbiorca %1 spółka jawna").arg(n));
    customer.Address.SetValue(QStringLiteral("ul. Polna %1, 00-950 Warszawa").arg(n));
    customer.Nip.SetValue(QStringLiteral("521-%1-00-00").arg(n % 1000, 3, 10, QLatin1Char('0')));
}

void AddOwCurrency(Dbstorage::TDBStorage& store, const char* name, const char* iso, const char* sign, const char* table)
{
    Zoreradarod::TCurrency currency;
    currency.NamePl.SetValue(QString::fromUtf8(name));
    currency.Iso.SetValue(QString::fromLatin1(iso));
    currency.Sign.SetValue(QString::fromUtf8(sign));
    currency.NbpTable.SetValue(QString::fromLatin1(table));
    store.InsertObjectTree(currency);
}

void FillOwLine(Zoreradarod::TStockManagingRecordBase& line, uint32_t n, uint32_t k)
{
    Zoreradarod::TProduct* product = line.GetProduct();
    product->Name.SetValue(QStringLiteral("Usługa transportowa nr %1").arg((n + k) % 50));
    product->UnitType.SetValue(QStringLiteral("szt."));
    product->TaxRate.SetValue(2300);
    product->NetPrice.SetValue(Currency::FromRaw(int64_t(100 + (n + k) % 900) * 10000));
    product->CalcBy.SetValue(1);
    product->UpdatePrices();
    line.GetQuantityObject()->Quantity.SetValue(double(1 + (n + k) % 7));
}

void FillOwDocumentData(Zoreradarod::TBasicDocument& document, unsigned kind, const QString& number, uint32_t n)
{
    Zoreradarod::TBasicDocumentData* data = document.GetDocumentData();
    data->DocumentType.SetValue(kind);
    data->SerialNo.SetValue(number);
    data->DateOfIssue.SetValue(EncodeDate(2024, 1, 1) + double(n % 366));
    data->BaseCurrency.SetValue(1);
}

// A VAT invoice: invoice, basic, invoice, sale and regular data, payment terms, issuer,
// recipient, and each line with its product and quantity; with the other documents its
// cash-in voucher and remittance form.
void AddOwInvoice(Dbstorage::TDBStorage& store, uint32_t n, const TOwFixtureOptions& options)
{
    Zoreradarod::TRegularInvoice invoice;
    FillOwDocumentData(invoice, 1, QStringLiteral("FV %1/2024").arg(n + 1), n);
    if (const uint32_t perMonth = options.DocumentsPerMonth) {
        const uint32_t month = n / perMonth;
        invoice.GetDocumentData()->DateOfIssue.SetValue(
            EncodeDate(2024 + int(month / 12), int(month % 12) + 1, int(n % 28) + 1));
    }
    // Sold and taxed on the day of issue, so that a period by any of the three dates holds
    // the same invoices.
    const TDateTime issued = invoice.GetDocumentData()->DateOfIssue.GetValue();
    invoice.GetInvoiceData()->VatDate.SetValue(issued);
    invoice.GetSaleData()->DateOfSale.SetValue(issued);
    if (Zoreradarod::TCustomer* issuer = invoice.GetIssuer())
        FillOwCustomer(*issuer, 0);
    if (Zoreradarod::TCustomer* recipient = invoice.GetRecipient())
        FillOwCustomer(*recipient, 1 + n % 500);
    for (uint32_t k = 0; k < options.LinesPerDocument; ++k)
        if (auto* line = dynamic_cast<Zoreradarod::TRegInvoiceRecord*>(invoice.GetRecordsList()->AddNew()))
            FillOwLine(*line, n, k);
    if (options.OtherDocuments && n % 2 == 0)
        if (Zoreradarod::TPaymentReceipt* cash = invoice.AddCashReceipt())
            FillOwDocumentData(*cash, 11, QStringLiteral("KP %1/2024").arg(n / 2 + 1), n);
    if (options.OtherDocuments && n % 4 == 0)
        if (Zoreradarod::TRemittanceForm* form = invoice.AddRemittanceForm()) {
            FillOwDocumentData(*form, 13, QStringLiteral("PP %1/2024").arg(n / 4 + 1), n);
            form->GetRemittanceData()->RecipientsAccount.SetValue(QStringLiteral("PL61109010140000071219812874"));
        }
    store.InsertObjectTree(invoice);
}

void AddOwOtherDocuments(Dbstorage::TDBStorage& store)
{
    Zoreradarod::TPaymentReceipt cashOut;
    FillOwDocumentData(cashOut, 12, QStringLiteral("KW 1/2024"), 0);
    cashOut.GetPaymentData()->AmountFromParent.SetValue(false);
    cashOut.GetPaymentData()->Amount.SetValue(Currency::FromRaw(1230000));
    cashOut.GetPaymentData()->RecipientText.SetValue(QStringLiteral("Zakład „Gałąź” & <Syn>"));
    store.InsertObjectTree(cashOut);

    Zoreradarod::TRRInvoice rr;
    FillOwDocumentData(rr, 3, QStringLiteral("RR 1/2024"), 10);
    if (Zoreradarod::TCustomer* issuer = rr.GetIssuer())
        FillOwCustomer(*issuer, 0);
    if (Zoreradarod::TCustomer* recipient = rr.GetRecipient())
        FillOwCustomer(*recipient, 2);
    rr.GetRRData()->CompensateFund.SetValue(true);
    rr.GetRRData()->Fund.SetValue(0);
    if (auto* line = dynamic_cast<Zoreradarod::TRRInvoiceRecord*>(rr.GetRecordsList()->AddNew()))
        FillOwLine(*line, 0, 0);
    store.InsertObjectTree(rr);

    Zoreradarod::TReceipt receipt;
    FillOwDocumentData(receipt, 7, QStringLiteral("R 1/2024"), 20);
    if (Zoreradarod::TCustomer* recipient = receipt.GetRecipient())
        FillOwCustomer(*recipient, 1);
    if (auto* line = dynamic_cast<Zoreradarod::TReceiptRecord*>(receipt.GetRecordsList()->AddNew()))
        FillOwLine(*line, 0, 1);
    store.InsertObjectTree(receipt);
}

// A customer named in the directory; every tenth has a receiver in use and a payer not in use.
void AddOwListedCustomer(Dbstorage::TDBStorage& store, uint32_t n)
{
    Zoreradarod::TCustomer customer;
    customer.Name.SetValue(QString::fromUtf8(FixtureGeneratedCustomerName).arg(n + 1));
    customer.Address.SetValue(QStringLiteral("ul. Długa %1\r\n80-001 Gdańsk").arg(n + 1));
    customer.Nip.SetValue(QStringLiteral("583-%1-00-00").arg(n % 1000, 3, 10, QLatin1Char('0')));
    customer.Phone.SetValue(QStringLiteral("58 000 %1").arg(n % 10000, 4, 10, QLatin1Char('0')));
    customer.Discount.SetValue(double(n % 20) / 100.0);
    if (n % 10 == 0) {
        for (uint32_t role : {1u, 2u}) {
            Zoreradarod::TActualRecipient* party = customer.GetActualRecipients()->AddNewTyped();
            party->Role.SetValue(role);
            party->Use.SetValue(role == 1);
            party->GetCustomer()->Name.SetValue(QStringLiteral("%1 %2").arg(role == 1 ? u"Odbiorca" : u"Płatnik").arg(n + 1));
            party->GetCustomer()->Address.SetValue(QStringLiteral("ul. Krótka %1, Sopot").arg(n + 1));
        }
    }
    store.InsertObjectTree(customer);
    Zoreradarod::TCustomersDirItem entry;
    entry.CustomerId.SetValue(customer.GetId());
    store.InsertObjectTree(entry);
}

void FillOwStockProduct(Zoreradarod::TProduct& product, uint32_t n)
{
    product.Name.SetValue(QStringLiteral("Towar %1").arg(n + 1));
    product.Symbol.SetValue(QStringLiteral("16.23.%1").arg(n % 100));
    product.UnitType.SetValue(n % 3 == 0 ? QStringLiteral("kg") : QStringLiteral("szt."));
    product.TaxRate.SetValue(n % 4 == 0 ? 800 : 2300);
    product.PriceResolution.SetValue(uint8_t(n % 3 + 2));
    product.NetPrice.SetValue(Currency::FromRaw(int64_t(100 + n % 5000) * 125));
    product.GrossPrice.SetValue(Currency::FromRaw(int64_t(100 + n % 5000) * 153));
    product.Fiscal.SetValue(n % 2 == 0);
    product.FiscalName.SetValue(QStringLiteral("TOWAR %1").arg(n + 1));
}

// A product in the directory with its stock item; the stock items' ids.
void AddOwStockedProducts(Dbstorage::TDBStorage& store, uint32_t count, std::vector<uint32_t>& stockItems)
{
    for (uint32_t n = 0; n < count; ++n) {
        Zoreradarod::TProduct product;
        FillOwStockProduct(product, n);
        store.InsertObjectTree(product);
        Zoreradarod::TProductsDirItem entry;
        entry.ProductId.SetValue(product.GetId());
        store.InsertObjectTree(entry);
        Zoreradarod::TStockItem item;
        item.GetProduct()->SetId(product.GetId());
        item.GetQuantity()->Quantity.SetValue(double(n % 1000) + 0.5);
        item.GetQuantity()->Decimals.SetValue(n % 2 == 0 ? 2 : -1);
        store.InsertObjectTree(item);
        stockItems.push_back(item.GetId());
    }
}

void AddOwStockEvents(Dbstorage::TDBStorage& store, uint32_t count, const std::vector<uint32_t>& stockItems)
{
    const TDateTime start = EncodeDate(2024, 1, 1);
    const uint32_t first = stockItems.empty() ? FixtureBusyStockItemId : stockItems.front();
    for (uint32_t n = 0; n < count; ++n) {
        Zoreradarod::TStockItemEvent event;
        const bool busy = n % 10 == 0 || stockItems.size() < 2;
        event.StockItemId.SetValue(busy ? first : stockItems[1 + n % (stockItems.size() - 1)]);
        event.Time.SetValue(double(start) + 366.0 * double(n) / double(count));
        event.Description.SetValue(QStringLiteral("WZ %1/2024").arg(n + 1));
        event.GetQuantityChange()->Quantity.SetValue(double(int(n % 7) - 3));
        event.GetUpdatedQuantity()->Quantity.SetValue(double(n % 100));
        store.InsertObjectTree(event);
    }
}

void FillOwStockNote(Zoreradarod::TInventoryDocument& note, uint32_t n, const QString& serialNo, unsigned type)
{
    FillOwDocumentData(note, type, serialNo, n);
    note.GetInventoryData()->Accepted.SetValue(n % 3 != 0);
    if (Zoreradarod::TCustomer* issuer = note.GetIssuer())
        FillOwCustomer(*issuer, 0);
    if (Zoreradarod::TCustomer* recipient = note.GetRecipient())
        FillOwCustomer(*recipient, 1 + n % 500);
}

// Dispatched note, received note, their corrections, in turn; two lines each.
void AddOwStockNote(Dbstorage::TDBStorage& store, uint32_t n)
{
    const uint32_t number = n / 4 + 1;
    switch (n % 4) {
    case 0:
    case 2: {
        Zoreradarod::TGoodsDispatchedNote note;
        const bool correction = n % 4 == 2;
        FillOwStockNote(note, n, QStringLiteral("%1 %2/2024").arg(correction ? u"WZK" : u"WZ").arg(number),
                        correction ? 19 : 18);
        for (uint32_t k = 0; k < 2; ++k) {
            auto* line = dynamic_cast<Zoreradarod::TGoodsDispatchedNoteRecord*>(note.GetRecords()->AddNew());
            FillOwStockProduct(*line->GetProduct(), n + k);
            line->GetQuantityObject()->Quantity.SetValue(correction ? -1.0 : double(1 + k));
        }
        store.InsertObjectTree(note);
        break;
    }
    default: {
        Zoreradarod::TGoodsReceivedNote note;
        const bool correction = n % 4 == 3;
        FillOwStockNote(note, n, QStringLiteral("%1 %2/2024").arg(correction ? u"PZK" : u"PZ").arg(number),
                        correction ? 21 : 20);
        for (uint32_t k = 0; k < 2; ++k) {
            auto* line = dynamic_cast<Zoreradarod::TGoodsReceivedNoteSimpleRecord*>(note.GetRecords()->AddNew());
            FillOwStockProduct(*line->GetProduct(), n + k);
            line->GetQuantityObject()->Quantity.SetValue(correction ? -1.0 : 2.5 * double(1 + k));
        }
        store.InsertObjectTree(note);
        break;
    }
    }
}

// One line of a document: a product at a net price (or, for receipts, a gross price) and a
// rate as the store holds it, in hundredths of a per cent.
template <class TRecord, class TList>
void AddOwLine(TList* list, const char* name, int64_t price, double storedRate, double quantity, bool gross = false)
{
    auto* line = list ? dynamic_cast<TRecord*>(list->AddNew()) : nullptr;
    if (!line)
        return;
    Zoreradarod::TProduct* product = line->GetProduct();
    product->Name.SetValue(QString::fromUtf8(name));
    product->UnitType.SetValue(QStringLiteral("szt."));
    product->TaxRate.SetValue(storedRate);
    if (gross) {
        product->GrossPrice.SetValue(Currency::FromRaw(price * 100));
        product->CalcBy.SetValue(2);
    } else {
        product->NetPrice.SetValue(Currency::FromRaw(price * 100));
        product->CalcBy.SetValue(1);
    }
    product->UpdatePrices();
    line->GetQuantityObject()->Quantity.SetValue(quantity);
}

void FillOwImportHeader(Zoreradarod::TBasicDocument& document, unsigned type, const char* number, int day,
                        uint32_t customer, int month = 3)
{
    Zoreradarod::TBasicDocumentData* data = document.GetDocumentData();
    data->DocumentType.SetValue(type);
    data->SerialNo.SetValue(QString::fromUtf8(number));
    data->DateOfIssue.SetValue(EncodeDate(2024, month, day));
    data->BaseCurrency.SetValue(1);
    if (Zoreradarod::TCustomer* issuer = document.GetIssuer())
        FillOwCustomer(*issuer, 2);
    if (Zoreradarod::TCustomer* recipient = document.GetRecipient())
        FillOwCustomer(*recipient, customer);
}

Zoreradarod::TRegularInvoice* NewOwImportInvoice(unsigned type, const char* number, int day, uint32_t customer,
                                                 int month = 3)
{
    auto* invoice = new Zoreradarod::TRegularInvoice;
    FillOwImportHeader(*invoice, type, number, day, customer, month);
    invoice->GetDocumentData()->DocumentType.SetValue(type);
    invoice->GetSaleData()->DateOfSale.SetValue(EncodeDate(2024, month, day));
    invoice->GetInvoiceData()->VatDate.SetValue(EncodeDate(2024, month, day));
    return invoice;
}

void AddOwImportMonth(Dbstorage::TDBStorage& store)
{
    using Zoreradarod::TRegInvoiceRecord;
    std::unique_ptr<Zoreradarod::TRegularInvoice> invoice(NewOwImportInvoice(1, "FV 1/03/2024", 5, 0));
    invoice->GetSaleData()->DateOfSale.SetValue(EncodeDate(2024, 3, 4));
    invoice->GetInvoiceData()->VatDate.SetValue(EncodeDate(2024, 3, 6));
    AddOwLine<TRegInvoiceRecord>(invoice->GetRecordsList(), "Drewno bukowe", 10000, 2300, 2);
    AddOwLine<TRegInvoiceRecord>(invoice->GetRecordsList(), "Usługa cięcia", 5000, 800, 1);
    AddOwLine<TRegInvoiceRecord>(invoice->GetRecordsList(), "Drewno bukowe", 1000, 2300, 1);
    store.InsertObjectTree(*invoice);

    invoice.reset(NewOwImportInvoice(1, "FV 2/03/2024", 10, 1));
    invoice->GetInvoiceData()->Territoriality.SetValue(1);
    invoice->GetInvoiceData()->ReverseCharge.SetValue(true);
    AddOwLine<TRegInvoiceRecord>(invoice->GetRecordsList(), "Maszyna do cięcia", 100000, 0, 1);
    store.InsertObjectTree(*invoice);

    invoice.reset(NewOwImportInvoice(8, "FW 1/03/2024", 12, 2));
    AddOwLine<TRegInvoiceRecord>(invoice->GetRecordsList(), "Zakup od rolnika", 20000, 2300, 1);
    store.InsertObjectTree(*invoice);

    for (const auto& [number, day, printedBy] : {std::tuple{"RR 1/03/2024", 15, 0u}, std::tuple{"RR 2/03/2024", 16, 1u}}) {
        Zoreradarod::TRRInvoice rr;
        FillOwImportHeader(rr, 3, number, day, 1);
        rr.GetSaleData()->DateOfSale.SetValue(EncodeDate(2024, 3, day - 1));
        rr.GetDocumentData()->PrintedBy.SetValue(printedBy);
        AddOwLine<Zoreradarod::TRRInvoiceRecord>(rr.GetRecordsList(), "Pszenica", 30000, 700, 1);
        store.InsertObjectTree(rr);
    }

    Zoreradarod::TReceipt receipt;
    FillOwImportHeader(receipt, 7, "R 1/03/2024", 18, 1);
    receipt.GetSaleData()->DateOfSale.SetValue(EncodeDate(2024, 3, 17));
    receipt.GetDocumentData()->UndefinedRecipient.SetValue(true);
    AddOwLine<Zoreradarod::TReceiptRecord>(receipt.GetRecordsList(), "Porada", 12300, 2300, 1, true);
    store.InsertObjectTree(receipt);

    for (const auto& [number, day, recalculated] : {std::tuple{"FV 3/03/2024", 20, true}, std::tuple{"FV 4/03/2024", 21, false}}) {
        invoice.reset(NewOwImportInvoice(1, number, day, 1));
        Zoreradarod::TBasicDocumentData* data = invoice->GetDocumentData();
        data->BaseCurrency.SetValue(2);
        data->RecalcBetweenCurrencies.SetValue(recalculated);
        data->RecalcCurrency.SetValue(1);
        data->ExchangeRate.SetValue(4.3);
        data->Denominator.SetValue(1);
        AddOwLine<TRegInvoiceRecord>(invoice->GetRecordsList(), "Export drewna", 10000, 2300, 1);
        store.InsertObjectTree(*invoice);
    }

    invoice.reset(NewOwImportInvoice(1, "FV 5/04/2024", 2, 1, 4));
    AddOwLine<TRegInvoiceRecord>(invoice->GetRecordsList(), "Drewno bukowe", 10000, 2300, 1);
    store.InsertObjectTree(*invoice);

    invoice.reset(NewOwImportInvoice(1, "FV 1/01/2024", 2, 1, 1));
    invoice->GetSaleData()->DateOfSale.SetValue(EncodeDate(2023, 12, 29));
    AddOwLine<TRegInvoiceRecord>(invoice->GetRecordsList(), "Drewno bukowe", 10000, 23, 1);
    store.InsertObjectTree(*invoice);
}

} // namespace

QByteArray BuildOwFixture(const TOwFixtureOptions& options)
{
    TOwFixtureFactoryScope factory;
    Dbstorage::TDBStorage store;
    store.SetDataSign("FV300MOR17");
    store.SetArchiveSign(options.ArchiveSign);

    for (uint32_t n = 0; n < FixtureCustomerCount; ++n) {
        Zoreradarod::TCustomer customer;
        FillOwCustomer(customer, n);
        store.InsertObjectTree(customer);
    }
    AddOwCurrency(store, "złoty", "PLN", "zł", "");
    AddOwCurrency(store, "euro", "EUR", "€", "A");
    AddOwCurrency(store, "dolar amerykański", "USD", "$", "A");

    Zoreradarod::TProduct product;
    product.Name.SetValue(QStringLiteral("Drewno bukowe (m³)"));
    product.UnitType.SetValue(QStringLiteral("m3"));
    product.TaxRate.SetValue(800);
    product.NetPrice.SetValue(Currency::FromRaw(2505000));
    product.CalcBy.SetValue(1);
    product.UpdatePrices();
    store.InsertObjectTree(product);

    // A table that archives have held only since "FV191MOR11_BCK".
    Zoreradarod::TPayment payment;
    payment.DocumentType.SetValue(22);
    payment.Amount.SetValue(Currency::FromRaw(1230000));
    payment.Remarks.SetValue(QStringLiteral("wpłata gotówką"));
    store.InsertObjectTree(payment);

    for (uint32_t n = 0; n < options.Documents; ++n)
        AddOwInvoice(store, n, options);
    if (options.ImportMonth)
        AddOwImportMonth(store);
    if (options.OtherDocuments)
        AddOwOtherDocuments(store);
    for (uint32_t n = 0; n < options.Customers; ++n)
        AddOwListedCustomer(store, n);
    std::vector<uint32_t> stockItems;
    AddOwStockedProducts(store, options.StockedProducts, stockItems);
    AddOwStockEvents(store, options.StockEvents, stockItems);
    for (uint32_t n = 0; n < options.StockNotes; ++n)
        AddOwStockNote(store, n);
    for (uint32_t n = 0; n < options.FiscalReceipts; ++n)
        AddOwFiscalReceipt(store, n, options.Documents);
    for (uint32_t n = 0; n < options.AccountingNotes; ++n)
        AddOwAccountingNote(store, n);

    QBuffer stream;
    store.WriteArchive(stream, options.Packed);
    return stream.data();
}

void WriteOwFixture(const QString& path, const TOwFixtureOptions& options)
{
    QString error;
    if (!Platform::WriteFileAtomic(path, BuildOwFixture(options), Platform::FileKind::UserNamed, &error))
        throw Exception(error);
}

} // namespace Owfixture
