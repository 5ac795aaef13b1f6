// The main window's and the book window's "Raport roczny..." loops over the real dialog and
// report window, with books stored in the company's data.
#include "app/annualreportwindows.h"
#include "shelltest.h"

#include "datacore/dataserverlink.h"
#include "datacore/selectquery.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/book.h"
#include "ledger/model/dbstorage.h"
#include "ledger/windows/annualbookreportwnd.h"
#include "ledger/windows/annualreportparamswnd.h"
#include "ledger/windows/bookwindows.h"
#include "platform/os/clock.h"
#include "platform/vcl/stdctrls.h"

namespace {

// Adds the annual-report windows to the shell fixture. UpdateCommands comes last, so that the
// enabled state the test asserts for AAnnualReport is worked out with those windows already in
// use.
class AnnualReportWindowsTest : public TShellTest {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        Start();
        UseAnnualReportWindows();
        wnd->UpdateCommands();
    }
    // Stores a book that has nothing but its year and returns its id, read after the insert so
    // that it is the id the book is stored under.
    static uint32_t StoreYearBook(int year)
    {
        Qmdataspace::TBook book;
        book.Year.SetValue(year);
        Dbstorage::GetDBStorage()->InsertObjectTree(book);
        return book.GetId();
    }
};

TEST_F(AnnualReportWindowsTest, TheBookWindowsReportCoversItsBookAndTheMainWindowsItsCheckedBooks)
{
    const int year = Platform::CurrentDate().year();
    const uint32_t current = StoreYearBook(year);
    const uint32_t older = StoreYearBook(year - 1);
    ASSERT_TRUE(wnd->FindAction(QStringLiteral("AAnnualReport"))->Enabled());
    int passes = 0;
    bool booksShown = true;
    dialogs.Handlers[QStringLiteral("AnnualReportParamsWnd")] = [&](Vcl::TForm& form) {
        auto& dialog = dynamic_cast<TAnnualReportParamsWnd&>(form);
        booksShown = dialog.GBBooks->isVisibleTo(&dialog);
        // The parameters dialog comes back after each report, so the first showing gets OK (passes
        // becomes 1) and the second Cancel (passes becomes 2), which ends the loop.
        ShellTestClick(++passes < 2 ? dialog.BOK : dialog.BCancel);
    };
    // Filled while the report window is open and checked after the loop has ended.
    QStringList parameters;
    int rows = 0;
    dialogs.Handlers[QStringLiteral("AnnualBookReportWnd")] = [&](Vcl::TForm& form) {
        auto& report = dynamic_cast<TAnnualBookReportWnd&>(form);
        parameters = report.Query->GetParameters();
        rows = report.SelectResultFrame->GetRowCount();
        ShellTestClick(report.BClose);
    };

    // From the book window: that book alone, the book list hidden.
    {
        auto book = std::make_unique<Qmdataspace::TBook>();
        // The id alone tells LoadObject which stored book to fill in.
        book->SetId(older);
        Datacore::RequireDataServerLink().LoadObject(*book, 0);
        ASSERT_TRUE(BookWindows().RunAnnualReport);
        BookWindows().RunAnnualReport(*book, wnd);
    }
    EXPECT_FALSE(booksShown);
    EXPECT_EQ(dialogs.Modal, QStringList({"AnnualReportParamsWnd", "AnnualBookReportWnd", "AnnualReportParamsWnd"}));
    ASSERT_FALSE(parameters.isEmpty());
    EXPECT_EQ(parameters[0], QString::number(older));
    // The book holds no entries, yet the report has its 13 rows.
    EXPECT_EQ(rows, 13);
    // Back at 0, so the main window's report below is not held to the single book of this run.
    EXPECT_EQ(AnnualBookReportWnd()->SingleBookId, 0u);

    // From the main window afterwards: the books checked there, those of this year.
    passes = 0;
    // With passes at 0 again the first dialog gets OK; left at 2, it would be cancelled at once
    // and no report would open.
    dialogs.Modal.clear();
    RunCommand("AAnnualReport");
    EXPECT_TRUE(booksShown);
    EXPECT_EQ(dialogs.Modal, QStringList({"AnnualReportParamsWnd", "AnnualBookReportWnd", "AnnualReportParamsWnd"}));
    EXPECT_EQ(parameters[0], QString::number(current));
}

} // namespace
