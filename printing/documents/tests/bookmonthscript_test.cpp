/*
 * Checks how the book month script measures its rows, breaks them into pages and totals each page.
 * A test fills a new in-memory book through Add, runs the script, and reads the markup lines back
 * with helpers such as Pages, ItemRows and BookAmounts. BookMonthTestScript can put canned heights
 * in place of the renderer's, which makes page breaks exact arithmetic; without them the script
 * measures on the real renderer, and two tests go on to a PDF. The object factory and the regional
 * settings are global, so SetUp installs both before it makes the book.
 */
#include "printing/documents/bookmonthscript.h"

#include "foundation/datetime.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/pagelayoutparams.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/customer.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/pageink.h"
#include "platform/testing/pdftools.h"
#include "platform/vcl/printer.h"
#include "printing/markup/folioviewer.h"
#include "printing/markup/markuplines.h"
#include "printing/markup/tests/markuptestenv.h"
#include "printing/output/printoutput.h"
#include "printing/output/tests/outputtestenv.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace {

using Qmdataspace::TBookItem;

QByteArray BookLine(const QStringList& output, qsizetype index)
{
    return Folioviewscript::MarkupLineBytes(output.at(index));
}

QByteArray BookDocument(const QStringList& output)
{
    return Folioviewscript::JoinMarkupLines(output);
}

// Currency holds ten-thousandths of a unit, so a grosz is 100 raw units: 1234 grosze become raw
// 123400, which is 12,34.
Currency BookMoney(qint64 grosze)
{
    return Currency::FromRaw(grosze * 100);
}

// The amounts written in a piece of markup or text, as the Polish regional settings write them
// ("," before the grosze, thousands after a no-break space, or a space in the PDF's text).
std::vector<Currency> BookAmounts(const QString& text)
{
    // The lookahead refuses a third decimal digit. As each match ends with its two decimals,
    // neighbouring amounts parted by a space are not run together: "12,34 567,00" gives two
    // amounts.
    static const QRegularExpression amount(QStringLiteral("(-?)(\\d{1,3}(?:[ \u00A0]\\d{3})*),(\\d\\d)(?!\\d)"));
    std::vector<Currency> amounts;
    for (auto it = amount.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        QString units = match.captured(2);
        units.remove(QChar(0x00A0)).remove(u' ');
        // The separators are gone by now, so "1 234 577,89" yields 1234577 * 100 + 89 = 123457789
        // grosze. The sign is applied to the whole amount afterwards.
        const qint64 grosze = units.toLongLong() * 100 + match.captured(3).toLongLong();
        amounts.push_back(BookMoney(match.captured(1).isEmpty() ? grosze : -grosze));
    }
    return amounts;
}

// The height of every row of the markup laid out by the renderer on the printer's sheet, as the
// measuring pass lays it out.
QList<int> BookRowHeights(const QByteArray& markup)
{
    FOLIOVIEW params{};
    // The renderer gets a pointer into the caller's bytes, so the markup has to stay alive until
    // the object is freed.
    params.lpXMLBuffer = markup.constData();
    params.nXMLBufferSize = std::uint32_t(markup.size());
    params.hDevice = static_cast<QPaintDevice*>(Vcl::Printer()->Device());
    const std::uint32_t object = Folioviewer::Folioview_CreateObject();
    QList<int> heights;
    // Each step needs the one before it, and the first failure skips the rest. The caller then
    // gets an empty list, while the object is still freed below.
    if (Folioviewer::Folioview_LoadXML(object, &params) && Folioviewer::Folioview_BuildTree(object, &params) &&
        Folioviewer::Folioview_Paginate(object, &params)) {
        // Visits the tree depth first, so the heights come out in document order and two lists
        // from similar markup can be compared entry by entry.
        const std::function<void(std::uint32_t)> walk = [&](std::uint32_t node) {
            if (Folioviewer::Folioview_GetNodeType(object, node) == 13) {
                char value[256] = {};
                const std::int32_t at = Folioviewer::Folioview_FindPropertyIndex(object, node, "height");
                // Passing 255 for a buffer of 256 keeps its last byte zero, so the text is
                // terminated.
                if (at >= 0 && Folioviewer::Folioview_GetPropertyValue(object, node, std::uint32_t(at), value, 255))
                    heights << QByteArray(value).toInt();
            }
            for (std::uint32_t i = 0; i < Folioviewer::Folioview_GetChildNodeCount(object, node); ++i)
                walk(Folioviewer::Folioview_GetChildNodes(object, node, i));
        };
        walk(1);
    }
    Folioviewer::Folioview_FreeObject(object);
    return heights;
}

// The script with what the tests look at from inside: the measuring pass's markup, canned
// heights in place of the renderer's, and the summary rows on their own.
class BookMonthTestScript : public TBookMonthScript {
public:
    // Stands between the script and its measurements. With canned values it fills the same fields
    // the script reads afterwards and never descends into the tree; otherwise it hands every node
    // to the real method.
    void CollectMeasurements(std::uint32_t object, std::uint32_t node) override
    {
        // The output is copied at the root node only, while it still holds the measuring markup,
        // because Make later leaves the final pages there.
        if (node == 1)
            MeasuringMarkup = *FOutput;
        if (!Canned) {
            TBookMonthScript::CollectMeasurements(object, node);
            return;
        }
        // The room for entries is the body less the head and the summary: 150 - 30 - 20 = 100 with
        // the defaults.
        FHeadHeight = CannedHead;
        FSummaryHeight = CannedSummary;
        FBodyHeight = CannedBody; // by default leaves 100 for the entries
        // Heights go to entries in list order, passing over deleted and unnumbered ones, which
        // take no height. With fewer heights than printable entries the remaining entries get no
        // row, so a test should supply one for each.
        const auto* items = FBookMonth->GetItems();
        std::size_t next = 0;
        for (unsigned i = 0; i < items->GetCount() && next < CannedHeights.size(); ++i)
            if (items->GetTypedItem(i)->IsNotDeleted() && items->GetTypedItem(i)->IsNumbered())
                FRowHeights.emplace_back(items->GetTypedItem(i), CannedHeights[next++]);
    }

