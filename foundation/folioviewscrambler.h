#pragma once
// The settings scrambler's binding of the document renderer library folioview: its three
// block-scrambling entries, resolved by name from the library in the program folder.
#include "platform/folioview/folioview.h"

namespace Folioviewscrambler {

struct Entries {
    Folioview_SetKeyFn Folioview_SetKey = nullptr;
    Folioview_EncodeFn Folioview_Encode = nullptr;
    Folioview_DecodeFn Folioview_Decode = nullptr;
};

// Loads folioview by its absolute path on first use and keeps it loaded. Raises Exception
// ("Cannot initialize " and the file name; with a full stop when an entry is missing, after
// which the library is unloaded again) when it cannot; the next call tries anew.
const Entries& ScramblerEntries();

} // namespace Folioviewscrambler
