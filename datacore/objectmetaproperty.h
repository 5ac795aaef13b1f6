#pragma once
#include <QByteArray>

// What is known about one column number in the whole process: its property type code, the sign
// of the first stored data version that holds it (empty: every version) and its caption.
class TObjectMetaProperty {
public:
    TObjectMetaProperty(int typeCode, const QByteArray& versionSign, const QByteArray& caption)
        : FTypeCode(typeCode), FVersionSign(versionSign), FCaption(caption)
    {
    }

    int GetTypeCode() const { return FTypeCode; }
    const QByteArray& GetVersionSign() const { return FVersionSign; }
    const QByteArray& GetCaption() const { return FCaption; }

private:
    int FTypeCode;
    QByteArray FVersionSign;
    QByteArray FCaption;
};
