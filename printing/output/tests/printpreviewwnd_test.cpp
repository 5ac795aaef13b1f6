/*
 * Opens the print preview, PDF preview, page range and progress windows on small test documents
 * and checks what a user sees and what each run answers. Most tests go through Preview, which
 * hooks an action into the moment the window is shown modally, starts PreviewDocument and returns
 * its answer: 1 after the print or save button, 2 after closing. The windows are shared instances,
 * and the current printer is shared too. A test that changes a lasting setting, such as the
 * allowed range, the PDF paper or the printer, therefore puts it back at its end.
 */
#include "printing/output/pdfpreviewwnd.h"
#include "printing/output/printoutput.h"
#include "printing/output/printpreviewwnd.h"
#include "printing/output/printrangewnd.h"
#include "printing/output/previewprogresswnd.h"
#include "printing/output/tests/outputtestenv.h"

#include "platform/testing/inkpixels.h"
#include "platform/testing/scrollbarlook.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/image.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using Outputtest::PagesMarkup;

// The dark pixels of an image: a drawn page has text on it, an empty one none.
int PreviewInk(const QImage& image)
{
    // Every second pixel of every second row is read, so the count is about a quarter of the dark
    // pixels. It serves only for a comparison with a low threshold: more than 50 here means
    // roughly 200 dark pixels on the page.
    int ink = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 128)
                ++ink;
    return ink;
}

// Holds the two helpers that the tests share: one runs a whole preview around an action, the other
// enters a scale the way a user does.
class PrintPreviewTest : public Outputtest::OutputFixture {
protected:
    // Shows the markup in the window and acts on it as the user would; the preview's result.
    int Preview(QStringList markup, const std::function<void(TPrintPreviewWnd&)>& act,
                TPrintPreviewWnd* window = nullptr, bool precise = false)
    {
        // The hook must return void for ASSERT_NE to compile inside it. A failed assertion leaves
        // only the hook, so PreviewDocument still returns and the clean-up after it still runs.
        Dialogs.OnModal = [&](Vcl::TForm& form) {
            auto* preview = dynamic_cast<TPrintPreviewWnd*>(&form);
            ASSERT_NE(preview, nullptr);
            act(*preview);
        };
        // The call returns only when the modal run is over, so results that the action stores
        // through captured references can be checked right after Preview. A null window means the
        // ordinary print preview.
        const int result = PreviewDocument(markup, false, window, precise);
        // The hook refers to this call's own arguments, which are gone after the return; left in
        // place, it would reach for them at the next modal form.
        Dialogs.OnModal = nullptr;
        return result;
    }
    // Typed as the user types it: a click into the scale box, its text selected, the new one
    // typed over it and Enter, all through the window.
    static void TypeScale(TPrintPreviewWnd& w, const QString& text)
    {
        // Keys sent through the window need it active, or the scale box would not get the focus. A
        // failed wait ends only this helper, and the calling test goes on.
        if (!w.isActiveWindow()) {
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        }
        Testing::ClickThroughWindow(w.CBScale->lineEdit());
        // Selecting everything first makes the typed text replace the old one; otherwise 150%
        // typed into 100% would leave a mixture of both.
        Testing::KeyThroughWindow(&w, Qt::Key_A, Qt::ControlModifier);
        Testing::TypeThroughWindow(&w, text);
        // Checked before Enter, because Enter may rewrite the box: 750 becomes 500%.
        ASSERT_EQ(w.CBScale->currentText(), text);
        Testing::KeyThroughWindow(&w, Qt::Key_Return);
    }
};

TEST_F(PrintPreviewTest, ShowsThePagesAndPagesThroughThem)
{
    // Walks forward and back through three pages. CurrentPage counts from 0 while the caption
    // counts from 1, so page 2 by CurrentPage is shown as "Strona 3 z 3".
    const int result = Preview(PagesMarkup(3), [](TPrintPreviewWnd& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Podgląd wydruku [Faktura 3/2026]"));
        EXPECT_EQ(w.LPageNumber->Caption(), QStringLiteral("Strona 1 z 3"));
        EXPECT_FALSE(w.BFirst->isEnabled());
        EXPECT_FALSE(w.BPrevious->isEnabled());
        EXPECT_TRUE(w.BNext->isEnabled());
        EXPECT_TRUE(w.BLast->isEnabled());
        // The range button stays disabled until SetAllowPrintRange(true) is called on the window.
        EXPECT_FALSE(w.BRange->isEnabled());
        EXPECT_TRUE(w.BFirst->text().isEmpty());
        EXPECT_EQ(w.CBScale->currentText(), QStringLiteral("100%"));
        EXPECT_EQ(w.CBScale->count(), 10);
        // A4 of the 600 dpi printer on a 96 ppi screen.
        EXPECT_EQ(w.PageWidth(), 793);
        // Sizes are cut to whole pixels: 210 mm / 25.4 * 96 = 793.7 gives 793, and 297 mm / 25.4 *
        // 96 = 1122.5 gives 1122.
        EXPECT_EQ(w.PageHeight(), 1122);
        ASSERT_NE(w.Image, nullptr);
        EXPECT_EQ(w.Image->size(), QSize(793, 1122));
        // Kept as a copy to compare with the second page, which shows that paging redraws the
        // picture and does not just change the caption.
        const QImage first = w.Image->Picture().toImage();
        EXPECT_GT(PreviewInk(first), 50);

        w.BNext->click();
        EXPECT_EQ(w.LPageNumber->Caption(), QStringLiteral("Strona 2 z 3"));
        EXPECT_TRUE(w.BPrevious->isEnabled());
        EXPECT_NE(w.Image->Picture().toImage(), first);
        w.BLast->click();
        EXPECT_EQ(w.CurrentPage(), 2);
        EXPECT_FALSE(w.BNext->isEnabled());
        EXPECT_FALSE(w.BLast->isEnabled());
        // Called directly, since click() on a disabled button does nothing in Qt; this way the
        // handler's own bound is tested. The same holds for BPreviousClick on the first page
        // below.
        w.BNextClick(); // on the last page Next does nothing
        EXPECT_EQ(w.CurrentPage(), 2);
        w.BFirst->click();
        EXPECT_EQ(w.CurrentPage(), 0);
        w.BPreviousClick();
        EXPECT_EQ(w.CurrentPage(), 0);

        Testing::SaveScreenshot(&w, QStringLiteral("printpreviewwnd.png"));
        w.BPrint->click();
    });
    EXPECT_EQ(result, 1);
    // The render object and its parameters belong to one run: RenderParams can be read inside the
    // action and is null again once PreviewDocument has returned.
    EXPECT_EQ(PrintPreviewWnd()->RendObj(), 0u);
    EXPECT_EQ(PrintPreviewWnd()->RenderParams(), nullptr);
}

