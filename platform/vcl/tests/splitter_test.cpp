/*
 * Drags a TSplitter with simulated mouse events, in a form built anew for each case so that every
 * drag starts from a width of 200, and checks the width its control ends up with.
 */
#include "platform/vcl/form.h"
#include "platform/vcl/splitter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A drag of the bar makes the control on its left as much wider or narrower, never narrower
// than the splitter's least size.
TEST(SplitterTest, DraggingResizesItsControlDownToTheLeastSize)
{
    // From 200, a drag of 40 gives 240 and one of -50 gives 150; -400 would give -200 and is held
    // at 30 instead.
    const struct {
        const char* Name;
        int Drag;
        int Width;
    } cases[] = {{"wider", 40, 240}, {"narrower", -50, 150}, {"past the least size", -400, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Vcl::TForm form;
        auto* row = new QHBoxLayout(&form);
        auto* side = new QWidget(&form);
        side->setFixedWidth(200);
        auto* bar = new Vcl::TSplitter(&form);
        bar->SetControl(side);
        row->addWidget(side);
        row->addWidget(bar);
        row->addWidget(new QWidget(&form), 1);
        form.resize(700, 300);
        form.show();
        QApplication::processEvents();
        const QPoint grip = bar->rect().center();
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        QTest::mouseMove(bar, grip + QPoint(c.Drag, 0));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(c.Drag, 0));
        // Layout work still pending from the drag runs here, before the width is read.
        QApplication::processEvents();
        EXPECT_EQ(side->width(), c.Width);
        EXPECT_EQ(bar->cursor().shape(), Qt::SplitHCursor);
    }
}

} // namespace
