#pragma once
#include <QByteArray>
#include <QString>

namespace Guiglossa {

// The header of a language text. It is also the record a client passes by pointer across the
// C interface: three Qt values in this order, so client and library share Qt's allocator as
// the original shared its string allocator.
struct LangHeader {
    QByteArray Symbol;   // language code ("PL"), ANSI code page
    QString Name;        // the language's own name ("Polski")
    QByteArray FileName; // the path the header was read from; empty for a stream or resource
};

} // namespace Guiglossa