// Tab goes round the buttons and the scale box and never to the page, in the print preview and
// in the PDF preview, whose printer button is hidden.
TEST_F(PrintPreviewTest, TabPassesOverThePage)
{
    for (TPrintPreviewWnd* window : {static_cast<TPrintPreviewWnd*>(PrintPreviewWnd()),
                                     static_cast<TPrintPreviewWnd*>(PdfPreviewWnd())}) {
        // Collects the widget that has the focus after each Tab; the comparison is made after the
        // run.
        QList<QWidget*> walked;
        Preview(
            PagesMarkup(3),
            [&walked](TPrintPreviewWnd& w) {
                w.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
                // The click gives the walk a known starting point, the scale box, whatever had the
                // focus when the window opened.
                Testing::ClickThroughWindow(w.CBScale);
                // Four steps are exactly one round in the print preview. With three pages BNext
                // and BLast are enabled, so their absence from the walk means they are no tab
                // stops, not that they were skipped as disabled.
                for (int i = 0; i < 4; ++i) {
                    Testing::KeyThroughWindow(&w, Qt::Key_Tab);
                    walked << QApplication::focusWidget();
                }
                Testing::KeyThroughWindow(&w, Qt::Key_Escape);
            },
            window);
        // In the PDF preview the ring has only three stops, so its fourth Tab comes back to
        // BClose.
        QList<QWidget*> expected = {window->BClose, window->BPrint, window->BPrinter, window->CBScale};
        if (window == PdfPreviewWnd())
            expected = {window->BClose, window->BPrint, window->CBScale, window->BClose};
        EXPECT_EQ(walked, expected) << window->Name().toStdString();
    }
}

TEST_F(PrintPreviewTest, CloseAndTheCloseBoxAnswerTwo)
{
    // The close button, the window's own close and Escape must give the same answer, as the caller
    // tells only 1 from 2 to decide whether to go on.
    EXPECT_EQ(Preview(PagesMarkup(1), [](TPrintPreviewWnd& w) { w.BClose->click(); }), 2);
    EXPECT_EQ(Preview(PagesMarkup(1), [](TPrintPreviewWnd& w) { w.close(); }), 2);
    EXPECT_EQ(Preview(PagesMarkup(1), [](TPrintPreviewWnd& w) { QTest::keyClick(&w, Qt::Key_Escape); }), 2);
}

TEST_F(PrintPreviewTest, AOnePageDocumentHasNoPaging)
{
    // The only page is the first and the last at once, so both pairs of buttons are disabled
    // together.
    Preview(PagesMarkup(1), [](TPrintPreviewWnd& w) {
        EXPECT_EQ(w.LPageNumber->Caption(), QStringLiteral("Strona 1 z 1"));
        for (QWidget* b : {static_cast<QWidget*>(w.BFirst), static_cast<QWidget*>(w.BPrevious),
                           static_cast<QWidget*>(w.BNext), static_cast<QWidget*>(w.BLast)})
            EXPECT_FALSE(b->isEnabled());
    });
}

// A preview whose page keeps its size: its scale box is disabled.
class TFixedScalePreviewWnd : public TPrintPreviewWnd {
public:
    using TPrintPreviewWnd::TPrintPreviewWnd;
    // The window asks this virtual method whether scaling is allowed; answering false disables the
    // scale box while the page stays at 100%.
    bool CanScale() override { return false; }
};

