#include "invoices/model/basicdocument.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/customer.h"

#include <algorithm>
#include <vector>

namespace Zoreradarod {

TBasicDocument::TBasicDocument(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(21, parent, linkColumn, referential)
{
    if (!shallow)
        FDocumentData = new TBasicDocumentData(this, 1832, false, false);
}

bool TBasicDocument::IsDuplicateOf(const TBasicDataObject& other) const
{
    auto* document = dynamic_cast<const TBasicDocument*>(&other);
    if (!document || !FDocumentData || !document->FDocumentData)
        return false;
    const TBasicDocumentData& mine = *FDocumentData;
    const TBasicDocumentData& theirs = *document->FDocumentData;
    if (mine.Duplicate.GetValue() || theirs.Duplicate.GetValue())
        return false;
    return mine.SerialNo.AsTrimmed().toLower() == theirs.SerialNo.AsTrimmed().toLower();
}

TCustomer* TBasicDocument::GetIssuer() const
{
    return FDocumentData ? FDocumentData->GetIssuer() : nullptr;
}

TCustomer* TBasicDocument::GetRecipient() const
{
    return FDocumentData ? FDocumentData->GetRecipient() : nullptr;
}

TActualIssuersList* TBasicDocument::GetActualIssuers() const
{
    return FDocumentData ? FDocumentData->GetActualIssuers() : nullptr;
}

unsigned TBasicDocument::GetMissingDataFlags() const
{
    return FDocumentData && FDocumentData->SerialNo.IsBlank() ? 1u : 0u;
}

bool TBasicDocument::IsInHomeCurrency() const
{
    if (!FDocumentData)
        return false;
    const TBasicDocumentData& data = *FDocumentData;
    return data.BaseCurrency.GetValue() == 1
        || (data.RecalcCurrency.GetValue() == 1 && data.RecalcBetweenCurrencies.GetValue());
}

bool TBasicDocument::HasHomeCurrencyRecalculation() const
{
    if (!FDocumentData)
        return false;
    const TBasicDocumentData& data = *FDocumentData;
    const uint32_t base = data.BaseCurrency.GetValue();
    const uint32_t second = data.RecalcCurrency.GetValue();
    return data.RecalcBetweenCurrencies.GetValue() && base != 0 && second != 0 && !(base == 1 && second == 1);
}

unsigned TBasicDocument::GetDocumentType() const
{
    return FDocumentData ? FDocumentData->DocumentType.GetValue() : 0u;
}

void TBasicDocument::FixDocumentType(uint32_t type, std::initializer_list<uint32_t> accepted)
{
    TUnsignedIntegerProperty* column = PresetDocumentType(type);
    if (!column)
        return;
    const std::vector<uint32_t> types(accepted);
    column->OnSet = [column, types](uint32_t* value) {
        if (std::find(types.begin(), types.end(), *value) == types.end())
            *value = column->GetValue();
    };
}

TUnsignedIntegerProperty* TBasicDocument::PresetDocumentType(uint32_t type)
{
    if (!FDocumentData)
        return nullptr;
    TUnsignedIntegerProperty& column = FDocumentData->DocumentType;
    column.OnSet = nullptr;
    column.SetValue(type);
    return &column;
}

unsigned PartyAndRecordMissingDataFlags(const TBasicDocument& document, bool allRecordsComplete)
{
    unsigned flags = allRecordsComplete ? 0u : 0x80u;
    if (const TCustomer* issuer = document.GetIssuer(); !issuer || !issuer->IsComplete())
        flags |= 8;
    if (const TCustomer* recipient = document.GetRecipient(); !recipient || !recipient->IsComplete())
        flags |= 0x10;
    return flags;
}

} // namespace Zoreradarod
