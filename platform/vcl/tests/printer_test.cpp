/*
 * Drives a printer object built from a plain sheet of width, height and two resolutions, through a
 * job that runs from BeginDoc over NewPage to EndDoc or Abort and leaves its pages recorded for
 * inspection. Calls made out of that order raise EPrinter. The tests on Vcl::Printer() share one
 * process-wide object, so the one that turns and replaces it ends by putting it back, in portrait.
 * The last test opens the set-up dialog on a PDF device and inspects it from a timer.
 */
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/printer.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

TEST(Printer, SheetTurnsWithTheOrientation)
{
    Vcl::TPrinter printer(Vcl::TPrinterSheet{4960, 7016, 300, 600});
    EXPECT_EQ(printer.Orientation(), Vcl::poPortrait);
    EXPECT_EQ(printer.PhysicalWidth(), 4960);
    EXPECT_EQ(printer.PhysicalHeight(), 7016);
    EXPECT_EQ(printer.DpiX(), 300);
    EXPECT_EQ(printer.DpiY(), 600);
    // Turning swaps the resolutions along with the sides: 4960 dots at 300 across become 4960 at
    // 600 down, so the two axes must not share one value here or a missed swap would go unnoticed.
    printer.SetOrientation(Vcl::poLandscape);
    EXPECT_EQ(printer.PhysicalWidth(), 7016);
    EXPECT_EQ(printer.PhysicalHeight(), 4960);
    EXPECT_EQ(printer.DpiX(), 600);
    EXPECT_EQ(printer.DpiY(), 300);
}

TEST(Printer, RecordsTheJobsPages)
{
    Vcl::TPrinter printer(Vcl::TPrinterSheet{100, 200, 10, 10});
    printer.SetTitle(QStringLiteral("Dowód"));
    // The canvas exists only between BeginDoc and EndDoc; code that draws has to fetch it inside
    // the job.
    EXPECT_EQ(printer.Canvas(), nullptr);
    printer.BeginDoc();
    EXPECT_TRUE(printer.Printing());
    EXPECT_EQ(printer.PageNumber(), 1);
    printer.Canvas()->drawLine(0, 0, 10, 10);
    printer.NewPage();
    EXPECT_EQ(printer.PageNumber(), 2);
    printer.Canvas()->drawRect(1, 1, 5, 5);
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.Canvas(), nullptr);
    ASSERT_EQ(printer.RecordedPages().size(), 2);
    EXPECT_FALSE(printer.RecordedPages().at(0).isNull());
    EXPECT_FALSE(printer.Aborted());
}

TEST(Printer, OperationsOutOfTurnRaise)
{
    Vcl::TPrinter printer(Vcl::TPrinterSheet{100, 200, 10, 10});
    EXPECT_THROW(printer.NewPage(), Vcl::EPrinter);
    EXPECT_THROW(printer.EndDoc(), Vcl::EPrinter);
    printer.Abort(); // nothing to drop
    // Abort outside a job is accepted quietly and does not count as an aborted job, unlike NewPage
    // and EndDoc above.
    EXPECT_FALSE(printer.Aborted());
    printer.BeginDoc();
    EXPECT_THROW(printer.BeginDoc(), Vcl::EPrinter);
    EXPECT_THROW(printer.SetOrientation(Vcl::poLandscape), Vcl::EPrinter);
    // The refused change must leave the orientation as it was, since the sheet may not turn under
    // a job in progress.
    EXPECT_EQ(printer.Orientation(), Vcl::poPortrait);
    printer.Abort();
    EXPECT_TRUE(printer.Aborted());
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(printer.RecordedPages().isEmpty());
}

TEST(Printer, VirtualSheetIsA4At600DpiAndCannotPrint)
{
    const Vcl::TPrinterSheet sheet = Vcl::TPrinter::VirtualA4Sheet();
    // A4 is 210 by 297 mm: 210 / 25.4 * 600 = 4960.6 and 297 / 25.4 * 600 = 7015.7, both rounded
    // to the nearest dot.
    EXPECT_EQ(sheet.Width, 4961);
    EXPECT_EQ(sheet.Height, 7016);
    EXPECT_EQ(sheet.DpiX, 600);
    Vcl::TPrinter printer(sheet, false);
    EXPECT_FALSE(printer.CanPrint());
    EXPECT_THROW(printer.BeginDoc(), Vcl::EPrinter);
    EXPECT_FALSE(printer.Printing());
}

TEST(Printer, ProcessPrinterIsNeverWithoutASheet)
{
    Vcl::TPrinter* printer = Vcl::Printer();
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(Vcl::Printer(), printer);
    EXPECT_GT(printer->PhysicalWidth(), 0);
    EXPECT_GT(printer->PhysicalHeight(), 0);
    EXPECT_GT(printer->DpiX(), 0);
    EXPECT_GT(printer->DpiY(), 0);
    // With no CUPS printer it is the virtual one.
    if (!printer->Device()) {
        EXPECT_FALSE(printer->CanPrint());
    }
}

TEST(Printer, OrientationPersistsAndAnotherPrinterCanStandIn)
{
    Vcl::Printer()->SetOrientation(Vcl::poLandscape);
    EXPECT_EQ(Vcl::Printer()->Orientation(), Vcl::poLandscape);
    EXPECT_GT(Vcl::Printer()->PhysicalWidth(), Vcl::Printer()->PhysicalHeight());

    // SetPrinter takes ownership of the new printer and hands the replaced one back, so the
    // landscape printer lives on in this variable until it is installed again below.
    auto system = Vcl::SetPrinter(std::make_unique<Vcl::TPrinter>(Vcl::TPrinterSheet{1, 2, 3, 3}));
    EXPECT_EQ(Vcl::Printer()->PhysicalHeight(), 2);
    auto fake = Vcl::SetPrinter(std::move(system));
    EXPECT_EQ(fake->PhysicalHeight(), 2);
    EXPECT_EQ(Vcl::Printer()->Orientation(), Vcl::poLandscape);
    Vcl::Printer()->SetOrientation(Vcl::poPortrait);
}

// The set-up dialog offers the printer, paper and copies; a page range chosen there would be
// printed by no one, so none is offered.
TEST(Printer, TheSetupDialogOffersNoPageRange)
{
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    bool seen = false;
    bool rangeOffered = true;
    QTimer closer;
    // PrinterSetup blocks in the dialog's own event loop, so the check has to run from a timer
    // started beforehand; rejecting the dialog is what lets the call return false.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QPrintDialog*>(window); dialog && dialog->isVisible()) {
                seen = true;
                rangeOffered = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
                dialog->reject();
            }
    });
    closer.start(10);
    EXPECT_FALSE(Vcl::DialogService().PrinterSetup(device, nullptr));
    closer.stop();
    ASSERT_TRUE(seen);
    EXPECT_FALSE(rangeOffered);
}