// The scale box writes its scale in navy, and in grey while it is disabled, as any disabled
// control writes its text whatever its font's colour.
TEST_F(PrintPreviewTest, TheScaleBoxWritesNavyAndGreyWhileDisabled)
{
    const QColor navy(0, 0, 0x80);
    Preview(PagesMarkup(1), [&](TPrintPreviewWnd& w) {
        ASSERT_TRUE(w.CBScale->isEnabled());
        // Selected text is painted in the highlight's colours, which would hide the navy; the
        // events are then processed so that the box is repainted before its pixels are read.
        w.CBScale->lineEdit()->deselect();
        QCoreApplication::processEvents();
        EXPECT_GT(Testing::InkPixels(w.CBScale->lineEdit(), navy, 40).size(), 10);
    });
    // Lives on the stack for the whole run, because Preview uses the window it is given and does
    // not make one of its own.
    TFixedScalePreviewWnd fixed;
    Preview(
        PagesMarkup(1),
        [&](TPrintPreviewWnd& w) {
            ASSERT_FALSE(w.CBScale->isEnabled());
            w.CBScale->lineEdit()->deselect();
            QCoreApplication::processEvents();
            EXPECT_EQ(w.CBScale->currentText(), QStringLiteral("100%"));
            EXPECT_TRUE(Testing::InkPixels(w.CBScale->lineEdit(), navy, 40).isEmpty());
            // The text: what stands apart from the field's ground.
            const QImage shown = w.CBScale->lineEdit()->grab().toImage();
            // The ground is taken 2 pixels from the right edge at mid height, which relies on the
            // short text not reaching that far.
            const QColor ground = shown.pixelColor(shown.width() - 2, shown.height() / 2);
            // Points that differ from the ground by more than the tolerance of 32 count as text.
            // Having more than 10 of them first makes sure that the grey check does not pass on an
            // empty list.
            QList<QPoint> text;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (!Testing::NearColour(shown.pixelColor(x, y), ground, 32))
                        text << QPoint(x, y);
            EXPECT_GT(text.size(), 10);
            EXPECT_TRUE(Testing::GreyAt(w.CBScale->lineEdit(), text));
        },
        &fixed);
}

// One text typed into the scale box and its outcome. Zero can stand for "unchanged" because the
// lowest scale that can be typed is 25%.
struct TypedScaleCase {
    const char* typed;
    int percent; // what the box then shows; 0: unchanged
};

// Joins the preview helpers with the parameter, so each case below runs as a test of its own.
class PreviewTypedScale : public PrintPreviewTest, public ::testing::WithParamInterface<TypedScaleCase> {};

TEST_P(PreviewTypedScale, DigitsOfTheBoxAreTheScaleWithinItsLimits)
{
    const TypedScaleCase c = GetParam();
    Preview(PagesMarkup(1), [&](TPrintPreviewWnd& w) {
        // Starting from 150% and not from the default 100% tells a rejected text, which leaves
        // 150%, from one that fell back to the default.
        TypeScale(w, QStringLiteral("150%"));
        TypeScale(w, QString::fromUtf8(c.typed));
        const int expected = c.percent ? c.percent : 150;
        EXPECT_DOUBLE_EQ(w.Scale(), expected / 100.0);
        // An unreadable text is left as typed; a read one shows the scale taken.
        if (c.percent) {
            EXPECT_EQ(w.CBScale->currentText(), QStringLiteral("%1%").arg(expected));
            // The picture's width is cut down, not rounded: at 29% it is 793 * 29 / 100 = 229.97,
            // so 229 pixels.
            EXPECT_EQ(w.Image->width(), int(std::floor(w.PageWidth() * expected / 100.0)));
        }
    });
}

// 750 is lowered to 500, 10 is raised to 25, and 1x5% is read in spite of its letter and ends at
// 25 as well. 0% and the eleven-digit number, which exceeds a 32-bit int, are refused and not
// moved to a limit. 29 and 57 are sensitive to truncation: 0.29 * 100 and 0.57 * 100 come out just
// below the whole number in double, so cutting them would show 28% and 56%.
INSTANTIATE_TEST_SUITE_P(Cases, PreviewTypedScale,
                         ::testing::Values(TypedScaleCase{"750", 500}, TypedScaleCase{"10", 25},
                                           TypedScaleCase{"abc", 0}, TypedScaleCase{"0%", 0},
                                           TypedScaleCase{"1x5%", 25}, TypedScaleCase{"75%", 75},
                                           TypedScaleCase{"99999999999", 0}, TypedScaleCase{"29", 29},
                                           TypedScaleCase{"57%", 57}));

TEST_F(PrintPreviewTest, PickingAScaleKeepsThePickedItem)
{
    Preview(PagesMarkup(1), [](TPrintPreviewWnd& w) {
        // setCurrentIndex does not emit the activated signal of a user's pick, so the handler is
        // called by hand. Item 1 of the list is 50%.
        w.CBScale->setCurrentIndex(1);
        w.CBScaleSelect();
        EXPECT_DOUBLE_EQ(w.Scale(), 0.5);
        EXPECT_EQ(w.CBScale->currentIndex(), 1);
    });
}

// A step is 25 percentage points and stops at the limits: 490 + 25 would be 515 and gives 500, 30
// - 25 would be 5 and gives 25, while 60 + 25 = 85 is taken as it is, though it need not be an
// item of the list. The button towards a reached limit is disabled.
TEST_F(PrintPreviewTest, ZoomStepsAndLimits)
{
    Preview(PagesMarkup(1), [](TPrintPreviewWnd& w) {
        TypeScale(w, QStringLiteral("490"));
        w.SBZoomIn->click();
        EXPECT_DOUBLE_EQ(w.Scale(), 5.0);
        EXPECT_FALSE(w.SBZoomIn->isEnabled());
        TypeScale(w, QStringLiteral("30"));
        w.SBZoomOut->click();
        EXPECT_DOUBLE_EQ(w.Scale(), 0.25);
        EXPECT_FALSE(w.SBZoomOut->isEnabled());
        TypeScale(w, QStringLiteral("60"));
        w.SBZoomIn->click();
        EXPECT_DOUBLE_EQ(w.Scale(), 0.85);
        EXPECT_EQ(w.CBScale->currentText(), QStringLiteral("85%"));
    });
}

