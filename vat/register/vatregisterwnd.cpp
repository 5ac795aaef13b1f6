/*
 * Runs the register window on top of the base class's list, from the query through to the printed
 * document. Before a run PrepareQuery copies the dialog's choices into the query parameters and
 * into the window's fields; after it AdjustResult reads those fields to format the result, and
 * UpdateCaption uses them for the title. Outputs are built through overridden hooks that share two
 * fields: the caption row resets RowCounter before the rows count it up, and AppendSummaryRows
 * leaves FSelectedOnly for AfterMakeTableScript. The tsXLS form skips all of these additions.
 * Fonts and margins live in the Vatregister layout, which the format dialog reads and writes
 * through this window.
 */
#include "vat/register/vatregisterwnd.h"

#include "datacore/selectfield.h"
#include "datacore/selectquery.h"
#include "datacore/selectrecord.h"
#include "datacore/selectresult.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/polyformlib.h"
#include "foundation/vatcalc.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/paintmenu.h"
#include "gui/framework/printingservices.h"
#include "gui/framework/windowmadeonce.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/windows/controltexts.h"
#include "platform/os/ansicodec.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"
#include "printing/markup/folioviewscript.h"
#include "printing/markup/markuplines.h"
#include "vat/register/newvatregisterwnd.h"
#include "vat/register/printvatregisterformatwnd.h"
#include "vat/vatregisterlayout.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QUrl>

#include <algorithm>
#include <vector>

VCL_DEFINE_CLASS(TVatRegisterWnd, TObjectListBaseWndEx::StaticClass())

namespace {

constexpr const char* kVatRegisterSection = "VATREGISTERWND";

// These are column symbols, not positions. IndexOfColumn turns a symbol into a position in the
// current result, and the code takes a negative answer to mean that the result has no such column.
enum : uint32_t {
    VatRegColRate = 488,
    VatRegColNet = 489,
    VatRegColVat = 490,
    VatRegColGross = 491,
    VatRegColTotalNet = 492,
    VatRegColTotalVat = 493,
    VatRegColTotalGross = 494,
    VatRegColSalesType = 495,
    VatRegColBookItemPos = 496,
};

// A purchase attributed to exempt sales.
constexpr int kVatRegExemptSalesType = 2;

// Shared by the list and the per-rate summary, so a rate reads the same in both.
QString VatRegRateText(double rate)
{
    return VatRateToStr(rate, true, true);
}

// Formats with the same arguments as the summary row in AppendSummaryRows, so the amounts of both
// tables look alike; here the text also passes through StrForRenderW because it is spliced
// straight into markup.
QByteArray VatRegAmount(Currency value)
{
    return Folioviewscript::StrForRenderW(CurrToDisplayStr(value, 2, true, false));
}

QByteArray VatRegText(const char* key)
{
    return Folioviewscript::StrForRenderW(QDX_LngStrW(kVatRegisterSection, key));
}

} // namespace

