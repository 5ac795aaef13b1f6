#pragma once
// What the tests of the customer, product and stock queries share: the invoice model's
// factory current (the previous one back afterwards), Polish regional settings, a store of
// their own, builders of its objects and the run of a query with its cells read by column.
#include "querytestsupport.h"
#include "billvault/queries/queryengine.h"
#include "billvault/store/dbstorage.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/datetime.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "platform/os/clock.h"
#include "platform/os/regionalsettings.h"
#include "storage/basicobjectlistaccess.h"
#include "storage/objectlistaccess.h"
#include "storage/querydata.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace Masterdatatest {

class MasterDataQueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedFactory = Querytest::MakeQueryTestFactoryCurrent();
        Platform::SetFixedDateTime(QDateTime(QDate(2019, 3, 20), QTime(10, 0)));
        Platform::SetRegionalSettings(Platform::RegionalSettings::Polish());
        Store = std::make_unique<Dbstorage::TDBStorage>();
    }

    void TearDown() override
    {
        Store.reset();
        Platform::ResetRegionalSettings();
        Platform::ResetClock();
        if (FSavedFactory)
            TDataObjectFactory::MakeCurrent(FSavedFactory);
    }

    Dbstorage::TQueryData Run(uint32_t id, const QList<QString>& parameters = {}) const
    {
        Dbstorage::TQueryData query;
        query.QueryId = id;
        query.Parameters = parameters;
        Dbstorage::ExecuteOrdwellQuery(*Store, query);
        return query;
    }

    // The store error code the query fails with; 0 when it runs.
    uint32_t FailureOf(uint32_t id, const QList<QString>& parameters = {}) const
    {
        try {
            Run(id, parameters);
        } catch (uint32_t code) {
            return code;
        }
        return 0;
    }

    // The cells of one column, row after row, the column found by its number.
    static QList<QByteArray> ColumnOf(const Dbstorage::TQueryData& query, const QByteArray& column, int occurrence = 0)
    {
        const qsizetype width = query.ColumnNumbers.size();
        qsizetype at = -1;
        for (int n = 0; n <= occurrence; ++n)
            at = query.ColumnNumbers.indexOf(column, at + 1);
        QList<QByteArray> values;
        if (at < 0 || width == 0)
            return values;
        for (qsizetype row = 0; row + width <= query.Rows.size(); row += width)
            values.append(query.Rows[row + at]);
        return values;
    }

    // One row, all its cells.
    static QList<QByteArray> RowOf(const Dbstorage::TQueryData& query, qsizetype row)
    {
        const qsizetype width = query.ColumnNumbers.size();
        return query.Rows.mid(row * width, width);
    }

    // Ids as the cells show them.
    static QList<QByteArray> Ids(std::initializer_list<uint32_t> ids)
    {
        QList<QByteArray> texts;
        for (uint32_t id : ids)
            texts.append(QByteArray::number(id));
        return texts;
    }

    static qsizetype RowCount(const Dbstorage::TQueryData& query)
    {
        return query.ColumnNumbers.isEmpty() ? 0 : query.Rows.size() / query.ColumnNumbers.size();
    }

    std::unique_ptr<Dbstorage::TDBStorage> Store;

private:
    TDataObjectFactory* FSavedFactory = nullptr;
};

} // namespace Masterdatatest
