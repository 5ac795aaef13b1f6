/*
 * Shows one page of an already paginated document, scaled, with commands for paging, zoom, printer
 * set-up and page range. The renderer handle, its parameter record and the script are borrowed
 * through setters and not freed here; they and the page size must be set before the window is
 * shown, because DoShow draws at once. A command that changes the page or the scale first alters
 * FCurrentPage or FScale, then calls RefreshView to draw the page anew and UpdateInterface to
 * bring the label, buttons and scale box in line. Nothing is printed here: the window closes with
 * a modal result and leaves the chosen pages in FPageFrom and FPageTo.
 */
#include "printing/output/printpreviewwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/picturalib.h"
#include "foundation/polyformlib.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/formfonts.h"
#include "gui/framework/windowmadeonce.h"
#include "printing/markup/folioviewer.h"
#include "printing/markup/markuplines.h"
#include "printing/output/printrangewnd.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/image.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/stdctrls.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <cmath>

VCL_DEFINE_CLASS(TPrintPreviewWnd, TBaseForm::StaticClass())

namespace {

// The window whose page canvas a re-pagination's page breaks hand on.
TPrintPreviewWnd* gPreviewServed = nullptr;

QFont PreviewArial(bool bold)
{
    // The size is in pixels, like the fixed geometry of the toolbar, so the text keeps fitting its
    // controls at any screen resolution.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(bold);
    return font;
}

// A magnifying glass with a minus, or a plus, in it: the zoom buttons carry no caption.
QIcon ZoomGlyph(bool zoomIn)
{
    QPixmap glyph(16, 16);
    // A new pixmap starts with undefined content, so it has to be cleared before anything is drawn
    // on it.
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    painter.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    painter.setPen(QPen(Qt::black, 1.5));
    // The glass spans 1.5 to 10.5 both ways, so its centre is (6, 6). This bar, from 3.5 to 8.5,
    // is the minus; the upright one of the same length makes it a plus.
    painter.drawLine(QPointF(3.5, 6), QPointF(8.5, 6));
    if (zoomIn)
        painter.drawLine(QPointF(6, 3.5), QPointF(6, 8.5));
    return QIcon(glyph);
}

// Owner and parent are given separately: the form owns the control while the panel may hold it,
// and left and top count from the parent's corner.
template <class TControl>
TControl* PreviewControl(Vcl::TComponent* owner, QWidget* parent, const char* name, int left, int top, int width,
                         int height)
{
    auto* control = new TControl(owner, parent);
    control->SetName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

} // namespace

TPrintPreviewWnd::TPrintPreviewWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent does not
    // run here, where Panel1 and ScrollBox do not exist yet. That is also why the constructor ends
    // with a LayOut of its own.
    resize(1035, 500);

    Panel1 = PreviewControl<Vcl::TPanel>(this, this, "Panel1", 0, 0, 1035, 65);
    Panel1->SetCaption(QString());
    // The page is no tab stop: the focus starts on "Drukuj" and Tab passes over the page. Its
    // bars are smooth: an arrow moves a tenth of the view's height or width.
    ScrollBox = new Vcl::TScrollBox(this, this);
    ScrollBox->SetName(QStringLiteral("ScrollBox"));
    ScrollBox->SetVertScrollSmooth(true);
    ScrollBox->SetHorzScrollSmooth(true);
    FPageHolder = ScrollBox->Content();
    FPageHolder->setObjectName(QStringLiteral("PageHolder"));
    ScrollBox->viewport()->installEventFilter(this);

