#pragma once
// glossa's header record of a language: the one record that a client and the library pass by
// pointer across glossa's C interface, so both name the same type. The caller owns it and the
// strings in it; glossa assigns the three fields. Both sides share Qt's allocator, so a string
// the library assigns is released by the caller.
#include <QByteArray>
#include <QString>

namespace Guiglossa {

struct TLangHeader {
    QByteArray Symbol;   // the language code of the HEAD section ("PL"), ANSI code page
    QString Name;        // the language's own name ("Polski")
    QByteArray FileName; // the file the header was read from; empty for a stream or resource
};
using PLangHeader = TLangHeader*;

} // namespace Guiglossa
