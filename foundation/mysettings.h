/*
 * Holds the company's settings in memory between loading and saving. Inline getters and setters
 * work straight on private fields, so a changed value reaches the ini file through the save step
 * and not at the moment it is set. Code reaches the shared object through Settings(), and a switch
 * to another company runs RecreateSettings() first and loads afterwards, so that values of the
 * previous company do not linger. Numbering templates and page layouts are separate objects owned
 * here and handed out as plain pointers.
 */
#pragma once
// Every setting of the main program that lives in qm.ini, the company's settings file: view
// mode, company data, declaration signatory, defaults of a new book entry, print fonts and
// margins, backup and customer-list switches, the Ordwell folder, the once-only hint pages,
// document numbering and the page layouts of five printouts.
#include "foundation/appsettingsbase.h"
#include "foundation/datetime.h"

#include <memory>

// Forward declarations are enough here because the header just stores and returns pointers to
// these types. Code that looks inside a template or layout object has to include the header that
// defines its type.
class TSeqNoTemplates;
class TPageLayoutParams;
class TBookLayoutParams;
class TFixedAssetsLayoutParams;

// A new setting needs a field with a default, its accessors, and matching handling in DoLoad and
// DoSave; without the last two it would fall back to its default in each new object.
class TMySettings : public TAppSettingsBase {
public:
    // The base part is constructed before the fields below get their defaults, so loading has to
    // wait until construction is finished; values assigned earlier would be overwritten by the
    // initialisers.
    TMySettings();
    // Declared here and defined where the template and layout types are complete, because
    // unique_ptr needs the full type to delete its object. Left to themselves, members are
    // destroyed in reverse order of declaration, so freeing them in declaration order takes
    // explicit resets in the destructor body.
    ~TMySettings() override;

