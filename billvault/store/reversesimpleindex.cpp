#include "billvault/store/reversesimpleindex.h"

#include "datacore/basicdataobject.h"
#include "datacore/objectproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "foundation/numbers.h"
#include "storage/dbstoragecore.h"
#include "storage/globalcontainer.h"
#include "storage/maxindexsizeexceeded.h"

namespace Dbstorage {

namespace {

constexpr std::size_t ReverseIndexGrowStep = 1000;
constexpr uint32_t ReverseIndexInvoiceDataColumn = 1882;
// Regular, RR, margin, receipt and correcting invoices: the invoices that own invoice data.
constexpr int ReverseIndexInvoiceTypes[] = {28, 45, 35, 32, 58};

// The column's value as a number; false when it is no value an object id could be.
bool ReverseIndexValue(const TObjectProperty& property, uint32_t& value)
{
    if (const auto* plain = dynamic_cast<const TUnsignedIntegerProperty*>(&property)) {
        value = plain->GetValue();
        return value <= MaxIndexSize;
    }
    const int64_t number = TextToInt64(property.AsString());
    if (number < 0 || number > int64_t(MaxIndexSize))
        return false;
    value = uint32_t(number);
    return true;
}

} // namespace

bool TReverseSimpleIndex::Reserve(uint32_t value)
{
    if (value > MaxIndexSize)
        return false;
    if (value >= FEntries.size()) {
        const std::size_t length = (std::size_t(value) / ReverseIndexGrowStep + 1) * ReverseIndexGrowStep;
        FEntries.resize(length, nullptr);
    }
    return true;
}

void TReverseSimpleIndex::Clear()
{
    FEntries.clear();
    FEntries.shrink_to_fit();
    FMaximum = 0;
}

void TReverseSimpleIndex::Build(const TDBStorageCore& store, int typeId, uint32_t column)
{
    const TGlobalContainer* table = store.FindContainer(typeId);
    if (!table)
        return;
    int position = -1;
    for (unsigned i = 0; i < table->Count(); ++i) {
        TBasicDataObject* object = table->GetObject(i);
        if (!object)
            continue;
        // The column sits at the same position in every object of one type; looked up again
        // only when the object says otherwise.
        const TObjectProperty* property = position >= 0 && unsigned(position) < object->GetPropertyCount()
                                              ? object->GetProperty(unsigned(position))
                                              : nullptr;
        if (!property || property->GetColumn() != column) {
            position = object->GetPropertyIndex(column);
            if (position < 0)
                return;
            property = object->GetProperty(unsigned(position));
        }
        uint32_t value = 0;
        if (!ReverseIndexValue(*property, value) || !Reserve(value))
            continue;
        FEntries[value] = object;
        if (value > FMaximum)
            FMaximum = value;
    }
}

void TReverseSimpleIndex::BuildOverInvoices(const TDBStorageCore& store)
{
    for (int typeId : ReverseIndexInvoiceTypes)
        Build(store, typeId, ReverseIndexInvoiceDataColumn);
}

TBasicDataObject* TReverseSimpleIndex::Find(uint32_t value) const
{
    if (value > FMaximum || value >= FEntries.size())
        return nullptr;
    return FEntries[value];
}

} // namespace Dbstorage
