#include "ledger/windows/stocktakingtableslistwnd.h"

#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/stocktakinginfoitem.h"
#include "ledger/model/stocktakinginfoitemslist.h"
#include "ledger/model/stocktakingtable.h"
#include "ledger/windows/actionbutton.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/stocktakingtypeframe.h"
#include "platform/os/ansicodec.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/application.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>

VCL_DEFINE_CLASS(TStockTakingTablesListWnd, TObjectListBaseWndEx::StaticClass())

namespace {

constexpr const char* kStockTakingSection = "STOCKTAKINGTABLESLISTWND";
constexpr int kStockTakingRowIdColumn = 1101;
constexpr int kStockTakingDateColumn = 1105;

} // namespace

TStockTakingTablesListWnd::TStockTakingTablesListWnd(Vcl::TComponent* owner, QWidget* parent)
    : TObjectListBaseWndEx(owner, parent)
{
    SetName(QStringLiteral("StockTakingTablesListWnd"));
    SetCaption(QDX_LngStrW(kStockTakingSection, "StockTakingTablesListWnd"));
    resize(900, 520);

    ButtonsPanel = new Vcl::TPanel(this, this);
    ButtonsPanel->SetName(QStringLiteral("ButtonsPanel"));
    ButtonsPanel->SetBevelOuter(Vcl::TPanel::bvNone);
    auto* buttons = new QHBoxLayout(ButtonsPanel);
    auto button = [this, buttons](const char* name) {
        auto* made = new Vcl::TButton(this, ButtonsPanel);
        made->SetName(QString::fromLatin1(name));
        made->setMinimumWidth(97);
        buttons->addWidget(made);
        return made;
    };
    BPrinter = button("BPrinter");
    LinkButtonToAction(BPrinter, APrinter);
    BFormat = button("BFormat");
    LinkButtonToAction(BFormat, APrintFormat);
    BPreview = button("BPreview");
    LinkButtonToAction(BPreview, APreview);
    // "Drukuj..." as the window names it: the list's print action is captioned for menus.
    BPrint = button("BPrint");
    BPrint->SetCaption(QDX_LngStrW(kStockTakingSection, "BPrint"));
    connect(BPrint, &QPushButton::clicked, this, [this] { APrint->Execute(); });
    // One save button: it carries the PDF action's caption and opens the export menu, so
    // that XLS, CSV, PDF and HTML are all reached from it.
    BSave = button("BSave");
    BSave->SetCaption(QDX_LngStrW(kStockTakingSection, "BSave"));
    buttons->addStretch();
    BClose = button("BClose");
    BClose->SetCaption(QDX_LngStrW(kStockTakingSection, "BClose"));
    // "Zamknij" is no Cancel button: Esc does not close the table.
    static_cast<QGridLayout*>(layout())->addWidget(ButtonsPanel, 3, 1);

    SaveMenu = new Vcl::TPopupMenu(this);
    SaveMenu->SetName(QStringLiteral("SaveMenu"));
    for (Vcl::TAction* output : {AXls, ACsv, APdf, AHtml})
        SaveMenu->Menu()->addAction(output->Action());
    connect(BSave, &QPushButton::clicked, this, [this] { BSaveClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });

    TSelectResultFrame* frame = SelectResultFrame;
    frame->IdColumn = kStockTakingRowIdColumn;
    frame->HiddenColumns.Include(kStockTakingRowIdColumn);
    frame->SetListFontColor(Vcl::clNavy);
    frame->ClientSort = true;
    frame->SetColumnClick(true);
    const std::vector<double> widths{0.15, 0.40, 0.15, 0.30};
    frame->SetColumnWidthFractions(&widths);
    // The value as every amount of the lists: two decimals, the user's separators.
    const std::vector<int> decimals{0, 0, 2, 0};
    frame->SetColumnDecimals(&decimals);
}

int TStockTakingTablesListWnd::RunQuery()
{
    const QList<QByteArray> numbers{"1105", "1106", "1107", "1108"};
    QList<QByteArray> aliases;
    for (const char* key : {"STOCKTAKINGINFOITEM_DATE", "STOCKTAKINGINFOITEM_DESCRIPTION", "STOCKTAKINGINFOITEM_VALUE",
                            "STOCKTAKINGINFOITEM_TYPE"})
        aliases << QDX_LngStrW("DBALIASES", key).toUtf8();
    const QList<QByteArray> types{"8", "6", "5", "12"};
    QList<QByteArray> values;
    if (Book) {
        Qmdataspace::TStockTakingTable table;
        table.BuildFromBook(*Book);
        Qmdataspace::TStockTakingInfoItemsList* items = table.GetItems();
        for (unsigned i = 0; items && i < items->GetCount(); ++i) {
            auto* row = static_cast<Qmdataspace::TStockTakingInfoItem*>(items->GetItem(i));
            values << DateToDBStr(row->Date.GetValue()).toUtf8() << row->Description.AsString().toUtf8()
                   << FloatToDBStr(row->Value.GetValue().ToDouble(), -1).toUtf8()
                   << StockTakingKindText(row->Kind.GetValue()).toUtf8();
        }
    }
    Query->GetResult()->LoadFromServerLists(numbers, aliases, types, values);
    return 0;
}

int TStockTakingTablesListWnd::FillResult()
{
    SelectResultFrame->LoadResult();
    SelectResultFrame->SetSortColumn(kStockTakingDateColumn, true);
    return 0;
}

void TStockTakingTablesListWnd::BeforeMakeTableScript(TTableScriptParams& table)
{
    const TMySettings* settings = Settings();
    table.Title = Platform::StringToAnsi(QDX_LngStrW(
        kStockTakingSection, "Title",
        Guiglossa::QDX_StrArgsW(GetCaption(), settings->CompanyDescriptiveName(), settings->CompanyVatid()), 3));
}

void TStockTakingTablesListWnd::BCloseClick()
{
    SetModalResult(Vcl::mrOk);
}

void TStockTakingTablesListWnd::BSaveClick()
{
    const QPoint below = BSave->mapToGlobal(QPoint(0, BSave->height()));
    SaveMenu->Popup(below.x(), below.y());
}

TStockTakingTablesListWnd* StockTakingTablesListWnd()
{
    return WindowMadeOnFirstUse<TStockTakingTablesListWnd>();
}
