/*
 * Keeps the program's settings in one shared object and copies them to and from an INI file.
 * DoSave and DoLoad are mirror images: each field has the same section and key in both, and a
 * field added to one must be added to the other. DoLoad ends by putting certain values back into
 * their ranges. The numbering templates and page layouts are objects the settings own, and they
 * save and load themselves under a section name passed to them. Settings creates the shared object
 * on first use, and RecreateSettings replaces it.
 */
#include "foundation/mysettings.h"

#include "foundation/custominifile.h"
#include "foundation/pagelayoutparams.h"
#include "foundation/seqnotemplates.h"
#include "foundation/strutils.h"

#include <initializer_list>

namespace {

// The holder is a local static, so it exists by the time of the first call, even one made while
// other static objects are being set up. It starts out null and is returned by reference so that
// Settings and RecreateSettings can fill it.
std::unique_ptr<TMySettings>& Instance()
{
    static std::unique_ptr<TMySettings> settings;
    return settings;
}

} // namespace

// All owned parts are created here, which is why DoSave and DoLoad use them without a null test.
TMySettings::TMySettings()
    : FSeqNoTemplates(std::make_unique<TSeqNoTemplates>()),
      FInternalReceiptLayout(std::make_unique<TPageLayoutParams>()),
      FBookLayout(std::make_unique<TBookLayoutParams>()),
      FFixedAssetsLayout(std::make_unique<TFixedAssetsLayoutParams>()),
      FEquipmentLayout(std::make_unique<TPageLayoutParams>()),
      FBookSummaryLayout(std::make_unique<TPageLayoutParams>())
{
    // One template per document type the program issues itself: internal receipts of
    // purchases and sales, and the cost-decrease and cost-increase receipts.
    const QString month = QStringLiteral("/#MM#/#RRRR#");
    // The prefix alone doesn't tell the types apart: 1 and 2 share "DW/", 3 and 5 share "KZM/",
    // and only 4 has "KZW/". The number in the first argument does. The list is filled here so
    // that the templates are in place before DoLoad calls LoadFromIni on it.
    FSeqNoTemplates->AddItem(1, QStringLiteral("DW/"), month, 0);
    FSeqNoTemplates->AddItem(2, QStringLiteral("DW/"), month, 0);
    FSeqNoTemplates->AddItem(3, QStringLiteral("KZM/"), month, 0);
    FSeqNoTemplates->AddItem(4, QStringLiteral("KZW/"), month, 0);
    FSeqNoTemplates->AddItem(5, QStringLiteral("KZM/"), month, 0);
}

// The resets free the parts in the order the constructor lists them; left alone, members are
// destroyed in the reverse order of their declaration. Each pointer is null afterwards, so the
// members' own destructors find nothing left to free.
TMySettings::~TMySettings()
{
    FSeqNoTemplates.reset();
    FInternalReceiptLayout.reset();
    FBookLayout.reset();
    FFixedAssetsLayout.reset();
    FEquipmentLayout.reset();
    FBookSummaryLayout.reset();
}

// The settings object keeps ownership: the caller must not delete the pointer, nor use it after
// RecreateSettings has replaced the object.
TPageLayoutParams* TMySettings::InternalReceiptLayout() const
{
    return FInternalReceiptLayout.get();
}

