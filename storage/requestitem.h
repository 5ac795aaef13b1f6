#pragma once
// One named field of a request to the data server (or of an online-backup form post).
#include <QByteArray>
#include <QString>

namespace Network {

class TRequestItem {
public:
    TRequestItem() = default;
    TRequestItem(const QByteArray& name, const QString& value) : FName(name), FValue(value) {}
    TRequestItem(const TRequestItem& other) = default;
    virtual ~TRequestItem() = default;

    // The value's UTF-8 bytes: values always travel as UTF-8, whatever the names are.
    virtual QByteArray GetValueUtf8() const { return FValue.toUtf8(); }

    const QByteArray& Name() const { return FName; }
    const QString& Value() const { return FValue; }

private:
    QByteArray FName;
    QString FValue;
};

} // namespace Network
