#pragma once
// One element of a document layout (the header, the seller, the table, a signature ...): its
// alignment, whether it prints, its text and its image. Which of these an ow.ini section
// stores for the element is the element's own choice (its INI fields).
#include "billvault/settings/documenttemplateparts.h"

#include <QString>

#include <memory>

namespace Owsettings {

class TDocumentTemplate;

enum TDocItemType : quint8 {
    diNone, diGeneric, diDocHeader, diIssuer, diRecipient, diDateLocation, diLogo, diTable,
    diIssuerSignature, diRecipientSignature, diPageFooter, diPageHeader, diForeText, diAfterText, diStamp
};

enum TDocItemField : quint8 { difText = 1, difPrint = 2, difImage = 4, difPrintAsImage = 8 };
using TDocItemFields = quint8;

// The platform's text alignment, in its ordinal order.
enum TDocAlignment : quint8 { taLeftJustify, taRightJustify, taCenter };

class TDocumentTemplateItem : public TContainerItem {
public:
    explicit TDocumentTemplateItem(TDocumentTemplate* documentTemplate);
    ~TDocumentTemplateItem() override;

    TDocItemType ItemType() const { return FItemType; }
    void SetItemType(TDocItemType value) { FItemType = value; }
    TDocAlignment Align() const { return FAlign; }
    void SetAlign(TDocAlignment value) { FAlign = value; }
    const QString& Text() const { return FText; }
    void SetText(const QString& value) { FText = value; }
    bool Print() const { return FPrint; }
    void SetPrint(bool value) { FPrint = value; }
    TDocumentImage* Image() const { return FImage.get(); }
    bool PrintAsImage() const { return FPrintAsImage; }
    void SetPrintAsImage(bool value) { FPrintAsImage = value; }
    TDocumentTemplate* DocumentTemplate() const { return FDocumentTemplate; }
    TDocItemFields IniFields() const { return FIniFields; }
    void SetIniFields(TDocItemFields value) { FIniFields = value; }

    // Everything but the owner.
    virtual void Copy(const TDocumentTemplateItem& source);
    // "ItemType" i and "ItemAlign" i, then the keys of the INI fields.
    virtual void WriteToIni(TCustomIniFile& ini, const QString& section, int number) const;
    virtual void LoadFromIni(const TCustomIniFile& ini, const QString& section, int number);

private:
    TDocItemType FItemType = diNone;
    TDocAlignment FAlign = taLeftJustify;
    QString FText;
    bool FPrint = true;
    std::unique_ptr<TDocumentImage> FImage;
    bool FPrintAsImage = false;
    TDocumentTemplate* FDocumentTemplate;
    TDocItemFields FIniFields = 0;
};

} // namespace Owsettings