TVatRegisterWnd::TVatRegisterWnd(Vcl::TComponent* owner, QWidget* parent) : TObjectListBaseWndEx(owner, parent)
{
    SetName(QStringLiteral("VatRegisterWnd"));
    SetBorderIcons(Vcl::biSystemMenu);
    SetClientSize(Vcl::ScaleFrom120Ppi(1182), Vcl::ScaleFrom120Ppi(560));

    // The two hooks frame each run of the query: parameters are set before it, display texts and
    // column layout after it. AdjustResult depends on fields that PrepareQuery has stored, so
    // neither works properly without the other.
    Query->SetQueryId(29);
    Query->SetOrderMode(TSelectQuery::omNone);
    Query->FOnBeforeExecute = [this](TSelectQuery& query) { PrepareQuery(query); };
    Query->FOnAfterExecute = [this](TSelectQuery& query) { AdjustResult(query); };

    TSelectResultFrame* frame = SelectResultFrame;
    frame->SumsEnabled = true;
    // Only the amounts per rate are summed. The three VatRegColTotal columns stay out of this set
    // and get an empty cell in the printed summary row as well.
    frame->SummedColumns.Clear();
    frame->SummedColumns.Include(VatRegColNet);
    frame->SummedColumns.Include(VatRegColVat);
    frame->SummedColumns.Include(VatRegColGross);
    for (uint32_t money : {VatRegColTotalNet, VatRegColTotalVat, VatRegColTotalGross, VatRegColNet, VatRegColVat,
                           VatRegColGross})
        frame->NoHeaderFilterColumns.Include(money);
    frame->ClientSort = true;
    frame->AutoAlign = true;
    frame->SetColumnClick(true);
    frame->SetMultiSelect(true);
    frame->SetListFontColor(Vcl::clNavy);
    frame->HiddenColumns.Include(VatRegColSalesType);
    // A field may come without a record behind it. IsRowSummed then gets a null row, which counts,
    // so the flag keeps the value the frame gave it.
    frame->OnSumField = [this](TSelectResultFrame*, TSelectField* field, bool& sum) {
        IsRowSummed(field ? field->GetRecord() : nullptr, sum);
    };
    frame->OnRowsChanged = [this](TSelectResultFrame*) { UpdateCaption(); };

    // The buttons under the list.
    PButtons = new Vcl::TPanel(this, this);
    PButtons->SetName(QStringLiteral("PButtons"));
    auto* buttons = new QHBoxLayout(PButtons);
    // The order of the calls below is the order of the buttons from left to right. The name set
    // here is also the key under which OnShellLoaded looks up the button's text.
    auto button = [this, buttons](const char* name) {
        auto* made = new Vcl::TButton(this, PButtons);
        made->SetName(QString::fromLatin1(name));
        buttons->addWidget(made);
        return made;
    };
    BPrinter = button("BPrinter");
    BFormat = button("BFormat");
    BPreview = button("BPreview");
    BPrint = button("BPrint");
    BPdf = button("BPdf");
    // The stretch takes up the spare width and so keeps BClose apart at the far end.
    buttons->addStretch();
    BClose = button("BClose");
    // The panel is placed only when the window's layout is a grid; the cast gives null for any
    // other layout or for none.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(PButtons, 3, 1);
    connect(BPrinter, &QPushButton::clicked, this, [this] { APrinter->Execute(); });
    connect(BFormat, &QPushButton::clicked, this, [this] { APrintFormat->Execute(); });
    connect(BPreview, &QPushButton::clicked, this, [this] { APreview->Execute(); });
    // Printing goes directly to PrintList, while most of the other buttons run an action that the
    // menu or the base class shares.
    connect(BPrint, &QPushButton::clicked, this, [this] { BPrintClick(); });
    connect(BPdf, &QPushButton::clicked, this, [this] { APdf->Execute(); });
    // "Zamknij" is no Cancel button: Esc does not close the register.
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });

    // The list's menu.
    PopupMenu = new Vcl::TPopupMenu(this);
    PopupMenu->SetName(QStringLiteral("PopupMenu"));
    QMenu* menu = PopupMenu->Menu();
    menu->addAction(ASelectAll->Action());
    menu->addSeparator();
    menu->addAction(APrint->Action());
    popSaveReportAs = new Vcl::TMenuItem(this, PopupMenu);
    popSaveReportAs->SetName(QStringLiteral("popSaveReportAs"));
    QMenu* saveAs = popSaveReportAs->SubMenu();
    for (Vcl::TAction* action : {APdf, AHtml, AXls, ACsv})
        saveAs->addAction(action->Action());
    menu->addSeparator();
    menu->addAction(ARefresh->Action());
    frame->SetPopupMenu(PopupMenu);
    // The program's flat menu look (the desktop style draws it where it has its own).
    new TPaintMenu(PopupMenu, this);

    // Must stay after the buttons and popSaveReportAs are made, since it sets texts on them. A
    // virtual call made by the base constructor would reach only the base version, so this class
    // has to make its own call here.
    OnShellLoaded();
    UpdateCaption();
}

