#include "billvault/queries/queryframe.h"

#include "billvault/store/dbstorage.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "invoices/model/customer.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"

namespace Dbstorage {

void AddQueryColumn(TDBStorage& store, TQueryData& query, uint32_t column, int typeCode, const char* key)
{
    store.AddResultColumn(query, column, typeCode, key ? QDX_LngStrW("DBALIASES", key) : QString());
}

TDateTime QueryDateParameter(const TQueryData& query, qsizetype position)
{
    if (position >= query.Parameters.size())
        return TDateTime();
    const QString text = query.Parameters[position].trimmed();
    // "2018-01-31 23:59" means the day alone.
    return text.size() < 10 ? TDateTime() : DBStrToDate(text.left(10));
}

int QueryIntParameter(const TQueryData& query, qsizetype position)
{
    return position < query.Parameters.size() ? TextToInt(query.Parameters[position]) : 0;
}

const QString& RequiredQueryParameter(const TQueryData& query, qsizetype position)
{
    if (position >= query.Parameters.size())
        RaiseStoreError(ErrorInvalidQueryParameters);
    return query.Parameters[position];
}

QByteArray QueryDateText(TDateTime value)
{
    return DateToDBStr(value).toUtf8();
}

QByteArray QueryAmountText(Currency amount)
{
    return FloatToDBStr(double(amount.Val) * 0.0001, -1).toUtf8();
}

QByteArray QueryFlagText(bool value)
{
    return value ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

QByteArray QueryFixedText(double value)
{
    return FloatToFixedStr(value, -1).toUtf8();
}

void AppendQueryParty(TQueryData& query, const Zoreradarod::TCustomer* party)
{
    query.Rows.append(party ? party->Name.GetValue().toUtf8() : QByteArray());
    query.Rows.append(party ? party->Address.GetValue().toUtf8() : QByteArray());
    query.Rows.append(party ? party->Nip.GetValue().toUtf8() : QByteArray());
}

} // namespace Dbstorage
