#include "xml/xsdstringtypes.h"

#include "xml/xsdtext.h"

TXsdToken::TXsdToken(TXsdAtom* owner) : TXsdValue(owner)
{
    FValue = QString();
    FMaxLength = 255;
}

void TXsdToken::ParseText(const QString& text)
{
    // The pattern sees the text as given: a text that only fits once cut is still refused.
    CheckPattern(text);
    QString value = text;
    CheckWhiteSpace(value);
    CheckLength(value);
    // Mends an obvious fault, a failure reported as success: a reader collapses a token's
    // blanks before it counts, so blanks alone fall short of a minimum length and the file
    // holding them would be refused, although the value was taken without a report.
    if (value.size() >= FMinLength && Xsd::TrimXmlSpace(value).size() < FMinLength)
        RaiseInvalidFormat(text);
    CheckEnumeration(Xsd::TMultiVar(value));
    FValue = value;
}

QString TXsdToken::FormatValue(const Xsd::TMultiVar& value) const
{
    return value.GetString();
}

void TXsdToken::StoreValue(Xsd::TMultiVar value)
{
    ParseText(value.GetString());
}

void TXsdToken::AppendXmlValue(QByteArray& line, const Xsd::TMultiVar& value) const
{
    // The text the value holds, without a copy made first.
    if (const QString* text = value.HeldText())
        Xsd::AppendXmlValue(line, *text);
    else
        TXsdValue::AppendXmlValue(line, value);
}

TXsdString::TXsdString(TXsdAtom* owner) : TXsdValue(owner)
{
    FValue = QString();
    FMaxLength = 65535;
}

void TXsdString::ParseText(const QString& text)
{
    CheckPattern(text);
    QString value = text;
    CheckLength(value);
    CheckEnumeration(Xsd::TMultiVar(value));
    FValue = value;
}

QString TXsdString::FormatValue(const Xsd::TMultiVar& value) const
{
    return value.GetString();
}

void TXsdString::StoreValue(Xsd::TMultiVar value)
{
    ParseText(value.GetString());
}

void TXsdString::AppendXmlValue(QByteArray& line, const Xsd::TMultiVar& value) const
{
    // The text the value holds, without a copy made first.
    if (const QString* text = value.HeldText())
        Xsd::AppendXmlValue(line, *text);
    else
        TXsdValue::AppendXmlValue(line, value);
}

TXsdBoolean::TXsdBoolean(TXsdAtom* owner) : TXsdValue(owner)
{
    FValue = false;
}

void TXsdBoolean::ParseText(const QString& text)
{
    const QString lower = text.toLower();
    if (lower == QLatin1String("false"))
        FValue = false;
    else if (lower == QLatin1String("true"))
        FValue = true;
    else
        RaiseInvalidFormat(text);
}

QString TXsdBoolean::FormatValue(const Xsd::TMultiVar& value) const
{
    return value.GetBool() ? QStringLiteral("true") : QStringLiteral("false");
}

void TXsdBoolean::StoreValue(Xsd::TMultiVar value)
{
    FValue = value;
}
