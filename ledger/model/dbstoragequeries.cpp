// The ledger store's select-query engine: the catalogue of queries by number, the child
// lists through which the model's typed lists load their items, and the lists of memo
// dictionary entries, customers, books and entry templates.
#include "ledger/model/dbstorage.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/memodictitem.h"
#include "datacore/objectproperty.h"
#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemtemplate.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/customer.h"
#include "ledger/model/customersdiritem.h"
#include "ledger/model/enumcaptions.h"
#include "ledger/model/vatrecord.h"
#include "platform/os/ansicodec.h"
#include "storage/globalcontainer.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"

#include <memory>

namespace Dbstorage {

namespace {

constexpr uint32_t ErrorQueryDoesntExist = 22;

// A column caption: the [DBALIASES] text of the key, as the 8-bit look-up gives it.
QString Caption(const char* key)
{
    return Platform::AnsiToString(QDX_LngStr("DBALIASES", key));
}

QByteArray IdCell(uint32_t id)
{
    return QByteArray::number(id);
}

// An amount the engine computed itself: point as separator, the shortest form.
QByteArray AmountCell(Currency value)
{
    return FloatToDBStr(double(value.Val) / 10000.0, -1).toUtf8();
}

// A whole object tree from the store, freed with the pointer on every road.
template <class T>
std::unique_ptr<T> RetrieveWhole(TDBStorageCore& store, int typeId, uint32_t id)
{
    std::unique_ptr<TBasicDataObject> object(TDataObjectFactory::CreateByType(uint16_t(typeId), false));
    auto* typed = dynamic_cast<T*>(object.get());
    if (!typed)
        return nullptr;
    object.release();
    std::unique_ptr<T> result(typed);
    result->SetId(id);
    store.RetrieveObjectTree(*result);
    return result;
}

struct TChildList {
    uint32_t QueryId;
    int TypeId;
    uint32_t IdColumn;
    uint32_t LinkColumn;
};

// The child lists with an empty caption on their id column.
constexpr TChildList ChildLists[] = {
    {20, 18, 231, 232}, // entries of a book month
    {21, 19, 261, 262}, // VAT items of a VAT record
    {22, 20, 281, 282}, // months of a book
    {23, 23, 401, 402}, // partners of a company
    {28, 24, 441, 450}, // items of an equipment record
    {37, 37, 761, 767}, // contribution months of a contributions record
    {38, 40, 821, 840}, // fixed assets of a fixed-assets record
    {39, 41, 851, 853}, // depreciation years of a fixed asset
    {40, 42, 871, 875}, // depreciation months of a depreciation year
};

// The payroll's child lists, which go through the store's generic child list.
constexpr TChildList LinkedIdLists[] = {
    {41, 46, 971, 990}, // employee contribution months of a year
    {42, 47, 1001, 1003}, // employee contribution years of a salary
    {43, 44, 911, 930}, // employees of a payroll
    {44, 49, 1051, 1058}, // incidental salary items of an employee contribution month
};

template <std::size_t N>
const TChildList* FindList(const TChildList (&lists)[N], uint32_t queryId)
{
    for (const TChildList& list : lists)
        if (list.QueryId == queryId)
            return &list;
    return nullptr;
}

} // namespace

void TDBStorage::ExecuteQuery(TQueryData& query)
{
    const uint32_t id = query.QueryId;
    if (const TChildList* list = FindList(ChildLists, id)) {
        SelectChildIds(query, list->TypeId, list->IdColumn, list->LinkColumn);
        return;
    }
    if (const TChildList* list = FindList(LinkedIdLists, id)) {
        SelectLinkedIds(query, list->TypeId, list->IdColumn, list->LinkColumn);
        return;
    }
    switch (id) {
    case 1:
        SelectMemoDictionary(query);
        return;
    case 24:
    case 25:
        SelectCustomers(query);
        return;
    case 26:
        SelectBooks(query);
        return;
    case 33:
        SelectBookItemTemplates(query);
        return;
    case 27: // the months table with the income-tax columns
    case 29: // VAT register rows
    case 30: // the next free document number
    case 31: // internal receipts of every kind
    case 32: // the numbers of all documents
    case 34: // internal receipts of kind 2
    case 35: // internal receipts of kind 1
    case 36: // the last number of a document kind
    case 45: // cost-update receipts of every kind
    case 46: // cost-update receipts of kind 4
    case 47: // cost-update receipts of kinds 3 and 5
        // Queries of the catalogue whose engines come with the months table and the VAT
        // register and document queries. Until then they fail as a query the store cannot
        // run, never with an empty result that would pass for "no data".
        RaiseStoreError(ErrorNoTable);
    default:
        RaiseStoreError(ErrorQueryDoesntExist);
    }
}

void TDBStorage::SelectChildIds(TQueryData& query, int typeId, uint32_t idColumn, uint32_t linkColumn)
{
    if (query.Parameters.isEmpty())
        RaiseStoreError(ErrorInvalidRequest);
    AddResultColumn(query, idColumn, 3, QString());
    TGlobalContainer* table = FindContainer(typeId);
    if (!table)
        RaiseStoreError(ErrorNoTable);
    const uint32_t owner = uint32_t(TextToInt(query.Parameters.first()));
    TDataObjectsMultiIndex* index = table->FindIndex(linkColumn);
    if (!index)
        return;
    for (std::size_t k = 0; k < index->Count(owner); ++k)
        query.Rows.append(IdCell(index->Get(owner, k)->GetId()));
}

void TDBStorage::SelectMemoDictionary(TQueryData& query)
{
    // Query 1 declares its columns by hand, as the memo dictionaries have always read them.
    const std::pair<uint32_t, int> columns[] = {{171, 3}, {172, 3}, {173, 10}};
    const char* keys[] = {"MEMODICTITEM_ID", "MEMODICTITEM_DICTID", "MEMODICTITEM_VALUE"};
    for (int i = 0; i < 3; ++i) {
        query.ColumnNumbers.append(QByteArray::number(columns[i].first));
        query.ColumnCaptions.append(Caption(keys[i]).toUtf8());
        query.ColumnTypes.append(QByteArray::number(columns[i].second));
    }
    TGlobalContainer* table = FindContainer(11);
    if (!table)
        return;
    for (unsigned i = 0; i < table->Count(); ++i) {
        const auto* item = dynamic_cast<const TMemoDictItem*>(table->GetObject(i));
        if (!item)
            continue;
        query.Rows.append(IdCell(item->GetId()));
        query.Rows.append(item->FDictionary.AsUtf8String());
        query.Rows.append(item->FText.AsUtf8String());
    }
}

void TDBStorage::SelectCustomers(TQueryData& query)
{
    AddResultColumn(query, 201, 3, Caption("CUSTOMER_ID"));
    AddResultColumn(query, 202, 6, Caption("CUSTOMER_NAME"));
    AddResultColumn(query, 203, 10, Caption("CUSTOMER_ADDRESS"));
    AddResultColumn(query, 204, 6, Caption("CUSTOMER_VATID"));
    TGlobalContainer* directory = FindContainer(17);
    TGlobalContainer* customers = FindContainer(16);
    if (!directory || !customers)
        return;
    for (unsigned i = 0; i < directory->Count(); ++i) {
        auto* item = dynamic_cast<Qmdataspace::TCustomersDirItem*>(directory->GetObject(i));
        if (!item)
            continue;
        // A directory line whose customer is gone gives no row.
        auto* customer = dynamic_cast<Qmdataspace::TCustomer*>(customers->FindById(item->CustomerId.GetValue()));
        if (!customer)
            continue;
        query.Rows.append(IdCell(customer->GetId()));
        query.Rows.append(customer->Name.AsUtf8String());
        query.Rows.append(customer->Address.AsUtf8String());
        query.Rows.append(customer->VatId.AsUtf8String());
    }
}

void TDBStorage::SelectBooks(TQueryData& query)
{
    AddResultColumn(query, 301, 3, Caption("BOOK_ID"));
    AddResultColumn(query, 305, 6, Caption("BOOK_COMPANY"));
    AddResultColumn(query, 302, 3, Caption("BOOK_YEAR"));
    AddResultColumn(query, 317, 5, Caption("BOOK_SALES"));
    AddResultColumn(query, 318, 5, Caption("BOOK_OTHER_REVENUES"));
    AddResultColumn(query, 319, 5, Caption("BOOK_TOTAL_REVENUES"));
    AddResultColumn(query, 320, 5, Caption("BOOK_TOTAL_COSTS"));
    AddResultColumn(query, 321, 5, Caption("BOOK_INCOME"));
    TGlobalContainer* books = FindContainer(21);
    if (!books)
        return;
    for (unsigned i = 0; i < books->Count(); ++i) {
        const uint32_t id = books->GetObject(i)->GetId();
        std::unique_ptr<Qmdataspace::TBook> book = RetrieveWhole<Qmdataspace::TBook>(*this, 21, id);
        if (!book)
            continue;
        // The year's totals over the months in use; the stock-taking correction is not
        // applied in this list.
        Currency sales, otherRevenues, costs;
        if (Qmdataspace::TBookMonthsList* months = book->GetMonths()) {
            for (unsigned m = 0; m < months->GetActiveCount(); ++m) {
                const Qmdataspace::TBookMonth* month = months->ActiveItem(m);
                if (!month)
                    continue;
                sales += month->GetSales();
                otherRevenues += month->GetOtherRevenues();
                costs += month->GetGoodsPurchases() + month->GetSideCosts() + month->GetWages() +
                         month->GetOtherExpenses();
            }
        }
        const Currency revenues = sales + otherRevenues;
        query.Rows.append(IdCell(id));
        query.Rows.append(book->GetCompany() ? book->GetCompany()->FullName.AsUtf8String() : QByteArray());
        query.Rows.append(book->Year.AsUtf8String());
        query.Rows.append(AmountCell(sales));
        query.Rows.append(AmountCell(otherRevenues));
        query.Rows.append(AmountCell(revenues));
        query.Rows.append(AmountCell(costs));
        query.Rows.append(AmountCell(revenues - costs));
    }
}

void TDBStorage::SelectBookItemTemplates(TQueryData& query)
{
    AddResultColumn(query, 741, 3, QString());
    AddResultColumn(query, 742, 6, Caption("BOOKITEMTEMPLATE_NAME"));
    AddResultColumn(query, 235, 6, Caption("BOOKITEM_EVENT_DESCRIPTION"));
    AddResultColumn(query, 238, 12, Caption("BOOKITEM_ACCOUNT"));
    AddResultColumn(query, 237, 5, Caption("BOOKITEM_AMOUNT"));
    AddResultColumn(query, 242, 6, Caption("BOOKITEM_CUSTOMER"));
    AddResultColumn(query, 895, 12, Caption("VATRECORD_VAT_QUALIFICATION"));
    TGlobalContainer* templates = FindContainer(36);
    if (!templates)
        return;
    for (unsigned i = 0; i < templates->Count(); ++i) {
        const uint32_t id = templates->GetObject(i)->GetId();
        std::unique_ptr<Qmdataspace::TBookItemTemplate> stored =
            RetrieveWhole<Qmdataspace::TBookItemTemplate>(*this, 36, id);
        if (!stored)
            continue;
        const Qmdataspace::TBookItem* item = stored->GetBookItem();
        query.Rows.append(IdCell(id));
        query.Rows.append(stored->Name.AsUtf8String());
        if (!item) {
            for (int k = 0; k < 5; ++k)
                query.Rows.append(QByteArray());
            continue;
        }
        query.Rows.append(item->Description.AsUtf8String());
        query.Rows.append(GetBookAccountCaption(int(item->Account.GetValue())).toUtf8());
        query.Rows.append(item->Amount.AsUtf8String());
        query.Rows.append(item->GetCustomer() ? item->GetCustomer()->Name.AsUtf8String() : QByteArray());
        const Qmdataspace::TVatRecord* record = item->GetVatRecord();
        if (record && record->OutsideVat.GetValue())
            query.Rows.append("n/d");
        else
            query.Rows.append(
                record ? GetVatQualificationCaption(int(record->Qualification.GetValue())).toUtf8() : QByteArray());
    }
}

} // namespace Dbstorage
