#pragma once
// A store for the tests of the sales-document queries: the invoice model's factory current,
// złoty (1) and euro (2), and builders of the documents the cases name; the queries run on it
// straight through the engine.
#include "billvault/queries/queryengine.h"
#include "querytestsupport.h"
#include "billvault/store/dbstorage.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/datetime.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoice.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/currency.h"
#include "invoices/model/customer.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "storage/basicobjectlistaccess.h"
#include "storage/objectlistaccess.h"
#include "storage/querydata.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Value lists print as their texts in failures.
inline void PrintTo(const QList<QByteArray>& values, std::ostream* out)
{
    *out << "{";
    for (qsizetype i = 0; i < values.size(); ++i)
        *out << (i ? ", \"" : "\"") << values[i].toStdString() << "\"";
    *out << "}";
}

namespace Salesquerytest {

using Dbstorage::TQueryData;

// The head of a document as the cases name it.
struct TSalesDocumentHead {
    const char* SerialNo;
    unsigned DocumentType;
    int Year, Month, Day;
    uint32_t Currency = 1;
};

class SalesQueryStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedFactory = Querytest::MakeQueryTestFactoryCurrent();
        FStore = std::make_unique<Dbstorage::TDBStorage>();
        for (const char* iso : {"PLN", "EUR"}) {
            Zoreradarod::TCurrency currency;
            currency.Iso.SetValue(QString::fromLatin1(iso));
            FStore->InsertObjectTree(currency);
        }
    }

    void TearDown() override
    {
        FStore.reset();
        if (FSavedFactory)
            TDataObjectFactory::MakeCurrent(FSavedFactory);
    }

    // Number, type, dates of issue, sale-free VAT date on the issue day, currency, and a
    // recipient "Odbiorca <number>" with a NIP.
    static void FillHead(Zoreradarod::TBasicInvoice& document, const TSalesDocumentHead& head)
    {
        Zoreradarod::TBasicDocumentData* data = document.GetDocumentData();
        data->DocumentType.SetValue(head.DocumentType);
        data->SerialNo.SetValue(QString::fromUtf8(head.SerialNo));
        data->DateOfIssue.SetValue(EncodeDate(head.Year, head.Month, head.Day));
        data->BaseCurrency.SetValue(head.Currency);
        if (Zoreradarod::TBasicInvoiceData* invoiceData = document.GetInvoiceData())
            invoiceData->VatDate.SetValue(EncodeDate(head.Year, head.Month, head.Day));
        if (Zoreradarod::TCustomer* recipient = document.GetRecipient()) {
            recipient->Name.SetValue(QStringLiteral("Odbiorca ") + QString::fromUtf8(head.SerialNo));
            recipient->Address.SetValue(QStringLiteral("ul. Łąkowa 1, 90-001 Łódź"));
            recipient->Nip.SetValue(QStringLiteral("725-000-00-17"));
        }
        if (Zoreradarod::TCustomer* issuer = document.GetIssuer()) {
            issuer->Name.SetValue(QStringLiteral("Sprzedawca sp. z o.o."));
            issuer->Address.SetValue(QStringLiteral("ul. Polna 2\r\n00-950 Warszawa"));
            issuer->Nip.SetValue(QStringLiteral("521-000-00-00"));
        }
    }

    // A product with its price given (basis 1 net, 2 gross) and the price that follows; the
    // rate as the store holds it, in hundredths of a per cent.
    static void FillProduct(Zoreradarod::TProduct& product, const char* name, double storedRate, int64_t rawPrice,
                            unsigned basis)
    {
        product.Name.SetValue(QString::fromUtf8(name));
        product.UnitType.SetValue(QStringLiteral("szt."));
        product.Symbol.SetValue(QStringLiteral("S-") + QString::fromUtf8(name).left(3));
        product.TaxRate.SetValue(storedRate);
        product.CalcBy.SetValue(basis);
        if (basis == 2)
            product.GrossPrice.SetValue(Currency::FromRaw(rawPrice));
        else
            product.NetPrice.SetValue(Currency::FromRaw(rawPrice));
        product.UpdatePrices();
    }

    template <typename TDocument>
    uint32_t Store(TDocument& document)
    {
        FStore->InsertObjectTree(document);
        return document.GetId();
    }

    TQueryData Run(uint32_t id, const QList<QString>& parameters) const
    {
        return Querytest::RunOrdwellQuery(*FStore, id, parameters);
    }

    // The store error a query fails with; 0 when it runs.
    uint32_t FailureOf(uint32_t id, const QList<QString>& parameters) const
    {
        try {
            Run(id, parameters);
        } catch (uint32_t code) {
            return code;
        }
        return 0;
    }

    // The values of one column, row by row.
    static QList<QByteArray> ColumnOf(const TQueryData& query, const QByteArray& column)
    {
        return Querytest::QueryColumnValues(query, column);
    }

    static QList<QByteArray> RowOf(const TQueryData& query, qsizetype row)
    {
        const qsizetype width = query.ColumnNumbers.size();
        return query.Rows.mid(row * width, width);
    }

    static qsizetype RowCount(const TQueryData& query)
    {
        return query.ColumnNumbers.isEmpty() ? 0 : query.Rows.size() / query.ColumnNumbers.size();
    }

    std::unique_ptr<Dbstorage::TDBStorage> FStore;

private:
    TDataObjectFactory* FSavedFactory = nullptr;
};

} // namespace Salesquerytest
