#pragma once
// Inside the layer: how frames learn that the focus came in or went out (TFrame's OnEnter and
// OnExit).

namespace Vcl {

// Starts following the focus for every frame of the program, once; a frame calls it when it is
// made.
void WatchFrameFocus();

} // namespace Vcl
