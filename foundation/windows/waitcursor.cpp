/*
 * Saves the screen's cursor before setting the hourglass; the destructor puts it back.
 */
#include "foundation/windows/waitcursor.h"

TWaitCursor::TWaitCursor() : FSavedCursor(Vcl::Screen()->Cursor())
{
    Vcl::Screen()->SetCursor(Vcl::crHourGlass);
}

TWaitCursor::~TWaitCursor()
{
    Vcl::Screen()->SetCursor(FSavedCursor);
}
