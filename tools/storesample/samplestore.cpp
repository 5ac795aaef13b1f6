/*
 * Builds an in-memory store of two record types, customers and entries, and fills it with
 * repeatable data computed from a running index. UseSampleModel makes current the factory that
 * creates empty records by type number, while the store's constructor sets the newest signs and
 * registers a container for each type. Generate then finds those containers by type and inserts
 * the records. Two sign tables, one for data and one for archives, answer the questions about
 * known signs and their age.
 */
#include "tools/storesample/samplestore.h"

#include "datacore/booleanproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"
#include "storage/globalcontainer.h"
#include "storage/storeerror.h"

namespace Storesample {

namespace {

// Each property is given its owner, a default value and a column number. The customer's numbers,
// 202 to 204, do not overlap with those of the entry.
class TSampleCustomer : public TBasicDataObject {
public:
    TSampleCustomer() : TBasicDataObject(CustomerType, nullptr, 0, false) {}
    TVarcharProperty Name{this, QString(), 202};
    TVarcharProperty Address{this, QString(), 203};
    TVarcharProperty VatId{this, QString(), 204};
};

class TSampleEntry : public TBasicDataObject {
public:
    TSampleEntry() : TBasicDataObject(EntryType, nullptr, 0, false) {}
    // The store's index on the entry container refers to this column by its number, 232; the two
    // must change together.
    TUnsignedIntegerProperty MonthId{this, 0, 232};
    TUnsignedIntegerProperty Position{this, 0, 233};
    TDateProperty Date{this, TDateTime(), 234};
    TVarcharProperty Description{this, QString(), 235};
    TVarcharProperty DocumentNumber{this, QString(), 236};
    TCurrencyProperty Sales{this, Currency(), 237};
    TCurrencyProperty OtherRevenues{this, Currency(), 238};
    TCurrencyProperty Purchases{this, Currency(), 240};
    TCurrencyProperty SideCosts{this, Currency(), 241};
    TCurrencyProperty Salaries{this, Currency(), 242};
    TUnsignedIntegerProperty CustomerId{this, 0, 243};
    TTextProperty Remarks{this, QString(), 245};
    // The only column here with a sign of its own. By ColumnExistsInVersion, data stored under
    // QM500MOR18 does not have it, while data under QM510MOR18 does.
    TBooleanProperty Stocktaking{this, false, 248, "QM510MOR18"};
};

} // namespace

// Listed from the oldest sign to the newest. New stores take their data sign from this table, and
// column checks compare ages by it.
const Dbstorage::TVersionSigns& DataSigns()
{
    static const Dbstorage::TVersionSigns signs{"QM100MOR12", "QM110MOR13", "QM120MOR13", "QM130MOR13",
                                                "QM200MOR14", "QM210MOR15", "QM300MOR16", "QM310MOR16",
                                                "QM400MOR17", "QM410MOR17", "QM420MOR17", "QM500MOR18",
                                                "QM510MOR18"};
    return signs;
}

// Kept apart from the data signs: an archive's sign is looked up only here, so a data sign without
// the _BCK ending is not a known archive sign.
const Dbstorage::TVersionSigns& ArchiveSigns()
{
    static const Dbstorage::TVersionSigns signs{"QM100MOR12_BCK", "QM110MOR13_BCK", "QM120MOR13_BCK"};
    return signs;
}

// Returns a new empty object, or null for a type number outside the sample model. The flag is
// ignored.
TBasicDataObject* TSampleFactory::CreateObject(uint16_t typeId, bool)
{
    switch (typeId) {
    case CustomerType: return new TSampleCustomer();
    case EntryType: return new TSampleEntry();
    default: return nullptr;
    }
}

bool TSampleFactory::ColumnExistsInVersion(const QByteArray& columnSign, const QByteArray& storedSign)
{
    // The column's sign is the lower bound: the column exists when the stored sign is the same or
    // newer.
    return DataSigns().IsNotOlder(columnSign, storedSign);
}

bool TSampleFactory::IsKnownSignature(const QByteArray& sign)
{
    return DataSigns().IsKnown(sign);
}

void UseSampleModel()
{
    // Static because the registry is handed its address, which has to stay valid after this
    // function returns.
    static TSampleFactory factory;
    TDataObjectFactory::Register(&factory);
    TDataObjectFactory::MakeCurrent(&factory);
}

TSampleStore::TSampleStore()
{
    SetDataSign(DataSigns().Newest());
    SetArchiveSign(ArchiveSigns().Newest());
    RegisterContainer(CustomerType, QByteArray(), QStringLiteral("Data\\customers.dat"), false, 0, nullptr);
    RegisterContainer(EntryType, QByteArray(), QStringLiteral("Data\\bookitems.dat"), false, 0, nullptr)->AddIndex(232);
}

// The sample store answers no queries: whatever is asked, the error for a missing table is raised.
void TSampleStore::ExecuteQuery(Dbstorage::TQueryData&)
{
    Dbstorage::RaiseStoreError(Dbstorage::ErrorNoTable);
}

bool TSampleStore::IsKnownArchiveSign(const QByteArray& sign) const
{
    return ArchiveSigns().IsKnown(sign);
}

bool TSampleStore::IsArchiveSignNotOlder(const QByteArray& since, const QByteArray& sign) const
{
    return ArchiveSigns().IsNotOlder(since, sign);
}

// The same count gives the same field values on every run: nothing random and no clock is used.
// The records are created with new and handed to the containers, and are not deleted here.
void Generate(TSampleStore& store, uint32_t entries)
{
    Dbstorage::TGlobalContainer* customers = store.FindContainer(CustomerType);
    Dbstorage::TGlobalContainer* items = store.FindContainer(EntryType);
    // The added one keeps the count above zero, so the modulo that links entries to customers
    // cannot divide by zero. 9 entries give 1 customer, 10 give 2 and 25 give 3.
    const uint32_t customerCount = entries / 10 + 1;
    for (uint32_t i = 0; i < customerCount; ++i) {
        auto* c = new TSampleCustomer();
        c->Name.SetAsString(QStringLiteral("Przedsiębiorstwo Handlowe %1 sp. z o.o.").arg(i));
        c->Address.SetAsString(QStringLiteral("ul. Długa %1, 00-950 Warszawa").arg(i % 200 + 1));
        c->VatId.SetAsString(QStringLiteral("PL52%1").arg(10000000 + i));
        customers->Insert(c);
    }
    for (uint32_t i = 0; i < entries; ++i) {
        auto* e = new TSampleEntry();
        // Month ids group entries in blocks of 500: entry 499 is month 1, position 500, and entry
        // 500 is month 2, position 1. They are independent of the calendar month in Date.
        e->MonthId.SetValue(i / 500 + 1);
        e->Position.SetValue(i % 500 + 1);
        // Days stop at 28 so that every combination is a valid date. Entry 13 gets 2024-02-14; the
        // zero padding keeps the year-month-day form.
        e->Date.SetAsString(QStringLiteral("2024-%1-%2").arg(i % 12 + 1, 2, 10, QChar(u'0')).arg(i % 28 + 1, 2, 10, QChar(u'0')));
        e->Description.SetAsString(QStringLiteral("Sprzedaż towarów handlowych"));
        e->DocumentNumber.SetAsString(QStringLiteral("FV %1/2024").arg(i + 1));
        // Sales run from 1000.50 to 9999.50 and purchases from 0.25 to 699.25, then repeat. The
        // amounts are built as text, so no floating-point rounding enters them.
        e->Sales.SetAsString(QString::number(1000 + i % 9000) + QStringLiteral(".50"));
        e->Purchases.SetAsString(QString::number(i % 700) + QStringLiteral(".25"));
        // Links run from 1 to customerCount. With 25 entries and 3 customers, entry 2 links to 3
        // and entry 3 to 1 again.
        e->CustomerId.SetValue(i % customerCount + 1);
        // Entries 0, 7, 14 and so on get a remark; the others keep the empty default.
        if (i % 7 == 0)
            e->Remarks.SetAsString(QStringLiteral("zapłacono przelewem"));
        items->Insert(e);
    }
}

} // namespace Storesample