TEST_F(PrintPreviewTest, FitScalesThePageIntoTheVisibleAreaBeyondTheLimits)
{
    Preview(PagesMarkup(1), [](TPrintPreviewWnd& w) {
        // Takes the window out of any maximised state, so that the sizes set below apply.
        w.showNormal();
        // A page that fits twice over is scaled up.
        w.resize(2400, 2600);
        w.SBFit->click();
        QSize area = w.ScrollBox->viewport()->size();
        // The smaller of the two ratios is the largest scale at which both the width and the
        // height still fit.
        double expected = std::min(double(area.width()) / w.PageWidth(), double(area.height()) / w.PageHeight());
        EXPECT_NEAR(w.Scale(), expected, 0.01);
        EXPECT_GT(w.Scale(), 2.0);
        // A huge sheet is fitted below the list's smallest scale.
        w.resize(1035, 500);
        w.SetPage(8000, 11000);
        w.SBFit->click();
        area = w.ScrollBox->viewport()->size();
        // The height decides here: with less than 500 pixels for 11000 the scale stays under 0.05,
        // far below the 0.25 at which typing and zooming out stop.
        expected = std::min(double(area.width()) / w.PageWidth(), double(area.height()) / w.PageHeight());
        EXPECT_NEAR(w.Scale(), expected, 0.01);
        EXPECT_LT(w.Scale(), 0.25);
        // Below the lower limit there is nothing left to zoom out to, and the button must not lift
        // the scale back up to 25%.
        EXPECT_FALSE(w.SBZoomOut->isEnabled());
        // A page narrower than the area stands in the middle of the scroll box.
        EXPECT_GT(w.Image->x(), 0);
        EXPECT_EQ(w.Image->x(), int(std::ceil((w.ScrollBox->width() - w.Image->width()) / 2.0)));
        const double fitted = w.Scale();
        w.SBZoomIn->click();
        // Zooming in adds the step to the fitted scale itself and does not first snap to 25%: a
        // fitted 0.04 would become 0.29.
        EXPECT_DOUBLE_EQ(w.Scale(), fitted + 0.25);
        w.SetPage(793, 1122);
        w.resize(1400, 900);
        // At 500% the page is 3965 by 5610 pixels, larger than the window both ways, so it starts
        // at the corner and can be scrolled.
        TypeScale(w, QStringLiteral("500"));
        EXPECT_EQ(w.Image->pos(), QPoint(0, 0));
        EXPECT_EQ(w.ScrollBox->verticalScrollBar()->value(), 0);
        // An angle delta of 120 is one notch of a standard wheel, and a negative one turns towards
        // the user, which scrolls down. The empty pixel delta leaves only the angle to go by.
        QWheelEvent wheel(QPointF(50, 50), w.ScrollBox->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.ScrollBox->viewport(), &wheel);
        EXPECT_EQ(w.ScrollBox->verticalScrollBar()->value(), 120);
    });
}

// A page size and the directions in which that page is smaller than the scroll box and so expected
// in its middle.
struct PlacedPageCase {
    int width, height; // the page at 100 %
    bool centredAcross, centredDown;
};

class PreviewPlacedPage : public PrintPreviewTest, public ::testing::WithParamInterface<PlacedPageCase> {};

