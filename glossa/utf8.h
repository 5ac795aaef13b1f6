#pragma once
// Byte forms of language texts: how a text file becomes UTF-16 and how a value goes back to
// UTF-8 when a shell is written.
#include <QByteArray>
#include <QString>

namespace Guiglossa {

// A language text as UTF-16: a UTF-8 byte-order mark is skipped, a UTF-16 text that begins
// with its byte-order mark (either order) is read as such, anything else is UTF-8. UTF-8 is
// read leniently: surrogates written as two 3-byte sequences (as older writers did) join
// into their character, and a byte that starts no valid sequence becomes U+FFFD.
QString DecodeLanguageText(const QByteArray& bytes);

// UTF-8 of a UTF-16 text, each code unit encoded on its own: a character beyond the Basic
// Multilingual Plane becomes two 3-byte sequences, one for each surrogate, which
// DecodeLanguageText joins again.
QByteArray EncodeUtf8(const QString& text);

} // namespace Guiglossa