    // Runs the summary generator alone, into a list of its own, so that a range can be checked
    // without building pages. The measuring flag is set just for the call and then cleared, so the
    // script is left as it is after a normal run.
    QStringList SummaryRows(TBookItem* first, TBookItem* last, bool measuring)
    {
        QStringList rows;
        BeginOutput(rows);
        FMeasuring = measuring;
        GenerateSummaryRows(first, last);
        FMeasuring = false;
        return rows;
    }

    bool Canned = false;
    std::int32_t CannedHead = 30;
    std::int32_t CannedSummary = 20;
    std::int32_t CannedBody = 150;
    std::vector<std::int32_t> CannedHeights;
    QStringList MeasuringMarkup;
};

class BookMonthScriptTest : public Outputtest::OutputFixture {
protected:
    void SetUp() override
    {
        // The factory becomes current before the book is made, and the Polish settings fix the
        // separators and the date form that the expected texts spell out.
        OutputFixture::SetUp();
        Markuptest::BindTextmorph();
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        Platform::SetRegionalSettings(Platform::RegionalSettings::Polish());
        MakeBook(2016);
    }
    void TearDown() override
    {
        // The regional settings outlive the fixture, and one test changes them, so they are put
        // back here.
        Platform::ResetRegionalSettings();
        OutputFixture::TearDown();
    }

    // Replaces the whole book, which destroys the entries of the previous one; pointers to them
    // must not be used afterwards. The company name holds quotation marks and an ampersand so that
    // the page title has characters needing care in markup.
    void MakeBook(int year)
    {
        Book = std::make_unique<Qmdataspace::TBook>();
        Book->Year.SetValue(year);
        Book->GetCompany()->FullName.SetValue(QStringLiteral("Zakład „Łódź” & Syn"));
        Book->GetCompany()->Nip.SetValue(QStringLiteral("526-000-12-46"));
        for (int m = 1; m <= 12; ++m)
            Month(m)->Status.SetValue(Qmdataspace::msOpen);
        // Numbering restarts with the book, so every case in a loop begins again at position 1.
        NextPosition = 1;
    }
    Qmdataspace::TBookMonth* Month(int number) { return Book->GetMonths()->FindByMonth(number); }

    // An entry of the month into a book account (1-6, 9), numbered in the order added.
    TBookItem* Add(int month, unsigned account, qint64 grosze, const QString& description = QStringLiteral("Towar"))
    {
        // The document number is built before the counter advances, so number and position agree:
        // the first entry is FV/1 at position 1. The counter runs through all months, so an entry
        // added to a later month continues the numbering.
        TBookItem* item = Month(month)->GetItems()->AddNewTyped();
        item->Account.SetValue(account);
        item->Amount.SetValue(BookMoney(grosze));
        item->EventDate.SetValue(EncodeDate(Book->Year.GetValue(), month, 3));
        item->Description.SetValue(description);
        item->DocumentNumber.SetValue(QStringLiteral("FV/%1").arg(NextPosition));
        item->Position.SetValue(NextPosition++);
        return item;
    }

    // The month must be set before the script runs. The layout is loaded each time, so a test that
    // alters the margins has to do so before calling this.
    QStringList Make(BookMonthTestScript& script, int month)
    {
        script.LoadPageLayout(*Settings());
        script.SetBookMonth(Month(month));
        QStringList output;
        script.Make(output);
        return output;
    }

    // Every page block of the final markup: the lines from `<div breakable="off">` to its `</div>`.
    static std::vector<QStringList> Pages(const QStringList& output)
    {
        // Only lines equal to the whole tag open or close a page. The page heading, which also
        // consists of div elements, shares its line with other text and stays outside the blocks.
        std::vector<QStringList> pages;
        bool inPage = false;
        for (const QString& line : output) {
            if (line == QLatin1String("<div breakable=\"off\">"))
                inPage = true, pages.emplace_back();
            else if (line == QLatin1String("</div>"))
                inPage = false;
            else if (inPage)
                pages.back().append(line);
        }
        return pages;
    }
    static int ItemRows(const QStringList& page)
    {
        // The name is matched by its beginning, so rows count whatever number follows "item".
        return int(page.filter(QStringLiteral("<trow name=\"item")).size());
    }

    std::unique_ptr<Qmdataspace::TBook> Book;
    int NextPosition = 1;
};

