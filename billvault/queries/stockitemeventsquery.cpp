#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"

#include "billvault/store/dbstorage.h"

#include "foundation/numbers.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/stockitemevent.h"
#include "storage/globalcontainer.h"
#include "storage/multiindex.h"
#include "storage/querydata.h"

namespace Dbstorage {

namespace {

constexpr int StockItemEventType = 76;
constexpr uint32_t StockItemEventItemColumn = 1552;

QByteArray StockEventQuantityText(const Zoreradarod::TProductQuantity* quantity, bool signedChange)
{
    if (!quantity)
        return QByteArray();
    QString text = quantity->GetLocaleText();
    if (signedChange && quantity->Quantity.GetValue() > 0)
        text.prepend(u'+');
    return text.toUtf8();
}

} // namespace

// The history of one stock item (parameter 0, required), in the order its events were
// added, limited to whole days from parameter 1 to parameter 2 when both are given.
void SelectStockItemEvents(TDBStorage& store, TQueryData& query)
{
    AddQueryColumn(store, query, 1551, QueryTypeUnsigned, nullptr);
    AddQueryColumn(store, query, 1553, QueryTypeDateTime, "STOCKITEMEVENT_TIME");
    AddQueryColumn(store, query, 1554, QueryTypeText, "STOCKITEMEVENT_DESCRIPTION");
    AddQueryColumn(store, query, 1557, QueryTypeDerived, "STOCKITEMEVENT_QUANTITY_CHANGE");
    AddQueryColumn(store, query, 1558, QueryTypeDerived, "STOCKITEMEVENT_UPDATED_QUANTITY");

    const uint32_t stockItemId = uint32_t(TextToInt(RequiredQueryParameter(query, 0)));
    TDateTime begin;
    TDateTime end;
    if (query.Parameters.size() >= 3) {
        begin = QueryDateParameter(query, 1);
        end = QueryDateParameter(query, 2);
    }
    // Only both bounds make a period; the end day is included to its last second.
    const bool period = double(begin) != 0.0 && double(end) != 0.0;
    const double periodStart = double(begin);
    const double periodStop = double(end) + 1.0;

    const TGlobalContainer* events = store.FindContainer(StockItemEventType);
    const TDataObjectsMultiIndex* byItem = events ? events->FindIndex(StockItemEventItemColumn) : nullptr;
    if (!byItem)
        return;
    for (std::size_t i = 0; i < byItem->Count(stockItemId); ++i) {
        const auto* stored = dynamic_cast<const Zoreradarod::TStockItemEvent*>(byItem->Get(stockItemId, i));
        if (!stored)
            continue;
        // The time is the stored event's own column: test it before loading the quantities.
        const double time = double(stored->Time.GetValue());
        if (period && (time < periodStart || time >= periodStop))
            continue;
        Zoreradarod::TStockItemEvent event;
        event.SetId(stored->GetId());
        store.RetrieveObjectTree(event);
        query.Rows.append(QByteArray::number(event.GetId()));
        query.Rows.append(DateTimeToDBStr(event.Time.GetValue()).toUtf8());
        query.Rows.append(event.Description.GetValue().toUtf8());
        query.Rows.append(StockEventQuantityText(event.GetQuantityChange(), true));
        query.Rows.append(StockEventQuantityText(event.GetUpdatedQuantity(), false));
    }
}

} // namespace Dbstorage
