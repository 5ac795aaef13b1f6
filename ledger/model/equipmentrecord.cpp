#include "ledger/model/equipmentrecord.h"

#include "ledger/model/dataserverobjectrequests.h"
#include "ledger/model/equipmentrecorditemslist.h"
#include "ledger/model/objectrequests.h"

#include <memory>

namespace Qmdataspace {

TEquipmentRecord::TEquipmentRecord(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(TypeId, parent, linkColumn, referential)
{
    if (!flat)
        FItems = new TEquipmentRecordItemsList(this, 450);
    // There is exactly one record per company data folder.
    SetId(1);
}

void CreateEquipmentRecordIfMissing(TObjectRequests& requests)
{
    TEquipmentRecord record;
    if (!requests.ObjectExists(TEquipmentRecord::TypeId, record.GetId()))
        requests.Insert(record);
}

void CreateEquipmentRecordIfMissing()
{
    CreateEquipmentRecordIfMissing(DataServerObjectRequests());
}

namespace {

std::unique_ptr<TEquipmentRecord>& ProcessWideEquipmentRecord()
{
    static std::unique_ptr<TEquipmentRecord> record;
    return record;
}

} // namespace

TEquipmentRecord& GetEquipmentRecord(TObjectRequests& requests)
{
    std::unique_ptr<TEquipmentRecord>& record = ProcessWideEquipmentRecord();
    if (!record) {
        auto fresh = std::make_unique<TEquipmentRecord>();
        CreateEquipmentRecordIfMissing(requests);
        record = std::move(fresh);
    }
    return *record;
}

TEquipmentRecord& GetEquipmentRecord()
{
    return GetEquipmentRecord(DataServerObjectRequests());
}

void ForgetEquipmentRecord()
{
    // Callers take the record afresh for each use, so none holds the former one across a load.
    ProcessWideEquipmentRecord().reset();
}

} // namespace Qmdataspace