TEST_F(BookMonthScriptTest, CannedHeightsBreakThePagesWhereARowLeavesNothingFree)
{
    struct Case {
        std::vector<std::int32_t> Heights;
        std::vector<int> RowsPerPage;
    };
    // The room is 100. In the first case 40 + 40 leaves 20, and a third row of 20 would leave
    // nothing, so it moves to the next page. A row of exactly 100 is still accepted when it is
    // first on its page. In the last case 30 + 30 + 30 + 9 = 99 leaves 1, so four rows stay
    // together.
    const Case cases[] = {
        {{40, 40, 20}, {2, 1}},
        {{50, 50}, {1, 1}},
        {{100}, {1}},
        {{30, 30, 30, 9, 60}, {4, 1}},
    };
    for (const Case& c : cases) {
        MakeBook(2016);
        for (std::size_t i = 0; i < c.Heights.size(); ++i)
            Add(5, 1, 1000 + qint64(i));
        BookMonthTestScript script;
        script.Canned = true;
        script.CannedHeights = c.Heights;
        const QStringList output = Make(script, 5);
        const auto pages = Pages(output);
        std::vector<int> rows;
        for (const QStringList& page : pages)
            rows.push_back(ItemRows(page));
        EXPECT_EQ(rows, c.RowsPerPage) << c.Heights.front();
        // Every page repeats the head and closes with its own three summary rows.
        for (const QStringList& page : pages) {
            // The head's three rows are written as one line, so finding hdr1 once means one
            // complete head.
            EXPECT_EQ(page.filter(QStringLiteral("<trow name=\"hdr1\">")).size(), 1);
            EXPECT_EQ(page.filter(QStringLiteral("<trow name=\"summary1\"")).size(), 1);
            EXPECT_EQ(page.last(), QStringLiteral("</table>"));
        }
        // An exit code of zero from xmllint means the joined lines are well-formed XML.
        EXPECT_EQ(Markuptest::XmllintNoout(BookDocument(output)), 0);
    }
}

TEST_F(BookMonthScriptTest, EveryPagesTotalsAreThoseTheEntriesCompute)
{
    // Earlier months, an entry deleted, a stock-taking, an investment purchase and two entries
    // whose positions run against the list's order.
    Add(1, 1, 70000);
    // The February and January entries can show up only in the carried totals, and the deleted one
    // must not show up at all.
    Add(2, 9, 1500);
    Add(2, 5, 2500)->SetDeleted(true);
    const unsigned accounts[] = {1, 6, 2, 9, 3, 5, 4};
    std::vector<TBookItem*> items;
    // The accounts repeat after seven entries and the amounts all differ, so an entry counted on
    // the wrong page or in the wrong column changes a sum.
    for (int i = 0; i < 14; ++i)
        items.push_back(Add(3, accounts[i % 7], 1000 + i * 111));
    // Deleting one entry and making another an investment leaves 12 of the 14 to print, one for
    // each canned height below. The stock-taking entry still prints a row but adds nothing to the
    // sums.
    items[2]->SetDeleted(true);
    items[5]->StockTaking.SetValue(true);
    items[8]->Investment.SetValue(true);
    const auto position = items[10]->Position.GetValue();
    // The entries had positions 14 and 15 and now hold 15 and 14. They become the last two rows of
    // the fifth page, so that page ends with the lower position, and its range must follow the
    // list rather than the numbers.
    items[10]->Position.SetValue(items[11]->Position.GetValue());
    items[11]->Position.SetValue(position);

    BookMonthTestScript script;
    script.Canned = true;
    script.CannedHeights = {40, 40, 20, 50, 50, 100, 10, 10, 30, 45, 5, 60};
    const QStringList output = Make(script, 3);
    const auto pages = Pages(output);
    // With a room of 100 the heights fall into 40+40, 20+50, 50, 100, 10+10+30+45 and 5+60. The
    // row of 5 opens the sixth page because 95 + 5 would leave nothing free.
    ASSERT_EQ(pages.size(), 6u);
    std::size_t row = 0;
    for (const QStringList& page : pages) {
        const int rows = ItemRows(page);
        ASSERT_GT(rows, 0);
        // The measured rows are in printing order, so a running index finds the first and last
        // entry of each page. The summary made for that range alone must equal the one on the
        // page.
        TBookItem* first = script.RowHeights()[row].first;
        TBookItem* last = script.RowHeights()[row + std::size_t(rows) - 1].first;
        row += std::size_t(rows);
        EXPECT_EQ(page.filter(QStringLiteral("<trow name=\"summary")), script.SummaryRows(first, last, false))
            << "page ending at row " << row;
    }
    // No measured row was lost or printed twice between the pages.
    EXPECT_EQ(row, script.RowHeights().size());
}

TEST_F(BookMonthScriptTest, AnEntryTallerThanThePageRoomLeavesTheOutputEmptyWithoutAWord)
{
    // One above the room of 100 is enough to fail. In the second case the first row fits, yet its
    // page is not kept either: the result is all pages or none.
    for (const std::vector<std::int32_t>& heights : {std::vector<std::int32_t>{101}, {40, 101}}) {
        MakeBook(2016);
        for (std::size_t i = 0; i < heights.size(); ++i)
            Add(2, 1, 500);
        BookMonthTestScript script;
        script.Canned = true;
        script.CannedHeights = heights;
        script.LoadPageLayout(*Settings());
        script.SetBookMonth(Month(2));
        // The old line shows that a failed run clears the list instead of leaving what the caller
        // had in it.
        QStringList output{QStringLiteral("stale")};
        EXPECT_NO_THROW(script.Make(output)) << heights.back();
        EXPECT_TRUE(output.isEmpty());
        // The measuring flag must be down even after a failure, or the next summary would be
        // written in its measuring form.
        EXPECT_FALSE(script.Measuring());
    }
}

