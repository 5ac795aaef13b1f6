// The document number queries: numbered documents (36), last number (38), next number (39).
#include "querytestsupport.h"

#include "billvault/queries/queryengine.h"

#include "billvault/store/dbstorage.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/datetime.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "platform/testing/sanitized.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using Dbstorage::TQueryData;

class DocumentNumberQueries : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedFactory = TDataObjectFactory::GetCurrent();
        TDataObjectFactory::Register(Zoreradarod::GetFvDataObjectFactory());
        TDataObjectFactory::MakeCurrent(Zoreradarod::GetFvDataObjectFactory());
        FStore = std::make_unique<Dbstorage::TDBStorage>();
    }
    void TearDown() override
    {
        FStore.reset();
        TDataObjectFactory::MakeCurrent(FSavedFactory);
    }

    uint32_t AddData(unsigned type, const char* number, TDateTime issued, bool duplicate = false)
    {
        Zoreradarod::TBasicDocumentData data;
        data.DocumentType.SetValue(type);
        data.SerialNo.SetValue(QString::fromUtf8(number));
        data.DateOfIssue.SetValue(issued);
        data.Duplicate.SetValue(duplicate);
        FStore->InsertObjectTree(data);
        return data.GetId();
    }

    // The fourth value of every row of query 36.
    QList<QByteArray> ListedNumbers(const QList<QString>& parameters)
    {
        const TQueryData query = Querytest::RunOrdwellQuery(*FStore, 36, parameters);
        EXPECT_TRUE(query.ColumnNumbers.isEmpty());
        EXPECT_EQ(query.Rows.size() % 4, 0);
        QList<QByteArray> numbers;
        for (qsizetype at = 3; at < query.Rows.size(); at += 4)
            numbers.append(query.Rows[at]);
        return numbers;
    }

    uint32_t FailureOf(uint32_t id, const QList<QString>& parameters)
    {
        try {
            Querytest::RunOrdwellQuery(*FStore, id, parameters);
        } catch (uint32_t code) {
            return code;
        }
        return 0;
    }

    std::unique_ptr<Dbstorage::TDBStorage> FStore;

private:
    TDataObjectFactory* FSavedFactory = nullptr;
};

TEST_F(DocumentNumberQueries, NumberedDocumentsByTypesAndPeriod)
{
    const uint32_t first = AddData(1, "FV/1/2019", EncodeDate(2019, 1, 10));
    AddData(2, "FVK/1/2019", EncodeDate(2019, 2, 10));
    AddData(6, "PF/1/2018", EncodeDate(2018, 12, 10));
    AddData(1, "  ", EncodeDate(2019, 1, 11));
    AddData(1, "FV/1/2019", EncodeDate(2019, 1, 12), true);

    const TQueryData all = Querytest::RunOrdwellQuery(*FStore, 36, {});
    ASSERT_EQ(all.Rows.size(), 12);
    EXPECT_EQ(all.Rows.mid(0, 4), (QList<QByteArray>{"28", QByteArray::number(first), "1", "FV/1/2019"}));

    EXPECT_EQ(ListedNumbers({"1;2;99"}), (QList<QByteArray>{"FV/1/2019", "FVK/1/2019"}));
    EXPECT_TRUE(ListedNumbers({"abc"}).isEmpty());
    EXPECT_EQ(ListedNumbers({"2019-01-01", ""}).size(), 3) << "a period needs both dates";
    EXPECT_EQ(ListedNumbers({"2019-01-01", "2019-12-31"}), (QList<QByteArray>{"FV/1/2019", "FVK/1/2019"}));
    EXPECT_EQ(ListedNumbers({"6", "2018-01-01", "2018-12-10"}), (QList<QByteArray>{"PF/1/2018"}));
    EXPECT_EQ(ListedNumbers({"1", "2", "3", "4"}).size(), 3);
}

TEST_F(DocumentNumberQueries, LastNumberOfAType)
{
    AddData(1, "FV/1", EncodeDate(2019, 1, 10));
    AddData(1, "FV/2", EncodeDate(2019, 1, 11));
    AddData(1, "", EncodeDate(2019, 1, 12));
    AddData(7, "R/9", EncodeDate(2019, 1, 12));
    EXPECT_EQ(Querytest::RunOrdwellQuery(*FStore, 38, {"1"}).Rows, (QList<QByteArray>{"FV/2"}));
    EXPECT_TRUE(Querytest::RunOrdwellQuery(*FStore, 38, {"22"}).Rows.isEmpty());
    EXPECT_TRUE(Querytest::RunOrdwellQuery(*FStore, 38, {"0"}).Rows.isEmpty());
    EXPECT_TRUE(Querytest::RunOrdwellQuery(*FStore, 38, {"4"}).Rows.isEmpty());
    EXPECT_EQ(FailureOf(38, {}), Dbstorage::ErrorInvalidRequest);

    // Blank is empty after the trim of blanks and control characters: a no-break space is a
    // number, control characters alone are none.
    AddData(1, "\u00a0", EncodeDate(2019, 1, 13));
    EXPECT_EQ(Querytest::RunOrdwellQuery(*FStore, 38, {"1"}).Rows, (QList<QByteArray>{"\u00a0"}));
    AddData(1, "\x01\t", EncodeDate(2019, 1, 14));
    EXPECT_EQ(Querytest::RunOrdwellQuery(*FStore, 38, {"1"}).Rows, (QList<QByteArray>{"\u00a0"}));
}

