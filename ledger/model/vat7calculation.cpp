/*
 * Sorts the VAT lines of the books into the numbered boxes of a declaration and writes its period
 * columns. The walk goes down from book to month, entry and VAT record, dropping whatever does not
 * count, and hands each remaining line to one filler. The filler picks the boxes from the
 * qualification, the rate, the special bits and the form edition, and adds the amounts straight
 * into them. The boxes are the running totals, so a second walk without clearing them adds on top
 * of the first. The walk filters by the dates it is given, not by the period columns.
 */
#include "ledger/model/vat7calculation.h"

#include "datacore/currencyproperty.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/taxscale.h"
#include "ledger/model/vat7boxes.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"

#include "datacore/booleanproperty.h"
#include "datacore/unsignedintegerproperty.h"

#include <cmath>

namespace Qmdataspace {

namespace {

// The special qualifications of edition 17 (VAT record column 896).
constexpr unsigned SpecialArt129 = 1; // 0% supply of goods under art. 129: also box 14
constexpr unsigned SpecialArt100 = 2; // services under art. 100 ust. 1 pkt 4: also box 12
constexpr unsigned SpecialArt28b = 4; // imported services under art. 28b: boxes 29/30
constexpr unsigned SpecialArt17Pkt5 = 8; // goods bought under art. 17 ust. 1 pkt 5: boxes 32/33

// For a record of the "other" qualification, the box of its first special bit that is set.
struct TOtherBox {
    unsigned Bit;
    unsigned Box;
};
constexpr TOtherBox OtherBoxes[]
    = {{32, 36}, {64, 37}, {128, 38}, {256, 39}, {512, 47}, {1024, 48}, {2048, 49}, {4096, 50}};

// Box numbers of the two purchase pairs that move between editions: the Other pair is filled by
// AddOther, the Fixed pair by vqNabycieSt lines. The same purchase VAT lands in box 42 in the
// first edition and in box 46 in edition 17.
struct TPairs {
    unsigned OtherNet, OtherVat;
    unsigned FixedNet, FixedVat;
};

TPairs PairsOf(TVat7Edition edition)
{
    switch (edition) {
    case TVat7Edition::First: return {41, 42, 39, 40};
    case TVat7Edition::V15: return {43, 44, 41, 42};
    case TVat7Edition::V16: return {44, 45, 42, 43};
    case TVat7Edition::V17: return {45, 46, 43, 44};
    }
    return {};
}

// Whole days: the time of day of either side is ignored.
double Day(TDateTime value)
{
    return std::trunc(double(value));
}

class TFiller {
public:
    TFiller(TVat7Boxes& boxes) : FBoxes(boxes), FEdition(boxes.GetEdition()), FPairs(PairsOf(FEdition)) { }

    // inputTax false: the record's purchases serve exempt sales only, so its input tax is
    // declared nowhere; its output tax is declared as ever.
    void AddLine(unsigned qualification, unsigned special, double rate, Currency net, Currency vat, bool inputTax)
    {
        // Set anew for each line before the switch, because AddOther reads it and one filler
        // serves records of both kinds.
        FInputTax = inputTax;
        const bool v17 = FEdition == TVat7Edition::V17;
        switch (qualification) {
        case vqKraj: AddDomestic(special, rate, net, vat); break;
        case vqZagranica:
            Add(11, net);
            // Box 12 repeats part of box 11: a net of 100 with this bit raises both by 100.
            if (v17 && (special & SpecialArt100))
                Add(12, net);
            break;
        case vqWdt: Add(21, net); break;
        case vqEksport: Add(22, net); break;
        // An acquisition the buyer accounts for counts twice, as output tax and as input tax. In
        // edition 17 a net of 1000 with VAT 230 goes to boxes 23 and 24 and again to 45 and 46;
        // with inputTax false only the first pair is filled.
        case vqWnt:
            AddPair(23, 24, net, vat);
            AddOther(net, vat);
            break;
        case vqImportTowarow:
            AddPair(25, 26, net, vat);
            AddOther(net, vat);
            break;
        case vqImportUslug:
            if (v17 && (special & SpecialArt28b))
                AddPair(29, 30, net, vat);
            else
                AddPair(27, 28, net, vat);
            AddOther(net, vat);
            break;
        case vqSprzedazPodatnikNabywca: Add(31, net); break;
        case vqNabycieSt: AddPair(FPairs.FixedNet, FPairs.FixedVat, net, vat); break;
        case vqNabyciePodatnikNabywca:
            AddOther(net, vat);
            // The output side has its own pair by edition: 31/32 in the first, 34/35 in the later
            // ones, except that edition 17 uses 32/33 when the art. 17 bit is set.
            if (FEdition == TVat7Edition::First)
                AddPair(31, 32, net, vat);
            else if (v17 && (special & SpecialArt17Pkt5))
                AddPair(32, 33, net, vat);
            else
                AddPair(34, 35, net, vat);
            break;
        case vqNabyciePozostale: AddOther(net, vat); break;
        case vqInne:
            if (!v17)
                break;
            // The table order decides when several bits are set: special 96 holds 64 and 32, and
            // the line goes to box 36 alone. Just the VAT amount is added; the net is not used
            // here.
            for (const TOtherBox& other : OtherBoxes) {
                if (special & other.Bit) {
                    Add(other.Box, vat);
                    break;
                }
            }
            break;
        default: break;
        }
    }

private:
    void AddDomestic(unsigned special, double rate, Currency net, Currency vat)
    {
        // Rates are compared exactly; the 3% row of the older forms became the 5% row.
        const bool threeCounts = FEdition == TVat7Edition::First || FEdition == TVat7Edition::V15;
        // The chain has no final else, so a rate it does not list, such as -2 or -3, or 3 in
        // editions 16 and 17, adds to no box. Exempt and 0% lines count with their net alone.
        if (rate == -1) {
            Add(10, net);
        } else if (rate == 0) {
            Add(13, net);
            if (FEdition == TVat7Edition::V17 && (special & SpecialArt129))
                Add(14, net);
        } else if (rate == 5 || (rate == 3 && threeCounts)) {
            AddPair(15, 16, net, vat);
        } else if (rate == 7 || rate == 8) {
            AddPair(17, 18, net, vat);
        } else if (rate == 22 || rate == 23) {
            AddPair(19, 20, net, vat);
        }
    }

