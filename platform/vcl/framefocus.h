#pragma once
// Inside the layer: how controls learn that the focus came in or went out (their OnEnter and
// OnExit, and what an edit does on entry).

namespace Vcl {

// Starts following the focus for every control of the program, once; a control calls it when
// it is made.
void WatchFocus();

} // namespace Vcl
