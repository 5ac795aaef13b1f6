#pragma once
// Ordwell's settings as its settings file ow.ini holds them: the seller, the defaults of new
// documents, numbering, payments, vindication, inventory, report fonts, the JPK_FA company
// data, PDF signing, the mail account with its message templates and the layouts of the
// printed documents. The file is Windows-1250 and read and written section by section in
// Ordwell's own order, with its defaults and load rules, so that it stays interchangeable
// with the files Ordwell writes. Not to be confused with qm's settings class of the same name,
// which keeps qm.ini; the two share only the base.
#include "foundation/appsettingsbase.h"
#include "foundation/datetime.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <span>
#include <utility>

class TSeqNoTemplates;

namespace Owsettings {

class TDocumentTemplate;
class TMessageTemplates;
class TInvoiceTemplate;
class TReminderTemplate;
class TInterestNoteTemplate;
class TAccountingNoteTemplate;
class TOrderTemplate;
class TGoodsDispatchedNoteTemplate;
class TGoodsReceivedNoteTemplate;

enum TSettingsSubGroup : quint8 {
    ssgServer, ssgFiscal, ssgSales, ssgPayments, ssgPaymentReceipts, ssgRemittances, ssgLocalization,
    ssgInvoices, ssgDocuments, ssgSeller, ssgInventory, ssgOrders, ssgPdf, ssgEmail, ssgVindication,
    ssgUserInterface, ssgHints
};
// A set of sub-groups, bit n standing for sub-group n.
using TSettingsSubGroups = quint32;
constexpr TSettingsSubGroups SubGroupBit(TSettingsSubGroup group) { return TSettingsSubGroups(1) << group; }

class TMySettings : public TAppSettingsBase {
public:
    TMySettings();
    ~TMySettings() override;

    // The sub-groups the last save was asked for. They are recorded only: every save writes
    // every section.
    TSettingsSubGroups SubGroups() const { return FSubGroups; }