// The base class goes first, so that the register's own texts replace the general ones wherever
// both set a caption.
void TVatRegisterWnd::OnShellLoaded()
{
    TObjectListBaseWndEx::OnShellLoaded();
    const struct {
        Vcl::TAction* Action;
        const char* Key;
    } actions[] = {{APrinter, "APrinter"}, {APrintFormat, "APrintFormat"}, {APreview, "APreview"},
                   {APrint, "APrint"},     {APdf, "APdf"},                 {AHtml, "AHtml"},
                   {AXls, "AXls"},         {ACsv, "ACsv"},                 {ASelectAll, "ASelectAll"},
                   {ARefresh, "ARefresh"}};
    for (const auto& action : actions) {
        // An action without a text in this section keeps the caption it already has. The submenu
        // item below has no such fallback and takes whatever the lookup returns.
        const QString caption = QDX_LngStrW(kVatRegisterSection, action.Key);
        if (!caption.isEmpty())
            action.Action->SetCaption(caption);
    }
    popSaveReportAs->SetCaption(QDX_LngStrW(kVatRegisterSection, "popSaveReportAs"));
    ApplyControlTexts(kVatRegisterSection, {{BPrinter, "BPrinter"},
                                            {BFormat, "BFormat"},
                                            {BPreview, "BPreview"},
                                            {BPrint, "BPrint"},
                                            {BPdf, "BPdf"},
                                            {BClose, "BClose"}});
}

// Reads the dialog afresh at each run, so the fields describe the run in progress and not an
// earlier one. They have to be stored here, because AdjustResult and UpdateCaption look at the
// fields and not at the dialog, whose choices may change later.
void TVatRegisterWnd::PrepareQuery(TSelectQuery& query)
{
    TNewVatRegisterWnd* dialog = NewVatRegisterWnd();
    QStringList ids;
    for (int i = 0; i < dialog->GetBookCount(); ++i)
        ids.append(QString::number(dialog->GetBookId(i)));
    // The parameters are positional: register type, period start, period end, book ids,
    // transaction mask. The ids share one parameter, joined by semicolons, so books 3 and 7 give
    // "3;7". Changing the order here would require the same change in the query.
    const QStringList parameters = {QString::number(dialog->GetRegisterType()), DateToDBStr(dialog->GetPeriodStart()),
                                    DateToDBStr(dialog->GetPeriodEnd()), ids.join(QLatin1Char(';')),
                                    QString::number(dialog->GetTransactionMask())};
    query.SetParameters(&parameters);
    RegisterType = dialog->GetRegisterType();
    Quarterly = dialog->IsQuarterly();
    PeriodNumber = unsigned(dialog->GetPeriodNumber());
    Year = unsigned(dialog->GetPeriodYear());
    ShowBookItemPos = dialog->GetShowBookItemPos();
}

// Changes only what is displayed. The numeric values of the fields stay as they were, which
// RateSummaryLines relies on when it groups rows by AsDouble. A run that left no result changes
// nothing.
void TVatRegisterWnd::AdjustResult(TSelectQuery& query)
{
    TSelectResult* result = query.GetResult();
    if (!result)
        return;
    const int rate = result->IndexOfColumn(VatRegColRate);
    const int position = result->IndexOfColumn(VatRegColBookItemPos);
    for (unsigned r = 0; r < result->GetRecordCount(); ++r) {
        TSelectRecord* row = result->GetRecord(r);
        if (TSelectField* field = rate >= 0 ? row->GetField(unsigned(rate)) : nullptr)
            field->DisplayText = VatRegRateText(field->AsDouble());
        if (TSelectField* field = position >= 0 ? row->GetField(unsigned(position)) : nullptr) {
            // Position 0 stands for no position and shows as a dash; 7 shows as "7".
            const uint32_t pos = field->AsUnsigned();
            field->DisplayText = pos ? QString::number(pos) : QStringLiteral("-");
        }
    }
    TSelectResultFrame* frame = SelectResultFrame;
    // Starts from an empty set because the same frame serves run after run: a position column
    // hidden last time must come back once ShowBookItemPos is on. Clearing also drops the sales
    // type, so it is hidden again at once. That column remains in the result, where
    // RowCountsInSums needs it.
    frame->HiddenColumns.Clear();
    frame->HiddenColumns.Include(VatRegColSalesType);
    if (!ShowBookItemPos)
        frame->HiddenColumns.Include(VatRegColBookItemPos);

    // Relative widths in column order, 13 of them for a sales register. A purchase register adds
    // one and the position column another, in that order, so the list holds 13 to 15 entries.
    std::vector<double> widths = {0.06, 0.07, 0.07, 0.125, 0.145, 0.09, 0.065, 0.065, 0.065, 0.04, 0.065, 0.065, 0.065};
    if (RegisterType == 2)
        widths.push_back(0.065);
    if (ShowBookItemPos)
        widths.push_back(0.05);
    // The library routine is a function pointer that may be unset, in which case the loops below
    // scale the widths to a sum of 1. The 13 basic widths add up to 0.99, so the first becomes
    // 0.06 / 0.99, about 0.0606; with both extras the sum is 1.105 and the last becomes 0.05 /
    // 1.105, about 0.0452.
    if (Polyformlib::Polyform_NormalizeDoublePrecisionSet) {
        Polyformlib::Polyform_NormalizeDoublePrecisionSet(widths.data(), uint32_t(widths.size()), 1.0);
    } else {
        double total = 0;
        for (double width : widths)
            total += width;
        for (double& width : widths)
            width /= total;
    }
    frame->SetColumnWidthFractions(&widths);
    frame->SetAllColumnDecimals(2, int(widths.size()));
}