// The page is centred on the scroll box's outer size (its frame and any scroll bar included);
// a page larger than the box starts at its edge, and the scroll range ends at the page's far edge.
TEST_P(PreviewPlacedPage, ThePageIsCentredOnTheScrollBoxOrStartsAtItsEdge)
{
    const PlacedPageCase c = GetParam();
    Preview(PagesMarkup(1), [&](TPrintPreviewWnd& w) {
        w.showNormal();
        w.resize(1035, 700);
        w.SetPage(c.width, c.height);
        // SetPage is followed by RefreshView to place the page anew; the events are then processed
        // so that the scroll bars have settled before they are measured.
        w.RefreshView();
        QCoreApplication::processEvents();
        const QSize box = w.ScrollBox->size();
        // Half pixels are rounded up: in a box 1000 wide, a page of 301 stands at (1000 - 301) / 2
        // = 349.5, so at 350.
        const int left = c.centredAcross ? int(std::ceil((box.width() - c.width) / 2.0)) : 0;
        const int top = c.centredDown ? int(std::ceil((box.height() - c.height) / 2.0)) : 0;
        EXPECT_EQ(w.Image->pos(), QPoint(left, top));
        EXPECT_EQ(w.ScrollBox->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(w.ScrollBox->verticalScrollBar()->value(), 0);
        const QSize view = w.ScrollBox->viewport()->size();
        // The range is measured against the viewport, not the outer box: a page of 3000 starting
        // at 0 in a view 1000 wide can scroll by 2000. Where the page ends inside the view, the
        // range is 0.
        EXPECT_EQ(w.ScrollBox->horizontalScrollBar()->maximum(), std::max(0, left + c.width - view.width()));
        EXPECT_EQ(w.ScrollBox->verticalScrollBar()->maximum(), std::max(0, top + c.height - view.height()));
    });
}

// The two mixed cases show that each direction is decided on its own. The odd sizes 301 and 201
// leave a half pixel in a box of even size, which brings the rounding up into play.
INSTANTIATE_TEST_SUITE_P(Cases, PreviewPlacedPage,
                         ::testing::Values(PlacedPageCase{301, 201, true, true}, PlacedPageCase{3000, 201, false, true},
                                           PlacedPageCase{301, 3000, true, false},
                                           PlacedPageCase{3000, 3000, false, false}));

// The wheel goes to the page wherever the pointer stands, 120 pixels a notch; over the scale
// box it picks no other scale.
TEST_F(PrintPreviewTest, TheWheelScrollsThePageOverEveryPartOfTheWindow)
{
    Preview(PagesMarkup(1), [](TPrintPreviewWnd& w) {
        w.showNormal();
        w.resize(1400, 900);
        TypeScale(w, QStringLiteral("500"));
        // Each event is sent straight to its target, so the widget under the pointer has to pass
        // it on to the page.
        const std::vector<QWidget*> targets{w.ScrollBox->viewport(), w.CBScale, w.ScrollBox->verticalScrollBar(),
                                            w.ScrollBox->horizontalScrollBar(), &w};
        for (QWidget* target : targets) {
            SCOPED_TRACE(target->metaObject()->className());
            // Back to the top for each target; otherwise the second would end at 240, or a target
            // that ignores the wheel would pass on the previous one's 120.
            w.ScrollBox->verticalScrollBar()->setValue(0);
            QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(target, &wheel);
            EXPECT_EQ(w.ScrollBox->verticalScrollBar()->value(), 120);
            // A combo box by default takes a wheel turn as a change of its item, so both the scale
            // and the shown text are checked.
            EXPECT_DOUBLE_EQ(w.Scale(), 5.0);
            EXPECT_EQ(w.CBScale->currentText(), QStringLiteral("500%"));
        }
    });
}

TEST_F(PrintPreviewTest, PrecisePreviewRendersAtThePrintersResolutionCappedAt600)
{
    // A 1200 dpi A4 sheet. SetPrinter hands back the printer it replaces, which must be kept and
    // set again at the end, as the other tests use it.
    auto previous = Vcl::SetPrinter(std::make_unique<Vcl::TPrinter>(Vcl::TPrinterSheet{9921, 14031, 1200, 1200}));
    Preview(
        PagesMarkup(1),
        [](TPrintPreviewWnd& w) {
            ASSERT_NE(w.RenderParams(), nullptr);
            EXPECT_EQ(w.RenderParams()->uResolution, 600u);
            // The sheet is brought down to the capped resolution: 9921 * 600 / 1200 = 4960.5, cut
            // to 4960. On the screen the page keeps its size, 793 pixels.
            EXPECT_EQ(w.RenderParams()->uPhysicalWidth, 4960u);
            EXPECT_EQ(w.PageWidth(), 793);
            EXPECT_GT(PreviewInk(w.Image->Picture().toImage()), 50);
        },
        nullptr, true);
    // Without the precise flag the same printer is rendered at the screen's 96 dpi, so the flag
    // alone makes the difference.
    Preview(PagesMarkup(1), [](TPrintPreviewWnd& w) { EXPECT_EQ(w.RenderParams()->uResolution, 96u); });
    Vcl::SetPrinter(std::move(previous));
}

TEST_F(PrintPreviewTest, ASheetWithUnequalResolutionsIsNotDistorted)
{
    // 600 x 300 dpi: the A4 sheet is 4960 x 3508 dots.
    auto previous = Vcl::SetPrinter(std::make_unique<Vcl::TPrinter>(Vcl::TPrinterSheet{4960, 3508, 600, 300}));
    // Each direction uses its own resolution: 4960 / 600 * 96 = 793.6 and 3508 / 300 * 96 =
    // 1122.6. With 600 for both, the height would be only 561.
    Preview(PagesMarkup(1), [](TPrintPreviewWnd& w) {
        EXPECT_EQ(w.PageWidth(), 793);
        EXPECT_EQ(w.PageHeight(), 1122);
    });
    Vcl::SetPrinter(std::move(previous));
}

TEST_F(PrintPreviewTest, ThePrinterButtonShowsTheSetUpAndAPrinterlessSystemIsReported)
{
    Preview(PagesMarkup(1), [this](TPrintPreviewWnd& w) {
        // The tests' printer has no system device behind it.
        w.BPrinter->click();
        // One message appears and the preview stays open, so a failed printer set-up does not end
        // the run.
        ASSERT_EQ(Dialogs.Boxes.size(), 1);
        EXPECT_EQ(Dialogs.Boxes[0].Text, QDX_LngStrW("ERRORS", "ErrorPrinterSetup"));
        EXPECT_TRUE(w.isVisible());
    });
}

// A system without a printer has no sheet to lay the preview out on: neither preview opens,
// no progress window appears, and the answer is 2, so the caller neither prints nor saves.
TEST_F(PrintPreviewTest, APrinterlessSystemShowsNoPreviewAndAnswersTwo)
{
    auto previous = Vcl::SetPrinter(std::make_unique<Vcl::TPrinter>(Vcl::TPrinter::VirtualA4Sheet(), false));
    // An event filter sees the window's Show events even if it is hidden again at once, which a
    // look at its visibility after the run would miss.
    struct ShowCounter : QObject {
        int Shown = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Show)
                ++Shown;
            // False lets the event go on to the window, so counting does not change how it
            // behaves.
            return false;
        }
    } progressShown;
    PreviewProgressWnd()->installEventFilter(&progressShown);
    // The null entry stands for the ordinary print preview, which PreviewDocument takes when no
    // window is given.
    for (TPrintPreviewWnd* window : {static_cast<TPrintPreviewWnd*>(nullptr),
                                     static_cast<TPrintPreviewWnd*>(PdfPreviewWnd())}) {
        QStringList markup = PagesMarkup(2);
        EXPECT_EQ(PreviewDocument(markup, true, window), 2);
    }
    PreviewProgressWnd()->removeEventFilter(&progressShown);
    Vcl::SetPrinter(std::move(previous));
    EXPECT_TRUE(Dialogs.Modal.isEmpty());
    EXPECT_EQ(progressShown.Shown, 0);
    // No message box either: here the answer 2 alone tells the caller.
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
}

