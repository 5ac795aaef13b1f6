#include "ledger/windows/databasesaving.h"

namespace {

TDatabaseSaver& InstalledDatabaseSaver()
{
    static TDatabaseSaver saver;
    return saver;
}

} // namespace

void SetDatabaseSaver(TDatabaseSaver saver)
{
    InstalledDatabaseSaver() = std::move(saver);
}

bool SaveDatabaseAfterEdit(bool quiet)
{
    const TDatabaseSaver& saver = InstalledDatabaseSaver();
    return saver ? saver(quiet) : false;
}
