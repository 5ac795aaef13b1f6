#pragma once
// The daily report's own data object: the date of the report, a setting that the report
// stores but no operation here reads, and the report's lines.
#include "datacore/basicdataobject.h"
#include "datacore/dateproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TDailyRecordsList;

class TDailyReportData : public TBasicDataObject {
public:
    explicit TDailyReportData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                              bool referential = false);

    // Null for shallow data.
    TDailyRecordsList* GetRecords() const { return FRecords; }

    TDateProperty ReportDate;
    TUnsignedIntegerProperty ReportSetting{this, 1, 623};

private:
    TDailyRecordsList* FRecords = nullptr;
};

} // namespace Zoreradarod
