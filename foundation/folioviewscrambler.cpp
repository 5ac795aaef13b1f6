#include "foundation/folioviewscrambler.h"

#include "platform/os/dynlib.h"
#include "platform/os/exception.h"
#include "platform/os/filenames.h"

#include <QFileInfo>

namespace Folioviewscrambler {

const Entries& ScramblerEntries()
{
    static Platform::DynamicLibrary library;
    static Entries entries;
    if (entries.Folioview_SetKey)
        return entries;

    const QString path = Platform::ProgramFile(QStringLiteral("folioview.dll"));
    const QString fileName = QFileInfo(path).fileName();
    if (!library.Load(path))
        throw Exception(QStringLiteral("Cannot initialize ") + fileName);
    Entries found;
    found.Folioview_SetKey = reinterpret_cast<Folioview_SetKeyFn>(library.Symbol("Folioview_SetKey"));
    found.Folioview_Encode = reinterpret_cast<Folioview_EncodeFn>(library.Symbol("Folioview_Encode"));
    found.Folioview_Decode = reinterpret_cast<Folioview_DecodeFn>(library.Symbol("Folioview_Decode"));
    if (!found.Folioview_SetKey || !found.Folioview_Encode || !found.Folioview_Decode) {
        library.Unload();
        throw Exception(QStringLiteral("Cannot initialize ") + fileName + u'.');
    }
    entries = found;
    return entries;
}

} // namespace Folioviewscrambler
