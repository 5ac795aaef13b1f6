#include "jpk/windows/jpkexecutionreportwnd.h"

#include "gui/framework/windowmadeonce.h"
#include "gui/lists/listviewex.h"
#include "ledger/windows/controltexts.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/image.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TJpkExecutionReportWnd, TBaseForm::StaticClass())

namespace {

constexpr const char* kJpkReportSection = "JPKEXECUTIONREPORTWND";

} // namespace

QString ElideJpkReportLine(const QString& text, const QFontMetrics& metrics, int width)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (metrics.horizontalAdvance(line) <= width)
        return line;
    const QString ellipsis = QStringLiteral("...");
    const int room = width - metrics.horizontalAdvance(ellipsis);
    // The longest beginning that fits, then back to the end of its last whole word.
    int fits = 0;
    int low = 0;
    int high = int(line.size());
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (metrics.horizontalAdvance(line.left(middle)) <= room) {
            fits = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    int cut = fits;
    if (cut < line.size() && !line.at(cut).isSpace()) {
        const int blank = int(line.left(cut).lastIndexOf(QLatin1Char(' ')));
        if (blank > 0)
            cut = blank;
    }
    return line.left(cut).trimmed() + ellipsis;
}

TJpkExecutionReportWnd::TJpkExecutionReportWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("JpkExecutionReportWnd"));
    SetBorderIcons(Vcl::biSystemMenu);
    SetClientSize(Vcl::ScaleFrom120Ppi(1066), Vcl::ScaleFrom120Ppi(619));
    SetConstraints({Vcl::ScaleFrom120Ppi(500), 0, 0, 0});
    QFont tahoma = font();
    tahoma.setFamily(QStringLiteral("Tahoma"));
    setFont(tahoma);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    TopPanel = new Vcl::TPanel(this, this);
    TopPanel->SetName(QStringLiteral("TopPanel"));
    auto* top = new QHBoxLayout(TopPanel);
    constexpr int kImageLeft = 8; // the picture at 8, 8
    // A classic child's place counts from the panel's outer corner, the bevel being painted
    // within it; the layout counts from inside the bevel, so its margins give the bevel back.
    const int fromBevel = kImageLeft - TopPanel->frameWidth();
    top->setContentsMargins(fromBevel, fromBevel, fromBevel, fromBevel);
    HeaderImage = new Vcl::TImage(this, TopPanel);
    HeaderImage->SetName(QStringLiteral("HeaderImage"));
    // A warning sign on a picture of 37 x 32 pixels, the picture's size placing the text.
    QPixmap picture(37, 32);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.drawPixmap(2, 0, style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    }
    HeaderImage->SetPicture(picture);
    HeaderImage->setFixedSize(picture.size());
    LHeader = new Vcl::TLabel(this, TopPanel);
    LHeader->SetName(QStringLiteral("LHeader"));
    LHeader->setWordWrap(true);
    // Filling the panel's height, the text stands at the top as the classic label draws it.
    LHeader->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont arial = font();
    arial.setFamily(QStringLiteral("Arial"));
    LHeader->setFont(arial);
    // The text stands as far right of the picture as the picture stands from the edge, plus 2.
    top->setSpacing(0);
    top->addWidget(HeaderImage, 0, Qt::AlignTop);
    top->addSpacing(kImageLeft + 2);
    top->addWidget(LHeader, 1);
    // As designed, raised only to hold the picture with its margins; the text wraps within it.
    TopPanel->setFixedHeight(std::max(Vcl::ScaleFrom120Ppi(57), 2 * kImageLeft + picture.height() + 2));
    column->addWidget(TopPanel);

    Panel2 = new Vcl::TPanel(this, this);
    Panel2->SetName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(Vcl::ScaleFrom120Ppi(67));
    auto* buttons = new QHBoxLayout(Panel2);
    BOK = new Vcl::TButton(this, Panel2);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->setFixedWidth(Vcl::ScaleFrom120Ppi(257));
    BSaveReport = new Vcl::TButton(this, Panel2);
    BSaveReport->SetName(QStringLiteral("BSaveReport"));
    BSaveReport->setFixedWidth(Vcl::ScaleFrom120Ppi(162));
    BCancel = new Vcl::TButton(this, Panel2);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->setFixedWidth(Vcl::ScaleFrom120Ppi(162));
    for (Vcl::TButton* button : {BOK, BSaveReport, BCancel}) {
        button->setFont(arial);
        button->setAutoDefault(false);
    }
    buttons->addStretch();
    buttons->addWidget(BOK);
    buttons->addWidget(BSaveReport);
    buttons->addWidget(BCancel);
    column->addWidget(Panel2);
    setTabOrder(BOK, BSaveReport);
    setTabOrder(BSaveReport, BCancel);

    // The list is made after the designed controls, so it follows them in the tab order: the
    // window opens on "Kontynuuj mimo wszystko >>". It stands between the two panels: one
    // column without a caption, whole rows selected one at a time, read-only, each row drawn
    // by the window at a height that follows the screen.
    ErrorsList = new TListViewEx(this, this);
    ErrorsList->SetName(QStringLiteral("ErrorsList"));
    ErrorsList->SetColumns({QString()});
    ErrorsList->setHeaderHidden(true);
    ErrorsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ErrorsList->setSelectionMode(QAbstractItemView::SingleSelection);
    ErrorsList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FRowHeight = Vcl::ScreenPixelsPerInch() * 36 / 96;
    ErrorsList->RowHeight = FRowHeight;
    // Every row is as high as the others: the list lays a hundred thousand out at once.
    ErrorsList->setUniformRowHeights(true);
    ErrorsList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ErrorsList->OnDrawItem = [this](QPainter& canvas, int item, const QRect& rect, QStyle::State state) {
        DrawErrorItem(canvas, item, rect, state);
    };
    QFont listFont = arial;
    listFont.setPointSize(9);
    ErrorsList->setFont(listFont);
    QPalette palette = ErrorsList->palette();
    palette.setColor(QPalette::Text, Qt::black);
    ErrorsList->setPalette(palette);
    column->insertWidget(1, ErrorsList, 1);

    SetCaption(QDX_LngStrW(kJpkReportSection, "JpkExecutionReportWnd"));
    ApplyControlTexts(kJpkReportSection,
                      {{LHeader, "LHeader"}, {BOK, "BOK"}, {BSaveReport, "BSaveReport"}, {BCancel, "BCancel"}});

    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BSaveReport, &QPushButton::clicked, this, [this] { BSaveReportClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
}

