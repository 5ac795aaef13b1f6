#pragma once
#include "ledger/model/bookmonth.h"
#include "datacore/itemslistbase.h"

namespace Qmdataspace {

// The twelve months of a book, tied by the months' column 282, in the order 1 to 12.
class TBookMonthsList : public TItemsListBase<TBookMonth, 20, 22> {
public:
    // Starts with twelve new months.
    explicit TBookMonthsList(TBasicDataObject* parent, uint16_t linkColumn = 282, uint32_t parentTypeColumn = 0);

    virtual TBook* GetBook() const;
    // Entries that are not deleted, over the months that are not deleted.
    virtual unsigned GetEntriesCount() const;
    virtual void RenumberAllPositions();
    virtual void SetClosedOnly(bool value);
    // The first live month with the number, or none.
    virtual TBookMonth* FindByMonth(int month) const;
    // Marks the months there are deleted and appends twelve new months numbered 1 to 12.
    virtual void CreateMonths();
};

} // namespace Qmdataspace