TEST_F(BookMonthScriptTest, MeasuresTheRowsOfPrintableEntriesOnTheRenderer)
{
    Add(4, 1, 10000);
    TBookItem* deleted = Add(4, 2, 20000);
    TBookItem* third = Add(4, 6, 30000, QStringLiteral("Bardzo długi opis zdarzenia gospodarczego, który zawija się "
                                                       "w komórce na kilka wierszy i czyni wiersz wyższym"));
    TBookItem* investment = Add(4, 3, 40000);
    investment->Investment.SetValue(true);
    // Entries 2 and 4 drop out for different reasons, one deleted and one an investment, which
    // leaves 1 and 3 to be measured.
    deleted->SetDeleted(true);

    BookMonthTestScript script;
    const QStringList output = Make(script, 4);
    const QString measuring = script.MeasuringMarkup.join(u'\n');
    // In the measuring pass a row's name carries its entry's number, and the gaps at 2 and 4
    // remain. The final markup names both rows item0.
    EXPECT_TRUE(measuring.contains(QStringLiteral("<trow name=\"item1\">")));
    EXPECT_TRUE(measuring.contains(QStringLiteral("<trow name=\"item3\">")));
    EXPECT_FALSE(measuring.contains(QStringLiteral("<trow name=\"item2\">")));
    EXPECT_FALSE(measuring.contains(QStringLiteral("<trow name=\"item4\">")));
    // The measuring table is one table with the margins of the layout.
    EXPECT_EQ(script.MeasuringMarkup.filter(QStringLiteral("<table ")).size(), 1);

    // The measured heights are tied to the entries themselves, so the second one belongs to the
    // third entry of the list.
    ASSERT_EQ(script.RowHeights().size(), 2u);
    EXPECT_EQ(script.RowHeights()[0].first, Month(4)->GetItems()->GetTypedItem(0));
    EXPECT_EQ(script.RowHeights()[1].first, third);
    EXPECT_GT(script.RowHeights()[0].second, 0);
    EXPECT_GT(script.RowHeights()[1].second, script.RowHeights()[0].second); // the wrapped description
    EXPECT_GT(script.HeadHeight(), script.RowHeights()[0].second);
    EXPECT_GT(script.SummaryHeight(), 0);
    // A landscape A4 sheet of 209 mm less the layout's top and bottom margins, in 1/100 mm.
    const auto& layout = *Settings()->BookLayout();
    // The renderer counts in hundredths of a millimetre: margins of 10 mm at the top and bottom
    // would give (209 - 20) * 100 = 18900.
    EXPECT_EQ(script.BodyHeight(), (209 - layout.MarginTop() - layout.MarginBottom()) * 100);

    // The final markup: one page, the two entries numbered 0, no bottom padding.
    ASSERT_EQ(Pages(output).size(), 1u);
    EXPECT_EQ(output.filter(QStringLiteral("<trow name=\"item0\">")).size(), 2);
    EXPECT_TRUE(output.filter(QStringLiteral("<page ")).first().contains(QStringLiteral("padding-bottom=\"0mm\"")));
    // The measuring page does keep the bottom margin as padding, in line with the body height
    // checked above.
    EXPECT_TRUE(script.MeasuringMarkup.filter(QStringLiteral("<page ")).first().contains(
        QStringLiteral("padding-bottom=\"%1mm\"").arg(layout.MarginBottom())));
    // The script turns the shared printer and leaves it turned, which the PDF tests depend on when
    // they take their parameters from it.
    EXPECT_EQ(Vcl::Printer()->Orientation(), Vcl::poLandscape);
    EXPECT_EQ(Markuptest::XmllintNoout(BookDocument(output)), 0);
}

// The captions of the head and every cell of the entries and the sums stand in the middle of
// their cells on the printed page: "L.p." and "Opis zdarzenia gospodarczego" in the middle of the
// two head rows they span, "Kontrahent" in the middle of a first head row made tall by the
// research costs' caption, a position number in the middle of a row made tall by its wrapped
// description, "Suma strony" in the middle of its row of two lines.
TEST_F(BookMonthScriptTest, HeadEntryAndSumCellsStandInTheMiddleOfTheirCellsOnThePrintedPage)
{
    Add(4, 1, 10000);
    Add(4, 6, 30000, QStringLiteral("Bardzo długi opis zdarzenia gospodarczego, który zawija się w komórce na "
                                    "kilka wierszy i czyni wiersz wyższym od innych"));
    Add(4, 1, 20000);
    BookMonthTestScript script;
    const QStringList output = Make(script, 4);
    ASSERT_EQ(Pages(output).size(), 1u);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("ksiega.pdf"));
    TPDFParams params;
    // This has to follow Make, which turned the printer to landscape; the width check below would
    // catch an upright page.
    InitPDFParamsFromPrinter(params);
    ASSERT_TRUE(SaveDocumentToPDF(output, target, params, false));
    constexpr int kDpi = 150;
    const QImage page = Testing::PdfPageImage(target, 1, kDpi);
    ASSERT_FALSE(page.isNull());
    ASSERT_GT(page.width(), page.height());

    // The columns of the book of 2016 and later, in shares of the width between the margins.
    const auto& layout = *Settings()->BookLayout();
    // Pixels per millimetre, about 5.9 at 150 dpi. The layout's margins are in millimetres, so the
    // page width is converted before they are taken off.
    const double mm = kDpi / 25.4;
    const double width = page.width() / mm - layout.MarginLeft() - layout.MarginRight();
    struct Column {
        const char* Name;
        double From, Share; // percent
        int InkedCells;
    } columns[] = {
        {"1 (L.p.)", 0, 2.0, 5},                   // head, "1", three entries
        {"4 (Kontrahent)", 14.0, 7.5, 3},          // "Kontrahent", "imię i nazwisko (firma)", "4"
        {"6 (Opis zdarzenia)", 30.25, 7.75, 8},    // head, "6", three entries, three sums
    };
    for (const Column& column : columns) {
        SCOPED_TRACE(column.Name);
        const double left = (layout.MarginLeft() + width * column.From / 100) * mm;
        const double right = left + width * column.Share / 100 * mm;
        // One millimetre is left out on either side so that the vertical grid lines are not taken
        // for ink.
        const std::vector<Testing::TPageCell> cells = Testing::PageColumnCells(page, int(left + mm), int(right - mm));
        int inked = 0;
        for (const Testing::TPageCell& cell : cells) {
            // Empty cells have no ink to centre, so they are passed over; the count after the loop
            // makes sure that no cell with text was missed.
            if (!cell.HasInk())
                continue;
            ++inked;
            // Three pixels at this resolution are about half a millimetre.
            EXPECT_NEAR(cell.InkMiddle(), cell.Middle(), 3.0)
                << "cell " << cell.Top << "-" << cell.Bottom << ", ink " << cell.InkTop << "-" << cell.InkBottom;
        }
        EXPECT_EQ(inked, column.InkedCells);
    }

    // The alignment moves the texts only: the rows measured for breaking the pages keep their
    // heights.
    const QByteArray measuring = BookDocument(script.MeasuringMarkup);
    QByteArray unaligned = measuring;
    unaligned.replace(" valign=\"middle\"", "");
    // Makes sure the attribute was really there to remove; otherwise the comparison of heights
    // would compare the markup with itself.
    ASSERT_NE(unaligned, measuring);
    const QList<int> heights = BookRowHeights(measuring);
    // Three head rows, three entries and three sums.
    EXPECT_EQ(heights.size(), 3 + 3 + 3);
    EXPECT_EQ(BookRowHeights(unaligned), heights);
}

