#include "billvault/settings/mysettings.h"

#include "billvault/settings/documenttemplate.h"
#include "foundation/custominifile.h"
#include "foundation/fiscaldevice.h"
#include "foundation/fiscaldevicehandler.h"
#include "foundation/seqnotemplates.h"
#include "platform/os/ansicodec.h"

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

// The keys base, base + "1", base + "2", ... while present: trimmed, blanks and repeats
// (letter case ignored) skipped.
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
        value = value.trimmed();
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
      FSeqNoTemplates(std::make_unique<TSeqNoTemplates>())
{
    const QString suffix = QStringLiteral("/#MM#/#RRRR#");
    const std::pair<quint32, const char*> templates[] = {
        {1, "FV/"},   {2, "FV/"},   {3, "FR/"},  {9, "M/"},   {7, "R/"},   {5, "FK/"},   {4, "NK/"},
        {6, "PF/"},   {8, "FW/"},   {10, "DZS/"}, {11, "KP/"}, {12, "KW/"}, {14, "UP/"}, {15, "WEZ/"},
        {16, "NO/"},  {17, "NKS/"}, {18, "WZ/"}, {19, "WZK/"}, {20, "PZ/"}, {21, "PZK/"},
    };
    for (const auto& [type, prefix] : templates)
        FSeqNoTemplates->AddItem(type, QLatin1String(prefix), suffix, 0);
    // The two message templates and the document layouts join here with the e-mail settings
    // and the layouts.
}

TMySettings::~TMySettings() = default;

QString TMySettings::GetDefaultAdFooter() const
{
    return QStringLiteral("Wydruk z programu Ordwell - więcej informacji na www.morvane.example");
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
    TAppSettingsBase::SaveToFile(path);
}

void TMySettings::SaveToStream(QByteArray& stream, TSettingsSubGroups subGroups)
{
    // The base builds the text in memory, exactly as a save into a new empty file would: no
    // temporary file is made that another process could read or swap.
    FSubGroups = subGroups;
    TAppSettingsBase::SaveToStream(stream);
}

// The base's text forms go through the virtual forms without a set, which record an empty
// one; the set asked for is recorded once they are done. It does not change what is written.
QStringList TMySettings::AsStrings(TSettingsSubGroups subGroups)
{
    QStringList lines = TAppSettingsBase::AsStrings();
    FSubGroups = subGroups;
    return lines;
}

QString TMySettings::AsString(TSettingsSubGroups subGroups)
{
    QString text = TAppSettingsBase::AsString();
    FSubGroups = subGroups;
    return text;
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
    // The invoice layout ("DEFAULT_INVOICE" layout keys, "INVOICE_MATRIX", "COLORS",
    // "SPACING") is written here once the document layouts are part of the settings.
    ini.WriteString(kOwSignature, QStringLiteral("CertificateFile"), FCertificateFile);
    ini.WriteString(kOwSignature, QStringLiteral("SignatureReason"), FSignatureReason);
    ini.WriteString(kOwSignature, QStringLiteral("SignatureLocation"), FSignatureLocation);
    ini.WriteString(kOwSignature, QStringLiteral("SignatureContact"), FSignatureContact);
    ini.WriteBool(kOwPdf, QStringLiteral("AutoOpenPDF"), FAutoOpenPDF);
    // "EMAIL" and the six layout sections of the other documents follow here.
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
    // The invoice layout is read here once the document layouts are part of the settings.
    FCertificateFile = ini.ReadString(kOwSignature, QStringLiteral("CertificateFile"), FCertificateFile);
    TDocumentTemplate::CorrectFilePath(FCertificateFile);
    FSignatureReason = ini.ReadString(kOwSignature, QStringLiteral("SignatureReason"), FSignatureReason);
    FSignatureLocation = ini.ReadString(kOwSignature, QStringLiteral("SignatureLocation"), FSignatureLocation);
    FSignatureContact = ini.ReadString(kOwSignature, QStringLiteral("SignatureContact"), FSignatureContact);
    FAutoOpenPDF = ini.ReadBool(kOwPdf, QStringLiteral("AutoOpenPDF"), FAutoOpenPDF);
    // "EMAIL" and the six layout sections of the other documents, each with its check, are
    // read here. The fiscal-device drivers come last: they may depend on all of the above.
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
