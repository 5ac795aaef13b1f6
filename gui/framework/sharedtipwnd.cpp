/*
 * Gets the tip window from WindowMadeOnce, shared by its callers.
 */
#include "gui/framework/sharedtipwnd.h"

#include "foundation/windows/htmltipwnd.h"
#include "gui/framework/windowmadeonce.h"

THTMLTipWnd* HTMLTipWnd()
{
    return WindowMadeOnce<THTMLTipWnd>();
}
