/*
 * Draws a thin strip whose bars line up with the regions of a list window. The owning window
 * assigns the region pointers; until ResultFrame is set, FrameResize does nothing and the bars
 * keep the constructor's geometry. After that, each resize of the strip places the bars again,
 * while UpdateBars places them and also sets their visibility. A region that moves, hides or shows
 * without resizing the strip raises no event here, so UpdateBars has to be called then. Painting
 * reads only the size of the bar being painted.
 */
#include "gui/lists/objlistsidepanelframe.h"

#include "gui/framework/formfonts.h"
#include "gui/lists/listsearchframe.h"
#include "gui/lists/selectresultframe.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/image.h"
#include "platform/vcl/paintbox.h"
#include "platform/vcl/panel.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <vector>

VCL_DEFINE_CLASS(TObjListSidePanelFrame, Vcl::TFrame::StaticClass())

namespace {

// The strip's two icons, 20 x 20: a funnel for the filters and a magnifying glass for the
// search.
QPixmap SidePanelFilterIcon()
{
    QPixmap icon(20, 20);
    // A new pixmap holds undefined pixels, so it is cleared before anything is drawn.
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath funnel;
    funnel.moveTo(2, 3);
    funnel.lineTo(18, 3);
    funnel.lineTo(12, 10);
    funnel.lineTo(12, 17);
    funnel.lineTo(8, 15);
    funnel.lineTo(8, 10);
    funnel.closeSubpath();
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(Qt::white);
    p.drawPath(funnel);
    return icon;
}

QPixmap SidePanelSearchIcon()
{
    QPixmap icon(20, 20);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(64, 64, 64), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2.5, 2.5, 10, 10));
    p.setPen(QPen(QColor(64, 64, 64), 3, Qt::SolidLine, Qt::RoundCap));
    // The circle's centre is 7.5, 7.5 and its radius 5, so its edge on the diagonal lies near 11;
    // the handle starts at 12 and its round cap closes the gap.
    p.drawLine(QPointF(12, 12), QPointF(17, 17));
    return icon;
}

} // namespace

TObjListSidePanelFrame::TObjListSidePanelFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("ObjListSidePanelFrame"));
    resize(33, 448);
    setFixedWidth(33);
    setAutoFillBackground(true);
    QPalette face = palette();
    // The strip takes the button colour as its background; setAutoFillBackground makes Qt paint
    // it.
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setFocusPolicy(Qt::TabFocus);
    Formfonts::UseFormFont(*this, "Tahoma");
    auto bar = [this](const char* name, int top, int height, void (TObjListSidePanelFrame::*paint)(Vcl::TPaintBox*, QPainter&)) {
        auto* box = new Vcl::TPaintBox(this, this);
        box->SetName(QString::fromLatin1(name));
        box->setGeometry(0, top, 33, height);
        box->OnPaint = [this, paint](Vcl::TPaintBox* sender, QPainter& canvas) { (this->*paint)(sender, canvas); };
        return box;
    };
    // The starting layout fills the height of 448 with gaps of 6: 0 to 89, 95 to 353 and 359 to
    // 448.
    FilterBar = bar("FilterBar", 0, 89, &TObjListSidePanelFrame::FilterBarPaint);
    ResultBar = bar("ResultBar", 95, 258, &TObjListSidePanelFrame::ResultBarPaint);
    SearchBar = bar("SearchBar", 359, 89, &TObjListSidePanelFrame::SearchBarPaint);
    auto image = [this](const char* name, int top, const QPixmap& picture) {
        auto* img = new Vcl::TImage(this, this);
        img->SetName(QString::fromLatin1(name));
        img->SetAutoSize(true);
        img->SetPicture(picture);
        img->setGeometry(3, top, 20, 20);
        img->setAttribute(Qt::WA_TranslucentBackground);
        return img;
    };
    // The icons are siblings of the bars, not their children; being created later, they stack
    // above them.
    FilterImage = image("FilterImage", 32, SidePanelFilterIcon());
    SearchImage = image("SearchImage", 408, SidePanelSearchIcon());
}

void TObjListSidePanelFrame::resizeEvent(QResizeEvent* event)
{
    Vcl::TFrame::resizeEvent(event);
    FrameResize();
}

