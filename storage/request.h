#pragma once
// An ordered list of named fields and its writer. Each field becomes one text line, the
// name, "=" and the value; the data server's request reader (TPostArray) parses the lines
// back. The same name may stand more than once.
//
// Every CR LF pair of a value is written as "%0D%0A"; a lone CR or LF stays inside its line
// (the lines travel as separate entries of a list, never as one text). Names are the
// protocol's ASCII words and column numbers and are written as they come.
#include "storage/requestitem.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace Network {

class TRequest {
public:
    TRequest() = default;
    // A copy of every field of `other`, in order, and of its line-break mode (batches keep
    // such copies).
    TRequest(const TRequest& other);
    TRequest& operator=(const TRequest&) = delete;
    virtual ~TRequest();

    virtual void Clear();
    virtual unsigned GetCount() const;
    // Null when the index is not below the count.
    virtual TRequestItem* GetItem(unsigned index) const;
    // Appends a copy of name and value; nothing is tested (empty names, names holding "=" and
    // repeated names are taken as they are).
    virtual void Add(const QByteArray& name, const QString& value);
    // Appends one line per field to `lines`, in field order, without changing the request. A
    // batch index above 0 prefixes every name with the index and "_"; 0 or below writes the
    // names as they are.
    virtual void WriteToStrings(QList<QByteArray>& lines, int index) const;

    // True at creation (the data-access client): values keep their text, with "%" and CR LF
    // escaped. The online-backup client clears it: values are then HTTP-form encoded.
    bool EncodeLineBreaks() const { return FEncodeLineBreaks; }
    void SetEncodeLineBreaks(bool value) { FEncodeLineBreaks = value; }

private:
    std::vector<std::unique_ptr<TRequestItem>> FItems;
    bool FEncodeLineBreaks = true;
};

// The line-safe form of a value's UTF-8 bytes and its inverse: CR LF becomes "%0D%0A" and "%"
// becomes "%25"; a lone CR or LF is kept. Decoding turns "%0D", "%0A" and "%25" (in upper
// case, as written) back and leaves every other "%" as it stands. The "%" is escaped because
// without it a value holding the text "%0D%0A" (a pasted link, say) would come back with a
// line break in its place: the stored text would no longer be what the user typed.
QByteArray EncodeRequestValue(const QByteArray& utf8);
QByteArray DecodeRequestValue(const QByteArray& line);

// The HTTP form encoding of the online-backup posts (application/x-www-form-urlencoded:
// letters, digits and "-._*" stay, a space becomes "+", every other byte "%XX").
QByteArray EncodeHttpPost(const QByteArray& bytes);

} // namespace Network