TEST_F(DocumentNumberQueries, NextNumberOverEveryTypeThatFitsTheTemplate)
{
    AddData(1, "FV/7/2017", EncodeDate(2017, 1, 10));
    AddData(7, "FV/12/2017", EncodeDate(2017, 2, 10));
    AddData(1, "PF/40/2017", EncodeDate(2017, 2, 11));
    AddData(1, "FV/99/2016", EncodeDate(2016, 2, 11));
    struct TNextNumberCase {
        const char* Prefix;
        const char* Suffix;
        const char* Width;
        const char* Expected;
    };
    const TNextNumberCase cases[] = {
        {"FV/", "/#RRRR#", "3", "FV/013/2017"},
        {"FV/", "/#rrrr#", "0", "FV/13/2017"},
        {"FS/", "/#RRRR#", "3", "FS/001/2017"},
        {"FV/", "/#RRRR#", "32", "FV/00000000000000000000000000000013/2017"},
        {"FV/", "/#RRRR#", "40", "FV/0000000000000000000000000000000000000013/2017"},
        // The width is read as a 32-bit integer: 2^32 + 3 is 3.
        {"FV/", "/#RRRR#", "4294967299", "FV/013/2017"},
    };
    for (const TNextNumberCase& c : cases) {
        const TQueryData query = Querytest::RunOrdwellQuery(
            *FStore, 39, {"1", "2017-03-07", QString::fromUtf8(c.Prefix), QString::fromUtf8(c.Suffix), c.Width});
        EXPECT_EQ(query.Rows, (QList<QByteArray>{c.Expected})) << c.Prefix << c.Width;
    }
    EXPECT_TRUE(Querytest::RunOrdwellQuery(*FStore, 39, {"22", "2017-03-07", "FV/", "", "3"}).Rows.isEmpty());
    EXPECT_EQ(FailureOf(39, {"1", "2017-03-07", "FV/", ""}), Dbstorage::ErrorInvalidRequest);
    // Any width is padded to, however far beyond a document number's length.
    for (const int width : {1024, 1025, 1000000}) {
        const QList<QByteArray> rows =
            Querytest::RunOrdwellQuery(*FStore, 39, {"1", "2017-03-07", "FV/", "/#RRRR#", QString::number(width)}).Rows;
        EXPECT_EQ(rows, (QList<QByteArray>{"FV/" + QByteArray(width - 2, '0') + "13/2017"})) << width;
    }
    // A negative width asks for more characters than any text holds: refused.
    EXPECT_EQ(FailureOf(39, {"1", "2017-03-07", "FV/", "", "4294967295"}), Dbstorage::ErrorInvalidQueryParameters);
    EXPECT_EQ(FailureOf(39, {"1", "2017-03-07", "FV/", "", "-1"}), Dbstorage::ErrorInvalidQueryParameters);
}

// The address space of the process held to 1 GiB beyond what it uses now, while it lives.
class TAddressSpaceLimit {
public:
    TAddressSpaceLimit()
    {
        getrlimit(RLIMIT_AS, &FSaved);
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return;
        const rlim_t used = rlim_t(statm.readAll().split(' ').value(0).toULongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
        rlimit limited = FSaved;
        limited.rlim_cur = std::min<rlim_t>(FSaved.rlim_max, used + (rlim_t(1) << 30));
        FSet = setrlimit(RLIMIT_AS, &limited) == 0;
    }
    ~TAddressSpaceLimit() { setrlimit(RLIMIT_AS, &FSaved); }
    bool IsSet() const { return FSet; }

private:
    rlimit FSaved{};
    bool FSet = false;
};

// A width whose text the memory cannot hold fails as an invalid parameter, not as an
// allocation failure that would end the host.
TEST_F(DocumentNumberQueries, AWidthBeyondTheMemoryIsRefused)
{
    if (Qmtest::kAddressSanitized)
        GTEST_SKIP() << "the address sanitizer's allocator ends the program on a failed allocation";
    AddData(1, "FV/12/2017", EncodeDate(2017, 2, 10));
    uint32_t failure = 0;
    {
        const TAddressSpaceLimit limit;
        ASSERT_TRUE(limit.IsSet());
        failure = FailureOf(39, {"1", "2017-03-07", "FV/", "/#RRRR#", "2147483647"});
    }
    EXPECT_EQ(failure, Dbstorage::ErrorInvalidQueryParameters);
}

} // namespace