    qint32 GUILanguage() const { return FGUILanguage; }
    void SetGUILanguage(qint32 value) { FGUILanguage = value; }
    qint32 DocsLanguage() const { return FDocsLanguage; }
    void SetDocsLanguage(qint32 value) { FDocsLanguage = value; }
    qint32 View() const { return FView; }
    void SetView(qint32 value) { FView = value; }
    qint32 CustomersListView() const { return FCustomersListView; }
    void SetCustomersListView(qint32 value) { FCustomersListView = value; }
    qint32 FiscalHandler() const { return FFiscalHandler; }
    void SetFiscalHandler(qint32 value) { FFiscalHandler = value; }
    qint32 FiscalPaymentMode() const { return FFiscalPaymentMode; }
    void SetFiscalPaymentMode(qint32 value) { FFiscalPaymentMode = value; }
    const QString& SellerName() const { return FSellerName; }
    void SetSellerName(const QString& value) { FSellerName = value; }
    const QString& SellerAddress() const { return FSellerAddress; }
    void SetSellerAddress(const QString& value) { FSellerAddress = value; }
    const QString& SellerNIP() const { return FSellerNIP; }
    void SetSellerNIP(const QString& value) { FSellerNIP = value; }
    qint32 SellerAddStateStr() const { return FSellerAddStateStr; }
    void SetSellerAddStateStr(qint32 value) { FSellerAddStateStr = value; }
    const QString& SellerPESEL() const { return FSellerPESEL; }
    void SetSellerPESEL(const QString& value) { FSellerPESEL = value; }
    const QString& SellerPhone() const { return FSellerPhone; }
    void SetSellerPhone(const QString& value) { FSellerPhone = value; }
    const QString& SellerFax() const { return FSellerFax; }
    void SetSellerFax(const QString& value) { FSellerFax = value; }
    const QString& SellerWebsite() const { return FSellerWebsite; }
    void SetSellerWebsite(const QString& value) { FSellerWebsite = value; }
    const QString& SellerEmail() const { return FSellerEmail; }
    void SetSellerEmail(const QString& value) { FSellerEmail = value; }
    const QString& SellerIDNo() const { return FSellerIDNo; }
    void SetSellerIDNo(const QString& value) { FSellerIDNo = value; }
    const QString& SellerIDIssuer() const { return FSellerIDIssuer; }
    void SetSellerIDIssuer(const QString& value) { FSellerIDIssuer = value; }
    TDateTime SellerIDDate() const { return FSellerIDDate; }
    void SetSellerIDDate(TDateTime value) { FSellerIDDate = value; }
    qint32 SellerDefaultAccount() const { return FSellerDefaultAccount; }
    void SetSellerDefaultAccount(qint32 value) { FSellerDefaultAccount = value; }
    const QString& ActualIssuerName1() const { return FActualIssuerName1; }
    void SetActualIssuerName1(const QString& value) { FActualIssuerName1 = value; }
    const QString& ActualIssuerAddress1() const { return FActualIssuerAddress1; }
    void SetActualIssuerAddress1(const QString& value) { FActualIssuerAddress1 = value; }
    const QString& ActualIssuerNIP1() const { return FActualIssuerNIP1; }
    void SetActualIssuerNIP1(const QString& value) { FActualIssuerNIP1 = value; }
    const QString& ActualIssuerName2() const { return FActualIssuerName2; }
    void SetActualIssuerName2(const QString& value) { FActualIssuerName2 = value; }
    const QString& ActualIssuerAddress2() const { return FActualIssuerAddress2; }
    void SetActualIssuerAddress2(const QString& value) { FActualIssuerAddress2 = value; }
    const QString& ActualIssuerNIP2() const { return FActualIssuerNIP2; }
    void SetActualIssuerNIP2(const QString& value) { FActualIssuerNIP2 = value; }
    bool UseActualIssuers() const { return FUseActualIssuers; }
    void SetUseActualIssuers(bool value) { FUseActualIssuers = value; }
    const QString& PlaceOfIssue() const { return FPlaceOfIssue; }
    void SetPlaceOfIssue(const QString& value) { FPlaceOfIssue = value; }
    qint32 InvoiceType() const { return FInvoiceType; }
    void SetInvoiceType(qint32 value) { FInvoiceType = value; }
    qint32 RRInvPrintedBy() const { return FRRInvPrintedBy; }
    void SetRRInvPrintedBy(qint32 value) { FRRInvPrintedBy = value; }
    qint32 Currency() const { return FCurrency; }
    void SetCurrency(qint32 value) { FCurrency = value; }
    qint32 Territoriality() const { return FTerritoriality; }
    void SetTerritoriality(qint32 value) { FTerritoriality = value; }
    bool ContinuousSale() const { return FContinuousSale; }
    void SetContinuousSale(bool value) { FContinuousSale = value; }
    qint32 PaymentMode() const { return FPaymentMode; }
    void SetPaymentMode(qint32 value) { FPaymentMode = value; }
    qint32 PaymentTiming() const { return FPaymentTiming; }
    void SetPaymentTiming(qint32 value) { FPaymentTiming = value; }
    qint32 PaymentTimingCount() const { return FPaymentTimingCount; }
    void SetPaymentTimingCount(qint32 value) { FPaymentTimingCount = value; }
    bool PaymentTimingAsDate() const { return FPaymentTimingAsDate; }
    void SetPaymentTimingAsDate(bool value) { FPaymentTimingAsDate = value; }
    bool DelayedOwnership() const { return FDelayedOwnership; }
    void SetDelayedOwnership(bool value) { FDelayedOwnership = value; }
    double DiscountValue() const { return FDiscountValue; }
    void SetDiscountValue(double value) { FDiscountValue = value; }
    qint32 DiscountType() const { return FDiscountType; }
    void SetDiscountType(qint32 value) { FDiscountType = value; }
    bool CompensateVatRRFund() const { return FCompensateVatRRFund; }
    void SetCompensateVatRRFund(bool value) { FCompensateVatRRFund = value; }
    qint32 VatRRFund() const { return FVatRRFund; }
    void SetVatRRFund(qint32 value) { FVatRRFund = value; }
    bool ApproximateVatRRFund() const { return FApproximateVatRRFund; }
    void SetApproximateVatRRFund(bool value) { FApproximateVatRRFund = value; }
    qint32 MarginProcedure() const { return FMarginProcedure; }
    void SetMarginProcedure(qint32 value) { FMarginProcedure = value; }
    double TaxRate() const { return FTaxRate; }
    void SetTaxRate(double value) { FTaxRate = value; }
    double TaxRateRR() const { return FTaxRateRR; }
    void SetTaxRateRR(double value) { FTaxRateRR = value; }
    double EuTransactionRate() const { return FEuTransactionRate; }
    void SetEuTransactionRate(double value) { FEuTransactionRate = value; }
    const QString& ProductUnit() const { return FProductUnit; }
    void SetProductUnit(const QString& value) { FProductUnit = value; }
    qint32 InvoiceMode() const { return FInvoiceMode; }
    void SetInvoiceMode(qint32 value) { FInvoiceMode = value; }
    bool Exempted() const { return FExempted; }
    void SetExempted(bool value) { FExempted = value; }
    bool ReverseCharge() const { return FReverseCharge; }
    void SetReverseCharge(bool value) { FReverseCharge = value; }
    qint32 ExemptionTitle() const { return FExemptionTitle; }
    void SetExemptionTitle(qint32 value) { FExemptionTitle = value; }
    const QString& ExemptionTitleDescription() const { return FExemptionTitleDescription; }
    void SetExemptionTitleDescription(const QString& value) { FExemptionTitleDescription = value; }
    bool ShowWelcomeScreen() const { return FShowWelcomeScreen; }
    void SetShowWelcomeScreen(bool value) { FShowWelcomeScreen = value; }
    bool JXHint() const { return FJXHint; }
    void SetJXHint(bool value) { FJXHint = value; }
    bool QMHint() const { return FQMHint; }
    void SetQMHint(bool value) { FQMHint = value; }
    bool FocusTransmissionHint() const { return FFocusTransmissionHint; }
    void SetFocusTransmissionHint(bool value) { FFocusTransmissionHint = value; }
    bool NipChangesHint() const { return FNipChangesHint; }
    void SetNipChangesHint(bool value) { FNipChangesHint = value; }
    bool ContextMenusHint() const { return FContextMenusHint; }
    void SetContextMenusHint(bool value) { FContextMenusHint = value; }
    bool GridNavigationHint() const { return FGridNavigationHint; }
    void SetGridNavigationHint(bool value) { FGridNavigationHint = value; }
    bool SerialNoTemplatesHint() const { return FSerialNoTemplatesHint; }
    void SetSerialNoTemplatesHint(bool value) { FSerialNoTemplatesHint = value; }
    bool AutonumberingHint() const { return FAutonumberingHint; }
    void SetAutonumberingHint(bool value) { FAutonumberingHint = value; }
    bool SpecimenHint() const { return FSpecimenHint; }
    void SetSpecimenHint(bool value) { FSpecimenHint = value; }
    bool LayoutHint() const { return FLayoutHint; }
    void SetLayoutHint(bool value) { FLayoutHint = value; }
    bool InternationalHint() const { return FInternationalHint; }
    void SetInternationalHint(bool value) { FInternationalHint = value; }
    bool BackupHint() const { return FBackupHint; }
    void SetBackupHint(bool value) { FBackupHint = value; }
    bool OnlineBackupHint() const { return FOnlineBackupHint; }
    void SetOnlineBackupHint(bool value) { FOnlineBackupHint = value; }
    bool AutosaveHint() const { return FAutosaveHint; }
    void SetAutosaveHint(bool value) { FAutosaveHint = value; }
    bool DocGlossaHint() const { return FDocGlossaHint; }
    void SetDocGlossaHint(bool value) { FDocGlossaHint = value; }
    bool GUIHint() const { return FGUIHint; }
    void SetGUIHint(bool value) { FGUIHint = value; }
    bool PdfHint() const { return FPdfHint; }
    void SetPdfHint(bool value) { FPdfHint = value; }
    bool PaymentsHint() const { return FPaymentsHint; }
    void SetPaymentsHint(bool value) { FPaymentsHint = value; }
    bool CyclicInvoicesHint() const { return FCyclicInvoicesHint; }
    void SetCyclicInvoicesHint(bool value) { FCyclicInvoicesHint = value; }
    bool FiscalReceiptsNote() const { return FFiscalReceiptsNote; }
    void SetFiscalReceiptsNote(bool value) { FFiscalReceiptsNote = value; }
    qint32 CopyHeaders() const { return FCopyHeaders; }
    void SetCopyHeaders(qint32 value) { FCopyHeaders = value; }
    qint32 CopyCount() const { return FCopyCount; }
    void SetCopyCount(qint32 value) { FCopyCount = value; }
    bool CustomersAutoSave() const { return FCustomersAutoSave; }
    void SetCustomersAutoSave(bool value) { FCustomersAutoSave = value; }
    bool ProductsAutoSave() const { return FProductsAutoSave; }
    void SetProductsAutoSave(bool value) { FProductsAutoSave = value; }
    bool ExchangeRatesAutoUpdate() const { return FExchangeRatesAutoUpdate; }
    void SetExchangeRatesAutoUpdate(bool value) { FExchangeRatesAutoUpdate = value; }
    bool DoAutobackup() const { return FDoAutobackup; }
    void SetDoAutobackup(bool value) { FDoAutobackup = value; }
    bool CompressAutobackup() const { return FCompressAutobackup; }
    void SetCompressAutobackup(bool value) { FCompressAutobackup = value; }
    quint32 SeqNoMode() const { return FSeqNoMode; }
    void SetSeqNoMode(quint32 value) { FSeqNoMode = value; }
    quint32 TaxationPeriod() const { return FTaxationPeriod; }
    void SetTaxationPeriod(quint32 value) { FTaxationPeriod = value; }
    bool ShowPaymentTerms() const { return FShowPaymentTerms; }
    void SetShowPaymentTerms(bool value) { FShowPaymentTerms = value; }
    qint32 PaymentOverdue() const { return FPaymentOverdue; }
    void SetPaymentOverdue(qint32 value) { FPaymentOverdue = value; }
    bool HilightOverdue() const { return FHilightOverdue; }
    void SetHilightOverdue(bool value) { FHilightOverdue = value; }
    const QString& ReportFontName() const { return FReportFontName; }
    void SetReportFontName(const QString& value) { FReportFontName = value; }
    qint32 ReportFontSize() const { return FReportFontSize; }
    void SetReportFontSize(qint32 value) { FReportFontSize = value; }
    quint32 ReportMarginLeft() const { return FReportMarginLeft; }
    void SetReportMarginLeft(quint32 value) { FReportMarginLeft = value; }
    quint32 ReportMarginTop() const { return FReportMarginTop; }
    void SetReportMarginTop(quint32 value) { FReportMarginTop = value; }
    quint32 ReportMarginRight() const { return FReportMarginRight; }
    void SetReportMarginRight(quint32 value) { FReportMarginRight = value; }
    quint32 ReportMarginBottom() const { return FReportMarginBottom; }
    void SetReportMarginBottom(quint32 value) { FReportMarginBottom = value; }
    const QString& SalesReportFontName() const { return FSalesReportFontName; }
    void SetSalesReportFontName(const QString& value) { FSalesReportFontName = value; }
    qint32 SalesReportFontSize() const { return FSalesReportFontSize; }
    void SetSalesReportFontSize(qint32 value) { FSalesReportFontSize = value; }
    quint32 SalesReportMarginLeft() const { return FSalesReportMarginLeft; }
    void SetSalesReportMarginLeft(quint32 value) { FSalesReportMarginLeft = value; }
    quint32 SalesReportMarginTop() const { return FSalesReportMarginTop; }
    void SetSalesReportMarginTop(quint32 value) { FSalesReportMarginTop = value; }
    quint32 SalesReportMarginRight() const { return FSalesReportMarginRight; }
    void SetSalesReportMarginRight(quint32 value) { FSalesReportMarginRight = value; }
    quint32 SalesReportMarginBottom() const { return FSalesReportMarginBottom; }
    void SetSalesReportMarginBottom(quint32 value) { FSalesReportMarginBottom = value; }
    const QString& JpkFaTaxOffice() const { return FJpkFaTaxOffice; }
    void SetJpkFaTaxOffice(const QString& value) { FJpkFaTaxOffice = value; }
    const QString& JpkFaFullName() const { return FJpkFaFullName; }
    void SetJpkFaFullName(const QString& value) { FJpkFaFullName = value; }
    const QString& JpkFaNIP() const { return FJpkFaNIP; }
    void SetJpkFaNIP(const QString& value) { FJpkFaNIP = value; }
    const QString& JpkFaREGON() const { return FJpkFaREGON; }
    void SetJpkFaREGON(const QString& value) { FJpkFaREGON = value; }
    const QString& JpkFaVoivodship() const { return FJpkFaVoivodship; }
    void SetJpkFaVoivodship(const QString& value) { FJpkFaVoivodship = value; }
    const QString& JpkFaCounty() const { return FJpkFaCounty; }
    void SetJpkFaCounty(const QString& value) { FJpkFaCounty = value; }
    const QString& JpkFaCommune() const { return FJpkFaCommune; }
    void SetJpkFaCommune(const QString& value) { FJpkFaCommune = value; }
    const QString& JpkFaStreet() const { return FJpkFaStreet; }
    void SetJpkFaStreet(const QString& value) { FJpkFaStreet = value; }
    const QString& JpkFaHouse() const { return FJpkFaHouse; }
    void SetJpkFaHouse(const QString& value) { FJpkFaHouse = value; }
    const QString& JpkFaFlat() const { return FJpkFaFlat; }
    void SetJpkFaFlat(const QString& value) { FJpkFaFlat = value; }
    const QString& JpkFaCity() const { return FJpkFaCity; }
    void SetJpkFaCity(const QString& value) { FJpkFaCity = value; }
    const QString& JpkFaZip() const { return FJpkFaZip; }
    void SetJpkFaZip(const QString& value) { FJpkFaZip = value; }
    const QString& JpkFaPost() const { return FJpkFaPost; }
    void SetJpkFaPost(const QString& value) { FJpkFaPost = value; }
    bool StorePaymentInformation() const { return FStorePaymentInformation; }
    void SetStorePaymentInformation(bool value) { FStorePaymentInformation = value; }
    bool CashAutoPaid() const { return FCashAutoPaid; }
    void SetCashAutoPaid(bool value) { FCashAutoPaid = value; }
    bool AccountAutoPaid() const { return FAccountAutoPaid; }
    void SetAccountAutoPaid(bool value) { FAccountAutoPaid = value; }
    bool PaidInCashAutoPaid() const { return FPaidInCashAutoPaid; }
    void SetPaidInCashAutoPaid(bool value) { FPaidInCashAutoPaid = value; }
    bool AccountSettledAutoPaid() const { return FAccountSettledAutoPaid; }
    void SetAccountSettledAutoPaid(bool value) { FAccountSettledAutoPaid = value; }
    bool CompensationAutoPaid() const { return FCompensationAutoPaid; }
    void SetCompensationAutoPaid(bool value) { FCompensationAutoPaid = value; }
    bool CashOnDeliveryAutoPaid() const { return FCashOnDeliveryAutoPaid; }
    void SetCashOnDeliveryAutoPaid(bool value) { FCashOnDeliveryAutoPaid = value; }
    bool CardAutoPaid() const { return FCardAutoPaid; }
    void SetCardAutoPaid(bool value) { FCardAutoPaid = value; }
    bool CheckqueAutoPaid() const { return FCheckqueAutoPaid; }
    void SetCheckqueAutoPaid(bool value) { FCheckqueAutoPaid = value; }
    bool CreditAutoPaid() const { return FCreditAutoPaid; }
    void SetCreditAutoPaid(bool value) { FCreditAutoPaid = value; }
    bool VoucherAutoPaid() const { return FVoucherAutoPaid; }
    void SetVoucherAutoPaid(bool value) { FVoucherAutoPaid = value; }
    bool SkipAutoPaid() const { return FSkipAutoPaid; }
    void SetSkipAutoPaid(bool value) { FSkipAutoPaid = value; }
    quint32 RemittanceType() const { return FRemittanceType; }
    void SetRemittanceType(quint32 value) { FRemittanceType = value; }
    quint32 RemittancePurpose() const { return FRemittancePurpose; }
    void SetRemittancePurpose(quint32 value) { FRemittancePurpose = value; }
    quint32 RemittancePaymentMode() const { return FRemittancePaymentMode; }
    void SetRemittancePaymentMode(quint32 value) { FRemittancePaymentMode = value; }
    bool RemittancePrintWithParent() const { return FRemittancePrintWithParent; }
    void SetRemittancePrintWithParent(bool value) { FRemittancePrintWithParent = value; }
    bool RemittancePrintOnForm() const { return FRemittancePrintOnForm; }
    void SetRemittancePrintOnForm(bool value) { FRemittancePrintOnForm = value; }
    qint32 RemittanceTop() const { return FRemittanceTop; }
    void SetRemittanceTop(qint32 value) { FRemittanceTop = value; }
    qint32 RemittanceLeft() const { return FRemittanceLeft; }
    void SetRemittanceLeft(qint32 value) { FRemittanceLeft = value; }
    qint32 RemittanceCopyCount() const { return FRemittanceCopyCount; }
    void SetRemittanceCopyCount(qint32 value) { FRemittanceCopyCount = value; }
    bool RemittanceAutoCreate() const { return FRemittanceAutoCreate; }
    void SetRemittanceAutoCreate(bool value) { FRemittanceAutoCreate = value; }
    qint32 RemittanceAutoCreateOption() const { return FRemittanceAutoCreateOption; }
    void SetRemittanceAutoCreateOption(qint32 value) { FRemittanceAutoCreateOption = value; }
    bool PaymentReceiptPrintWithParent() const { return FPaymentReceiptPrintWithParent; }
    void SetPaymentReceiptPrintWithParent(bool value) { FPaymentReceiptPrintWithParent = value; }
    bool PaymentReceiptAutoCreate() const { return FPaymentReceiptAutoCreate; }
    void SetPaymentReceiptAutoCreate(bool value) { FPaymentReceiptAutoCreate = value; }
    qint32 PaymentReceiptAutoCreateOption() const { return FPaymentReceiptAutoCreateOption; }
    void SetPaymentReceiptAutoCreateOption(qint32 value) { FPaymentReceiptAutoCreateOption = value; }
    qint32 ReminderAppointedDateCounter() const { return FReminderAppointedDateCounter; }
    void SetReminderAppointedDateCounter(qint32 value) { FReminderAppointedDateCounter = value; }
    qint32 ReminderAppointedDateTiming() const { return FReminderAppointedDateTiming; }
    void SetReminderAppointedDateTiming(qint32 value) { FReminderAppointedDateTiming = value; }
    qint32 ReminderRequestedPaymentDateMode() const { return FReminderRequestedPaymentDateMode; }
    void SetReminderRequestedPaymentDateMode(qint32 value) { FReminderRequestedPaymentDateMode = value; }
    qint32 InterestNotePaymentMode() const { return FInterestNotePaymentMode; }
    void SetInterestNotePaymentMode(qint32 value) { FInterestNotePaymentMode = value; }
    qint32 InterestNotePaymentCounter() const { return FInterestNotePaymentCounter; }
    void SetInterestNotePaymentCounter(qint32 value) { FInterestNotePaymentCounter = value; }
    qint32 InterestNotePaymentTiming() const { return FInterestNotePaymentTiming; }
    void SetInterestNotePaymentTiming(qint32 value) { FInterestNotePaymentTiming = value; }
    const QString& VindicationPlaceOfIssue() const { return FVindicationPlaceOfIssue; }
    void SetVindicationPlaceOfIssue(const QString& value) { FVindicationPlaceOfIssue = value; }
    bool ReminderHideSerialNo() const { return FReminderHideSerialNo; }
    void SetReminderHideSerialNo(bool value) { FReminderHideSerialNo = value; }
    double VindicationSingleInterestRate() const { return FVindicationSingleInterestRate; }
    void SetVindicationSingleInterestRate(double value) { FVindicationSingleInterestRate = value; }
    qint32 VindicationInterestMode() const { return FVindicationInterestMode; }
    void SetVindicationInterestMode(qint32 value) { FVindicationInterestMode = value; }
    quint32 GDNHeader() const { return FGDNHeader; }
    void SetGDNHeader(quint32 value) { FGDNHeader = value; }
    quint32 GRNHeader() const { return FGRNHeader; }
    void SetGRNHeader(quint32 value) { FGRNHeader = value; }
    quint32 InventoryHistoryMode() const { return FInventoryHistoryMode; }
    void SetInventoryHistoryMode(quint32 value) { FInventoryHistoryMode = value; }
    quint32 InventoryHistoryItemLimit() const { return FInventoryHistoryItemLimit; }
    void SetInventoryHistoryItemLimit(quint32 value) { FInventoryHistoryItemLimit = value; }
    const QString& CertificateFile() const { return FCertificateFile; }
    void SetCertificateFile(const QString& value) { FCertificateFile = value; }
    const QString& SignatureReason() const { return FSignatureReason; }
    void SetSignatureReason(const QString& value) { FSignatureReason = value; }
    const QString& SignatureLocation() const { return FSignatureLocation; }
    void SetSignatureLocation(const QString& value) { FSignatureLocation = value; }
    const QString& SignatureContact() const { return FSignatureContact; }
    void SetSignatureContact(const QString& value) { FSignatureContact = value; }
    bool AutoOpenPDF() const { return FAutoOpenPDF; }
    void SetAutoOpenPDF(bool value) { FAutoOpenPDF = value; }
    const QString& PDFMultipleSaveDirectory() const { return FPDFMultipleSaveDirectory; }
    void SetPDFMultipleSaveDirectory(const QString& value) { FPDFMultipleSaveDirectory = value; }
    bool ConfigureSMTP() const { return FConfigureSMTP; }
    void SetConfigureSMTP(bool value) { FConfigureSMTP = value; }
    const QString& EmailLogin() const { return FEmailLogin; }
    void SetEmailLogin(const QString& value) { FEmailLogin = value; }
    // The password in the clear, as the mail client needs it. The file holds it only
    // scrambled, which hides it from a glance, not from anyone who has the file.
    const QString& EmailPassword() const { return FEmailPassword; }
    void SetEmailPassword(const QString& value) { FEmailPassword = value; }
    const QString& EmailFrom() const { return FEmailFrom; }
    void SetEmailFrom(const QString& value) { FEmailFrom = value; }
    const QString& EmailReplyTo() const { return FEmailReplyTo; }
    void SetEmailReplyTo(const QString& value) { FEmailReplyTo = value; }
    const QString& EmailDescriptiveName() const { return FEmailDescriptiveName; }
    void SetEmailDescriptiveName(const QString& value) { FEmailDescriptiveName = value; }
    const QString& EmailHost() const { return FEmailHost; }
    void SetEmailHost(const QString& value) { FEmailHost = value; }
    qint32 EmailPort() const { return FEmailPort; }
    void SetEmailPort(qint32 value) { FEmailPort = value; }
    bool EmailUseSSL() const { return FEmailUseSSL; }
    void SetEmailUseSSL(bool value) { FEmailUseSSL = value; }
    bool EmailReturnReceipt() const { return FEmailReturnReceipt; }
    void SetEmailReturnReceipt(bool value) { FEmailReturnReceipt = value; }
    qint32 EmailPriority() const { return FEmailPriority; }
    void SetEmailPriority(qint32 value) { FEmailPriority = value; }
    qint32 EmailEncoding() const { return FEmailEncoding; }
    void SetEmailEncoding(qint32 value) { FEmailEncoding = value; }
    const QString& EmailDefaultFontFace() const { return FEmailDefaultFontFace; }
    void SetEmailDefaultFontFace(const QString& value) { FEmailDefaultFontFace = value; }
    qint32 EmailDefaultFontSize() const { return FEmailDefaultFontSize; }
    void SetEmailDefaultFontSize(qint32 value) { FEmailDefaultFontSize = value; }
    TMessageTemplates* EmailTemplates() const { return FEmailTemplates.get(); }
    // The "DefaultTemplate" index the last load read; the save writes the flagged template's.
    qint32 EmailDefaultTemplateIndex() const { return FEmailDefaultTemplate; }
    TInvoiceTemplate* InvoiceTemplate() const { return FInvoiceTemplate.get(); }
    TReminderTemplate* ReminderTemplate() const { return FReminderTemplate.get(); }
    TReminderTemplate* DemandTemplate() const { return FDemandTemplate.get(); }
    TInterestNoteTemplate* InterestNoteTemplate() const { return FInterestNoteTemplate.get(); }
    TAccountingNoteTemplate* AccountingNoteTemplate() const { return FAccountingNoteTemplate.get(); }
    TOrderTemplate* OrderTemplate() const { return FOrderTemplate.get(); }
    TGoodsDispatchedNoteTemplate* GoodsDispatchedNoteTemplate() const { return FGoodsDispatchedNoteTemplate.get(); }
    TGoodsReceivedNoteTemplate* GoodsReceivedNoteTemplate() const { return FGoodsReceivedNoteTemplate.get(); }
    QStringList* SellerAccounts() const { return FSellerAccounts.get(); }
    QStringList* DocumentRemarks() const { return FDocumentRemarks.get(); }
    TSeqNoTemplates* SeqNoTemplates() const { return FSeqNoTemplates.get(); }

