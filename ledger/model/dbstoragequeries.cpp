// The ledger store's select-query engine: the catalogue of queries by number, the child
// lists through which the model's typed lists load their items, and the lists of memo
// dictionary entries, customers, books and entry templates.
#include "ledger/model/dbstorage.h"
#include "ledger/model/dbstoragequeries_p.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/memodictitem.h"
#include "datacore/objectproperty.h"
#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookitemtemplate.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/company.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "ledger/model/taxscale.h"
#include "foundation/seqnotemplates.h"
#include "foundation/strutils.h"
#include "ledger/model/customer.h"
#include "ledger/model/customersdiritem.h"
#include "ledger/model/enumcaptions.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "platform/os/ansicodec.h"
#include "storage/globalcontainer.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"
#include "storage/storedtree.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace Dbstorage {

namespace {

constexpr uint32_t ErrorQueryDoesntExist = 22;

constexpr uint32_t BookItemAllBits = 4294967295u;

// Whether a document of the kind belongs to the receipts list of the query.
bool KindListed(uint32_t queryId, unsigned kind)
{
    switch (queryId) {
    case 34:
        return kind == 2;
    case 35:
        return kind == 1;
    case 46:
        return kind == 4;
    case 47:
        return kind == 3 || kind == 5;
    default:
        return true;
    }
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

// The receipts of one table whose issue date lies between the query's two parameters and whose
// kind the query lists, each handed to `row` with its id, document data and own data.
template <class TReceipt, class TRow>
void ForEachListedReceipt(TDBStorageCore& store, TQueryData& query, int typeId, TRow row)
{
    if (query.Parameters.size() < 2)
        RaiseStoreError(ErrorInvalidQueryParameters);
    TGlobalContainer* table = store.FindContainer(typeId);
    if (!table)
        RaiseStoreError(ErrorNoTable);
    const TDateTime first = DBStrToDate(query.Parameters[0]);
    const TDateTime last = DBStrToDate(query.Parameters[1]);
    for (unsigned i = 0; i < table->Count(); ++i) {
        const uint32_t id = table->GetObject(i)->GetId();
        std::unique_ptr<TReceipt> receipt = RetrieveWhole<TReceipt>(store, typeId, id);
        const Qmdataspace::TBasicDocumentData* data = receipt ? receipt->GetDocumentData() : nullptr;
        const auto* own = receipt ? receipt->GetReceiptData() : nullptr;
        if (!data || !own || data->IssueDate < first || data->IssueDate > last ||
            !KindListed(query.QueryId, data->Kind.GetValue()))
            continue;
        row(id, *data, *own);
    }
}

template <std::size_t N>
const TChildList* FindList(const TChildList (&lists)[N], uint32_t queryId)
{
    for (const TChildList& list : lists)
        if (list.QueryId == queryId)
            return &list;
    return nullptr;
}

// The list of a query whose ids the store tells from a link index, or none.
const TChildList* IndexedList(uint32_t queryId)
{
    const TChildList* list = FindList(ChildLists, queryId);
    return list ? list : FindList(LinkedIdLists, queryId);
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
    case 30:
        SelectNextSeqNo(query);
        return;
    case 32:
        SelectSeqNosInUse(query);
        return;
    case 36:
        SelectLastSeqNo(query);
        return;
    case 31:
    case 34:
    case 35:
        SelectInternalReceipts(query);
        return;
    case 45:
    case 46:
    case 47:
        SelectCostUpdateReceipts(query);
        return;
    case 29:
        SelectVatRegister(query);
        return;
    case 27:
        SelectMonthsTable(query);
        return;
    default:
        RaiseStoreError(ErrorQueryDoesntExist);
    }
}

void TDBStorage::SelectChildIds(TQueryData& query, int typeId, uint32_t idColumn, uint32_t linkColumn)
{
    if (query.Parameters.isEmpty())
        RaiseStoreError(ErrorInvalidRequest);
    AddResultColumn(query, idColumn, 3, QString());
    std::vector<uint32_t> ids;
    if (!IndexedIds(typeId, linkColumn, query.Parameters, ids))
        RaiseStoreError(ErrorNoTable);
    for (const uint32_t id : ids)
        query.Rows.append(IdCell(id));
}

bool TDBStorage::ListedIds(uint32_t queryId, const QStringList& parameters, std::vector<uint32_t>& ids)
{
    const TChildList* list = IndexedList(queryId);
    return list && IndexedIds(list->TypeId, list->LinkColumn, parameters, ids);
}

bool TDBStorage::ListedChildIds(uint32_t queryId, uint32_t parentId, uint32_t, std::vector<uint32_t>& ids)
{
    // The parent's id is the key, as the first of the texts ListedIds reads.
    const TChildList* list = IndexedList(queryId);
    return list && IndexedIds(list->TypeId, list->LinkColumn, parentId, ids);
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
    // Each book is made of its own values and its months' with the months' entries left in the
    // store, where their sums are taken in place: copying a big year's entries out, with their
    // VAT records and customers, only to add up their amounts cost seconds. The months keep
    // their rules (n/d, opening month) in a book as a retrieval makes it; full objects of each
    // class name the tables and link columns.
    const Qmdataspace::TBookMonth monthShape;
    std::vector<TBasicDataObject*> storedMonths, storedEntries;
    for (unsigned i = 0; i < books->Count(); ++i) {
        const TBasicDataObject* stored = books->GetObject(i);
        auto book = std::make_unique<Qmdataspace::TBook>();
        book->SetId(stored->GetId());
        book->AssignValues(*stored, false, true);
        const uint32_t id = book->GetId();
        const auto* storedCompany = dynamic_cast<const Qmdataspace::TCompany*>(
            book->GetCompany() ? StoredSubObject(*this, *stored, *book->GetCompany()) : nullptr);
        Qmdataspace::TBookMonthsList* months = book->GetMonths();
        if (months) {
            months->Clear();
            StoredListItems(*this, id, book->GetTypeId(), *months, storedMonths);
            for (const TBasicDataObject* storedMonth : storedMonths) {
                TBasicDataObject* month = months->AddNew();
                month->SetId(storedMonth->GetId());
                month->AssignValues(*storedMonth, false, true);
            }
        }
        // The year's totals over the months in use; the stock-taking correction is not
        // applied in this list.
        Currency sales, otherRevenues, costs;
        if (months) {
            for (unsigned m = 0; m < months->GetActiveCount(); ++m) {
                const Qmdataspace::TBookMonth* month = months->GetTypedActiveItem(m);
                if (!month)
                    continue;
                // Every kind from one walk over the month's stored entries.
                const Qmdataspace::TKindSums kinds = month->GetKindSums([&] {
                    Qmdataspace::TKindSums entries;
                    StoredListItems(*this, month->GetId(), month->GetTypeId(), *monthShape.GetItems(), storedEntries);
                    for (const TBasicDataObject* entry : storedEntries)
                        if (const auto* item = dynamic_cast<const Qmdataspace::TBookItem*>(entry))
                            Qmdataspace::TBookItemsList::AddToKindSums(*item, entries);
                    entries.SetTotals();
                    return entries;
                });
                sales += kinds[Qmdataspace::akSales];
                otherRevenues += kinds[Qmdataspace::akOtherRevenues];
                costs += kinds[Qmdataspace::akGoodsPurchases] + kinds[Qmdataspace::akSideCosts] +
                         kinds[Qmdataspace::akWages] + kinds[Qmdataspace::akOtherExpenses];
            }
        }
        const Currency revenues = sales + otherRevenues;
        const Qmdataspace::TCompany* company = storedCompany ? storedCompany : book->GetCompany();
        query.Rows.append(IdCell(id));
        query.Rows.append(company ? company->FullName.AsUtf8String() : QByteArray());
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

void TDBStorage::SelectNextSeqNo(TQueryData& query)
{
    if (query.Parameters.size() < 5)
        RaiseStoreError(ErrorInvalidRequest);
    const unsigned kind = unsigned(TextToInt(query.Parameters[0]));
    const TDateTime date = DBStrToDate(query.Parameters[1]);
    const int width = TextToInt(query.Parameters[4]);
    if (Qmdataspace::DocumentKindToObjectType(kind) == 0)
        return;
    // Stored numbers went through the ANSI code page; so do the templates before comparing.
    const QString prefix = Platform::AnsiToString(
        Platform::StringToAnsi(TSeqNoTemplates::TranslateSeqNoTemplate(query.Parameters[2], date)));
    const QString suffix = Platform::AnsiToString(
        Platform::StringToAnsi(TSeqNoTemplates::TranslateSeqNoTemplate(query.Parameters[3], date)));
    TGlobalContainer* table = FindContainer(32);
    if (!table)
        RaiseStoreError(ErrorNoTable);
    quint32 largest = 0;
    for (unsigned i = 0; i < table->Count(); ++i) {
        auto* data = dynamic_cast<Qmdataspace::TBasicDocumentData*>(table->GetObject(i));
        if (!data || data->Number.IsBlank())
            continue;
        const QString number = data->Number.AsString();
        if (!TSeqNoTemplates::SeqNoMatchesTemplate(number, prefix, suffix))
            continue;
        largest = std::max(largest, TSeqNoTemplates::GetSeqNoCounter(number, prefix, suffix));
    }
    // A counter past the largest one a number can be read back with would be proposed again
    // and again: no number is proposed.
    if (largest == std::numeric_limits<quint32>::max())
        return;
    // Any width is padded to. Only one whose text the memory cannot hold is refused: the
    // allocation failure would otherwise end the program.
    try {
        const QString counter = QString::number(qulonglong(largest) + 1).rightJustified(width, QLatin1Char('0'));
        query.Rows.append(prefix.toUtf8() + counter.toUtf8() + suffix.toUtf8());
    } catch (const std::bad_alloc&) {
        RaiseStoreError(ErrorInvalidRequest);
    }
}

void TDBStorage::SelectSeqNosInUse(TQueryData& query)
{
    TGlobalContainer* table = FindContainer(32);
    if (!table)
        return;
    for (unsigned i = 0; i < table->Count(); ++i) {
        auto* data = dynamic_cast<Qmdataspace::TBasicDocumentData*>(table->GetObject(i));
        if (!data || data->Number.IsBlank())
            continue;
        query.Rows.append(QByteArray::number(Qmdataspace::DocumentKindToObjectType(data->Kind.GetValue())));
        query.Rows.append(IdCell(data->GetId()));
        query.Rows.append(QByteArray::number(data->Kind.GetValue()));
        query.Rows.append(data->Number.AsString().toUtf8());
    }
}

void TDBStorage::SelectLastSeqNo(TQueryData& query)
{
    if (query.Parameters.isEmpty())
        RaiseStoreError(ErrorInvalidRequest);
    const unsigned kind = unsigned(TextToInt(query.Parameters[0]));
    if (Qmdataspace::DocumentKindToObjectType(kind) == 0)
        return;
    TGlobalContainer* table = FindContainer(32);
    if (!table)
        RaiseStoreError(ErrorNoTable);
    for (unsigned i = table->Count(); i-- > 0;) {
        auto* data = dynamic_cast<Qmdataspace::TBasicDocumentData*>(table->GetObject(i));
        if (data && data->Kind.GetValue() == kind && !data->Number.IsBlank()) {
            query.Rows.append(data->Number.AsString().toUtf8());
            return;
        }
    }
}

void TDBStorage::SelectInternalReceipts(TQueryData& query)
{
    AddResultColumn(query, 721, 3, Caption("INTERNALRECEIPT_ID"));
    AddResultColumn(query, 663, 6, Caption("BASICDOCUMENTDATA_SEQ_NO"));
    AddResultColumn(query, 664, 8, Caption("BASICDOCUMENTDATA_ISSUE_DATE"));
    AddResultColumn(query, 704, 8, Caption("INTERNALRECEIPTDATA_TRANSACTION_DATE"));
    AddResultColumn(query, 703, 6, Caption("INTERNALRECEIPTDATA_TITLE"));
    AddResultColumn(query, 702, 5, Caption("INTERNALRECEIPTDATA_AMOUNT"));
    AddResultColumn(query, 665, 1, Caption("BASICDOCUMENTDATA_BOOK_ITEM"));
    ForEachListedReceipt<Qmdataspace::TInternalReceipt>(
        *this, query, 35,
        [&query](uint32_t id, const Qmdataspace::TBasicDocumentData& data, const Qmdataspace::TInternalReceiptData& own) {
            query.Rows.append(IdCell(id));
            query.Rows.append(data.Number.AsUtf8String());
            query.Rows.append(data.IssueDate.AsUtf8String());
            query.Rows.append(own.TransactionDate.AsUtf8String());
            query.Rows.append(own.Title.AsUtf8String());
            query.Rows.append(own.Amount.AsUtf8String());
            query.Rows.append(data.BookItemId.GetValue() == BookItemAllBits ? "1" : "0");
        });
}

void TDBStorage::SelectCostUpdateReceipts(TQueryData& query)
{
    AddResultColumn(query, 1091, 3, Caption("COSTUPDATERECEIPT_ID"));
    AddResultColumn(query, 663, 6, Caption("BASICDOCUMENTDATA_SEQ_NO"));
    AddResultColumn(query, 664, 8, Caption("BASICDOCUMENTDATA_ISSUE_DATE"));
    AddResultColumn(query, 1072, 12, Caption("COSTUPDATERECEIPTDATA_UPDATE_MONTH"));
    AddResultColumn(query, 1075, 6, Caption("COSTUPDATERECEIPTDATA_INVOICE"));
    AddResultColumn(query, 1074, 5, Caption("COSTUPDATERECEIPTDATA_AMOUNT"));
    AddResultColumn(query, 665, 1, Caption("BASICDOCUMENTDATA_BOOK_ITEM"));
    ForEachListedReceipt<Qmdataspace::TCostUpdateReceipt>(
        *this, query, 51,
        [&query](uint32_t id, const Qmdataspace::TBasicDocumentData& data,
                 const Qmdataspace::TCostUpdateReceiptData& own) {
            query.Rows.append(IdCell(id));
            query.Rows.append(data.Number.AsUtf8String());
            query.Rows.append(data.IssueDate.AsUtf8String());
            query.Rows.append(QString::number(own.UpdateMonth.GetValue()).rightJustified(2, QLatin1Char('0')).toUtf8() +
                              "." + QByteArray::number(own.UpdateYear.GetValue()));
            query.Rows.append(own.Invoice.AsUtf8String());
            query.Rows.append(own.Amount.AsUtf8String());
            query.Rows.append(data.BookItemId.GetValue() == BookItemAllBits ? "1" : "0");
        });
}

void TDBStorage::SelectVatRegister(TQueryData& query)
{
    if (query.Parameters.size() < 5)
        RaiseStoreError(ErrorNoTable);
    const int kind = TextToInt(query.Parameters[0]);
    const bool sales = kind == 1;
    const bool purchaseKind2 = kind == 2;
    AddResultColumn(query, 482, 6, Caption("VATREGISTERRECORD_SERIAL_NO"));
    if (sales) {
        AddResultColumn(query, 483, 8, Caption("VATREGISTERRECORD_DATE_OF_ISSUE"));
        AddResultColumn(query, 498, 8, Caption("VATREGISTERRECORD_DATE_OF_SALE"));
    } else {
        AddResultColumn(query, 500, 8, Caption("VATREGISTERRECORD_RECEPTION_DATE"));
        AddResultColumn(query, 499, 8, Caption("VATREGISTERRECORD_VAT_DATE"));
    }
    AddResultColumn(query, 485, 6, Caption("VATREGISTERRECORD_CUSTOMER_NAME"));
    AddResultColumn(query, 486, 6, Caption("VATREGISTERRECORD_CUSTOMER_ADDRESS"));
    AddResultColumn(query, 487, 6, Caption("VATREGISTERRECORD_CUSTOMER_NIP"));
    AddResultColumn(query, 492, 5, Caption("VATREGISTERRECORD_TOTAL_NET"));
    AddResultColumn(query, 493, 5, Caption("VATREGISTERRECORD_TOTAL_TAX"));
    AddResultColumn(query, 494, 5, Caption("VATREGISTERRECORD_TOTAL_GROSS"));
    AddResultColumn(query, 488, 12, Caption("VATREGISTERRECORD_TAX_RATE"));
    AddResultColumn(query, 489, 5, Caption("VATREGISTERRECORD_NET_VALUE"));
    AddResultColumn(query, 490, 5, Caption("VATREGISTERRECORD_TAX_AMOUNT"));
    AddResultColumn(query, 491, 5, Caption("VATREGISTERRECORD_GROSS_VALUE"));
    if (purchaseKind2) {
        AddResultColumn(query, 495, 3, Caption("VATREGISTERRECORD_SALES_TYPE"));
        AddResultColumn(query, 501, 3, Caption("VATREGISTERRECORD_SALES_TYPE_VALUE"));
    }
    AddResultColumn(query, 496, 3, Caption("VATREGISTERRECORD_BOOK_ITEM_POS"));

    const TDateTime first = DBStrToDate(query.Parameters[1]);
    const TDateTime last = DBStrToDate(query.Parameters[2]);
    TGlobalContainer* books = FindContainer(21);
    if (!books)
        RaiseStoreError(ErrorNoTable);
    std::vector<int> bookIds;
    SplitTextToInts(QLatin1Char(';'), query.Parameters[3], bookIds);
    const uint32_t mask = uint32_t(TextToInt(query.Parameters[4]));
    // The register reads the stored entries in place: copying ten books of entries with their
    // customers out of the store cost far more than the rows. Full objects of each class name
    // the tables and link columns, as they do when a book is retrieved.
    const Qmdataspace::TBook bookShape;
    const Qmdataspace::TBookMonth monthShape;
    const Qmdataspace::TBookItem entryShape;
    const Qmdataspace::TVatRecord recordShape;
    std::vector<TBasicDataObject*> months, entries, items;
    for (unsigned b = 0; b < books->Count(); ++b) {
        const auto* book = dynamic_cast<const Qmdataspace::TBook*>(books->GetObject(b));
        if (!book || std::find(bookIds.begin(), bookIds.end(), int(book->GetId())) == bookIds.end())
            continue;
        if (!book->VatTaxable.GetValue())
            continue;
        StoredListItems(*this, book->GetId(), book->GetTypeId(), *bookShape.GetMonths(), months);
        for (const TBasicDataObject* month : months) {
            StoredListItems(*this, month->GetId(), month->GetTypeId(), *monthShape.GetItems(), entries);
            for (const TBasicDataObject* stored : entries) {
                const auto* entry = dynamic_cast<const Qmdataspace::TBookItem*>(stored);
                const auto* record = entry ? dynamic_cast<const Qmdataspace::TVatRecord*>(
                                                 StoredSubObject(*this, *entry, *entryShape.GetVatRecord()))
                                           : nullptr;
                if (!record || record->OutsideVat.GetValue() || record->VatDate < first || record->VatDate > last ||
                    (record->Qualification.GetValue() & mask) == 0)
                    continue;
                StoredListItems(*this, record->GetId(), record->GetTypeId(), *recordShape.GetItems(), items);
                if (items.empty())
                    continue;
                Currency net, tax, gross;
                for (const TBasicDataObject* item : items) {
                    const auto& vat = static_cast<const Qmdataspace::TVatItem&>(*item);
                    net += vat.Net.GetValue();
                    tax += vat.Vat.GetValue();
                    gross += vat.Gross.GetValue();
                }
                const auto* customer = dynamic_cast<const Qmdataspace::TCustomer*>(
                    StoredSubObject(*this, *entry, *entryShape.GetCustomer()));
                for (const TBasicDataObject* stored : items) {
                    const auto& item = static_cast<const Qmdataspace::TVatItem&>(*stored);
                    query.Rows.append(entry->DocumentNumber.AsUtf8String());
                    if (sales) {
                        query.Rows.append(record->IssueDate.AsUtf8String());
                        query.Rows.append(record->SaleDate.AsUtf8String());
                    } else {
                        query.Rows.append(record->ReceptionDate.AsUtf8String());
                        query.Rows.append(record->VatDate.AsUtf8String());
                    }
                    query.Rows.append(customer ? customer->Name.AsUtf8String() : QByteArray(""));
                    query.Rows.append(customer ? customer->Address.AsUtf8String() : QByteArray(""));
                    query.Rows.append(customer ? customer->VatId.AsUtf8String() : QByteArray(""));
                    query.Rows.append(AmountCell(net));
                    query.Rows.append(AmountCell(tax));
                    query.Rows.append(AmountCell(gross));
                    // The totals are the engine's own sums; the item's rate and amounts are its
                    // stored values and keep their property text form.
                    query.Rows.append(item.Rate.AsUtf8String());
                    query.Rows.append(item.Net.AsUtf8String());
                    query.Rows.append(item.Vat.AsUtf8String());
                    query.Rows.append(item.Gross.AsUtf8String());
                    if (purchaseKind2) {
                        const uint32_t salesType = record->SalesType.GetValue();
                        query.Rows.append(QByteArray::number(salesType));
                        // A sales type outside 1-3 gets an empty text cell.
                        query.Rows.append(salesType == 1   ? QByteArray("opodatk.")
                                          : salesType == 2 ? QByteArray("zwoln.")
                                          : salesType == 3 ? QByteArray("opodatk. / zwoln.")
                                                           : QByteArray());
                    }
                    query.Rows.append(entry->Position.AsUtf8String());
                }
            }
        }
    }
}

} // namespace Dbstorage
