#pragma once
// The header of a language text: the record of the client's side (foundation/langheader.h),
// which a client passes by pointer across the C interface.
#include "foundation/langheader.h"

namespace Guiglossa {

using LangHeader = TLangHeader;

} // namespace Guiglossa
