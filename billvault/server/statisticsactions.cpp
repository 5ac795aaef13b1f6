// The counts and date ranges of the document groups, read straight from the document data.
#include "billvault/server/dbserver.h"

#include "billvault/server/storetables.h"
#include "billvault/store/dbstorage.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/stockitemevent.h"
#include "storage/datesrange.h"
#include "storage/globalcontainer.h"

namespace Network {

namespace {

constexpr int StatisticsDocumentDataType = 20;
constexpr int StatisticsStockItemEventType = 76;

// Walks the whole table and calls the visitor for each document whose type lies between the two
// bounds, both included. Objects of another class are skipped. The visitor gets a reference into
// the store, so it should read and not keep it. A store without the table ends in the error raised
// by RequiredStoreTable.
template <class TVisit>
void ForEachStatisticsDocument(const Dbstorage::TDBStorage& store, unsigned firstType, unsigned lastType,
                               TVisit&& visit)
{
    const Dbstorage::TGlobalContainer& table = RequiredStoreTable(store, StatisticsDocumentDataType);
    for (unsigned i = 0; i < table.Count(); ++i) {
        const auto* data = dynamic_cast<const Zoreradarod::TBasicDocumentData*>(table.GetObject(i));
        if (!data)
            continue;
        const uint32_t type = data->DocumentType.GetValue();
        if (type >= firstType && type <= lastType)
            visit(*data);
    }
}

} // namespace

// Feeds the issue date of each matching document to the range. When none matches, nothing is taken
// and the reply is the text of an untouched range.
void TDBServer::ReplyDatesRange(unsigned firstType, unsigned lastType)
{
    TDatesRange range;
    ForEachStatisticsDocument(InvoiceStore(), firstType, lastType,
                              [&](const Zoreradarod::TBasicDocumentData& data) { range.Take(data.DateOfIssue.GetValue()); });
    WriteResult(range.Text(), true);
}

// Counts by visiting, so it selects exactly the documents that ReplyDatesRange would take for the
// same bounds.
void TDBServer::ReplyCount(unsigned firstType, unsigned lastType)
{
    unsigned count = 0;
    ForEachStatisticsDocument(InvoiceStore(), firstType, lastType,
                              [&](const Zoreradarod::TBasicDocumentData&) { ++count; });
    WriteResult(QString::number(count), true);
}

// The bounds split the types 1 to 22 into groups that neither overlap nor leave gaps. The count
// and the date range of a group must keep the same bounds, or the two replies would describe
// different documents.
void TDBServer::DoSalesDatesRange() { ReplyDatesRange(1, 10); }
void TDBServer::DoCountSales() { ReplyCount(1, 10); }
void TDBServer::DoPaymentDocsDatesRange() { ReplyDatesRange(11, 13); }
void TDBServer::DoCountPaymentDocs() { ReplyCount(11, 13); }
void TDBServer::DoRemindersDatesRange() { ReplyDatesRange(14, 15); }
void TDBServer::DoCountReminders() { ReplyCount(14, 15); }
void TDBServer::DoInterestNotesDatesRange() { ReplyDatesRange(16, 16); }
void TDBServer::DoCountInterestNotes() { ReplyCount(16, 16); }
void TDBServer::DoCountAccountingNotes() { ReplyCount(17, 17); }
void TDBServer::DoAccountingNotesDatesRange() { ReplyDatesRange(17, 17); }
void TDBServer::DoCountStockDocs() { ReplyCount(18, 21); }
void TDBServer::DoStockDocsDatesRange() { ReplyDatesRange(18, 21); }
void TDBServer::DoCountFiscalReceipts() { ReplyCount(22, 22); }
void TDBServer::DoFiscalReceiptsDatesRange() { ReplyDatesRange(22, 22); }

// Scans all stock events for those of the requested item instead of using an index. An id without
// events is no error: it gets the text of an untouched range.
void TDBServer::DoStockItemEventsDateRange()
{
    if (!RequireFields({"id"}))
        return;
    const uint32_t stockItem = FPostArray.GetUInt("id");
    const Dbstorage::TGlobalContainer& table = RequiredStoreTable(InvoiceStore(), StatisticsStockItemEventType);
    TDatesRange range;
    for (unsigned i = 0; i < table.Count(); ++i) {
        const auto* event = dynamic_cast<const Zoreradarod::TStockItemEvent*>(table.GetObject(i));
        if (event && event->StockItemId.GetValue() == stockItem)
            range.Take(event->Time.GetValue());
    }
    WriteResult(range.Text(), true);
}

} // namespace Network
