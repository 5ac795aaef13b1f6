#include "datacore/dataobjectfactory.h"

#include "datacore/commoncontainer.h"
#include "datacore/dictionary.h"
#include "datacore/memodictitem.h"

namespace {

struct Registry {
    CommonContainer<TDataObjectFactory> Factories;
    TDataObjectFactory* Current = nullptr;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

TDataObjectFactory& RequireCurrent()
{
    TDataObjectFactory* current = TheRegistry().Current;
    if (!current)
        throw Exception(QStringLiteral("No data object factory is registered."));
    return *current;
}

} // namespace

TDataObjectFactory::~TDataObjectFactory() = default;
EUnknownObjectType::~EUnknownObjectType() = default;

TBasicDataObject* TDataObjectFactory::CreateFrameworkObject(uint16_t typeId, bool)
{
    // Type 11, the memo dictionary entry, is the framework's own, whatever the model.
    if (typeId == TDictionary::MemoType)
        return new TMemoDictItem;
    return nullptr;
}

bool TDataObjectFactory::Register(TDataObjectFactory* factory)
{
    Registry& registry = TheRegistry();
    // The factories are process-wide objects of their models, never owned here.
    registry.Factories.SetOwnsItems(false);
    if (!factory || registry.Factories.IndexOf(factory) >= 0)
        return false;
    registry.Factories.Add(factory);
    if (!registry.Current)
        registry.Current = factory;
    return true;
}

bool TDataObjectFactory::MakeCurrent(TDataObjectFactory* factory)
{
    Registry& registry = TheRegistry();
    if (!factory || registry.Factories.IndexOf(factory) < 0)
        return false;
    registry.Current = factory;
    return true;
}

TDataObjectFactory* TDataObjectFactory::GetCurrent()
{
    return TheRegistry().Current;
}

TBasicDataObject* TDataObjectFactory::CreateByType(uint16_t typeId, bool flat)
{
    TDataObjectFactory* current = TheRegistry().Current;
    if (!current)
        return nullptr;
    if (TBasicDataObject* object = current->CreateFrameworkObject(typeId, flat))
        return object;
    return current->CreateObject(typeId, flat);
}

TBasicDataObject* TDataObjectFactory::CreateKnownType(uint16_t typeId, bool flat)
{
    TBasicDataObject* object = CreateByType(typeId, flat);
    if (!object)
        throw EUnknownObjectType(typeId);
    return object;
}

bool TDataObjectFactory::ColumnStored(const QByteArray& columnSign, const QByteArray& storedSign)
{
    return RequireCurrent().ColumnExistsInVersion(columnSign, storedSign);
}

bool TDataObjectFactory::SignatureKnown(const QByteArray& sign)
{
    return RequireCurrent().IsKnownSignature(sign);
}
