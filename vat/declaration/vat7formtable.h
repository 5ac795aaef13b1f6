#pragma once
// What tells the four VAT-7 form editions apart on screen: one table per edition lists the
// rows of the output-tax, input-tax and payable-tax pages with the box numbers printed on that
// edition's form, the other-data boxes, the three print checks and where the texts live. The
// declaration windows and their frames are built from these tables, so an edition is data,
// not a copy of the window.
#include "ledger/model/vat7boxes.h"

#include <cstdint>
#include <vector>

class TBasicDataObject;

namespace Qmdataspace {
class TVat7DataBase;
}

// What an amount box shows: a box the user types in, or a value the declaration derives.
enum class TVat7Cell { None, Edit, TotalTaxBase, TotalOutputTax, TotalInputTax, TaxPayable, ExcessInputTax,
                       RefundTotal, CarryForward };

enum class TVat7RowStyle {
    Amounts,     // a caption and its boxes
    Heading,     // a bold caption over the rows below
    Caption,     // a caption alone (the part of a caption over several rows)
    ColumnHeads, // the headings of the two columns of boxes
    Total,       // a bold caption and derived boxes
    PlainTotal,  // a caption in the rows' own type and bold derived boxes
};

struct TVat7BoxCell {
    unsigned Box = 0; // the box number on the form; 0: no box in this column
    TVat7Cell Kind = TVat7Cell::None;
};

// One row of an amounts page. The caption is the key in the page's language section; the
// left column takes net values and tax bases, the right one tax amounts.
struct TVat7Row {
    const char* Key;
    TVat7RowStyle Style;
    TVat7BoxCell Left;
    TVat7BoxCell Right;
};

// One page of amounts: its rows and its language sections (its own, with the texts that differ
// from edition 17, and edition 17's, which holds them all).
struct TVat7AmountsPage {
    const char* Section;
    const char* FullSection;
    std::vector<TVat7Row> Rows;
    // Where the boxes stand on the form's page, from its left edge: the base (or net) column
    // and the tax column; the captions take the width before them.
    int BaseBoxX = 420;
    int TaxBoxX = 586;
    // The page scrolls smoothly: an arrow of its scroll bar moves a tenth of the view.
    bool SmoothScroll = false;
};

struct TVat7Tick {
    unsigned Box;
    const char* Key;
};

struct TVat7FormTable {
    Qmdataspace::TVat7Edition Edition;
    // The declaration's object type id, which the window shows.
    int ObjectTypeId;
    // The window's form variable and language section, and edition 17's section (all texts).
    const char* WindowName;
    const char* WindowSection;
    const char* FullWindowSection;
    // The model numbers the boxes of the first edition ten lower than its paper form does.
    unsigned ModelBoxOffset;

    TVat7AmountsPage Output;
    TVat7AmountsPage Input;
    TVat7AmountsPage Payable;

    // The other-data page.
    const char* OthersSection;
    const char* FullOthersSection;
    std::vector<TVat7Tick> Ticks;
    unsigned VatZdCountBox, FirstNameBox, LastNameBox, PhoneBox, FillDateBox;

    // The boxes the print checks compare.
    unsigned OutputTaxBox, InputTaxBox;
    unsigned CashRegisterBox, AbandonedBox, ExcessBox, RefundBox;

    // The first edition's window shows an excess of input tax only when the input tax is above
    // the output tax; the later ones also when the two are equal, as the declaration does.
    bool ExcessOnlyAboveOutput;
};

const TVat7FormTable& Vat7FormTable(Qmdataspace::TVat7Edition edition);

// The excess of input tax and the amount carried forward as the edition's window shows them.
Currency Vat7ShownExcessInputTax(const TVat7FormTable& table, const Qmdataspace::TVat7Boxes& boxes);
Currency Vat7ShownCarryForward(const TVat7FormTable& table, const Qmdataspace::TVat7Boxes& boxes);

// The boxes of the declaration of the edition, or none when the object is another edition's.
Qmdataspace::TVat7DataBase* Vat7DataOf(const TVat7FormTable& table, TBasicDataObject* declaration);
