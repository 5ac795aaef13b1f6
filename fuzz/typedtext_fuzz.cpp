// The readers of what a user types into qm's fields, on arbitrary text, with qm's Polish texts
// and the regional settings in force. The first byte chooses the reader, the rest (UTF-8) is
// the text:
//   0  amounts and numbers;   1  VAT rates;   2  dates, typed and in the store form;
//   3  quantities (decimal, or hours and minutes);   4  the page fields of the print range
//      (the page count from the first text byte, then "from", a line break and "to").
// Besides never failing: whatever a reader took is shown as a text that reads back to the same
// text (numbers below 10^15 and amounts short of the largest, see below), and the page fields
// keep within the document's pages.
#include "foundation/numbers.h"
#include "foundation/vatcalc.h"
#include "fuzz/fuzzinput.h"
#include "fuzz/polishtexts.h"
#include "gui/framework/tdateframe.h"
#include "invoices/model/productquantity.h"
#include "platform/vcl/stdctrls.h"
#include "printing/output/printrangewnd.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The text shown does not read back as itself: both go to the log before the run stops.
[[noreturn]] void TypedTextFuzzMismatch(const QString& shown, const QString& again)
{
    std::fprintf(stderr, "shown: \"%s\"\nread back and shown: \"%s\"\n", shown.toUtf8().constData(),
                 again.toUtf8().constData());
    std::abort();
}

void TypedTextFuzzSame(const QString& shown, const QString& again)
{
    if (shown != again)
        TypedTextFuzzMismatch(shown, again);
}

// From 10^15 on the display form of a number writes an exponent, which no typed-number reader
// takes: such a rate or quantity has no text that reads back, and is not compared.
bool TypedTextFuzzHasExponent(const QString& shown)
{
    return shown.contains(u'E');
}

constexpr double CurrencyDisplayLimit = 922337203685477.0;

void TypedTextFuzzNumbers(const QString& text)
{
    (void)TextToInt(text);
    (void)TextToInt64(text);
    (void)GetTextDecimalPlaces(text);
    (void)DBStrToFloat(text);
    (void)ParseDBFloat(text);
    const double number = TextToFloat(text);
    if (!std::isfinite(number))
        std::abort();
    const Currency amount = TextToCurr(text);
    const QString shown = CurrToDisplayStr(amount, 2, true, false);
    // The display form keeps 15 significant digits: an amount within a unit of the largest
    // one shows rounded up beyond it, and that text reads as no amount.
    if (std::fabs(amount.ToDouble()) >= CurrencyDisplayLimit)
        return;
    TypedTextFuzzSame(shown, CurrToDisplayStr(TextToCurr(shown), 2, true, false));
}

void TypedTextFuzzVatRate(const QString& text)
{
    double rate = StrToVatRate(text);
    EnsureVatRateRange(rate);
    if (!std::isfinite(rate))
        std::abort();
    for (const bool percent : {false, true}) {
        const QString shown = VatRateToStr(rate, true, percent);
        if (TypedTextFuzzHasExponent(shown))
            continue;
        TypedTextFuzzSame(shown, VatRateToStr(StrToVatRate(shown), true, percent));
    }
}

void TypedTextFuzzDates(const QString& text)
{
    TDateTime date;
    if (TryStrToDate(text, date)) {
        const QString shown = DateToStr(date);
        TDateTime again;
        if (!TryStrToDate(shown, again))
            TypedTextFuzzMismatch(shown, QStringLiteral("(unreadable)"));
        TypedTextFuzzSame(shown, DateToStr(again));
    }
    struct TStoreForm {
        TDateTime (*Read)(const QString&);
        QString (*Write)(TDateTime);
    };
    for (const TStoreForm form : {TStoreForm{DBStrToDate, DateToDBStr}, TStoreForm{DBStrToTime, TimeToDBStr},
                                  TStoreForm{DBStrToDateTime, DateTimeToDBStr}}) {
        const TDateTime read = form.Read(text);
        if (double(read) == 0)
            continue;
        const QString stored = form.Write(read);
        TypedTextFuzzSame(stored, form.Write(form.Read(stored)));
    }
}

void TypedTextFuzzQuantity(const QString& text)
{
    const double quantity = Zoreradarod::TextToQuantity(text);
    if (!std::isfinite(quantity))
        std::abort();
    const bool decimal = !Zoreradarod::IsTimeText(text);
    const QString shown = Zoreradarod::QuantityToText(quantity, -1, true, decimal);
    if (TypedTextFuzzHasExponent(shown))
        return;
    TypedTextFuzzSame(shown, Zoreradarod::QuantityToText(Zoreradarod::TextToQuantity(shown), -1, true,
                                                          !Zoreradarod::IsTimeText(shown)));
}

void TypedTextFuzzPrintRange(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    const int pages = 1 + uint8_t(bytes[0]);
    const QString typed = QString::fromUtf8(bytes.mid(1));
    const qsizetype lineBreak = typed.indexOf(u'\n');
    TPrintRangeWnd* window = PrintRangeWnd();
    window->SetMinPage(1);
    window->SetMaxPage(pages);
    window->SetPageFrom(1);
    window->SetPageTo(pages);
    window->EFrom->setText(lineBreak < 0 ? typed : typed.left(lineBreak));
    window->ETo->setText(lineBreak < 0 ? QString() : typed.mid(lineBreak + 1));
    for (auto [page, edit] : {std::pair{window->GetPageFrom(), window->EFrom}, std::pair{window->GetPageTo(), window->ETo}}) {
        if (page < 1 || page > pages || edit->text() != QString::number(page))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzTexts::StartPolishApplication();
    TFuzzInput input;
    if (!FuzzSplitInput(data, size, input))
        return 0;
    const QString text = QString::fromUtf8(input.Rest);
    switch (input.Selector % 5) {
    case 0: TypedTextFuzzNumbers(text); break;
    case 1: TypedTextFuzzVatRate(text); break;
    case 2: TypedTextFuzzDates(text); break;
    case 3: TypedTextFuzzQuantity(text); break;
    default: TypedTextFuzzPrintRange(input.Rest); break;
    }
    return 0;
}
