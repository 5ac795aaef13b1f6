#pragma once
// The texts of a file's rows as read from the books: a file of a hundred thousand rows names the
// same contractors, addresses and descriptions over and over.
#include <QByteArray>
#include <QString>

#include <memory>

class TStringProperty;

namespace Qmjpk {

// The texts of one field of the rows, each made once from the stored bytes and shared by the
// rows that follow with the same bytes. Making a text is a conversion from UTF-8 and a copy on
// fresh memory for every row; sharing one copy spares both. Remembers the latest texts only,
// a bounded number of them, so a file of all different texts costs little more.
class TJpkTextCache {
public:
    // How a field's text is made from the property's text.
    using TPrepare = QString (*)(const QString& stored);

    explicit TJpkTextCache(TPrepare prepare);
    ~TJpkTextCache();
    TJpkTextCache(const TJpkTextCache&) = delete;
    TJpkTextCache& operator=(const TJpkTextCache&) = delete;

    // The prepared text of the property: exactly what `prepare` gives for its text.
    QString Text(const TStringProperty& property);

private:
    // Two texts a place, the latest used first: a few hundred distinct texts rarely push each
    // other out. An empty text is made anew each time, at no cost; a slot never used holds a
    // null one.
    struct TSlot {
        QByteArray Stored;
        QString Prepared;
    };
    static constexpr unsigned KPlaces = 2048;

    TPrepare FPrepare;
    std::unique_ptr<TSlot[]> FSlots;
};

} // namespace Qmjpk
