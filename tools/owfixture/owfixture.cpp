#include "tools/owfixture/owfixture.h"

#include "billvault/store/dbstorage.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/datetime.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/currency.h"
#include "invoices/model/customer.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/payment.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/receipt.h"
#include "invoices/model/receiptrecord.h"
#include "invoices/model/receiptrecordslist.h"
#include "invoices/model/reginvoicerecord.h"
#include "invoices/model/rrinvoice.h"
#include "invoices/model/rrinvoicerecord.h"
#include "invoices/model/rrinvoicerecordslist.h"
#include "invoices/model/saledocumentdata.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "invoices/model/saledocumentdata.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "storage/basicobjectlistaccess.h"
#include "storage/objectlistaccess.h"

#include <QBuffer>

#include <memory>
#include <tuple>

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

// A VAT invoice with one line: invoice, basic, invoice, sale and regular data, payment
// terms, issuer, recipient, the line, its product and its quantity.
void AddOwInvoice(Dbstorage::TDBStorage& store, uint32_t n, uint32_t perMonth)
{
    Zoreradarod::TRegularInvoice invoice;
    Zoreradarod::TBasicDocumentData* data = invoice.GetDocumentData();
    data->DocumentType.SetValue(1);
    data->SerialNo.SetValue(QStringLiteral("FV %1/2024").arg(n + 1));
    if (perMonth == 0) {
        data->DateOfIssue.SetValue(EncodeDate(2024, 1, 1) + double(n % 366));
    } else {
        const uint32_t month = n / perMonth;
        data->DateOfIssue.SetValue(EncodeDate(2024 + int(month / 12), int(month % 12) + 1, int(n % 28) + 1));
    }
    data->BaseCurrency.SetValue(1);
    // Sold and taxed on the day of issue, so that a period by any of the three dates holds
    // the same invoices.
    invoice.GetInvoiceData()->VatDate.SetValue(data->DateOfIssue.GetValue());
    invoice.GetSaleData()->DateOfSale.SetValue(data->DateOfIssue.GetValue());
    if (Zoreradarod::TCustomer* issuer = invoice.GetIssuer())
        FillOwCustomer(*issuer, 0);
    if (Zoreradarod::TCustomer* recipient = invoice.GetRecipient())
        FillOwCustomer(*recipient, 1 + n % 500);
    auto* line = dynamic_cast<Zoreradarod::TRegInvoiceRecord*>(invoice.GetRecordsList()->AddNew());
    if (line) {
        Zoreradarod::TProduct* product = line->GetProduct();
        product->Name.SetValue(QStringLiteral("Usługa transportowa nr %1").arg(n % 50));
        product->UnitType.SetValue(QStringLiteral("szt."));
        product->TaxRate.SetValue(2300);
        product->NetPrice.SetValue(Currency::FromRaw(int64_t(100 + n % 900) * 10000));
        product->CalcBy.SetValue(1);
        product->UpdatePrices();
        line->GetQuantityObject()->Quantity.SetValue(double(1 + n % 7));
    }
    store.InsertObjectTree(invoice);
}

// One line of a document: a product at a net price (or, for receipts, a gross price) and rate.
template <class TRecord, class TList>
void AddOwLine(TList* list, const char* name, int64_t price, double rate, double quantity, bool gross = false)
{
    auto* line = list ? dynamic_cast<TRecord*>(list->AddNew()) : nullptr;
    if (!line)
        return;
    Zoreradarod::TProduct* product = line->GetProduct();
    product->Name.SetValue(QString::fromUtf8(name));
    product->UnitType.SetValue(QStringLiteral("szt."));
    product->TaxRate.SetValue(rate);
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
    AddOwLine<TRegInvoiceRecord>(invoice->GetRecordsList(), "Drewno bukowe", 10000, 23, 2);
    AddOwLine<TRegInvoiceRecord>(invoice->GetRecordsList(), "Usługa cięcia", 5000, 8, 1);
    AddOwLine<TRegInvoiceRecord>(invoice->GetRecordsList(), "Drewno bukowe", 1000, 23, 1);
    store.InsertObjectTree(*invoice);

    invoice.reset(NewOwImportInvoice(1, "FV 2/03/2024", 10, 1));
    invoice->GetInvoiceData()->Territoriality.SetValue(1);
    invoice->GetInvoiceData()->ReverseCharge.SetValue(true);
    AddOwLine<TRegInvoiceRecord>(invoice->GetRecordsList(), "Maszyna do cięcia", 100000, 0, 1);
    store.InsertObjectTree(*invoice);

    invoice.reset(NewOwImportInvoice(8, "FW 1/03/2024", 12, 2));
    AddOwLine<TRegInvoiceRecord>(invoice->GetRecordsList(), "Zakup od rolnika", 20000, 23, 1);
    store.InsertObjectTree(*invoice);

    for (const auto& [number, day, printedBy] : {std::tuple{"RR 1/03/2024", 15, 0u}, std::tuple{"RR 2/03/2024", 16, 1u}}) {
        Zoreradarod::TRRInvoice rr;
        FillOwImportHeader(rr, 3, number, day, 1);
        rr.GetSaleData()->DateOfSale.SetValue(EncodeDate(2024, 3, day - 1));
        rr.GetDocumentData()->PrintedBy.SetValue(printedBy);
        AddOwLine<Zoreradarod::TRRInvoiceRecord>(rr.GetRecordsList(), "Pszenica", 30000, 7, 1);
        store.InsertObjectTree(rr);
    }

    Zoreradarod::TReceipt receipt;
    FillOwImportHeader(receipt, 7, "R 1/03/2024", 18, 1);
    receipt.GetSaleData()->DateOfSale.SetValue(EncodeDate(2024, 3, 17));
    receipt.GetDocumentData()->UndefinedRecipient.SetValue(true);
    AddOwLine<Zoreradarod::TReceiptRecord>(receipt.GetRecordsList(), "Porada", 12300, 23, 1, true);
    store.InsertObjectTree(receipt);

    for (const auto& [number, day, recalculated] : {std::tuple{"FV 3/03/2024", 20, true}, std::tuple{"FV 4/03/2024", 21, false}}) {
        invoice.reset(NewOwImportInvoice(1, number, day, 1));
        Zoreradarod::TBasicDocumentData* data = invoice->GetDocumentData();
        data->BaseCurrency.SetValue(2);
        data->RecalcBetweenCurrencies.SetValue(recalculated);
        data->RecalcCurrency.SetValue(1);
        data->ExchangeRate.SetValue(4.3);
        data->Denominator.SetValue(1);
        AddOwLine<TRegInvoiceRecord>(invoice->GetRecordsList(), "Export drewna", 10000, 23, 1);
        store.InsertObjectTree(*invoice);
    }

    invoice.reset(NewOwImportInvoice(1, "FV 5/04/2024", 2, 1, 4));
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
        AddOwInvoice(store, n, options.DocumentsPerMonth);
    if (options.ImportMonth)
        AddOwImportMonth(store);

    QBuffer stream;
    store.WriteArchive(stream, options.Packed);
    return stream.data();
}

void WriteOwFixture(const QString& path, const TOwFixtureOptions& options)
{
    QString error;
    if (!Platform::WriteFileAtomic(path, BuildOwFixture(options), &error))
        throw Exception(error);
}

} // namespace Owfixture