    QString DefaultAdFooter() const { return GetDefaultAdFooter(); }
    QString DefaultReminderForeText() const { return GetDefaultReminderForeText(); }
    QString DefaultReminderAfterText() const { return GetDefaultReminderAfterText(); }
    QString DefaultDemandForeText() const { return GetDefaultDemandForeText(); }
    QString DefaultDemandAfterText() const { return GetDefaultDemandAfterText(); }
    QString DefaultInterestNoteForeText() const { return GetDefaultInterestNoteForeText(); }
    QString SellerDefaultAccountString() const { return GetSellerDefaultAccountString(); }

    // The forms without a sub-group set save with an empty set.
    void SaveToFile(const QString& path) override;
    void SaveToStream(QByteArray& stream) override;
    void LoadFromStream(const QByteArray& stream) override;
    QStringList AsStrings() override;
    QString AsString() override;

    virtual QString GetDefaultAdFooter() const;
    virtual QString GetDefaultReminderForeText() const;
    virtual QString GetDefaultReminderAfterText() const;
    virtual QString GetDefaultDemandForeText() const;
    virtual QString GetDefaultDemandAfterText() const;
    virtual QString GetDefaultInterestNoteForeText() const;
    // The default texts and print flags of a layout's elements; other attributes stay.
    virtual void SetDefaultReminderTemplateAttributes(TDocumentTemplate& layout);
    virtual void SetDefaultDemandTemplateAttributes(TDocumentTemplate& layout);
    virtual void SetDefaultInterestNoteTemplateAttributes(TDocumentTemplate& layout);
    virtual void SetDefaultAccountingNoteTemplateAttributes(TDocumentTemplate& layout);
    virtual void SetDefaultOrderTemplateAttributes(TDocumentTemplate& layout);
    virtual void SetDefaultGoodsDispatchedNoteTemplateAttributes(TDocumentTemplate& layout);
    virtual void SetDefaultGoodsReceivedNoteTemplateAttributes(TDocumentTemplate& layout);
    // The footer texts Ordwell's earlier versions put into new files: a file still holding
    // one gets the current footer.
    static const QStringList& EarlierDefaultAdFooters();
    virtual void SaveToFile(const QString& path, TSettingsSubGroups subGroups);
    // Through a private temporary file, deleted afterwards; one attempt (unlike the base's
    // stream save, a failure reaches the caller at once).
    virtual void SaveToStream(QByteArray& stream, TSettingsSubGroups subGroups);
    virtual QString AsString(TSettingsSubGroups subGroups);
    virtual QStringList AsStrings(TSettingsSubGroups subGroups);
    // Marks every hint page as shown; the fiscal receipts note is not a hint page and stays.
    virtual void SetHintsAsShown();
    // The seller's account at the default index; empty when the index is outside the list.
    virtual QString GetSellerDefaultAccountString() const;

protected:
    void DoLoad(TCustomIniFile& ini) override;
    void DoSave(TCustomIniFile& ini) override;

private:
    void SaveSeller(TCustomIniFile& ini) const;
    void LoadSeller(const TCustomIniFile& ini);
    void SaveDocumentDefaults(TCustomIniFile& ini) const;
    void LoadDocumentDefaults(const TCustomIniFile& ini);
    void LoadDocumentDefaultsRest(const TCustomIniFile& ini);
    void SaveHints(TCustomIniFile& ini) const;
    void LoadHints(const TCustomIniFile& ini);
    void SaveSerials(TCustomIniFile& ini) const;
    void LoadSerials(const TCustomIniFile& ini);
    void SaveListSections(TCustomIniFile& ini) const;
    void LoadListSections(const TCustomIniFile& ini);
    void SaveFiscal(TCustomIniFile& ini);
    void LoadFiscalHandlers(const TCustomIniFile& ini);
    void SaveInvoiceLayout(TCustomIniFile& ini) const;
    void LoadInvoiceLayout(const TCustomIniFile& ini);
    void SaveEmail(TCustomIniFile& ini) const;
    void LoadEmail(const TCustomIniFile& ini);
    void SaveLayoutSections(TCustomIniFile& ini) const;
    void LoadLayoutSections(const TCustomIniFile& ini);
    void SetDefaultInvoiceTemplateAttributes(TDocumentTemplate& layout);
    static std::span<const std::pair<const char*, bool TMySettings::*>> PaymentKeys();
    static std::span<const std::pair<const char*, QString TMySettings::*>> JpkFaKeys();

