/*
 * Builds the cells and runs the tests that several lists of sales documents share. Some functions
 * work on stored objects alone, following a link id through the store's containers, so a list can
 * reject a document before loading it; the others need the loaded document. The append functions
 * add their texts one after another to the query's values without naming a column, so a caller
 * must call them in the order of its declared columns.
 */
#include "billvault/queries/salesdocumentcells.h"

#include "billvault/queries/documentrows.h"
#include "billvault/queries/documentwalk.h"
#include "billvault/queries/queryframe.h"

#include "billvault/store/codenames.h"
#include "billvault/store/dbstorage.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoice.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/fiscalreceiptdata.h"
#include "invoices/model/invoicepaymentslist.h"
#include "invoices/model/payment.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/saledocument.h"

#include "storage/globalcontainer.h"
#include "storage/multiindex.h"
#include "storage/storedtree.h"

#include <QStringList>

namespace Dbstorage {

bool HasFiscalReceipt(const TDBStorage& store, const TBasicDataObject& document)
{
    constexpr int fiscalReceiptDataType = 85;
    const TGlobalContainer* receipts = store.FindContainer(fiscalReceiptDataType);
    // A store without the receipts table or without this index counts as having no receipts, not
    // as an error.
    const TDataObjectsMultiIndex* bySource = receipts ? receipts->FindIndex(1753) : nullptr;
    if (!bySource)
        return false;
    for (std::size_t k = 0; k < bySource->Count(document.GetId()); ++k) {
        const auto* data = dynamic_cast<const Zoreradarod::TFiscalReceiptData*>(bySource->Get(document.GetId(), k));
        // The index finds data by the document's id alone, so the type must match too: receipt
        // data filed under id 7 for an object of type 38 says nothing about document 7 of type 28.
        if (data && data->SourceObjectType.GetValue() == document.GetTypeId())
            return true;
    }
    return false;
}

const TBasicDataObject* LinkedStoredObject(const TDBStorage& store, const TBasicDataObject& stored, uint32_t column,
                                           int tableType)
{
    // Id 0 means no link, so the table is not even looked up.
    const uint32_t id = LinkedId(stored, column);
    const TGlobalContainer* table = id != 0 ? store.FindContainer(tableType) : nullptr;
    return table ? table->FindById(id) : nullptr;
}

bool HasQueryDocumentNumber(const Zoreradarod::TBasicDocument& document)
{
    const Zoreradarod::TBasicDocumentData* data = document.GetDocumentData();
    return data && !IsBlankQueryText(data->SerialNo);
}

const Zoreradarod::TBasicDocumentData* NumberedStoredData(const TDBStorage& store, const TBasicDataObject& stored)
{
    constexpr int documentDataType = 20;
    const auto* data =
        dynamic_cast<const Zoreradarod::TBasicDocumentData*>(LinkedStoredObject(store, stored, 1832, documentDataType));
    // A broken link, an object of another class and a blank number all end in the same null.
    return data && !IsBlankQueryText(data->SerialNo) ? data : nullptr;
}

bool IsSimplifiedInvoiceKind(unsigned documentType)
{
    return documentType == 1 || documentType == 2 || documentType == 5 || documentType == 6;
}

bool StoresPaymentInformation(const Zoreradarod::TBasicInvoice& document)
{
    const Zoreradarod::TBasicInvoiceData* data = document.GetInvoiceData();
    return data && data->StorePaymentInformation.GetValue();
}

QByteArray SimplifiedPurchaserText(const Zoreradarod::TBasicInvoice& document, unsigned documentType)
{
    const Zoreradarod::TCustomer* recipient = document.GetRecipient();
    if (!recipient)
        return QByteArray();
    const Zoreradarod::TBasicInvoiceData* data = document.GetInvoiceData();
    // All four conditions are needed for the NIP to stand in; a recipient with a name keeps it
    // even on a simplified invoice.
    if (IsSimplifiedInvoiceKind(documentType) && data && data->Simplified.GetValue() &&
        IsBlankQueryText(recipient->Name))
        return QueryText(recipient->Nip);
    return QueryText(recipient->Name);
}

QByteArray ProductNamesText(const Zoreradarod::TBasicInvoice& document)
{
    QStringList names;
    // The false keeps repeats: two records of product A give "A\r\nA\r\n".
    document.GetProductNames(names, false);
    QString products;
    for (const QString& name : names)
        products += name + QStringLiteral("\r\n");
    return products.toUtf8();
}

void AppendPaymentTermsCells(TQueryData& query, const Zoreradarod::TBasicInvoice& document)
{
    const auto* sale = dynamic_cast<const Zoreradarod::TSaleDocument*>(&document);
    const Zoreradarod::TBasicDocumentData* data = document.GetDocumentData();
    // Documents that are not sale documents, corrections for one, still get two cells here, so
    // that the cells after them stay under their own columns.
    if (!sale || !data) {
        query.Rows.append(QDX_LngStrW("PAYMENTS", "NotApplicable").toUtf8());
        query.Rows.append(QueryDateText(TDateTime()));
        return;
    }
    AppendTermsValues(query, sale->GetPaymentTerms(), data->DateOfIssue.GetValue(), true);
}

void AppendAmountCells(TQueryData& query, Currency net, Currency tax, Currency gross)
{
    query.Rows.append(QueryAmountText(net));
    query.Rows.append(QueryAmountText(tax));
    query.Rows.append(QueryAmountText(gross));
}

void AppendSettlementCells(TQueryData& query, const Zoreradarod::TBasicInvoice& document)
{
    // The flag goes along with the payments because payments alone do not decide what is shown:
    // without it the cells take their fixed empty values.
    AppendNotePaymentValues(query, document.GetPayments(), StoresPaymentInformation(document));
}

} // namespace Dbstorage
