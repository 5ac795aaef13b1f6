#include "ledger/model/dbstorage.h"

#include "ledger/model/equipmentrecord.h"

#include "datacore/dataobjectfactory.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/model/vatrecord.h"
#include "storage/globalcontainer.h"
#include "storage/versionsigns.h"

#include <memory>

namespace Dbstorage {

namespace {

// The data sign with which VAT records began to store their sale (899) and reception (900)
// dates.
constexpr char VatRecordDatesSign[] = "QM500MOR18";

constexpr int BookItemType = 18;
constexpr int VatRecordType = 43;

struct TTableEntry {
    int TypeId;
    const char* SinceSign; // the archive sign since which archives hold the table
    const char* EntryName;
    int DirectoryType; // 0: the table has no directory
    uint32_t UniqueColumn; // 0: none
    uint32_t LinkColumn; // 0: no multi-index on a parent's id
};

// The schema of qm's data archive: the order is the order of the sections in the archive,
// so it never changes; a new table goes at the end with the archive sign that brings it.
constexpr TTableEntry Tables[] = {
    {16, "", "Data\\customers.dat", 17, 202, 0},
    {17, "", "Data\\customersdir.dat", 0, 0, 0},
    {18, "", "Data\\bookitems.dat", 0, 0, 232},
    {19, "", "Data\\vatitems.dat", 0, 0, 262},
    {20, "", "Data\\bookmonths.dat", 0, 0, 282},
    {21, "", "Data\\books.dat", 0, 0, 0},
    {22, "", "Data\\companies.dat", 0, 0, 0},
    {23, "", "Data\\partners.dat", 0, 0, 402},
    {11, "", "Data\\remarks.dat", 0, 0, 0},
    {24, "", "Data\\equipmentrecorditems.dat", 0, 0, 450},
    {25, "", "Data\\equipmentrecords.dat", 0, 0, 0},
    {32, "", "Data\\basicdocumentdata.dat", 0, 0, 0},
    {33, "", "Data\\basicdocuments.dat", 0, 0, 0},
    {34, "", "Data\\internalreceiptdata.dat", 0, 0, 0},
    {35, "", "Data\\internalreceipts.dat", 0, 0, 0},
    {36, "", "Data\\bookitemtemplates.dat", 0, 0, 0},
    {37, "", "Data\\contributionmonths.dat", 0, 0, 767},
    {38, "", "Data\\contributions.dat", 0, 0, 0},
    {39, "", "Data\\fixedassetsrecords.dat", 0, 0, 0},
    {40, "", "Data\\fixedassets.dat", 0, 0, 840},
    {41, "", "Data\\depreciationyears.dat", 0, 0, 853},
    {42, "", "Data\\depreciationmonths.dat", 0, 0, 875},
    {43, "", "Data\\vatrecords.dat", 0, 0, 0},
    {44, "QM110MOR13_BCK", "Data\\employees.dat", 0, 0, 930},
    {45, "QM110MOR13_BCK", "Data\\salaries.dat", 0, 0, 0},
    {46, "QM110MOR13_BCK", "Data\\employeecontributionmonths.dat", 0, 0, 990},
    {47, "QM110MOR13_BCK", "Data\\employeecontributionyears.dat", 0, 0, 1003},
    {48, "QM110MOR13_BCK", "Data\\payrolls.dat", 0, 0, 0},
    {49, "QM110MOR13_BCK", "Data\\incidentalsalaryitems.dat", 0, 0, 1058},
    {50, "QM120MOR13_BCK", "Data\\costupdatereceiptdata.dat", 0, 0, 0},
    // Singular, unlike the rest: the name archives have always carried.
    {51, "QM120MOR13_BCK", "Data\\costupdatereceipt.dat", 0, 0, 0},
};

const TVersionSigns& KnownArchiveSigns()
{
    static const TVersionSigns signs(Qmdataspace::ArchiveSigns());
    return signs;
}

} // namespace

TDBStorage::TDBStorage()
{
    RegisterTables();
}

TDBStorage::~TDBStorage() = default;

void TDBStorage::RegisterTables()
{
    for (const TTableEntry& entry : Tables) {
        TColsRange unique;
        if (entry.UniqueColumn != 0)
            unique.Include(entry.UniqueColumn);
        TGlobalContainer* table =
            RegisterContainer(entry.TypeId, QByteArray(entry.SinceSign), QString::fromLatin1(entry.EntryName),
                              entry.DirectoryType != 0, entry.DirectoryType, &unique);
        if (entry.LinkColumn != 0)
            table->AddIndex(entry.LinkColumn);
    }
}

bool TDBStorage::IsKnownArchiveSign(const QByteArray& sign) const
{
    return KnownArchiveSigns().IsKnown(sign);
}

bool TDBStorage::IsArchiveSignNotOlder(const QByteArray& sinceSign, const QByteArray& archiveSign) const
{
    return KnownArchiveSigns().IsNotOlder(sinceSign, archiveSign);
}

void TDBStorage::ReadArchive(QIODevice& stream)
{
    FRepairPending = false;
    TDBStorageCore::ReadArchive(stream);
}

void TDBStorage::AfterContainerRead(TGlobalContainer& table)
{
    if (table.GetTypeId() != VatRecordType)
        return;
    if (TDataObjectFactory::ColumnStored(VatRecordDatesSign, table.GetContainerInformation().Sign))
        return;
    // Older data held only the VAT date and the issue date. The reception date of a purchase
    // was its issue date; the sale date is the event date of the entry that owns the record,
    // which only the book entries' table knows (AfterLoad).
    FRepairPending = true;
    for (unsigned i = 0; i < table.Count(); ++i) {
        auto* record = dynamic_cast<Qmdataspace::TVatRecord*>(table.GetObject(i));
        if (!record)
            continue;
        record->ReceptionDate.SetValue(record->IssueDate.GetValue());
        record->SaleDate.SetValue(TDateTime(0));
    }
}

void TDBStorage::AfterLoad(const TArchiveInformation&)
{
    if (!FRepairPending)
        return;
    FRepairPending = false;
    RepairVatRecordSaleDates();
}

void TDBStorage::RepairVatRecordSaleDates()
{
    TGlobalContainer* items = FindContainer(BookItemType);
    TGlobalContainer* records = FindContainer(VatRecordType);
    if (!items || !records)
        return;
    // In table order, so when several entries name one record the last of them wins.
    for (unsigned i = 0; i < items->Count(); ++i) {
        auto* item = dynamic_cast<Qmdataspace::TBookItem*>(items->GetObject(i));
        if (!item || item->VatRecordId.GetValue() == 0)
            continue;
        auto* record = dynamic_cast<Qmdataspace::TVatRecord*>(records->FindById(item->VatRecordId.GetValue()));
        if (record)
            record->SaleDate.SetValue(item->EventDate.GetValue());
    }
}

TDBStorage* GetDBStorage()
{
    static TDBStorage* storage = nullptr;
    if (!storage) {
        auto created = std::make_unique<TDBStorage>();
        storage = created.release();
    }
    return storage;
}

void AfterStorageLoaded()
{
    Qmdataspace::ForgetEquipmentRecord();
}

} // namespace Dbstorage