TEST_F(PrintPreviewTest, TheRangeDialogKeepsItsNumbersWithinThePages)
{
    // The setting stays on the shared window after the run. It is switched on before the preview
    // opens and off at the end, since the first test expects a disabled range button.
    PrintPreviewWnd()->SetAllowPrintRange(true);
    Preview(PagesMarkup(3), [this](TPrintPreviewWnd& w) {
        EXPECT_TRUE(w.BRange->isEnabled());
        // The range dialog opens from within the preview's action, so the hook is replaced for
        // this nested form; Preview clears it in the end.
        Dialogs.OnModal = [](Vcl::TForm& form) {
            auto& range = dynamic_cast<TPrintRangeWnd&>(form);
            EXPECT_EQ(range.GetMaxPage(), 3);
            EXPECT_FALSE(range.EFrom->isEnabled());
            range.RBPageNums->click();
            EXPECT_TRUE(range.EFrom->isEnabled());
            range.EFrom->setText(QStringLiteral("2"));
            // Page 9 is beyond the three pages of the document. The dialog accepts the entry, and
            // PageTo then gives 3, the last page.
            range.ETo->setText(QStringLiteral("9"));
            range.BOK->click();
        };
        w.BRange->click();
        EXPECT_EQ(w.PageFrom(), 2);
        EXPECT_EQ(w.PageTo(), 3);
    });
    PrintPreviewWnd()->SetAllowPrintRange(false);
}

// The range's two kinds are classic radio buttons: a click beside a short caption chooses its
// kind; Tab comes to the chosen kind and leaves the group from there; an arrow chooses the other.
TEST_F(PrintPreviewTest, TheRangeDialogsKindsTakeAClickBesideTheirCaptionsAndAreOneTabStop)
{
    PrintPreviewWnd()->SetAllowPrintRange(true);
    Preview(PagesMarkup(3), [this](TPrintPreviewWnd& w) {
        QList<QWidget*> walked;
        Dialogs.OnModal = [&walked](Vcl::TForm& form) {
            auto& range = dynamic_cast<TPrintRangeWnd&>(form);
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            // A point 3 pixels inside the right edge at mid height, which is still on the button
            // but past its short caption.
            const auto besideCaption = [](QWidget* button) {
                return QPoint(button->width() - 3, button->height() / 2);
            };
            Testing::ClickThroughWindowAt(range.RBPageNums, besideCaption(range.RBPageNums));
            EXPECT_TRUE(range.RBPageNums->isChecked());
            EXPECT_TRUE(range.EFrom->isEnabled());
            walked << QApplication::focusWidget();
            Testing::KeyThroughWindow(&form, Qt::Key_Tab);
            walked << QApplication::focusWidget();
            // Goes back from the first page's field to the chosen kind, so that the arrow key acts
            // on the radio buttons.
            Testing::KeyThroughWindow(&form, Qt::Key_Backtab);
            Testing::KeyThroughWindow(&form, Qt::Key_Up);
            walked << QApplication::focusWidget();
            EXPECT_TRUE(range.RBAllPages->isChecked());
            EXPECT_FALSE(range.EFrom->isEnabled());
            // With all pages chosen the number fields are disabled, and the other kind is no stop
            // of its own, so the next Tab goes straight to BOK.
            Testing::KeyThroughWindow(&form, Qt::Key_Tab);
            walked << QApplication::focusWidget();
            EXPECT_EQ(walked, (QList<QWidget*>{range.RBPageNums, range.EFrom, range.RBAllPages, range.BOK}));
            Testing::ClickThroughWindowAt(range.RBPageNums, besideCaption(range.RBPageNums));
            Testing::ClickThroughWindow(range.BOK);
        };
        Testing::ClickThroughWindow(w.BRange);
        // Four recorded stops also show that the dialog's action ran to its end and was not left
        // at the failed wait for an active window.
        EXPECT_EQ(walked.size(), 4);
        EXPECT_EQ(PrintRangeWnd()->GetPrintRange(), TPrintRangeWnd::prPageNums);
        Testing::ClickThroughWindow(w.BClose);
    });
    // The chosen kind stays in the shared dialog, and the test before this one expects it to open
    // with the first page's field disabled.
    PrintRangeWnd()->SetPrintRange(TPrintRangeWnd::prAllPages);
    PrintPreviewWnd()->SetAllowPrintRange(false);
}

// The page's scroll bars are smooth: an arrow moves the page a tenth of the view.
TEST_F(PrintPreviewTest, AnArrowOfThePagesScrollBarsMovesATenthOfTheView)
{
    Preview(PagesMarkup(1), [](TPrintPreviewWnd& w) {
        w.showNormal();
        w.resize(1035, 500);
        // The page becomes 1586 by 2244 pixels, larger than the window both ways, so both scroll
        // bars are there to be clicked.
        TypeScale(w, QStringLiteral("200"));
        QApplication::processEvents();
        const QSize view = w.ScrollBox->viewport()->size();
        for (QScrollBar* bar : {w.ScrollBox->verticalScrollBar(), w.ScrollBox->horizontalScrollBar()}) {
            const bool vertical = bar->orientation() == Qt::Vertical;
            SCOPED_TRACE(vertical ? "vertical" : "horizontal");
            ASSERT_TRUE(bar->isVisible());
            ASSERT_EQ(bar->value(), 0);
            Testing::ClickThroughWindowAt(bar, Testing::AddLineArrow(bar));
            // Whole-number division: a view 437 pixels high moves by 43.
            EXPECT_EQ(bar->value(), (vertical ? view.height() : view.width()) / 10);
        }
        Testing::ClickThroughWindow(w.BClose);
    });
}

