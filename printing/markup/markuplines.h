#pragma once
// Page markup travels as a list of lines whose characters are bytes: each line holds UTF-8
// bytes, one byte per character, read in the ANSI code page as LoadStringsFromResource reads
// the form templates. Every byte value maps to its own character and back, so nothing is lost
// however the lines are joined, cut or searched.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Folioviewscript {

// The line that carries these bytes.
QString MarkupLine(const QByteArray& bytes);
// The bytes a line carries.
QByteArray MarkupLineBytes(const QString& line);
void AppendMarkupLine(QStringList& lines, const QByteArray& bytes);
// The document as the renderer and the export files take it: every line's bytes followed by
// CR LF, after `head` (a file's byte-order mark, written into the same buffer so a large
// document is never copied to put it in front).
QByteArray JoinMarkupLines(const QStringList& lines, QByteArrayView head = {});

} // namespace Folioviewscript
