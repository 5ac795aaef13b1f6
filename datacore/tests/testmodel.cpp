#include "testmodel.h"

namespace Testmodel {

namespace {

int SignOrdinal(const QByteArray& sign)
{
    int ordinal = 0;
    for (const char* known : Signs) {
        ++ordinal;
        if (sign == known)
            return ordinal;
    }
    return 0;
}

} // namespace

TBasicDataObject* TTestFactory::CreateObject(uint16_t typeId, bool flat)
{
    switch (typeId) {
    case RecordType: return new TTestRecord(nullptr, 0, flat);
    case PartType: return new TTestPart();
    default: return nullptr;
    }
}

bool TTestFactory::ColumnExistsInVersion(const QByteArray& columnSign, const QByteArray& storedSign)
{
    if (columnSign.isEmpty())
        return true;
    if (columnSign == "TMP")
        return false;
    return SignOrdinal(storedSign) >= SignOrdinal(columnSign);
}

bool TTestFactory::IsKnownSignature(const QByteArray& sign)
{
    return SignOrdinal(sign) != 0;
}

TTestFactory* UseTestFactory()
{
    static TTestFactory factory;
    TDataObjectFactory::Register(&factory);
    TDataObjectFactory::MakeCurrent(&factory);
    return &factory;
}

TTestRecord::TTestRecord(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(RecordType, parent, linkColumn, referential)
{
    if (!flat)
        new TTestPart(this, 3005);
}

TTestPart::TTestPart(TBasicDataObject* parent, uint16_t linkColumn, bool referential)
    : TBasicDataObject(PartType, parent, linkColumn, referential)
{
}

TTestList::TTestList(TBasicDataObject* parent, uint16_t linkColumn)
    : TBasicDataObject(PartType, parent, linkColumn, false)
{
}

TTestPart* TTestList::AddItem()
{
    auto* item = new TTestPart();
    item->SetParent(this);
    Items.push_back(item);
    return item;
}

} // namespace Testmodel
