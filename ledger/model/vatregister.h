#pragma once
// A VAT register of a period: the rows the store's register query builds, one per VAT item
// line of the book entries. Computed, never stored.
#include "datacore/basicdataobject.h"

namespace Qmdataspace {

class TVatRegisterRecordsList;

class TVatRegister : public TBasicDataObject {
public:
    static constexpr uint16_t TypeId = 26;

    // The rows list is always made: a register is only ever built whole.
    explicit TVatRegister(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0);

    TVatRegisterRecordsList* GetRecords() const { return FRecords; }

private:
    TVatRegisterRecordsList* FRecords;
};

} // namespace Qmdataspace
