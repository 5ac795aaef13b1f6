#pragma once
// The data server's view of one request: the request lines parsed back into name/value
// pairs, with typed look-ups by name. Names are compared without regard to letter case and
// the first field of a name answers; values keep their UTF-8 bytes until a caller asks for
// text. No look-up fails: a missing field gives 0, false, the empty date or empty text.
#include "foundation/datetime.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

class QIODevice;

namespace Network {

class TPostArray {
public:
    TPostArray() = default;
    virtual ~TPostArray();

    // Each load replaces the whole previous request.
    virtual void LoadFromStream(QIODevice& stream);
    virtual void LoadFromStrings(const QList<QByteArray>& lines);
    virtual void LoadFromText(const QByteArray& text);

    virtual QString GetText(const QByteArray& name) const;
    virtual QByteArray GetRawText(const QByteArray& name) const;
    // Integers keep the digits and a leading "-" and take the low 32 bits of the 64-bit
    // number ("5;9" reads 59, "4294967295" reads -1 signed and 4294967295 unsigned).
    virtual int32_t GetInt(const QByteArray& name) const;
    virtual uint32_t GetUInt(const QByteArray& name) const;
    // "." is the only decimal separator.
    virtual double GetDouble(const QByteArray& name) const;
    virtual bool GetBool(const QByteArray& name) const;
    virtual TDateTime GetDate(const QByteArray& name) const;
    virtual TDateTime GetTime(const QByteArray& name) const;
    virtual TDateTime GetDateTime(const QByteArray& name) const;
    virtual bool HasField(const QByteArray& name) const;

    unsigned Count() const { return unsigned(FNames.size()); }

private:
    qsizetype IndexOf(const QByteArray& name) const;

    QList<QByteArray> FValues;
    QList<QByteArray> FNames; // lower-cased
};

} // namespace Network