TEST_F(PrintPreviewTest, TheRangeDialogRefusesAFirstPageAfterTheLast)
{
    // The dialog's values are set and its OK handler is called without showing it, so the refusal
    // can be read from ModalResult alone.
    TPrintRangeWnd* range = PrintRangeWnd();
    range->SetMinPage(1);
    range->SetMaxPage(5);
    range->SetPrintRange(TPrintRangeWnd::prPageNums);
    range->SetPageFrom(3);
    range->SetPageTo(2);
    // Starting from mrNone shows what the handler does: a refusal leaves the result as it was, an
    // accepted range sets mrOk.
    range->SetModalResult(Vcl::mrNone);
    range->BOKClick();
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Strona od nie może być większa niż strona do."));
    EXPECT_EQ(range->ModalResult(), Vcl::mrNone);
    // The numbers are still 3 and 2, but with all pages chosen they are not compared, so the
    // dialog accepts and no second message appears.
    range->SetPrintRange(TPrintRangeWnd::prAllPages);
    range->BOKClick();
    EXPECT_EQ(range->ModalResult(), Vcl::mrOk);
    EXPECT_EQ(Dialogs.Boxes.size(), 1);
    // A value that is neither kind leaves both radio buttons unchecked and does not fall back to
    // one of them.
    range->SetPrintRange(7);
    EXPECT_FALSE(range->RBAllPages->isChecked());
    EXPECT_FALSE(range->RBPageNums->isChecked());
    range->SetPrintRange(TPrintRangeWnd::prAllPages);
}

