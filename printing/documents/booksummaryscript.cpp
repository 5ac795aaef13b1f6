/*
 * Turns an already computed book summary into markup: a bold title and one two-column table of
 * captions and amounts. Make prepares the output, metrics and page layout, sets the title, then
 * writes header, body and footer in that order. The body is driven by a static array whose rows
 * each name a layout, a caption and the summary property to read, so the printed form changes by
 * editing that array.
 */
#include "printing/documents/booksummaryscript.h"

#include "foundation/mysettings.h"
#include "foundation/pagelayoutparams.h"
#include "ledger/model/booksummary.h"
#include "printing/documents/designedvalues.h"
#include "printing/markup/folioviewscript.h"

using namespace Qmdataspace;

namespace {

// How a row of the computation is laid out.
enum class TSummaryRowKind {
    Revenue,  // the first row: a caption and its amount, set off from the title
    Section,  // a caption across both columns, set off from the row before
    Indented, // a caption indented under its section, with its amount
};

// Amount points to a member of TBookSummary, not to a value, so the one static array serves
// whichever summary is being printed. It is null for Section rows, which have no amount; Revenue
// and Indented rows dereference it and must name a property.
struct TSummaryRow {
    TSummaryRowKind Kind;
    const char16_t* Caption;
    const TCurrencyProperty TBookSummary::*Amount;
};

} // namespace

void TBookSummaryScript::LoadPageLayout(const TMySettings& settings)
{
    FPageLayout->Assign(*settings.BookSummaryLayout());
}

void TBookSummaryScript::Make(QStringList& output)
{
    BeginOutput(output);
    SetMetrics();
    ApplyPageLayout();
    // Must be set before GenerateBody, which prints FTitle as its first line. For the year 2015
    // the text handed to CompanyTitle is "Obliczenie dochodu za rok 2015".
    FTitle = Designedvalues::CompanyTitle(QStringLiteral("Obliczenie dochodu za rok ") +
                                          QString::number(FBookSummary->Year.GetValue()));
    GenerateHeader();
    GenerateBody();
    GenerateFooter();
}

void TBookSummaryScript::GenerateBody()
{
    using Folioviewscript::StrForRenderW;
    using enum TSummaryRowKind;
    AppendLine(R"(<p fontbold="on">)" + StrForRenderW(FTitle) + "</p>");

    // The captions' "plus" and "minus" tell how the summary combined the figures; the
    // printout adds nothing itself, so the revenue and the total costs appear twice.
    static const TSummaryRow rows[] = {
        {Revenue, u"1) Przychód (kolumna 9)", &TBookSummary::Revenue},
        {Section, u"2) Wysokość kosztów uzyskania przychodów poniesionych w roku podatkowym:", nullptr},
        {Indented, u"a) wartość spisu z natury na początek roku podatkowego", &TBookSummary::OpeningStock},
        {Indented, u"b) plus wydatki na zakup towarów handlowych i materiałów (kolumna 10)",
         &TBookSummary::GoodsPurchases},
        {Indented, u"c) plus wydatki na koszty uboczne zakupu", &TBookSummary::SideCosts},
        {Indented, u"d) minus wartość spisu z natury na koniec roku podatkowego", &TBookSummary::ClosingStock},
        {Indented, u"e) plus kwota pozostałych wydatków (kolumna 14)", &TBookSummary::OtherExpenses},
        {Indented, u"f) minus wartość wynagrodzeń w naturze ujętych w innych kolumnach księgi",
         &TBookSummary::WagesInKind},
        {Indented, u"Razem koszty uzyskania przychodu", &TBookSummary::TotalCosts},
        {Section, u"3) Ustalenie dochodu osiągniętego w roku podatkowym:", nullptr},
        {Indented, u"a) przychód (pkt 1)", &TBookSummary::Revenue},
        {Indented, u"b) minus koszty uzyskania przychodów (pkt 2)", &TBookSummary::TotalCosts},
        {Indented, u"Dochód (a - b)", &TBookSummary::Income},
    };
    QByteArray table = R"(<table transparent="on" width="100%" cellpadding-top="0.30ln" cellpadding-bottom="0.30ln" >)"
                       R"(<columns><col width="75%" textalign="left" /><col width="25%" textalign="right" /></columns>)";
    for (const TSummaryRow& row : rows) {
        const QByteArray caption = StrForRenderW(QString::fromUtf16(row.Caption));
        switch (row.Kind) {
        // The top padding is repeated on both cells so that the amount moves down together with
        // its caption.
        case Revenue:
            table += R"(<trow><tcell padding-top="1.3ln">)" + caption + R"(</tcell><tcell padding-top="1.3ln">)" +
                     Designedvalues::AmountMarkup((FBookSummary->*row.Amount).GetValue()) + "</tcell></trow>";
            break;
        // Spans both columns, since there is no amount to fill the second one; row.Amount is null
        // here and is not touched.
        case Section:
            table += R"(<trow><tcell padding-top="1.3ln" colspan="2">)" + caption + "</tcell></trow>";
            break;
        case Indented:
            table += R"(<trow><tcell padding-left="1ln">)" + caption + "</tcell><tcell>" +
                     Designedvalues::AmountMarkup((FBookSummary->*row.Amount).GetValue()) + "</tcell></trow>";
            break;
        }
    }
    // The table is collected whole and added in a single call, its closing tag included.
    AppendLine(table + "</table>");
}
