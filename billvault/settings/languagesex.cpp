#include "billvault/settings/languagesex.h"

#include "billvault/settings/mysettings.h"
#include "foundation/guiglossa.h"
#include "foundation/languagecontainer.h"
#include "foundation/languagerecord.h"
#include "foundation/languages.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "platform/vcl/memorystream.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Owsettings {

namespace {

// The platform message box's flags and answer.
constexpr unsigned kDocLangYesNo = 0x04;
constexpr unsigned kDocLangQuestion = 0x20;
constexpr unsigned kDocLangWarning = 0x30;
constexpr unsigned kDocLangInformation = 0x40;
constexpr int kDocLangYes = 6;

TDocLangBoxes*& DocLangBoxes()
{
    static TDocLangBoxes* boxes = nullptr;
    return boxes;
}

QString& DocLangCaption()
{
    static QString caption = QStringLiteral("Ordwell");
    return caption;
}

// Puts glossa's active shell back on every path.
class TDocLangShellKeeper {
public:
    TDocLangShellKeeper() : FActive(Guiglossa::Glossa().QDX_GetActiveShell()) {}
    ~TDocLangShellKeeper() { Guiglossa::Glossa().QDX_ActivateShell(FActive); }
    TDocLangShellKeeper(const TDocLangShellKeeper&) = delete;
    TDocLangShellKeeper& operator=(const TDocLangShellKeeper&) = delete;

private:
    int FActive;
};

// A value of the active shell in its file form ("##" for '#', "||" for a line break), empty
// when the section or the line is missing.
QString DocLangFileValue(const char* section, const char* key)
{
    const Guiglossa::Entries& g = Guiglossa::Glossa();
    const int s = g.QDX_GetSectionIndex(section);
    const int line = s < 0 ? -1 : g.QDX_GetValueIndex(s, key);
    return line < 0 ? QString() : QDX_GetValueW2(s, line);
}

// The value as the shell holds it.
QString DocLangStoredValue(const char* section, const char* key)
{
    QString text = DocLangFileValue(section, key);
    text.replace(QStringLiteral("||"), QStringLiteral("\r\n"));
    text.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
    text.replace(QStringLiteral("##"), QStringLiteral("#"));
    return text;
}

// Sets a line of the active shell (adding it when missing) from a text in file form or, with
// `raw` false, as the shell is to hold it.
void DocLangSetValue(const char* section, const char* key, const QString& text, bool raw)
{
    const Guiglossa::Entries& g = Guiglossa::Glossa();
    int s = g.QDX_GetSectionIndex(section);
    if (s < 0)
        return;
    int line = g.QDX_GetValueIndex(s, key);
    const auto* utf16 = reinterpret_cast<const char16_t*>(text.utf16());
    if (line < 0)
        line = g.QDX_AddValue(s, key, utf16);
    if (line < 0)
        return;
    if (raw)
        g.QDX_SetValueFromRawW(s, line, utf16);
    else
        g.QDX_SetValueW(s, line, utf16);
}

// Copies the line from the referential's shell into the record's; the record's shell is
// active before and after.
void DocLangCopy(TLanguageRecord& record, TLanguageRecord& referential, const char* section, const char* key)
{
    referential.Activate();
    const QString text = DocLangFileValue(section, key);
    record.Activate();
    DocLangSetValue(section, key, text, true);
}

bool DocLangIsOneOf(const QString& value, std::initializer_list<const char*> accepted)
{
    for (const char* text : accepted) {
        if (value == QLatin1String(text))
            return true;
    }
    return false;
}

// The date letters (day, month, year) and the separators a date format is written with.
bool DocLangDateCharacter(QChar c)
{
    return QStringLiteral("dmyDMY.-/, ").contains(c);
}

int DocLangShowBox(TLanguageRecord& record, const char* key, const QString& fileName, unsigned flags)
{
    // The interface language of the settings; one that is not registered (-1 before any
    // settings file was read) would give an empty box, so the first registered one serves.
    int code = Settings()->GUILanguage();
    if (!Languages::GUILanguages().FindByCode(code) && Languages::GUILanguages().getFirst())
        code = Languages::GUILanguages().getFirst()->Code();
    Languages::SwitchToGUILang(code);
    const QString text = QDX_LngStrW("INIT", key, fileName);
    Languages::BackToDocLang();
    // A code shared with an earlier language must not leave that one active.
    record.Activate();
    TDocLangBoxes* boxes = DocLangBoxes();
    return boxes ? boxes->MessageBox(text, DocLangCaption(), flags) : 0;
}

// The record takes the referential's texts under its own file name.
void DocLangFillFromReferential(TLanguageRecord& record, const TLanguageRecord& referential)
{
    const QString fileName = record.FileName();
    record.SetFileName(QString());
    record.SetResID(referential.ResID());
    record.Activate();
    record.Load();
    record.SetFileName(fileName);
    record.SetResID(0);
}

bool DocLangSave(TLanguageRecord& record)
{
    record.Activate();
    return Guiglossa::IsTrue(Guiglossa::Glossa().QDX_SaveShell(record.FileName().toUtf8().constData()));
}

// Loads the bytes read from the file into the record's shell from memory: what is loaded
// is exactly what was read, and no other file is needed for it.
bool DocLangLoadBytes(TLanguageRecord& record, const QByteArray& bytes)
{
    const Guiglossa::Entries& g = Guiglossa::Glossa();
    if (!g.QDX_LoadShellMem)
        return false;
    Vcl::TMemoryStream stream(bytes);
    record.Activate();
    return Guiglossa::IsTrue(g.QDX_LoadShellMem(&stream));
}

} // namespace

