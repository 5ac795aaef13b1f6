#include "billvault/settings/mysettings.h"

#include "billvault/settings/accountingnotetemplate.h"
#include "billvault/settings/documenttemplateitem.h"
#include "billvault/settings/goodsdispatchednotetemplate.h"
#include "billvault/settings/goodsreceivednotetemplate.h"
#include "billvault/settings/interestnotetemplate.h"
#include "billvault/settings/invoicetemplate.h"
#include "billvault/settings/messagetemplates.h"
#include "billvault/settings/ordertemplate.h"
#include "billvault/settings/remindertemplate.h"
#include "foundation/custominifile.h"
#include "foundation/fiscaldevice.h"
#include "foundation/fiscaldevicehandler.h"
#include "foundation/seqnotemplates.h"
#include "foundation/strutils.h"
#include "platform/os/ansicodec.h"

#include <QFile>
#include <QScopeGuard>

#include <cmath>

namespace Owsettings {

namespace {

const QString kOwLanguages = QStringLiteral("LANGUAGES");
const QString kOwGeneral = QStringLiteral("GENERAL");
const QString kOwFiscalDevices = QStringLiteral("FISCAL_DEVICES");
const QString kOwSeller = QStringLiteral("DEFAULT_SELLER");
const QString kOwInvoice = QStringLiteral("DEFAULT_INVOICE");
const QString kOwHints = QStringLiteral("HINTS");
const QString kOwSerials = QStringLiteral("SERIALS");
const QString kOwInvoiceList = QStringLiteral("INVOICE_LIST");
const QString kOwSpecials = QStringLiteral("SPECIALS");
const QString kOwPayments = QStringLiteral("PAYMENTS");
const QString kOwVindication = QStringLiteral("VINDICATION");
const QString kOwInventory = QStringLiteral("INVENTORY");
const QString kOwReports = QStringLiteral("REPORTS");
const QString kOwJpkFa = QStringLiteral("JPK_FA");
const QString kOwSignature = QStringLiteral("DIGITAL_SIGNATURE");
const QString kOwPdf = QStringLiteral("PDF");
const QString kOwInvoiceMatrix = QStringLiteral("INVOICE_MATRIX");
const QString kOwColors = QStringLiteral("COLORS");
const QString kOwSpacing = QStringLiteral("SPACING");
const QString kOwEmail = QStringLiteral("EMAIL");

// Where Ordwell's web site, sales mailbox and logo are, as the sample message shows them.
const QString kOwMakerSite = QStringLiteral("www.morvane.example");

// The names the fiscal-device registry knows Ordwell's two printer drivers by, in the order of
// their "Handler" codes 1 and 2.
const QString kOwFiscalHandlerNames[2] = {QStringLiteral("Novitus"), QStringLiteral("DuvOzuder")};

constexpr int kOwDocumentTypeCount = 23;

QString OwAccountKey(int n)
{
    return n == 0 ? QStringLiteral("Account") : QStringLiteral("Account%1").arg(n);
}

QString OwTemplateKey(quint32 documentType, const char* name)
{
    return QStringLiteral("Template%1%2").arg(documentType - 1).arg(QLatin1String(name));
}

// A value outside minimum .. maximum becomes the replacement (which need not be the minimum).
void OwRange(qint32& value, qint32 minimum, qint32 maximum, qint32 replacement)
{
    if (value < minimum || value > maximum)
        value = replacement;
}

void OwRange(quint32& value, quint32 minimum, quint32 maximum, quint32 replacement)
{
    if (value < minimum || value > maximum)
        value = replacement;
}

bool OwContainsText(const QStringList& list, const QString& text)
{
    return list.contains(text, Qt::CaseInsensitive);
}

// The keys base, base + "1", base + "2", ... while present: trimmed of blanks and control
// characters (a no-break space stays, as Ordwell keeps it), blanks and repeats (letter case
// ignored) skipped.
void OwReadList(const TCustomIniFile& ini, const QString& section, QStringList& list, bool numberFirst, bool decode)
{
    list.clear();
    const QString base = numberFirst ? QStringLiteral("Remark") : QStringLiteral("Account");
    for (int n = numberFirst ? 1 : 0;; ++n) {
        const QString key = numberFirst ? base + QString::number(n) : OwAccountKey(n);
        if (!ini.ValueExists(section, key))
            break;
        QString value = ini.ReadString(section, key, QString());
        if (decode)
            value = TAppSettingsBase::DecodeSpecialChars(value);
        value = TrimControls(value).toString();
        if (!value.isEmpty() && !OwContainsText(list, value))
            list.append(value);
    }
}

std::unique_ptr<TMySettings>& OwInstance()
{
    static std::unique_ptr<TMySettings> instance;
    return instance;
}

} // namespace

TMySettings::TMySettings()
    : FSellerAccounts(std::make_unique<QStringList>()), FDocumentRemarks(std::make_unique<QStringList>()),
      FSeqNoTemplates(std::make_unique<TSeqNoTemplates>()), FEmailTemplates(std::make_unique<TMessageTemplates>()),
      FInvoiceTemplate(std::make_unique<TInvoiceTemplate>()), FReminderTemplate(std::make_unique<TReminderTemplate>()),
      FDemandTemplate(std::make_unique<TReminderTemplate>()),
      FInterestNoteTemplate(std::make_unique<TInterestNoteTemplate>()),
      FAccountingNoteTemplate(std::make_unique<TAccountingNoteTemplate>()),
      FOrderTemplate(std::make_unique<TOrderTemplate>()),
      FGoodsDispatchedNoteTemplate(std::make_unique<TGoodsDispatchedNoteTemplate>()),
      FGoodsReceivedNoteTemplate(std::make_unique<TGoodsReceivedNoteTemplate>())
{
    const QString suffix = QStringLiteral("/#MM#/#RRRR#");
    const std::pair<quint32, const char*> templates[] = {
        {1, "FV/"},   {2, "FV/"},   {3, "FR/"},  {9, "M/"},   {7, "R/"},   {5, "FK/"},   {4, "NK/"},
        {6, "PF/"},   {8, "FW/"},   {10, "DZS/"}, {11, "KP/"}, {12, "KW/"}, {14, "UP/"}, {15, "WEZ/"},
        {16, "NO/"},  {17, "NKS/"}, {18, "WZ/"}, {19, "WZK/"}, {20, "PZ/"}, {21, "PZK/"},
    };
    for (const auto& [type, prefix] : templates)
        FSeqNoTemplates->AddItem(type, QLatin1String(prefix), suffix, 0);

    FEmailTemplates->Add(QStringLiteral("Podstawowy"), QStringLiteral("Faktura VAT"),
                         QStringLiteral("Szanowni Państwo,\r\n\r\nW załączniku znajduje się wystawiona dla Państwa "
                                        "faktura, zapisana w formacie PDF.\r\n\r\nPozdrawiam"));
    const QStringList sample = {
        QStringLiteral("[LEFT]Treść wiadomości można dowolnie formatować.[/LEFT]"),
        QString(),
        QStringLiteral("[LEFT]Czcionkę tekstu można [B]pogrubić[/B], [I]pochylić[/I], [U]podkreślić[/U], "
                       "[SIZE=\"20\"]zmienić jej rozmiar[/SIZE], [FONT=\"Courier New\"]krój[/FONT] oraz "
                       "[COLOR=\"#FF0000\"]kolor[/COLOR].[/LEFT]"),
        QString(),
        QStringLiteral("[LEFT]Tekst akapitu może zostać wyrównany do lewej...[/LEFT]"),
        QStringLiteral("[CENTER]...wyśrodkowany...[/CENTER]"),
        QStringLiteral("[RIGHT]...lub wyrównany do prawej.[/RIGHT]"),
        QString(),
        QStringLiteral("[LEFT]Można stosować listy:[/LEFT]"),
        QString(),
        QStringLiteral("[OLIST]"),
        QStringLiteral("[LI]numerowane,[/LI]"),
        QStringLiteral("[LI]...[/LI]"),
        QStringLiteral("[/OLIST]"),
        QString(),
        QStringLiteral("[ULIST]"),
        QStringLiteral("[LI]wypunktowane,[/LI]"),
        QStringLiteral("[LI]...[/LI]"),
        QStringLiteral("[/ULIST]"),
        QString(),
        QStringLiteral("[LEFT]Do wiadomości można dołączyć obrazek..."),
        QStringLiteral("[IMAGE]https://%1/img/logo.png[/IMAGE][/LEFT]").arg(kOwMakerSite),
        QString(),
        QStringLiteral("[LEFT]...a także dodać łącze email [EMAIL=\"sprzedaz@morvane.example\"]"
                       "sprzedaz@morvane.example[/EMAIL] lub do strony internetowej [URL=\"https://%1\"]%1[/URL]."
                       "[/LEFT]")
            .arg(kOwMakerSite),
    };
    FEmailTemplates->Add(QStringLiteral("Prezentacja możliwości"), QString(), sample.join(QStringLiteral("\r\n")));

    SetDefaultInvoiceTemplateAttributes(*FInvoiceTemplate);
    SetDefaultReminderTemplateAttributes(*FReminderTemplate);
    SetDefaultDemandTemplateAttributes(*FDemandTemplate);
    SetDefaultInterestNoteTemplateAttributes(*FInterestNoteTemplate);
    SetDefaultAccountingNoteTemplateAttributes(*FAccountingNoteTemplate);
    SetDefaultOrderTemplateAttributes(*FOrderTemplate);
    SetDefaultGoodsDispatchedNoteTemplateAttributes(*FGoodsDispatchedNoteTemplate);
    SetDefaultGoodsReceivedNoteTemplateAttributes(*FGoodsReceivedNoteTemplate);
}

TMySettings::~TMySettings() = default;

QString TMySettings::GetDefaultAdFooter() const
{
    return QStringLiteral("Wydruk z programu Ordwell - więcej informacji na ") + kOwMakerSite;
}

const QStringList& TMySettings::EarlierDefaultAdFooters()
{
    static const QStringList footers = [] {
        static const char* const versions[] = {"1.0", "1.1", "1.2", "1.5", "2.0", "2.1", "2.2", "2.5",
                                               "3.0", "3.1", "3.2", "3.5", "4.0", "4.1", "4.2", "4.5",
                                               "5.0", "5.1", "5.2", "5.5", "6.0", "6.1", "6.2"};
        QStringList list;
        for (const char* version : versions) {
            list << QStringLiteral("Wydruk z programu Ordwell %1 (c) Morvane 2003-%2, %3")
                        .arg(QLatin1String(version))
                        .arg(2004 + list.size() / 2)
                        .arg(kOwMakerSite);
        }
        return list;
    }();
    return footers;
}

QString TMySettings::GetDefaultReminderForeText() const
{
    return QStringLiteral("Szanowni Państwo,\r\n\r\nPrzypominamy, że upłynął termin zapłaty należności z niżej "
                          "wymienionych tytułów:");
}

QString TMySettings::GetDefaultReminderAfterText() const
{
    return QStringLiteral("Prosimy o niezwłoczne uregulowanie zaległości.");
}

QString TMySettings::GetDefaultDemandForeText() const
{
    return GetDefaultReminderForeText();
}

QString TMySettings::GetDefaultDemandAfterText() const
{
    return QStringLiteral(
        "Wzywamy do uregulowania zaległych kwot wraz z odsetkami w wyżej wymienionym nieprzekraczalnym terminie."
        "\r\n\r\nW przypadku dalszego braku uregulowania należności zmuszeni będziemy podjąć konieczne kroki "
        "windykacyjne, w szczególności na drodze sądowej. Może to prowadzić do powiększenia zaległej kwoty o "
        "znaczące dodatkowe koszty windykacji, takie jak koszty sądowe, komornicze i zastępstwa procesowego."
        "\r\n\r\nPaństwa firma będzie też mogła zostać zgłoszona jako dłużnik do biura informacji gospodarczej, "
        "co może skutkować poważnymi komplikacjami w Państwa kontaktach z kontrahentami oraz instytucjami "
        "finansowymi.");
}

QString TMySettings::GetDefaultInterestNoteForeText() const
{
    return QStringLiteral("Szanowni Państwo,\r\n\r\nW związku z nieterminową zapłatą zobowiązań wynikających z "
                          "niżej wymienionych tytułów, obciążamy Państwa odsetkami za zwłokę w następującej "
                          "wysokości:");
}

namespace {

// What every layout's default attributes begin with: the advertisement footer printed as
// text, the logo not printed, the issuer's signature printed as text.
void OwCommonLayoutAttributes(TDocumentTemplate& layout, const QString& footer)
{
    if (TDocumentTemplateItem* item = layout.FindItem(diPageFooter)) {
        item->SetText(footer);
        item->SetPrint(true);
        item->SetPrintAsImage(false);
    }
    if (TDocumentTemplateItem* item = layout.FindItem(diLogo))
        item->SetPrint(false);
    if (TDocumentTemplateItem* item = layout.FindItem(diIssuerSignature)) {
        item->SetPrint(true);
        item->SetPrintAsImage(false);
    }
}

void OwSetPrint(TDocumentTemplate& layout, TDocItemType type, bool print)
{
    if (TDocumentTemplateItem* item = layout.FindItem(type))
        item->SetPrint(print);
}

void OwSetText(TDocumentTemplate& layout, TDocItemType type, const QString& text)
{
    if (TDocumentTemplateItem* item = layout.FindItem(type))
        item->SetText(text);
}

} // namespace

void TMySettings::SetDefaultInvoiceTemplateAttributes(TDocumentTemplate& layout)
{
    OwCommonLayoutAttributes(layout, GetDefaultAdFooter());
    OwSetPrint(layout, diRecipientSignature, true);
}

void TMySettings::SetDefaultReminderTemplateAttributes(TDocumentTemplate& layout)
{
    OwCommonLayoutAttributes(layout, GetDefaultAdFooter());
    OwSetPrint(layout, diStamp, false);
    OwSetText(layout, diForeText, GetDefaultReminderForeText());
    OwSetText(layout, diAfterText, GetDefaultReminderAfterText());
}

void TMySettings::SetDefaultDemandTemplateAttributes(TDocumentTemplate& layout)
{
    OwCommonLayoutAttributes(layout, GetDefaultAdFooter());
    OwSetPrint(layout, diStamp, false);
    OwSetText(layout, diForeText, GetDefaultDemandForeText());
    OwSetText(layout, diAfterText, GetDefaultDemandAfterText());
}

void TMySettings::SetDefaultInterestNoteTemplateAttributes(TDocumentTemplate& layout)
{
    OwCommonLayoutAttributes(layout, GetDefaultAdFooter());
    OwSetText(layout, diForeText, GetDefaultInterestNoteForeText());
}

void TMySettings::SetDefaultAccountingNoteTemplateAttributes(TDocumentTemplate& layout)
{
    OwCommonLayoutAttributes(layout, GetDefaultAdFooter());
}

void TMySettings::SetDefaultOrderTemplateAttributes(TDocumentTemplate& layout)
{
    OwCommonLayoutAttributes(layout, GetDefaultAdFooter());
    OwSetPrint(layout, diRecipientSignature, true);
}

void TMySettings::SetDefaultGoodsDispatchedNoteTemplateAttributes(TDocumentTemplate& layout)
{
    SetDefaultOrderTemplateAttributes(layout);
}

void TMySettings::SetDefaultGoodsReceivedNoteTemplateAttributes(TDocumentTemplate& layout)
{
    SetDefaultOrderTemplateAttributes(layout);
}

void TMySettings::SaveToFile(const QString& path)
{
    SaveToFile(path, 0);
}

void TMySettings::SaveToStream(QByteArray& stream)
{
    SaveToStream(stream, 0);
}

QStringList TMySettings::AsStrings()
{
    return AsStrings(0);
}

QString TMySettings::AsString()
{
    return AsString(0);
}

void TMySettings::SaveToFile(const QString& path, TSettingsSubGroups subGroups)
{
    FSubGroups = subGroups;
    // The file holds the mail password, only scrambled: the settings file is written private
    // (0600), also over an older file in a folder of the user's choice that others could read.
    TAppSettingsBase::SaveToFile(path);
}

// One attempt through a new private temporary file (readable by its owner only), deleted
// afterwards also when the save fails; a failure goes to the caller at once. When no temporary
// file can be made, the save to the empty path fails as a save to a file fails.
void TMySettings::SaveToStream(QByteArray& stream, TSettingsSubGroups subGroups)
{
    const QString path = MakeTempFilePath();
    const auto removed = qScopeGuard([&path] { QFile::remove(path); });
    SaveToFile(path, subGroups);
    stream = ReadStreamFile(path);
}

// One attempt, as the stream save.
void TMySettings::LoadFromStream(const QByteArray& stream)
{
    LoadStreamThrough(MakeTempFilePath(), stream);
}

// The set is recorded by the save itself, before anything is written; it does not change what
// is written.
QStringList TMySettings::AsStrings(TSettingsSubGroups subGroups)
{
    QByteArray stream;
    SaveToStream(stream, subGroups);
    return StreamLines(stream);
}

QString TMySettings::AsString(TSettingsSubGroups subGroups)
{
    return LinesText(AsStrings(subGroups));
}

void TMySettings::SetHintsAsShown()
{
    for (bool* hint : {&FShowWelcomeScreen, &FJXHint, &FQMHint, &FFocusTransmissionHint, &FNipChangesHint,
                       &FContextMenusHint, &FGridNavigationHint, &FSerialNoTemplatesHint, &FAutonumberingHint,
                       &FSpecimenHint, &FLayoutHint, &FInternationalHint, &FBackupHint, &FOnlineBackupHint,
                       &FAutosaveHint, &FDocGlossaHint, &FGUIHint, &FPdfHint, &FPaymentsHint, &FCyclicInvoicesHint})
        *hint = false;
}

QString TMySettings::GetSellerDefaultAccountString() const
{
    if (FSellerDefaultAccount < 0 || FSellerDefaultAccount >= FSellerAccounts->size())
        return QString();
    return FSellerAccounts->at(FSellerDefaultAccount);
}

// The keys of "PAYMENTS" and "JPK_FA" in the order of the file, each with its field.
std::span<const std::pair<const char*, bool TMySettings::*>> TMySettings::PaymentKeys()
{
    static const std::pair<const char*, bool TMySettings::*> keys[] = {
        {"StorePaymentInformation", &TMySettings::FStorePaymentInformation},
        {"CashAutoPaid", &TMySettings::FCashAutoPaid},
        {"TransferAutoPaid", &TMySettings::FAccountAutoPaid},
        {"PaidInCashAutoPaid", &TMySettings::FPaidInCashAutoPaid},
        {"PaidByTransferAutoPaid", &TMySettings::FAccountSettledAutoPaid},
        {"CompensationAutoPaid", &TMySettings::FCompensationAutoPaid},
        {"CashOnDeliveryAutoPaid", &TMySettings::FCashOnDeliveryAutoPaid},
        {"CardAutoPaid", &TMySettings::FCardAutoPaid},
        {"CheckqueAutoPaid", &TMySettings::FCheckqueAutoPaid},
        {"CreditAutoPaid", &TMySettings::FCreditAutoPaid},
        {"VoucherAutoPaid", &TMySettings::FVoucherAutoPaid},
        {"SkipAutoPaid", &TMySettings::FSkipAutoPaid},
    };
    return keys;
}

std::span<const std::pair<const char*, QString TMySettings::*>> TMySettings::JpkFaKeys()
{
    static const std::pair<const char*, QString TMySettings::*> keys[] = {
        {"JpkFaTaxOffice", &TMySettings::FJpkFaTaxOffice},   {"JpkFaFullName", &TMySettings::FJpkFaFullName},
        {"JpkFaNIP", &TMySettings::FJpkFaNIP},               {"JpkFaREGON", &TMySettings::FJpkFaREGON},
        {"JpkFaVoivodship", &TMySettings::FJpkFaVoivodship}, {"JpkFaCounty", &TMySettings::FJpkFaCounty},
        {"JpkFaCommune", &TMySettings::FJpkFaCommune},       {"JpkFaStreet", &TMySettings::FJpkFaStreet},
        {"JpkFaHouse", &TMySettings::FJpkFaHouse},           {"JpkFaFlat", &TMySettings::FJpkFaFlat},
        {"JpkFaCity", &TMySettings::FJpkFaCity},             {"JpkFaZip", &TMySettings::FJpkFaZip},
        {"JpkFaPost", &TMySettings::FJpkFaPost},
    };
    return keys;
}

// --- save ------------------------------------------------------------------------------------

void TMySettings::DoSave(TCustomIniFile& ini)
{
    ini.WriteInteger(kOwLanguages, QStringLiteral("GUILanguage"), FGUILanguage);
    ini.WriteInteger(kOwLanguages, QStringLiteral("DocsLanguage"), FDocsLanguage);
    ini.WriteInteger(kOwGeneral, QStringLiteral("View"), FView);
    ini.WriteInteger(kOwGeneral, QStringLiteral("CustomersListView"), FCustomersListView);
    SaveFiscal(ini);
    SaveSeller(ini);
    SaveDocumentDefaults(ini);
    ini.WriteString(kOwGeneral, QStringLiteral("PDFMultipleSaveDirectory"), FPDFMultipleSaveDirectory);
    ini.WriteBool(kOwGeneral, QStringLiteral("CustomersAutoSave"), FCustomersAutoSave);
    ini.WriteBool(kOwGeneral, QStringLiteral("ProductsAutoSave"), FProductsAutoSave);
    SaveHints(ini);
    ini.WriteInteger(kOwInvoice, QStringLiteral("DefaultPages"), FCopyHeaders);
    ini.WriteInteger(kOwInvoice, QStringLiteral("CopyCount"), FCopyCount);
    ini.WriteBool(kOwGeneral, QStringLiteral("DoAutobackup"), FDoAutobackup);
    ini.WriteBool(kOwGeneral, QStringLiteral("CompressAutobackup"), FCompressAutobackup);
    ini.WriteBool(kOwGeneral, QStringLiteral("ExchangeRatesAutoUpdate"), FExchangeRatesAutoUpdate);
    SaveSerials(ini);
    SaveListSections(ini);
    SaveInvoiceLayout(ini);
    ini.WriteString(kOwSignature, QStringLiteral("CertificateFile"), FCertificateFile);
    ini.WriteString(kOwSignature, QStringLiteral("SignatureReason"), FSignatureReason);
    ini.WriteString(kOwSignature, QStringLiteral("SignatureLocation"), FSignatureLocation);
    ini.WriteString(kOwSignature, QStringLiteral("SignatureContact"), FSignatureContact);
    ini.WriteBool(kOwPdf, QStringLiteral("AutoOpenPDF"), FAutoOpenPDF);
    SaveEmail(ini);
    SaveLayoutSections(ini);
}

void TMySettings::SaveFiscal(TCustomIniFile& ini)
{
    TFiscalDevice* registry = FiscalDevice();
    registry->WriteAllToIni(ini);
    if (const TFiscalDeviceHandler* active = registry->ActiveHandler()) {
        for (int code = 1; code <= 2; ++code) {
            if (active->Name() == kOwFiscalHandlerNames[code - 1])
                FFiscalHandler = code;
        }
    } else {
        FFiscalHandler = 0;
    }
    ini.WriteInteger(kOwFiscalDevices, QStringLiteral("Handler"), FFiscalHandler);
    ini.WriteInteger(kOwFiscalDevices, QStringLiteral("PaymentMode"), FFiscalPaymentMode);
}

void TMySettings::SaveSeller(TCustomIniFile& ini) const
{
    const QString& s = kOwSeller;
    ini.WriteString(s, QStringLiteral("Name"), EncodeSpecialChars(FSellerName));
    ini.WriteString(s, QStringLiteral("Address"), EncodeSpecialChars(FSellerAddress));
    ini.WriteString(s, QStringLiteral("NIP"), FSellerNIP);
    ini.WriteInteger(s, QStringLiteral("StateCode"), FSellerAddStateStr);
    ini.WriteString(s, QStringLiteral("PESEL"), FSellerPESEL);
    int n = 0;
    for (; n < FSellerAccounts->size(); ++n)
        ini.WriteString(s, OwAccountKey(n), FSellerAccounts->at(n));
    ini.WriteInteger(s, QStringLiteral("DefaultAccount"), FSellerDefaultAccount);
    // Accounts deleted since the file was written must not come back on the next load.
    for (; ini.ValueExists(s, OwAccountKey(n)); ++n)
        ini.WriteString(s, OwAccountKey(n), QString());
    ini.WriteString(s, QStringLiteral("Phone"), FSellerPhone);
    ini.WriteString(s, QStringLiteral("Fax"), FSellerFax);
    ini.WriteString(s, QStringLiteral("Website"), FSellerWebsite);
    ini.WriteString(s, QStringLiteral("Email"), FSellerEmail);
    ini.WriteString(s, QStringLiteral("IDNo"), FSellerIDNo);
    ini.WriteString(s, QStringLiteral("IDIssuer"), FSellerIDIssuer);
    ini.WriteFloat(s, QStringLiteral("IDDate"), FSellerIDDate);
    ini.WriteString(s, QStringLiteral("ActualIssuerName1"), FActualIssuerName1);
    ini.WriteString(s, QStringLiteral("ActualIssuerAddress1"), EncodeSpecialChars(FActualIssuerAddress1));
    ini.WriteString(s, QStringLiteral("ActualIssuerNIP1"), FActualIssuerNIP1);
    ini.WriteString(s, QStringLiteral("ActualIssuerName2"), FActualIssuerName2);
    ini.WriteString(s, QStringLiteral("ActualIssuerAddress2"), EncodeSpecialChars(FActualIssuerAddress2));
    ini.WriteString(s, QStringLiteral("ActualIssuerNIP2"), FActualIssuerNIP2);
    ini.WriteBool(s, QStringLiteral("UseActualIssuers"), FUseActualIssuers);
}

void TMySettings::SaveDocumentDefaults(TCustomIniFile& ini) const
{
    const QString& s = kOwInvoice;
    ini.WriteString(s, QStringLiteral("Place"), FPlaceOfIssue);
    ini.WriteInteger(s, QStringLiteral("Type"), FInvoiceType);
    ini.WriteBool(s, QStringLiteral("ContinuousSale"), FContinuousSale);
    ini.WriteInteger(s, QStringLiteral("Currency"), FCurrency);
    ini.WriteInteger(s, QStringLiteral("Teritoriality"), FTerritoriality);
    ini.WriteInteger(s, QStringLiteral("DefaultRRInvPrintedBy"), FRRInvPrintedBy);
    ini.WriteInteger(s, QStringLiteral("PaymentType"), FPaymentMode);
    ini.WriteInteger(s, QStringLiteral("PaymentTimingCount"), FPaymentTimingCount);
    ini.WriteInteger(s, QStringLiteral("PaymentTiming"), FPaymentTiming);
    ini.WriteBool(s, QStringLiteral("PaymentTimingAsDate"), FPaymentTimingAsDate);
    ini.WriteBool(s, QStringLiteral("DelayedOwnership"), FDelayedOwnership);
    ini.WriteInteger(s, QStringLiteral("DiscountType"), FDiscountType);
    ini.WriteFloat(s, QStringLiteral("DiscountValue"), FDiscountValue);
    ini.WriteBool(s, QStringLiteral("CompensateVatRRFund"), FCompensateVatRRFund);
    ini.WriteBool(s, QStringLiteral("ApproximateVatRRFund"), FApproximateVatRRFund);
    ini.WriteInteger(s, QStringLiteral("VatRRFund"), FVatRRFund);
    ini.WriteInteger(s, QStringLiteral("MarginProcedure"), FMarginProcedure);
    // The remarks are kept by the windows that edit them; the save leaves their keys alone.
    ini.WriteString(s, QStringLiteral("Unit"), EncodeSpecialChars(FProductUnit));
    ini.WriteFloat(s, QStringLiteral("TaxRate"), FTaxRate);
    ini.WriteFloat(s, QStringLiteral("TaxRateRR"), FTaxRateRR);
    ini.WriteFloat(s, QStringLiteral("EuTransactionRate"), FEuTransactionRate);
    ini.WriteInteger(s, QStringLiteral("InvoiceMode"), FInvoiceMode);
    ini.WriteBool(s, QStringLiteral("Exempted"), FExempted);
    ini.WriteBool(s, QStringLiteral("ReverseCharge"), FReverseCharge);
    ini.WriteInteger(s, QStringLiteral("ExemptionTitle"), FExemptionTitle);
    ini.WriteString(s, QStringLiteral("ExemptionTitleDescription"), FExemptionTitleDescription);
}

// The hint keys in the order of the file, each with its field.
#define OW_HINT_FIELDS(X)                                                                                          \
    X("ShowWelcomeScreen", FShowWelcomeScreen) X("JXHint", FJXHint) X("QMHint", FQMHint)                           \
    X("FocusTransmissionHint", FFocusTransmissionHint) X("NIPChangesHint", FNipChangesHint)                        \
    X("ContextMenusHint", FContextMenusHint) X("GridNavigationHint", FGridNavigationHint)                          \
    X("SerialNoTemplatesHint", FSerialNoTemplatesHint) X("AutonumberingHint", FAutonumberingHint)                  \
    X("SpecimenHint", FSpecimenHint) X("LayoutHint", FLayoutHint) X("BackupHint", FBackupHint)                     \
    X("OnlineBackupHint", FOnlineBackupHint) X("AutosaveHint", FAutosaveHint)                                      \
    X("InternationalHint", FInternationalHint) X("DocGlossaHint", FDocGlossaHint) X("GUIHint", FGUIHint)           \
    X("PDFHint", FPdfHint) X("PaymentsHint", FPaymentsHint) X("CyclicInvoicesHint", FCyclicInvoicesHint)           \
    X("FiscalReceiptsNote", FFiscalReceiptsNote)

void TMySettings::SaveHints(TCustomIniFile& ini) const
{
#define OW_HINT_WRITE(key, field) ini.WriteBool(kOwHints, QStringLiteral(key), field);
    OW_HINT_FIELDS(OW_HINT_WRITE)
#undef OW_HINT_WRITE
}

void TMySettings::LoadHints(const TCustomIniFile& ini)
{
#define OW_HINT_READ(key, field) field = ini.ReadBool(kOwHints, QStringLiteral(key), field);
    OW_HINT_FIELDS(OW_HINT_READ)
#undef OW_HINT_READ
}

#undef OW_HINT_FIELDS

void TMySettings::SaveSerials(TCustomIniFile& ini) const
{
    ini.WriteInteger(kOwSerials, QStringLiteral("SerialNoMode"), qint32(FSeqNoMode));
    // Ordwell numbers the keys by document type, not by place in the list as qm.ini does.
    for (int i = 0; i < FSeqNoTemplates->Count(); ++i) {
        const TSeqNoTemplate* item = FSeqNoTemplates->getPointer(i);
        ini.WriteString(kOwSerials, OwTemplateKey(item->DocumentType(), "Prefix"), EncodeSpecialChars(item->Prefix()));
        ini.WriteString(kOwSerials, OwTemplateKey(item->DocumentType(), "Suffix"), EncodeSpecialChars(item->Suffix()));
        ini.WriteInteger(kOwSerials, OwTemplateKey(item->DocumentType(), "LPadding"), qint32(item->Padding()));
    }
}

void TMySettings::SaveListSections(TCustomIniFile& ini) const
{
    ini.WriteInteger(kOwInvoiceList, QStringLiteral("TaxationPeriod"), qint32(FTaxationPeriod));
    ini.WriteBool(kOwInvoiceList, QStringLiteral("ShowPaymentTerms"), FShowPaymentTerms);
    ini.WriteInteger(kOwInvoiceList, QStringLiteral("PaymentOverdue"), FPaymentOverdue);
    ini.WriteBool(kOwInvoiceList, QStringLiteral("HilightOverdue"), FHilightOverdue);

    const QString& sp = kOwSpecials;
    ini.WriteInteger(sp, QStringLiteral("RemittanceType"), qint32(FRemittanceType));
    ini.WriteInteger(sp, QStringLiteral("RemittancePurpose"), qint32(FRemittancePurpose));
    ini.WriteInteger(sp, QStringLiteral("RemittancePaymentMode"), qint32(FRemittancePaymentMode));
    ini.WriteBool(sp, QStringLiteral("RemittancePrintWithParent"), FRemittancePrintWithParent);
    ini.WriteBool(sp, QStringLiteral("RemittancePrintOnForm"), FRemittancePrintOnForm);
    ini.WriteInteger(sp, QStringLiteral("RemittanceTop"), FRemittanceTop);
    ini.WriteInteger(sp, QStringLiteral("RemittanceLeft"), FRemittanceLeft);
    ini.WriteInteger(sp, QStringLiteral("RemittanceCopyCount"), FRemittanceCopyCount);
    ini.WriteBool(sp, QStringLiteral("RemittanceAutoCreate"), FRemittanceAutoCreate);
    ini.WriteInteger(sp, QStringLiteral("RemittanceAutoCreateOption"), FRemittanceAutoCreateOption);
    ini.WriteBool(sp, QStringLiteral("PaymentReceiptAutoCreate"), FPaymentReceiptAutoCreate);
    ini.WriteInteger(sp, QStringLiteral("PaymentReceiptAutoCreateOption"), FPaymentReceiptAutoCreateOption);
    ini.WriteBool(sp, QStringLiteral("PaymentReceiptPrintWithParent"), FPaymentReceiptPrintWithParent);

    for (const auto& [key, field] : PaymentKeys())
        ini.WriteBool(kOwPayments, QLatin1String(key), this->*field);

    const QString& vi = kOwVindication;
    ini.WriteInteger(vi, QStringLiteral("ReminderAppointedDateCounter"), FReminderAppointedDateCounter);
    ini.WriteInteger(vi, QStringLiteral("ReminderAppointedDateTiming"), FReminderAppointedDateTiming);
    ini.WriteInteger(vi, QStringLiteral("ReminderRequestedPaymentDateMode"), FReminderRequestedPaymentDateMode);
    ini.WriteInteger(vi, QStringLiteral("InterestNotePaymentMode"), FInterestNotePaymentMode);
    ini.WriteInteger(vi, QStringLiteral("InterestNotePaymentCounter"), FInterestNotePaymentCounter);
    ini.WriteInteger(vi, QStringLiteral("InterestNotePaymentTiming"), FInterestNotePaymentTiming);
    ini.WriteString(vi, QStringLiteral("VindicationPlaceOfIssue"), FVindicationPlaceOfIssue);
    ini.WriteBool(vi, QStringLiteral("ReminderHideSerialNo"), FReminderHideSerialNo);
    ini.WriteFloat(vi, QStringLiteral("VindicationSingleInterestRate"), FVindicationSingleInterestRate);
    ini.WriteInteger(vi, QStringLiteral("VindicationInterestMode"), FVindicationInterestMode);

    ini.WriteInteger(kOwInventory, QStringLiteral("GDNHeader"), qint32(FGDNHeader));
    ini.WriteInteger(kOwInventory, QStringLiteral("GRNHeader"), qint32(FGRNHeader));
    ini.WriteInteger(kOwInventory, QStringLiteral("InventoryHistoryMode"), qint32(FInventoryHistoryMode));
    ini.WriteInteger(kOwInventory, QStringLiteral("InventoryHistoryItemLimit"), qint32(FInventoryHistoryItemLimit));

    const QString& re = kOwReports;
    ini.WriteString(re, QStringLiteral("ReportFontName"), FReportFontName);
    ini.WriteInteger(re, QStringLiteral("ReportFontSize"), FReportFontSize);
    ini.WriteInteger(re, QStringLiteral("ReportMarginLeft"), qint32(FReportMarginLeft));
    ini.WriteInteger(re, QStringLiteral("ReportMarginTop"), qint32(FReportMarginTop));
    ini.WriteInteger(re, QStringLiteral("ReportMarginRight"), qint32(FReportMarginRight));
    ini.WriteInteger(re, QStringLiteral("ReportMarginBottom"), qint32(FReportMarginBottom));
    ini.WriteString(re, QStringLiteral("SalesReportFontName"), FSalesReportFontName);
    ini.WriteInteger(re, QStringLiteral("SalesReportFontSize"), FSalesReportFontSize);
    ini.WriteInteger(re, QStringLiteral("SalesReportMarginLeft"), qint32(FSalesReportMarginLeft));
    ini.WriteInteger(re, QStringLiteral("SalesReportMarginTop"), qint32(FSalesReportMarginTop));
    ini.WriteInteger(re, QStringLiteral("SalesReportMarginRight"), qint32(FSalesReportMarginRight));
    ini.WriteInteger(re, QStringLiteral("SalesReportMarginBottom"), qint32(FSalesReportMarginBottom));

    for (const auto& [key, field] : JpkFaKeys())
        ini.WriteString(kOwJpkFa, QLatin1String(key), this->*field);
}

// --- load ------------------------------------------------------------------------------------

void TMySettings::DoLoad(TCustomIniFile& ini)
{
    FGUILanguage = ini.ReadInteger(kOwLanguages, QStringLiteral("GUILanguage"), FGUILanguage);
    OwRange(FGUILanguage, 0, 1, 0);
    const qint32 docs = ini.ReadInteger(kOwLanguages, QStringLiteral("DocsLanguage"), FDocsLanguage);
    if ((docs >= 0 && docs <= 2) || (docs >= 31 && docs <= 33))
        FDocsLanguage = docs;

    FView = ini.ReadInteger(kOwGeneral, QStringLiteral("View"), FView);
    OwRange(FView, 0, 1, 0);
    FCustomersListView = ini.ReadInteger(kOwGeneral, QStringLiteral("CustomersListView"), FCustomersListView);
    OwRange(FCustomersListView, 1, 2, 1);

    FFiscalHandler = ini.ReadInteger(kOwFiscalDevices, QStringLiteral("Handler"), FFiscalHandler);
    OwRange(FFiscalHandler, 0, 2, 0);
    FFiscalPaymentMode = ini.ReadInteger(kOwFiscalDevices, QStringLiteral("PaymentMode"), FFiscalPaymentMode);
    OwRange(FFiscalPaymentMode, 0, 6, 0);

    LoadSeller(ini);
    LoadDocumentDefaults(ini);
    FCustomersAutoSave = ini.ReadBool(kOwGeneral, QStringLiteral("CustomersAutoSave"), FCustomersAutoSave);
    FProductsAutoSave = ini.ReadBool(kOwGeneral, QStringLiteral("ProductsAutoSave"), FProductsAutoSave);
    LoadHints(ini);
    LoadDocumentDefaultsRest(ini);
    FDoAutobackup = ini.ReadBool(kOwGeneral, QStringLiteral("DoAutobackup"), FDoAutobackup);
    FCompressAutobackup = ini.ReadBool(kOwGeneral, QStringLiteral("CompressAutobackup"), FCompressAutobackup);
    FExchangeRatesAutoUpdate =
        ini.ReadBool(kOwGeneral, QStringLiteral("ExchangeRatesAutoUpdate"), FExchangeRatesAutoUpdate);
    FPDFMultipleSaveDirectory =
        ini.ReadString(kOwGeneral, QStringLiteral("PDFMultipleSaveDirectory"), FPDFMultipleSaveDirectory);
    LoadSerials(ini);
    LoadListSections(ini);
    LoadInvoiceLayout(ini);
    FCertificateFile = ini.ReadString(kOwSignature, QStringLiteral("CertificateFile"), FCertificateFile);
    TDocumentTemplate::CorrectFilePath(FCertificateFile);
    FSignatureReason = ini.ReadString(kOwSignature, QStringLiteral("SignatureReason"), FSignatureReason);
    FSignatureLocation = ini.ReadString(kOwSignature, QStringLiteral("SignatureLocation"), FSignatureLocation);
    FSignatureContact = ini.ReadString(kOwSignature, QStringLiteral("SignatureContact"), FSignatureContact);
    FAutoOpenPDF = ini.ReadBool(kOwPdf, QStringLiteral("AutoOpenPDF"), FAutoOpenPDF);
    LoadEmail(ini);
    LoadLayoutSections(ini);
    // The fiscal-device drivers come last: they may depend on all of the above.
    LoadFiscalHandlers(ini);
}

void TMySettings::LoadSeller(const TCustomIniFile& ini)
{
    const QString& s = kOwSeller;
    FSellerName = DecodeSpecialChars(ini.ReadString(s, QStringLiteral("Name"), EncodeSpecialChars(FSellerName)));
    FSellerAddress = DecodeSpecialChars(ini.ReadString(s, QStringLiteral("Address"), EncodeSpecialChars(FSellerAddress)));
    FSellerNIP = ini.ReadString(s, QStringLiteral("NIP"), QString());
    FSellerAddStateStr = ini.ReadInteger(s, QStringLiteral("StateCode"), FSellerAddStateStr);
    FSellerPESEL = ini.ReadString(s, QStringLiteral("PESEL"), FSellerPESEL);
    OwReadList(ini, s, *FSellerAccounts, false, false);
    FSellerDefaultAccount = ini.ReadInteger(s, QStringLiteral("DefaultAccount"), FSellerDefaultAccount);
    if (FSellerDefaultAccount > FSellerAccounts->size() - 1)
        FSellerDefaultAccount = qint32(FSellerAccounts->size()) - 1;
    FSellerPhone = ini.ReadString(s, QStringLiteral("Phone"), FSellerPhone);
    FSellerFax = ini.ReadString(s, QStringLiteral("Fax"), FSellerFax);
    FSellerWebsite = ini.ReadString(s, QStringLiteral("Website"), FSellerWebsite);
    FSellerEmail = ini.ReadString(s, QStringLiteral("Email"), FSellerEmail);
    FSellerIDNo = ini.ReadString(s, QStringLiteral("IDNo"), FSellerIDNo);
    FSellerIDIssuer = ini.ReadString(s, QStringLiteral("IDIssuer"), FSellerIDIssuer);
    FSellerIDDate = ini.ReadFloat(s, QStringLiteral("IDDate"), 36526);
    FActualIssuerName1 = ini.ReadString(s, QStringLiteral("ActualIssuerName1"), FActualIssuerName1);
    FActualIssuerAddress1 = DecodeSpecialChars(
        ini.ReadString(s, QStringLiteral("ActualIssuerAddress1"), EncodeSpecialChars(FActualIssuerAddress1)));
    FActualIssuerNIP1 = ini.ReadString(s, QStringLiteral("ActualIssuerNIP1"), FActualIssuerNIP1);
    FActualIssuerName2 = ini.ReadString(s, QStringLiteral("ActualIssuerName2"), FActualIssuerName2);
    FActualIssuerAddress2 = DecodeSpecialChars(
        ini.ReadString(s, QStringLiteral("ActualIssuerAddress2"), EncodeSpecialChars(FActualIssuerAddress2)));
    FActualIssuerNIP2 = ini.ReadString(s, QStringLiteral("ActualIssuerNIP2"), FActualIssuerNIP2);
    FUseActualIssuers = ini.ReadBool(s, QStringLiteral("UseActualIssuers"), FUseActualIssuers);
}

void TMySettings::LoadDocumentDefaults(const TCustomIniFile& ini)
{
    const QString& s = kOwInvoice;
    FPlaceOfIssue = ini.ReadString(s, QStringLiteral("Place"), FPlaceOfIssue);
    FInvoiceType = ini.ReadInteger(s, QStringLiteral("Type"), FInvoiceType);
    OwRange(FInvoiceType, 1, 23, 1);
    FContinuousSale = ini.ReadBool(s, QStringLiteral("ContinuousSale"), FContinuousSale);
    FCurrency = ini.ReadInteger(s, QStringLiteral("Currency"), FCurrency);
    OwRange(FCurrency, 1, 150, 1);
    FTerritoriality = ini.ReadInteger(s, QStringLiteral("Teritoriality"), FTerritoriality);
    OwRange(FTerritoriality, 0, 2, 0);
    FRRInvPrintedBy = ini.ReadInteger(s, QStringLiteral("DefaultRRInvPrintedBy"), FRRInvPrintedBy);
    OwRange(FRRInvPrintedBy, 0, 1, 0);
    FPaymentMode = ini.ReadInteger(s, QStringLiteral("PaymentType"), FPaymentMode);
    OwRange(FPaymentMode, 0, 10, 0);
    // Older files hold only "PaymentTerm", a count of days.
    if (ini.ValueExists(s, QStringLiteral("PaymentTiming")) || ini.ValueExists(s, QStringLiteral("PaymentTimingCount"))
        || !ini.ValueExists(s, QStringLiteral("PaymentTerm"))) {
        FPaymentTimingCount = ini.ReadInteger(s, QStringLiteral("PaymentTimingCount"), FPaymentTimingCount);
        FPaymentTiming = ini.ReadInteger(s, QStringLiteral("PaymentTiming"), FPaymentTiming);
        OwRange(FPaymentTiming, 0, 3, 1);
    } else {
        FPaymentTiming = 1;
        FPaymentTimingCount = ini.ReadInteger(s, QStringLiteral("PaymentTerm"), FPaymentTimingCount);
    }
    if (FPaymentTimingCount < 1)
        FPaymentTimingCount = 1;
    FPaymentTimingAsDate = ini.ReadBool(s, QStringLiteral("PaymentTimingAsDate"), FPaymentTimingAsDate);
    FDelayedOwnership = ini.ReadBool(s, QStringLiteral("DelayedOwnership"), FDelayedOwnership);
    FDiscountType = ini.ReadInteger(s, QStringLiteral("DiscountType"), FDiscountType);
    OwRange(FDiscountType, 1, 3, 0);
    FDiscountValue = std::fabs(ini.ReadFloat(s, QStringLiteral("DiscountValue"), FDiscountValue));
    FDiscountValue = std::floor(FDiscountValue * 10000 + 0.5) / 10000;
    FCompensateVatRRFund = ini.ReadBool(s, QStringLiteral("CompensateVatRRFund"), FCompensateVatRRFund);
    FApproximateVatRRFund = ini.ReadBool(s, QStringLiteral("ApproximateVatRRFund"), FApproximateVatRRFund);
    FVatRRFund = ini.ReadInteger(s, QStringLiteral("VatRRFund"), FVatRRFund);
    OwRange(FVatRRFund, 0, 8, 0);
    FMarginProcedure = ini.ReadInteger(s, QStringLiteral("MarginProcedure"), FMarginProcedure);
    OwRange(FMarginProcedure, 0, 4, 0);
    OwReadList(ini, s, *FDocumentRemarks, true, true);
}

void TMySettings::LoadDocumentDefaultsRest(const TCustomIniFile& ini)
{
    const QString& s = kOwInvoice;
    FProductUnit = DecodeSpecialChars(ini.ReadString(s, QStringLiteral("Unit"), EncodeSpecialChars(FProductUnit)));
    // The standard rates of earlier years: 22% became 23%, the flat-rate farmers' 5% and 6%
    // became 7%.
    FTaxRate = ini.ReadFloat(s, QStringLiteral("TaxRate"), FTaxRate);
    if (FTaxRate == 22)
        FTaxRate = 23;
    FTaxRateRR = ini.ReadFloat(s, QStringLiteral("TaxRateRR"), FTaxRateRR);
    if (FTaxRateRR == 5 || FTaxRateRR == 6)
        FTaxRateRR = 7;
    FEuTransactionRate = ini.ReadFloat(s, QStringLiteral("EuTransactionRate"), FEuTransactionRate);
    if (FEuTransactionRate != 0 && FEuTransactionRate != -1)
        FEuTransactionRate = 0;
    FInvoiceMode = ini.ReadInteger(s, QStringLiteral("InvoiceMode"), FInvoiceMode);
    OwRange(FInvoiceMode, 1, 3, 3);
    FExempted = ini.ReadBool(s, QStringLiteral("Exempted"), FExempted);
    FReverseCharge = ini.ReadBool(s, QStringLiteral("ReverseCharge"), FReverseCharge);
    if (FExempted && FReverseCharge) {
        FExempted = false;
        FReverseCharge = false;
    }
    FExemptionTitle = ini.ReadInteger(s, QStringLiteral("ExemptionTitle"), FExemptionTitle);
    OwRange(FExemptionTitle, 1, 3, 1);
    FExemptionTitleDescription =
        ini.ReadString(s, QStringLiteral("ExemptionTitleDescription"), FExemptionTitleDescription);
    FCopyHeaders = ini.ReadInteger(s, QStringLiteral("DefaultPages"), FCopyHeaders);
    OwRange(FCopyHeaders, 0, 6, 0);
    FCopyCount = ini.ReadInteger(s, QStringLiteral("CopyCount"), FCopyCount);
}

void TMySettings::LoadSerials(const TCustomIniFile& ini)
{
    FSeqNoMode = quint32(ini.ReadInteger(kOwSerials, QStringLiteral("SerialNoMode"), qint32(FSeqNoMode)));
    OwRange(FSeqNoMode, 0u, 2u, 0u);
    for (quint32 type = 1; type <= kOwDocumentTypeCount; ++type) {
        const QString prefix = OwTemplateKey(type, "Prefix"), suffix = OwTemplateKey(type, "Suffix"),
                      padding = OwTemplateKey(type, "LPadding");
        TSeqNoTemplate* item = FSeqNoTemplates->FindByType(type);
        if (!item || !ini.ValueExists(kOwSerials, prefix) || !ini.ValueExists(kOwSerials, suffix)
            || !ini.ValueExists(kOwSerials, padding))
            continue;
        item->SetPrefix(DecodeSpecialChars(ini.ReadString(kOwSerials, prefix, EncodeSpecialChars(item->Prefix()))));
        item->SetSuffix(DecodeSpecialChars(ini.ReadString(kOwSerials, suffix, EncodeSpecialChars(item->Suffix()))));
        item->SetPadding(quint32(ini.ReadInteger(kOwSerials, padding, qint32(item->Padding()))));
    }
}

void TMySettings::LoadListSections(const TCustomIniFile& ini)
{
    auto readInt = [&ini](const QString& section, const char* key, qint32& field) {
        field = ini.ReadInteger(section, QLatin1String(key), field);
    };
    auto readUInt = [&ini](const QString& section, const char* key, quint32& field) {
        field = quint32(ini.ReadInteger(section, QLatin1String(key), qint32(field)));
    };
    auto readBool = [&ini](const QString& section, const char* key, bool& field) {
        field = ini.ReadBool(section, QLatin1String(key), field);
    };

    readUInt(kOwInvoiceList, "TaxationPeriod", FTaxationPeriod);
    OwRange(FTaxationPeriod, 1u, 2u, 1u);
    readBool(kOwInvoiceList, "ShowPaymentTerms", FShowPaymentTerms);
    readInt(kOwInvoiceList, "PaymentOverdue", FPaymentOverdue);
    readBool(kOwInvoiceList, "HilightOverdue", FHilightOverdue);

    const QString& sp = kOwSpecials;
    readUInt(sp, "RemittanceType", FRemittanceType);
    OwRange(FRemittanceType, 0u, 1u, 0u);
    readUInt(sp, "RemittancePurpose", FRemittancePurpose);
    OwRange(FRemittancePurpose, 0u, 1u, 0u);
    if (FRemittanceType == 1)
        FRemittancePurpose = 0;
    readUInt(sp, "RemittancePaymentMode", FRemittancePaymentMode);
    OwRange(FRemittancePaymentMode, 0u, 1u, 1u);
    readBool(sp, "RemittancePrintWithParent", FRemittancePrintWithParent);
    readBool(sp, "RemittancePrintOnForm", FRemittancePrintOnForm);
    readInt(sp, "RemittanceTop", FRemittanceTop);
    readInt(sp, "RemittanceLeft", FRemittanceLeft);
    readInt(sp, "RemittanceCopyCount", FRemittanceCopyCount);
    readBool(sp, "RemittanceAutoCreate", FRemittanceAutoCreate);
    readInt(sp, "RemittanceAutoCreateOption", FRemittanceAutoCreateOption);
    OwRange(FRemittanceAutoCreateOption, 1, 4, 3);
    readBool(sp, "PaymentReceiptAutoCreate", FPaymentReceiptAutoCreate);
    readInt(sp, "PaymentReceiptAutoCreateOption", FPaymentReceiptAutoCreateOption);
    OwRange(FPaymentReceiptAutoCreateOption, 1, 2, 1);
    readBool(sp, "PaymentReceiptPrintWithParent", FPaymentReceiptPrintWithParent);

    const QString& re = kOwReports;
    FReportFontName = ini.ReadString(re, QStringLiteral("ReportFontName"), FReportFontName);
    readInt(re, "ReportFontSize", FReportFontSize);
    readUInt(re, "ReportMarginLeft", FReportMarginLeft);
    readUInt(re, "ReportMarginTop", FReportMarginTop);
    readUInt(re, "ReportMarginRight", FReportMarginRight);
    readUInt(re, "ReportMarginBottom", FReportMarginBottom);
    FSalesReportFontName = ini.ReadString(re, QStringLiteral("SalesReportFontName"), FSalesReportFontName);
    readInt(re, "SalesReportFontSize", FSalesReportFontSize);
    readUInt(re, "SalesReportMarginLeft", FSalesReportMarginLeft);
    readUInt(re, "SalesReportMarginTop", FSalesReportMarginTop);
    readUInt(re, "SalesReportMarginRight", FSalesReportMarginRight);
    readUInt(re, "SalesReportMarginBottom", FSalesReportMarginBottom);

    for (const auto& [key, field] : JpkFaKeys())
        this->*field = ini.ReadString(kOwJpkFa, QLatin1String(key), this->*field);

    for (const auto& [key, field] : PaymentKeys())
        readBool(kOwPayments, key, this->*field);

    const QString& vi = kOwVindication;
    readInt(vi, "ReminderAppointedDateCounter", FReminderAppointedDateCounter);
    if (FReminderAppointedDateCounter < 0)
        FReminderAppointedDateCounter = 7;
    readInt(vi, "ReminderAppointedDateTiming", FReminderAppointedDateTiming);
    OwRange(FReminderAppointedDateTiming, 0, 3, 1);
    readInt(vi, "ReminderRequestedPaymentDateMode", FReminderRequestedPaymentDateMode);
    OwRange(FReminderRequestedPaymentDateMode, 1, 2, 1);
    readInt(vi, "InterestNotePaymentMode", FInterestNotePaymentMode);
    OwRange(FInterestNotePaymentMode, 0, 10, 1);
    readInt(vi, "InterestNotePaymentCounter", FInterestNotePaymentCounter);
    if (FInterestNotePaymentCounter < 0)
        FInterestNotePaymentCounter = 7;
    readInt(vi, "InterestNotePaymentTiming", FInterestNotePaymentTiming);
    OwRange(FInterestNotePaymentTiming, 0, 3, 1);
    FVindicationPlaceOfIssue = ini.ReadString(vi, QStringLiteral("VindicationPlaceOfIssue"), FVindicationPlaceOfIssue);
    readBool(vi, "ReminderHideSerialNo", FReminderHideSerialNo);
    FVindicationSingleInterestRate =
        ini.ReadFloat(vi, QStringLiteral("VindicationSingleInterestRate"), FVindicationSingleInterestRate);
    if (FVindicationSingleInterestRate < 0)
        FVindicationSingleInterestRate = 0.13;
    readInt(vi, "VindicationInterestMode", FVindicationInterestMode);
    OwRange(FVindicationInterestMode, 1, 3, 1);

    readUInt(kOwInventory, "GDNHeader", FGDNHeader);
    OwRange(FGDNHeader, 1u, 3u, 3u);
    readUInt(kOwInventory, "GRNHeader", FGRNHeader);
    OwRange(FGRNHeader, 1u, 3u, 2u);
    readUInt(kOwInventory, "InventoryHistoryMode", FInventoryHistoryMode);
    OwRange(FInventoryHistoryMode, 1u, 2u, 2u);
    readUInt(kOwInventory, "InventoryHistoryItemLimit", FInventoryHistoryItemLimit);
    OwRange(FInventoryHistoryItemLimit, 0u, 2500u, 500u);
}

void TMySettings::LoadFiscalHandlers(const TCustomIniFile& ini)
{
    TFiscalDevice* registry = FiscalDevice();
    registry->ReadAllFromIni(ini);
    if (FFiscalHandler == 1 || FFiscalHandler == 2)
        registry->SetActiveHandler(registry->FindHandlerByName(kOwFiscalHandlerNames[FFiscalHandler - 1]));
}


// --- the invoice layout ----------------------------------------------------------------------

namespace {

QString OwMatrixKey(int x, int y)
{
    return QStringLiteral("MatrixItem%1").arg(2 * y + x + 1);
}

// The image of the element, or a scratch one for an element the layout lacks (a layout that
// passed its check has every element).
TDocumentImage& OwItemImage(TDocumentTemplate& layout, TDocItemType type, TDocumentImage& scratch)
{
    TDocumentTemplateItem* item = layout.FindItem(type);
    return item ? *item->Image() : scratch;
}

bool OwItemPrint(const TDocumentTemplate& layout, TDocItemType type)
{
    const TDocumentTemplateItem* item = layout.FindItem(type);
    return item ? item->Print() : true;
}

bool OwItemPrintAsImage(const TDocumentTemplate& layout, TDocItemType type)
{
    const TDocumentTemplateItem* item = layout.FindItem(type);
    return item ? item->PrintAsImage() : false;
}

} // namespace

void TMySettings::SaveInvoiceLayout(TCustomIniFile& ini) const
{
    TDocumentTemplate& layout = *FInvoiceTemplate;
    TDocumentImage scratch;
    const QString& s = kOwInvoice;
    const TDocumentTemplateItem* footer = layout.FindItem(diPageFooter);
    // The file is 8-bit: what Windows-1250 cannot hold is lost here, as in Ordwell.
    const QString footerText = footer ? Platform::AnsiToString(Platform::StringToAnsi(footer->Text())) : QString();
    ini.WriteString(s, QStringLiteral("AdFooter"), EncodeSpecialChars(footerText));
    ini.WriteBool(s, QStringLiteral("PrintAdFooter"), OwItemPrint(layout, diPageFooter));
    ini.WriteBool(s, QStringLiteral("AdFooterAsImage"), OwItemPrintAsImage(layout, diPageFooter));
    OwItemImage(layout, diPageFooter, scratch).WriteToIni(ini, s, QStringLiteral("AdFooter"));
    ini.WriteBool(s, QStringLiteral("PrintLogo"), OwItemPrint(layout, diLogo));
    OwItemImage(layout, diLogo, scratch).WriteToIni(ini, s, QStringLiteral("Logo"));
    ini.WriteBool(s, QStringLiteral("PrintPageBcg"), layout.PrintBackground());
    layout.BackgroundImage()->WriteToIni(ini, s, QStringLiteral("PageBcgFile"));
    ini.WriteBool(s, QStringLiteral("PrintIssuerSignature"), OwItemPrint(layout, diIssuerSignature));
    ini.WriteBool(s, QStringLiteral("PrintIssuerFacsimile"), OwItemPrintAsImage(layout, diIssuerSignature));
    OwItemImage(layout, diIssuerSignature, scratch).WriteToIni(ini, s, QStringLiteral("IssuerFacsimile"));
    ini.WriteBool(s, QStringLiteral("PrintRecipientSignature"), OwItemPrint(layout, diRecipientSignature));
    layout.DocumentFont()->WriteToIni(ini, s);

    for (int k = 1; k <= layout.ItemCount(); ++k) {
        const TDocumentTemplateItem* item = layout.GetItems(k - 1);
        ini.WriteInteger(kOwInvoiceMatrix, QStringLiteral("AlignmentCode%1").arg(k),
                         TDocumentTemplate::AlignmentCodeToInteger(item->Align()));
        ini.WriteInteger(kOwInvoiceMatrix, QStringLiteral("AlignmentItem%1").arg(k),
                         TDocumentTemplate::DocItemCodeToInteger(item->ItemType()));
    }
    for (int y = 0; y < layout.MatrixHeight(); ++y) {
        for (int x = 0; x < layout.MatrixWidth(); ++x)
            ini.WriteInteger(kOwInvoiceMatrix, OwMatrixKey(x, y), TDocumentTemplate::DocItemCodeToInteger(layout.GetMatrix(x, y)));
    }
    layout.DocumentColors()->WriteToIni(ini, kOwColors);
    layout.DocumentSpacing()->WriteToIni(ini, kOwSpacing);
}

void TMySettings::LoadInvoiceLayout(const TCustomIniFile& ini)
{
    TDocumentTemplate& layout = *FInvoiceTemplate;
    layout.ClearItems();
    for (int y = 0; y < layout.MatrixHeight(); ++y) {
        for (int x = 0; x < layout.MatrixWidth(); ++x) {
            const qint32 code = ini.ReadInteger(kOwInvoiceMatrix, OwMatrixKey(x, y),
                                                TDocumentTemplate::DocItemCodeToInteger(layout.GetMatrix(x, y)));
            layout.SetMatrix(x, y, TDocumentTemplate::IntegerToDocItemCode(code));
        }
    }
    // The elements follow the cells: a run of equal cells in a row is one element; a type met
    // again further down is refused and its cells stay as they were read.
    for (int y = 0; y < layout.MatrixHeight(); ++y) {
        for (int x = 0; x < layout.MatrixWidth(); ++x) {
            const TDocItemType type = layout.GetMatrix(x, y);
            if (type == diNone || (x > 0 && layout.GetMatrix(x - 1, y) == type))
                continue;
            int width = 1;
            for (int right = x + 1; right < layout.MatrixWidth(); ++right) {
                if (layout.GetMatrix(right, y) == type)
                    ++width;
            }
            layout.AddItem(type, taCenter, x, y, width, 0);
        }
    }
    layout.Verify();

    for (int k = 1; ini.ValueExists(kOwInvoiceMatrix, QStringLiteral("AlignmentCode%1").arg(k)); ++k) {
        const TDocAlignment align = TDocumentTemplate::IntegerToAlignmentCode(
            ini.ReadInteger(kOwInvoiceMatrix, QStringLiteral("AlignmentCode%1").arg(k), 1));
        const TDocItemType type = TDocumentTemplate::IntegerToDocItemCode(
            ini.ReadInteger(kOwInvoiceMatrix, QStringLiteral("AlignmentItem%1").arg(k), 0));
        if (TDocumentTemplateItem* item = layout.FindItem(type))
            item->SetAlign(align);
    }

    const QString& s = kOwInvoice;
    QString footerText =
        DecodeSpecialChars(ini.ReadString(s, QStringLiteral("AdFooter"), EncodeSpecialChars(GetDefaultAdFooter())));
    if (EarlierDefaultAdFooters().contains(footerText))
        footerText = GetDefaultAdFooter();
    TDocumentImage scratch;
    auto readFlag = [&](const char* key, TDocItemType type, void (TDocumentTemplateItem::*set)(bool),
                        bool (TDocumentTemplateItem::*get)() const) {
        if (TDocumentTemplateItem* item = layout.FindItem(type))
            (item->*set)(ini.ReadBool(s, QLatin1String(key), (item->*get)()));
    };
    if (TDocumentTemplateItem* footer = layout.FindItem(diPageFooter))
        footer->SetText(footerText);
    readFlag("PrintAdFooter", diPageFooter, &TDocumentTemplateItem::SetPrint, &TDocumentTemplateItem::Print);
    readFlag("AdFooterAsImage", diPageFooter, &TDocumentTemplateItem::SetPrintAsImage,
             &TDocumentTemplateItem::PrintAsImage);
    OwItemImage(layout, diPageFooter, scratch).LoadFromIni(ini, s, QStringLiteral("AdFooter"));
    readFlag("PrintLogo", diLogo, &TDocumentTemplateItem::SetPrint, &TDocumentTemplateItem::Print);
    OwItemImage(layout, diLogo, scratch).LoadFromIni(ini, s, QStringLiteral("Logo"));
    layout.SetPrintBackground(ini.ReadBool(s, QStringLiteral("PrintPageBcg"), layout.PrintBackground()));
    layout.BackgroundImage()->LoadFromIni(ini, s, QStringLiteral("PageBcgFile"));
    readFlag("PrintIssuerSignature", diIssuerSignature, &TDocumentTemplateItem::SetPrint, &TDocumentTemplateItem::Print);
    readFlag("PrintIssuerFacsimile", diIssuerSignature, &TDocumentTemplateItem::SetPrintAsImage,
             &TDocumentTemplateItem::PrintAsImage);
    OwItemImage(layout, diIssuerSignature, scratch).LoadFromIni(ini, s, QStringLiteral("IssuerFacsimile"));
    readFlag("PrintRecipientSignature", diRecipientSignature, &TDocumentTemplateItem::SetPrint,
             &TDocumentTemplateItem::Print);

    layout.DocumentColors()->LoadFromIni(ini, kOwColors);
    layout.DocumentFont()->LoadFromIni(ini, s);
    layout.DocumentSpacing()->LoadFromIni(ini, kOwSpacing);
}

// --- e-mail ----------------------------------------------------------------------------------

void TMySettings::SaveEmail(TCustomIniFile& ini) const
{
    const QString& s = kOwEmail;
    ini.WriteBool(s, QStringLiteral("ConfigureSMTP"), FConfigureSMTP);
    ini.WriteString(s, QStringLiteral("Login"), FEmailLogin);
    // Scrambled as Ordwell stores it, so that Ordwell reads it back: an obfuscation that keeps
    // the password from standing readable in the file, not encryption.
    ini.WriteString(s, QStringLiteral("Password"),
                    QString::fromLatin1(EncodeString(Platform::StringToAnsi(FEmailPassword))));
    ini.WriteString(s, QStringLiteral("From"), FEmailFrom);
    ini.WriteString(s, QStringLiteral("ReplyTo"), FEmailReplyTo);
    ini.WriteString(s, QStringLiteral("DescriptiveName"), FEmailDescriptiveName);
    ini.WriteString(s, QStringLiteral("Host"), FEmailHost);
    ini.WriteInteger(s, QStringLiteral("Port"), FEmailPort);
    ini.WriteBool(s, QStringLiteral("UseSSL"), FEmailUseSSL);
    ini.WriteBool(s, QStringLiteral("ReturnReceipt"), FEmailReturnReceipt);
    ini.WriteInteger(s, QStringLiteral("Priority"), FEmailPriority);
    ini.WriteString(s, QStringLiteral("DefaultFontFace"), FEmailDefaultFontFace);
    ini.WriteInteger(s, QStringLiteral("DefaultFontSize"), FEmailDefaultFontSize);
    const int count = FEmailTemplates->getCount();
    for (int n = 1; n <= count + 1; ++n) {
        // One empty triple after the last ends the list for the next load.
        const TMessageTemplate* item = n <= count ? FEmailTemplates->getPointer(n - 1) : nullptr;
        ini.WriteString(s, QStringLiteral("TemplateDescription%1").arg(n),
                        item ? EncodeSpecialChars(item->Description()) : QString());
        ini.WriteString(s, QStringLiteral("TemplateTitle%1").arg(n), item ? EncodeSpecialChars(item->Title()) : QString());
        ini.WriteString(s, QStringLiteral("TemplateContent%1").arg(n),
                        item ? EncodeSpecialChars(item->Content()) : QString());
    }
    const TMessageTemplate* chosen = FEmailTemplates->GetDefault();
    ini.WriteInteger(s, QStringLiteral("DefaultTemplate"), chosen ? FEmailTemplates->getIndex(chosen) : -1);
}

void TMySettings::LoadEmail(const TCustomIniFile& ini)
{
    const QString& s = kOwEmail;
    FConfigureSMTP = ini.ReadBool(s, QStringLiteral("ConfigureSMTP"), FConfigureSMTP);
    FEmailLogin = ini.ReadString(s, QStringLiteral("Login"), FEmailLogin);
    const QString stored = ini.ReadString(s, QStringLiteral("Password"), FEmailPassword);
    QString password;
    if (!stored.isEmpty()) {
        try {
            password = Platform::AnsiToString(DecodeString(Platform::StringToAnsi(stored)));
        } catch (...) {
            // A password that cannot be unscrambled loads as none.
            password.clear();
        }
    }
    FEmailPassword = password;
    FEmailFrom = ini.ReadString(s, QStringLiteral("From"), FEmailFrom);
    FEmailReplyTo = ini.ReadString(s, QStringLiteral("ReplyTo"), FEmailReplyTo);
    FEmailDescriptiveName = ini.ReadString(s, QStringLiteral("DescriptiveName"), FEmailDescriptiveName);
    FEmailHost = ini.ReadString(s, QStringLiteral("Host"), FEmailHost);
    FEmailPort = ini.ReadInteger(s, QStringLiteral("Port"), FEmailPort);
    if (FEmailPort < 1)
        FEmailPort = 25;
    FEmailUseSSL = ini.ReadBool(s, QStringLiteral("UseSSL"), FEmailUseSSL);
    FEmailReturnReceipt = ini.ReadBool(s, QStringLiteral("ReturnReceipt"), FEmailReturnReceipt);
    FEmailPriority = ini.ReadInteger(s, QStringLiteral("Priority"), FEmailPriority);
    OwRange(FEmailPriority, 1, 3, 2);
    FEmailDefaultFontFace = ini.ReadString(s, QStringLiteral("DefaultFontFace"), FEmailDefaultFontFace);
    FEmailDefaultFontSize = ini.ReadInteger(s, QStringLiteral("DefaultFontSize"), FEmailDefaultFontSize);
    OwRange(FEmailDefaultFontSize, 0, 72, 8);

    if (ini.SectionExists(s))
        FEmailTemplates->Clear();
    for (int n = 1; ini.SectionExists(s); ++n) {
        const QString descriptionKey = QStringLiteral("TemplateDescription%1").arg(n),
                      titleKey = QStringLiteral("TemplateTitle%1").arg(n),
                      contentKey = QStringLiteral("TemplateContent%1").arg(n);
        if (!ini.ValueExists(s, titleKey) || !ini.ValueExists(s, descriptionKey) || !ini.ValueExists(s, contentKey))
            break;
        const QString title = DecodeSpecialChars(ini.ReadString(s, titleKey, QString()));
        const QString description = DecodeSpecialChars(ini.ReadString(s, descriptionKey, QString()));
        // The content is read whole: a cut one would be written back cut by the next save.
        const QString content = DecodeSpecialChars(ini.ReadString(s, contentKey, QString()));
        // Trimmed as Ordwell trims: blanks and control characters only; a no-break space is text.
        const QString trimmedDescription = TrimControls(description).toString();
        if (trimmedDescription.isEmpty())
            break;
        FEmailTemplates->Add(trimmedDescription, TrimControls(title).toString(), TrimControls(content).toString());
    }
    FEmailDefaultTemplate = ini.ReadInteger(s, QStringLiteral("DefaultTemplate"), FEmailDefaultTemplate);
    if (FEmailDefaultTemplate >= 0 && FEmailDefaultTemplate < FEmailTemplates->getCount())
        FEmailTemplates->SetDefault(FEmailTemplates->getPointer(FEmailDefaultTemplate));
}

// --- the layouts of the other documents ------------------------------------------------------

namespace {

struct TOwLayoutSection {
    const char* Section;
    TDocumentTemplate* Layout;
    void (TMySettings::*Defaults)(TDocumentTemplate&);
};

} // namespace

void TMySettings::SaveLayoutSections(TCustomIniFile& ini) const
{
    const std::pair<const char*, const TDocumentTemplate*> sections[] = {
        {"REMINDERTEMPLATE", FReminderTemplate.get()},
        {"DEMANDTEMPLATE", FDemandTemplate.get()},
        {"INTERESTNOTETEMPLATE", FInterestNoteTemplate.get()},
        {"ACCOUNTINGNOTETEMPLATE", FAccountingNoteTemplate.get()},
        {"GOODSDISPATCHEDNOTETEMPLATE", FGoodsDispatchedNoteTemplate.get()},
        {"GOODSRECEIVEDNOTETEMPLATE", FGoodsReceivedNoteTemplate.get()},
    };
    for (const auto& [section, layout] : sections)
        layout->WriteToIni(ini, QLatin1String(section));
}

void TMySettings::LoadLayoutSections(const TCustomIniFile& ini)
{
    const TOwLayoutSection sections[] = {
        {"REMINDERTEMPLATE", FReminderTemplate.get(), &TMySettings::SetDefaultReminderTemplateAttributes},
        {"DEMANDTEMPLATE", FDemandTemplate.get(), &TMySettings::SetDefaultDemandTemplateAttributes},
        {"INTERESTNOTETEMPLATE", FInterestNoteTemplate.get(), &TMySettings::SetDefaultInterestNoteTemplateAttributes},
        {"ACCOUNTINGNOTETEMPLATE", FAccountingNoteTemplate.get(),
         &TMySettings::SetDefaultAccountingNoteTemplateAttributes},
        {"GOODSDISPATCHEDNOTETEMPLATE", FGoodsDispatchedNoteTemplate.get(),
         &TMySettings::SetDefaultGoodsDispatchedNoteTemplateAttributes},
        {"GOODSRECEIVEDNOTETEMPLATE", FGoodsReceivedNoteTemplate.get(),
         &TMySettings::SetDefaultGoodsReceivedNoteTemplateAttributes},
    };
    for (const TOwLayoutSection& entry : sections) {
        entry.Layout->LoadFromIni(ini, QLatin1String(entry.Section));
        if (!entry.Layout->Verify())
            (this->*entry.Defaults)(*entry.Layout);
    }
}

TMySettings* Settings()
{
    std::unique_ptr<TMySettings>& instance = OwInstance();
    if (!instance)
        instance = std::make_unique<TMySettings>();
    return instance.get();
}

void RecreateSettings()
{
    std::unique_ptr<TMySettings>& instance = OwInstance();
    instance.reset();
    instance = std::make_unique<TMySettings>();
}

} // namespace Owsettings
