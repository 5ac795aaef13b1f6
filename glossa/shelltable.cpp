/*
 * Holds the table of shells with its active index, and beside it the values that steer resource
 * look-up, stream decoding and the application object. Both live in function-local statics,
 * State() and Values(), built on first use. The functions that free shells keep one rule for the
 * others: at least one shell exists and the active index names an occupied slot, which lets
 * ActiveShell return a reference without a check.
 */
#include "glossa/shelltable.h"

#include "platform/os/ansicodec.h"
#include "platform/os/resources.h"
#include "platform/vcl/application.h"

namespace Guiglossa {
namespace {

// The constructor runs while State() is still initialising its static, so nothing in it may call
// State() or a function that does.
struct TableState {
    TableState()
    {
        table.SetOwnsItems(true);
        table.Add(new LanguageShell);
        active = 0;
    }
    CommonContainer<LanguageShell> table;
    int active = 0;
    std::recursive_mutex lock;
};

TableState& State()
{
    static TableState state;
    return state;
}

// The two flags tell "not set yet" from "set to null". After SetResourceModule(nullptr),
// ResourceModule returns null and no longer falls back to the registered "qm" module; the
// application object works the same way.
struct SetUp {
    bool moduleSet = false;
    const Platform::ResourceModule* module = nullptr;
    bool appSet = false;
    Vcl::TApplication* app = nullptr;
    FnStreamDecoder decoder = nullptr;
};

SetUp& Values()
{
    static SetUp values;
    return values;
}

// The callers that store this as the active index first make sure a shell exists, so -1 does not
// reach State().active.
int LowestOccupied()
{
    CommonContainer<LanguageShell>& table = State().table;
    for (unsigned i = 0; i < table.Count(); ++i) {
        if (table[i])
            return int(i);
    }
    return -1;
}

} // namespace

CommonContainer<LanguageShell>& ShellTable()
{
    return State().table;
}

std::recursive_mutex& TableLock()
{
    return State().lock;
}

int ActiveIndex()
{
    return State().active;
}

LanguageShell& ActiveShell()
{
    return *State().table[unsigned(State().active)];
}

bool IsValidShellIndex(int index)
{
    CommonContainer<LanguageShell>& table = State().table;
    return unsigned(index) < table.Count() && table[unsigned(index)] != nullptr;
}

LanguageShell* ShellAt(int index)
{
    return IsValidShellIndex(index) ? State().table[unsigned(index)] : nullptr;
}

int CreateNewShell()
{
    return State().table.Add(new LanguageShell);
}

// Counts occupied slots, not the table's length. With shells at 0 and 2 and slot 1 freed the
// answer is 2, yet index 2 is valid, so the count is no upper bound for an index.
int GetShellCount()
{
    std::lock_guard guard(TableLock());
    int count = 0;
    CommonContainer<LanguageShell>& table = State().table;
    for (unsigned i = 0; i < table.Count(); ++i) {
        if (table[i])
            ++count;
    }
    return count;
}

bool ActivateShell(int index)
{
    std::lock_guard guard(TableLock());
    if (!IsValidShellIndex(index))
        return false;
    State().active = index;
    return true;
}

int GetActiveShell()
{
    std::lock_guard guard(TableLock());
    return State().active;
}

bool GetShellHdr(int index, LangHeader* out)
{
    std::lock_guard guard(TableLock());
    LanguageShell* shell = ShellAt(index);
    if (!shell || !out)
        return false;
    *out = shell->Header;
    return true;
}

void GetLangHeader(LangHeader* out)
{
    if (out)
        *out = ActiveShell().Header;
}

// The slot is emptied before the shell is deleted, so the table does not point at a shell being
// destroyed. GetShellCount takes the lock again, which is why the lock must be re-entrant. The
// active index is reset even when another shell was freed: with shells 0, 1 and 2 and 2 active,
// freeing 0 activates 1. Freeing a sole shell at 0 appends the new one at 1.
bool FreeShell(int index)
{
    std::lock_guard guard(TableLock());
    if (!IsValidShellIndex(index))
        return false;
    CommonContainer<LanguageShell>& table = State().table;
    LanguageShell* shell = table[unsigned(index)];
    table.ClearAt(unsigned(index));
    delete shell;
    if (GetShellCount() == 0)
        table.Add(new LanguageShell);
    State().active = LowestOccupied();
    return true;
}

bool FreeAllShells()
{
    CommonContainer<LanguageShell>& table = State().table;
    if (table.Count() == 0)
        return false;
    table.Clear();
    if (GetShellCount() == 0)
        table.Add(new LanguageShell);
    State().active = LowestOccupied();
    return true;
}

const Platform::ResourceModule* ResourceModule()
{
    SetUp& v = Values();
    if (!v.moduleSet)
        return Platform::FindResourceModule(QStringLiteral("qm"));
    return v.module;
}

const Platform::ResourceModule* SetResourceModule(const Platform::ResourceModule* module)
{
    Values().moduleSet = true;
    Values().module = module;
    return module;
}

Vcl::TApplication* AppObject()
{
    SetUp& v = Values();
    return v.appSet ? v.app : Vcl::Application();
}

Vcl::TApplication* SetAppObject(Vcl::TApplication* app)
{
    Values().appSet = true;
    Values().app = app;
    return app;
}

FnStreamDecoder StreamDecoder()
{
    return Values().decoder;
}

FnStreamDecoder SetStreamDecoder(FnStreamDecoder decoder)
{
    Values().decoder = decoder;
    return decoder;
}

QByteArray DefaultFileName()
{
    // Read once and kept for the life of the process. The name comes from the "glossa" module, so
    // SetResourceModule has no effect on it.
    static const QByteArray name =
        Platform::StringToAnsi(Platform::LoadStringResource(Platform::FindResourceModule(QStringLiteral("glossa")), 10006));
    return name;
}

} // namespace Guiglossa
