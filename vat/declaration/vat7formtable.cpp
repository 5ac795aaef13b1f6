/*
 * Builds the four tables that describe the VAT-7 editions and answers the questions that depend on
 * them. The rows are written once with a box number for each edition, and MakeVat7FormTable picks
 * one column out of them for the edition it is building. Vat7FormTable keeps the finished tables
 * for the whole run and maps an edition to its own. The remaining functions use such a table to
 * choose the shown amounts and to get the data out of a declaration object.
 */
#include "vat/declaration/vat7formtable.h"

#include "ledger/model/vat7.h"
#include "ledger/model/vat7_v15.h"
#include "ledger/model/vat7_v15data.h"
#include "ledger/model/vat7_v16.h"
#include "ledger/model/vat7_v16data.h"
#include "ledger/model/vat7_v17.h"
#include "ledger/model/vat7_v17data.h"
#include "ledger/model/vat7data.h"

#include <string_view>

using Qmdataspace::TVat7Edition;

namespace {

// The editions in the order of the columns below: the first, 15, 16 and 17.
constexpr int kVat7EditionCount = 4;
using TVat7Boxes4 = unsigned[kVat7EditionCount];

// One row of a page as it stands on form 17, with its boxes on every edition's form (0: the
// edition has no such box). A row whose boxes are all 0 in an edition does not exist there;
// headings and captions stand in every edition.
struct TVat7RowOfEditions {
    // Language key of the caption, shared by all editions in which the row exists.
    const char* Key;
    TVat7RowStyle Style;
    TVat7Boxes4 Left;
    TVat7Boxes4 Right;
    // What the box shows where the edition has one; where the number is 0, Vat7RowsOf replaces the
    // kind with None.
    TVat7Cell LeftKind = TVat7Cell::Edit;
    TVat7Cell RightKind = TVat7Cell::Edit;
};

constexpr auto kAmounts = TVat7RowStyle::Amounts;

// Rows stand in the order shown on the page. LRowBuyer exists on the first edition alone, LRow17
// from form 16 on and LRow19 only on form 17; such rows shift the numbers after them, so LRow18 is
// box 37 on form 15 but 38 on form 16.
const TVat7RowOfEditions kVat7OutputRows[] = {
    {"LColumns", TVat7RowStyle::ColumnHeads, {}, {}},
    {"LRow1", kAmounts, {20, 10, 10, 10}, {}},
    {"LRow2", kAmounts, {21, 11, 11, 11}, {}},
    {"LRow2a", kAmounts, {22, 12, 12, 12}, {}},
    {"LRow3", kAmounts, {23, 13, 13, 13}, {}},
    {"LRow3a", kAmounts, {24, 14, 14, 14}, {}},
    {"LRow4", kAmounts, {25, 15, 15, 15}, {26, 16, 16, 16}},
    {"LRow5", kAmounts, {27, 17, 17, 17}, {28, 18, 18, 18}},
    {"LRow6", kAmounts, {29, 19, 19, 19}, {30, 20, 20, 20}},
    {"LRow7", kAmounts, {31, 21, 21, 21}, {}},
    {"LRow8", kAmounts, {32, 22, 22, 22}, {}},
    {"LRow9", kAmounts, {33, 23, 23, 23}, {34, 24, 24, 24}},
    {"LRow10", kAmounts, {35, 25, 25, 25}, {36, 26, 26, 26}},
    {"LRow11", kAmounts, {37, 27, 27, 27}, {38, 28, 28, 28}},
    {"LRow12", kAmounts, {39, 29, 29, 29}, {40, 30, 30, 30}},
    {"LRowBuyer", kAmounts, {41, 0, 0, 0}, {42, 0, 0, 0}},
    {"LRow13", kAmounts, {0, 31, 31, 31}, {}},
    {"LRow14", kAmounts, {0, 32, 32, 32}, {0, 33, 33, 33}},
    {"LRow15", kAmounts, {0, 34, 34, 34}, {0, 35, 35, 35}},
    {"LRow16", kAmounts, {}, {43, 36, 36, 36}},
    {"LRow17", kAmounts, {}, {0, 0, 37, 37}},
    {"LRow18", kAmounts, {}, {44, 37, 38, 38}},
    {"LRow19", kAmounts, {}, {0, 0, 0, 39}},
    {"LTotal", TVat7RowStyle::Total, {45, 38, 39, 40}, {46, 39, 40, 41}, TVat7Cell::TotalTaxBase,
     TVat7Cell::TotalOutputTax},
};

// LStockTaking belongs to the first edition alone, LCorrection89b1 starts with form 15 and
// LCorrection89b4 with form 17. The total's numbers are repeated in MakeVat7FormTable and must
// change together with these.
const TVat7RowOfEditions kVat7InputRows[] = {
    {"LCarried", TVat7RowStyle::Heading, {}, {}},
    {"LSurplus", kAmounts, {}, {47, 40, 41, 42}},
    {"LStockTaking", kAmounts, {}, {48, 0, 0, 0}},
    {"LAcquisitions", TVat7RowStyle::Heading, {}, {}},
    {"LColumns", TVat7RowStyle::ColumnHeads, {}, {}},
    {"LFixedAssets", kAmounts, {49, 41, 42, 43}, {50, 42, 43, 44}},
    {"LOtherAcquisitions", kAmounts, {51, 43, 44, 45}, {52, 44, 45, 46}},
    {"LDeductible", TVat7RowStyle::Heading, {}, {}},
    {"LFixedAssetsCorrection", kAmounts, {}, {53, 45, 46, 47}},
    {"LOtherCorrection", kAmounts, {}, {54, 46, 47, 48}},
    {"LCorrection89b1", kAmounts, {}, {0, 47, 48, 49}},
    {"LCorrection89b4", kAmounts, {}, {0, 0, 0, 50}},
    {"LTotal", TVat7RowStyle::PlainTotal, {}, {55, 48, 49, 51}, TVat7Cell::Edit, TVat7Cell::TotalInputTax},
};

// The payable-tax page has one column; its boxes follow the first one in the same order in
// every edition.
const unsigned kVat7PayableFirstBox[kVat7EditionCount] = {56, 49, 50, 52};

// One row of the settlement page, whose box number is worked out instead of listed for each
// edition.
struct TVat7PayableRow {
    const char* Key;
    int Step; // box = first box + step; -1: a caption alone
    TVat7Cell Kind;
};

// The steps run on without a gap across the caption LRefundOf, which has no box. LTaxPayable is
// box 52 + 2 = 54 on form 17, and LCarryForward is 52 + 9 = 61, just before the first tick box,
// 62.
const TVat7PayableRow kVat7PayableRows[] = {
    {"LCashRegisters", 0, TVat7Cell::Edit},
    {"LAbandoned", 1, TVat7Cell::Edit},
    {"LTaxPayable", 2, TVat7Cell::TaxPayable},
    {"LCashRegistersRefund", 3, TVat7Cell::Edit},
    {"LExcess", 4, TVat7Cell::ExcessInputTax},
    {"LRefund", 5, TVat7Cell::RefundTotal},
    {"LRefundOf", -1, TVat7Cell::None},
    {"LRefund25", 6, TVat7Cell::Edit},
    {"LRefund60", 7, TVat7Cell::Edit},
    {"LRefund180", 8, TVat7Cell::Edit},
    {"LCarryForward", 9, TVat7Cell::CarryForward},
};

// Turns the shared rows into those of one edition, keeping their order. The edition here is the
// column index from 0 to 3, not the enum value, and it is not checked.
std::vector<TVat7Row> Vat7RowsOf(const TVat7RowOfEditions* rows, size_t count, int edition)
{
    std::vector<TVat7Row> made;
    for (size_t i = 0; i < count; ++i) {
        const TVat7RowOfEditions& row = rows[i];
        const unsigned left = row.Left[edition];
        const unsigned right = row.Right[edition];
        // Only rows of amounts can drop out. Headings have no boxes in any edition, so without the
        // test on the style they would vanish as well.
        if (row.Style == TVat7RowStyle::Amounts && left == 0 && right == 0)
            continue;
        // The kind follows the number: a missing box becomes None even where the row's default is
        // Edit. LRow16 thus gets an empty left cell and an editable right one.
        made.push_back({row.Key, row.Style, {left, left ? row.LeftKind : TVat7Cell::None},
                        {right, right ? row.RightKind : TVat7Cell::None}});
    }
    return made;
}

std::vector<TVat7Row> Vat7PayableRowsOf(int edition)
{
    std::vector<TVat7Row> made;
    for (const TVat7PayableRow& row : kVat7PayableRows) {
        // A negative step must be caught before the sum below, where it would be converted to
        // unsigned and give the box before the first one.
        if (row.Step < 0) {
            made.push_back({row.Key, TVat7RowStyle::Caption, {}, {}});
            continue;
        }
        made.push_back({row.Key, kAmounts, {}, {kVat7PayableFirstBox[edition] + unsigned(row.Step), row.Kind}});
    }
    return made;
}

// Fills one table from the column with the given index. All the arrays here keep the same order of
// editions, so a new edition needs an entry in each of them and a new count.
TVat7FormTable MakeVat7FormTable(int edition)
{
    static const TVat7Edition editions[] = {TVat7Edition::First, TVat7Edition::V15, TVat7Edition::V16,
                                            TVat7Edition::V17};
    static const int typeIds[] = {31, 53, 55, 57};
    static const char* const names[] = {"Vat7Wnd", "Vat7_v15Wnd", "Vat7_v16Wnd", "Vat7_v17Wnd"};
    static const char* const windowSections[] = {"VAT7WND", "VAT7_V15WND", "VAT7_V16WND", "VAT7_V17WND"};
    static const char* const outputSections[] = {"VAT7OUTPUTTAXFRAME", "VAT7_V15OUTPUTTAXFRAME",
                                                 "VAT7_V16OUTPUTTAXFRAME", "VAT7_V17OUTPUTTAXFRAME"};
    static const char* const inputSections[] = {"VAT7INPUTTAXFRAME", "VAT7_V15INPUTTAXFRAME",
                                                "VAT7_V16INPUTTAXFRAME", "VAT7_V17INPUTTAXFRAME"};
    static const char* const payableSections[] = {"VAT7PAYABLETAXFRAME", "VAT7_V15PAYABLETAXFRAME",
                                                  "VAT7_V16PAYABLETAXFRAME", "VAT7_V17PAYABLETAXFRAME"};
    static const char* const othersSections[] = {"VAT7OTHERSFRAME", "VAT7_V15OTHERSFRAME", "VAT7_V16OTHERSFRAME",
                                                 "VAT7_V17OTHERSFRAME"};

    TVat7FormTable table{};
    table.Edition = editions[edition];
    table.ObjectTypeId = typeIds[edition];
    table.WindowName = names[edition];
    table.WindowSection = windowSections[edition];
    // Index 3 is edition 17, whose sections hold all the texts and serve as the full ones for
    // every edition.
    table.FullWindowSection = windowSections[3];
    table.ModelBoxOffset = edition == 0 ? 10 : 0;
    table.Output = {outputSections[edition], outputSections[3],
                    Vat7RowsOf(kVat7OutputRows, std::size(kVat7OutputRows), edition)};
    // Set after the assignment above, which replaces the whole page and would put the flag back to
    // its default. The same holds for TaxBoxX below.
    table.Output.SmoothScroll = true;
    table.Input = {inputSections[edition], inputSections[3],
                   Vat7RowsOf(kVat7InputRows, std::size(kVat7InputRows), edition)};
    table.Input.TaxBoxX = 594;
    table.Payable = {payableSections[edition], payableSections[3], Vat7PayableRowsOf(edition)};

    // The other data: the tick boxes, then the VAT-ZD count, the signer and the date of filling
    // in a fixed order; form 17 dropped the art. 89b tick.
    static const unsigned firstTicks[] = {66, 59, 60, 62};
    table.OthersSection = othersSections[edition];
    table.FullOthersSection = othersSections[3];
    const char* const tickKeys[] = {"CBArt119", "CBArt120", "CBArt122", "CBArt136", "CBArt89b",
                                    "CBRefund", "CBFastRefund", "CBVatZd"};
    // A running number: each tick takes the next box, and whatever follows the ticks is counted
    // from where they end.
    unsigned box = firstTicks[edition];
    for (const char* key : tickKeys) {
        // Skipped before the number is taken, so the later ticks move up by one. Form 17 has seven
        // ticks, 62 to 68; form 15 has eight, 59 to 66.
        if (edition == 3 && std::string_view(key) == "CBArt89b")
            continue;
        table.Ticks.push_back({box++, key});
    }
    // The counter now stands one past the last tick. On form 17 that makes the count 69, the names
    // 70 and 71, the phone 73 and the date 74; box + 3 is given no field.
    table.VatZdCountBox = box;
    table.FirstNameBox = box + 1;
    table.LastNameBox = box + 2;
    table.PhoneBox = box + 4;
    table.FillDateBox = box + 5;

    // The same numbers as the right-hand boxes of the two LTotal rows above.
    static const unsigned outputTax[] = {46, 39, 40, 41};
    static const unsigned inputTax[] = {55, 48, 49, 51};
    const unsigned payable = kVat7PayableFirstBox[edition];
    table.OutputTaxBox = outputTax[edition];
    table.InputTaxBox = inputTax[edition];
    // The offsets repeat the steps of kVat7PayableRows: 0, 1, 4 and 5. Moving a row there means
    // changing them here.
    table.CashRegisterBox = payable;
    table.AbandonedBox = payable + 1;
    table.ExcessBox = payable + 4;
    table.RefundBox = payable + 5;
    table.ExcessOnlyAboveOutput = edition == 0;
    return table;
}

} // namespace

