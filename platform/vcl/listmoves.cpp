/*
 * Works out from row numbers alone where a key that jumps a stretch takes a list's focus, and
 * undoes a current item that a view gained merely by taking the keyboard. A cursor action is first
 * turned into a TListMove, which ClassicListMove then resolves against a TListPage; -1 leaves the
 * key to the toolkit. Nothing is kept between calls.
 */
#include "platform/vcl/listmoves.h"

#include <QAbstractItemView>

#include <algorithm>

namespace Vcl {

int ClassicListMove(TListMove move, const TListPage& page)
{
    if (page.Count <= 0)
        return -1;
    if (page.Current < 0)
        return move == TListMove::End ? page.Count - 1 : -1;
    const int perPage = std::max(page.PerPage, 1);
    int target = -1;
    switch (move) {
    case TListMove::Home:
        target = 0;
        break;
    case TListMove::End:
        target = page.Count - 1;
        break;
    case TListMove::PageDown: {
        const int lastInView = page.Top + perPage - 1;
        // With Top 10 and PerPage 5 the last whole row is 14: from row 12 the move goes to 14, and
        // from 14 to 18.
        target = page.Current >= lastInView ? page.Current + perPage - 1 : lastInView;
        break;
    }
    case TListMove::PageUp:
        target = page.Current <= page.Top ? page.Current - perPage + 1 : page.Top;
        break;
    case TListMove::Other:
        return -1;
    }
    // A page can overrun either end: Page Up from row 2 with Top 2 and PerPage 5 gives -2, held to
    // 0.
    return std::clamp(target, 0, page.Count - 1);
}

void ForgetCurrentGivenOnEntry(QAbstractItemView& view, bool hadCurrent)
{
    const QModelIndex given = view.currentIndex();
    // NoUpdate moves the current item without touching the selection.
    if (!hadCurrent && given.isValid() && !view.selectionModel()->isSelected(given))
        view.selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

namespace {

// The item views keep their cursor actions to themselves and their descendants.
struct TCursorActions : QAbstractItemView {
    static TListMove Of(int action)
    {
        switch (action) {
        case MoveHome:
            return TListMove::Home;
        case MoveEnd:
            return TListMove::End;
        case MovePageUp:
            return TListMove::PageUp;
        case MovePageDown:
            return TListMove::PageDown;
        default:
            return TListMove::Other;
        }
    }
};

} // namespace

TListMove ListMoveOfCursorAction(int action)
{
    return TCursorActions::Of(action);
}

} // namespace Vcl
