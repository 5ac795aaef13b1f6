/*
 * Builds a small select result and answers queries with it in place of a real data server.
 * SampleLists flattens the rows into the lists a query returns, a test stores them in Answer, and
 * ExecuteQuery hands them out while the link is installed. The other overrides throw instead of
 * pretending to work.
 */
#include "resultgridsample.h"

#include "platform/os/exception.h"

namespace Resultgridsample {

QList<TRow> SampleRows()
{
    return {
        {"2147483650", "Kowalski Jan", "2026-03-05", "1", "pierwsza\r\ndruga", "1234.5", "1518.44"},
        {"7", "Nowakowska Żaneta", "1970-01-01", "0", "", "0.1", "0.12"},
        {"12", "Kovalsky Łukasz", "2025-12-31", "1", "zwykła", "-20.25", "-24.91"},
    };
}

// The values run row by row with no separators, so the three column lists and the fields of TRow
// must keep one order and number. The second row's name lands at 1 * 7 + 1 = 8.
Datacore::TServerLists SampleLists(const QList<TRow>& rows)
{
    Datacore::TServerLists lists;
    lists.ColumnNumbers = {"1", "2", "3", "4", "5", "6", "7"};
    lists.Aliases = {"Id", "Nazwa", "Data", "Zapłacono", "Uwagi", "Netto", "Brutto"};
    lists.Types = {"3", "6", "8", "1", "10", "5", "5"};
    for (const TRow& row : rows)
        for (const QString& value : {row.Id, row.Name, row.Date, row.Paid, row.Notes, row.Net, row.Gross})
            lists.Values << value.toUtf8();
    return lists;
}

// The previous link is read before this one replaces it, so the destructor can put it back; nested
// links must therefore end in reverse order.
TQueryLink::TQueryLink() : FPrevious(Datacore::DataServerLink())
{
    Datacore::SetDataServerLink(this);
}

TQueryLink::~TQueryLink()
{
    Datacore::SetDataServerLink(FPrevious);
}

// Sort order, offset and row count are ignored: the whole Answer is returned on each run.
void TQueryLink::ExecuteQuery(uint32_t, bool, uint32_t, uint32_t, const QStringList&, Datacore::TServerLists& lists)
{
    ++Runs;
    lists = Answer;
}

void TQueryLink::LoadObject(TBasicDataObject&, unsigned)
{
    throw Exception(QStringLiteral("not used by the grid"));
}

uint32_t TQueryLink::InsertObject(TBasicDataObject&, const Dbstorage::TDuplicationInfo*, const uint32_t*)
{
    throw Exception(QStringLiteral("not used by the grid"));
}

void TQueryLink::UpdateObject(TBasicDataObject&, bool, const Dbstorage::TDuplicationInfo*)
{
    throw Exception(QStringLiteral("not used by the grid"));
}

void TQueryLink::DeleteObject(TBasicDataObject&)
{
    throw Exception(QStringLiteral("not used by the grid"));
}

void TQueryLink::ReleaseObject(TBasicDataObject&)
{
    throw Exception(QStringLiteral("not used by the grid"));
}

void TQueryLink::DeleteObjects(uint16_t, const std::vector<uint32_t>&)
{
    throw Exception(QStringLiteral("not used by the grid"));
}

QByteArray TQueryLink::IsInUseReply(uint16_t, const std::vector<uint32_t>&)
{
    throw Exception(QStringLiteral("not used by the grid"));
}

void TQueryLink::RaiseInvalidServerReply()
{
    throw Exception(QStringLiteral("Nieprawidłowa odpowiedź serwera."));
}

} // namespace Resultgridsample
