#pragma once
// A stored sales register: nothing but its list of lines.
#include "datacore/basicdataobject.h"

namespace Zoreradarod {

class TSalesRegisterRecordsList;

class TSalesRegister : public TBasicDataObject {
public:
    // The list of lines is always made: a register without it has nothing to hold.
    explicit TSalesRegister(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0);

    TSalesRegisterRecordsList* GetRecords() const { return FRecords; }

private:
    TSalesRegisterRecordsList* FRecords;
};

} // namespace Zoreradarod
