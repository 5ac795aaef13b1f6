#pragma once
// The one way qm binds an outside library: load it by absolute path, resolve every entry by
// name in the library's order, and refuse the library whole when anything is missing.
#include <QString>

#include <span>

namespace Platform {
class DynamicLibrary;
}

namespace Librarybinding {

struct Entry {
    const char* name;
    void** slot;  // the binding's pointer variable
};

// The library's file name (of `path`) ends the message "Cannot initialize <file>"; the missing
// entry's form ends with a full stop when `fullStopWhenEntryMissing`. On failure the library
// is unloaded again and every slot is null. Raises Exception.
void Bind(Platform::DynamicLibrary& library, const QString& path, std::span<const Entry> entries,
          bool fullStopWhenEntryMissing);

// Unloads the library and sets every slot to null.
void Unbind(Platform::DynamicLibrary& library, std::span<const Entry> entries);

// Whether every slot is filled.
bool IsBound(std::span<const Entry> entries);

// The message of a binding that fails: "Cannot initialize " and the file name.
QString CannotInitializeText(const QString& fileName, bool fullStop);

} // namespace Librarybinding
