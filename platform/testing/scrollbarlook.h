#pragma once
// Where a scroll bar's thumb is drawn, read from its pixels as a user reads it: the darker
// stretch of the track. Tests of lists and pages use it to check that a view at its top shows
// its thumb at the top; and where its arrows are, for tests that click them.
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace Testing {

// The drawn thumb's ends along the track, from 0 (the track's start) to 1 (its end).
struct TDrawnThumb {
    double Start = -1;
    double End = -1;
    bool Drawn() const { return Start >= 0; }
};

inline TDrawnThumb DrawnThumb(QScrollBar* bar)
{
    const QImage image = bar->grab().toImage();
    const bool vertical = bar->orientation() == Qt::Vertical;
    const int length = vertical ? image.height() : image.width();
    const int across = vertical ? image.width() / 2 : image.height() / 2;
    // The arrows take a square at each end.
    const int arrow = vertical ? image.width() : image.height();
    QList<int> gray;
    for (int i = arrow; i < length - arrow; ++i)
        gray.append(qGray(vertical ? image.pixel(across, i) : image.pixel(i, across)));
    TDrawnThumb thumb;
    if (gray.isEmpty())
        return thumb;
    const int lightest = *std::max_element(gray.begin(), gray.end());
    for (int i = 0; i < gray.size(); ++i)
        if (gray[i] < lightest - 24) {
            if (thumb.Start < 0)
                thumb.Start = double(i) / gray.size();
            thumb.End = double(i + 1) / gray.size();
        }
    return thumb;
}

// Where the user clicks the arrow that scrolls the bar down (or right).
inline QPoint AddLineArrow(QScrollBar* bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar).center();
}

} // namespace Testing
