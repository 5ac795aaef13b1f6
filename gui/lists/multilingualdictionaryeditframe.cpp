/*
 * Shows language column objects in a two-column list and writes the edited texts back into them.
 * ObjectToRow puts a row object's language name and text into the row, and RowToObject takes the
 * text back. Both rely on the order in which CreateColumns adds the columns: 0 for the language, 1
 * for the text. The pick and add controls are hidden, so the list fills the frame.
 */
#include "gui/lists/multilingualdictionaryeditframe.h"

#include "datacore/publicdictionary.h"
#include "foundation/languages.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"
#include "gui/lists/languagecolumn.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TMultiLingualDictionaryEditFrame, TObjectsFrame::StaticClass())

TMultiLingualDictionaryEditFrame::TMultiLingualDictionaryEditFrame(Vcl::TComponent* owner, QWidget* parent)
    : TObjectsFrame(owner, parent)
{
    SetName(QStringLiteral("MultiLingualDictionaryEditFrame"));
    SBPick->hide();
    BAdd->hide();
    ListView->setGeometry(rect());
}

void TMultiLingualDictionaryEditFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsFrame::resizeEvent(event);
    // Comes after the base class's own resize, so that the list ends up covering the whole frame.
    ListView->setGeometry(rect());
}

void TMultiLingualDictionaryEditFrame::ObjectToRow(TSmartListItem* item)
{
    auto* row = static_cast<TLanguageColumn*>(item->Data());
    if (!row)
        return;
    const int index = row->LanguageIndex.GetValue();
    QString language = QStringLiteral("(domyślny)");
    // An index of -1, or one past the registered languages, keeps the default label. With 3
    // languages, 0 to 2 are looked up.
    if (index >= 0 && unsigned(index) < TPublicDictionary::GetLanguageCount())
        language = Languages::LanguageCodeToString(TPublicDictionary::GetLanguage(unsigned(index)).Id);
    item->SetValues(0, language);
    item->SetValues(1, row->Text.GetValue());
}

bool TMultiLingualDictionaryEditFrame::RowToObject(TSmartListItem* item, bool)
{
    // Only the text is taken back, as the language column is not editable. A row without an object
    // is accepted as well.
    if (auto* row = static_cast<TLanguageColumn*>(item->Data()))
        row->Text.SetValue(item->Values(1).AsString());
    return true;
}

void TMultiLingualDictionaryEditFrame::CreateColumns()
{
    TSmartListColumns* columns = ListView->Columns();
    // A second call would otherwise add two more columns after the first pair.
    if (columns->Count() > 0)
        return;
    TSmartListColumn* language = columns->Add();
    language->SetCaption(QStringLiteral("Język"));
    language->SetEditable(false);
    language->SetAlignment(taCenter);
    TSmartListColumn* value = columns->Add();
    value->SetCaption(QStringLiteral("Wartość"));
    value->SetEditable(true);
    value->SetAlignment(taLeftJustify);
    SetColumnWidths({0.3, 0.7});
}
