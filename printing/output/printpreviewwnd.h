#pragma once
// The print preview: one page at a time of a document that the printing operations loaded into
// the renderer and paginated, with zoom, fit, paging and the printer set-up. "Drukuj" closes
// it with mrOk (the caller then prints), "Zamknij", Esc or the close box with mrCancel.
#include "foundation/windows/baseform.h"
#include "platform/folioview/folioview.h"
#include "platform/vcl/scrollbox.h"

#include <QImage>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QPainter;

namespace Vcl {
class TButton;
class TComboBox;
class TImage;
class TLabel;
class TPanel;
class TSpeedButton;
} // namespace Vcl

class TPrintPreviewWnd;
// Rebuilds the markup for a new paper.
using TPreviewPageSizeChange = std::function<void(TPrintPreviewWnd* sender, QStringList* script)>;

class TPrintPreviewWnd : public TBaseForm {
    VCL_CLASS(TPrintPreviewWnd)
public:
    explicit TPrintPreviewWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TPrintPreviewWnd() override;

    virtual void WheelScroll(int delta);
    // The canvas the pagination measures on.
    virtual QPainter* GetPageCanvas();
    virtual int GetPreviewWidth();
    virtual int GetPreviewHeight();
    virtual double GetMaxScale();
    virtual double GetMinScale();
    virtual void DoSelectScale();
    // Whether the page may be shown at another scale than 100 %: always here.
    virtual bool CanScale();
    virtual void SetTitle(const QString& title);
    // The page in screen pixels at 100 %.
    virtual void SetPage(int width, int height);

    void PositionImage();
    void RefreshView();
    void UpdateInterface();

    int PageWidth() const { return FPageWidth; }
    int PageHeight() const { return FPageHeight; }
    int PageFrom() const { return FPageFrom; }
    int PageTo() const { return FPageTo; }
    const QString& Title() const { return FTitle; }
    std::uint32_t RendObj() const { return FRendObj; }
    void SetRendObj(std::uint32_t handle) { FRendObj = handle; }
    FOLIOVIEW* RenderParams() const { return FRenderParams; }
    void SetRenderParams(FOLIOVIEW* params) { FRenderParams = params; }
    bool AllowPaperSizeChange() const { return FAllowPaperSizeChange; }
    void SetAllowPaperSizeChange(bool allow) { FAllowPaperSizeChange = allow; }
    const TPreviewPageSizeChange& OnPageSizeChange() const { return FOnPageSizeChange; }
    void SetOnPageSizeChange(TPreviewPageSizeChange handler) { FOnPageSizeChange = std::move(handler); }
    QStringList* Script() const { return FScript; }
    void SetScript(QStringList* script) { FScript = script; }
    bool PrecisePreview() const { return FPrecisePreview; }
    void SetPrecisePreview(bool precise) { FPrecisePreview = precise; }
    bool AllowPrintRange() const { return FAllowPrintRange; }
    void SetAllowPrintRange(bool allow) { FAllowPrintRange = allow; }
    int CurrentPage() const { return FCurrentPage; }
    double Scale() const { return FScale; }

    Vcl::TPanel* Panel1;
    Vcl::TScrollBox* ScrollBox;
    Vcl::TImage* Image = nullptr;
    Vcl::TButton* BPrint;
    Vcl::TButton* BPrinter;
    Vcl::TButton* BRange;
    Vcl::TSpeedButton* BFirst;
    Vcl::TSpeedButton* BPrevious;
    Vcl::TLabel* LPageNumber;
    Vcl::TSpeedButton* BNext;
    Vcl::TSpeedButton* BLast;
    Vcl::TComboBox* CBScale;
    Vcl::TSpeedButton* SBZoomOut;
    Vcl::TSpeedButton* SBZoomIn;
    Vcl::TSpeedButton* SBFit;
    Vcl::TButton* BClose;

    void BPrintClick();
    void BPrinterClick();
    void BRangeClick();
    void BFirstClick();
    void BPreviousClick();
    void BNextClick();
    void BLastClick();
    void CBScaleSelect();
    void CBScaleKeyPress(QChar key);
    void SBZoomOutClick();
    void SBZoomInClick();
    void SBFitClick();
    void BCloseClick();

protected:
    void DoShow() override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    int FMinWidth = 0;
    int FMinHeight = 0;
    bool FFirstActivate = true;
    int FCurrentPage = 0;
    QString FTitle;
    std::uint32_t FRendObj = 0;
    int FPageWidth = 0;
    int FPageHeight = 0;
    double FScale = 1.0;
    bool FScaleSelected = false;
    FOLIOVIEW* FRenderParams = nullptr;
    bool FAllowPaperSizeChange = false;
    TPreviewPageSizeChange FOnPageSizeChange;
    QStringList* FScript = nullptr;
    bool FPrecisePreview = true;
    bool FAllowPrintRange = false;
    int FPageFrom = 0;
    int FPageTo = 0;

private:
    int PageCount() const;
    void RepaginateForPrinter();
    void LayOut();
    void ReleaseBitmap();

    QWidget* FPageHolder;
    QImage FMeasure;
    std::unique_ptr<QPainter> FMeasureCanvas;
    // The off-screen page (a pictura context bitmap) and its size; none: 0xFFFFFFFF.
    std::uint32_t FBitmap = 0xFFFFFFFFu;
    QSize FBitmapSize;
};

// The page-break callback of a re-pagination: hands the served window's page canvas on.
bool PreviewPageBreakProc(PAGEBREAKPARAMS* params);

// The program's one print preview, owned by the application object.
TPrintPreviewWnd* PrintPreviewWnd();