// The order of the writes is the order of a new file's sections.
void TMySettings::DoSave(TCustomIniFile& ini)
{
    // The writes go to the INI object only; there is no UpdateFile call here, so with an INI file
    // held in memory the caller must make that call for the values to reach the disk. Renaming a
    // section or key would cut users off from the value already stored under the old name.
    ini.WriteInteger(QStringLiteral("GENERAL"), QStringLiteral("View"), FView);
    ini.WriteBool(QStringLiteral("COMPANY"), QStringLiteral("Partnership"), FCompanyPartnership);
    ini.WriteString(QStringLiteral("COMPANY"), QStringLiteral("FirstName"), FCompanyFirstName);
    ini.WriteString(QStringLiteral("COMPANY"), QStringLiteral("LastName"), FCompanyLastName);
    ini.WriteString(QStringLiteral("COMPANY"), QStringLiteral("FullName"), FCompanyFullName);
    ini.WriteString(QStringLiteral("COMPANY"), QStringLiteral("Vatid"), FCompanyVatid);
    ini.WriteString(QStringLiteral("COMPANY"), QStringLiteral("Regon"), FCompanyRegon);
    ini.WriteString(QStringLiteral("COMPANY"), QStringLiteral("Pesel"), FCompanyPesel);
    // The birth date is stored as a number and not as date text, so DoLoad has to read it with
    // ReadFloat.
    ini.WriteFloat(QStringLiteral("COMPANY"), QStringLiteral("BirthDate"), FCompanyBirthDate);
    ini.WriteString(QStringLiteral("COMPANY"), QStringLiteral("State"), FCompanyState);
    ini.WriteString(QStringLiteral("COMPANY"), QStringLiteral("Voivodship"), FCompanyVoivodship);
    ini.WriteString(QStringLiteral("COMPANY"), QStringLiteral("County"), FCompanyCounty);
    ini.WriteString(QStringLiteral("COMPANY"), QStringLiteral("Commune"), FCompanyCommune);
    ini.WriteString(QStringLiteral("COMPANY"), QStringLiteral("Street"), FCompanyStreet);
    ini.WriteString(QStringLiteral("COMPANY"), QStringLiteral("House"), FCompanyHouse);
    ini.WriteString(QStringLiteral("COMPANY"), QStringLiteral("Flat"), FCompanyFlat);
    ini.WriteString(QStringLiteral("COMPANY"), QStringLiteral("City"), FCompanyCity);
    ini.WriteString(QStringLiteral("COMPANY"), QStringLiteral("Zip"), FCompanyZip);
    ini.WriteString(QStringLiteral("COMPANY"), QStringLiteral("Post"), FCompanyPost);
    ini.WriteString(QStringLiteral("DECLARATIONS"), QStringLiteral("Vat7TaxOffice"), FVat7TaxOffice);
    ini.WriteString(QStringLiteral("DECLARATIONS"), QStringLiteral("Vat7FirstName"), FVat7FirstName);
    ini.WriteString(QStringLiteral("DECLARATIONS"), QStringLiteral("Vat7LastName"), FVat7LastName);
    ini.WriteString(QStringLiteral("DECLARATIONS"), QStringLiteral("Vat7Phone"), FVat7Phone);
    ini.WriteString(QStringLiteral("JPK_PKPIR"), QStringLiteral("JpkPkpirTaxOffice"), FJpkPkpirTaxOffice);
    // The unsigned fields are written as signed 32-bit integers and cast back in DoLoad. The bits
    // survive both ways: 4294967295 is written as -1 and reads back as 4294967295.
    ini.WriteInteger(QStringLiteral("BOOKS"), QStringLiteral("BookItemSalesAccount"), qint32(FBookItemSalesAccount));
    ini.WriteInteger(QStringLiteral("BOOKS"), QStringLiteral("BookItemPurchaseAccount"), qint32(FBookItemPurchaseAccount));
    ini.WriteInteger(QStringLiteral("BOOKS"), QStringLiteral("BookItemSalesVatQualification"), qint32(FBookItemSalesVatQualification));
    ini.WriteInteger(QStringLiteral("BOOKS"), QStringLiteral("BookItemPurchaseVatQualification"), qint32(FBookItemPurchaseVatQualification));
    ini.WriteInteger(QStringLiteral("BOOKS"), QStringLiteral("BookItemVatSalesType"), qint32(FBookItemVatSalesType));
    ini.WriteFloat(QStringLiteral("BOOKS"), QStringLiteral("BookItemVatRate"), FBookItemVatRate);
    ini.WriteString(QStringLiteral("REPORTS"), QStringLiteral("ReportFontName"), FReportFontName);
    ini.WriteInteger(QStringLiteral("REPORTS"), QStringLiteral("ReportFontSize"), FReportFontSize);
    ini.WriteInteger(QStringLiteral("REPORTS"), QStringLiteral("ReportMarginLeft"), qint32(FReportMarginLeft));
    ini.WriteInteger(QStringLiteral("REPORTS"), QStringLiteral("ReportMarginTop"), qint32(FReportMarginTop));
    ini.WriteInteger(QStringLiteral("REPORTS"), QStringLiteral("ReportMarginRight"), qint32(FReportMarginRight));
    ini.WriteInteger(QStringLiteral("REPORTS"), QStringLiteral("ReportMarginBottom"), qint32(FReportMarginBottom));
    ini.WriteString(QStringLiteral("REPORTS"), QStringLiteral("VatRegisterFontName"), FVatRegisterFontName);
    ini.WriteInteger(QStringLiteral("REPORTS"), QStringLiteral("VatRegisterFontSize"), FVatRegisterFontSize);
    ini.WriteInteger(QStringLiteral("REPORTS"), QStringLiteral("VatRegisterMarginLeft"), qint32(FVatRegisterMarginLeft));
    ini.WriteInteger(QStringLiteral("REPORTS"), QStringLiteral("VatRegisterMarginTop"), qint32(FVatRegisterMarginTop));
    ini.WriteInteger(QStringLiteral("REPORTS"), QStringLiteral("VatRegisterMarginRight"), qint32(FVatRegisterMarginRight));
    ini.WriteInteger(QStringLiteral("REPORTS"), QStringLiteral("VatRegisterMarginBottom"), qint32(FVatRegisterMarginBottom));
    // GENERAL was opened by View at the top, so in a new file these keys join that section and
    // don't start one at this place.
    ini.WriteBool(QStringLiteral("GENERAL"), QStringLiteral("DoAutobackup"), FDoAutobackup);
    ini.WriteBool(QStringLiteral("GENERAL"), QStringLiteral("CompressAutobackup"), FCompressAutobackup);
    ini.WriteBool(QStringLiteral("GENERAL"), QStringLiteral("CustomersAutoSave"), FCustomersAutoSave);
    // The mode shares its section with the templates saved next, so no template may use a key
    // named "Mode".
    ini.WriteInteger(QStringLiteral("SEQNOS"), QStringLiteral("Mode"), qint32(FSeqNoMode));
    FSeqNoTemplates->SaveToIni(ini, QStringLiteral("SEQNOS"));
    ini.WriteString(QStringLiteral("ORDWELL"), QStringLiteral("Directory"), FFvDirectory);
    // The keys in HINTS are shorter than the field names, and true means that the hint is still to
    // be shown.
    ini.WriteBool(QStringLiteral("HINTS"), QStringLiteral("Welcome"), FShowWelcomeScreen);
    ini.WriteBool(QStringLiteral("HINTS"), QStringLiteral("JX"), FShowJXHint);
    ini.WriteBool(QStringLiteral("HINTS"), QStringLiteral("FV"), FShowFVHint);
    ini.WriteBool(QStringLiteral("HINTS"), QStringLiteral("Backup"), FShowBackupHint);
    ini.WriteBool(QStringLiteral("HINTS"), QStringLiteral("OnlineBackup"), FShowOnlineBackupHint);
    ini.WriteBool(QStringLiteral("HINTS"), QStringLiteral("Autonumbering"), FShowAutonumberingHint);
    ini.WriteBool(QStringLiteral("HINTS"), QStringLiteral("GUI"), FShowGUIHint);
    ini.WriteBool(QStringLiteral("HINTS"), QStringLiteral("NipChanges"), FShowNipChangesHint);
    // The internal receipt, equipment and book summary layouts are of the same class, so the
    // section name is what keeps their keys apart. Two layouts given one section would overwrite
    // each other.
    FInternalReceiptLayout->SaveToIni(ini, QStringLiteral("INTERNALRECEIPTLAYOUT"));
    FBookLayout->SaveToIni(ini, QStringLiteral("BOOKLAYOUT"));
    FFixedAssetsLayout->SaveToIni(ini, QStringLiteral("FIXEDASSETSLAYOUT"));
    FEquipmentLayout->SaveToIni(ini, QStringLiteral("EQUIPMENTLAYOUT"));
    FBookSummaryLayout->SaveToIni(ini, QStringLiteral("BOOKSUMMARYLAYOUT"));
}