    TSettingsSubGroups FSubGroups = 0;
    qint32 FGUILanguage = -1;
    qint32 FDocsLanguage = 0;
    qint32 FView = 0;
    qint32 FCustomersListView = 1;
    qint32 FFiscalHandler = 0;
    qint32 FFiscalPaymentMode = 1;
    QString FSellerName;
    QString FSellerAddress;
    QString FSellerNIP;
    qint32 FSellerAddStateStr = 2;
    QString FSellerPESEL;
    QString FSellerPhone;
    QString FSellerFax;
    QString FSellerWebsite;
    QString FSellerEmail;
    QString FSellerIDNo;
    QString FSellerIDIssuer;
    TDateTime FSellerIDDate = 0;
    qint32 FSellerDefaultAccount = -1;
    QString FActualIssuerName1;
    QString FActualIssuerAddress1;
    QString FActualIssuerNIP1;
    QString FActualIssuerName2;
    QString FActualIssuerAddress2;
    QString FActualIssuerNIP2;
    bool FUseActualIssuers = false;
    QString FPlaceOfIssue;
    qint32 FInvoiceType = 1;
    qint32 FRRInvPrintedBy = 0;
    qint32 FCurrency = 1;
    qint32 FTerritoriality = 0;
    bool FContinuousSale = false;
    qint32 FPaymentMode = 7;
    qint32 FPaymentTiming = 0;
    qint32 FPaymentTimingCount = 1;
    bool FPaymentTimingAsDate = false;
    bool FDelayedOwnership = false;
    double FDiscountValue = 0;
    qint32 FDiscountType = 0;
    bool FCompensateVatRRFund = false;
    qint32 FVatRRFund = 0;
    bool FApproximateVatRRFund = true;
    qint32 FMarginProcedure = 0;
    double FTaxRate = 23;
    double FTaxRateRR = 7;
    double FEuTransactionRate = 0;
    QString FProductUnit = QStringLiteral("szt.");
    qint32 FInvoiceMode = 3;
    bool FExempted = false;
    bool FReverseCharge = false;
    qint32 FExemptionTitle = 1;
    QString FExemptionTitleDescription;
    bool FShowWelcomeScreen = true;
    bool FJXHint = true;
    bool FQMHint = true;
    bool FFocusTransmissionHint = true;
    bool FNipChangesHint = true;
    bool FContextMenusHint = true;
    bool FGridNavigationHint = true;
    bool FSerialNoTemplatesHint = true;
    bool FAutonumberingHint = true;
    bool FSpecimenHint = true;
    bool FLayoutHint = true;
    bool FInternationalHint = true;
    bool FBackupHint = true;
    bool FOnlineBackupHint = true;
    bool FAutosaveHint = true;
    bool FDocGlossaHint = true;
    bool FGUIHint = true;
    bool FPdfHint = true;
    bool FPaymentsHint = true;
    bool FCyclicInvoicesHint = true;
    bool FFiscalReceiptsNote = true;
    qint32 FCopyHeaders = 0;
    qint32 FCopyCount = 1;
    bool FCustomersAutoSave = true;
    bool FProductsAutoSave = true;
    bool FExchangeRatesAutoUpdate = false;
    bool FDoAutobackup = true;
    bool FCompressAutobackup = false;
    quint32 FSeqNoMode = 0;
    quint32 FTaxationPeriod = 1;
    bool FShowPaymentTerms = false;
    qint32 FPaymentOverdue = 1;
    bool FHilightOverdue = false;
    QString FReportFontName = QStringLiteral("Arial");
    qint32 FReportFontSize = 9;
    quint32 FReportMarginLeft = 20;
    quint32 FReportMarginTop = 20;
    quint32 FReportMarginRight = 20;
    quint32 FReportMarginBottom = 20;
    QString FSalesReportFontName = QStringLiteral("Arial");
    qint32 FSalesReportFontSize = 8;
    quint32 FSalesReportMarginLeft = 10;
    quint32 FSalesReportMarginTop = 10;
    quint32 FSalesReportMarginRight = 10;
    quint32 FSalesReportMarginBottom = 10;
    QString FJpkFaTaxOffice;
    QString FJpkFaFullName;
    QString FJpkFaNIP;
    QString FJpkFaREGON;
    QString FJpkFaVoivodship;
    QString FJpkFaCounty;
    QString FJpkFaCommune;
    QString FJpkFaStreet;
    QString FJpkFaHouse;
    QString FJpkFaFlat;
    QString FJpkFaCity;
    QString FJpkFaZip;
    QString FJpkFaPost;
    bool FStorePaymentInformation = true;
    bool FCashAutoPaid = false;
    bool FAccountAutoPaid = false;
    bool FPaidInCashAutoPaid = true;
    bool FAccountSettledAutoPaid = true;
    bool FCompensationAutoPaid = true;
    bool FCashOnDeliveryAutoPaid = false;
    bool FCardAutoPaid = true;
    bool FCheckqueAutoPaid = true;
    bool FCreditAutoPaid = true;
    bool FVoucherAutoPaid = true;
    bool FSkipAutoPaid = true;
    quint32 FRemittanceType = 0;
    quint32 FRemittancePurpose = 0;
    quint32 FRemittancePaymentMode = 1;
    bool FRemittancePrintWithParent = false;
    bool FRemittancePrintOnForm = false;
    qint32 FRemittanceTop = 2;
    qint32 FRemittanceLeft = 7;
    qint32 FRemittanceCopyCount = 2;
    bool FRemittanceAutoCreate = false;
    qint32 FRemittanceAutoCreateOption = 2;
    bool FPaymentReceiptPrintWithParent = false;
    bool FPaymentReceiptAutoCreate = false;
    qint32 FPaymentReceiptAutoCreateOption = 1;
    qint32 FReminderAppointedDateCounter = 7;
    qint32 FReminderAppointedDateTiming = 1;
    qint32 FReminderRequestedPaymentDateMode = 1;
    qint32 FInterestNotePaymentMode = 1;
    qint32 FInterestNotePaymentCounter = 7;
    qint32 FInterestNotePaymentTiming = 1;
    QString FVindicationPlaceOfIssue;
    bool FReminderHideSerialNo = true;
    double FVindicationSingleInterestRate = 0.07;
    qint32 FVindicationInterestMode = 3;
    quint32 FGDNHeader = 3;
    quint32 FGRNHeader = 1;
    quint32 FInventoryHistoryMode = 2;
    quint32 FInventoryHistoryItemLimit = 500;
    QString FCertificateFile;
    QString FSignatureReason;
    QString FSignatureLocation;
    QString FSignatureContact;
    bool FAutoOpenPDF = true;
    QString FPDFMultipleSaveDirectory;
    std::unique_ptr<QStringList> FSellerAccounts;
    std::unique_ptr<QStringList> FDocumentRemarks;
    std::unique_ptr<TSeqNoTemplates> FSeqNoTemplates;
    bool FConfigureSMTP = false;
    QString FEmailLogin;
    QString FEmailPassword;
    QString FEmailFrom;
    QString FEmailReplyTo;
    QString FEmailDescriptiveName;
    QString FEmailHost;
    qint32 FEmailPort = 25;
    bool FEmailUseSSL = false;
    bool FEmailReturnReceipt = false;
    qint32 FEmailPriority = 2;
    qint32 FEmailEncoding = 0;
    QString FEmailDefaultFontFace = QStringLiteral("Arial");
    qint32 FEmailDefaultFontSize = 10;
    std::unique_ptr<TMessageTemplates> FEmailTemplates;
    qint32 FEmailDefaultTemplate = 0;
    std::unique_ptr<TInvoiceTemplate> FInvoiceTemplate;
    std::unique_ptr<TReminderTemplate> FReminderTemplate;
    std::unique_ptr<TReminderTemplate> FDemandTemplate;
    std::unique_ptr<TInterestNoteTemplate> FInterestNoteTemplate;
    std::unique_ptr<TAccountingNoteTemplate> FAccountingNoteTemplate;
    std::unique_ptr<TOrderTemplate> FOrderTemplate;
    std::unique_ptr<TGoodsDispatchedNoteTemplate> FGoodsDispatchedNoteTemplate;
    std::unique_ptr<TGoodsReceivedNoteTemplate> FGoodsReceivedNoteTemplate;
};

// The process-wide settings of the library, made with the defaults on the first call.
TMySettings* Settings();
// Frees the settings (if made) and makes new ones with the defaults.
void RecreateSettings();

} // namespace Owsettings