TDocLangBoxes::~TDocLangBoxes() = default;

TDocLangBoxes* SetDocLangBoxes(TDocLangBoxes* boxes)
{
    TDocLangBoxes* previous = DocLangBoxes();
    DocLangBoxes() = boxes;
    return previous;
}

void SetDocLangBoxCaption(const QString& caption)
{
    DocLangCaption() = caption;
}

TLanguageRecord* GetReferentialRes()
{
    return Languages::DocLanguages().FindByCode(0);
}

bool VerifyStrictValues(TLanguageRecord& record, TLanguageRecord& referential)
{
    const Guiglossa::Entries& g = Guiglossa::Glossa();
    if (!g.QDX_GetActiveShell)
        return false;
    TDocLangShellKeeper keeper;
    bool changed = false;
    record.Activate();

    const char* numbers = "Numbers";
    if (g.QDX_GetSectionIndex(numbers) >= 0) {
        const QString storedDecimal = DocLangStoredValue(numbers, "DecimalSeparator");
        const QString storedThousand = DocLangStoredValue(numbers, "ThousandSeparator");
        QString decimal = storedDecimal.left(1), thousand = storedThousand.left(1);
        if (decimal == thousand) {
            referential.Activate();
            decimal = DocLangStoredValue(numbers, "DecimalSeparator");
            thousand = DocLangStoredValue(numbers, "ThousandSeparator");
            record.Activate();
        }
        if (decimal != storedDecimal) {
            DocLangSetValue(numbers, "DecimalSeparator", decimal, false);
            changed = true;
        }
        if (thousand != storedThousand) {
            DocLangSetValue(numbers, "ThousandSeparator", thousand, false);
            changed = true;
        }

        const QString signPos = DocLangStoredValue(numbers, "CurrencySignPos").toLower();
        const QString isoPos = DocLangStoredValue(numbers, "CurrencyISOCodePos").toLower();
        const QString words = DocLangStoredValue(numbers, "NumbersToWords").toLower();
        const int section = g.QDX_GetSectionIndex(numbers);
        if (!DocLangIsOneOf(isoPos, {"after", "before"}) || !DocLangIsOneOf(signPos, {"after", "before"})
            || g.QDX_GetListItemCount(section, "Months") != 12 || g.QDX_GetListItemCount(section, "Digits") != 10
            || !DocLangIsOneOf(words, {"pl", "en", "de", "generic"})) {
            for (const char* key : {"CurrencySignPos", "CurrencyISOCodePos", "NumbersToWords", "Months", "Digits"})
                DocLangCopy(record, referential, numbers, key);
            changed = true;
        }

        const QString dateFormat = DocLangStoredValue(numbers, "DateFormat");
        if (!std::all_of(dateFormat.begin(), dateFormat.end(), DocLangDateCharacter)) {
            DocLangCopy(record, referential, numbers, "DateFormat");
            changed = true;
        }
    }

    const char* payments = "Payments";
    if (g.QDX_GetSectionIndex(payments) >= 0
        && !DocLangIsOneOf(DocLangStoredValue(payments, "PaymentDateToWords").toLower(), {"pl", "en", "generic"})) {
        DocLangCopy(record, referential, payments, "PaymentDateToWords");
        changed = true;
    }

    const char* commons = "Commons";
    if (g.QDX_GetSectionIndex(commons) >= 0) {
        for (const char* key : {"DrawerVatID", "DrawerName", "DrawerAddress"}) {
            const QString text = DocLangStoredValue(commons, key);
            if (!text.contains(QStringLiteral("%s")) || text.count(u'%') != 1) {
                DocLangCopy(record, referential, commons, key);
                changed = true;
            }
        }
    }
    return changed;
}

