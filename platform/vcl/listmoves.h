#pragma once
// The keys that move the focus of a classic list in report style a stretch at a time: Home and
// End go to the first and the last item, whichever column the focus stands in; Page Down goes
// to the last item wholly in view and, from there, a page further, so that it is again the last
// in view; Page Up likewise to the first item in view and a page back from there.

class QAbstractItemView;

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

// The item the move leads to, or -1 for any other move, which the toolkit's own move then
// serves. With no item focused (Current -1) only End is the list's own: to the last item.
int ClassicListMove(TListMove move, const TListPage& page);

// The toolkit's item views make their first item the current one when they take the keyboard
// without one; the classic list leaves the focus on no item until a key or a click gives it
// one, so the first Down goes to the first item. A view calls this after its own focus-in, with
// whether it had a current item before.
void ForgetCurrentGivenOnEntry(QAbstractItemView& view, bool hadCurrent);

} // namespace Vcl
