#pragma once
#include <QByteArray>

// What is known about one column number in the whole process: its property type code, the sign
// of the first stored data version that holds it (empty: every version), its caption, and the
// first version of a sibling product sharing the model that stores it (usually empty).
class TObjectMetaProperty {
public:
    TObjectMetaProperty(int typeCode, const QByteArray& versionSign, const QByteArray& caption,
                        const QByteArray& siblingSign = {})
        : FTypeCode(typeCode), FVersionSign(versionSign), FCaption(caption), FSiblingSign(siblingSign)
    {
    }

    int GetTypeCode() const { return FTypeCode; }
    const QByteArray& GetVersionSign() const { return FVersionSign; }
    const QByteArray& GetCaption() const { return FCaption; }
    const QByteArray& GetSiblingSign() const { return FSiblingSign; }

private:
    int FTypeCode;
    QByteArray FVersionSign;
    QByteArray FCaption;
    QByteArray FSiblingSign;
};
