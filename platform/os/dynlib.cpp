/*
 * Wraps dlopen and dlsym, keeping the kind and text of the last failure beside the handle. A
 * successful Symbol leaves an earlier failure standing, so those two mean something just after a
 * call that failed.
 */
#include "platform/os/dynlib.h"

#include "platform/os/files.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace Platform {

bool DynamicLibrary::Load(const QString& path)
{
    // The previous library goes first, so a failed Load leaves none loaded, and addresses taken
    // from the old one must no longer be used.
    Unload();
    FPath = path;
    FFailure = Failure::None;
    FError.clear();
    if (!QFileInfo(path).isAbsolute()) {
        FFailure = Failure::NotLoadable;
        FError = QStringLiteral("%1: not an absolute path").arg(path);
        return false;
    }
    // A folder at this path also counts as missing, since FileExists accepts regular files alone.
    if (!FileExists(path)) {
        FFailure = Failure::FileMissing;
        FError = QStringLiteral("%1: no such file").arg(path);
        return false;
    }
    FHandle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!FHandle) {
        FFailure = Failure::NotLoadable;
        // dlerror clears its message when read, hence the single call.
        const char* why = ::dlerror();
        FError = why ? QString::fromLocal8Bit(why) : QStringLiteral("%1: cannot be loaded").arg(path);
        return false;
    }
    return true;
}

void* DynamicLibrary::Symbol(const char* name)
{
    if (!FHandle) {
        FFailure = Failure::NotLoadable;
        FError = QStringLiteral("%1: not loaded").arg(FPath);
        return nullptr;
    }
    ::dlerror();
    void* address = ::dlsym(FHandle, name);
    if (!address) {
        FFailure = Failure::SymbolMissing;
        FError = QStringLiteral("%1: no entry %2").arg(FPath, QString::fromLatin1(name));
    }
    return address;
}

void DynamicLibrary::Unload()
{
    if (FHandle) {
        ::dlclose(FHandle);
        FHandle = nullptr;
    }
}

} // namespace Platform