    BPrint = PreviewControl<Vcl::TButton>(this, Panel1, "BPrint", 16, 16, 113, 33);
    BPrint->SetCaption(QStringLiteral("Drukuj"));
    BPrinter = PreviewControl<Vcl::TButton>(this, Panel1, "BPrinter", 136, 16, 113, 33);
    BPrinter->SetCaption(QStringLiteral("Drukarka..."));
    BRange = PreviewControl<Vcl::TButton>(this, Panel1, "BRange", 255, 16, 113, 33);
    BRange->SetCaption(QStringLiteral("Zakres..."));
    BFirst = PreviewControl<Vcl::TSpeedButton>(this, Panel1, "BFirst", 384, 16, 33, 33);
    BPrevious = PreviewControl<Vcl::TSpeedButton>(this, Panel1, "BPrevious", 423, 16, 33, 33);
    LPageNumber = PreviewControl<Vcl::TLabel>(this, Panel1, "LPageNumber", 462, 23, 131, 19);
    LPageNumber->setAlignment(Qt::AlignCenter);
    LPageNumber->setTextFormat(Qt::PlainText);
    LPageNumber->setFont(PreviewArial(true));
    BNext = PreviewControl<Vcl::TSpeedButton>(this, Panel1, "BNext", 599, 16, 33, 33);
    BLast = PreviewControl<Vcl::TSpeedButton>(this, Panel1, "BLast", 638, 16, 33, 33);
    CBScale = PreviewControl<Vcl::TComboBox>(this, Panel1, "CBScale", 691, 20, 78, 22);
    CBScale->setEditable(true);
    // The default completer would fill in a list item while the user types, turning a typed "1"
    // into "100%".
    CBScale->setCompleter(nullptr);
    CBScale->setMaxVisibleItems(16);
    CBScale->setFont(PreviewArial(false));
    // Its font's colour, grey as any disabled control's text while the box is disabled.
    Formfonts::UseNavyText(*CBScale);
    CBScale->setEditText(QStringLiteral("100%"));
    SBZoomOut = PreviewControl<Vcl::TSpeedButton>(this, Panel1, "SBZoomOut", 775, 16, 33, 33);
    SBZoomIn = PreviewControl<Vcl::TSpeedButton>(this, Panel1, "SBZoomIn", 814, 16, 33, 33);
    SBFit = PreviewControl<Vcl::TSpeedButton>(this, Panel1, "SBFit", 853, 16, 33, 33);
    BClose = PreviewControl<Vcl::TButton>(this, Panel1, "BClose", 901, 16, 113, 33);
    BClose->SetCaption(QStringLiteral("Zamknij"));
    SetCancelButton(BClose);

    // The glyphs: the style's arrows and magnifiers.
    QStyle* style = this->style();
    BFirst->setIcon(style->standardIcon(QStyle::SP_MediaSkipBackward));
    BPrevious->setIcon(style->standardIcon(QStyle::SP_ArrowLeft));
    BNext->setIcon(style->standardIcon(QStyle::SP_ArrowRight));
    BLast->setIcon(style->standardIcon(QStyle::SP_MediaSkipForward));
    SBZoomOut->setIcon(ZoomGlyph(false));
    SBZoomIn->setIcon(ZoomGlyph(true));
    SBFit->setIcon(style->standardIcon(QStyle::SP_TitleBarNormalButton));

    connect(BPrint, &QPushButton::clicked, this, [this] { BPrintClick(); });
    connect(BPrinter, &QPushButton::clicked, this, [this] { BPrinterClick(); });
    connect(BRange, &QPushButton::clicked, this, [this] { BRangeClick(); });
    connect(BFirst, &QToolButton::clicked, this, [this] { BFirstClick(); });
    connect(BPrevious, &QToolButton::clicked, this, [this] { BPreviousClick(); });
    connect(BNext, &QToolButton::clicked, this, [this] { BNextClick(); });
    connect(BLast, &QToolButton::clicked, this, [this] { BLastClick(); });
    // The activated signal comes from the user's choice only. Clearing and refilling the list in
    // DoShow, or setting the index in UpdateInterface, therefore does not start CBScaleSelect.
    connect(CBScale, qOverload<int>(&QComboBox::activated), this, [this](int) { CBScaleSelect(); });
    CBScale->OnKeyPress = [this](Vcl::TComponent*, QChar& key) { CBScaleKeyPress(key); };
    CBScale->lineEdit()->installEventFilter(this);
    CBScale->installEventFilter(this);
    // The scroll bars lie outside the viewport, so the filter on the viewport does not see wheel
    // events that start over them.
    ScrollBox->verticalScrollBar()->installEventFilter(this);
    ScrollBox->horizontalScrollBar()->installEventFilter(this);
    connect(SBZoomOut, &QToolButton::clicked, this, [this] { SBZoomOutClick(); });
    connect(SBZoomIn, &QToolButton::clicked, this, [this] { SBZoomInClick(); });
    connect(SBFit, &QToolButton::clicked, this, [this] { SBFitClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });

