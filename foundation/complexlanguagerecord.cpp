/*
 * Collects the parts of a language, as file names or resource ids, and hands them over in one call
 * to a multi-part loader reached through Glossa(). The parts must be added before Load, which
 * passes the outcome to FinishLoad whether or not a loader ran.
 */
#include "foundation/complexlanguagerecord.h"

#include "foundation/guiglossa.h"

#include <vector>

using Guiglossa::Glossa;
using Guiglossa::IsTrue;

QString TComplexLanguageRecord::GetFileName() const
{
    return FFileNames.isEmpty() ? QString() : FFileNames.first();
}

int TComplexLanguageRecord::GetResID() const { return FResIDs.isEmpty() ? 0 : FResIDs.first(); }

bool TComplexLanguageRecord::Load()
{
    bool loaded = false;
    // One file name is enough for the resource ids to be ignored, even when loading the files
    // fails.
    if (!FFileNames.isEmpty()) {
        if (Glossa().QDX_LoadMultiPartShell) {
            // Owns the UTF-8 bytes that the pointers refer to, so it must live until the loader
            // returns.
            std::vector<QByteArray> names;
            std::vector<const char*> pointers;
            for (const QString& name : FFileNames)
                names.push_back(name.toUtf8());
            for (const QByteArray& name : names)
                pointers.push_back(name.constData());
            loaded = IsTrue(Glossa().QDX_LoadMultiPartShell(pointers.data(), int(pointers.size())));
        }
    } else if (!FResIDs.isEmpty()) {
        if (Glossa().QDX_LoadMultiPartShellRes)
            loaded = IsTrue(Glossa().QDX_LoadMultiPartShellRes(FResIDs.constData(), int(FResIDs.size())));
    }
    return FinishLoad(loaded);
}

// A position outside the list gives an empty string, and 0 for the ids below.
QString TComplexLanguageRecord::GetFileNames(int position) const { return FFileNames.value(position); }

int TComplexLanguageRecord::GetResIDs(int position) const { return FResIDs.value(position); }

int TComplexLanguageRecord::GetFileNameCount() const { return int(FFileNames.size()); }

int TComplexLanguageRecord::GetResIDCount() const { return int(FResIDs.size()); }

void TComplexLanguageRecord::AddFileName(const QString& fileName) { FFileNames.append(fileName); }

void TComplexLanguageRecord::AddResID(int resId) { FResIDs.append(resId); }
