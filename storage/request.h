#pragma once
// An ordered list of named fields and its writer. Each field becomes one text line, the
// name, "=" and the value; the data server's request reader (TPostArray) parses the lines
// back. The same name may stand more than once.
//
// A value's CR LF pairs are written as "%0D%0A" and the reader turns them back; a lone CR or
// LF stays inside its line, which is one entry of the list and is never split on its way to
// the reader. "%" itself is written as "%25": a value that held the text "%0D%0A" (a CSV
// field, say) would otherwise come back with a line break in its place.
#include "datacore/commoncontainer.h"
#include "storage/requestitem.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Network {

// Owns its fields.
class TRequest : public CommonContainer<TRequestItem> {
public:
    TRequest() = default;
    // A copy of every field of `other`, in order, and of its line-break mode (batches keep
    // such copies).
    TRequest(const TRequest& other);
    TRequest& operator=(const TRequest&) = delete;
    virtual ~TRequest();

    // Deletes every field (the container's own Clear).
    void Clear() override;
    virtual unsigned GetCount() const;
    // Null when the index is not below the count.
    virtual TRequestItem* GetItem(unsigned index) const;
    // Appends a copy of name and value; nothing is tested (empty names, names holding "=" and
    // repeated names are taken as they are).
    virtual void Add(const QByteArray& name, const QString& value);
    using CommonContainer<TRequestItem>::Add;
    // Appends one line per field to `lines`, in field order, without changing the request. A
    // batch index above 0 prefixes every name with the index and "_"; 0 or below writes the
    // names as they are.
    virtual void WriteToStrings(QList<QByteArray>& lines, int index) const;

    // True at creation (the data-access client): values keep their text, with "%" and CR LF
    // escaped. The online-backup client clears it: values are then HTTP-form encoded.
    bool EncodeLineBreaks() const { return FEncodeLineBreaks; }
    void SetEncodeLineBreaks(bool value) { FEncodeLineBreaks = value; }

private:
    bool FEncodeLineBreaks = true;
};

// The line-safe form of a value's UTF-8 bytes and its inverse: "%" becomes "%25" and CR LF
// "%0D%0A". The reader decodes the whole line, name included: "%0D%0A" (in upper case, as
// written) becomes CR LF and "%25" becomes "%"; every other "%" stays as it stands.
QByteArray EncodeRequestValue(const QByteArray& utf8);
QByteArray DecodeRequestLine(const QByteArray& line);

// The HTTP form encoding of the online-backup posts (application/x-www-form-urlencoded:
// letters, digits and "-._*" stay, a space becomes "+", every other byte "%XX").
QByteArray EncodeHttpPost(const QByteArray& bytes);

} // namespace Network
