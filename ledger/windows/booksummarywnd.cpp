#include "ledger/windows/booksummarywnd.h"

#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/model/booksummary.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"
#include "printing/documents/booksummaryscript.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TBookSummaryWnd, TObjectBaseWnd::StaticClass())

namespace {

QString BookSummaryText(const char* key)
{
    return QDX_LngStrW("BOOKSUMMARYWND", key);
}

// The amount of each row; none for the headings.
const TCurrencyProperty* BookSummaryValueOf(const Qmdataspace::TBookSummary& summary, int row)
{
    const TCurrencyProperty* const values[TBookSummaryWnd::RowCount] = {
        &summary.Revenue,      nullptr,         &summary.OpeningStock, &summary.GoodsPurchases, &summary.SideCosts,
        &summary.ClosingStock, &summary.OtherExpenses, &summary.WagesInKind, &summary.TotalCosts, nullptr,
        &summary.Revenue,      &summary.TotalCosts,    &summary.Income};
    return values[row];
}

} // namespace

TBookSummaryWnd::TBookSummaryWnd(Vcl::TComponent* owner, QWidget* parent) : TObjectBaseWnd(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("BookSummaryWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetCaption(BookSummaryText("BookSummaryWnd"));
    // The rows span the client area edge to edge (511 + 1 + 148 = 660); only the note and the
    // buttons keep the usual inset from the window's edges.
    auto* outer = new QVBoxLayout(this);
    const QMargins inset = outer->contentsMargins();
    outer->setContentsMargins(0, inset.top(), 0, inset.bottom());
    LInfo = new Vcl::TLabel(this, this);
    LInfo->SetName(QStringLiteral("LInfo"));
    LInfo->SetCaption(BookSummaryText("LInfo"));
    LInfo->setWordWrap(true);
    LInfo->setContentsMargins(inset.left(), 0, inset.right(), 0);
    outer->addWidget(LInfo);
    auto* rows = new QGridLayout;
    rows->setSpacing(1);
    for (int row = 0; row < RowCount; ++row) {
        const bool heading = row == 1 || row == 9;
        Captions[row] = new Vcl::TPanel(this, this);
        Captions[row]->SetName(QStringLiteral("PCaption%1").arg(row + 1));
        Captions[row]->SetAlignment(Qt::AlignLeft);
        // The language file keeps no leading blanks: the points stand one blank in, their
        // items six.
        const bool point = row == 0 || heading;
        Captions[row]->SetCaption(QString(point ? 1 : 6, QLatin1Char(' ')) +
                                  BookSummaryText(QStringLiteral("Row%1").arg(row + 1).toLatin1().constData()));
        Captions[row]->setFixedHeight(24);
        Values[row] = nullptr;
        if (heading) {
            Captions[row]->setFixedWidth(660);
            rows->addWidget(Captions[row], row, 0, 1, 2);
            continue;
        }
        Captions[row]->setFixedWidth(511);
        Values[row] = new Vcl::TPanel(this, this);
        Values[row]->SetName(QStringLiteral("PValue%1").arg(row + 1));
        Values[row]->SetAlignment(Qt::AlignRight);
        Values[row]->setFixedSize(148, 24);
        rows->addWidget(Captions[row], row, 0);
        rows->addWidget(Values[row], row, 1);
    }
    outer->addLayout(rows);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(inset.left(), 0, inset.right(), 0);
    buttons->addStretch();
    auto button = [this, buttons](const char* name) {
        auto* made = new Vcl::TButton(this, this);
        made->SetName(QString::fromLatin1(name));
        made->SetCaption(BookSummaryText(name));
        made->setFixedSize(97, 33);
        buttons->addWidget(made);
        return made;
    };
    BPrinter = button("BPrinter");
    BPreview = button("BPreview");
    BPrint = button("BPrint");
    BPdf = button("BPdf");
    BClose = button("BClose");
    outer->addLayout(buttons);
    setFixedWidth(660);
    for (Vcl::TButton* output : {BPrinter, BPreview, BPrint, BPdf})
        output->setEnabled(CanPrint());
    connect(BPrinter, &QPushButton::clicked, this, [this] { BPrinterClick(); });
    connect(BPreview, &QPushButton::clicked, this, [this] { BPreviewClick(); });
    connect(BPrint, &QPushButton::clicked, this, [this] { BPrintClick(); });
    connect(BPdf, &QPushButton::clicked, this, [this] { BPdfClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });
}

void TBookSummaryWnd::SetMode(int8_t)
{
    // Whatever the caller asks, the summary is only shown: the supplied object, never a copy
    // made from the store.
    TObjectBaseWnd::SetMode(2);
    Summary = dynamic_cast<Qmdataspace::TBookSummary*>(SuppliedObject);
    if (!Summary)
        return;
    for (int row = 0; row < RowCount; ++row)
        if (Values[row])
            Values[row]->SetCaption(
                CurrToDisplayStr(BookSummaryValueOf(*Summary, row)->GetValue(), 2, true, false) + QLatin1Char(' '));
}

void TBookSummaryWnd::BuildPrintScript(QStringList& script)
{
    TBookSummaryScript printout;
    printout.LoadPageLayout(*Settings());
    printout.SetBookSummary(Summary);
    printout.Make(script);
}

void TBookSummaryWnd::BPrinterClick()
{
    PrinterSetup();
}

void TBookSummaryWnd::BPreviewClick()
{
    Preview(false, false);
}

void TBookSummaryWnd::BPrintClick()
{
    PrintObject(false, false);
}

void TBookSummaryWnd::BPdfClick()
{
    SaveToPdf(false, false, false, false, false);
}

void TBookSummaryWnd::BCloseClick()
{
    SetModalResult(Vcl::mrOk);
}

TBookSummaryWnd* BookSummaryWnd()
{
    return WindowMadeOnce<TBookSummaryWnd>();
}
