/*
 * Creates simple values from type codes through a tree of factories. A lookup tries the factory's
 * own codes, then its children recursively, and remembers per code which direct child answered.
 * Adding a factory changes a global count, which makes remembered positions stale.
 */
#include "xml/xsdvaluefactory.h"

#include "xml/xsdnumericaltypes.h"
#include "xml/xsdstringtypes.h"

#include <algorithm>

namespace {

// Counts the factories added to any chain: what a factory remembers holds only while it stays.
std::atomic<std::uint32_t> GChainShape{0};

} // namespace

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
    // Codes outside the table still resolve, with the search starting at the first child.
    const bool remembered = typeCode >= 0 && typeCode < KRememberedCodes;
    const std::uint32_t shape = (GChainShape.load(std::memory_order_relaxed) & 0xFFFFFFu) << 8;
    std::size_t first = 0;
    if (remembered) {
        const std::uint32_t answering = FAnswering[std::size_t(typeCode)].load(std::memory_order_relaxed);
        const std::uint32_t child = answering & 0xFFu;
        // An unfilled entry is 0 and matches shape 0, so the test for child > 0 rejects it.
        if ((answering & ~0xFFu) == shape && child > 0 && child <= FFactories.size())
            first = child - 1u;
    }
    for (std::size_t i = first; i < FFactories.size(); ++i) {
        if (TXsdValue* value = FFactories[i]->ResolveValue(typeCode, owner)) {
            // Index plus one must fit the low byte, so 254 is the last index kept: shape 5 with
            // index 2 is stored as 0x503.
            if (remembered && i < 255)
                FAnswering[std::size_t(typeCode)].store(shape | std::uint32_t(i + 1), std::memory_order_relaxed);
            return value;
        }
    }
    return nullptr;
}

bool TXsdValueFactory::AddFactory(TXsdValueFactory* factory)
{
    // A factory listed twice here would be deleted twice by the destructor.
    if (!factory || factory == this || std::find(FFactories.begin(), FFactories.end(), factory) != FFactories.end())
        return false;
    FFactories.push_back(factory);
    // The count is global because a child may have answered through its own children, whose
    // additions its parent does not see.
    GChainShape.fetch_add(1, std::memory_order_relaxed);
    return true;
}