void TJpkExecutionReportWnd::resizeEvent(QResizeEvent* event)
{
    TBaseForm::resizeEvent(event);
    FormResize();
}

void TJpkExecutionReportWnd::FormResize()
{
    // The layout has placed the list by now. Its client width leaves out a scroll bar in
    // sight; the column leaves room for one more, so no horizontal scroll bar ever shows.
    const int scrollBar = ErrorsList->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    ErrorsList->header()->resizeSection(0, ErrorsList->ClientWidth() - scrollBar - 1);
}

int TJpkExecutionReportWnd::ColumnWidth() const
{
    return ErrorsList->columnWidth(0);
}

void TJpkExecutionReportWnd::DrawErrorItem(QPainter& canvas, int item, const QRect& rect, QStyle::State state)
{
    const bool selected = state & QStyle::State_Selected;
    const QColor background(selected ? QStringLiteral("#005bae")
                                     : (item % 2 == 0 ? QStringLiteral("#ffffff") : QStringLiteral("#f2f9ff")));
    canvas.fillRect(rect, background);
    QRect textRect = rect;
    textRect.setLeft(textRect.left() + ErrorsList->RowHeight);
    canvas.setPen(QColor(selected ? QStringLiteral("#ffffff") : QStringLiteral("#001426")));
    canvas.setFont(ErrorsList->font());
    const QTreeWidgetItem* row = ErrorsList->topLevelItem(item);
    const QString line = row ? row->text(0) : QString();
    canvas.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    ElideJpkReportLine(line, QFontMetrics(ErrorsList->font()), textRect.width()));
}

void TJpkExecutionReportWnd::ShowErrors()
{
    // One update of the list, closed whatever happens while it is filled.
    ErrorsList->setUpdatesEnabled(false);
    struct TUpdateEnd {
        QWidget* List;
        ~TUpdateEnd() { List->setUpdatesEnabled(true); }
    } end{ErrorsList};
    ErrorsList->clear();
    if (!Errors)
        return;
    QList<QTreeWidgetItem*> rows;
    rows.reserve(Errors->size());
    for (const QString& line : *Errors)
        rows.append(new QTreeWidgetItem(QStringList{line}));
    ErrorsList->addTopLevelItems(rows);
}

QStringList TJpkExecutionReportWnd::ShownLines() const
{
    QStringList lines;
    lines.reserve(ErrorsList->topLevelItemCount());
    for (int i = 0; i < ErrorsList->topLevelItemCount(); ++i)
        lines.append(ErrorsList->topLevelItem(i)->text(0));
    return lines;
}

void TJpkExecutionReportWnd::BOKClick()
{
    SetModalResult(Vcl::mrOk);
}

void TJpkExecutionReportWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

void TJpkExecutionReportWnd::BSaveReportClick()
{
    Vcl::TFileChoice choice;
    choice.Filter = QDX_LngStrW(kJpkReportSection, "SaveDialogFilter");
    choice.DefaultExt = QStringLiteral("txt");
    choice.ShowHidden = true;
    choice.PathMustExist = true;
    choice.ConfirmOverwrite = true; // a file that exists is replaced only when the user says so
    // The window's one save dialog keeps the file chosen last and proposes it again.
    choice.FileName = FSaveFileName;
    if (!Vcl::DialogService().ChooseSaveFile(choice))
        return;
    FSaveFileName = choice.FileName;
    // The lines as shown, one per line; a failed write keeps the file that was there, and its
    // error goes to the application, which shows it while the window stays open.
    QByteArray content;
    for (const QString& line : ShownLines())
        content += line.toUtf8() + "\r\n";
    QString error;
    if (!Platform::WriteFileAtomic(choice.FileName, content, Platform::FileKind::UserNamed, &error))
        throw Exception(error);
}

TJpkExecutionReportWnd* JpkExecutionReportWnd()
{
    return WindowMadeOnFirstUse<TJpkExecutionReportWnd>();
}
