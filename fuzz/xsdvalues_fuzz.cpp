// The XML binding's readers of simple values (text, decimal, integer, date, boolean, with
// patterns and length and digit facets) on arbitrary text, as a declaration's values arrive
// from a file or the user. Byte 0 picks the type, byte 1 the facets (bit 0 auto-correct,
// bit 1 a pattern: the text up to the first zero byte, bits 2-3 length limits), byte 2 the
// digit limits; the rest is the value. A reader either takes the value or raises its invalid
// format or out-of-range error. Without a pattern or length limits, what was taken is shown
// as a text that is taken again unchanged.
#include "xml/xsdexceptions.h"
#include "xml/xsdnumericaltypes.h"
#include "xml/xsdstringtypes.h"

#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<TXsdValue> XsdValuesFuzzMake(uint8_t kind)
{
    switch (kind % 9) {
    case 0: return std::make_unique<TXsdToken>(nullptr);
    case 1: return std::make_unique<TXsdString>(nullptr);
    case 2: return std::make_unique<TXsdDecimal>(nullptr);
    case 3: return std::make_unique<TXsdInteger>(nullptr);
    case 4: return std::make_unique<TXsdNonNegativeInteger>(nullptr);
    case 5: return std::make_unique<TXsdByte>(nullptr);
    case 6: return std::make_unique<TXsdDate>(nullptr);
    case 7: return std::make_unique<TXsdDateTime>(nullptr);
    default: return std::make_unique<TXsdBoolean>(nullptr);
    }
}

bool XsdValuesFuzzSet(TXsdValue& value, const QString& text)
{
    try {
        return value.SetText(text);
    } catch (const EXsdInvalidValueFormat&) {
    } catch (const EXsdValueOutOfRange&) {
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const uint8_t facets = data[1];
    QByteArray rest(reinterpret_cast<const char*>(data) + 3, qsizetype(size - 3));
    std::unique_ptr<TXsdValue> value = XsdValuesFuzzMake(data[0]);
    value->FAutoCorrect = (facets & 1) != 0;
    if (facets & 2) {
        const qsizetype end = rest.indexOf('\0');
        value->SetPattern(QString::fromUtf8(rest.left(end < 0 ? rest.size() : end)));
        rest = end < 0 ? QByteArray() : rest.mid(end + 1);
    }
    if (facets & 4)
        value->FMinLength = 1 + (facets >> 4);
    if (facets & 8)
        value->FMaxLength = 1 + (facets >> 4) * 2;
    if (auto* numeric = dynamic_cast<TXsdNumericalBase*>(value.get())) {
        if (data[2] & 0x80)
            numeric->FTotalDigits = 1 + (data[2] & 0x1F);
        if (data[2] & 0x40)
            numeric->FFractionDigits = (data[2] >> 3) & 0x07;
    }

    if (!XsdValuesFuzzSet(*value, QString::fromUtf8(rest)))
        return 0;
    if (facets & 14)
        return 0;
    const QString shown = value->GetText();
    std::unique_ptr<TXsdValue> again = XsdValuesFuzzMake(data[0]);
    again->FAutoCorrect = value->FAutoCorrect;
    if (auto* numeric = dynamic_cast<TXsdNumericalBase*>(again.get())) {
        numeric->FTotalDigits = static_cast<TXsdNumericalBase*>(value.get())->FTotalDigits;
        numeric->FFractionDigits = static_cast<TXsdNumericalBase*>(value.get())->FFractionDigits;
    }
    if (!XsdValuesFuzzSet(*again, shown) || again->GetText() != shown)
        std::abort();
    return 0;
}
