#include "xml/xsdvalue.h"

#include "xml/xsdatom.h"
#include "xml/xsdexceptions.h"
#include "xml/xsdstructure.h"
#include "xml/xsdtext.h"

#include <array>
#include <mutex>
#include <typeindex>
#include <unordered_map>

// Cells keep 8-byte alignment: no value may ask for more.
static_assert(alignof(TXsdValue) <= 8);
// The small fields share the current value's last word (see the order of the fields).
static_assert(sizeof(TXsdValue) == sizeof(void*) * 3 + sizeof(int) * 2 + sizeof(Xsd::TMultiVar));

TXsdValue::TXsdValue(TXsdAtom* owner) : FOwner(owner) {}

TXsdValue::~TXsdValue()
{
    if (FOwnsRareFacets)
        delete FRareFacets;
}

void TXsdValue::CheckLength(QString& text)
{
    if (text.size() < FMinLength)
        RaiseInvalidFormat(text); // too short cannot be repaired
    if (FMaxLength > 0 && text.size() > FMaxLength) {
        if (FAutoCorrect)
            text.truncate(FMaxLength);
        else
            RaiseInvalidFormat(text);
    }
}

void TXsdValue::CheckWhiteSpace(QString& text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return;
    if (!FAutoCorrect)
        RaiseInvalidFormat(text);
    text = Xsd::ReplaceLineBreaks(text, QStringLiteral(" "));
}

void TXsdValue::CheckPattern(const QString& text)
{
    if (FRareFacets && !FRareFacets->Pattern.isEmpty() && !Xsd::PatternMatches(FRareFacets->Pattern, text))
        RaiseInvalidFormat(text);
}

void TXsdValue::CheckEnumeration(const Xsd::TMultiVar& value)
{
    if (!FRareFacets || FRareFacets->Enumeration.Count() == 0)
        return;
    const CommonContainer<TXsdEnumeratedItem>& enumeration = FRareFacets->Enumeration;
    for (unsigned i = 0; i < enumeration.Count(); ++i)
        if (value == enumeration[i]->FValue)
            return;
    RaiseOutOfRange(value.GetString());
}

bool TXsdValue::Report(const QString& text)
{
    bool raise = true;
    TXsdStructure* structure = FOwner ? FOwner->FStructure : nullptr;
    if (structure && structure->OnInvalidValue)
        structure->OnInvalidValue(this, text, raise);
    return raise;
}

void TXsdValue::RaiseInvalidFormat(const QString& text)
{
    if (Report(text))
        throw EXsdInvalidValueFormat();
}

void TXsdValue::RaiseOutOfRange(const QString& text)
{
    if (Report(text))
        throw EXsdValueOutOfRange();
}

unsigned TXsdValue::GetEnumerationCount() const
{
    return FRareFacets ? FRareFacets->Enumeration.Count() : 0;
}

TXsdEnumeratedItem* TXsdValue::GetEnumerationItem(unsigned index) const
{
    return index < GetEnumerationCount() ? FRareFacets->Enumeration[index] : nullptr;
}

bool TXsdValue::SetText(const QString& text)
{
    if (FFixed)
        return false;
    ParseText(text);
    return true;
}

QString TXsdValue::GetText() const
{
    return FormatValue(FValue);
}

void TXsdValue::AppendXmlText(QByteArray& line) const
{
    AppendXmlValue(line, FValue);
}

void TXsdValue::AppendXmlValue(QByteArray& line, const Xsd::TMultiVar& value) const
{
    Xsd::AppendXmlValue(line, FormatValue(value));
}

bool TXsdValue::SetValue(const Xsd::TMultiVar& value)
{
    if (FFixed)
        return false;
    StoreValue(value);
    return true;
}

bool TXsdValue::Assign(const Xsd::TMultiVar& value)
{
    if (FFixed)
        return false;
    return SetValue(value);
}

void TXsdValue::AddEnumeration(const Xsd::TMultiVar& value, const QString& caption)
{
    EditRareFacets().Enumeration.Add(new TXsdEnumeratedItem(this, value, caption));
}

const QString& TXsdValue::Pattern() const
{
    static const QString none;
    return FRareFacets ? FRareFacets->Pattern : none;
}

void TXsdValue::SetPattern(const QString& pattern)
{
    if (FRareFacets || !pattern.isEmpty())
        EditRareFacets().Pattern = pattern;
}

TXsdValue::TXsdRareFacets& TXsdValue::EditRareFacets()
{
    if (!FOwnsRareFacets) {
        auto* own = new TXsdRareFacets;
        if (FRareFacets) { // shared ones never hold an enumeration
            own->Pattern = FRareFacets->Pattern;
            own->MinValue = FRareFacets->MinValue;
            own->MaxValue = FRareFacets->MaxValue;
            own->Bounds = FRareFacets->Bounds;
        } else {
            SeedRareFacets(*own);
        }
        FRareFacets = own;
        FOwnsRareFacets = true;
    }
    return const_cast<TXsdRareFacets&>(*FRareFacets);
}

namespace {

bool XsdSameBound(const Xsd::TMultiVar& a, const Xsd::TMultiVar& b)
{
    return a.Kind() == b.Kind() && (a.IsEmpty() || a == b);
}

} // namespace

void TXsdValue::ShareOwnRareFacets()
{
    if (FRareFacets->Enumeration.Count() != 0)
        return;
    // Shared facets are never changed and never freed: values of a type may come and go in any
    // thread while others still point at them.
    static std::mutex mutex;
    static auto* shared = new std::unordered_map<std::type_index, const TXsdRareFacets*>;
    const std::type_index type(typeid(*this));
    // A file makes the values of a few types over and over: the shared facets of the types each
    // thread met last are found without the lock.
    // Found by the address of the type's information: comparing types by their names costs more
    // than the rest, and a type met under another address is only looked up again.
    struct TXsdLastShared {
        const std::type_info* Type = nullptr;
        const TXsdRareFacets* Facets = nullptr;
    };
    constexpr int kLastShared = 8;
    thread_local std::array<TXsdLastShared, kLastShared> last;
    thread_local int lastNext = 0;
    const std::type_info* info = &typeid(*this);
    const TXsdRareFacets* found = nullptr;
    for (const TXsdLastShared& entry : last)
        if (entry.Type == info) {
            found = entry.Facets;
            break;
        }
    if (!found) {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto entry = shared->find(type);
        if (entry == shared->end()) {
            shared->emplace(type, FRareFacets);
            FOwnsRareFacets = false;
            found = FRareFacets;
        } else {
            found = entry->second;
        }
        last[std::size_t(lastNext)] = {info, found};
        lastNext = (lastNext + 1) % kLastShared;
        if (!FOwnsRareFacets)
            return;
    }
    const TXsdRareFacets& other = *found;
    if (other.Pattern != FRareFacets->Pattern || other.Bounds != FRareFacets->Bounds ||
        !XsdSameBound(other.MinValue, FRareFacets->MinValue) || !XsdSameBound(other.MaxValue, FRareFacets->MaxValue))
        return;
    delete FRareFacets;
    FRareFacets = &other;
    FOwnsRareFacets = false;
}
