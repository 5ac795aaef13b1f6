/*
 * Binds three entries of a shared library on first need and answers later calls from a cached
 * table. The table and the library object live for the process, and the cache counts only while
 * the library is loaded.
 */
#include "foundation/folioviewscrambler.h"

#include "foundation/librarybinding.h"
#include "platform/os/dynlib.h"
#include "platform/os/exception.h"
#include "platform/os/filenames.h"

#include <QFileInfo>

namespace Folioviewscrambler {

namespace {

Entries& ResolvedEntries()
{
    static Entries entries;
    return entries;
}

} // namespace

Platform::DynamicLibrary& Library()
{
    // Never destroyed: a bound library stays loaded until the process ends, also while the
    // process ends (only an explicit unbinding unloads it).
    static auto* library = new Platform::DynamicLibrary;
    return *library;
}

void ForgetEntries()
{
    ResolvedEntries() = Entries{};
}

const Entries& ScramblerEntries()
{
    Entries& entries = ResolvedEntries();
    Platform::DynamicLibrary& library = Library();
    // One pointer stands for all three, because the table is only ever assigned complete or
    // emptied. The load state is asked as well, since addresses kept from an unloaded library must
    // not be called.
    if (entries.Folioview_SetKey && library.IsLoaded())
        return entries;

    QString path = library.IsLoaded() ? library.Path() : Platform::ProgramFile(QStringLiteral("folioview.dll"));
    const QString fileName = QFileInfo(path).fileName();
    if (!library.IsLoaded() && !library.Load(path))
        throw Exception(Librarybinding::CannotInitializeText(fileName, false));
    // Gathered in a local first, so a missing entry leaves no half-filled table behind.
    Entries found;
    found.Folioview_SetKey = reinterpret_cast<Folioview_SetKeyFn>(library.Symbol("Folioview_SetKey"));
    found.Folioview_Encode = reinterpret_cast<Folioview_EncodeFn>(library.Symbol("Folioview_Encode"));
    found.Folioview_Decode = reinterpret_cast<Folioview_DecodeFn>(library.Symbol("Folioview_Decode"));
    if (!found.Folioview_SetKey || !found.Folioview_Encode || !found.Folioview_Decode) {
        library.Unload();
        throw Exception(Librarybinding::CannotInitializeText(fileName, true));
    }
    entries = found;
    return entries;
}

} // namespace Folioviewscrambler
