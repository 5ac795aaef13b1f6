/*
 * Starts a language row at index -1, with empty text.
 */
#include "gui/lists/languagecolumn.h"

TLanguageColumn::TLanguageColumn()
    : TBasicDataObject(0, nullptr, 0, false), LanguageIndex(this, -1, 0), Text(this, QString(), 0)
{
}
