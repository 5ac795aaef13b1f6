#include "ledger/windows/bookwindows.h"

TBookWindows& BookWindows()
{
    static TBookWindows windows;
    return windows;
}

bool SaveBookDatabase()
{
    const TBookWindows& w = BookWindows();
    return w.SaveDatabase ? w.SaveDatabase(false) : false;
}