void LoadDocLang(int code, const QString& fileName)
{
    TLanguageRecord* referential = GetReferentialRes();
    const Guiglossa::Entries& g = Guiglossa::Glossa();
    if (!referential || referential->ResID() == 0 || !g.QDX_CreateNewShell) {
        // The interface texts are the active shell's when no document language is there yet.
        const QString text = g.QDX_CreateNewShell ? QDX_LngStrW("INIT", "ErrorNoReferentialDocGlossa", fileName) : QString();
        throw Exception(text.isEmpty() ? QStringLiteral("No referential document language is registered: %1 cannot "
                                                        "be loaded.")
                                             .arg(fileName)
                                       : text);
    }

    auto* record = new TLanguageRecord;
    record->SetFileName(fileName);
    record->SetCode(code);
    Languages::DocLanguages().Add(record);
    record->SetDLLIndex(quint32(g.QDX_CreateNewShell()));
    record->Activate();

    if (!Platform::FileExists(fileName)) {
        DocLangFillFromReferential(*record, *referential);
        if (!DocLangSave(*record))
            DocLangShowBox(*record, "WarnCantSaveCreatedDocGlossa", fileName, kDocLangWarning);
        return;
    }

    QByteArray bytes;
    {
        QFile file(fileName);
        bool read = file.open(QIODevice::ReadOnly);
        if (read) {
            bytes = file.readAll();
            read = file.error() == QFileDevice::NoError;
        }
        if (!read) {
            DocLangShowBox(*record, "ErrorDocGlossaInaccessible", fileName, kDocLangWarning);
            DocLangFillFromReferential(*record, *referential);
            return;
        }
    }

    if (DocLangLoadBytes(*record, bytes)) {
        bool changed = Languages::VerifyResource(*referential, *record);
        if (!changed)
            changed = VerifyStrictValues(*record, *referential);
        record->Activate();
        if (!changed)
            return;
        if (DocLangSave(*record))
            DocLangShowBox(*record, "WarnDocGlossaAdjusted", fileName, kDocLangInformation);
        else
            DocLangShowBox(*record, "WarnDocGlossaAdjustedCantSave", fileName, kDocLangWarning);
        return;
    }

    DocLangFillFromReferential(*record, *referential);
    if (DocLangShowBox(*record, "DocGlossaRestorePrompt", fileName, kDocLangQuestion | kDocLangYesNo) == kDocLangYes
        && !DocLangSave(*record))
        DocLangShowBox(*record, "ErrorCannotRestoreDocGlossa", fileName, kDocLangWarning);
}

} // namespace Owsettings