    qint32 View() const { return FView; }
    void SetView(qint32 value) { FView = value; }
    bool CompanyPartnership() const { return FCompanyPartnership; }
    // Changing this flag alone can change what CompanyDescriptiveName() returns for the same
    // stored names, so refresh any displayed name after setting it.
    void SetCompanyPartnership(bool value) { FCompanyPartnership = value; }
    // The text getters return a reference to the field, not a copy: a later setter call changes
    // what the reference shows, and it must not outlive the settings object. Copy the text to keep
    // it.
    const QString& CompanyFirstName() const { return FCompanyFirstName; }
    void SetCompanyFirstName(const QString& value) { FCompanyFirstName = value; }
    const QString& CompanyLastName() const { return FCompanyLastName; }
    void SetCompanyLastName(const QString& value) { FCompanyLastName = value; }
    // The raw field, which may be empty or blank; use CompanyDescriptiveName() where a person's
    // first and last name should stand in for it.
    const QString& CompanyFullName() const { return FCompanyFullName; }
    void SetCompanyFullName(const QString& value) { FCompanyFullName = value; }
    const QString& CompanyVatid() const { return FCompanyVatid; }
    void SetCompanyVatid(const QString& value) { FCompanyVatid = value; }
    const QString& CompanyRegon() const { return FCompanyRegon; }
    void SetCompanyRegon(const QString& value) { FCompanyRegon = value; }
    const QString& CompanyPesel() const { return FCompanyPesel; }
    void SetCompanyPesel(const QString& value) { FCompanyPesel = value; }
    TDateTime CompanyBirthDate() const { return FCompanyBirthDate; }
    void SetCompanyBirthDate(TDateTime value) { FCompanyBirthDate = value; }
    const QString& CompanyState() const { return FCompanyState; }
    void SetCompanyState(const QString& value) { FCompanyState = value; }
    const QString& CompanyVoivodship() const { return FCompanyVoivodship; }
    void SetCompanyVoivodship(const QString& value) { FCompanyVoivodship = value; }
    const QString& CompanyCounty() const { return FCompanyCounty; }
    void SetCompanyCounty(const QString& value) { FCompanyCounty = value; }
    const QString& CompanyCommune() const { return FCompanyCommune; }
    void SetCompanyCommune(const QString& value) { FCompanyCommune = value; }
    const QString& CompanyStreet() const { return FCompanyStreet; }
    void SetCompanyStreet(const QString& value) { FCompanyStreet = value; }
    const QString& CompanyHouse() const { return FCompanyHouse; }
    void SetCompanyHouse(const QString& value) { FCompanyHouse = value; }
    const QString& CompanyFlat() const { return FCompanyFlat; }
    void SetCompanyFlat(const QString& value) { FCompanyFlat = value; }
    const QString& CompanyCity() const { return FCompanyCity; }
    void SetCompanyCity(const QString& value) { FCompanyCity = value; }
    const QString& CompanyZip() const { return FCompanyZip; }
    void SetCompanyZip(const QString& value) { FCompanyZip = value; }
    const QString& CompanyPost() const { return FCompanyPost; }
    void SetCompanyPost(const QString& value) { FCompanyPost = value; }
    const QString& Vat7TaxOffice() const { return FVat7TaxOffice; }
    void SetVat7TaxOffice(const QString& value) { FVat7TaxOffice = value; }
    // The signatory's name is stored apart from the company's, and neither setter updates the
    // other.
    const QString& Vat7FirstName() const { return FVat7FirstName; }
    void SetVat7FirstName(const QString& value) { FVat7FirstName = value; }
    const QString& Vat7LastName() const { return FVat7LastName; }
    void SetVat7LastName(const QString& value) { FVat7LastName = value; }
    const QString& Vat7Phone() const { return FVat7Phone; }
    void SetVat7Phone(const QString& value) { FVat7Phone = value; }
    // Independent of Vat7TaxOffice(): an empty value is returned as it is, with no fallback to the
    // other office.
    const QString& JpkPkpirTaxOffice() const { return FJpkPkpirTaxOffice; }
    void SetJpkPkpirTaxOffice(const QString& value) { FJpkPkpirTaxOffice = value; }
    quint32 BookItemSalesAccount() const { return FBookItemSalesAccount; }
    void SetBookItemSalesAccount(quint32 value) { FBookItemSalesAccount = value; }
    quint32 BookItemPurchaseAccount() const { return FBookItemPurchaseAccount; }
    void SetBookItemPurchaseAccount(quint32 value) { FBookItemPurchaseAccount = value; }
    quint32 BookItemSalesVatQualification() const { return FBookItemSalesVatQualification; }
    void SetBookItemSalesVatQualification(quint32 value) { FBookItemSalesVatQualification = value; }
    quint32 BookItemPurchaseVatQualification() const { return FBookItemPurchaseVatQualification; }
    void SetBookItemPurchaseVatQualification(quint32 value) { FBookItemPurchaseVatQualification = value; }
    quint32 BookItemVatSalesType() const { return FBookItemVatSalesType; }
    void SetBookItemVatSalesType(quint32 value) { FBookItemVatSalesType = value; }
    double BookItemVatRate() const { return FBookItemVatRate; }
    void SetBookItemVatRate(double value) { FBookItemVatRate = value; }
    const QString& ReportFontName() const { return FReportFontName; }
    void SetReportFontName(const QString& value) { FReportFontName = value; }
    qint32 ReportFontSize() const { return FReportFontSize; }
    void SetReportFontSize(qint32 value) { FReportFontSize = value; }
    quint32 ReportMarginLeft() const { return FReportMarginLeft; }
    // The margins are unsigned, so check the sign before calling: text "-5" read by TextToInt
    // gives -5, which would arrive here as 4294967291.
    void SetReportMarginLeft(quint32 value) { FReportMarginLeft = value; }
    quint32 ReportMarginTop() const { return FReportMarginTop; }
    void SetReportMarginTop(quint32 value) { FReportMarginTop = value; }
    quint32 ReportMarginRight() const { return FReportMarginRight; }
    void SetReportMarginRight(quint32 value) { FReportMarginRight = value; }
    quint32 ReportMarginBottom() const { return FReportMarginBottom; }
    void SetReportMarginBottom(quint32 value) { FReportMarginBottom = value; }
    const QString& VatRegisterFontName() const { return FVatRegisterFontName; }
    void SetVatRegisterFontName(const QString& value) { FVatRegisterFontName = value; }
    qint32 VatRegisterFontSize() const { return FVatRegisterFontSize; }
    void SetVatRegisterFontSize(qint32 value) { FVatRegisterFontSize = value; }
    quint32 VatRegisterMarginLeft() const { return FVatRegisterMarginLeft; }
    void SetVatRegisterMarginLeft(quint32 value) { FVatRegisterMarginLeft = value; }
    quint32 VatRegisterMarginTop() const { return FVatRegisterMarginTop; }
    void SetVatRegisterMarginTop(quint32 value) { FVatRegisterMarginTop = value; }
    quint32 VatRegisterMarginRight() const { return FVatRegisterMarginRight; }
    void SetVatRegisterMarginRight(quint32 value) { FVatRegisterMarginRight = value; }
    quint32 VatRegisterMarginBottom() const { return FVatRegisterMarginBottom; }
    void SetVatRegisterMarginBottom(quint32 value) { FVatRegisterMarginBottom = value; }
    bool DoAutobackup() const { return FDoAutobackup; }
    void SetDoAutobackup(bool value) { FDoAutobackup = value; }
    // Kept independently of DoAutobackup(), so it can be true while automatic backup is off; test
    // both.
    bool CompressAutobackup() const { return FCompressAutobackup; }
    void SetCompressAutobackup(bool value) { FCompressAutobackup = value; }
    bool CustomersAutoSave() const { return FCustomersAutoSave; }
    void SetCustomersAutoSave(bool value) { FCustomersAutoSave = value; }
    quint32 SeqNoMode() const { return FSeqNoMode; }
    // Sets the number alone and leaves the objects behind SeqNoTemplates() untouched.
    void SetSeqNoMode(quint32 value) { FSeqNoMode = value; }
    // Empty until a folder is set, so callers have to handle an empty path.
    const QString& FvDirectory() const { return FFvDirectory; }
    void SetFvDirectory(const QString& value) { FFvDirectory = value; }
    // Reading a hint flag does not clear it. Whoever shows the page has to set the flag to false
    // and have the settings saved, or the page comes up again next time.
    bool ShowWelcomeScreen() const { return FShowWelcomeScreen; }
    void SetShowWelcomeScreen(bool value) { FShowWelcomeScreen = value; }
    bool ShowJXHint() const { return FShowJXHint; }
    void SetShowJXHint(bool value) { FShowJXHint = value; }
    bool ShowFVHint() const { return FShowFVHint; }
    void SetShowFVHint(bool value) { FShowFVHint = value; }
    bool ShowBackupHint() const { return FShowBackupHint; }
    void SetShowBackupHint(bool value) { FShowBackupHint = value; }
    bool ShowOnlineBackupHint() const { return FShowOnlineBackupHint; }
    void SetShowOnlineBackupHint(bool value) { FShowOnlineBackupHint = value; }
    bool ShowAutonumberingHint() const { return FShowAutonumberingHint; }
    void SetShowAutonumberingHint(bool value) { FShowAutonumberingHint = value; }
    bool ShowGUIHint() const { return FShowGUIHint; }
    void SetShowGUIHint(bool value) { FShowGUIHint = value; }
    bool ShowNipChangesHint() const { return FShowNipChangesHint; }
    void SetShowNipChangesHint(bool value) { FShowNipChangesHint = value; }

