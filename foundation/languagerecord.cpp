/*
 * Moves a language's texts and header data between glossa and the record. Loading names no shell,
 * so Activate must come before Load, as document language registration does. A file name takes
 * precedence over a resource ID.
 */
#include "foundation/languagerecord.h"

#include "foundation/guiglossa.h"
#include "platform/os/ansicodec.h"

using Guiglossa::Glossa;
using Guiglossa::IsTrue;

QString TLanguageRecord::GetFileName() const { return FFileName; }

int TLanguageRecord::GetResID() const { return FResID; }

bool TLanguageRecord::Activate()
{
    return Glossa().QDX_ActivateShell && IsTrue(Glossa().QDX_ActivateShell(int(FDLLIndex)));
}

bool TLanguageRecord::Load()
{
    // Stays false when neither source is set or the glossa entry is unbound.
    bool loaded = false;
    if (!FFileName.isEmpty()) {
        if (Glossa().QDX_LoadShell)
            loaded = IsTrue(Glossa().QDX_LoadShell(FFileName.toUtf8().constData()));
    } else if (FResID != 0) {
        if (Glossa().QDX_LoadShellRes)
            loaded = IsTrue(Glossa().QDX_LoadShellRes(FResID));
    }
    return FinishLoad(loaded);
}

bool TLanguageRecord::FinishLoad(bool loaded)
{
    // Glossa fills this local header, so its strings are released on return, even when a failed
    // load discards them.
    Guiglossa::TLangHeader header;
    if (Glossa().QDX_GetLangHeader)
        Glossa().QDX_GetLangHeader(&header);
    if (!loaded)
        return false;
    FName = header.Name;
    FISOCode = Platform::AnsiToString(header.Symbol);
    // A language read from a file keeps the name glossa read it under; an embedded one has
    // none.
    if (!FFileName.isEmpty())
        FFileName = QString::fromUtf8(header.FileName);
    return true;
}

bool TLanguageRecord::LoadHeader()
{
    Guiglossa::TLangHeader header;
    bool read = false;
    // Goes through the virtual getters, so a derived record can supply its own source.
    const QString fileName = GetFileName();
    if (!fileName.isEmpty()) {
        if (Glossa().QDX_LoadShellHdr)
            read = IsTrue(Glossa().QDX_LoadShellHdr(fileName.toUtf8().constData(), &header));
    } else if (GetResID() != 0) {
        if (Glossa().QDX_LoadShellHdrRes)
            read = IsTrue(Glossa().QDX_LoadShellHdrRes(GetResID(), &header));
    }
    if (!read)
        return false;
    FName = header.Name;
    FISOCode = Platform::AnsiToString(header.Symbol);
    // For a resource the header carries no file name, so FFileName stays empty and Load still
    // picks the resource.
    FFileName = QString::fromUtf8(header.FileName);
    return true;
}