    // One pixel is enough, because this canvas serves for measuring and is not shown. The painter
    // stays open on the image for the window's whole life, so the image must exist first; it is
    // also declared before the painter, and so is destroyed after it.
    FMeasure = QImage(1, 1, QImage::Format_RGB32);
    FMeasureCanvas = std::make_unique<QPainter>(&FMeasure);

    // FormCreate.
    FMinWidth = width();
    FMinHeight = height();
    setMinimumSize(FMinWidth, FMinHeight);
    FFirstActivate = true;
    LayOut();
}

TPrintPreviewWnd::~TPrintPreviewWnd()
{
    ReleaseBitmap();
    // The page-break callback reaches the window through this global, so it must not outlive the
    // window it points to.
    if (gPreviewServed == this)
        gPreviewServed = nullptr;
}

// The toolbar keeps its 65 pixels and the scroll box gets the rest: a height of 500 leaves 435. A
// height below 65 gives 0, not a negative size.
void TPrintPreviewWnd::LayOut()
{
    Panel1->setGeometry(0, 0, width(), 65);
    ScrollBox->setGeometry(0, 65, width(), std::max(0, height() - 65));
}

// Gives 0 when there is no document or the renderer's function is not loaded, so the callers have
// to cope with an empty count.
int TPrintPreviewWnd::PageCount() const
{
    return FRendObj && Folioviewer::Folioview_GetPageCount ? int(Folioviewer::Folioview_GetPageCount(FRendObj)) : 0;
}

void TPrintPreviewWnd::WheelScroll(int delta)
{
    QScrollBar* bar = ScrollBox->verticalScrollBar();
    // A positive delta moves the view up: from 300, a delta of 120 leads to 180. The bar itself
    // keeps the value within its range.
    bar->setValue(bar->value() - delta);
}

// The window keeps ownership and hands out the same painter each time; the caller must not delete
// it.
QPainter* TPrintPreviewWnd::GetPageCanvas()
{
    return FMeasureCanvas.get();
}

int TPrintPreviewWnd::GetPreviewWidth()
{
    // Fractions are cut off: a page 794 pixels wide at 25 % gives 198.5, hence 198. RefreshView
    // raises a result of 0 to 1.
    return CanScale() ? int(std::floor(FPageWidth * FScale)) : FPageWidth;
}

int TPrintPreviewWnd::GetPreviewHeight()
{
    return CanScale() ? int(std::floor(FPageHeight * FScale)) : FPageHeight;
}

double TPrintPreviewWnd::GetMaxScale()
{
    // This limit and the lower one match the ends of the list that DoShow fills in, 25% and 500%;
    // change them together.
    return 5.0;
}

double TPrintPreviewWnd::GetMinScale()
{
    return 0.25;
}

// Takes the scale from the digits in the box and drops the other characters, so "75%" gives 0.75.
// Text without digits, a zero or a number too large for an int changes nothing and stays in the
// box. Other values are brought within the limits: 800 becomes 5.0.
void TPrintPreviewWnd::DoSelectScale()
{
    QString digits;
    for (QChar c : CBScale->currentText())
        if (c >= u'0' && c <= u'9')
            digits += c;
    bool ok = false;
    const int value = digits.toInt(&ok);
    if (!ok || value == 0)
        return;
    FScale = value / 100.0;
    if (FScale > GetMaxScale())
        FScale = GetMaxScale();
    else if (FScale < GetMinScale())
        FScale = GetMinScale();
    RefreshView();
    UpdateInterface();
}