TEST_F(BookMonthScriptTest, TheBooksYearChoosesSixteenOrEighteenColumns)
{
    struct Case {
        int Year;
        int Columns;
        const char* LastNumber;
        int SummaryValues;
    };
    // The newer form has 18 columns but its last number is 17, so the columns and the printed
    // numbers are checked separately. It also has a ninth summary value, the research costs.
    for (const Case& c : {Case{2015, 16, "16", 8}, Case{2016, 18, "17", 9}}) {
        MakeBook(c.Year);
        TBookItem* item = Add(7, 9, 123456);
        item->ResearchDescription.SetValue(QStringLiteral("Badania <nowe>"));
        item->Remarks.SetValue(QStringLiteral("uwaga"));
        BookMonthTestScript script;
        const QStringList output = Make(script, 7);
        const QString head = output.filter(QStringLiteral("<table ")).first();
        // All the column definitions stand on the line that opens the table, so counting there
        // gives the table's width in columns.
        EXPECT_EQ(head.count(QStringLiteral("<col ")), c.Columns) << c.Year;
        const QString hdr3 = output.filter(QStringLiteral("<trow name=\"hdr3\">")).first();
        // The line found holds the whole head, with the numbered row at its end, so its last cell
        // carries the highest number.
        EXPECT_TRUE(hdr3.endsWith(QStringLiteral(">%1</tcell></trow>").arg(QLatin1String(c.LastNumber))));
        const QByteArray row = Folioviewscript::MarkupLineBytes(output.filter(QStringLiteral("<trow name=\"item0\">")).first());
        // Every cell of an entry is written, even an empty one, so the cells must match the
        // columns one for one.
        EXPECT_EQ(row.count("<tcell>"), c.Columns) << row.constData();
        const QStringList summary = output.filter(QStringLiteral("<trow name=\"summary3\""));
        EXPECT_EQ(int(BookAmounts(summary.first()).size()), c.SummaryValues);
        if (c.Year == 2016) {
            // The literal is split after the no-break space because a hexadecimal escape takes in
            // every hex digit that follows, and "234" would become part of it.
            EXPECT_TRUE(row.contains("<text valign=\"middle\">Badania &lt;nowe&gt;</text></tcell><tcell><text "
                                     "valign=\"middle\">1\xC2\xA0" "234,56</text>"));
            EXPECT_TRUE(head.contains(QStringLiteral("<col width=\"7.50%\" textalign=\"left\" />")));
        } else {
            // The older form has no place for the research description, so the text must not
            // appear although the entry has one.
            EXPECT_FALSE(row.contains("Badania"));
            EXPECT_TRUE(head.contains(QStringLiteral("<col width=\"10.0%\" textalign=\"left\" />")));
        }
    }
}

TEST_F(BookMonthScriptTest, AnItemRowLeavesZeroAmountsEmpty)
{
    MakeBook(2015);
    TBookItem* item = Add(3, 2, 5050, QStringLiteral("Odsetki"));
    item->GetCustomer()->Name.SetValue(QStringLiteral("Bank"));
    item->GetCustomer()->Address.SetValue(QStringLiteral("Warszawa"));
    BookMonthTestScript script;
    script.SetBookMonth(Month(3));
    QStringList output = Make(script, 3);
    const QByteArray row = Folioviewscript::MarkupLineBytes(output.filter(QStringLiteral("<trow name=\"item0\">")).first());
    const QByteArray empty = "<tcell><text valign=\"middle\"></text></tcell>";
    const QByteArray fifty = "<tcell><text valign=\"middle\">50,50</text></tcell>";
    // Six text cells and ten amounts make the 16 columns. Account 2 is other revenues, so 50,50
    // stands there and again in the total revenues, and the remaining amounts are blank rather
    // than 0,00.
    EXPECT_EQ(row, "<trow name=\"item0\"><tcell><text valign=\"middle\">1</text></tcell>"
                   "<tcell><text valign=\"middle\">03-03-2015</text></tcell>"
                   "<tcell><text valign=\"middle\">FV/1</text></tcell>"
                   "<tcell><text valign=\"middle\">Bank</text></tcell>"
                   "<tcell><text valign=\"middle\">Warszawa</text></tcell>"
                   "<tcell><text valign=\"middle\">Odsetki</text></tcell>" +
                       empty + fifty + fifty + empty + empty + empty + empty + empty + empty + empty + "</trow>");
}

