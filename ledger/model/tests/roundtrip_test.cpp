// Every ledger type reads back from its binary record exactly as it was written, and reads
// older records with the defaults of the columns they did not have.
#include "datacore/basicobjectlist.h"
#include "datacore/objectproperty.h"
#include "datacore/dataserverlink.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/company.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/model/vatrecord.h"
#include "ledgertest.h"

#include <QBuffer>

#include <memory>

using namespace Qmdataspace;
using Ledgertest::BinaryOf;
using Ledgertest::LedgerTest;
using Ledgertest::ValuesOf;

namespace {

const uint16_t StoredTypes[] = {16, 17, 18, 19, 20, 21, 22, 23, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 50, 51};

std::unique_ptr<TBasicDataObject> ReadBack(uint16_t type, const QByteArray& bytes, const QByteArray& sign)
{
    std::unique_ptr<TBasicDataObject> copy(TDataObjectFactory::CreateByType(type, true));
    QByteArray data(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    copy->ReadBinary(buffer, sign);
    EXPECT_TRUE(buffer.atEnd()) << type;
    return copy;
}


class RoundTrip : public LedgerTest {};

TEST_F(RoundTrip, EveryTypeThroughFullXmlUnchanged)
{
    for (uint16_t type : StoredTypes) {
        std::unique_ptr<TBasicDataObject> original(TDataObjectFactory::CreateByType(type, false));
        uint32_t nextId = 100;
        Ledgertest::FillTree(*original, nextId, [](TBasicDataObject& o) { Ledgertest::FillDistinctValues(o); });
        Ledgertest::ExpectFullXmlReadsBack(*original);
    }
}

TEST_F(RoundTrip, ABookAttachesItsMonthsBeforeItsCompanyAndACompanyItsPartnersBeforeItsContributions)
{
    TBook book;
    ASSERT_EQ(book.GetSubObjectCount(), 2u);
    EXPECT_EQ(book.GetSubObject(0), book.GetMonths());
    EXPECT_EQ(book.GetSubObject(1), book.GetCompany());
    const TCompany& company = *book.GetCompany();
    ASSERT_EQ(company.GetSubObjectCount(), 2u);
    EXPECT_EQ(company.GetSubObject(0), company.GetPartners());
    EXPECT_EQ(company.GetSubObject(1), company.GetContributions());
}

TEST_F(RoundTrip, EveryTypeThroughBinaryUnchanged)
{
    for (uint16_t type : StoredTypes) {
        std::unique_ptr<TBasicDataObject> original(TDataObjectFactory::CreateByType(type, false));
        Ledgertest::FillDistinctValues(*original);
        std::unique_ptr<TBasicDataObject> copy = ReadBack(type, BinaryOf(*original), CurrentContainerSign());
        EXPECT_EQ(ValuesOf(*copy), ValuesOf(*original)) << type;
    }
}

TEST_F(RoundTrip, CostUpdateYearKeepsItsOwnColumnAndStoredPlace)
{
    TCostUpdateReceiptData data;
    data.UpdateMonth.SetValue(3);
    data.UpdateYear.SetValue(2017);
    // Reached by column, the year is no longer shadowed by the month.
    EXPECT_EQ(data.GetPropertyByColumn(1072)->AsString(), "3");
    EXPECT_EQ(data.GetPropertyByColumn(1073)->AsString(), "2017");
    // The record keeps the stored order: id, month, year, amount...
    const QByteArray bytes = BinaryOf(data);
    ASSERT_GE(bytes.size(), 12);
    EXPECT_EQ(uint8_t(bytes[4]), 3);
    EXPECT_EQ(uint8_t(bytes[8]) | uint8_t(bytes[9]) << 8, 2017);
    TBasicDataObject::TDBFields fields;
    data.GetFields(fields);
    TCostUpdateReceiptData other;
    other.SetFields(fields);
    EXPECT_EQ(other.UpdateYear.GetValue(), 2017u);
    EXPECT_EQ(other.UpdateMonth.GetValue(), 3u);
}

TEST_F(RoundTrip, OlderDataKeepsTheDefaultsOfNewerColumns)
{
    SetToday(2020, 2, 29);
    TVatRecord record;
    record.SpecialQualifications.SetValue(5);
    record.SaleDate.SetAsString("2018-01-01");
    record.ReceptionDate.SetAsString("2018-01-02");

    auto old = ReadBack(43, BinaryOf(record, "QM400MOR17"), "QM400MOR17");
    auto* oldRecord = dynamic_cast<TVatRecord*>(old.get());
    EXPECT_EQ(oldRecord->SpecialQualifications.GetValue(), 48u);
    EXPECT_EQ(oldRecord->SaleDate.AsString(), "2020-02-29");
    EXPECT_EQ(oldRecord->ReceptionDate.AsString(), "2020-02-29");

    auto newer = ReadBack(43, BinaryOf(record, "QM410MOR17"), "QM410MOR17");
    EXPECT_EQ(dynamic_cast<TVatRecord*>(newer.get())->SpecialQualifications.GetValue(), 5u);

    TCompany company(nullptr, 0, true);
    company.Email.SetValue("biuro@example.pl");
    auto oldCompany = ReadBack(22, BinaryOf(company, "QM420MOR17"), "QM420MOR17");
    EXPECT_TRUE(dynamic_cast<TCompany*>(oldCompany.get())->Email.IsEmpty());

    TBook book(nullptr, 0, true);
    book.InitialResearchCosts.SetAsString("99.00");
    auto oldBook = ReadBack(21, BinaryOf(book, "QM310MOR16"), "QM310MOR16");
    EXPECT_EQ(dynamic_cast<TBook*>(oldBook.get())->InitialResearchCosts.GetValue(), Currency());

    TBookItem item(nullptr, 0, true);
    item.StockTaking.SetValue(true);
    item.StockTakingType.SetValue(3);
    item.ResearchDescription.SetValue("B+R");
    auto oldItem = ReadBack(18, BinaryOf(item, "QM500MOR18"), "QM500MOR18");
    auto* readItem = dynamic_cast<TBookItem*>(oldItem.get());
    EXPECT_FALSE(readItem->StockTaking.GetValue());
    EXPECT_EQ(readItem->StockTakingType.GetValue(), 0u);
    EXPECT_EQ(readItem->ResearchDescription.GetValue(), "B+R");
}

} // namespace