// A missing key keeps the value the object has; the checks put values outside their range
// back to the range's minimum.
void TMySettings::DoLoad(TCustomIniFile& ini)
{
    // The current field is passed as the default throughout. Loading a second file into the same
    // object therefore leaves in place whatever the first file set and the second lacks; to start
    // from the constructor's defaults, call RecreateSettings first.
    FView = ini.ReadInteger(QStringLiteral("GENERAL"), QStringLiteral("View"), FView);
    FCompanyPartnership = ini.ReadBool(QStringLiteral("COMPANY"), QStringLiteral("Partnership"), FCompanyPartnership);
    FCompanyFirstName = ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("FirstName"), FCompanyFirstName);
    FCompanyLastName = ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("LastName"), FCompanyLastName);
    FCompanyFullName = ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("FullName"), FCompanyFullName);
    FCompanyVatid = ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("Vatid"), FCompanyVatid);
    FCompanyRegon = ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("Regon"), FCompanyRegon);
    FCompanyPesel = ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("Pesel"), FCompanyPesel);
    FCompanyBirthDate = ini.ReadFloat(QStringLiteral("COMPANY"), QStringLiteral("BirthDate"), FCompanyBirthDate);
    FCompanyState = ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("State"), FCompanyState);
    FCompanyVoivodship = ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("Voivodship"), FCompanyVoivodship);
    FCompanyCounty = ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("County"), FCompanyCounty);
    FCompanyCommune = ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("Commune"), FCompanyCommune);
    FCompanyStreet = ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("Street"), FCompanyStreet);
    FCompanyHouse = ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("House"), FCompanyHouse);
    FCompanyFlat = ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("Flat"), FCompanyFlat);
    FCompanyCity = ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("City"), FCompanyCity);
    FCompanyZip = ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("Zip"), FCompanyZip);
    FCompanyPost = ini.ReadString(QStringLiteral("COMPANY"), QStringLiteral("Post"), FCompanyPost);
    FVat7TaxOffice = ini.ReadString(QStringLiteral("DECLARATIONS"), QStringLiteral("Vat7TaxOffice"), FVat7TaxOffice);
    FVat7FirstName = ini.ReadString(QStringLiteral("DECLARATIONS"), QStringLiteral("Vat7FirstName"), FVat7FirstName);
    FVat7LastName = ini.ReadString(QStringLiteral("DECLARATIONS"), QStringLiteral("Vat7LastName"), FVat7LastName);
    FVat7Phone = ini.ReadString(QStringLiteral("DECLARATIONS"), QStringLiteral("Vat7Phone"), FVat7Phone);
    FJpkPkpirTaxOffice = ini.ReadString(QStringLiteral("JPK_PKPIR"), QStringLiteral("JpkPkpirTaxOffice"), FJpkPkpirTaxOffice);
    // The default goes in as signed and the result comes back as unsigned. A negative number in
    // the file turns into a very large one, which the unsigned range check below catches: -3
    // becomes 4294967293 and ends as 1.
    FBookItemSalesAccount = quint32(ini.ReadInteger(QStringLiteral("BOOKS"), QStringLiteral("BookItemSalesAccount"), qint32(FBookItemSalesAccount)));
    FBookItemPurchaseAccount = quint32(ini.ReadInteger(QStringLiteral("BOOKS"), QStringLiteral("BookItemPurchaseAccount"), qint32(FBookItemPurchaseAccount)));
    FBookItemSalesVatQualification = quint32(ini.ReadInteger(QStringLiteral("BOOKS"), QStringLiteral("BookItemSalesVatQualification"), qint32(FBookItemSalesVatQualification)));
    FBookItemPurchaseVatQualification = quint32(ini.ReadInteger(QStringLiteral("BOOKS"), QStringLiteral("BookItemPurchaseVatQualification"), qint32(FBookItemPurchaseVatQualification)));
    FBookItemVatSalesType = quint32(ini.ReadInteger(QStringLiteral("BOOKS"), QStringLiteral("BookItemVatSalesType"), qint32(FBookItemVatSalesType)));
    FBookItemVatRate = ini.ReadFloat(QStringLiteral("BOOKS"), QStringLiteral("BookItemVatRate"), FBookItemVatRate);
    FReportFontName = ini.ReadString(QStringLiteral("REPORTS"), QStringLiteral("ReportFontName"), FReportFontName);
    FReportFontSize = ini.ReadInteger(QStringLiteral("REPORTS"), QStringLiteral("ReportFontSize"), FReportFontSize);
    FReportMarginLeft = quint32(ini.ReadInteger(QStringLiteral("REPORTS"), QStringLiteral("ReportMarginLeft"), qint32(FReportMarginLeft)));
    FReportMarginTop = quint32(ini.ReadInteger(QStringLiteral("REPORTS"), QStringLiteral("ReportMarginTop"), qint32(FReportMarginTop)));
    FReportMarginRight = quint32(ini.ReadInteger(QStringLiteral("REPORTS"), QStringLiteral("ReportMarginRight"), qint32(FReportMarginRight)));
    FReportMarginBottom = quint32(ini.ReadInteger(QStringLiteral("REPORTS"), QStringLiteral("ReportMarginBottom"), qint32(FReportMarginBottom)));
    FVatRegisterFontName = ini.ReadString(QStringLiteral("REPORTS"), QStringLiteral("VatRegisterFontName"), FVatRegisterFontName);
    // This size stays signed, unlike the margins around it, so its range check below uses signed
    // bounds.
    FVatRegisterFontSize = ini.ReadInteger(QStringLiteral("REPORTS"), QStringLiteral("VatRegisterFontSize"), FVatRegisterFontSize);
    FVatRegisterMarginLeft = quint32(ini.ReadInteger(QStringLiteral("REPORTS"), QStringLiteral("VatRegisterMarginLeft"), qint32(FVatRegisterMarginLeft)));
    FVatRegisterMarginTop = quint32(ini.ReadInteger(QStringLiteral("REPORTS"), QStringLiteral("VatRegisterMarginTop"), qint32(FVatRegisterMarginTop)));
    FVatRegisterMarginRight = quint32(ini.ReadInteger(QStringLiteral("REPORTS"), QStringLiteral("VatRegisterMarginRight"), qint32(FVatRegisterMarginRight)));
    FVatRegisterMarginBottom = quint32(ini.ReadInteger(QStringLiteral("REPORTS"), QStringLiteral("VatRegisterMarginBottom"), qint32(FVatRegisterMarginBottom)));
    FDoAutobackup = ini.ReadBool(QStringLiteral("GENERAL"), QStringLiteral("DoAutobackup"), FDoAutobackup);
    FCompressAutobackup = ini.ReadBool(QStringLiteral("GENERAL"), QStringLiteral("CompressAutobackup"), FCompressAutobackup);
    FCustomersAutoSave = ini.ReadBool(QStringLiteral("GENERAL"), QStringLiteral("CustomersAutoSave"), FCustomersAutoSave);
    FSeqNoMode = quint32(ini.ReadInteger(QStringLiteral("SEQNOS"), QStringLiteral("Mode"), qint32(FSeqNoMode)));
    // Loads into the list that the constructor filled with the five default templates.
    FSeqNoTemplates->LoadFromIni(ini, QStringLiteral("SEQNOS"));
    FFvDirectory = ini.ReadString(QStringLiteral("ORDWELL"), QStringLiteral("Directory"), FFvDirectory);
    FShowWelcomeScreen = ini.ReadBool(QStringLiteral("HINTS"), QStringLiteral("Welcome"), FShowWelcomeScreen);
    FShowJXHint = ini.ReadBool(QStringLiteral("HINTS"), QStringLiteral("JX"), FShowJXHint);
    FShowFVHint = ini.ReadBool(QStringLiteral("HINTS"), QStringLiteral("FV"), FShowFVHint);
    FShowBackupHint = ini.ReadBool(QStringLiteral("HINTS"), QStringLiteral("Backup"), FShowBackupHint);
    FShowOnlineBackupHint = ini.ReadBool(QStringLiteral("HINTS"), QStringLiteral("OnlineBackup"), FShowOnlineBackupHint);
    FShowAutonumberingHint = ini.ReadBool(QStringLiteral("HINTS"), QStringLiteral("Autonumbering"), FShowAutonumberingHint);
    FShowGUIHint = ini.ReadBool(QStringLiteral("HINTS"), QStringLiteral("GUI"), FShowGUIHint);
    FShowNipChangesHint = ini.ReadBool(QStringLiteral("HINTS"), QStringLiteral("NipChanges"), FShowNipChangesHint);
    // The section names must match those in DoSave letter for letter in meaning and order of use:
    // a layout read from another's section would take over that one's settings.
    FInternalReceiptLayout->LoadFromIni(ini, QStringLiteral("INTERNALRECEIPTLAYOUT"));
    FBookLayout->LoadFromIni(ini, QStringLiteral("BOOKLAYOUT"));
    FFixedAssetsLayout->LoadFromIni(ini, QStringLiteral("FIXEDASSETSLAYOUT"));
    FEquipmentLayout->LoadFromIni(ini, QStringLiteral("EQUIPMENTLAYOUT"));
    FBookSummaryLayout->LoadFromIni(ini, QStringLiteral("BOOKSUMMARYLAYOUT"));

    // The checks come after all reads, so they also cover a value that was kept because its key
    // was missing. The view has just two valid values, and anything else, such as 2, becomes 0.
    if (FView != 0 && FView != 1)
        FView = 0;
    // Mend, not a reading to take back: the settings dialog's book page offers the research and
    // development column 9 beside the columns 1 to 6, and the qualification 2048 ("inne") beside
    // 1 to 1024, and this file keeps what was chosen there. Held to 1-6 and to 1024 at the next
    // start, the choice was silently replaced by the first column or qualification, and every
    // new entry was booked under an account or a qualification the user never chose. A value
    // the dialog offers therefore reads back as stored; any other falls back as before.
    constexpr quint32 ResearchAccount = 9;
    // The allowed extra values stand apart from the ranges because the account range has a gap:
    // raising its upper bound to 9 would let 7 and 8 through as well.
    constexpr quint32 OtherQualification = 2048;
    // Going through pointers lets one loop mend both fields in place. An account of 9 skips the
    // check and 1 to 6 pass it, while 0, 7, 8 or 10 becomes 1.
    for (quint32* account : {&FBookItemSalesAccount, &FBookItemPurchaseAccount})
        if (*account != ResearchAccount)
            EnsureIntegralRange(*account, 1u, 6u);
    // 2048 is left alone; a larger value such as 4096 goes through the check and falls back to 1.
    for (quint32* qualification : {&FBookItemSalesVatQualification, &FBookItemPurchaseVatQualification})
        if (*qualification != OtherQualification)
            EnsureIntegralExponentialRange(*qualification, 1u, 1024u);
    // 0 and 4 both become 1. The bounds carry the u suffix to match the unsigned field.
    EnsureIntegralRange(FBookItemVatSalesType, 1u, 3u);
    // A value that is too large goes to the minimum and not to the nearest bound: a stored 12
    // becomes 1, not 10.
    EnsureIntegralRange(FVatRegisterFontSize, 1, 10);
    // With an unsigned field and a minimum of 0 only the upper bound can fail. A -1 in the file
    // arrives as 4294967295 and becomes 0.
    EnsureIntegralRange(FSeqNoMode, 0u, 2u);
}