// If a descendant answers false, the preview size stays at 100 % and UpdateInterface disables the
// zoom controls.
bool TPrintPreviewWnd::CanScale()
{
    return true;
}

void TPrintPreviewWnd::SetTitle(const QString& title)
{
    FTitle = title;
    SetCaption(QDX_LngStrW("PRINTPREVIEWWND", "Caption", title));
}

// Only stores the size; the page on the screen changes with the next RefreshView.
void TPrintPreviewWnd::SetPage(int width, int height)
{
    FPageWidth = width;
    FPageHeight = height;
}

void TPrintPreviewWnd::PositionImage()
{
    // The view goes back to the top left corner at each redraw and each resize. The bars are set
    // again at the end, because resizing the holder can change their ranges. Until the first
    // RefreshView there is no image to place.
    ScrollBox->horizontalScrollBar()->setValue(0);
    ScrollBox->verticalScrollBar()->setValue(0);
    if (!Image)
        return;
    // The page is centred on the scroll box's outer size, frame and scroll bars included, and the
    // scrolled range ends at the page's far edges, as a scroll box sizes its range to its children.
    const int left =
        ScrollBox->width() > Image->width() ? int(std::ceil((ScrollBox->width() - Image->width()) / 2.0)) : 0;
    // A page 400 high in a box 435 high starts at 18, which is 17.5 rounded up. A page higher than
    // the box starts at 0, so that its top can be reached by scrolling.
    const int top =
        ScrollBox->height() > Image->height() ? int(std::ceil((ScrollBox->height() - Image->height()) / 2.0)) : 0;
    FPageHolder->resize(left + Image->width(), top + Image->height());
    Image->move(left, top);
    ScrollBox->horizontalScrollBar()->setValue(0);
    ScrollBox->verticalScrollBar()->setValue(0);
}

// Replaces the image control by a new one of the scaled size, then draws the current page off
// screen and copies it in. The precise way draws the full sheet at the pagination's resolution and
// shrinks it; the other way draws at screen resolution with the scale as a transform. Without a
// document the image stays empty.
void TPrintPreviewWnd::RefreshView()
{
    TWaitCursor wait;
    delete Image;
    Image = new Vcl::TImage(this, FPageHolder);
    Image->SetName(QStringLiteral("Image"));
    const int w = std::max(1, GetPreviewWidth());
    const int h = std::max(1, GetPreviewHeight());
    Image->resize(w, h);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    Image->show();
    PositionImage();
    if (!FRendObj || !FRenderParams)
        return;

    // In the precise way the final copy does the scaling, so a transform here as well would scale
    // the page twice.
    const bool scaled = !FPrecisePreview && CanScale();
    // For a sheet of 2400 x 3300 dots shown at 384 x 528, the precise way makes a bitmap of 2400 x
    // 3300 and the other way one of 384 x 528.
    const std::int32_t bw = std::max<std::int32_t>(1, FPrecisePreview ? std::int32_t(FRenderParams->uPhysicalWidth) : w);
    const std::int32_t bh = std::max<std::int32_t>(1, FPrecisePreview ? std::int32_t(FRenderParams->uPhysicalHeight) : h);
    try {
        // Each drawing renders the page into an off-screen bitmap of its own, freed once the
        // page has been copied to the window.
        ReleaseBitmap();
        // A handle that is negative when read as signed means there is no bitmap, the same test as
        // in ReleaseBitmap. If none can be made, the page stays blank and no error is raised.
        FBitmap = Pictura::Pictura_ContextBitmap_Create(nullptr, bw, bh, 24);
        if (std::int32_t(FBitmap) < 0)
            return;
        FBitmapSize = QSize(bw, bh);
        Pictura::Pictura_ContextBitmap_Clear(FBitmap, 0xFFFFFF);
        auto* dc = static_cast<QPainter*>(Pictura::Pictura_ContextBitmap_GetDC(FBitmap));
        if (scaled)
            dc->setWorldTransform(QTransform::fromScale(FScale, FScale));
        // A record of its own is filled for the drawing, so the pagination's record in
        // FRenderParams keeps its canvas and callback.
        FOLIOVIEW params{};
        params.hCanvas = dc;
        // The renderer counts pages from 1 and FCurrentPage from 0; the same first and last number
        // asks for a single page.
        params.uFirstPage = params.uLastPage = std::uint32_t(FCurrentPage + 1);
        if (FPrecisePreview) {
            // Drawn at the resolution and on the sheet of the pagination.
            params.uResolution = FRenderParams->uResolution;
            params.uPhysicalWidth = FRenderParams->uPhysicalWidth;
            params.uPhysicalHeight = FRenderParams->uPhysicalHeight;
        } else {
            // The sheet is given at its 100 % size in screen pixels, because the transform set
            // above already does the zooming.
            params.uResolution = std::uint32_t(Vcl::ScreenPixelsPerInch());
            params.uPhysicalWidth = std::uint32_t(FPageWidth);
            params.uPhysicalHeight = std::uint32_t(FPageHeight);
        }
        Folioviewer::Folioview_RenderRange(FRendObj, &params);
        if (scaled)
            dc->setWorldTransform(QTransform());

        QPixmap page(w, h);
        page.fill(Qt::white);
        {
            // The inner block ends this painter before the pixmap is handed to the image; a pixmap
            // should not be copied while it is being painted on.
            QPainter target(&page);
            if (FPrecisePreview)
                Pictura::Pictura_ContextBitmap_Draw(FBitmap, &target, 0, 0, std::uint32_t(w), std::uint32_t(h));
            else
                target.drawImage(QPoint(0, 0), *static_cast<QImage*>(Pictura::Pictura_ContextBitmap_GetHandle(FBitmap)),
                                 QRect(0, 0, w, h));
        }
        Image->SetPicture(page);
        ReleaseBitmap();
    } catch (...) {
        // A failed drawing must not keep the bitmap; the error itself goes on to the caller.
        ReleaseBitmap();
        throw;
    }
}

