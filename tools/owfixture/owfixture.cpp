#include "tools/owfixture/owfixture.h"
#include "tools/owfixture/owcollectiondocs.h"

#include "billvault/store/dbstorage.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/datetime.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/currency.h"
#include "invoices/model/customer.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/payment.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/reginvoicerecord.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "storage/basicobjectlistaccess.h"
#include "storage/objectlistaccess.h"

#include <QBuffer>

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
void AddOwInvoice(Dbstorage::TDBStorage& store, uint32_t n)
{
    Zoreradarod::TRegularInvoice invoice;
    Zoreradarod::TBasicDocumentData* data = invoice.GetDocumentData();
    data->DocumentType.SetValue(1);
    data->SerialNo.SetValue(QStringLiteral("FV %1/2024").arg(n + 1));
    data->DateOfIssue.SetValue(EncodeDate(2024, 1, 1) + double(n % 366));
    data->BaseCurrency.SetValue(1);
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
        AddOwInvoice(store, n);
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
    if (!Platform::WriteFileAtomic(path, BuildOwFixture(options), &error))
        throw Exception(error);
}

} // namespace Owfixture
