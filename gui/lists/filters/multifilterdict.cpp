#include "gui/lists/filters/multifilterdict.h"

#include "foundation/guiglossa.h"
#include "gui/lists/filters/listfilter.h"

#include <cstdint>
#include <utility>

namespace {

// Whether lower-casing the text as the row test does changes any of its characters.
bool MultifilterLowerChanges(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 ? u >= u'A' && u <= u'Z' : c.toLower() != c)
            return true;
    }
    return false;
}

} // namespace

QString TMultifilterDict::EmptyCaption()
{
    const QString text = QDX_LngStrW("LISTMULTIFILTERPICKERWND", "EmptyValue");
    return text.isEmpty() ? QStringLiteral("(pusty)") : text;
}

unsigned TMultifilterDict::GetTickedCount()
{
    return unsigned(TickedItems.size());
}

unsigned TMultifilterDict::GetUntickedCount()
{
    return unsigned(UntickedItems.size());
}

TMultifilterDictItem* TMultifilterDict::GetTickedValue(unsigned index)
{
    return TickedItems[index];
}

TMultifilterDictItem* TMultifilterDict::GetUntickedValue(unsigned index)
{
    return UntickedItems[index];
}

void TMultifilterDict::LoadItems(const QStringList& values, bool defaultTick)
{
    FillItems(values, nullptr, defaultTick);
}

void TMultifilterDict::TakeItems(QStringList& values, bool defaultTick)
{
    FillItems(values, &values, defaultTick);
    values.clear();
}

void TMultifilterDict::FillItems(const QStringList& values, QStringList* taken, bool defaultTick)
{
    // The smaller side of the last split is remembered; everything else takes the other side.
    QSet<QString> remembered;
    bool rememberTicked = false;
    const unsigned n = Count();
    if (n > 0) {
        const unsigned ticked = GetTickedCount();
        if (ticked == n) {
            defaultTick = true;
        } else if (ticked == 0) {
            defaultTick = false;
        } else if (ticked < n - ticked) {
            rememberTicked = true;
            for (TMultifilterDictItem* item : TickedItems)
                remembered.insert(item->Value.toLower());
            defaultTick = false;
        } else {
            for (TMultifilterDictItem* item : UntickedItems)
                remembered.insert(item->Value.toLower());
            defaultTick = true;
        }
    }
    TickedItems.clear();
    UntickedItems.clear();
    // The items already made take the new values: a reload of a long list allocates nothing.
    const unsigned count = unsigned(values.size());
    while (Count() > count)
        Delete(Count() - 1);
    while (Count() < count)
        Add(new TMultifilterDictItem);
    const QString empty = EmptyCaption();
    // The former texts are mostly the previous load's, spread over memory and freed here as
    // they are replaced: asked for a few items ahead, their reads overlap instead of waiting
    // one after another.
    constexpr unsigned kFillItemsAhead = 16;
    for (unsigned i = 0; i < count; ++i) {
        if (i + kFillItemsAhead < count) {
            const auto text = reinterpret_cast<uintptr_t>((*this)[i + kFillItemsAhead]->Value.constData());
            __builtin_prefetch(reinterpret_cast<const void*>(text - 24), 1); // the allocation's head
            __builtin_prefetch(reinterpret_cast<const void*>(text), 1);
            // The new text's head, which its caption's share writes to.
            const QString& next = values[qsizetype(i + kFillItemsAhead)];
            __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(next.constData()) - 16), 1);
        }
        TMultifilterDictItem* item = (*this)[i];
        // Both former texts are let go here, while their memory is at hand.
        item->Caption = QString();
        if (taken) {
            const QString former = std::exchange(item->Value, std::move((*taken)[qsizetype(i)]));
        } else {
            item->Value = values[qsizetype(i)];
        }
        // The value keeps the column's own text and is not narrowed to the 8-bit code page:
        // the row test compares the rows' texts as they are, and a value with a letter the
        // code page lacks would otherwise stop matching its own rows.
        const QString& value = item->Value;
        item->Caption = value.isEmpty() ? empty : value;
        item->Ticked = defaultTick;
        if (!remembered.isEmpty() && remembered.contains(value.toLower()))
            item->Ticked = rememberTicked;
    }
    FLowerValuesMade[0] = FLowerValuesMade[1] = false;
}

