/*
 * Checks that the settings object the report dialogs use reads and writes the same values as the
 * free functions in Objectlistbaseform. Those values and the two change listeners outlive a single
 * test, so the fixture puts them back after each one. The last test checks by pointer comparison
 * that the dialogs are wired to shared format and parameter windows.
 */
#include "gui/lists/listreportsettings.h"
#include "gui/lists/reportformat.h"

#include "printing/export/pdfreportwnd.h"
#include "printing/export/printreportformatwnd.h"
#include "printing/export/printreportwnd.h"

#include <gtest/gtest.h>

namespace {

// Puts the lists' report settings back as the program starts with them.
class ListReportSettingsTest : public ::testing::Test {
protected:
    // The listeners set by a test capture its local lists by reference, so one left in place would
    // write to dead objects on a later notification. The page reset lets the first test find 210
    // by 297 at 600 whatever ran before it.
    void TearDown() override
    {
        namespace L = Objectlistbaseform;
        ListReportSettings().SetReportFormat(ListReportSettings().DefaultReportFormat());
        ListReportSettings().SetPdfPage(TPdfPageSettings{});
        L::SetOnReportFormatChange(nullptr);
        L::SetOnPdfParamsChange(nullptr);
    }
};

TEST_F(ListReportSettingsTest, TheDialogsSeeAndChangeTheListsSettings)
{
    namespace L = Objectlistbaseform;
    const TPdfPageSettings start = ListReportSettings().PdfPage();
    EXPECT_FALSE(start.Landscape);
    EXPECT_EQ(start.PaperWidth, 210);
    EXPECT_EQ(start.PaperHeight, 297);
    EXPECT_EQ(start.Resolution, 600);
    ListReportSettings().SetPdfPage({true, 148, 210, 300});
    EXPECT_TRUE(L::GetPdfLandscape());
    EXPECT_EQ(L::GetPdfPaperWidth(), 148);
    EXPECT_EQ(L::GetPdfResolution(), 300);
    ListReportSettings().SetReportFormat({QStringLiteral("DejaVu Sans"), 11, 5, 6, 7, 8});
    EXPECT_EQ(L::GetReportFontName(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(L::GetReportMarginBottom(), 8);
    // Read after the lists were switched to DejaVu Sans 11, so Arial 9 here shows that the
    // defaults do not follow the current format.
    const TReportFormat defaults = ListReportSettings().DefaultReportFormat();
    EXPECT_EQ(defaults.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(defaults.FontSize, 9);
    EXPECT_EQ(defaults.MarginTop, 20);
}

TEST_F(ListReportSettingsTest, NotificationsReachTheListenerWithTheSenderOnlyWhenOneIsSet)
{
    namespace L = Objectlistbaseform;
    EXPECT_FALSE(L::GetOnReportFormatChange());
    EXPECT_FALSE(L::GetOnPdfParamsChange());
    Vcl::TComponent sender;
    ListReportSettings().ReportFormatChanged(&sender); // nobody listens: nothing happens
    QList<Vcl::TComponent*> format;
    QList<Vcl::TComponent*> page;
    L::SetOnReportFormatChange([&](Vcl::TComponent* s) { format << s; });
    L::SetOnPdfParamsChange([&](Vcl::TComponent* s) { page << s; });
    ListReportSettings().ReportFormatChanged(&sender);
    ListReportSettings().PdfParamsChanged(&sender);
    // One entry and not two: the notification sent before a listener was set is dropped, not kept
    // for later.
    EXPECT_EQ(format, QList<Vcl::TComponent*>{&sender});
    EXPECT_EQ(page, QList<Vcl::TComponent*>{&sender});
}

TEST_F(ListReportSettingsTest, ThePdfAndPrintDialogsShareTheProgramsFormatDialog)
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