// May be called at any time and more than once: the handle is reset to the "none" value, so a
// second call destroys nothing.
void TPrintPreviewWnd::ReleaseBitmap()
{
    if (std::int32_t(FBitmap) >= 0 && Pictura::Pictura_ContextBitmap_Destroy)
        Pictura::Pictura_ContextBitmap_Destroy(FBitmap);
    FBitmap = 0xFFFFFFFFu;
    FBitmapSize = QSize();
}

void TPrintPreviewWnd::hideEvent(QHideEvent* event)
{
    // Between showings the window holds no page bitmap.
    ReleaseBitmap();
    TBaseForm::hideEvent(event);
}

// Derives the state of the controls from the page, the scale and the page count, so it has to run
// after these have changed. The label counts from 1: FCurrentPage 0 is shown as page 1.
void TPrintPreviewWnd::UpdateInterface()
{
    const int pages = PageCount();
    const QString current = QString::number(FCurrentPage + 1);
    const QString count = QString::number(pages);
    LPageNumber->SetCaption(QDX_LngStrW("PRINTPREVIEWWND", "Page", Guiglossa::QDX_StrArgsW(current, count), 2));
    // The page buttons show their glyphs only.
    BFirst->SetCaption(QString());
    BPrevious->SetCaption(QString());
    BNext->SetCaption(QString());
    BLast->SetCaption(QString());
    BRange->setEnabled(FAllowPrintRange);
    // With no page or one page there is nowhere to go. With three pages, the first disables the
    // two backward buttons, the last disables the two forward ones, and the middle one leaves all
    // four enabled.
    if (pages < 2) {
        BFirst->setEnabled(false);
        BPrevious->setEnabled(false);
        BNext->setEnabled(false);
        BLast->setEnabled(false);
    } else {
        BFirst->setEnabled(FCurrentPage > 0);
        BPrevious->setEnabled(FCurrentPage > 0);
        BNext->setEnabled(FCurrentPage < pages - 1);
        BLast->setEnabled(FCurrentPage < pages - 1);
    }
    // Comparing exactly is enough, since the zoom steps set the scale to these very limits when
    // they would pass them.
    SBZoomIn->setEnabled(GetMaxScale() > FScale && CanScale());
    SBZoomOut->setEnabled(GetMinScale() < FScale && CanScale());
    // While a list item is being chosen the box already shows it and is left alone. Otherwise the
    // index is dropped first, because changing it rewrites the edit text that is set next.
    if (!FScaleSelected) {
        CBScale->setCurrentIndex(-1);
        // The hair above the product keeps a typed 29 % from showing as 28 %: 0.29 x 100 is
        // 28.999... in binary, and the box must show the scale the page is drawn at.
        CBScale->setEditText(QString::number(int(std::floor(FScale * 100 + 1e-9))) + u'%');
    }
    SBFit->setEnabled(CanScale());
    CBScale->setEnabled(CanScale());
}

