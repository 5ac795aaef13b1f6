#pragma once
#include "datacore/itemslistbase.h"
#include "ledger/model/employee.h"

namespace Qmdataspace {

// The employees of the payroll, tied by the employees' column 930.
class TEmployeesList : public TItemsListBase<TEmployee, 44, 43> {
public:
    explicit TEmployeesList(TBasicDataObject* parent, uint16_t linkColumn = 930, uint32_t parentTypeColumn = 0)
        : TItemsListBase(parent, linkColumn, parentTypeColumn)
    {
    }
};

} // namespace Qmdataspace
