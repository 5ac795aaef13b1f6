#include "ledger/windows/annualbookreportwnd.h"

#include "datacore/selectquery.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "gui/framework/windowmadeonce.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/windows/controltexts.h"
#include "platform/os/ansicodec.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/application.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>

#include <algorithm>

VCL_DEFINE_CLASS(TAnnualBookReportWnd, TObjectListBaseWndEx::StaticClass())

namespace {

constexpr const char* kAnnualReportSection = "ANNUALBOOKREPORTWND";
// The row's own id.
constexpr uint32_t kAnnualReportIdColumn = 281;

} // namespace

TAnnualBookReportWnd::TAnnualBookReportWnd(Vcl::TComponent* owner, QWidget* parent)
    : TObjectListBaseWndEx(owner, parent)
{
    SetName(QStringLiteral("AnnualBookReportWnd"));
    SetClientSize(900, 480);
    Query->SetQueryId(27);
    Query->SetOrderMode(TSelectQuery::omNone);
    Query->FOnBeforeExecute = [this](TSelectQuery& query) { BuildQueryParams(query); };

    TSelectResultFrame* frame = SelectResultFrame;
    frame->HiddenColumns.Include(kAnnualReportIdColumn);
    frame->AutoAlign = true;
    frame->SetColumnClick(false);
    frame->SetListFontColor(Vcl::clNavy);
    frame->OnRowsChanged = [this](TSelectResultFrame*) { UpdateCaption(); };

    PButtons = new Vcl::TPanel(this, this);
    PButtons->SetName(QStringLiteral("PButtons"));
    auto* buttons = new QHBoxLayout(PButtons);
    auto button = [this, buttons](const char* name) {
        auto* made = new Vcl::TButton(this, PButtons);
        made->SetName(QString::fromLatin1(name));
        buttons->addWidget(made);
        return made;
    };
    // Left to right as in the other lists' outputs: "Drukarka...", "Format...", "Podgląd...",
    // "Drukuj..." and the save button. It carries the PDF action's caption and opens the
    // export menu, so that XLS, CSV, PDF and HTML are all reached from it.
    BPrinter = button("BPrinter");
    BFormat = button("BFormat");
    BPreview = button("BPreview");
    BPrint = button("BPrint");
    BSave = button("BSave");
    buttons->addStretch();
    BClose = button("BClose");
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(PButtons, 3, 1);
    SetCancelButton(BClose);
    ApplyControlTexts(kAnnualReportSection, {{BSave, "BSave"},
                                             {BPrint, "BPrint"},
                                             {BPreview, "BPreview"},
                                             {BFormat, "BFormat"},
                                             {BPrinter, "BPrinter"},
                                             {BClose, "BClose"}});

    SaveMenu = new Vcl::TPopupMenu(this);
    SaveMenu->SetName(QStringLiteral("SaveMenu"));
    for (Vcl::TAction* action : {AXls, ACsv, APdf, AHtml})
        SaveMenu->Menu()->addAction(action->Action());

    connect(BPrint, &QPushButton::clicked, this, [this] { APrint->Execute(); });
    connect(BPreview, &QPushButton::clicked, this, [this] { APreview->Execute(); });
    connect(BFormat, &QPushButton::clicked, this, [this] { APrintFormat->Execute(); });
    connect(BPrinter, &QPushButton::clicked, this, [this] { APrinter->Execute(); });
    connect(BSave, &QPushButton::clicked, this, [this] { BSaveClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });
    UpdateCaption();
}

void TAnnualBookReportWnd::BuildQueryParams(TSelectQuery& query)
{
    const QString books =
        SingleBookId != 0 ? QString::number(SingleBookId) : JoinDistinctInts(BookIds, QLatin1Char(';'));
    const QStringList parameters = {books, QString::number(PartnerId), ShowContributions ? "1" : "0",
                                    ClosedMonthsOnly ? "1" : "0", IncludeStockTakings ? "1" : "0"};
    query.SetParameters(&parameters);
    std::vector<double> widths(1, ShowContributions ? 0.065 : 0.10);
    widths.resize(ShowContributions ? 12 : 6, ShowContributions ? 0.085 : 0.18);
    SelectResultFrame->SetColumnWidthFractions(&widths);
    // Amounts read as in every other list, with both decimals and the grouping of the
    // regional settings, on screen and in every printout and export made from it.
    SelectResultFrame->SetAllColumnDecimals(2, int(widths.size()));
}

void TAnnualBookReportWnd::UpdateCaption()
{
    QString caption = QDX_LngStrW(kAnnualReportSection, ShowContributions ? "CaptionAccumulated" : "Caption",
                                  QString::number(Year));
    if (PartnerId != 0)
        caption = QDX_LngStrW(kAnnualReportSection, "CaptionPartner",
                              Guiglossa::QDX_StrArgsW(caption, PartnerName,
                                                      FloatToDisplayStr(PartnerShare * 100, -1, true, false)),
                              3) +
                  QLatin1Char('%');
    SetCaption(caption);
}

void TAnnualBookReportWnd::AddBook(uint32_t bookId)
{
    if (std::find(BookIds.begin(), BookIds.end(), int(bookId)) == BookIds.end())
        BookIds.push_back(int(bookId));
}

void TAnnualBookReportWnd::ClearBooks()
{
    BookIds.clear();
}

void TAnnualBookReportWnd::BeforeMakeTableScript(TTableScriptParams& table)
{
    if (PartnerId != 0) {
        table.Title = Platform::StringToAnsi(GetCaption());
        return;
    }
    table.Title = Platform::StringToAnsi(QDX_LngStrW(
        kAnnualReportSection, "Title",
        Guiglossa::QDX_StrArgsW(GetCaption(), Settings()->CompanyDescriptiveName(), Settings()->CompanyVatid()), 3));
}

void TAnnualBookReportWnd::BCloseClick()
{
    close();
}

void TAnnualBookReportWnd::BSaveClick()
{
    const QPoint corner = BSave->mapToGlobal(QPoint(0, BSave->height()));
    SaveMenu->Popup(corner.x(), corner.y());
}

TAnnualBookReportWnd* AnnualBookReportWnd()
{
    return WindowMadeOnFirstUse<TAnnualBookReportWnd>();
}