const TVat7FormTable& Vat7FormTable(TVat7Edition edition)
{
    // All four tables are built on the first call and stay until the program ends, which is why
    // callers may keep the reference. The switch maps the editions by name, so the numeric values
    // of the enum do not matter.
    static const TVat7FormTable tables[] = {MakeVat7FormTable(0), MakeVat7FormTable(1), MakeVat7FormTable(2),
                                            MakeVat7FormTable(3)};
    switch (edition) {
    case TVat7Edition::V15: return tables[1];
    case TVat7Edition::V16: return tables[2];
    case TVat7Edition::V17: return tables[3];
    case TVat7Edition::First: break;
    }
    return tables[0];
}

// The third print check compares the refund with this amount, so the warning agrees with the box
// the user sees.
Currency Vat7ShownExcessInputTax(const TVat7FormTable& table, const Qmdataspace::TVat7Boxes& boxes)
{
    return table.ExcessOnlyAboveOutput ? boxes.GetExcessInputTaxAboveOutput() : boxes.GetExcessInputTax();
}

Currency Vat7ShownCarryForward(const TVat7FormTable& table, const Qmdataspace::TVat7Boxes& boxes)
{
    // Decided by the same flag as the excess, so the two boxes follow one rule within an edition.
    return table.ExcessOnlyAboveOutput ? boxes.GetCarryForwardAboveOutput() : boxes.GetCarryForward();
}

// Each edition's declaration is a class of its own, so the table's edition selects the cast. A
// null pointer fails the cast like an object of another edition and gives null.
Qmdataspace::TVat7DataBase* Vat7DataOf(const TVat7FormTable& table, TBasicDataObject* declaration)
{
    switch (table.Edition) {
    case TVat7Edition::First:
        if (auto* d = dynamic_cast<Qmdataspace::TVat7*>(declaration))
            return d->GetVat7Data();
        break;
    case TVat7Edition::V15:
        if (auto* d = dynamic_cast<Qmdataspace::TVat7_v15*>(declaration))
            return d->GetVat7Data();
        break;
    case TVat7Edition::V16:
        if (auto* d = dynamic_cast<Qmdataspace::TVat7_v16*>(declaration))
            return d->GetVat7Data();
        break;
    case TVat7Edition::V17:
        if (auto* d = dynamic_cast<Qmdataspace::TVat7_v17*>(declaration))
            return d->GetVat7Data();
        break;
    }
    return nullptr;
}
