#pragma once
// billvault's in-process data server: the request dispatcher of the data-access protocol on
// the invoice store. Objects, existence questions and selects reach the store through it as
// they would in Ordwell. Action 51 carries the extended actions of the Ordwell data model,
// picked by the field "exaction": numbering, document identity and directory actions and the
// counts and date ranges of the document groups, the currency table and its exchange rates,
// stock and fiscal data of products, payments and fiscal receipts. A number outside the table
// answers error 13 (unknown action). Every change stays in memory.
#include "storage/dbservercore.h"

#include <QList>

#include <memory>

#include <cstdint>

namespace Dbstorage {
class TDBStorage;
struct TQueryData;
} // namespace Dbstorage

namespace Network {

// An object of the store by its type and id.
struct TObjectCoordinates {
    uint32_t ObjectType = 0;
    uint32_t ObjectId = 0;
};

class TDBServer : public TDBServerCore {
public:
    // The server works on `storage`, which must outlive it (GetDBServer keeps that so).
    explicit TDBServer(Dbstorage::TDBStorage& storage);

    // No texts beyond the error table.
    QString GetCustomErrorText(int code) override;
    // Error 13 without an "exaction" or for a number no handler serves. A store code raised
    // inside a handler (a table the store lacks) is not turned into a reply: it reaches the
    // requester as the failure of its request.
    void DoExtendedAction() override;

    Dbstorage::TDBStorage& InvoiceStore() const;

    // CSV import of customers (receiver 439-442 and payer 443-446 entries) and products (price
    // precision from the price texts, the rate in hundredths, the base price at the record's end).
    void OnCsvImportValue(TBasicDataObject& object, unsigned column, QString& value,
                          const TCsvImportSettings& settings, bool& handled) override;
    void OnCsvImportValueSet(TBasicDataObject& object, unsigned column) override;
    void OnCsvImportRecordEnd(TBasicDataObject& object, const std::vector<int>& columns) override;

    // Numbering and document identity (1, 2, 5, 6, 11, 25).
    virtual void DoGetNextSeqNo();
    virtual void DoGetLastSeqNo();
    virtual void DoHasSameSeqNo();
    virtual void DoDeleteSameSeqNo();
    virtual void DoFindInvoiceByInvoiceData();
    virtual void DoIsReferencedByInvoiceData();

    // The directory of an object's table: a duplicate test ("FAIL" when one is listed, a bare
    // word without a code, unlike a failure reply) and the store that overwrites every listed
    // duplicate or adds the object (34 by single objects, 35 by object trees).
    virtual void DoIsDirectoryDuplicate();
    virtual void DoStoreInDirectory();

    // Counts and date ranges of the document groups (7-10, 14-19, 23, 24, 27, 28) and the date
    // range of a stock item's history (21).
    virtual void DoSalesDatesRange();
    virtual void DoCountSales();
    virtual void DoPaymentDocsDatesRange();
    virtual void DoCountPaymentDocs();
    virtual void DoRemindersDatesRange();
    virtual void DoCountReminders();
    virtual void DoInterestNotesDatesRange();
    virtual void DoCountInterestNotes();
    virtual void DoCountAccountingNotes();
    virtual void DoAccountingNotesDatesRange();
    virtual void DoCountStockDocs();
    virtual void DoStockDocsDatesRange();
    virtual void DoCountFiscalReceipts();
    virtual void DoFiscalReceiptsDatesRange();
    virtual void DoStockItemEventsDateRange();

    // The currency table refilled from the library's seed (3) and its rates taken from the
    // bank's tables A and B in force on "ratesdate" (4: "NO" when they could not be had).
    virtual void DoReseedCurrencies();
    virtual void DoUpdateCurrencyRates();

    // Stock and products by name: the stock item of a product (20), the stock (22) and the
    // fiscal data (30) of products named one a line, and the stock histories cut to their
    // newest "inventoryhistoryitemlimit" events (26).
    virtual void DoFindStockItemOfProduct();
    virtual void DoGetStockOfProducts();
    virtual void DoGetFiscalDataOfProducts();
    virtual void DoTrimStockHistory();

    // Payments: documents settled by a payment of what is still due (13), and an invoice's
    // transfer forms and cash vouchers made to stand alone (12).
    virtual void DoSettleDocuments();
    virtual void DoDetachInvoicePayments();

    // Fiscal: whether another fiscal product bears the fiscal name (29), whether a document
    // has a fiscal receipt (32), and a document's fiscal receipt made to stand alone (31).
    virtual void DoIsFiscalNameUsed();
    virtual void DoHasPrintedFiscalReceipt();
    virtual void DoDetachFiscalReceipts();

    // The document-data ids other than the document's own that carry `number`; false after a
    // failure reply when the number query failed.
    virtual bool CollectSameSeqNo(uint32_t documentId, uint32_t objectType, const QString& number,
                                  QList<TObjectCoordinates>& found);
    // The document whose column 1832 names the document data; type and id 0 when none does.
    virtual void FindDocumentByDataId(uint32_t dataId, uint32_t& objectType, uint32_t& objectId);
    // The invoice whose column 1882 names the invoice data; type and id 0 when none does.
    virtual void FindInvoiceByInvoiceDataId(uint32_t dataId, uint32_t& objectType, uint32_t& objectId);

private:
    // The object of "objecttype" read from "objectxml"; null after a failure reply.
    std::unique_ptr<TBasicDataObject> RequestObjectFromXml();
    std::unique_ptr<TBasicDataObject> LoadListedObject(uint16_t type, uint32_t id, bool tree);
    // Loads the object of the id set in it with its sub-objects, as a data object's load does
    // through this server: an id (or a table) the store lacks ends in EDatabaseError with the
    // store's code, which the data-access client keeps as its last error code.
    void LoadObjectTree(TBasicDataObject& object);
    // Runs a value query of the engine; false after a failure reply with the code it raised.
    bool RunValueQuery(Dbstorage::TQueryData& query);
    void ReplyDatesRange(unsigned firstType, unsigned lastType);
    void ReplyCount(unsigned firstType, unsigned lastType);
};

// The process-wide server on the current invoice store, registered as the data server the
// data-access client hands its requests to. When the store is replaced (ResetDBStorage) a
// new server on the new store takes its place before the old store goes, so no server ever
// works on a destroyed store.
TDBServer* GetDBServer();

} // namespace Network
