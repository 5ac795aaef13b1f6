#pragma once
// Private to the data core: the lines of the <select> document, shared by the result's own
// writer (TSelectResult::WriteXml) and the one that writes a select's rows as they come
// (TSelectXmlWriter), so that both give the same bytes.
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace Datacore {

inline constexpr char SelectXmlDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
inline constexpr char SelectXmlOpen[] = "<select>";
inline constexpr char SelectXmlColumnsOpen[] = "<columns>";
inline constexpr char SelectXmlColumnsClose[] = "</columns>";
inline constexpr char SelectXmlRecordOpen[] = "<record>";
inline constexpr char SelectXmlRecordClose[] = "</record>";
inline constexpr char SelectXmlClose[] = "</select>";
// A field's line is the opening, the value escaped, and the closing.
inline constexpr char SelectXmlFieldOpen[] = "<fld value=\"";
inline constexpr char SelectXmlFieldClose[] = "\" />";

// The line of one column.
QByteArray SelectXmlColumnLine(uint32_t symbol, const QString& alias, uint32_t type);

// A column number or type code of the store's lists or of a document, as the result reads it.
uint32_t SelectXmlColumnCode(const QByteArray& text);

// Varchar and Text values get whole CR LF line breaks, however the store wrote them.
void CompleteServerLineBreaks(QByteArray& value, uint32_t type);

} // namespace Datacore
