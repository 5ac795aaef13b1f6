#include "xml/xsdvaluefactory.h"

#include "xml/xsdnumericaltypes.h"
#include "xml/xsdstringtypes.h"

#include <algorithm>

TXsdValueFactory::TXsdValueFactory() = default;

TXsdValueFactory::~TXsdValueFactory()
{
    for (TXsdValueFactory* factory : FFactories)
        delete factory;
}

TXsdValue* TXsdValueFactory::CreateValue(int typeCode, TXsdAtom* owner)
{
    switch (typeCode) {
    case 1: return new TXsdToken(owner);
    case 2: return new TXsdString(owner);
    case 3: return new TXsdDecimal(owner);
    case 4: return new TXsdDate(owner);
    case 5: return new TXsdDateTime(owner);
    case 6: return new TXsdInteger(owner);
    case 7: return new TXsdNonNegativeInteger(owner);
    case 8: return new TXsdByte(owner);
    case 9: return new TXsdBoolean(owner);
    default: return nullptr;
    }
}

TXsdValue* TXsdValueFactory::ResolveValue(int typeCode, TXsdAtom* owner)
{
    if (TXsdValue* value = CreateValue(typeCode, owner))
        return value;
    for (TXsdValueFactory* factory : FFactories)
        if (TXsdValue* value = factory->ResolveValue(typeCode, owner))
            return value;
    return nullptr;
}

bool TXsdValueFactory::AddFactory(TXsdValueFactory* factory)
{
    if (!factory || factory == this || std::find(FFactories.begin(), FFactories.end(), factory) != FFactories.end())
        return false;
    FFactories.push_back(factory);
    return true;
}
