#pragma once
#include <QString>

namespace Platform {

// A shared library loaded by absolute path (never through the search path), with
// RTLD_NOW | RTLD_LOCAL so that its symbols never bind to another library's. Loaded
// libraries stay loaded until the process ends unless Unload is called.
class DynamicLibrary {
public:
    enum class Failure { None, FileMissing, NotLoadable, SymbolMissing };

    DynamicLibrary() = default;
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    bool Load(const QString& path);
    // The entry's address, or nullptr with LastFailure() == SymbolMissing.
    void* Symbol(const char* name);
    void Unload();
    bool IsLoaded() const { return FHandle != nullptr; }
    QString Path() const { return FPath; }

    Failure LastFailure() const { return FFailure; }
    // A readable reason of the last failure: the missing file, the loader's message or the
    // missing entry's name.
    QString LastError() const { return FError; }

private:
    void* FHandle = nullptr;
    QString FPath;
    Failure FFailure = Failure::None;
    QString FError;
};

} // namespace Platform
