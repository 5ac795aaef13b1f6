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
constexpr int StockItemEventQuantityType = 30;
constexpr uint32_t StockItemEventItemColumn = 1552;

// The display text of a quantity record of the event, "+" before a change that adds; a
// record missing from the store shows what a new event holds.
QByteArray StockEventQuantityText(const TGlobalContainer* quantities, uint32_t id, bool signedChange)
{
    const auto* stored =
        quantities ? dynamic_cast<const Zoreradarod::TProductQuantity*>(quantities->FindById(id)) : nullptr;
    auto textOf = [signedChange](const Zoreradarod::TProductQuantity& quantity) {
        QString text = quantity.GetLocaleText();
        if (signedChange && quantity.Quantity.GetValue() > 0)
            text.prepend(u'+');
        return text.toUtf8();
    };
    return stored ? textOf(*stored) : textOf(Zoreradarod::TProductQuantity());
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

    // Always read: without parameters the query fails on the missing line.
    const uint32_t stockItemId = uint32_t(TextToInt(query.ParameterLine(0)));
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
    // The event's own columns come from the stored event and its two quantities straight from
    // their table by id: what loading a copy of each event would give, without making one
    // (a new event asks the clock for its time) for each of a long history.
    const TGlobalContainer* quantities = store.FindContainer(StockItemEventQuantityType);
    for (std::size_t i = 0; i < byItem->Count(stockItemId); ++i) {
        const auto* event = dynamic_cast<const Zoreradarod::TStockItemEvent*>(byItem->Get(stockItemId, i));
        if (!event)
            continue;
        const double time = double(event->Time.GetValue());
        if (period && (time < periodStart || time >= periodStop))
            continue;
        query.Rows.append(QByteArray::number(event->GetId()));
        query.Rows.append(DateTimeToDBStr(event->Time.GetValue()).toUtf8());
        query.Rows.append(event->Description.GetValue().toUtf8());
        query.Rows.append(StockEventQuantityText(quantities, event->QuantityChangeId.GetValue(), true));
        query.Rows.append(StockEventQuantityText(quantities, event->UpdatedQuantityId.GetValue(), false));
        query.PassRows();
    }
}

} // namespace Dbstorage