// Called from the constructor, before any run, and again whenever the list's rows change. The
// caption also serves as part of the printed title and as the proposed PDF name, so a change here
// shows up in both.
void TVatRegisterWnd::UpdateCaption()
{
    QString period;
    if (Quarterly) {
        const QStringList quarters = ControlTextItems("NUMBERS", "Quarters", 4);
        // Periods count from 1 and the list from 0, so quarter 3 takes quarters[2]. A number out
        // of range, such as the initial 0, gives an empty period name instead of an index outside
        // the list.
        period = PeriodNumber >= 1 && PeriodNumber <= 4 ? quarters[int(PeriodNumber) - 1] : QString();
    } else {
        const QStringList months = ControlTextItems("NUMBERS", "Months", 12);
        period = PeriodNumber >= 1 && PeriodNumber <= 12 ? months[int(PeriodNumber) - 1] : QString();
    }
    SetCaption(QDX_LngStrW(kVatRegisterSection, RegisterType == 1 ? "SalesRegister" : "PurchaseRegister",
                           Guiglossa::QDX_StrArgsW(period, QString::number(Year)), 2));
}

// The single rule for what counts, used by the list's sums and by the per-rate summary so that the
// two agree. A row counts unless its sales type is known to be the exempt one; a missing row or a
// missing field therefore counts.
bool TVatRegisterWnd::RowCountsInSums(TSelectRecord* row)
{
    const TSelectField* salesType = row ? row->FieldBySymbol(VatRegColSalesType) : nullptr;
    return !salesType || salesType->AsInteger() != kVatRegExemptSalesType;
}

// Can only switch the flag off. A row that counts leaves the frame's own decision alone.
void TVatRegisterWnd::IsRowSummed(TSelectRecord* row, bool& sum)
{
    if (!RowCountsInSums(row))
        sum = false;
}

// The columns are fitted after the base class has filled the list, so that the new rows are
// already there.
int TVatRegisterWnd::FillResult()
{
    const int filled = TObjectListBaseWndEx::FillResult();
    SelectResultFrame->FitColumnsToWidth();
    return filled;
}

// Restarts the numbering, so the caption row has to be made before the rows of each output. The
// number's caption comes ahead of the base class's captions, because the number is the first
// column.
void TVatRegisterWnd::AppendColumnCaptions(QStringList& lines, const TColsRange& columns, TTableScriptType form)
{
    if (form != tsXLS) {
        RowCounter = 1;
        lines.append(QDX_LngStrW(kVatRegisterSection, "RowNumber"));
    }
    TObjectListBaseWndEx::AppendColumnCaptions(lines, columns, form);
}

void TVatRegisterWnd::AppendObjectRow(QStringList& lines, TSelectRecord* row, const TColsRange& columns,
                                      TTableScriptType form)
{
    // The number counts the rows written to this output, not their places in the list: if only the
    // second and fifth rows are exported, they are numbered 1 and 2.
    if (form != tsXLS)
        lines.append(QString::number(RowCounter++));
    TObjectListBaseWndEx::AppendObjectRow(lines, row, columns, form);
}