// One of the three names is enough, and the partnership flag plays no part. The texts are tested
// untrimmed, so a single space counts as filled.
bool TMySettings::GetCompanyDataFilled() const
{
    return !FCompanyFirstName.isEmpty() || !FCompanyLastName.isEmpty() || !FCompanyFullName.isEmpty();
}

// Picks the name to show for the company: a partnership gives its full name, even an empty one,
// and never falls through to the personal names. Others give the full name when there is one, else
// first and last name.
QString TMySettings::GetCompanyDescriptiveName() const
{
    if (FCompanyPartnership)
        return FCompanyFullName;
    // Trimming serves the test alone: a full name of nothing but blanks is passed over, but one
    // with real text is returned just as stored, outer blanks included.
    if (!TrimControls(FCompanyFullName).isEmpty())
        return FCompanyFullName;
    // Trim removes the joining space when one name is missing, so a last name alone comes out
    // without a leading blank, and two empty names give an empty text.
    return Trim(FCompanyFirstName + u' ' + FCompanyLastName);
}

// The first call creates the object with the constructor's defaults; no INI file is read here, so
// stored values appear only after a DoLoad. Ownership stays with the holder, and callers must not
// delete the pointer.
TMySettings* Settings()
{
    if (!Instance())
        Instance() = std::make_unique<TMySettings>();
    return Instance().get();
}

// After this call, pointers from an earlier Settings call, and those to the layouts inside that
// object, no longer point to live objects; they may be compared but not followed. The new object
// holds the defaults until it is loaded.
void RecreateSettings()
{
    // The new object is made before the old one goes, so it never takes the old one's place
    // in memory: whoever kept the old pointer can tell that the settings were replaced.
    auto fresh = std::make_unique<TMySettings>();
    // The assignment destroys the old object, if there was one. Nothing is saved on the way, so
    // changes that were not written to an INI file before are lost.
    Instance() = std::move(fresh);
}
