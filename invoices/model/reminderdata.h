#pragma once
// The reminder's own data object: its appointed date and its records.
#include "invoices/model/fvsigns.h"

#include "datacore/basicdataobject.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TAppointedDate;
class TReminderRecordsList;

class TReminderData : public TBasicDataObject {
public:
    explicit TReminderData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                           bool referential = false);

    // Null for shallow data.
    TAppointedDate* GetAppointedDate() const { return FAppointedDate; }
    TReminderRecordsList* GetRecords() const { return FRecords; }

    TUnsignedIntegerProperty AppointedDateId{this, 0, 1252};
    TUnsignedIntegerProperty Value1253{this, 1, 1253, SignFV200MOR12};

private:
    TAppointedDate* FAppointedDate = nullptr;
    TReminderRecordsList* FRecords = nullptr;
};

} // namespace Zoreradarod
