#include "gui/framework/windowmadeonce.h"

#include <vector>

namespace {

std::vector<void (*)()>& WindowsMadeOnce()
{
    static std::vector<void (*)()> drops;
    return drops;
}

} // namespace

void RememberWindowMadeOnce(void (*drop)())
{
    WindowsMadeOnce().push_back(drop);
}

void FreeWindowsMadeOnce()
{
    // A window going may still ask for another one: whatever is made meanwhile goes too.
    std::vector<void (*)()>& drops = WindowsMadeOnce();
    while (!drops.empty()) {
        void (*drop)() = drops.back();
        drops.pop_back();
        drop();
    }
}
