/*
 * Copies one layout element and stores it under INI keys that end in its number. Type and
 * alignment are written for each element, while the print flag, image flag, text and image depend
 * on the bits in FIniFields. Loading passes the current values as defaults, so a missing key
 * changes nothing.
 */
#include "billvault/settings/documenttemplateitem.h"

#include "billvault/settings/documenttemplate.h"
#include "foundation/appsettingsbase.h"
#include "foundation/custominifile.h"
#include "platform/os/ansicodec.h"

namespace Owsettings {

TDocumentTemplateItem::TDocumentTemplateItem(TDocumentTemplate* documentTemplate)
    : FImage(std::make_unique<TDocumentImage>()), FDocumentTemplate(documentTemplate)
{
}

TDocumentTemplateItem::~TDocumentTemplateItem() = default;

void TDocumentTemplateItem::Copy(const TDocumentTemplateItem& source)
{
    FItemType = source.FItemType;
    FAlign = source.FAlign;
    FPrint = source.FPrint;
    // The image is copied into the existing object, so a pointer obtained earlier from Image()
    // stays valid.
    FImage->Copy(*source.FImage);
    FPrintAsImage = source.FPrintAsImage;
    FText = source.FText;
    FIniFields = source.FIniFields;
}

void TDocumentTemplateItem::WriteToIni(TCustomIniFile& ini, const QString& section, int number) const
{
    const QString n = QString::number(number);
    ini.WriteInteger(section, QStringLiteral("ItemType") + n, TDocumentTemplate::DocItemCodeToInteger(FItemType));
    ini.WriteInteger(section, QStringLiteral("ItemAlign") + n, TDocumentTemplate::AlignmentCodeToInteger(FAlign));
    // An element with no bits set, such as the standard table, stores only its type and alignment.
    // The page footer has all four bits set and stores everything.
    if (FIniFields & difPrint)
        ini.WriteBool(section, QStringLiteral("ItemPrint") + n, FPrint);
    if (FIniFields & difPrintAsImage)
        ini.WriteBool(section, QStringLiteral("ItemPrintAsImage") + n, FPrintAsImage);
    if (FIniFields & difText) {
        // The file is 8-bit: what Windows-1250 cannot hold is lost here, as in Ordwell.
        const QString narrowed = Platform::AnsiToString(Platform::StringToAnsi(FText));
        ini.WriteString(section, QStringLiteral("ItemText") + n, TAppSettingsBase::EncodeSpecialChars(narrowed));
    }
    if (FIniFields & difImage)
        FImage->WriteToIni(ini, section, number);
}

void TDocumentTemplateItem::LoadFromIni(const TCustomIniFile& ini, const QString& section, int number)
{
    // FIniFields is not itself stored, so it must be set before loading, as AddItem does. Keys
    // whose bit is missing are ignored even when the file has them.
    const QString n = QString::number(number);
    FItemType = TDocumentTemplate::IntegerToDocItemCode(
        ini.ReadInteger(section, QStringLiteral("ItemType") + n, TDocumentTemplate::DocItemCodeToInteger(FItemType)));
    FAlign = TDocumentTemplate::IntegerToAlignmentCode(
        ini.ReadInteger(section, QStringLiteral("ItemAlign") + n, TDocumentTemplate::AlignmentCodeToInteger(FAlign)));
    if (FIniFields & difPrint)
        FPrint = ini.ReadBool(section, QStringLiteral("ItemPrint") + n, FPrint);
    if (FIniFields & difPrintAsImage)
        FPrintAsImage = ini.ReadBool(section, QStringLiteral("ItemPrintAsImage") + n, FPrintAsImage);
    if (FIniFields & difText) {
        // The default is encoded because whatever ReadString returns is decoded afterwards.
        // Passing the plain text would decode it without its having been encoded.
        FText = TAppSettingsBase::DecodeSpecialChars(ini.ReadString(
            section, QStringLiteral("ItemText") + n, TAppSettingsBase::EncodeSpecialChars(FText)));
    }
    if (FIniFields & difImage)
        FImage->LoadFromIni(ini, section, number);
}

} // namespace Owsettings