TEST_F(BookMonthScriptTest, SummaryRowsComeFromTheLedgersTotalsInEveryForm)
{
    // Earlier months: 100,00 of sales in January, 7,00 of research in February.
    Add(1, 1, 10000);
    Add(2, 9, 700);
    TBookItem* a = Add(3, 1, 1000);
    TBookItem* stock = Add(3, 3, 99900);
    // The 999,00 of the stock-taking would go to the goods column, so a goods sum other than zero
    // means it was counted.
    stock->StockTaking.SetValue(true);
    TBookItem* b = Add(3, 6, 250);
    TBookItem* c = Add(3, 2, 3);
    TBookItem* d = Add(3, 1, 123456789); // a million and more

    BookMonthTestScript script;
    script.SetBookMonth(Month(3));
    // Cells: sales, other revenues, total revenues, goods, side costs, wages, other expenses,
    // total expenses, research.
    using Row = std::vector<qint64>;
    struct Case {
        const char* Name;
        TBookItem* First;
        TBookItem* Last;
        bool Measuring;
        Row Summary1, Summary2, Summary3;
    };
    // In every case the third row is the first plus the second. On the first page sales are 10,00,
    // with 100,00 carried from January, making 110,00. The measuring case takes the whole month as
    // its page sum, 10,00 + 1 234 567,89 = 1 234 577,89. A range without an end gives a page sum
    // of zero and carries everything to date. The 7,00 of research stays out of the total
    // expenses.
    const Case cases[] = {
        {"month", nullptr, nullptr, true, {123457789, 3, 123457792, 0, 0, 0, 250, 250, 0},
         {10000, 0, 10000, 0, 0, 0, 0, 0, 700}, {123467789, 3, 123467792, 0, 0, 0, 250, 250, 700}},
        {"no range", a, nullptr, false, {0, 0, 0, 0, 0, 0, 0, 0, 0},
         {123467789, 3, 123467792, 0, 0, 0, 250, 250, 700}, {123467789, 3, 123467792, 0, 0, 0, 250, 250, 700}},
        {"first page", a, stock, false, {1000, 0, 1000, 0, 0, 0, 0, 0, 0}, {10000, 0, 10000, 0, 0, 0, 0, 0, 700},
         {11000, 0, 11000, 0, 0, 0, 0, 0, 700}},
        {"stock-taking first", stock, c, false, {0, 3, 3, 0, 0, 0, 250, 250, 0}, {11000, 0, 11000, 0, 0, 0, 0, 0, 700},
         {11000, 3, 11003, 0, 0, 0, 250, 250, 700}},
        {"one entry", b, b, false, {0, 0, 0, 0, 0, 0, 250, 250, 0}, {11000, 0, 11000, 0, 0, 0, 0, 0, 700},
         {11000, 0, 11000, 0, 0, 0, 250, 250, 700}},
        {"last page", d, d, false, {123456789, 0, 123456789, 0, 0, 0, 0, 0, 0}, {11000, 3, 11003, 0, 0, 0, 250, 250, 700},
         {123467789, 3, 123467792, 0, 0, 0, 250, 250, 700}},
    };
    for (const Case& k : cases) {
        const QStringList rows = script.SummaryRows(k.First, k.Last, k.Measuring);
        ASSERT_EQ(rows.size(), 3) << k.Name;
        const Row* expected[3] = {&k.Summary1, &k.Summary2, &k.Summary3};
        for (int r = 0; r < 3; ++r) {
            const QString row = QString::fromUtf8(BookLine(rows, r));
            const std::vector<Currency> values = BookAmounts(row);
            std::vector<qint64> grosze;
            // Raw units go back to grosze by the same factor of 100 that BookMoney applies.
            for (Currency v : values)
                grosze.push_back(v.Val / 100);
            EXPECT_EQ(grosze, *expected[r]) << k.Name << " summary" << r + 1;
            // One borderless cell spans the first five columns, so the label falls under the
            // description column.
            EXPECT_TRUE(row.startsWith(QStringLiteral("<trow name=\"summary%1\" height=\"2ln\"><tcell colspan=\"5\" "
                                                      "border-bottom=\"0mm\" border-left=\"0mm\" /><tcell><text "
                                                      "valign=\"middle\">")
                                           .arg(r + 1)));
            // In the 18-column form two empty cells part the total expenses from the research
            // costs, and one more ends the row: 5 + 1 + 8 + 2 + 1 + 1 = 18.
            EXPECT_TRUE(row.endsWith(QStringLiteral("</text></tcell><tcell /><tcell /><tcell><text valign=\"middle\">%1"
                                                    "</text></tcell><tcell /></trow>")
                                         .arg(CurrToDisplayStr(values.back(), 2, true, false))));
        }
    }
    // Zero is written, and a million is grouped with the system's separator, not the texts'.
    const QString month = QString::fromUtf8(BookLine(script.SummaryRows(nullptr, nullptr, true), 0));
    EXPECT_TRUE(month.contains(QStringLiteral(">1\u00A0234\u00A0577,89<"))) << month.toStdString();
    EXPECT_TRUE(month.contains(QStringLiteral(">0,00<")));
    EXPECT_TRUE(month.contains(QStringLiteral(">Suma strony<")));

    // This comes last because BookAmounts understands only the Polish form and could not read
    // these sums. Unusual separators show that the row asks the current settings each time it is
    // written.
    Platform::RegionalSettings regional = Platform::RegionalSettings::Polish();
    regional.ThousandSeparator = u'.';
    regional.DecimalSeparator = u'/';
    Platform::SetRegionalSettings(regional);
    const QString other = QString::fromUtf8(BookLine(script.SummaryRows(nullptr, nullptr, true), 0));
    EXPECT_TRUE(other.contains(QStringLiteral(">1.234.577/89<"))) << other.toStdString();
}

