#include "printing/documents/bookmonthscript.h"

#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/pagelayoutparams.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/customer.h"
#include "platform/vcl/printer.h"
#include "printing/markup/folioviewer.h"
#include "printing/markup/folioviewscript.h"
#include "printing/markup/markuplines.h"

#include <QPrinter>

#include <algorithm>
#include <array>
#include <cmath>

using Folioviewscript::StrForRenderW;
using Qmdataspace::TBookItem;
using Qmdataspace::TBookMonth;

namespace {

// One column of the book's table: its width as written and its alignment.
struct BookMonthColumn {
    const char* Width;
    const char* Align;
};

constexpr BookMonthColumn kBookMonthColumns16[] = {
    {"2.5", "center"}, {"6.5", "center"}, {"6.5", "center"}, {"8.5", "left"},   {"10.0", "left"},  {"6.5", "left"},
    {"5.75", "right"}, {"5.75", "right"}, {"5.75", "right"}, {"5.75", "right"}, {"5.75", "right"}, {"5.75", "right"},
    {"5.75", "right"}, {"5.75", "right"}, {"5.75", "right"}, {"7.5", "left"},
};

constexpr BookMonthColumn kBookMonthColumns18[] = {
    {"2.0", "center"}, {"6.0", "center"}, {"6.0", "center"}, {"7.50", "left"}, {"8.75", "left"}, {"7.75", "left"},
    {"5.0", "right"},  {"5.0", "right"},  {"5.0", "right"},  {"5.0", "right"}, {"5.0", "right"}, {"5.0", "right"},
    {"5.0", "right"},  {"5.0", "right"},  {"5.0", "right"},  {"6.0", "left"},  {"5.0", "right"}, {"6.0", "left"},
};

// The money cells of the summary rows, book columns 7 to 14 and 16: the month's total, the
// month to date, an entry's own amount and the entry to date.
struct BookMonthSumCell {
    unsigned Kind;
    Currency (TBookMonth::*Month)() const;
    Currency (TBookMonth::*MonthToDate)() const;
    Currency (TBookItem::*Amount)() const;
    Currency (TBookItem::*ToDate)() const;
};

constexpr BookMonthSumCell kBookMonthSumCells[] = {
    {Qmdataspace::akSales, &TBookMonth::GetSales, &TBookMonth::GetSalesToDate, &TBookItem::GetSalesAmount, &TBookItem::GetSalesToDate},
    {Qmdataspace::akOtherRevenues, &TBookMonth::GetOtherRevenues, &TBookMonth::GetOtherRevenuesToDate, &TBookItem::GetOtherRevenuesAmount,
     &TBookItem::GetOtherRevenuesToDate},
    {Qmdataspace::akTotalRevenues, &TBookMonth::GetTotalRevenues, &TBookMonth::GetTotalRevenuesToDate, &TBookItem::GetTotalRevenuesAmount,
     &TBookItem::GetTotalRevenuesToDate},
    {Qmdataspace::akGoodsPurchases, &TBookMonth::GetGoodsPurchases, &TBookMonth::GetGoodsPurchasesToDate, &TBookItem::GetGoodsPurchasesAmount,
     &TBookItem::GetGoodsPurchasesToDate},
    {Qmdataspace::akSideCosts, &TBookMonth::GetSideCosts, &TBookMonth::GetSideCostsToDate, &TBookItem::GetSideCostsAmount,
     &TBookItem::GetSideCostsToDate},
    {Qmdataspace::akWages, &TBookMonth::GetWages, &TBookMonth::GetWagesToDate, &TBookItem::GetWagesAmount, &TBookItem::GetWagesToDate},
    {Qmdataspace::akOtherExpenses, &TBookMonth::GetOtherExpenses, &TBookMonth::GetOtherExpensesToDate, &TBookItem::GetOtherExpensesAmount,
     &TBookItem::GetOtherExpensesToDate},
    {Qmdataspace::akTotalExpenses, &TBookMonth::GetTotalExpenses, &TBookMonth::GetTotalExpensesToDate, &TBookItem::GetTotalExpensesAmount,
     &TBookItem::GetTotalExpensesToDate},
    {Qmdataspace::akResearchCosts, &TBookMonth::GetResearchCosts, &TBookMonth::GetResearchCostsToDate, &TBookItem::GetResearchCostsAmount,
     &TBookItem::GetResearchCostsToDate},
};

// A figure as the printouts write amounts: two decimals, the system's separators, no plus sign.
QByteArray BookMonthAmount(Currency value)
{
    return StrForRenderW(CurrToDisplayStr(value, 2, true, false));
}

// An amount cell of an entry: empty for nothing.
QByteArray BookMonthItemAmount(Currency value)
{
    return value == Currency() ? QByteArray() : BookMonthAmount(value);
}

QByteArray BookMonthCaptionCell(const char* attributes, const QString& caption)
{
    return QByteArrayLiteral("<tcell ") + attributes + R"(><text valign="middle">)" + StrForRenderW(caption) +
           "</text></tcell>";
}

QByteArray BookMonthNumberCell(int number, int layout)
{
    const QByteArray text = StrForRenderW(QString::number(number));
    if (number <= 3)
        return "<tcell>" + text + "</tcell>";
    if (layout == 2 && number == 16)
        return R"(<tcell textalign="center" colspan="2">)" + text + "</tcell>";
    return R"(<tcell textalign="center">)" + text + "</tcell>";
}

// The renderer's property of a node as an integer; 0 when the node has none.
int BookMonthNodeInt(std::uint32_t object, std::uint32_t node, const char* name)
{
    const std::int32_t index = Folioviewer::Folioview_FindPropertyIndex(object, node, name);
    if (index < 0)
        return 0;
    char buffer[256] = {};
    if (!Folioviewer::Folioview_GetPropertyValue(object, node, std::uint32_t(index), buffer, 255))
        return 0;
    return TextToInt(QString::fromUtf8(buffer));
}

bool BookMonthKeepPaginating(PAGEBREAKPARAMS*)
{
    return true;
}

// Frees the measuring pass's render object on every path.
class BookMonthRenderObject {
public:
    BookMonthRenderObject()
        : FHandle(Folioviewer::Folioview_CreateObject())
    {
    }
    ~BookMonthRenderObject()
    {
        if (FHandle)
            Folioviewer::Folioview_FreeObject(FHandle);
    }
    BookMonthRenderObject(const BookMonthRenderObject&) = delete;
    BookMonthRenderObject& operator=(const BookMonthRenderObject&) = delete;
    std::uint32_t Handle() const { return FHandle; }

private:
    std::uint32_t FHandle;
};

// The month cannot be laid out: Make ends with an empty printout, which the printing then
// makes nothing of, without a word. Raised only inside Make and caught there.
struct BookMonthNoLayout {};

[[noreturn]] void BookMonthMeasuringFailed()
{
    throw BookMonthNoLayout{};
}

} // namespace

