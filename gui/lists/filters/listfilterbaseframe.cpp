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
    // First the texts that differ at all, in result order: most cells repeat a text exactly,
    // and looking a shared text up costs no copy.
    QSet<QString> seen;
    std::vector<QString> texts;
    const unsigned rows = result->GetRecordCount();
    seen.reserve(qsizetype(std::min(rows, 1u << 17)));
    for (unsigned r = 0; r < rows; ++r) {
        TSelectField* field = result->GetRecord(r)->GetField(unsigned(index));
        if (!field)
            continue;
        const bool useValue = trimAll || field->DisplayText.isEmpty();
        const QString& source = useValue ? field->GetValue() : field->DisplayText;
        const bool blankEdge = useValue && !source.isEmpty() &&
                               (source.front().unicode() <= u' ' || source.back().unicode() <= u' ');
        const QString text = blankEdge ? source.trimmed() : source;
        const qsizetype before = seen.size();
        seen.insert(text);
        if (seen.size() != before)
            texts.push_back(text);
    }
    // Then one entry per value letter case aside: the first cell of each keeps its case.
    // Numbers, dates and ids have no letter case: when lower-casing changes no text, the
    // texts are the values already.
    std::vector<std::pair<QString, qsizetype>> keys; // lower-cased key, index into texts
    keys.reserve(texts.size());
    bool caseMatters = false;
    for (size_t i = 0; i < texts.size(); ++i) {
        keys.emplace_back(texts[i].toLower(), qsizetype(i));
        caseMatters = caseMatters || keys.back().first != texts[i];
    }
    if (caseMatters) {
        QHash<QString, qsizetype> lowered;
        lowered.reserve(qsizetype(keys.size()));
        std::vector<std::pair<QString, qsizetype>> distinct;
        for (auto& key : keys) {
            const qsizetype before = lowered.size();
            lowered.insert(key.first, 0);
            if (lowered.size() != before)
                distinct.push_back(std::move(key));
        }
        keys = std::move(distinct);
    }
    // The locale's alphabetical order, letter case aside. Texts of digits, signs, points and
    // blanks only (numbers, dates, ids) sort the same by their character codes, which is far
    // cheaper than collating a column of a hundred thousand amounts.
    bool plain = true;
    for (const auto& key : keys) {
        for (QChar c : key.first) {
            const char16_t u = c.unicode();
            if (!((u >= u'0' && u <= u'9') || u == u'-' || u == u'.' || u == u' ')) {
                plain = false;
                break;
            }
        }
        if (!plain)
            break;
    }
    std::vector<size_t> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    if (plain) {
        std::sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a].first < keys[b].first; });
    } else {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<QCollatorSortKey> sortKeys;
        sortKeys.reserve(keys.size());
        for (const auto& key : keys)
            sortKeys.push_back(collator.sortKey(key.first));
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const int compared = sortKeys[a].compare(sortKeys[b]);
            return compared != 0 ? compared < 0 : keys[a].first < keys[b].first;
        });
    }
    values.reserve(qsizetype(order.size()));
    for (size_t i : order)
        values.append(texts[size_t(keys[i].second)]);
}
