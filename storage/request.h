#pragma once
// An ordered list of named fields and its writer. Each field becomes one text line, the
// name, "=" and the value; the data server's request reader (TPostArray) parses the lines
// back. The same name may stand more than once.
//
// Values are made line-safe reversibly, so that no value can end its line early and smuggle
// in a field of its own: "%" and every CR and LF are escaped, and the reader undoes exactly
// that. Names are the protocol's ASCII words and column numbers; a name that holds "=", CR
// or LF could not be read back as written and is refused when it is added.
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
    // Appends a copy of name and value. Raises EDatabaseError for a name that holds "=", CR or
    // LF: such a field would be read back under another name, or as two fields.
    virtual void Add(const QByteArray& name, const QString& value);
    // Appends one line per field to `lines`, in field order, without changing the request. A
    // batch index above 0 prefixes every name with the index and "_"; 0 or below writes the
    // names as they are.
    virtual void WriteToStrings(QList<QByteArray>& lines, int index) const;

    // True at creation (the data-access client): values keep their text, with "%", CR and LF
    // escaped. The online-backup client clears it: values are then HTTP-form encoded.
    bool EncodeLineBreaks() const { return FEncodeLineBreaks; }
    void SetEncodeLineBreaks(bool value) { FEncodeLineBreaks = value; }

private:
    std::vector<std::unique_ptr<TRequestItem>> FItems;
    bool FEncodeLineBreaks = true;
};

// The line-safe form of a value's UTF-8 bytes and its inverse: "%" becomes "%25", CR LF
// "%0D%0A", a lone CR "%0D" and a lone LF "%0A". Decoding turns "%0D", "%0A" and "%25" (in
// upper case, as written) back and leaves every other "%" as it stands. Only CR LF pairs were
// once made line-safe: a lone CR or LF in a value (an address stored with bare line feeds) then
// ended the line, and the reader took the rest of the value for another field; and a value that
// held the text "%0D%0A" came back with a line break in its place.
QByteArray EncodeRequestValue(const QByteArray& utf8);
QByteArray DecodeRequestValue(const QByteArray& line);

// The HTTP form encoding of the online-backup posts (application/x-www-form-urlencoded:
// letters, digits and "-._*" stay, a space becomes "+", every other byte "%XX").
QByteArray EncodeHttpPost(const QByteArray& bytes);

} // namespace Network