// The same sums as TBookItem::GetToDateTotal: the totals of the book's earlier months, then the
// counted entries of the month whose position is not above the entry's, here summed once in
// order of position so that each entry's figure is a look-up.
struct TBookMonthScript::TToDateTotals {
    static constexpr unsigned kKinds = Qmdataspace::akResearchCosts + 1;
    using Sums = std::array<Currency, kKinds>;

    explicit TToDateTotals(const TBookMonth& month)
        : Month(&month)
    {
        if (const Qmdataspace::TBook* book = month.GetBook())
            if (const Qmdataspace::TBookMonthsList* months = book->GetMonths())
                for (unsigned i = 0; i < months->GetCount(); ++i) {
                    const TBookMonth* other = months->GetTypedItem(i);
                    if (other && !other->IsDeleted() && other->MonthNumber.GetValue() < month.MonthNumber.GetValue())
                        for (unsigned kind = 1; kind < kKinds; ++kind)
                            Earlier[kind] += other->GetKindSum(kind);
                }
        std::vector<const TBookItem*> counted;
        const Qmdataspace::TBookItemsList* items = month.GetItems();
        for (unsigned i = 0; items && i < items->GetCount(); ++i) {
            const TBookItem* item = items->GetTypedItem(i);
            if (item && !item->IsDeleted() && item->IsCounted())
                counted.push_back(item);
        }
        std::stable_sort(counted.begin(), counted.end(), [](const TBookItem* a, const TBookItem* b) {
            return a->Position.GetValue() < b->Position.GetValue();
        });
        Sums running{};
        for (const TBookItem* item : counted) {
            for (unsigned kind = 1; kind < kKinds; ++kind)
                running[kind] += item->GetKindAmount(kind);
            Positions.push_back(item->Position.GetValue());
            Running.push_back(running);
        }
    }

