#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"
#include "billvault/queries/salesdocumentcells.h"

#include "billvault/store/dbstorage.h"
#include "billvault/store/storelookups.h"

#include "datacore/memodictitem.h"
#include "foundation/numbers.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/saledocument.h"
#include "invoices/model/saledocumentdata.h"
#include "storage/globalcontainer.h"
#include "storage/objecttreereader.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"

#include <QDate>

#include <bitset>
#include <cmath>
#include <memory>

namespace Dbstorage {

namespace {

constexpr int MemoDictionaryType = 11;

// The invoice tables of the audit file in the order their rows come out: regular invoices,
// correcting invoices, margin invoices; and the tables of their data objects.
constexpr int AuditRegularInvoiceType = 28;
constexpr int AuditCrtInvoiceType = 58;
constexpr int AuditTableTypes[] = {AuditRegularInvoiceType, AuditCrtInvoiceType, 35};
constexpr int AuditDocumentDataType = 20;
constexpr int AuditInvoiceDataType = 22;
constexpr int AuditSaleDataType = 25;
constexpr qsizetype AuditParameterCount = 9;
constexpr unsigned AuditLastDocumentType = 23;

enum class TAuditDateMode { None, Issue, Sale, Vat };

struct TAuditOptions {
    TDateTime Begin;
    TDateTime End;
    std::bitset<AuditLastDocumentType + 1> Types;
    TAuditDateMode DateMode = TAuditDateMode::None;
    bool HomeCurrency = false;
    uint32_t Currency = 0;
};

TAuditOptions ReadAuditOptions(const TQueryData& query)
{
    TAuditOptions options;
    options.Begin = QueryDateParameter(query, 0);
    options.End = QueryDateParameter(query, 1);
    const unsigned kinds[] = {1, 2, 5, 9};
    for (int k = 0; k < 4; ++k)
        options.Types.set(kinds[k], QueryIntParameter(query, 2 + k) != 0);
    switch (QueryIntParameter(query, 6)) {
    case 1:
        options.DateMode = TAuditDateMode::Issue;
        break;
    case 2:
        options.DateMode = TAuditDateMode::Sale;
        break;
    case 3:
        options.DateMode = TAuditDateMode::Vat;
        break;
    default:
        break;
    }
    options.HomeCurrency = QueryIntParameter(query, 7) != 0;
    options.Currency = uint32_t(QueryIntParameter(query, 8));
    return options;
}

// The stored data object that a stored document's link column names; null without one.
// A continuous sale counts as sold on the last day of its month.
TDateTime SaleReportingDate(const Zoreradarod::TSaleDocumentData& sale)
{
    const TDateTime date = sale.DateOfSale.GetValue();
    if (!sale.ContinuousSale.GetValue())
        return date;
    const QDate day = DateTimeToQDate(date);
    return EncodeDate(day.year(), day.month(), day.daysInMonth());
}

bool AuditDateInPeriod(TDateTime date, const TAuditOptions& options)
{
    const double day = double(date);
    return day >= std::trunc(double(options.Begin)) && day <= std::trunc(double(options.End));
}

// The date test on the stored invoice, before a copy is loaded.
bool PassesAuditDateTest(const TDBStorage& store, const TBasicDataObject& stored, int tableType,
                         const TAuditOptions& options)
{
    TAuditDateMode mode = options.DateMode;
    // A correcting invoice has no sale of its own: its date of issue stands for it.
    if (mode == TAuditDateMode::Sale && tableType == AuditCrtInvoiceType)
        mode = TAuditDateMode::Issue;
    switch (mode) {
    case TAuditDateMode::Issue: {
        const auto* data = dynamic_cast<const Zoreradarod::TBasicDocumentData*>(
            LinkedStoredObject(store, stored, 1832, AuditDocumentDataType));
        return data && AuditDateInPeriod(data->DateOfIssue.GetValue(), options);
    }
    case TAuditDateMode::Sale: {
        const auto* sale = dynamic_cast<const Zoreradarod::TSaleDocumentData*>(
            LinkedStoredObject(store, stored, 202, AuditSaleDataType));
        return sale && AuditDateInPeriod(SaleReportingDate(*sale), options);
    }
    case TAuditDateMode::Vat: {
        const auto* data = dynamic_cast<const Zoreradarod::TBasicInvoiceData*>(
            LinkedStoredObject(store, stored, 1882, AuditInvoiceDataType));
        return data && AuditDateInPeriod(data->VatDate.GetValue(), options);
    }
    case TAuditDateMode::None:
        break;
    }
    return true;
}

bool PassesAuditFilters(const Zoreradarod::TBasicInvoice& invoice, const TAuditOptions& options)
{
    const Zoreradarod::TBasicDocumentData* data = invoice.GetDocumentData();
    if (!data || !HasQueryDocumentNumber(invoice) || data->Duplicate.GetValue())
        return false;
    if (options.HomeCurrency ? !invoice.IsInHomeCurrency() : data->BaseCurrency.GetValue() != options.Currency)
        return false;
    const unsigned type = data->DocumentType.GetValue();
    return type >= 1 && type <= AuditLastDocumentType && options.Types.test(type);
}

// "PLN / EUR" for a document recalculated between two currencies, else the base currency.
QByteArray AuditCurrencyText(const TDBStorage& store, const Zoreradarod::TBasicDocumentData& data)
{
    const uint32_t base = data.BaseCurrency.GetValue();
    const uint32_t recalculated = data.RecalcCurrency.GetValue();
    QString text = CurrencyIsoById(store, base);
    if (base != 0 && recalculated != 0 && data.RecalcBetweenCurrencies.GetValue())
        text += QStringLiteral(" / ") + CurrencyIsoById(store, recalculated);
    return text.toUtf8();
}

void AppendAuditRow(const TDBStorage& store, TQueryData& query, const Zoreradarod::TBasicInvoice& invoice,
                    const TAuditOptions& options)
{
    const Zoreradarod::TBasicDocumentData& data = *invoice.GetDocumentData();
    const Zoreradarod::TBasicInvoiceData* invoiceData = invoice.GetInvoiceData();
    const auto* sale = dynamic_cast<const Zoreradarod::TSaleDocument*>(&invoice);
    const Zoreradarod::TSaleDocumentData* saleData = sale ? sale->GetSaleData() : nullptr;
    const Zoreradarod::TCustomer* recipient = invoice.GetRecipient();
    const bool recalculated = options.HomeCurrency && data.RecalcCurrency.GetValue() == 1 &&
                              data.RecalcBetweenCurrencies.GetValue();

    query.Rows.append(QByteArray::number(invoice.GetId()));
    query.Rows.append(QByteArray::number(invoice.GetTypeId()));
    query.Rows.append(data.SerialNo.GetValue().toUtf8());
    query.Rows.append(QueryDateText(data.DateOfIssue.GetValue()));
    query.Rows.append(QueryDateText(saleData ? SaleReportingDate(*saleData) : TDateTime()));
    query.Rows.append(QueryDateText(invoiceData ? invoiceData->VatDate.GetValue() : TDateTime()));
    query.Rows.append(store.GetDocumentTypeName(data.DocumentType.GetValue()).toUtf8());
    query.Rows.append(store.GetJpkInvoiceTypeName(invoice.GetJpkInvoiceType()).toUtf8());
    query.Rows.append(recipient ? recipient->Name.GetValue().toUtf8() : QByteArray());
    query.Rows.append(recipient ? recipient->Nip.GetValue().toUtf8() : QByteArray());
    query.Rows.append(QueryAmountText(recalculated ? invoice.GetRecalcNetTotal() : invoice.GetNetTotal()));
    query.Rows.append(QueryAmountText(recalculated ? invoice.GetRecalcTaxTotal() : invoice.GetTaxTotal()));
    query.Rows.append(QueryAmountText(recalculated ? invoice.GetRecalcGrossTotal() : invoice.GetGrossTotal()));
    query.Rows.append(QByteArray::number(data.BaseCurrency.GetValue()));
    query.Rows.append(QByteArray::number(data.RecalcCurrency.GetValue()));
    query.Rows.append(QueryFlagText(data.RecalcBetweenCurrencies.GetValue()));
    query.Rows.append(AuditCurrencyText(store, data));
}

void DeclareAuditColumns(TDBStorage& store, TQueryData& query)
{
    AddQueryColumn(store, query, 13, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 12, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1793, QueryTypeVarchar, "BASICDOCUMENTDATA_SERIAL_NO");
    AddQueryColumn(store, query, 1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE");
    AddQueryColumn(store, query, 1922, QueryTypeDate, "SALEDOCUMENTDATA_DATE_OF_SALE");
    AddQueryColumn(store, query, 1858, QueryTypeDate, "BASICINVOICEDATA_VAT_DATE");
    AddQueryColumn(store, query, 1792, QueryTypeDerived, "BASICDOCUMENTDATA_DOCUMENT_TYPE");
    AddQueryColumn(store, query, 1892, QueryTypeDerived, "BASICINVOICE_JPK_INVOICE_TYPE");
    AddQueryColumn(store, query, 1811, QueryTypeVarchar, "BASICDOCUMENTDATA_RECIPIENT");
    AddQueryColumn(store, query, 424, QueryTypeVarchar, "CUSTOMER_NIP");
    AddQueryColumn(store, query, 1883, QueryTypeCurrency, "BASICINVOICE_NET_VALUE");
    AddQueryColumn(store, query, 1884, QueryTypeCurrency, "BASICINVOICE_TAX_AMOUNT");
    AddQueryColumn(store, query, 1885, QueryTypeCurrency, "BASICINVOICE_GROSS_VALUE");
    AddQueryColumn(store, query, 1802, QueryTypeUnsigned, "BASICDOCUMENTDATA_BASE_CURRENCY");
    AddQueryColumn(store, query, 1804, QueryTypeUnsigned, "BASICDOCUMENTDATA_RECALC_CURRENCY");
    AddQueryColumn(store, query, 1803, QueryTypeBoolean, "BASICDOCUMENTDATA_RECALC_BETWEEN_CURRENCIES");
    AddQueryColumn(store, query, 1886, QueryTypeDerived, "BASICINVOICE_CURRENCY");
}

} // namespace

// The remembered texts of every memo dictionary, from the stored objects themselves.
void SelectMemoDictionary(TDBStorage& store, TQueryData& query)
{
    // The language texts name none of these keys: the captions stay empty.
    AddQueryColumn(store, query, 171, QueryTypeUnsigned, "MEMODICTITEM_ID");
    AddQueryColumn(store, query, 172, QueryTypeUnsigned, "MEMODICTITEM_DICTID");
    AddQueryColumn(store, query, 173, QueryTypeText, "MEMODICTITEM_VALUE");
    // The invoice store always registers this table; a store without it gives the columns and
    // no rows rather than reading through a null table.
    TGlobalContainer* table = store.FindContainer(MemoDictionaryType);
    if (!table)
        return;
    for (unsigned i = 0; i < table->Count(); ++i) {
        const auto* item = dynamic_cast<const TMemoDictItem*>(table->GetObject(i));
        if (!item)
            continue;
        query.Rows.append(QByteArray::number(item->GetId()));
        query.Rows.append(QByteArray::number(item->FDictionary.GetValue()));
        query.Rows.append(item->FText.GetValue().toUtf8());
    }
}

// The sales invoices of a period that an invoice audit file (JPK_FA) is made of.
void SelectAuditFileInvoices(TDBStorage& store, TQueryData& query)
{
    RequiredQueryParameter(query, AuditParameterCount - 1);
    DeclareAuditColumns(store, query);
    const TAuditOptions options = ReadAuditOptions(query);
    for (int tableType : AuditTableTypes) {
        TGlobalContainer* table = store.FindContainer(tableType);
        if (!table)
            continue;
        TObjectTreeReader reader(store, uint16_t(tableType));
        for (unsigned i = 0; i < table->Count(); ++i) {
            const TBasicDataObject* stored = table->GetObject(i);
            if (!stored || !PassesAuditDateTest(store, *stored, tableType, options))
                continue;
            const auto* invoice = dynamic_cast<const Zoreradarod::TBasicInvoice*>(reader.Read(stored->GetId()));
            if (invoice && PassesAuditFilters(*invoice, options))
                AppendAuditRow(store, query, *invoice, options);
            query.PassRows();
        }
    }
}

} // namespace Dbstorage
