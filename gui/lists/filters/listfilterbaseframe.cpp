#include "gui/lists/filters/listfilterbaseframe.h"

#include "datacore/selectresult.h"
#include "gui/lists/filters/listfilter.h"

#include <QCollator>
#include <QHash>

#include <algorithm>

VCL_DEFINE_CLASS(TListFilterBaseFrame, Vcl::TForm::StaticClass())

TListFilterBaseFrame::TListFilterBaseFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TForm(owner, parent)
{
    // Shown inside another control, never as a window of its own.
    setWindowFlags(parent ? Qt::Widget : Qt::FramelessWindowHint);
}

const QSet<QString>* TListFilterBaseFrame::GetLowerValueSet(bool)
{
    return nullptr;
}

void TListFilterBaseFrame::DoChange()
{
    if (OnChange)
        OnChange(this);
}

void TListFilterBaseFrame::GetColumnValues(TSelectResult* result, int column, QStringList& values)
{
    values.clear();
    if (!result)
        return;
    const int index = result->IndexOfColumn(uint32_t(column));
    if (index < 0)
        return;
    const uint32_t type = result->GetColumnType(unsigned(index));
    const bool trimAll = (Filter && Filter->Kind != 0) || type == 7 || type == 8 || type == 9;
    // One entry per value compared without letter case: the first cell of each keeps its
    // case. A hash finds the distinct values; only they are sorted, so a column of many rows
    // but few values costs one pass.
    QHash<QString, QString> distinct;
    const unsigned rows = result->GetRecordCount();
    for (unsigned r = 0; r < rows; ++r) {
        TSelectField* field = result->GetRecord(r)->GetField(unsigned(index));
        if (!field)
            continue;
        const QString text =
            trimAll || field->DisplayText.isEmpty() ? field->GetValue().trimmed() : field->DisplayText;
        const QString key = text.toLower();
        if (!distinct.contains(key))
            distinct.insert(key, text);
    }
    // The locale's alphabetical order, letter case aside; equal keys cannot occur.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    struct Keyed {
        QCollatorSortKey Sort;
        const QString* Key;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(distinct.size()));
    for (auto it = distinct.cbegin(); it != distinct.cend(); ++it)
        keyed.push_back({collator.sortKey(it.key()), &it.key()});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        const int order = a.Sort.compare(b.Sort);
        return order != 0 ? order < 0 : *a.Key < *b.Key;
    });
    values.reserve(qsizetype(keyed.size()));
    for (const Keyed& k : keyed)
        values.append(distinct.value(*k.Key));
}
