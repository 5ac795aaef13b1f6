#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

class TXsdAtom;
class TXsdValue;

// Turns a node's type code into a fresh simple value. The base answers the nine built-in
// types (1 token, 2 string, 3 decimal, 4 date, 5 dateTime, 6 integer, 7 nonNegativeInteger,
// 8 byte, 9 boolean) and holds the factories of the generated type units as its children.
class TXsdValueFactory {
public:
    TXsdValueFactory();
    virtual ~TXsdValueFactory();
    TXsdValueFactory(const TXsdValueFactory&) = delete;
    TXsdValueFactory& operator=(const TXsdValueFactory&) = delete;

    // A new value owned by the caller, or none for a code this factory does not know.
    virtual TXsdValue* CreateValue(int typeCode, TXsdAtom* owner);
    // This factory first, then each child in the order added, depth first.
    virtual TXsdValue* ResolveValue(int typeCode, TXsdAtom* owner);
    // Takes ownership; false (and the factory stays the caller's) for itself or one already
    // listed.
    virtual bool AddFactory(TXsdValueFactory* factory);

    int FactoryCount() const { return int(FFactories.size()); }

private:
    std::vector<TXsdValueFactory*> FFactories;
    // Which child answered a code the last time, plus one, in the low byte, and under which
    // shape of the chains above it (0: not known yet). A factory knows a code or not once for
    // all, so while no chain has gained a factory the children before that one need not be
    // asked again: a file of a hundred thousand rows resolves millions of values through the
    // chain. A factory added anywhere, also under an earlier child, could answer first, so
    // every remembered answer is then forgotten.
    static constexpr int KRememberedCodes = 1024;
    std::array<std::atomic<std::uint32_t>, KRememberedCodes> FAnswering{};
};