int TObjListSidePanelFrame::TopOf(QWidget* region) const
{
    // Siblings share a coordinate system, so a subtraction is enough: a region at y 130 beside a
    // strip at y 30 gives 100. A region under another parent goes through global coordinates.
    if (region->parentWidget() == parentWidget())
        return region->y() - y();
    return mapFromGlobal(region->mapToGlobal(QPoint(0, 0))).y();
}

void TObjListSidePanelFrame::FrameResize()
{
    // The bar pointers have no initial value, so this test also keeps a resize during construction
    // away from them.
    if (!ResultFrame)
        return;
    const int barWidth = width() - 1;
    for (Vcl::TPaintBox* bar : {FilterBar, ResultBar, SearchBar})
        bar->resize(barWidth, bar->height());
    if (FiltersPanel) {
        // The bar is one pixel shorter than its region at either end: top 0 and height 89 give a
        // bar from 1, 87 high.
        FilterBar->setGeometry(0, TopOf(FiltersPanel) + 1, barWidth, FiltersPanel->height() - 2);
        // The icon is centred in the bar's size; its top is not moved down with the bar's.
        FilterImage->move((barWidth - FilterImage->width()) / 2, (FilterBar->height() - FilterImage->height()) / 2);
    }
    const int resultBottom = TopOf(ResultFrame) + ResultFrame->height();
    if (SearchPanel) {
        SearchBar->setGeometry(0, resultBottom + 1, barWidth, height() - resultBottom);
        // The icon is placed in the strip's coordinates, hence the bar's own y is added.
        SearchImage->move((barWidth - SearchImage->width()) / 2,
                          (SearchBar->height() - SearchImage->height()) / 2 + SearchBar->y());
    }
    ResultBar->setGeometry(0, TopOf(ResultFrame) + 1, barWidth, ResultFrame->height() - 2);
}

void TObjListSidePanelFrame::UpdateBars()
{
    FrameResize();
    // isHidden reads the region's own state; isVisible would also be false while the window itself
    // is not shown yet.
    const bool filters = FiltersPanel && !FiltersPanel->isHidden();
    FilterBar->setVisible(filters);
    FilterImage->setVisible(filters);
    ResultBar->setVisible(ResultFrame && !ResultFrame->isHidden());
    const bool search = SearchPanel && !SearchPanel->isHidden();
    SearchBar->setVisible(search);
    SearchImage->setVisible(search);
}

void TObjListSidePanelFrame::PaintBar(QPainter& canvas, int width, int height)
{
    canvas.fillRect(0, 0, width, height, Vcl::clSilver);
}

void TObjListSidePanelFrame::FilterBarPaint(Vcl::TPaintBox* sender, QPainter& canvas)
{
    PaintBar(canvas, sender->width(), sender->height());
}

void TObjListSidePanelFrame::SearchBarPaint(Vcl::TPaintBox* sender, QPainter& canvas)
{
    PaintBar(canvas, sender->width(), sender->height());
}

std::vector<int> TObjListSidePanelFrame::SquareTops(int barHeight)
{
    // Height 258 gives eight tops, 24 to 248. Height 30 gives only 24, its square cut off by the
    // bar's end; height 24 or less gives none.
    std::vector<int> tops;
    // The first square needs its top inside the bar, every later one its whole height.
    for (int top = 24; top < (tops.empty() ? barHeight : barHeight - 8); top += 32)
        tops.push_back(top);
    return tops;
}

void TObjListSidePanelFrame::ResultBarPaint(Vcl::TPaintBox* sender, QPainter& canvas)
{
    PaintBar(canvas, sender->width(), sender->height());
    canvas.setPen(QPen(Qt::white, 1));
    canvas.setBrush(Qt::white);
    const int half = sender->width() / 2;
    // QRect's corner points are inclusive, so the -1 makes the square 8 by 8; a bar 32 wide gets x
    // 12 to 19.
    for (int top : SquareTops(sender->height()))
        canvas.fillRect(QRect(QPoint(half - 4, top), QPoint(half + 4 - 1, top + 8 - 1)), Qt::white);
}
