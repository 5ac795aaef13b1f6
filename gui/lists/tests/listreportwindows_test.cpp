/*
 * Checks that the PDF and print dialogs hold the very same format dialog object, and that
 * restoring its defaults undoes a change: a left margin of 3 goes back to 20, with font size 9.
 */
#include "gui/lists/listreportwindows.h"

#include "printing/export/pdfreportwnd.h"
#include "printing/export/printreportformatwnd.h"
#include "printing/export/printreportwnd.h"

#include <gtest/gtest.h>

namespace {

TEST(ListReportWindows, ThePdfAndPrintDialogsShareTheProgramsFormatDialog)
{
    EXPECT_EQ(PdfReportWnd()->FFormatWnd, PrintReportFormatWnd());
    EXPECT_EQ(PrintReportWnd()->FFormatWnd, PrintReportFormatWnd());
    EXPECT_EQ(PdfReportWnd()->FParamsWnd, PdfExportParamsWnd());
    // "Domyślne" restores the lists' defaults.
    PrintReportFormatWnd()->SetMarginLeft(3);
    PrintReportFormatWnd()->SetDefaults();
    EXPECT_EQ(PrintReportFormatWnd()->GetMarginLeft(), 20);
    EXPECT_EQ(PrintReportFormatWnd()->GetFontSize(), 9);
}

} // namespace