bool TVatRegisterWnd::AppendSummaryRows(QStringList& lines, bool selectedOnly, const TColsRange& columns,
                                        TTableScriptType form)
{
    // Remembered for AfterMakeTableScript, which gets no such argument but must limit the per-rate
    // summary to the same rows.
    FSelectedOnly = selectedOnly;
    if (form == tsXLS)
        return false;
    TSelectResult* result = Query->GetResult();
    // An empty cell under the row numbers. Without it each sum would stand one column too far to
    // the left.
    lines.append(QString());
    if (!result)
        return true;
    for (unsigned c = 0; c < result->GetColumnCount(); ++c) {
        const uint32_t symbol = result->GetColumnSymbol(c);
        // Skips the columns that the output leaves out, so that the cells match the captions above
        // them. Columns that are shown but not summed still get an empty cell below, for the same
        // reason.
        if (SelectResultFrame->HiddenColumns.Contains(symbol) || !columns.Contains(symbol))
            continue;
        if (symbol == VatRegColNet || symbol == VatRegColVat || symbol == VatRegColGross) {
            const Currency sum = Currency::FromReal(SelectResultFrame->SumColumn(int(symbol), selectedOnly));
            lines.append(CurrToDisplayStr(sum, 2, true, false));
        } else {
            lines.append(QString());
        }
    }
    return true;
}

// Takes the layout as it stands when the output is made, so a change accepted in the format dialog
// applies from the next output on.
void TVatRegisterWnd::InitTableFormat(TTableScriptParams& table)
{
    using namespace Vatregister;
    table.FontName = Platform::StringToAnsi(GetVatRegisterFontName());
    table.FontSize = GetVatRegisterFontSize();
    table.PageMargins.Left = GetVatRegisterMarginLeft();
    table.PageMargins.Top = GetVatRegisterMarginTop();
    table.PageMargins.Right = GetVatRegisterMarginRight();
    table.PageMargins.Bottom = GetVatRegisterMarginBottom();
}

void TVatRegisterWnd::BeforeMakeTableScript(TTableScriptParams& table)
{
    if (table.OutputForm == tsXLS)
        return;
    // Makes room for the row number in each per-column list and in the count. These have to grow
    // together with the cell added by AppendColumnCaptions, AppendObjectRow and AppendSummaryRows,
    // and under the same tsXLS condition. ColTypes may be empty and then stays empty, since a
    // single entry would describe the wrong number of columns.
    table.ColWidths.insert(table.ColWidths.begin(), 0.035);
    table.ColAligns.insert(table.ColAligns.begin(), 1);
    if (!table.ColTypes.empty())
        table.ColTypes.insert(table.ColTypes.begin(), 0);
    ++table.ColCount;
    const QString title = QDX_LngStrW(
        kVatRegisterSection, "Title",
        Guiglossa::QDX_StrArgsW(GetCaption(), Settings()->CompanyDescriptiveName(), Settings()->CompanyVatid()), 3);
    table.Title = Platform::StringToAnsi(title);
}

