/*
 * Fills a table of function pointers from a dynamic library, all or nothing: a failure leaves each
 * slot null and raises an exception.
 */
#include "foundation/librarybinding.h"

#include "platform/os/exception.h"
#include "platform/os/dynlib.h"

#include <QFileInfo>

namespace Librarybinding {

QString CannotInitializeText(const QString& fileName, bool fullStop)
{
    return QStringLiteral("Cannot initialize ") + fileName + (fullStop ? QStringLiteral(".") : QString());
}

void Bind(Platform::DynamicLibrary& library, const QString& path, std::span<const Entry> entries,
          bool fullStopWhenEntryMissing)
{
    const QString fileName = QFileInfo(path).fileName();
    // Cleared before loading, so a failed Load leaves no pointer from an earlier binding.
    for (const Entry& e : entries)
        *e.slot = nullptr;
    if (!library.Load(path))
        throw Exception(CannotInitializeText(fileName, false));
    bool complete = true;
    for (const Entry& e : entries) {
        *e.slot = library.Symbol(e.name);
        // The loop goes on after a missing entry; Unbind then clears the slots that were filled.
        complete = complete && *e.slot;
    }
    if (!complete) {
        // No pointer may be left aiming into a library that is gone.
        Unbind(library, entries);
        throw Exception(CannotInitializeText(fileName, fullStopWhenEntryMissing));
    }
}

void Unbind(Platform::DynamicLibrary& library, std::span<const Entry> entries)
{
    library.Unload();
    for (const Entry& e : entries)
        *e.slot = nullptr;
}

bool IsBound(std::span<const Entry> entries)
{
    for (const Entry& e : entries)
        if (!*e.slot)
            return false;
    // An empty table counts as unbound, although Bind accepts one.
    return !entries.empty();
}

} // namespace Librarybinding
