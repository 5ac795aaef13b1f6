#pragma once
// The languages qm can show. Interface languages all live in glossa's first shell (loading
// one replaces another's texts); each document language has a shell of its own, so that a
// printout can switch to its language and back.
#include <QList>
#include <QString>

class TLanguageContainer;
class TLanguageRecord;

namespace Languages {

// The two process-wide lists, created on first use.
TLanguageContainer& GUILanguages();
TLanguageContainer& DocLanguages();

// Registers an interface language made of one embedded resource, or of several read as one
// text; only the header is read, the texts come with the record's Load.
void LoadEmbeddedGUILang(int code, int resId);
void LoadEmbeddedGUILang(int code, const QList<int>& resIds);
// Registers a document language in a new glossa shell, makes that shell active and loads it.
bool LoadEmbeddedDocLang(int code, int resId);
bool LoadEmbeddedDocLang(int code, const QList<int>& resIds);

// Activates a registered language; false when no language has the code.
bool ActivateGUILang(int code);
bool ActivateDocLang(int code);
// Remembers the active document language and activates an interface language; false (and
// nothing changes) when no document language is active.
bool SwitchToGUILang(int code);
// Re-activates the document language SwitchToGUILang remembered, once.
void BackToDocLang();

// Makes the target language's sections and lines those of the reference: missing sections
// and lines are appended in the reference's order with the reference's texts, and sections
// and lines the reference lacks are deleted; existing texts are kept. Both records must be
// loaded in shells of their own. True when anything changed. The active shell is the same
// afterwards.
bool VerifyResource(TLanguageRecord& reference, TLanguageRecord& target);

// The two-letter text of a multilingual dictionary's language code ("PL", "EN", ...); empty
// for an unknown code.
QString LanguageCodeToString(unsigned code);

} // namespace Languages