    Currency Of(const TBookItem& item, unsigned kind) const
    {
        const auto end = std::upper_bound(Positions.begin(), Positions.end(), item.Position.GetValue());
        const auto count = std::size_t(end - Positions.begin());
        return count == 0 ? Earlier[kind] : Earlier[kind] + Running[count - 1][kind];
    }

    const TBookMonth* Month;
    Sums Earlier{};
    std::vector<std::int32_t> Positions;  // of the counted entries, ascending
    std::vector<Sums> Running;            // the counted entries' sums up to each of them
};

TBookMonthScript::TBookMonthScript() = default;

TBookMonthScript::~TBookMonthScript() = default;

void TBookMonthScript::LoadPageLayout(const TMySettings& settings)
{
    FPageLayout->Assign(*settings.BookLayout());
}

int TBookMonthScript::ColumnLayout() const
{
    const int version = FBookMonth->GetTaxScaleVersion();
    return version == 1 || version == 2 ? version : 0;
}

void TBookMonthScript::Make(QStringList& output)
{
    Vcl::Printer()->SetOrientation(Vcl::poLandscape);
    BeginOutput(output);
    SetMetrics();
    ApplyPageLayout();

    const Qmdataspace::TBook* book = FBookMonth->GetBook();
    const Qmdataspace::TCompany* company = book ? book->GetCompany() : nullptr;
    FTitle = QStringLiteral("Podatkowa księga przychodów i rozchodów za miesiąc ") +
             QDX_GetListItemW2("NUMBERS", "Months", FBookMonth->MonthNumber.GetValue() - 1) + u' ' +
             QString::number(book ? book->Year.GetValue() : 0) + QStringLiteral(" r. dla ") +
             (company ? company->GetDisplayName() : QString()) + QStringLiteral(" NIP ") +
             (company ? company->Nip.GetValue() : QString());

    const auto endEmpty = [this] {
        FMeasuring = false;
        FToDateTotals.reset();
        FOutput->clear();
    };
    try {
        WriteMeasuringPass();
        Measure();
        WritePagedPass();
    } catch (const BookMonthNoLayout&) {
        endEmpty();
    } catch (...) {
        endEmpty();
        throw;
    }
}

void TBookMonthScript::WriteMeasuringPass()
{
    FMeasuring = true;
    DefineStyles();
    GenerateHeader();
    GeneratePages();
    GenerateFooter();
}

void TBookMonthScript::Measure()
{
    FRowHeights.clear();
    FHeadHeight = FSummaryHeight = FBodyHeight = 0;
    if (!Folioviewer::IsFolioviewerBound())
        BookMonthMeasuringFailed();

    const QByteArray markup = Folioviewscript::JoinMarkupLines(*FOutput);
    FOLIOVIEW params{};
    params.lpXMLBuffer = markup.constData();
    params.nXMLBufferSize = std::uint32_t(markup.size());
    // The layout takes its sheet and resolution from the printer; it needs no canvas to measure.
    QPrinter* device = Vcl::Printer()->Device();
    params.hDevice = device ? static_cast<QPaintDevice*>(device) : nullptr;
    params.lpPageBreakProc = &BookMonthKeepPaginating;

    BookMonthRenderObject renderer;
    if (!Folioviewer::Folioview_LoadXML(renderer.Handle(), &params) ||
        !Folioviewer::Folioview_BuildTree(renderer.Handle(), &params) ||
        !Folioviewer::Folioview_Paginate(renderer.Handle(), &params))
        BookMonthMeasuringFailed();
    CollectMeasurements(renderer.Handle(), 1);
    if (FHeadHeight == 0 || FSummaryHeight == 0 || FBodyHeight == 0)
        BookMonthMeasuringFailed();
}

Currency TBookMonthScript::EntryToDate(const TBookItem* item, unsigned kind, Currency (TBookItem::*toDate)() const) const
{
    if (FToDateTotals && item->GetMonth() == FToDateTotals->Month)
        return FToDateTotals->Of(*item, kind);
    return (item->*toDate)();
}

