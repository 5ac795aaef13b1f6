#pragma once
// The keys that move the focus of a classic list in report style a stretch at a time: Home and
// End go to the first and the last item, whichever column the focus stands in; Page Down goes
// to the last item wholly in view and, from there, a page further, so that it is again the last
// in view; Page Up likewise to the first item in view and a page back from there.

namespace Vcl {

enum class TListMove { Other, Home, End, PageUp, PageDown };

// The move a list view's cursor action asks for (its CursorAction as an int, to keep the item
// views out of this header).
TListMove ListMoveOfCursorAction(int action);

struct TListPage {
    int Current; // the focused item
    int Top;     // the first item in view
    int PerPage; // how many items the view shows whole
    int Count;
};

// The item the move leads to, or -1 for any other move (or when no item has the focus), which
// the toolkit's own move then serves.
int ClassicListMove(TListMove move, const TListPage& page);

} // namespace Vcl
