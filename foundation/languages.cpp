#include "foundation/languages.h"

#include "foundation/complexlanguagerecord.h"
#include "foundation/guiglossa.h"
#include "foundation/languagecontainer.h"

#include <iterator>

using Guiglossa::Glossa;
using Guiglossa::IsTrue;

namespace Languages {
namespace {

// The document language SwitchToGUILang left, -1 when none is remembered.
int& RememberedDocLang()
{
    static int code = -1;
    return code;
}

TLanguageRecord* MakeRecord(int code, const QList<int>& resIds)
{
    auto* record = new TComplexLanguageRecord;
    for (int id : resIds)
        record->AddResID(id);
    record->SetCode(code);
    return record;
}

TLanguageRecord* MakeRecord(int code, int resId)
{
    auto* record = new TLanguageRecord;
    record->SetResID(resId);
    record->SetCode(code);
    return record;
}

void RegisterGUILang(TLanguageRecord* record)
{
    record->LoadHeader();
    GUILanguages().Add(record);
    // Every interface language uses glossa's first shell: loading one replaces another.
    record->SetDLLIndex(0);
}

bool RegisterDocLang(TLanguageRecord* record)
{
    DocLanguages().Add(record);
    record->SetDLLIndex(Glossa().QDX_CreateNewShell ? quint32(Glossa().QDX_CreateNewShell()) : 0);
    record->Activate(); // the new shell stays glossa's active shell
    return record->Load();
}

bool ActivateIn(TLanguageContainer& languages, int code)
{
    TLanguageRecord* record = languages.FindByCode(code);
    return record && record->Activate();
}

// Puts glossa's active shell back when VerifyResource ends, also when an exception passes.
class ActiveShellKeeper {
public:
    ActiveShellKeeper()
        : FActive(Glossa().QDX_GetActiveShell ? Glossa().QDX_GetActiveShell() : 0)
    {
    }
    ~ActiveShellKeeper()
    {
        if (Glossa().QDX_ActivateShell)
            Glossa().QDX_ActivateShell(FActive);
    }
    ActiveShellKeeper(const ActiveShellKeeper&) = delete;
    ActiveShellKeeper& operator=(const ActiveShellKeeper&) = delete;

private:
    int FActive;
};

int SectionIndex(const QByteArray& name) { return Glossa().QDX_GetSectionIndex(name.constData()); }

} // namespace

TLanguageContainer& GUILanguages()
{
    static auto* languages = new TLanguageContainer; // lives until the process ends
    return *languages;
}

TLanguageContainer& DocLanguages()
{
    static auto* languages = new TLanguageContainer;
    return *languages;
}

void LoadEmbeddedGUILang(int code, int resId) { RegisterGUILang(MakeRecord(code, resId)); }

void LoadEmbeddedGUILang(int code, const QList<int>& resIds) { RegisterGUILang(MakeRecord(code, resIds)); }

bool LoadEmbeddedDocLang(int code, int resId) { return RegisterDocLang(MakeRecord(code, resId)); }

bool LoadEmbeddedDocLang(int code, const QList<int>& resIds) { return RegisterDocLang(MakeRecord(code, resIds)); }

bool ActivateGUILang(int code) { return ActivateIn(GUILanguages(), code); }

bool ActivateDocLang(int code) { return ActivateIn(DocLanguages(), code); }

bool SwitchToGUILang(int code)
{
    const TLanguageRecord* active = DocLanguages().GetActive();
    if (!active)
        return false;
    RememberedDocLang() = active->Code();
    return ActivateGUILang(code);
}

void BackToDocLang()
{
    if (RememberedDocLang() < 0)
        return;
    ActivateDocLang(RememberedDocLang());
    RememberedDocLang() = -1;
}

bool VerifyResource(TLanguageRecord& reference, TLanguageRecord& target)
{
    const Guiglossa::Entries& g = Glossa();
    if (!g.QDX_GetActiveShell)
        return false;
    ActiveShellKeeper keeper;
    bool changed = false;

    // Completion: every section and line of the reference must exist in the target.
    reference.Activate();
    const int referenceSections = g.QDX_GetSectionCount();
    for (int i = 0; i < referenceSections; ++i) {
        const QByteArray sectionName = QDX_GetSectionName2(i);
        target.Activate();
        int s = SectionIndex(sectionName);
        if (s == -1) {
            s = g.QDX_AddSection(sectionName.constData());
            changed = true;
        }
        reference.Activate();
        const int lines = g.QDX_GetValueCount(i);
        for (int j = 0; j < lines; ++j) {
            const QByteArray key = QDX_GetValueName2(i, j);
            const QString text = QDX_GetValueW2(i, j);
            target.Activate();
            if (g.QDX_GetValueIndex(s, key.constData()) == -1) {
                // The reference gives the line in its file form ("||", "##", ...); the copy
                // must hold the decoded text like every loaded line, or the escapes would
                // show literally and "#" would double on every save.
                const auto* utf16 = reinterpret_cast<const char16_t*>(text.utf16());
                const int line = g.QDX_AddValue(s, key.constData(), utf16);
                if (line >= 0)
                    g.QDX_SetValueFromRawW(s, line, utf16);
                changed = true;
            }
            reference.Activate();
        }
    }

    // Clean-up: whatever the reference lacks goes from the target.
    target.Activate();
    for (int i = 0; i < g.QDX_GetSectionCount();) {
        const QByteArray sectionName = QDX_GetSectionName2(i);
        reference.Activate();
        const int r = SectionIndex(sectionName);
        target.Activate();
        if (r == -1) {
            // The same index is examined again; a refused deletion moves on, so that the
            // walk always ends.
            if (IsTrue(g.QDX_DeleteSection(i))) {
                changed = true;
                continue;
            }
            ++i;
            continue;
        }
        for (int j = 0; j < g.QDX_GetValueCount(i);) {
            const QByteArray key = QDX_GetValueName2(i, j);
            reference.Activate();
            const int found = g.QDX_GetValueIndex(r, key.constData());
            target.Activate();
            if (found == -1 && IsTrue(g.QDX_DeleteValue(i, j))) {
                changed = true;
            } else {
                ++j;
            }
        }
        ++i;
    }
    return changed;
}

QString LanguageCodeToString(unsigned code)
{
    static const char* const kCodes[] = {"PL", "EN", "DE", "IT", "SE", "NL", "ES"};
    return code < std::size(kCodes) ? QString::fromLatin1(kCodes[code]) : QString();
}

} // namespace Languages
