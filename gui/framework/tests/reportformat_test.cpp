/*
 * Checks that the report settings in Objectlistbaseform can be written as one group and read back
 * one by one, and that a change notification hands its sender to the listener that was set. The
 * settings and both listeners outlive a test, so the fixture puts them back after each one; the
 * checks of starting values count on that.
 */
#include "gui/framework/reportformat.h"

#include "platform/vcl/component.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

// Puts the report settings back as the program starts with them.
class ReportFormatTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        namespace L = Objectlistbaseform;
        L::SetReportFormat(L::GetDefaultReportFormat());
        L::SetPdfPage(TPdfPageSettings{});
        // The listeners capture lists local to a test body by reference, so one left set would
        // write to destroyed objects at the next notification.
        L::SetOnReportFormatChange(nullptr);
        L::SetOnPdfParamsChange(nullptr);
    }
};

TEST_F(ReportFormatTest, TheGroupedValuesAreTheSingleValues)
{
    namespace L = Objectlistbaseform;
    const TPdfPageSettings start = L::GetPdfPage();
    EXPECT_FALSE(start.Landscape);
    EXPECT_EQ(start.PaperWidth, 210);
    EXPECT_EQ(start.PaperHeight, 297);
    EXPECT_EQ(start.Resolution, 600);
    // The values differ from the starting ones, so a getter that still gave 210 or 600 would fail
    // here.
    L::SetPdfPage({true, 148, 210, 300});
    EXPECT_TRUE(L::GetPdfLandscape());
    EXPECT_EQ(L::GetPdfPaperWidth(), 148);
    EXPECT_EQ(L::GetPdfResolution(), 300);
    L::SetReportFormat({QStringLiteral("DejaVu Sans"), 11, 5, 6, 7, 8});
    EXPECT_EQ(L::GetReportFontName(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(L::GetReportMarginBottom(), 8);
    const TReportFormat defaults = L::GetDefaultReportFormat();
    EXPECT_EQ(defaults.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(defaults.FontSize, 9);
    EXPECT_EQ(defaults.MarginTop, 20);
}

TEST_F(ReportFormatTest, NotificationsReachTheListenerWithTheSenderOnlyWhenOneIsSet)
{
    namespace L = Objectlistbaseform;
    EXPECT_FALSE(L::GetOnReportFormatChange());
    EXPECT_FALSE(L::GetOnPdfParamsChange());
    Vcl::TComponent sender;
    L::ReportFormatChanged(&sender); // nobody listens: nothing happens
    QList<Vcl::TComponent*> format;
    QList<Vcl::TComponent*> page;
    L::SetOnReportFormatChange([&](Vcl::TComponent* s) { format << s; });
    L::SetOnPdfParamsChange([&](Vcl::TComponent* s) { page << s; });
    L::ReportFormatChanged(&sender);
    L::PdfParamsChanged(&sender);
    EXPECT_EQ(format, QList<Vcl::TComponent*>{&sender});
    EXPECT_EQ(page, QList<Vcl::TComponent*>{&sender});
}

} // namespace
