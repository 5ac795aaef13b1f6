#pragma once
// The equipment record ("Ewidencja wyposażenia") of a company data folder: one stored record
// (id 1) owning the list of equipment items.
#include "datacore/basicdataobject.h"

namespace Qmdataspace {

class TEquipmentRecordItemsList;
class TObjectRequests;

class TEquipmentRecord : public TBasicDataObject {
public:
    static constexpr uint16_t TypeId = 25;

    explicit TEquipmentRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                              bool referential = false);

    // None for a bare record.
    TEquipmentRecordItemsList* GetItems() const { return FItems; }

private:
    TEquipmentRecordItemsList* FItems = nullptr;
};

// Stores the record unless the store already holds it, so that the items always have their
// stored owner. Failures of the requests pass through.
void CreateEquipmentRecordIfMissing(TObjectRequests& requests);
// The same through the data server.
void CreateEquipmentRecordIfMissing();

// The process-wide record, built on the first call, which also stores it when missing; every
// later call returns the same object and asks the store nothing, until a load of the data file
// lets it go (ForgetEquipmentRecord). A first call whose request
// fails keeps no record, so the next call asks again. The items are not loaded: callers load
// the record when they need them.
TEquipmentRecord& GetEquipmentRecord(TObjectRequests& requests);
// The same through the data server.
TEquipmentRecord& GetEquipmentRecord();
// The next call builds (and, when missing, stores) the record anew: the loaded data is
// another company's, whose store may not hold the former record.
void ForgetEquipmentRecord();

} // namespace Qmdataspace