void TMultifilterDict::ApplyState(const QStringList& values, unsigned rows, bool positive, bool defaultTick)
{
    const unsigned listed = unsigned(values.size());
    if (rows < listed)
        return;
    const unsigned tickedAtSaving = positive ? listed : rows - listed;
    bool otherTick;
    if (rows == 0)
        otherTick = defaultTick;
    else if (rows == tickedAtSaving)
        otherTick = true;
    else if (tickedAtSaving == 0)
        otherTick = false;
    else
        otherTick = tickedAtSaving > rows - tickedAtSaving;
    // A string list finds its texts letter case aside.
    QSet<QString> lower;
    for (const QString& value : values)
        lower.insert(value.toLower());
    for (unsigned i = 0; i < Count(); ++i) {
        TMultifilterDictItem* item = (*this)[i];
        item->Ticked = lower.contains(item->Value.toLower()) ? positive : otherTick;
    }
}

TMultifilterDictItem* TMultifilterDict::FindItem(const QString& text)
{
    const QString lower = text.toLower();
    for (unsigned i = 0; i < Count(); ++i) {
        TMultifilterDictItem* item = (*this)[i];
        if (item->Value.toLower() == lower)
            return item;
    }
    return nullptr;
}

TMultifilterDictItem* TMultifilterDict::FirstTicked()
{
    for (unsigned i = 0; i < Count(); ++i)
        if ((*this)[i]->Ticked)
            return (*this)[i];
    return nullptr;
}

TMultifilterDictItem* TMultifilterDict::TickValue(const QString& text)
{
    if (TMultifilterDictItem* item = FindItem(text)) {
        item->Ticked = true;
        return item;
    }
    auto* item = new TMultifilterDictItem;
    item->Value = text;
    item->Caption = text.isEmpty() ? EmptyCaption() : text;
    item->Ticked = true;
    Add(item);
    return item;
}

void TMultifilterDict::UntickAll()
{
    for (unsigned i = 0; i < Count(); ++i)
        (*this)[i]->Ticked = false;
}

void TMultifilterDict::TickAll()
{
    for (unsigned i = 0; i < Count(); ++i)
        (*this)[i]->Ticked = true;
}

void TMultifilterDict::Rebuild()
{
    TickedItems.clear();
    UntickedItems.clear();
    TickedItems.reserve(Count());
    UntickedItems.reserve(Count());
    for (unsigned i = 0; i < Count(); ++i) {
        TMultifilterDictItem* item = (*this)[i];
        (item->Ticked ? TickedItems : UntickedItems).push_back(item);
    }
    FLowerValuesMade[0] = FLowerValuesMade[1] = false;
}

const QSet<QString>& TMultifilterDict::LowerValues(bool unticked)
{
    const int side = unticked ? 1 : 0;
    if (!FLowerValuesMade[side]) {
        QSet<QString>& set = FLowerValues[side];
        set.clear();
        const std::vector<TMultifilterDictItem*>& items = unticked ? UntickedItems : TickedItems;
        set.reserve(qsizetype(items.size()));
        QString lower;
        for (TMultifilterDictItem* item : items) {
            // Most values (numbers, dates, texts already in small letters) stay as they are:
            // the set shares them instead of a lower-cased copy of each.
            if (!MultifilterLowerChanges(item->Value)) {
                set.insert(item->Value);
                continue;
            }
            TListFilter::LowerText(item->Value, lower);
            set.insert(lower);
            lower = QString(); // the set keeps what it took
        }
        FLowerValuesMade[side] = true;
    }
    return FLowerValues[side];
}