// The dialog shows its form's texts; only the first page's number stands centred.
TEST_F(PrintPreviewTest, TheRangeDialogShowsItsFormsTexts)
{
    TPrintRangeWnd* range = PrintRangeWnd();
    EXPECT_EQ(range->Caption(), QStringLiteral("Zakres wydruku"));
    EXPECT_EQ(range->size(), QSize(304, 176));
    EXPECT_EQ(range->RBAllPages->text(), QStringLiteral("Wszystko"));
    EXPECT_EQ(range->RBPageNums->text(), QStringLiteral("Strony"));
    EXPECT_EQ(range->LFrom->Caption(), QStringLiteral("od:"));
    EXPECT_EQ(range->LTo->Caption(), QStringLiteral("do:"));
    EXPECT_EQ(range->BOK->Caption(), QStringLiteral("OK"));
    EXPECT_EQ(range->BCancel->Caption(), QStringLiteral("Anuluj"));
    // The mask drops the vertical bits that an edit field's alignment carries as well, so only the
    // horizontal part is compared.
    EXPECT_EQ(range->EFrom->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(range->ETo->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST_F(PrintPreviewTest, ThePdfPreviewKeepsThePdfPaperAndSaves)
{
    TPdfPreviewWnd* pdf = PdfPreviewWnd();
    EXPECT_EQ(pdf->BPrint->Caption(), QStringLiteral("Zapisz"));
    // isHidden is used because the window itself is not shown yet: isVisible would be false for
    // each of its buttons, while isHidden is true only for one hidden on purpose.
    EXPECT_TRUE(pdf->BPrinter->isHidden());
    // A landscape sheet, set before the run. The 1122 by 793 pixels found inside show that the PDF
    // preview keeps this paper and does not take the printer's.
    pdf->SetPageSizeMm(297, 210);
    const int result = Preview(
        PagesMarkup(2),
        [](TPrintPreviewWnd& w) {
            EXPECT_EQ(w.PageWidth(), 1122);
            EXPECT_EQ(w.PageHeight(), 793);
            EXPECT_EQ(w.LPageNumber->Caption(), QStringLiteral("Strona 1 z 2"));
            EXPECT_EQ(w.Caption(), QStringLiteral("Podgląd wydruku [Faktura 3/2026]"));
            Testing::SaveScreenshot(&w, QStringLiteral("pdfpreviewwnd.png"));
            w.BPrint->click();
        },
        pdf);
    EXPECT_EQ(result, 1);
    // Puts the portrait sheet back for later tests; the pixel size follows at once, with no
    // preview open.
    pdf->SetPageSizeMm(210, 297);
    EXPECT_EQ(pdf->PageWidth(), 793);
    EXPECT_EQ(pdf->PageHeight(), 1122);
}

TEST_F(PrintPreviewTest, TheTextsComeFromTheLanguageFilesAndTheGlyphButtonsStayBlank)
{
    // The texts are applied before the window is shown, and the run below checks that neither
    // translating nor showing puts a caption on the glyph buttons.
    Translate(PrintPreviewWnd());
    Translate(PdfPreviewWnd());
    EXPECT_EQ(PrintPreviewWnd()->BPrinter->Caption(), QStringLiteral("Drukarka..."));
    EXPECT_EQ(PrintPreviewWnd()->BClose->Caption(), QStringLiteral("Zamknij"));
    // The PDF preview has no section of its own: it keeps its form's texts.
    EXPECT_EQ(PdfPreviewWnd()->BPrint->Caption(), QStringLiteral("Zapisz"));
    Preview(PagesMarkup(2), [](TPrintPreviewWnd& w) {
        EXPECT_TRUE(w.BFirst->text().isEmpty());
        EXPECT_TRUE(w.BLast->text().isEmpty());
        EXPECT_EQ(w.BPrint->Caption(), QStringLiteral("Drukuj"));
        // The page, zoom and fit buttons show a glyph and no caption.
        for (QToolButton* b : {static_cast<QToolButton*>(w.BFirst), static_cast<QToolButton*>(w.BPrevious),
                               static_cast<QToolButton*>(w.BNext), static_cast<QToolButton*>(w.BLast),
                               static_cast<QToolButton*>(w.SBZoomOut), static_cast<QToolButton*>(w.SBZoomIn),
                               static_cast<QToolButton*>(w.SBFit)}) {
            SCOPED_TRACE(b->objectName().toStdString());
            EXPECT_TRUE(b->text().isEmpty());
            EXPECT_FALSE(b->icon().isNull());
        }
    });
}

TEST_F(PrintPreviewTest, TheProgressWindowShowsTheRunAndCancels)
{
    TPreviewProgressWnd* progress = PreviewProgressWnd();
    // Each SetFor call changes the texts of the one shared window, so the caller picks the kind of
    // run before showing it.
    progress->SetForPDF();
    EXPECT_EQ(progress->Caption(), QStringLiteral("Dokument PDF"));
    EXPECT_EQ(progress->LMessage->Caption(), QStringLiteral("Trwa generowanie dokumentu PDF..."));
    progress->SetForPreview();
    EXPECT_EQ(progress->Caption(), QStringLiteral("Podgląd"));
    progress->SetForPrinting();
    EXPECT_EQ(progress->LMessage->Caption(), QStringLiteral("Trwa generowanie wydruku dokumentu..."));
    EXPECT_EQ(progress->BCancel->Caption(), QStringLiteral("Anuluj"));
    // Status is true while the run may go on. Showing the window sets it again, so an earlier
    // cancel does not stop the next run; cancelling clears it and hides the window.
    progress->SetStatus(false);
    progress->show();
    EXPECT_TRUE(progress->Status());
    progress->BCancel->click();
    EXPECT_FALSE(progress->Status());
    EXPECT_TRUE(progress->isHidden());
    // A preview cancelled while it is being prepared is not shown.
    QTimer::singleShot(0, [] { PreviewProgressWnd()->BCancel->click(); });
    // The zero timer fires as soon as events are processed, which happens while PreviewDocument
    // prepares the pages, so the cancel falls in the middle of the work.
    QStringList markup = PagesMarkup(2);
    EXPECT_EQ(PreviewDocument(markup, true), 2);
    EXPECT_TRUE(Dialogs.Modal.isEmpty());
}

// The small window stays above the other windows without border icons, shows the message
// centred in its designed label and has its one button focused, so Space or Enter cancels the run.
TEST_F(PrintPreviewTest, TheProgressWindowIsAToolWindowOnTopWithItsButtonFocused)
{
    TPreviewProgressWnd* progress = PreviewProgressWnd();
    progress->SetForPreview();
    progress->show();
    QCoreApplication::processEvents();
    const Qt::WindowFlags flags = progress->windowFlags();
    // The window type shares its flags value with the hints, so the mask is needed to compare the
    // type alone.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(progress->size(), QSize(343, 78));
    EXPECT_EQ(progress->LMessage->geometry(), QRect(0, 8, 345, 26)); // clipped by the window
    EXPECT_TRUE(progress->LMessage->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_EQ(progress->BCancel->geometry(), QRect(240, 40, 89, 25));
    // Asks the window for its own focus widget, which does not depend on the window being the
    // active one, as QApplication::focusWidget would.
    EXPECT_EQ(progress->focusWidget(), progress->BCancel);
    QTest::keyClick(progress->BCancel, Qt::Key_Space);
    EXPECT_FALSE(progress->Status());
    EXPECT_TRUE(progress->isHidden());
}

// The message of each kind of run stands at the top of its label, as a label's text does, and
// in the middle of it across: the room the label leaves under the text is below it, not
// shared above and below.
TEST_F(PrintPreviewTest, TheProgressWindowsMessageStandsAtTheTopOfItsLabelCentredAcross)
{
    TPreviewProgressWnd* progress = PreviewProgressWnd();
    // Pairs a name for the failure trace with the method that prepares the window, so one loop
    // covers the three kinds of run.
    const std::pair<const char*, void (TPreviewProgressWnd::*)()> kinds[] = {
        {"printing", &TPreviewProgressWnd::SetForPrinting},
        {"preview", &TPreviewProgressWnd::SetForPreview},
        {"PDF", &TPreviewProgressWnd::SetForPDF},
    };
    for (const auto& [name, prepare] : kinds) {
        SCOPED_TRACE(name);
        (progress->*prepare)();
        progress->show();
        QCoreApplication::processEvents();
        const QRect label = progress->LMessage->geometry();
        // Grows into the smallest rectangle around the text's pixels. Uniting with an empty
        // rectangle gives the other one, so no special first step is needed.
        QRect ink;
        // The whole window is searched, so its points share the coordinates of the label's
        // geometry; the test for the label leaves out the ink of the button's caption.
        for (const QPoint& at : Testing::InkPixels(progress, progress->palette().color(QPalette::WindowText), 96))
            if (label.contains(at))
                ink |= QRect(at, QSize(1, 1));
        ASSERT_FALSE(ink.isEmpty());
        const int above = ink.top() - label.top();
        // bottom() is the last row inside a QRect, so both distances are 0 when the text touches
        // the edges. In the label of rows 8 to 33, ink in rows 11 to 25 gives 3 above and 8 below.
        const int below = label.bottom() - ink.bottom();
        EXPECT_LT(above, below) << "above " << above << ", below " << below;
        EXPECT_LE(above, 4);
        // The label is 2 pixels wider than the window, which clips it.
        const int left = ink.left() - label.left();
        const int right = label.right() - ink.right();
        // Whole pixels cannot always split the free width evenly, so a small difference between
        // the two sides is allowed.
        EXPECT_LE(std::abs(left - right), 2) << "left " << left << ", right " << right;
        // Hidden again so that the next kind goes through a fresh show with its own message.
        progress->hide();
    }
}

} // namespace
