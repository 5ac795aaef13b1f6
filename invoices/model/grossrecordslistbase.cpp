#include "invoices/model/grossrecordslistbase.h"

#include "invoices/model/documentamounts.h"
#include "invoices/model/grossrecordbase.h"
#include "invoices/model/product.h"

#include "platform/os/ansicodec.h"

namespace Zoreradarod {

TGrossRecordBase* TGrossRecordsListBase::GetRecord(unsigned index) const
{
    return dynamic_cast<TGrossRecordBase*>(GetItem(index));
}

TGrossRecordBase* TGrossRecordsListBase::GetActiveRecord(unsigned n) const
{
    return dynamic_cast<TGrossRecordBase*>(GetActiveItem(n));
}

Currency TGrossRecordsListBase::GetGrossTotal() const
{
    Currency total;
    for (unsigned n = 0; n < GetActiveCount(); ++n)
        if (const TGrossRecordBase* line = GetActiveRecord(n))
            total += line->GetGrossAmount();
    return total;
}

Currency TGrossRecordsListBase::GetRecalcGrossTotal() const
{
    Currency total;
    for (unsigned n = 0; n < GetActiveCount(); ++n)
        if (const TGrossRecordBase* line = GetActiveRecord(n))
            total += line->GetRecalcGrossAmount();
    return total;
}

bool TGrossRecordsListBase::AreAllRecordsComplete() const
{
    for (unsigned n = 0; n < GetActiveCount(); ++n) {
        const TGrossRecordBase* line = GetActiveRecord(n);
        if (line && !line->IsComplete())
            return false;
    }
    return true;
}

void TGrossRecordsListBase::GetProductNames(QStringList& names, bool unique) const
{
    names.clear();
    for (unsigned n = 0; n < GetActiveCount(); ++n)
        if (const TGrossRecordBase* line = GetActiveRecord(n); line && line->GetProduct())
            AppendLineName(names, Platform::AnsiToString(Platform::StringToAnsi(line->GetProduct()->Name.GetValue())), unique);
}

} // namespace Zoreradarod