void TBookMonthScript::WritePagedPass()
{
    FMeasuring = false;
    FOutput->clear();
    // The pages break where the measurements say, so the final page keeps no bottom margin of
    // its own: the room below the last row is what the measured page height left.
    const quint32 bottom = FMarginBottom;
    FMarginBottom = 0;
    GenerateHeader();
    FMarginBottom = bottom;
    FToDateTotals = std::make_unique<TToDateTotals>(*FBookMonth);
    GeneratePages();
    FToDateTotals.reset();
    GenerateFooter();
}

void TBookMonthScript::DefineStyles()
{
    FStyles.clear();
    Folioviewscript::AppendMarkupLine(FStyles, R"(<class name="table" border-top="0.1mm" border-right="0.1mm" />)");
    Folioviewscript::AppendMarkupLine(FStyles,
                                      R"(<class name="tcell" border-bottom="0.1mm" border-left="0.1mm" padding="0.15ln" />)");
}

void TBookMonthScript::GenerateTableHead()
{
    const int layout = ColumnLayout();
    if (layout == 0)
        return;
    QByteArray columns = R"(<table transparent="on"><columns>)";
    const auto addColumns = [&columns](const auto& table) {
        for (const BookMonthColumn& column : table)
            columns += QByteArrayLiteral(R"(<col width=")") + column.Width + R"(%" textalign=")" + column.Align +
                       R"(" />)";
    };
    if (layout == 1)
        addColumns(kBookMonthColumns16);
    else
        addColumns(kBookMonthColumns18);
    columns += "</columns>";
    AppendLine(columns);

    constexpr const char* kSpan2 = R"(rowspan="2")";
    constexpr const char* kCentered = R"(textalign="center")";
    QByteArray head = R"(<trow name="hdr1">)";
    head += BookMonthCaptionCell(kSpan2, QStringLiteral("L.p."));
    head += BookMonthCaptionCell(kSpan2, QStringLiteral("Data zdarzenia gospodarczego"));
    head += BookMonthCaptionCell(kSpan2, QStringLiteral("Nr dowodu księgowego"));
    head += BookMonthCaptionCell(R"(colspan="2" textalign="center")", QStringLiteral("Kontrahent"));
    head += BookMonthCaptionCell(R"(rowspan="2" textalign="center")", QStringLiteral("Opis zdarzenia gospodarczego"));
    head += BookMonthCaptionCell(R"(colspan="3" textalign="center")", QStringLiteral("Przychód"));
    head += BookMonthCaptionCell(R"(rowspan="2" textalign="center")",
                                 QStringLiteral("Zakup towarów handlowych i materiałów wg cen zakupu"));
    head += BookMonthCaptionCell(R"(rowspan="2" textalign="center")", QStringLiteral("Koszty uboczne zakupu"));
    head += BookMonthCaptionCell(R"(colspan="4" textalign="center")", QStringLiteral("Wydatki (koszty)"));
    if (layout == 2)
        head += BookMonthCaptionCell(R"(colspan="2" textalign="center")",
                                     QStringLiteral("Koszty działalności badawczo-rozwojowej, o których mowa w art. "
                                                    "26e ustawy o podatku dochodowym"));
    head += BookMonthCaptionCell(R"(rowspan="2" textalign="center")", QStringLiteral("Uwagi"));
    head += R"(</trow><trow name="hdr2">)";
    for (const char16_t* caption :
         {u"imię i nazwisko (firma)", u"adres", u"wartość sprzedanych towarów i usług", u"pozostałe przychody",
          u"razem przychód (7+8)", u"wynagrodzenia w gotówce i naturze", u"pozostałe wydatki",
          u"razem wydatki (12+13)"})
        head += BookMonthCaptionCell(kCentered, QString::fromUtf16(caption));
    head += "<tcell />";
    if (layout == 2) {
        head += BookMonthCaptionCell(kCentered, QStringLiteral("opis kosztu"));
        head += BookMonthCaptionCell(kCentered, QStringLiteral("wartość"));
    }
    head += R"(</trow><trow name="hdr3">)";
    const int bookColumns = layout == 1 ? 16 : 17;
    for (int number = 1; number <= bookColumns; ++number)
        head += BookMonthNumberCell(number, layout);
    head += "</trow>";
    AppendLine(head);
}