TEST_F(BookMonthScriptTest, SixteenColumnSummaryRowsEndWithTwoEmptyCells)
{
    MakeBook(2015);
    Add(6, 1, 100);
    BookMonthTestScript script;
    script.SetBookMonth(Month(6));
    const QStringList rows = script.SummaryRows(nullptr, nullptr, false);
    ASSERT_EQ(rows.size(), 3);
    // Without a range everything counts as carried, so the month's only sale of 1,00 is in the
    // second row. The cells fill the older form: 5 + 1 + 8 + 2 = 16.
    EXPECT_EQ(BookLine(rows, 1),
              "<trow name=\"summary2\" height=\"2ln\"><tcell colspan=\"5\" border-bottom=\"0mm\" border-left=\"0mm\" />"
              "<tcell><text valign=\"middle\">Przeniesienie z poprzedniej strony</text></tcell>"
              "<tcell><text valign=\"middle\">1,00</text></tcell><tcell><text valign=\"middle\">0,00</text></tcell>"
              "<tcell><text valign=\"middle\">1,00</text></tcell><tcell><text valign=\"middle\">0,00</text></tcell>"
              "<tcell><text valign=\"middle\">0,00</text></tcell><tcell><text valign=\"middle\">0,00</text></tcell>"
              "<tcell><text valign=\"middle\">0,00</text></tcell><tcell><text valign=\"middle\">0,00</text></tcell>"
              "<tcell /><tcell /></trow>");
}

TEST_F(BookMonthScriptTest, APageHeadCarriesTheTitleAndThePageNumberInTheTopMargin)
{
    Settings()->BookLayout()->SetMarginLeft(10);
    Settings()->BookLayout()->SetMarginRight(10);
    Settings()->BookLayout()->SetMarginTop(12);
    Add(9, 1, 100);
    BookMonthTestScript script;
    const QStringList output = Make(script, 9);
    // The margins are put back before the first check, so a failed assertion cannot leave them
    // changed.
    Settings()->BookLayout()->Reset();
    const QString title = QStringLiteral("Podatkowa księga przychodów i rozchodów za miesiąc wrzesień 2016 r. dla "
                                         "Zakład „Łódź” & Syn NIP 526-000-12-46");
    EXPECT_EQ(script.Title(), title);
    const qsizetype at = output.indexOf(QStringLiteral("<div breakable=\"off\">"));
    // The heading is the line just before the page block, so the block must not be the first line
    // of the output.
    ASSERT_GT(at, 0);
    // Of the 297 mm the margins leave 277. The title takes 221 and the page number 55, starting at
    // 10 + 221 = 231, with 1 mm left over in whole millimetres. The letters c, a and d after an
    // escape are written as escapes too, since they would otherwise be read as hex digits.
    EXPECT_EQ(BookLine(output, at - 1).toStdString(),
              "<div position=\"absolute\" top=\"0mm\" left=\"10mm\" width=\"221mm\" height=\"12mm\"><text "
              "valign=\"bottom\">Podatkowa ksi\xC4\x99ga przychod\xC3\xB3w i rozchod\xC3\xB3w za miesi\xC4\x85\x63 "
              "wrzesie\xC5\x84 2016 r. dla Zak\xC5\x82\x61\x64 \xE2\x80\x9E\xC5\x81\xC3\xB3\x64\xC5\xBA\xE2\x80\x9D "
              "&amp; Syn NIP 526-000-12-46&#13;&#10;</text></div><div position=\"absolute\" top=\"0mm\" left=\"231mm\" "
              "width=\"55mm\" height=\"12mm\"><textfield valign=\"bottom\" textalign=\"right\" filltype=\"pagenum\" "
              "fillpattern=\"Strona #&#13;&#10;\"></textfield></div>");
    EXPECT_TRUE(output.filter(QStringLiteral("<page ")).first().contains(QStringLiteral("width=\"297mm\" height=\"209mm\"")));
}

TEST_F(BookMonthScriptTest, AMonthWithoutEntriesPrintsOnePageOfHeadAndTotals)
{
    Add(1, 1, 4200);
    TBookItem* investment = Add(2, 3, 999);
    // An investment is not numbered, so February has an entry in its list and still nothing to
    // print.
    investment->Investment.SetValue(true);
    BookMonthTestScript script;
    const QStringList output = Make(script, 2);
    const auto pages = Pages(output);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(ItemRows(pages[0]), 0);
    EXPECT_EQ(pages[0].filter(QStringLiteral("<trow name=\"hdr")).size(), 1); // the three rows are one line
    const QStringList summaries = pages[0].filter(QStringLiteral("<trow name=\"summary"));
    ASSERT_EQ(summaries.size(), 3);
    // The page itself sums to nine zeros, while January's 42,00 of sales appears both as carried
    // and as the total to date.
    EXPECT_EQ(BookAmounts(summaries[0]), std::vector<Currency>(9, Currency()));
    EXPECT_EQ(BookAmounts(summaries[1])[0], BookMoney(4200));
    EXPECT_EQ(BookAmounts(summaries[2])[0], BookMoney(4200));
    EXPECT_EQ(Markuptest::XmllintNoout(BookDocument(output)), 0);
}

TEST_F(BookMonthScriptTest, WithoutTheRendererTheOutputIsEmptyWithoutAWord)
{
    Add(1, 1, 100);
    // Unloads the renderer, so the rows cannot be measured. The script must then clear the list
    // without throwing.
    Folioviewer::FreeFolioviewer();
    BookMonthTestScript script;
    QStringList output{QStringLiteral("stale")};
    script.SetBookMonth(Month(1));
    EXPECT_NO_THROW(script.Make(output));
    EXPECT_TRUE(output.isEmpty());
}

