// The text properties: the UTF-8 base and its one-line and long forms.
#include "datacore/basicdataobject.h"
#include "datacore/binaryio.h"
#include "datacore/textproperty.h"
#include "datacore/varcharproperty.h"
#include "datacore/xmlentities_p.h"
#include "foundation/multivar.h"
#include "foundation/strutils.h"
#include "platform/os/ansicodec.h"
#include "platform/os/exception.h"

#include <QVariant>

using Datacore::ReadLE;
using Datacore::WriteLE;

namespace {

// Covers the space, tab, CR, LF and the other control characters up to 0x20; a no-break space
// (0xA0) counts as text.
bool IsBlankOrControl(QChar c)
{
    return c.unicode() <= 0x20;
}

} // namespace

// ---- TStringProperty

QString TStringProperty::AsString() const
{
    return QString::fromUtf8(FValue);
}

QByteArray TStringProperty::AsUtf8String() const
{
    return FValue;
}

QByteArray TStringProperty::AsXmlValue() const
{
    return Datacore::FilterXmlEntities(FValue);
}

// Must agree with what WriteTo puts out: the length prefix plus the bytes after the cut. With a
// limit of 255, "ab" takes 1 + 2 = 3 bytes and a value of 300 bytes takes 1 + 255 = 256.
qint64 TStringProperty::BinarySize() const
{
    const unsigned size = qMin<unsigned>(unsigned(FValue.size()), MaxBytes());
    return (MaxBytes() <= 255 ? 1 : 2) + size;
}

void TStringProperty::WriteTo(Datacore::TBinaryWriter& out) const
{
    // Cut to the limit first, so that the size fits the prefix written next, one byte for a limit
    // up to 255 and two above it.
    const unsigned size = qMin<unsigned>(unsigned(FValue.size()), MaxBytes());
    if (MaxBytes() <= 255)
        out.WriteLE<uint8_t>(uint8_t(size));
    else
        out.WriteLE<uint16_t>(uint16_t(size));
    out.WriteRaw(FValue.constData(), size);
}

void TStringProperty::Assign(const TObjectProperty& other)
{
    // A value shared with the other already (a stored object's text given to its copy and
    // saved back) is left as it is: its count is not touched, nor its memory waited for.
    if (auto text = PropertyOfClass<TStringProperty>(other, *this)) {
        if (!FValue.isSharedWith(text->FValue))
            FValue = text->FValue;
    } else
        TObjectProperty::Assign(other);
}

void TStringProperty::Clear()
{
    FValue.clear();
}

QString TStringProperty::AsLowerCase() const
{
    return AsString().toLower();
}

QString TStringProperty::AsUpperCase() const
{
    return AsString().toUpper();
}

QString TStringProperty::AsTrimmed() const
{
    const QString text = AsString();
    // The text kept is the half-open range first to last. For a space, a tab, "ab" and a space,
    // first stops at 2 and last at 4, which leaves "ab"; a blank text ends with both at its size
    // and gives an empty one.
    qsizetype first = 0, last = text.size();
    while (first < last && IsBlankOrControl(text[first]))
        ++first;
    while (last > first && IsBlankOrControl(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

bool TStringProperty::IsEmpty() const
{
    return FValue.isEmpty();
}

bool TStringProperty::IsBlank() const
{
    return AsTrimmed().isEmpty();
}

int TStringProperty::GetLength() const
{
    // Counted after decoding, so a letter stored as two UTF-8 bytes can count as one.
    return int(AsString().size());
}

QChar TStringProperty::GetChar(int index) const
{
    const QString text = AsString();
    // Checked before the access, since QString does not report a bad index by an exception; an
    // empty text has no valid index.
    if (index < 1 || index > text.size())
        throw Exception(QStringLiteral("Range check error"));
    return text[index - 1];
}

QByteArray TStringProperty::GetAnsiValue() const
{
    return Platform::StringToAnsi(AsString());
}

TStringProperty::operator QVariant() const
{
    return QVariant(AsString());
}

TStringProperty::operator TMultiVar() const
{
    return TMultiVar(AsString());
}

bool TStringProperty::operator==(const QString& text) const
{
    return FValue == text.toUtf8();
}

// ---- TVarcharProperty

void TVarcharProperty::SetInitial(const QString& initial)
{
    // (An empty text has no line break to replace.)
    FValue = (initial.isEmpty() ? initial : ReplaceLineBreaks(initial, QStringLiteral(" "))).toUtf8();
}

void TVarcharProperty::SetAsString(const QString& text)
{
    // Line breaks go before the cut, because the limit applies to the bytes finally stored and the
    // replacement can change their number.
    FValue = ReplaceLineBreaks(text, QStringLiteral(" ")).toUtf8();
    TruncateText(FValue, MaxBytes());
}

void TVarcharProperty::SetAsUtf8String(const QByteArray& text)
{
    // Works on the UTF-8 bytes directly, without decoding them to UTF-16 and back.
    FValue = ReplaceLineBreaks(text, QByteArray(" "));
    TruncateText(FValue, MaxBytes());
}

// ---- TTextProperty

void TTextProperty::SetAsString(const QString& text)
{
    FValue = text.toUtf8();
    TruncateText(FValue, MaxBytes());
}

void TTextProperty::SetAsUtf8String(const QByteArray& text)
{
    // Shares the caller's bytes by Qt's implicit sharing; a cut then detaches this value and
    // leaves the caller's as it was. Line breaks are kept, unlike in a Varchar.
    FValue = text;
    TruncateText(FValue, MaxBytes());
}
