#pragma once
// The settings scrambler's binding of the document renderer library folioview: its three
// block-scrambling entries, resolved by name from the library in the program folder.
#include "platform/folioview/folioview.h"

namespace Platform {
class DynamicLibrary;
}

namespace Folioviewscrambler {

struct Entries {
    Folioview_SetKeyFn Folioview_SetKey = nullptr;
    Folioview_EncodeFn Folioview_Encode = nullptr;
    Folioview_DecodeFn Folioview_Decode = nullptr;
};

// The one loaded copy of folioview, which the renderer's binding shares.
Platform::DynamicLibrary& Library();

// The entries from the loaded library; when it is not loaded yet, loads it by its absolute
// path in the program folder first and keeps it loaded. Raises Exception ("Cannot initialize "
// and the file name; with a full stop when an entry is missing, after which the library is
// unloaded again) when it cannot; the next call tries anew.
const Entries& ScramblerEntries();

// Forgets the resolved entries: a binding that loads or unloads the shared library calls it.
void ForgetEntries();

} // namespace Folioviewscrambler