    // The box must be a money box of the current edition, as GetAmount answers none for any other
    // number.
    void Add(unsigned box, Currency amount) { FBoxes.GetAmount(box)->Increase(amount); }
    void AddPair(unsigned netBox, unsigned vatBox, Currency net, Currency vat)
    {
        Add(netBox, net);
        Add(vatBox, vat);
    }
    void AddOther(Currency net, Currency vat)
    {
        if (FInputTax)
            AddPair(FPairs.OtherNet, FPairs.OtherVat, net, vat);
    }

    TVat7Boxes& FBoxes;
    // Must stay declared before FPairs: members are initialised in declaration order, and FPairs
    // is worked out from this one.
    TVat7Edition FEdition;
    TPairs FPairs;
    bool FInputTax = true;
};

} // namespace

void SetVat7Period(TVat7Boxes& boxes, TDateTime start, TDateTime end)
{
    int startYear = 0, startMonth = 0, startDay = 0, endYear = 0, endMonth = 0, endDay = 0;
    DecodeDate(start, startYear, startMonth, startDay);
    DecodeDate(end, endYear, endMonth, endDay);
    if (startMonth == endMonth) {
        boxes.Quarterly().SetValue(false);
        boxes.Month().SetValue(uint32_t(startMonth));
    } else {
        boxes.Quarterly().SetValue(true);
        // Integer division maps months 1 to 3 to quarter 1 and 10 to 12 to quarter 4: month 4
        // gives 6 / 3 = 2, month 12 gives 14 / 3 = 4. The Month column is left as it was, just as
        // the monthly branch leaves Quarter.
        boxes.Quarter().SetValue(uint32_t((startMonth + 2) / 3));
    }
    boxes.Year().SetValue(uint32_t(startYear));
}

void AddVat7BookAmounts(TVat7Boxes& boxes, TDateTime start, TDateTime end, const TBasicObjectList& books)
{
    TFiller filler(boxes);
    const double first = Day(start);
    const double last = Day(end);
    for (unsigned b = 0; b < books.GetActiveCount(); ++b) {
        const auto* book = dynamic_cast<const TBook*>(books.GetActiveItem(b));
        if (!book || !book->VatTaxable.GetValue() || !book->GetMonths())
            continue;
        const TBookMonthsList& months = *book->GetMonths();
        for (unsigned m = 0; m < months.GetActiveCount(); ++m) {
            const TBookMonth* month = months.GetTypedActiveItem(m);
            if (!month || month->Status.GetValue() == msNotApplicable || !month->GetItems())
                continue;
            const TBookItemsList& entries = *month->GetItems();
            for (unsigned e = 0; e < entries.GetActiveCount(); ++e) {
                const TBookItem* entry = entries.GetTypedActiveItem(e);
                const TVatRecord* record = entry ? entry->GetVatRecord() : nullptr;
                if (!record || !record->GetItems() || record->OutsideVat.GetValue())
                    continue;
                const unsigned qualification = record->Qualification.GetValue();
                // Nothing drops the record, Whole lets its lines reach the input tax pair, and any
                // other answer still declares the output side.
                const TDeclaredVat declared = DeclaredVat(qualification, record->SalesType.GetValue());
                if (declared == TDeclaredVat::Nothing)
                    continue;
                const double vatDay = Day(record->VatDate.GetValue());
                // Both ends belong to the period: a record dated 18:00 on the last day still
                // counts, since all three values are cut to whole days.
                if (vatDay < first || vatDay > last)
                    continue;
                const unsigned special = record->SpecialQualifications.GetValue();
                const TVatItemsList& lines = *record->GetItems();
                for (unsigned l = 0; l < lines.GetActiveCount(); ++l) {
                    const TVatItem* line = lines.GetTypedActiveItem(l);
                    if (line)
                        filler.AddLine(qualification, special, line->Rate.GetValue(), line->Net.GetValue(),
                                       line->Vat.GetValue(), declared == TDeclaredVat::Whole);
                }
            }
        }
    }
}

} // namespace Qmdataspace