void TBookMonthScript::GenerateItemRow(TBookItem* item, std::uint32_t number)
{
    const int layout = ColumnLayout();
    if (layout == 0)
        return;
    QByteArray row = R"(<trow name="item)" + QByteArray::number(number) + R"(">)";
    const auto cell = [&row](const QByteArray& text) {
        row += R"(<tcell><text valign="middle">)";
        row += text;
        row += "</text></tcell>";
    };
    const Qmdataspace::TCustomer* customer = item->GetCustomer();
    cell(QByteArray::number(item->Position.GetValue()));
    cell(StrForRenderW(DateToDisplayStr(item->EventDate.GetValue(), false)));
    cell(StrForRenderW(item->DocumentNumber.GetValue()));
    cell(StrForRenderW(customer ? customer->Name.GetValue() : QString()));
    cell(StrForRenderW(customer ? customer->Address.GetValue() : QString()));
    cell(StrForRenderW(item->Description.GetValue()));
    for (std::size_t c = 0; c < 8; ++c)
        cell(BookMonthItemAmount((item->*kBookMonthSumCells[c].Amount)()));
    cell(BookMonthItemAmount(item->FreeColumn.GetValue()));
    if (layout == 2) {
        cell(StrForRenderW(item->ResearchDescription.GetValue()));
        cell(BookMonthItemAmount(item->GetResearchCostsAmount()));
    }
    cell(StrForRenderW(item->Remarks.GetValue()));
    row += "</trow>";
    AppendLine(row);
}

void TBookMonthScript::GenerateSummaryRows(TBookItem* first, TBookItem* last)
{
    const int layout = ColumnLayout();
    if (layout == 0)
        return;
    const std::size_t cells = layout == 1 ? 8 : 9;
    const bool pageRange = !FMeasuring && first && last;
    QByteArray rows[3];
    const char* const captions[3] = {"Suma strony", "Przeniesienie z poprzedniej strony", "Razem od początku roku"};
    for (int r = 0; r < 3; ++r)
        rows[r] = R"(<trow name="summary)" + QByteArray::number(r + 1) +
                  R"(" height="2ln"><tcell colspan="5" border-bottom="0mm" border-left="0mm" /><tcell><text valign="middle">)" +
                  StrForRenderW(QString::fromUtf8(captions[r]));
    for (std::size_t c = 0; c < cells; ++c) {
        const BookMonthSumCell& cell = kBookMonthSumCells[c];
        // Nothing is carried from page to page: every figure comes from the ledger's totals, so a
        // page depends only on the month and on its first and last entry.
        Currency values[3];
        if (FMeasuring) {
            const Currency month = (FBookMonth->*cell.Month)();
            const Currency toDate = (FBookMonth->*cell.MonthToDate)();
            values[0] = month, values[1] = toDate - month, values[2] = toDate;
        } else if (!pageRange) {
            const Currency toDate = (FBookMonth->*cell.MonthToDate)();
            values[1] = toDate, values[2] = toDate;
        } else {
            const Currency firstToDate = EntryToDate(first, cell.Kind, cell.ToDate);
            const Currency lastToDate = EntryToDate(last, cell.Kind, cell.ToDate);
            const Currency own = first->IsCounted() ? (first->*cell.Amount)() : Currency();
            values[0] = lastToDate - firstToDate + own, values[1] = firstToDate - own, values[2] = lastToDate;
        }
        const QByteArray separator = c == 8 ? QByteArrayLiteral(R"(</text></tcell><tcell /><tcell /><tcell><text valign="middle">)")
                                            : QByteArrayLiteral(R"(</text></tcell><tcell><text valign="middle">)");
        for (int r = 0; r < 3; ++r)
            rows[r] += separator + BookMonthAmount(values[r]);
    }
    const QByteArray end = layout == 1 ? QByteArrayLiteral("</text></tcell><tcell /><tcell /></trow>")
                                       : QByteArrayLiteral("</text></tcell><tcell /></trow>");
    for (QByteArray& row : rows)
        AppendLine(row + end);
}

QByteArray TBookMonthScript::PageHead() const
{
    const qint64 width = std::max<qint64>(0, qint64(FPageWidth) - FMarginLeft - FMarginRight);
    const qint64 title = qint64(std::floor(double(width) * 0.8));
    const qint64 number = qint64(std::floor(double(width) * 0.2));
    const QByteArray left = QByteArray::number(FMarginLeft);
    const QByteArray top = QByteArray::number(FMarginTop);
    return R"(<div position="absolute" top="0mm" left=")" + left + R"(mm" width=")" + QByteArray::number(title) +
           R"(mm" height=")" + top + R"(mm"><text valign="bottom">)" + StrForRenderW(FTitle + QStringLiteral("\r\n")) +
           R"(</text></div><div position="absolute" top="0mm" left=")" + QByteArray::number(FMarginLeft + title) +
           R"(mm" width=")" + QByteArray::number(number) + R"(mm" height=")" + top +
           R"(mm"><textfield valign="bottom" textalign="right" filltype="pagenum" fillpattern=")" +
           StrForRenderW(QStringLiteral("Strona #\r\n")) + R"("></textfield></div>)";
}

