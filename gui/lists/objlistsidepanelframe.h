#pragma once
// The narrow strip along the left edge of a list window that marks its three regions: a bar
// with a filter icon beside the filters panel, a bar with white squares beside the grid and
// a bar with a search icon beside the search panel. A bar and its icon show only while their
// region shows; the strip only follows the layout of its window.
#include "platform/vcl/form.h"

#include <vector>

class QPainter;
class TListSearchFrame;
class TSelectResultFrame;

namespace Vcl {
class TImage;
class TPaintBox;
class TPanel;
} // namespace Vcl

class TObjListSidePanelFrame : public Vcl::TFrame {
    VCL_CLASS(TObjListSidePanelFrame)
public:
    explicit TObjListSidePanelFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    Vcl::TPaintBox* FilterBar;
    Vcl::TPaintBox* ResultBar;
    Vcl::TPaintBox* SearchBar;
    Vcl::TImage* FilterImage;
    Vcl::TImage* SearchImage;

    // The owning window's regions; not owned.
    TListSearchFrame* SearchPanel = nullptr;
    Vcl::TPanel* FiltersPanel = nullptr;
    TSelectResultFrame* ResultFrame = nullptr;

    // Fills the rectangle 0,0 .. width,height with silver.
    virtual void PaintBar(QPainter& canvas, int width, int height);
    // Places the bars by the regions, then shows each bar while its region shows.
    virtual void UpdateBars();

    void FrameResize();
    void FilterBarPaint(Vcl::TPaintBox* sender, QPainter& canvas);
    void ResultBarPaint(Vcl::TPaintBox* sender, QPainter& canvas);
    void SearchBarPaint(Vcl::TPaintBox* sender, QPainter& canvas);

    // The tops of the white squares on a result bar of this height, top to bottom.
    static std::vector<int> SquareTops(int barHeight);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A region's top in the strip's coordinates.
    int TopOf(QWidget* region) const;
};
