#pragma once
// A user's document language: a language file holding the texts, number formats and words
// Ordwell prints documents with. The loader registers the file as a document language,
// repairs it against the referential document language (the registered document language
// with code 0) and writes a repaired or re-created file back, telling the user what it did.
#include <QString>

class TLanguageRecord;

namespace Owsettings {

// Where the loader's boxes go. The host puts its dialog service behind it; with none set,
// nothing is shown and a question counts as answered No (a damaged file then stays as it is).
class TDocLangBoxes {
public:
    virtual ~TDocLangBoxes();
    // The platform message box: MB_ flags in, the id of the button pressed out.
    virtual int MessageBox(const QString& text, const QString& caption, unsigned flags) = 0;
};

// Installs the boxes (not owned) and returns the ones they replace.
TDocLangBoxes* SetDocLangBoxes(TDocLangBoxes* boxes);
// The caption of the boxes: the application's title.
void SetDocLangBoxCaption(const QString& caption);

// Registers the file as document language `code` in a new glossa shell, which stays the
// active one. A missing file is created from the referential language; a damaged one is
// replaced by it in memory (and on disk when the user agrees); a file lacking lines or
// holding invalid formats is repaired and written back. The referential language is read
// from glossa's current resource module, as it was registered. Raises Exception, with
// nothing registered and nothing written, when no referential language is registered.
void LoadDocLang(int code, const QString& fileName);
// The document language with code 0, or null.
TLanguageRecord* GetReferentialRes();
// Checks the separators, positions, lists, number and date words, the date format and the
// drawer texts of the record's shell, taking each faulty value from the referential's shell;
// true when anything changed. The active shell is the same afterwards.
bool VerifyStrictValues(TLanguageRecord& record, TLanguageRecord& referential);

} // namespace Owsettings