// Groups the listed rows by rate, adds up each group and writes a table with a closing total. Take
// rows of 23 % with net 100, 23 % with net 50 attributed to exempt sales, and 8 % with net 200:
// the lines show 100 for 23 % and 200 for 8 %, and the total is 300. Without a result or a rate
// column only the captions and the total line are written.
QStringList TVatRegisterWnd::RateSummaryLines(bool html, bool selectedOnly)
{
    std::vector<TRateItem> items;
    TSelectResult* result = Query->GetResult();
    const int rate = result ? result->IndexOfColumn(VatRegColRate) : -1;
    const int net = result ? result->IndexOfColumn(VatRegColNet) : -1;
    const int vat = result ? result->IndexOfColumn(VatRegColVat) : -1;
    const int gross = result ? result->IndexOfColumn(VatRegColGross) : -1;
    // Converts each value to Currency before it is added, so the sums are made in Currency and not
    // in floating point. A column missing from the result contributes an empty amount.
    auto amount = [](TSelectRecord* row, int index) {
        const TSelectField* field = index >= 0 ? row->GetField(unsigned(index)) : nullptr;
        return field ? Currency::FromReal(field->AsDouble()) : Currency();
    };
    // Walks the frame's rows and not the query's records, because the selection is known by row in
    // the frame.
    for (int i = 0; rate >= 0 && i < SelectResultFrame->GetRowCount(); ++i) {
        if (selectedOnly && !SelectResultFrame->IsRowSelected(i))
            continue;
        TSelectRecord* row = SelectResultFrame->GetRow(i);
        const TSelectField* rateField = row ? row->GetField(unsigned(rate)) : nullptr;
        if (!rateField)
            continue;
        const double value = rateField->AsDouble();
        // Exact comparison of doubles: rows share a line only if their rates are stored as the
        // same value.
        auto item = std::find_if(items.begin(), items.end(), [value](const TRateItem& it) { return it.Rate == value; });
        if (item == items.end()) {
            items.push_back({value, {}, {}, {}});
            // push_back may move the vector's storage, so the iterator is taken anew.
            item = items.end() - 1;
        }
        // Checked only after the rate has its item, so a rate whose rows are all attributed to
        // exempt sales still gets a line, with zero amounts.
        if (!RowCountsInSums(row))
            continue;
        item->Net += amount(row, net);
        item->Vat += amount(row, vat);
        item->Gross += amount(row, gross);
    }
    // Highest rate first: the special rates (-1, -2, -3) follow 0 % in that order.
    std::stable_sort(items.begin(), items.end(), [](const TRateItem& a, const TRateItem& b) { return a.Rate > b.Rate; });
    // Added up from the lines themselves, so the total matches the amounts printed above it.
    TRateItem total;
    for (const TRateItem& item : items) {
        total.Net += item.Net;
        total.Vat += item.Vat;
        total.Gross += item.Gross;
    }

    QList<QByteArray> bytes;
    const QByteArray rateCaption = VatRegText("RateCaption");
    const QByteArray netCaption = VatRegText("NetCaption");
    const QByteArray vatCaption = VatRegText("VatCaption");
    const QByteArray grossCaption = VatRegText("GrossCaption");
    const QByteArray totalCaption = VatRegText("TotalCaption");
    if (!html) {
        // This markup sets the alignment once for each column, while the HTML branch repeats it as
        // a style on each cell. Both branches write the same four columns, so a column added to
        // one belongs in the other too.
        bytes.append("<p fontbold=\"on\" margin-top=\"4ln\">" + VatRegText("RateSummary") +
                     "</p><table cellpadding=\"2pt\" transparent=\"on\" width=\"50%\" border-top=\"0.1mm\" "
                     "border-left=\"0.1mm\" cellborder-bottom=\"0.1mm\" cellborder-right=\"0.1mm\" "
                     "breakable=\"off\"><columns><col width=\"25%\" textalign=\"center\" /><col width=\"25%\" "
                     "textalign=\"right\" /><col width=\"25%\" textalign=\"right\" /><col width=\"25%\" "
                     "textalign=\"right\" /></columns>");
        auto row = [](const QByteArray& open, const QByteArray& a, const QByteArray& b, const QByteArray& c,
                      const QByteArray& d) {
            return open + "<tcell>" + a + "</tcell><tcell>" + b + "</tcell><tcell>" + c + "</tcell><tcell>" + d +
                   "</tcell></trow>";
        };
        bytes.append(row("<trow fontbold=\"on\">", rateCaption, netCaption, vatCaption, grossCaption));
        for (const TRateItem& item : items)
            bytes.append(row("<trow>", Folioviewscript::StrForRenderW(VatRegRateText(item.Rate)), VatRegAmount(item.Net),
                             VatRegAmount(item.Vat), VatRegAmount(item.Gross)));
        bytes.append(row("<trow fontbold=\"on\">", totalCaption, VatRegAmount(total.Net), VatRegAmount(total.Vat),
                         VatRegAmount(total.Gross)));
    } else {
        bytes.append("<p><strong>" + VatRegText("RateSummary") +
                     "</strong></p><table width=\"50%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\">");
        auto row = [](const QByteArray& open, const QByteArray& a, const QByteArray& b, const QByteArray& c,
                      const QByteArray& d) {
            return open + "<td style=\"text-align:center\">" + a + "</td><td style=\"text-align:right\">" + b +
                   "</td><td style=\"text-align:right\">" + c + "</td><td style=\"text-align:right\">" + d +
                   "</td></tr>";
        };
        bytes.append(row("<tr style=\"font-weight:bold\">", rateCaption, netCaption, vatCaption, grossCaption));
        for (const TRateItem& item : items)
            bytes.append(row("<tr>", Folioviewscript::StrForRenderW(VatRegRateText(item.Rate)), VatRegAmount(item.Net),
                             VatRegAmount(item.Vat), VatRegAmount(item.Gross)));
        bytes.append(row("<tr style=\"font-weight:bold\">", totalCaption, VatRegAmount(total.Net),
                         VatRegAmount(total.Vat), VatRegAmount(total.Gross)));
    }
    bytes.append("</table>");
    QStringList lines;
    for (const QByteArray& line : bytes)
        lines.append(Folioviewscript::MarkupLine(line));
    return lines;
}

