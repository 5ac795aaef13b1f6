/*
 * Runs the phrase search over the grid's rows. FindFirst and FindNext only choose the start row;
 * FindFrom resolves the column, scans forward and selects the first hit, leaving the selection
 * alone when there is none.
 */
#include "gui/lists/listsearch.h"

#include "datacore/selectresult.h"
#include "gui/lists/listsearchframe.h"
#include "gui/lists/selectresultframe.h"
#include "platform/os/ansicodec.h"

bool TListSearch::FindFrom(int start)
{
    if (!ResultFrame || !SearchFrame || ResultFrame->GetRowCount() == 0)
        return false;
    TSelectResult* result = ResultFrame->GetRow(0)->GetResult();
    // The index comes from the first row's result and is used for all rows, so they must share one
    // column layout.
    const int columnIndex = result ? result->IndexOfColumn(uint32_t(SearchFrame->GetSearchColumn())) : -1;
    if (columnIndex < 0)
        return false;
    // The phrase passes through the ANSI code page as the user's typing always did.
    const QString phrase = Platform::AnsiToString(Platform::AnsiLower(SearchFrame->GetPhrase()));
    for (int i = start < 0 ? 0 : start; i < ResultFrame->GetRowCount(); ++i) {
        if (RowMatches(ResultFrame->GetRow(i), columnIndex, phrase)) {
            ResultFrame->SelectOnlyRowAt(i);
            ResultFrame->List->setFocus();
            return true;
        }
    }
    return false;
}

bool TListSearch::FindFirst()
{
    if (!ResultFrame || !SearchFrame)
        return false;
    return FindFrom(0);
}

bool TListSearch::FindNext()
{
    if (!ResultFrame || !SearchFrame || ResultFrame->GetSelectedCount() == 0)
        return false;
    // With row 4 of 5 rows (0 to 4) selected, the scan would start at 5 and end at once with
    // false.
    return FindFrom(ResultFrame->IndexOfRow(ResultFrame->GetSelectedObject(0)) + 1);
}

bool TListSearch::RowMatches(TSelectRecord* row, int columnIndex, const QString& phrase)
{
    // QString::contains is true for an empty phrase, so without this check each row with the field
    // would match.
    if (!SearchFrame || !row || phrase.isEmpty())
        return false;
    TSelectField* field = row->GetField(unsigned(columnIndex));
    if (!field)
        return false;
    const QString& text = field->DisplayText.isEmpty() ? field->GetValue() : field->DisplayText;
    return text.toLower().contains(phrase);
}
