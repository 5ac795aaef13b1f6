#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"

#include "billvault/store/dbstorage.h"

#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/fvdata.h"
#include "storage/globalcontainer.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"

#include <cmath>
#include <new>

namespace Dbstorage {

namespace {

constexpr int NumberedDocumentDataType = 20;
constexpr uint32_t NumberedDocumentsQuery = 36;
constexpr uint32_t LastNumberQuery = 38;
constexpr unsigned NumberedFirstDocumentType = 1;
constexpr unsigned NumberedLastDocumentType = 23;

const TGlobalContainer& NumberedDocumentDataTable(const TDBStorage& store)
{
    const TGlobalContainer* table = store.FindContainer(NumberedDocumentDataType);
    if (!table)
        RaiseStoreError(ErrorNoTable);
    return *table;
}

bool IsNumberBlank(const QString& number)
{
    return TrimControls(number).isEmpty();
}

// The codes of a ";" list, 1 to 23, as bits indexed by the code.
uint32_t NumberedDocumentTypeSet(const QString& list)
{
    uint32_t set = 0;
    for (const QString& piece : list.split(QLatin1Char(';'))) {
        const int code = TextToInt(piece);
        if (code >= int(NumberedFirstDocumentType) && code <= int(NumberedLastDocumentType))
            set |= uint32_t(1) << code;
    }
    return set;
}

void SelectNumberedDocuments(TDBStorage& store, TQueryData& query)
{
    uint32_t types = 0;
    for (unsigned code = NumberedFirstDocumentType; code <= NumberedLastDocumentType; ++code)
        types |= uint32_t(1) << code;
    double begin = 0;
    double end = 0;
    const qsizetype lines = query.Parameters.size();
    if (lines == 1 || lines == 3)
        types = NumberedDocumentTypeSet(query.Parameters[0]);
    if (lines == 2 || lines == 3) {
        begin = std::floor(double(DBStrToDate(query.Parameters[lines - 2])));
        end = std::floor(double(DBStrToDate(query.Parameters[lines - 1])));
    }
    const TGlobalContainer* table = store.FindContainer(NumberedDocumentDataType);
    if (!table)
        return;
    for (unsigned i = 0; i < table->Count(); ++i) {
        const auto* data = dynamic_cast<const Zoreradarod::TBasicDocumentData*>(table->GetObject(i));
        if (!data)
            continue;
        if (begin != 0 && end != 0) {
            const double issued = data->DateOfIssue.GetValue();
            if (issued < begin || issued > end)
                continue;
        }
        const QString number = data->SerialNo.GetValue();
        if (IsNumberBlank(number) || data->Duplicate.GetValue())
            continue;
        const uint32_t code = data->DocumentType.GetValue();
        if (code < NumberedFirstDocumentType || code > NumberedLastDocumentType || !(types & (uint32_t(1) << code)))
            continue;
        query.Rows.append(QByteArray::number(Zoreradarod::DocumentTypeToObjectType(code)));
        query.Rows.append(QByteArray::number(data->GetId()));
        query.Rows.append(QByteArray::number(code));
        query.Rows.append(number.toUtf8());
    }
}

void SelectLastNumber(TDBStorage& store, TQueryData& query)
{
    if (query.Parameters.isEmpty())
        RaiseStoreError(ErrorInvalidRequest);
    const unsigned code = unsigned(TextToInt(query.Parameters[0]));
    if (Zoreradarod::DocumentTypeToObjectType(code) == 0)
        return;
    const TGlobalContainer& table = NumberedDocumentDataTable(store);
    for (unsigned i = table.Count(); i-- > 0;) {
        const auto* data = dynamic_cast<const Zoreradarod::TBasicDocumentData*>(table.GetObject(i));
        if (!data || data->DocumentType.GetValue() != code)
            continue;
        const QString number = data->SerialNo.GetValue();
        if (IsNumberBlank(number))
            continue;
        query.Rows.append(number.toUtf8());
        return;
    }
}

void SelectNextNumber(TDBStorage& store, TQueryData& query)
{
    if (query.Parameters.size() < 5)
        RaiseStoreError(ErrorInvalidRequest);
    const unsigned code = unsigned(TextToInt(query.Parameters[0]));
    if (Zoreradarod::DocumentTypeToObjectType(code) == 0)
        return;
    const TDateTime date = DBStrToDate(query.Parameters[1]);
    const QString prefix = store.ExpandSeqNoTemplate(query.Parameters[2], date);
    const QString suffix = store.ExpandSeqNoTemplate(query.Parameters[3], date);
    // A width is a count of characters that the caller passes on unchecked: a negative one (an
    // unsigned padding of 4294967295 reads as -1) asks, compared as unsigned, for more
    // characters than any text holds, and fails as an invalid parameter.
    const int width = TextToInt(query.Parameters[4]);
    if (width < 0)
        RaiseStoreError(ErrorInvalidQueryParameters);
    const TGlobalContainer& table = NumberedDocumentDataTable(store);
    uint32_t highest = 0;
    for (unsigned i = 0; i < table.Count(); ++i) {
        const auto* data = dynamic_cast<const Zoreradarod::TBasicDocumentData*>(table.GetObject(i));
        if (!data)
            continue;
        const QString& number = data->SerialNo.GetValue();
        if (IsNumberBlank(number) || !store.MatchesSeqNoPattern(number, prefix, suffix))
            continue;
        const uint32_t running = uint32_t(store.ExtractSeqNo(number, prefix, suffix));
        if (running > highest)
            highest = running;
    }
    // Any width is padded to. Only one whose text the memory cannot hold is refused, as an
    // invalid parameter: the allocation failure would otherwise crash the host program.
    try {
        const QString next =
            QString::number(uint64_t(highest) + 1).rightJustified(qsizetype(width), QLatin1Char('0'));
        query.Rows.append((prefix + next + suffix).toUtf8());
    } catch (const std::bad_alloc&) {
        RaiseStoreError(ErrorInvalidQueryParameters);
    }
}

} // namespace

// Value queries: no columns, only the values the numbering actions of the server read.
void SelectDocumentNumbers(TDBStorage& store, TQueryData& query)
{
    if (query.QueryId == NumberedDocumentsQuery)
        SelectNumberedDocuments(store, query);
    else if (query.QueryId == LastNumberQuery)
        SelectLastNumber(store, query);
    else
        SelectNextNumber(store, query);
}

} // namespace Dbstorage
