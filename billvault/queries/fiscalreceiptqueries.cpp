// The fiscal receipts: the receipt list (93) with totals and product names, and the CSV list
// (94) of receipts or of their lines. Both name the VAT invoice a receipt was printed for.
#include "billvault/queries/documentrows.h"
#include "billvault/queries/documentwalk.h"
#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"
#include "billvault/queries/salesdocumentcells.h"

#include "billvault/store/codenames.h"
#include "billvault/store/dbstorage.h"
#include "billvault/store/storelookups.h"

#include "foundation/numbers.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/fiscalreceipt.h"
#include "invoices/model/fiscalreceiptdata.h"
#include "invoices/model/fiscalreceiptrecordslist.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/regularinvoice.h"
#include "storage/globalcontainer.h"
#include "storage/querydata.h"

#include <QStringList>

namespace Dbstorage {

namespace {

constexpr int FiscReceiptTable = 86;
constexpr int FiscRegularInvoiceType = 28;
constexpr int FiscDocumentDataType = 20;
constexpr uint32_t FiscReceiptListQuery = 93;

// The number of the VAT invoice the receipt was printed for; empty for none, for a document
// of another kind and for an id that names no stored invoice. The number is the stored
// invoice's document data's, read where it is stored: what a loaded invoice would show, and
// an invoice without stored data shows the empty number of new data.
QByteArray FiscInvoiceNumber(TDBStorage& store, const Zoreradarod::TFiscalReceiptData* fiscal)
{
    if (!fiscal)
        return QByteArray();
    const uint32_t id = fiscal->SourceObjectId.GetValue();
    const TGlobalContainer* invoices = store.FindContainer(FiscRegularInvoiceType);
    const TBasicDataObject* invoice =
        id != 0 && fiscal->SourceObjectType.GetValue() == FiscRegularInvoiceType && invoices ? invoices->FindById(id)
                                                                                                : nullptr;
    if (!invoice)
        return QByteArray();
    const auto* data = dynamic_cast<const Zoreradarod::TBasicDocumentData*>(
        LinkedStoredObject(store, *invoice, 1832, FiscDocumentDataType));
    return data ? data->SerialNo.GetValue().toUtf8() : QByteArray();
}

// Each product name once, every one followed by CR LF.
QByteArray FiscProductNamesText(const Zoreradarod::TFiscalReceipt& receipt)
{
    QStringList names;
    receipt.GetProductNames(names, true);
    QString text;
    for (const QString& name : names)
        text += name + QStringLiteral("\r\n");
    return text.toUtf8();
}

void DeclareFiscReceiptColumns(TDBStorage& store, TQueryData& query)
{
    AddQueryColumn(store, query, 1757, QueryTypeInteger, "FISCALRECEIPTDATA_ORDINAL_NUMBER");
    AddQueryColumn(store, query, 1766, QueryTypeDateTime, "FISCALRECEIPT_DATETIME");
    AddQueryColumn(store, query, 1763, QueryTypeCurrency, "FISCALRECEIPT_GROSS_VALUE");
    AddQueryColumn(store, query, 1764, QueryTypeCurrency, "FISCALRECEIPT_TAX_AMOUNT");
    AddQueryColumn(store, query, 1755, QueryTypeDerived, "FISCALRECEIPTDATA_PAYMENT_MODE");
    AddQueryColumn(store, query, 1752, QueryTypeBoolean, "FISCALRECEIPTDATA_PRINTED");
    AddQueryColumn(store, query, 1767, QueryTypeDerived, "FISCALRECEIPT_INVOICE");
}

// The seven receipt texts, the same in every row of the receipt: made once.
QList<QByteArray> FiscReceiptValues(TDBStorage& store, const Zoreradarod::TFiscalReceipt& receipt)
{
    const Zoreradarod::TFiscalReceiptData* fiscal = receipt.GetFiscalData();
    return {
        QByteArray::number(fiscal ? fiscal->OrdinalNumber.GetValue() : 0),
        DateTimeToDBStr(receipt.GetDateTime()).toUtf8(),
        QueryAmountText(receipt.GetGrossTotal()),
        QueryAmountText(receipt.GetTaxTotal()),
        FiscalPaymentModeName(fiscal ? int(fiscal->PaymentMode.GetValue()) : 0).toUtf8(),
        QueryFlagText(fiscal && fiscal->Printed.GetValue()),
        FiscInvoiceNumber(store, fiscal),
    };
}

void DeclareFiscLineColumns(TDBStorage& store, TQueryData& query)
{
    AddQueryColumn(store, query, 472, QueryTypeVarchar, "PRODUCT_FISCAL_NAME");
    AddQueryColumn(store, query, 1784, QueryTypeDouble, "FISCALRECEIPTRECORD_QUANTITY");
    // The unit and the symbol are the product's own texts, though declared as derived ones.
    AddQueryColumn(store, query, 464, QueryTypeDerived, "PRODUCT_UNIT_TYPE");
    AddQueryColumn(store, query, 463, QueryTypeDerived, "PRODUCT_SYMBOL");
    AddQueryColumn(store, query, 465, QueryTypeDouble, "PRODUCT_DISCOUNT");
    AddQueryColumn(store, query, 467, QueryTypeCurrency, "PRODUCT_GROSS_PRICE");
    AddQueryColumn(store, query, 468, QueryTypeDouble, "PRODUCT_TAX_RATE");
    AddQueryColumn(store, query, 1786, QueryTypeCurrency, "FISCALRECEIPTRECORD_GROSS_AMOUNT");
}

constexpr int FiscLineColumnCount = 8;

void AppendFiscLineValues(TQueryData& query, const Zoreradarod::TRegInvoiceRecordBase* line)
{
    const Zoreradarod::TProduct* product = line ? line->GetProduct() : nullptr;
    if (!product) {
        for (int n = 0; n < FiscLineColumnCount; ++n)
            query.Rows.append(QByteArray());
        return;
    }
    const Zoreradarod::TProductQuantity* quantity = line->GetQuantityObject();
    query.Rows.append(product->FiscalName.GetValue().toUtf8());
    query.Rows.append(FloatToDBStr(quantity ? quantity->Quantity.GetValue() : 0.0, -1).toUtf8());
    query.Rows.append(product->UnitType.GetValue().toUtf8());
    query.Rows.append(product->Symbol.GetValue().toUtf8());
    query.Rows.append(FloatToDBStr(line->GetDiscount(), -1).toUtf8());
    query.Rows.append(CurrencyToText(product->GrossPrice.GetValue(), product->PriceResolution.GetValue()).toUtf8());
    query.Rows.append(VatRateToText(product->TaxRate.GetValue()).toUtf8());
    query.Rows.append(QueryAmountText(line->GetGrossAmount()));
}

} // namespace

// 93 and 94: lines 0 and 1 the period, line 2 the line switch. The receipt list has no line
// columns, so with the switch it repeats a receipt's row once for each of its lines.
void SelectFiscalReceipts(TDBStorage& store, TQueryData& query)
{
    const bool receiptList = query.QueryId == FiscReceiptListQuery;
    const TPeriodListOptions options = ReadPeriodListOptions(query);
    if (receiptList) {
        AddQueryColumn(store, query, 1761, QueryTypeUnsigned, nullptr);
        AddQueryColumn(store, query, 1795, QueryTypeDate, "BASICDOCUMENTDATA_DATE_OF_ISSUE");
    }
    DeclareFiscReceiptColumns(store, query);
    if (receiptList)
        AddQueryColumn(store, query, 1765, QueryTypeText, "FISCALRECEIPT_PRODUCTS");
    else
        DeclareFiscLineColumns(store, query);
    ForEachDocumentInPeriod<Zoreradarod::TFiscalReceipt>(
        store, query, FiscReceiptTable, options.Begin, options.End, [&](const Zoreradarod::TFiscalReceipt& loaded) {
            const auto* receipt = &loaded;
            const Zoreradarod::TBasicDocumentData* data = receipt ? receipt->GetDocumentData() : nullptr;
            if (!data)
                return;
            const QList<QByteArray> receiptValues = FiscReceiptValues(store, *receipt);
            const QByteArray products = receiptList ? FiscProductNamesText(*receipt) : QByteArray();
            const Zoreradarod::TFiscalReceiptRecordsList* lines = receipt->GetRecordsList();
            const unsigned count = lines ? lines->GetCount() : 0;
            ForEachItemRow(count, options.Switch, [&](int item) {
                if (receiptList) {
                    query.Rows.append(QByteArray::number(receipt->GetId()));
                    query.Rows.append(QueryDateText(data->DateOfIssue.GetValue()));
                }
                query.Rows.append(receiptValues);
                if (receiptList)
                    query.Rows.append(products);
                else
                    AppendFiscLineValues(query, item >= 0 ? lines->GetRecord(unsigned(item)) : nullptr);
            });
        });
}

} // namespace Dbstorage