// Places the per-rate summary behind the finished table, just before the document's closing body
// tag. Runs after AppendSummaryRows, which has stored whether only the selected rows count.
void TVatRegisterWnd::AfterMakeTableScript(TTableScriptParams& table)
{
    if (table.OutputForm == tsXLS || !table.Output)
        return;
    const QStringList summary = RateSummaryLines(table.OutputForm == tsHTML, FSelectedOnly);
    // Cleared once used, so that the limit does not carry over to a later output.
    FSelectedOnly = false;
    // The generated skeleton is searched, never the rows' texts: those are escaped, so a
    // customer's name cannot hold the tag.
    QString document = table.Output->join(QStringLiteral("\r\n"));
    // The lines are joined first, so the search and the insertion work on one string. A document
    // without the tag is left as it was.
    const qsizetype body = document.indexOf(QStringLiteral("</body>"));
    if (body < 0)
        return;
    document.insert(body, summary.join(QString()));
    // The whole document goes back as a single entry that contains its own line breaks, so the
    // list no longer has one entry per line.
    table.Output->clear();
    table.Output->append(document);
}

// The values are listed in the order of TReportFormat's members: font name, font size, then the
// left, top, right and bottom margins.
void TVatRegisterWnd::ReportFormatToDialog()
{
    using namespace Vatregister;
    PrintVatRegisterFormatWnd()->SetReportFormat({GetVatRegisterFontName(), GetVatRegisterFontSize(),
                                                  GetVatRegisterMarginLeft(), GetVatRegisterMarginTop(),
                                                  GetVatRegisterMarginRight(), GetVatRegisterMarginBottom()});
}

void TVatRegisterWnd::ReportFormatFromDialog()
{
    using namespace Vatregister;
    const TReportFormat format = PrintVatRegisterFormatWnd()->GetReportFormat();
    SetVatRegisterFontName(format.FontName);
    SetVatRegisterFontSize(format.FontSize);
    SetVatRegisterMarginLeft(format.MarginLeft);
    SetVatRegisterMarginTop(format.MarginTop);
    SetVatRegisterMarginRight(format.MarginRight);
    SetVatRegisterMarginBottom(format.MarginBottom);
}

// Loads the current layout into the dialog each time, which discards edits left over from a
// cancelled visit. Only OK writes the values back.
void TVatRegisterWnd::EditReportFormat()
{
    ReportFormatToDialog();
    // The register is modal: the dialog stands over it while it is shown.
    if (Vcl::ShowModalOver(*PrintVatRegisterFormatWnd(), this) == Vcl::mrOk)
        ReportFormatFromDialog();
}

void TVatRegisterWnd::PrintList()
{
    // Without printing services nothing is built or printed.
    TPrintingServices* services = PrintingServicesOrTell();
    if (!services)
        return;
    QStringList markup;
    MakeListTable(tsFolioview, nullptr, markup, true, true);
    services->PrintDocument(markup, true, 0, 0);
}

void TVatRegisterWnd::ExportPdf()
{
    if (!CheckPdfAvailable())
        return;
    TPrintingServices* services = PrintingServices();
    TPDFParams params;
    // Has to come before the table is made, because the page width and height set here are passed
    // on to MakeListTable.
    services->InitPDFParamsFromPrinter(params);
    params.AsGraphics = true;
    params.AskForPath = true;
    QStringList markup;
    {
        // The wait cursor lasts only for this block, so it is gone before the save dialog asks for
        // a path.
        TWaitCursor wait;
        MakeListTable(tsPDF, nullptr, markup, true, true, int(params.PageWidth), int(params.PageHeight));
    }
    // The register's caption is the proposed name; the save dialog appends ".pdf" to it.
    if (!services->SaveDocumentToPDF(markup, GetCaption(), params, true))
        return;
    // Opens the saved file in the system's default viewer, provided that a path came back in the
    // parameters.
    if (!params.UsersPath.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(params.UsersPath));
}

void TVatRegisterWnd::BPrintClick()
{
    PrintList();
}

void TVatRegisterWnd::BCloseClick()
{
    close();
}

TVatRegisterWnd* VatRegisterWnd()
{
    return WindowMadeOnFirstUse<TVatRegisterWnd>();
}