void TBookMonthScript::GeneratePages()
{
    if (FMeasuring) {
        GenerateTableHead();
        const Qmdataspace::TBookItemsList* items = FBookMonth->GetItems();
        for (unsigned i = 0; items && i < items->GetCount(); ++i) {
            TBookItem* item = items->GetTypedItem(i);
            if (item && item->IsNotDeleted() && item->IsNumbered())
                GenerateItemRow(item, i + 1);
        }
        GenerateSummaryRows(nullptr, nullptr);
        AppendLine("</table>");
        return;
    }

    AppendLine(PageHead());
    if (FRowHeights.empty()) {
        AppendLine(R"(<div breakable="off">)");
        GenerateTableHead();
        GenerateSummaryRows(nullptr, nullptr);
        AppendLine("</table>");
        AppendLine("</div>");
        return;
    }
    // The room a page keeps for entries; a row stays on the page only when something is left
    // free after it, while the first row of a page needs no more than the room itself.
    const std::int64_t room = std::int64_t(FBodyHeight) - FHeadHeight - FSummaryHeight;
    std::int64_t left = 0;
    TBookItem* first = nullptr;
    for (std::size_t i = 0; i < FRowHeights.size(); ++i) {
        const auto& [item, height] = FRowHeights[i];
        left -= height;
        if (i == 0 || left <= 0) {
            if (i > 0) {
                GenerateSummaryRows(first, FRowHeights[i - 1].first);
                AppendLine("</table>");
                AppendLine("</div>");
            }
            AppendLine(R"(<div breakable="off">)");
            GenerateTableHead();
            left = room - height;
            // A row that fits on no page leaves the whole printout empty.
            if (left < 0)
                BookMonthMeasuringFailed();
            first = item;
        }
        GenerateItemRow(item, 0);
    }
    GenerateSummaryRows(first, FRowHeights.back().first);
    AppendLine("</table>");
    AppendLine("</div>");
}

void TBookMonthScript::CollectMeasurements(std::uint32_t object, std::uint32_t node)
{
    switch (Folioviewer::Folioview_GetNodeType(object, node)) {
    case Folioview_NodeRow: {
        const std::int32_t index = Folioviewer::Folioview_FindPropertyIndex(object, node, "name");
        if (index < 0)
            break;
        char buffer[256] = {};
        if (!Folioviewer::Folioview_GetPropertyValue(object, node, std::uint32_t(index), buffer, 255))
            break;
        const QByteArray name(buffer);
        if (name.startsWith("hdr")) {
            FHeadHeight += BookMonthNodeInt(object, node, "height");
        } else if (name.startsWith("item")) {
            const int number = TextToInt(QString::fromLatin1(name.mid(4)));
            const Qmdataspace::TBookItemsList* items = FBookMonth->GetItems();
            TBookItem* item = items && number > 0 && unsigned(number) <= items->GetCount()
                                  ? items->GetTypedItem(unsigned(number - 1))
                                  : nullptr;
            // A row that names no entry of the month would print nothing in its place.
            if (!item)
                BookMonthMeasuringFailed();
            FRowHeights.emplace_back(item, BookMonthNodeInt(object, node, "height"));
        } else if (name.startsWith("summary")) {
            FSummaryHeight += BookMonthNodeInt(object, node, "height");
        }
        break;
    }
    case Folioview_NodePage: {
        const int body = BookMonthNodeInt(object, node, "height") - BookMonthNodeInt(object, node, "padding-bottom") -
                         BookMonthNodeInt(object, node, "padding-top");
        if (body > 0)
            FBodyHeight = body;
        break;
    }
    default:
        break;
    }
    const std::uint32_t children = Folioviewer::Folioview_GetChildNodeCount(object, node);
    for (std::uint32_t i = 0; i < children; ++i)
        CollectMeasurements(object, Folioviewer::Folioview_GetChildNodes(object, node, i));
}