TEST_F(BookMonthScriptTest, AMeasuringThatFoundNoHeadSummaryOrPageLeavesTheOutputEmptyWithoutAWord)
{
    struct Case {
        const char* Name;
        std::int32_t Head, Summary, Body;
    };
    // Each case sets one measurement to zero. Without the head the room would even grow to 150 - 0
    // - 20 = 130, enough for the row of 10, so it is the missing measurement that has to stop the
    // run and not a lack of room.
    const Case cases[] = {{"no head rows", 0, 20, 150}, {"no summary rows", 30, 0, 150}, {"no page", 30, 20, 0}};
    for (const Case& c : cases) {
        MakeBook(2016);
        Add(5, 1, 700);
        BookMonthTestScript script;
        script.Canned = true;
        script.CannedHead = c.Head;
        script.CannedSummary = c.Summary;
        script.CannedBody = c.Body;
        script.CannedHeights = {10};
        script.LoadPageLayout(*Settings());
        script.SetBookMonth(Month(5));
        QStringList output{QStringLiteral("stale")};
        EXPECT_NO_THROW(script.Make(output)) << c.Name;
        EXPECT_TRUE(output.isEmpty()) << c.Name;
        EXPECT_FALSE(script.Measuring()) << c.Name;
    }
}

TEST_F(BookMonthScriptTest, ALongMonthAsPdfCarriesEveryPagesTotalsOverToTheNext)
{
    Add(1, 1, 50000);
    Add(1, 6, 1234);
    // With seven accounts in turn all nine sums move, directly or through the two totals.
    const unsigned accounts[] = {1, 2, 3, 4, 5, 6, 9};
    for (int i = 0; i < 200; ++i) {
        QString description = QStringLiteral("Zakup materiałów biurowych i usług nr %1").arg(i + 1);
        // The description gets up to three extra phrases, so row heights vary and pages hold
        // different numbers of entries.
        for (int k = 0; k < i % 4; ++k)
            description += QStringLiteral(" wraz z dostawą, montażem i szkoleniem personelu");
        TBookItem* item = Add(8, accounts[i % 7], 1000 + i * 37, description);
        // Twelve of the 200 entries, 5, 22, 39 and so on by index, become stock-takings that print
        // but must not be summed.
        if (i % 17 == 5)
            item->StockTaking.SetValue(true);
    }
    BookMonthTestScript script;
    const QStringList output = Make(script, 8);
    ASSERT_FALSE(output.isEmpty());
    const auto pages = Pages(output);
    ASSERT_GT(pages.size(), 3u);

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("ksiega.pdf"));
    TPDFParams params;
    InitPDFParamsFromPrinter(params);
    ASSERT_TRUE(SaveDocumentToPDF(output, target, params, false));
    const QString text = Testing::RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), target,
                                                                             QStringLiteral("-")});
    // The tool ends each page with a form feed, which leaves an empty piece after the last one;
    // blank pieces at the end are dropped before counting.
    QStringList pdfPages = text.split(u'\f');
    while (!pdfPages.isEmpty() && pdfPages.last().trimmed().isEmpty())
        pdfPages.removeLast();
    // Equal counts mean that no page block ran over onto a second sheet, so the measured heights
    // agree with the printed ones.
    ASSERT_EQ(std::size_t(pdfPages.size()), pages.size());

    std::vector<Currency> previousToDate;
    for (qsizetype p = 0; p < pdfPages.size(); ++p) {
        const QString& page = pdfPages[p];
        EXPECT_EQ(page.count(QStringLiteral("Suma strony")), 1) << "page " << p + 1;
        EXPECT_TRUE(page.contains(QStringLiteral("Strona %1").arg(p + 1))) << "page " << p + 1;
        // Reading starts at the label of the first sum, which keeps the amounts of the entries
        // out: three rows of nine values are 27.
        const std::vector<Currency> sums = BookAmounts(page.mid(page.indexOf(QStringLiteral("Suma strony"))));
        ASSERT_EQ(sums.size(), 27u) << "page " << p + 1;
        const std::vector<Currency> pageSum(sums.begin(), sums.begin() + 9);
        const std::vector<Currency> carried(sums.begin() + 9, sums.begin() + 18);
        const std::vector<Currency> toDate(sums.begin() + 18, sums.end());
        for (std::size_t c = 0; c < 9; ++c)
            EXPECT_EQ(toDate[c], carried[c] + pageSum[c]) << "page " << p + 1 << " cell " << c + 1;
        // The first page carries what January left, 500,00 of sales. Each later page must carry
        // exactly the totals to date of the page before it.
        if (p == 0)
            EXPECT_EQ(carried[0], BookMoney(50000));
        else
            EXPECT_EQ(carried, previousToDate) << "page " << p + 1;
        previousToDate = toDate;
    }
    const Qmdataspace::TBookMonth& month = *Month(8);
    // The order is that of the summary cells, so the last printed totals can be compared with the
    // ledger's own figures as a whole.
    const std::vector<Currency> ledger = {month.GetSalesToDate(),         month.GetOtherRevenuesToDate(),
                                          month.GetTotalRevenuesToDate(), month.GetGoodsPurchasesToDate(),
                                          month.GetSideCostsToDate(),     month.GetWagesToDate(),
                                          month.GetOtherExpensesToDate(), month.GetTotalExpensesToDate(),
                                          month.GetResearchCostsToDate()};
    EXPECT_EQ(previousToDate, ledger);
}

} // namespace