    // The settings object keeps ownership of what this and the layout getters return: do not
    // delete the pointers, and fetch them again after RecreateSettings(). The getters are const,
    // yet the objects they point to can be changed through them.
    TSeqNoTemplates* SeqNoTemplates() const { return FSeqNoTemplates.get(); }
    TPageLayoutParams* InternalReceiptLayout() const;
    TBookLayoutParams* BookLayout() const { return FBookLayout.get(); }
    TFixedAssetsLayoutParams* FixedAssetsLayout() const { return FFixedAssetsLayout.get(); }
    TPageLayoutParams* EquipmentLayout() const { return FEquipmentLayout.get(); }
    TPageLayoutParams* BookSummaryLayout() const { return FBookSummaryLayout.get(); }

    // True when the company has a first name, a last name or a full name.
    bool CompanyDataFilled() const { return GetCompanyDataFilled(); }
    // A partnership's full name as stored; for a person the full name when it holds more
    // than blanks, else first and last name joined and trimmed.
    QString CompanyDescriptiveName() const { return GetCompanyDescriptiveName(); }

protected:
    // A field that loading does not assign keeps its earlier value, which is why another company's
    // file is loaded into a fresh object.
    void DoLoad(TCustomIniFile& ini) override;
    void DoSave(TCustomIniFile& ini) override;
    // The public CompanyDataFilled() and CompanyDescriptiveName() forward to these two virtuals,
    // so a subclass changes the answer by overriding here while callers stay as they are.
    virtual bool GetCompanyDataFilled() const;
    virtual QString GetCompanyDescriptiveName() const;

private:
    // Numbers and flags need their initialisers, since without one they would hold an
    // indeterminate value. A QString without one starts null, and setting "" makes it empty but
    // not null, so test with isEmpty().
    qint32 FView = 0;
    bool FCompanyPartnership = false;
    QString FCompanyFirstName;
    QString FCompanyLastName;
    QString FCompanyFullName;
    QString FCompanyVatid;
    QString FCompanyRegon;
    QString FCompanyPesel;
    // Zero stands for no date: DateToDisplayStr turns it into empty text, whereas DateToDBStr
    // would format it as a real day, 30 December 1899.
    TDateTime FCompanyBirthDate = 0;
    QString FCompanyState;
    QString FCompanyVoivodship;
    QString FCompanyCounty;
    QString FCompanyCommune;
    QString FCompanyStreet;
    QString FCompanyHouse;
    QString FCompanyFlat;
    QString FCompanyCity;
    QString FCompanyZip;
    QString FCompanyPost;
    QString FVat7TaxOffice;
    QString FVat7FirstName;
    QString FVat7LastName;
    QString FVat7Phone;
    QString FJpkPkpirTaxOffice;
    quint32 FBookItemSalesAccount = 1;
    quint32 FBookItemPurchaseAccount = 6;
    quint32 FBookItemSalesVatQualification = 1;
    quint32 FBookItemPurchaseVatQualification = 1024;
    quint32 FBookItemVatSalesType = 1;
    // Held in percent, 23 and not 0.23, so divide by 100 before multiplying an amount by it.
    double FBookItemVatRate = 23;
    QString FReportFontName = QStringLiteral("Arial");
    qint32 FReportFontSize = 9;
    quint32 FReportMarginLeft = 20;
    quint32 FReportMarginTop = 20;
    quint32 FReportMarginRight = 20;
    quint32 FReportMarginBottom = 20;
    QString FVatRegisterFontName = QStringLiteral("Times New Roman");
    qint32 FVatRegisterFontSize = 7;
    quint32 FVatRegisterMarginLeft = 10;
    quint32 FVatRegisterMarginTop = 10;
    quint32 FVatRegisterMarginRight = 10;
    quint32 FVatRegisterMarginBottom = 10;
    bool FDoAutobackup = true;
    bool FCompressAutobackup = false;
    bool FCustomersAutoSave = true;
    quint32 FSeqNoMode = 0;
    QString FFvDirectory;
    bool FShowWelcomeScreen = true;
    bool FShowJXHint = true;
    bool FShowFVHint = true;
    bool FShowBackupHint = true;
    bool FShowOnlineBackupHint = true;
    bool FShowAutonumberingHint = true;
    bool FShowGUIHint = true;
    bool FShowNipChangesHint = true;

    // Created in this order and freed in the same order.
    std::unique_ptr<TSeqNoTemplates> FSeqNoTemplates;
    // This layout, the equipment layout and the book summary layout share one type, so the
    // compiler will not notice if one is passed in place of another.
    std::unique_ptr<TPageLayoutParams> FInternalReceiptLayout;
    std::unique_ptr<TBookLayoutParams> FBookLayout;
    std::unique_ptr<TFixedAssetsLayoutParams> FFixedAssetsLayout;
    std::unique_ptr<TPageLayoutParams> FEquipmentLayout;
    std::unique_ptr<TPageLayoutParams> FBookSummaryLayout;
};

// The program's settings, created with every default on first use.
TMySettings* Settings();
// Throws the current settings away and starts from the defaults; the caller loads the
// company's file afterwards.
void RecreateSettings();