// The window is used again for later documents, so each showing starts from the first page, all
// pages and 100 %. The document has to be set before, as the page is drawn here.
void TPrintPreviewWnd::DoShow()
{
    // Filling an empty box can make its first item current, so it may read 25% until
    // UpdateInterface writes the real scale at the end.
    CBScale->clear();
    for (const char* item : {"25%", "50%", "75%", "100%", "125%", "150%", "200%", "300%", "400%", "500%"})
        CBScale->addItem(QString::fromLatin1(item));
    FCurrentPage = 0;
    FPageFrom = 0;
    FPageTo = 0;
    // The range window is shared as well and would otherwise still offer the choice made for an
    // earlier document.
    PrintRangeWnd()->SetPrintRange(TPrintRangeWnd::prAllPages);
    // Within the limits here this gives 1.0; a descendant with a maximum of 0.8 would start at
    // 0.8.
    FScale = std::clamp(1.0, GetMinScale(), GetMaxScale());
    if (FFirstActivate) {
        // The first showing after creation maximises the window; it stays so.
        FFirstActivate = false;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    RefreshView();
    UpdateInterface();
}

void TPrintPreviewWnd::resizeEvent(QResizeEvent* event)
{
    TBaseForm::resizeEvent(event);
    // The layout comes first, because PositionImage centres the page on the scroll box's new size.
    // The page is only moved, not drawn again.
    LayOut();
    PositionImage();
}

void TPrintPreviewWnd::wheelEvent(QWheelEvent* event)
{
    WheelScroll(event->angleDelta().y());
    // Accepting the event keeps it from travelling on to a parent, which could scroll a second
    // time.
    event->accept();
}

bool TPrintPreviewWnd::eventFilter(QObject* watched, QEvent* event)
{
    // The wheel scrolls the page wherever the pointer stands: over the scale box it must not
    // pick another scale, over a scroll bar it moves by the wheel's own delta.
    if (event->type() == QEvent::Wheel &&
        (watched == ScrollBox->viewport() || watched == CBScale || watched == ScrollBox->verticalScrollBar() ||
         watched == ScrollBox->horizontalScrollBar())) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    // The toolkit's editable box answers Enter by choosing the item its text names once more;
    // the classic box leaves Enter to its key-press handler (CBScaleKeyPress).
    if ((watched == CBScale || watched == CBScale->lineEdit()) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return TBaseForm::eventFilter(watched, event);
}

void TPrintPreviewWnd::BPrintClick()
{
    // PageFrom and PageTo can still be read after the window has closed; the next showing sets
    // them back to 0.
    SetModalResult(Vcl::mrOk);
}

void TPrintPreviewWnd::BCloseClick()
{
    SetModalResult(Vcl::mrCancel);
}

// Lets the user set up the printer and, if that is confirmed, lays the document out for its paper.
// A missing printer and a failure in the new layout end in the same message, so the texts of the
// exceptions are not shown.
void TPrintPreviewWnd::BPrinterClick()
{
    try {
        QPrinter* device = Vcl::Printer()->Device();
        if (!device)
            throw Vcl::EPrinter(QStringLiteral("There is no default printer currently selected"));
        if (!Vcl::DialogService().PrinterSetup(*device, this))
            return;
        // Without this permission the printer's new settings stay in force, but the preview keeps
        // the old paper.
        if (FAllowPaperSizeChange)
            RepaginateForPrinter();
    } catch (const std::exception&) {
        ErrorMsg(QDX_LngStrW("ERRORS", "ErrorPrinterSetup"));
    }
}

// With a handler the markup is rebuilt, loaded again and its title taken over; without one the
// document already loaded is only paginated anew. In both cases the sheet, page size, callback and
// canvas must be set before Folioview_Paginate runs.
void TPrintPreviewWnd::RepaginateForPrinter()
{
    if (!FRendObj || !FRenderParams)
        return;
    // The record holds a bare pointer into this array, so the array has to live until the
    // pagination is done.
    QByteArray buffer;
    if (FOnPageSizeChange) {
        // The handler changes the lines of FScript in place, and the joined result is what gets
        // loaded. With no script the buffer stays empty.
        FOnPageSizeChange(this, FScript);
        if (FScript)
            buffer = Folioviewscript::JoinMarkupLines(*FScript);
        FRenderParams->lpXMLBuffer = buffer.constData();
        FRenderParams->nXMLBufferSize = std::uint32_t(buffer.size());
        // The tree is built from the loaded markup, so it is not attempted when loading fails.
        if (!Folioviewer::Folioview_LoadXML(FRendObj, FRenderParams) ||
            !Folioviewer::Folioview_BuildTree(FRendObj, FRenderParams))
            throw Exception(QStringLiteral("The document cannot be loaded"));
        // The zeroed buffer reads as an empty title if nothing is written to it.
        char16_t title[256] = {};
        Folioviewer::Folioview_GetDocTitle(FRendObj, title, 256);
        SetTitle(Trim(QString::fromUtf16(title)));
    }
    Vcl::TPrinter* printer = Vcl::Printer();
    // Kept at 1 or more, as it divides the sizes below.
    const int dpiY = std::max(1, printer->DpiY());
    // Converts printer dots to the pagination's resolution: 4960 dots at 600 dpi become 2480 at
    // 300.
    FRenderParams->uPhysicalWidth = std::uint32_t(std::floor(double(printer->PhysicalWidth()) *
                                                             FRenderParams->uResolution / dpiY));
    FRenderParams->uPhysicalHeight = std::uint32_t(std::floor(double(printer->PhysicalHeight()) *
                                                              FRenderParams->uResolution / dpiY));
    const int ppi = Vcl::ScreenPixelsPerInch();
    // The same sheet in screen pixels for a scale of 100 %: 4960 dots at 600 dpi on a 96 dpi
    // screen give 793.6, cut to 793.
    SetPage(int(std::floor(double(printer->PhysicalWidth()) * ppi / dpiY)),
            int(std::floor(double(printer->PhysicalHeight()) * ppi / dpiY)));
    FRenderParams->lpPageBreakProc = PreviewPageBreakProc;
    FRenderParams->hCanvas = GetPageCanvas();
    // The callback has no parameter for the window, so the window must be named here before the
    // pagination starts to call it.
    gPreviewServed = this;
    Folioviewer::Folioview_Paginate(FRendObj, FRenderParams);
    // The markup buffer goes with this function: the record must not keep pointing at it.
    FRenderParams->lpXMLBuffer = nullptr;
    FRenderParams->nXMLBufferSize = 0;
    // Another paper can give fewer pages, so the old page number might no longer exist.
    FCurrentPage = 0;
    RefreshView();
    UpdateInterface();
}

void TPrintPreviewWnd::BRangeClick()
{
    if (!FAllowPrintRange)
        return;
    TPrintRangeWnd* range = PrintRangeWnd();
    range->SetMinPage(1);
    // With no pages the upper limit is still 1, so the range never ends before it begins.
    range->SetMaxPage(std::max(1, PageCount()));
    // A pop-up of this window while it is shown, however the showing ends.
    const Vcl::TPopupParentLink popup(range, this);
    range->move(BRange->mapToGlobal(QPoint(0, 0)));
    // Cancelling keeps the range chosen earlier. Choosing all pages stores 0 and 0, which
    // PrintDocument also takes as all pages.
    if (range->ShowModal() == Vcl::mrOk) {
        if (range->GetPrintRange() == TPrintRangeWnd::prPageNums) {
            FPageFrom = range->GetPageFrom();
            FPageTo = range->GetPageTo();
        } else {
            FPageFrom = 0;
            FPageTo = 0;
        }
    }
}

void TPrintPreviewWnd::BFirstClick()
{
    FCurrentPage = 0;
    RefreshView();
    UpdateInterface();
}

void TPrintPreviewWnd::BPreviousClick()
{
    if (FCurrentPage <= 0)
        return;
    --FCurrentPage;
    RefreshView();
    UpdateInterface();
}

void TPrintPreviewWnd::BNextClick()
{
    // With no document the count is 0 and the limit -1, so the page number stays where it is.
    if (FCurrentPage >= PageCount() - 1)
        return;
    ++FCurrentPage;
    RefreshView();
    UpdateInterface();
}

void TPrintPreviewWnd::BLastClick()
{
    // Of five pages the last has index 4; with no pages the index is 0 and not -1.
    FCurrentPage = std::max(0, PageCount() - 1);
    RefreshView();
    UpdateInterface();
}

void TPrintPreviewWnd::CBScaleSelect()
{
    // Tells UpdateInterface to leave the chosen item in the box. The guard object clears the flag
    // even if the drawing throws; if it stayed set, the box would stop following the zoom buttons.
    FScaleSelected = true;
    struct Clear {
        bool& Flag;
        ~Clear() { Flag = false; }
    } clear{FScaleSelected};
    DoSelectScale();
}

// Character 13 is Enter. Unlike a choice from the list, this leaves FScaleSelected false, so the
// box is rewritten with the scale in use: a typed 800 turns into 500%.
void TPrintPreviewWnd::CBScaleKeyPress(QChar key)
{
    if (key == QChar(13))
        DoSelectScale();
}

void TPrintPreviewWnd::SBZoomOutClick()
{
    TWaitCursor wait;
    // The step is a quarter of the full size, not of the current scale: 100 % goes to 75 %, and 40
    // % stops at the 25 % limit.
    FScale -= 0.25;
    if (FScale < GetMinScale())
        FScale = GetMinScale();
    RefreshView();
    UpdateInterface();
}

void TPrintPreviewWnd::SBZoomInClick()
{
    TWaitCursor wait;
    // The same step upwards: 100 % goes to 125 %, and 490 % stops at 500 %.
    FScale += 0.25;
    if (FScale > GetMaxScale())
        FScale = GetMaxScale();
    RefreshView();
    UpdateInterface();
}

void TPrintPreviewWnd::SBFitClick()
{
    // No page size has been set yet; going on would divide by zero below.
    if (FPageWidth == 0 || FPageHeight == 0)
        return;
    // The edges are inclusive, so a page 794 wide runs from 0 to 793. It is fitted into the
    // visible area and the scale is the ratio of the widths: a fitted width of 397 gives 0.5.
    PolyformRect rect{0, 0, FPageWidth - 1, FPageHeight - 1};
    const QSize area = ScrollBox->viewport()->size();
    Polyformlib::Polyform_FitRectangleIntoArea(std::uint32_t(area.width()), std::uint32_t(area.height()), &rect, 1);
    FScale = double(Polyformlib::Polyform_RectWidth(&rect)) / FPageWidth;
    RefreshView();
    UpdateInterface();
}

// Gives each page break the same measuring canvas. With no record or no served window it changes
// nothing, and it answers true either way.
bool PreviewPageBreakProc(PAGEBREAKPARAMS* params)
{
    if (params && gPreviewServed)
        params->hCanvas = gPreviewServed->GetPageCanvas();
    return true;
}

// Later calls give the same window, so what the setters stored for one document stays until it is
// set again; DoShow resets only the page, the range and the scale.
TPrintPreviewWnd* PrintPreviewWnd()
{
    return WindowMadeOnce<TPrintPreviewWnd>();
}
