// The annual report's parameters dialog and report window over books stored in the test's
// store.
#include "ledger/windows/tests/booktestfixture.h"

#include "datacore/selectquery.h"
#include "datacore/selectrecord.h"
#include "datacore/selectfield.h"
#include "datacore/selectresult.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/partner.h"
#include "ledger/model/partnerslist.h"
#include "ledger/windows/partnerslistframe.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/stdctrls.h"
#include "ledger/windows/annualbookreportwnd.h"
#include "ledger/windows/annualreportparamswnd.h"
#include "ledger/windows/booksframe.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "ledger/windows/tests/shownlistcolumns.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QStyle>

namespace {

// The partners drop-down as the program will supply it: the partners' ids in a combo box.
class TAnnualReportFakePicker : public TAnnualReportPartnerPicker {
public:
    explicit TAnnualReportFakePicker(QWidget* parent) : FCombo(new QComboBox(parent)) {}
    QWidget* Widget() override { return FCombo; }
    void Load(Qmdataspace::TPartnersList* partners) override
    {
        FCombo->clear();
        for (unsigned i = 0; partners && i < partners->GetCount(); ++i)
            FCombo->addItem(partners->GetTypedItem(i)->GetDisplayName(), partners->GetTypedItem(i)->GetId());
        FCombo->setCurrentIndex(FCombo->count() > 0 ? 0 : -1);
    }
    void Clear() override { FCombo->clear(); }
    uint32_t SelectedId() override { return FCombo->currentData().toUInt(); }
    void SetEnabled(bool enabled) override { FCombo->setEnabled(enabled); }

private:
    QComboBox* FCombo;
};

class AnnualReportTest : public BookWindowsFixture {
protected:
    static void Screenshot(QWidget& window, const char* name)
    {
        Testing::SaveScreenshot(&window, QString::fromLatin1(name));
    }
    void SetUp() override
    {
        BookWindowsFixture::SetUp();
        FRealPicker = AnnualReportPartnerPickerMaker();
        AnnualReportPartnerPickerMaker() = [](QWidget* parent) {
            return std::make_unique<TAnnualReportFakePicker>(parent);
        };
    }
    void TearDown() override
    {
        AnnualReportPartnerPickerMaker() = FRealPicker;
        BookWindowsFixture::TearDown();
    }
    TAnnualReportPartnerPickerMaker FRealPicker;
    // A book of a partnership of two, stored whole.
    uint32_t StorePartnershipBook(int year)
    {
        Qmdataspace::TBook book;
        book.Year.SetValue(year);
        book.GetCompany()->FullName.SetValue(QStringLiteral("Spółka Cywilna Żak"));
        book.GetCompany()->IsPartnership.SetValue(true);
        for (const char* name : {"Jan", "Zofia"}) {
            Qmdataspace::TPartner* partner = book.GetCompany()->GetPartners()->AddNewTyped();
            partner->FirstName.SetValue(QString::fromUtf8(name));
            partner->LastName.SetValue(QStringLiteral("Żak"));
            partner->Share.SetValue(0.5);
        }
        store.InsertObjectTree(book);
        return book.GetId();
    }
    static void Tick(TAnnualReportParamsWnd& dialog, int row, bool checked)
    {
        TSmartListItem* item = dialog.BooksFrame->ListView->Items()->Items(row);
        item->SetChecked(checked);
        dialog.BooksFrame->DoItemChecked(nullptr, item);
    }
};

TEST_F(AnnualReportTest, BooksOfTwoYearsCannotBeReportedTogether)
{
    StoreBook(2025);
    StoreBook(2026);
    TAnnualReportParamsWnd dialog;
    dialog.Prepare();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Raport roczny"));
    // The clock's year is ticked.
    ASSERT_EQ(dialog.GetBookCount(), 1);
    EXPECT_EQ(dialog.GetBook(0)->Year.GetValue(), 2026);
    EXPECT_TRUE(dialog.BOK->isEnabled());
    EXPECT_TRUE(dialog.CBClosedMonthsOnly->isChecked());
    EXPECT_FALSE(dialog.CBIncludeStockTakings->isChecked());
    // A natural person's book: no scope to choose, contributions offered.
    EXPECT_FALSE(dialog.GBScope->isEnabled());
    EXPECT_TRUE(dialog.CBShowContributions->isEnabled());
    Tick(dialog, 0, true);
    EXPECT_EQ(dialog.GetBookCount(), 2);
    EXPECT_FALSE(dialog.BOK->isEnabled());
    Tick(dialog, 0, false);
    Tick(dialog, 1, false);
    EXPECT_FALSE(dialog.BOK->isEnabled());
    EXPECT_FALSE(dialog.CBShowContributions->isEnabled());
}

TEST_F(AnnualReportTest, APartnershipOffersItsPartnersAndContributionsOnlyPerPartner)
{
    StorePartnershipBook(2026);
    StorePartnershipBook(2026);
    StoreBook(2026);
    TAnnualReportParamsWnd dialog;
    dialog.Prepare();
    // All three are of 2026: the person's book spoils the partnership selection.
    ASSERT_EQ(dialog.GetBookCount(), 3);
    EXPECT_FALSE(dialog.IsPartnershipSelection());
    EXPECT_FALSE(dialog.GBScope->isEnabled());
    EXPECT_TRUE(dialog.RBTotal->isChecked());
    Tick(dialog, 2, false);
    // Two books of the same partners.
    EXPECT_TRUE(dialog.IsPartnershipSelection());
    EXPECT_TRUE(dialog.GBScope->isEnabled());
    EXPECT_FALSE(dialog.CBShowContributions->isEnabled());
    dialog.RBPartner->click();
    EXPECT_TRUE(dialog.CBShowContributions->isEnabled());
    EXPECT_TRUE(dialog.IsPerPartner());
    EXPECT_NE(dialog.GetPartnerId(), 0u);
    dialog.CBShowContributions->setChecked(true);
    EXPECT_TRUE(dialog.GetShowContributions());
    dialog.RBTotal->click();
    EXPECT_FALSE(dialog.GetShowContributions());
}

TEST_F(AnnualReportTest, TheBooksStandBesideTheScopeWhichTakesTheirPlaceForAFixedBook)
{
    const uint32_t id = StorePartnershipBook(2026);
    StoreBook(2025);
    TAnnualReportParamsWnd dialog;
    dialog.Prepare();
    dialog.show();
    QApplication::processEvents();
    // Side by side, the books first, their tops level.
    const QRect books = dialog.GBBooks->geometry();
    const QRect scope = dialog.GBScope->geometry();
    EXPECT_TRUE(dialog.GBBooks->isVisible());
    EXPECT_LT(books.right(), scope.left());
    EXPECT_EQ(books.top(), scope.top());
    EXPECT_LE(scope.right(), dialog.width());
    const QSize withBooks = dialog.size();
    Screenshot(dialog, "annualreportparamswnd.png");
    dialog.hide();

    auto book = LoadBook(id);
    dialog.FixedBook = book.get();
    dialog.Prepare();
    dialog.show();
    QApplication::processEvents();
    EXPECT_FALSE(dialog.GBBooks->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.BOK->isEnabled());
    EXPECT_TRUE(dialog.GBScope->isEnabled());
    // The scope group where the books stood; the dialog narrower, as wide as what it still
    // shows needs, and as high as before.
    EXPECT_EQ(dialog.GBScope->pos(), books.topLeft());
    EXPECT_LT(dialog.width(), withBooks.width());
    EXPECT_EQ(dialog.width(), dialog.sizeHint().width());
    EXPECT_EQ(dialog.height(), withBooks.height());
    EXPECT_LE(dialog.GBScope->geometry().right(), dialog.width());
    Screenshot(dialog, "annualreportparamswnd_fixedbook.png");
    dialog.hide();

    // Opened again without a fixed book, the list and the dialog's size come back.
    dialog.FixedBook = nullptr;
    dialog.Prepare();
    EXPECT_TRUE(dialog.GBBooks->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.size(), withBooks);
}

// The books' columns are made before the dialog is laid out, and still share the whole list on
// its first showing: no column reaches under the list's edge.
TEST_F(AnnualReportTest, TheBooksColumnsShareTheWholeListOnTheFirstShowing)
{
    StoreBook(2026);
    TAnnualReportParamsWnd dialog;
    dialog.Prepare();
    TShownListColumns shown;
    dialogs.OnModal = [&](Vcl::TForm&) {
        shown = ShownListColumns(dialog.BooksFrame->ListView);
        Testing::ClickThroughWindow(dialog.BCancel);
    };
    dialog.ShowModal();
    ASSERT_EQ(shown.Widths.size(), 3);
    EXPECT_GT(shown.Room, 200);
    const double shares[] = {0.1, 0.6, 0.3};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(shown.Widths[i], shown.Room * shares[i], 1.0) << i;
}

TEST_F(AnnualReportTest, TheProgramsPartnersDropDownOffersThePartnersOfThePartnership)
{
    AnnualReportPartnerPickerMaker() = FRealPicker;
    StorePartnershipBook(2026);
    TAnnualReportParamsWnd dialog;
    dialog.Prepare();
    ASSERT_TRUE(dialog.PartnerPicker);
    auto* frame = dynamic_cast<TPartnersListFrame*>(dialog.PartnerPicker->Widget());
    ASSERT_NE(frame, nullptr);
    dialog.RBPartner->click();
    ASSERT_EQ(frame->CBPartners->count(), 2);
    EXPECT_TRUE(frame->CBPartners->itemText(0).contains(QStringLiteral("Żak")));
    EXPECT_NE(dialog.GetPartnerId(), 0u);
    frame->CBPartners->setCurrentIndex(1);
    EXPECT_EQ(dialog.GetPartnerId(), frame->GetSelectedId());
}

// A partner's name of any length leaves the dialog as its design has it: from the main window
// the books' group keeps its width beside the partners' list, and for the book window's fixed
// book the dialog keeps its width; the list cuts the name.
TEST_F(AnnualReportTest, APartnersNameOfAnyLengthLeavesTheBooksAndTheDialogAsTheyAre)
{
    AnnualReportPartnerPickerMaker() = FRealPicker;
    const uint32_t id = StorePartnershipBook(2026);
    struct TShown {
        QRect Books;
        QSize Dialog;
        QSize FixedBookDialog;
        bool operator==(const TShown&) const = default;
    };
    // The dialog opened for the first time, as the user sees it with the partner chosen.
    const auto shown = [&](const QString& name) {
        std::unique_ptr<Qmdataspace::TBook> book = LoadBook(id);
        Qmdataspace::TPartner* partner = book->GetCompany()->GetPartners()->GetTypedItem(0);
        partner->LastName.SetValue(name);
        StoreWhole(*book);
        TAnnualReportParamsWnd dialog;
        TShown seen;
        dialogs.OnModal = [&](Vcl::TForm&) {
            Testing::ClickThroughWindow(dialog.RBPartner);
            QApplication::processEvents();
            auto* frame = static_cast<TPartnersListFrame*>(dialog.PartnerPicker->Widget());
            EXPECT_EQ(frame->CBPartners->currentText(), QStringLiteral("Jan ") + name);
            seen.Books = dialog.GBBooks->geometry();
            seen.Dialog = dialog.size();
            Testing::ClickThroughWindow(dialog.BCancel);
        };
        dialog.Prepare();
        dialog.ShowModal();
        dialog.FixedBook = book.get();
        dialogs.OnModal = [&](Vcl::TForm&) {
            seen.FixedBookDialog = dialog.size();
            Testing::ClickThroughWindow(dialog.BCancel);
        };
        dialog.Prepare();
        dialog.ShowModal();
        return seen;
    };
    const TShown design = shown(QStringLiteral("Żak"));
    EXPECT_GT(design.Books.width(), 250);
    // Names of 35 and 65 characters.
    for (const QString& name : {QStringLiteral("Zażółć-Gęślą Jaźń spod Zgierza."),
                                QStringLiteral("Zażółć-Gęślą Jaźń ze Zgierza, wspólniczka spółki jawnej „Żak”")}) {
        SCOPED_TRACE(name.toStdString());
        const TShown now = shown(name);
        EXPECT_EQ(now.Books, design.Books);
        EXPECT_EQ(now.Dialog, design.Dialog);
        EXPECT_EQ(now.FixedBookDialog, design.FixedBookDialog);
    }
}

TEST_F(AnnualReportTest, TheReportHasThirteenRowsWithoutContributionsAndCaptionsItsScope)
{
    const uint32_t id = StoreBook(2026);
    TAnnualBookReportWnd report;
    report.ClearBooks();
    report.AddBook(id);
    report.AddBook(id);
    report.Year = 2026;
    report.RunQuery();
    report.FillResult();
    EXPECT_EQ(report.Query->GetQueryId(), 27u);
    EXPECT_EQ(report.Query->GetParameters(), QStringList({QString::number(id), "0", "0", "1", "0"}));
    ASSERT_EQ(report.SelectResultFrame->GetRowCount(), 13);
    const int month = report.Query->GetResult()->IndexOfColumn(322);
    EXPECT_EQ(report.SelectResultFrame->GetRow(12)->GetField(unsigned(month))->GetValue(), QStringLiteral("**"));
    EXPECT_TRUE(report.SelectResultFrame->HiddenColumns.Contains(281));
    EXPECT_EQ(report.windowTitle(), QStringLiteral("Roczna struktura przychodu 2026 r."));

    report.ShowContributions = true;
    report.PartnerId = 7;
    report.PartnerName = QStringLiteral("Zofia Żak");
    report.PartnerShare = 0.375;
    report.UpdateCaption();
    EXPECT_EQ(report.windowTitle(),
              QStringLiteral("Roczna struktura przychodu narastająco 2026 r. - wspólnik Zofia Żak udział 37,5%"));
    report.PartnerId = 0;
    report.ShowContributions = false;
    report.SingleBookId = 0;
}

} // namespace

namespace {

class AnnualReportAmountsTest : public AnnualReportTest {};

TEST_F(AnnualReportAmountsTest, AmountsAreShownAndPrintedInTheRegionalMoneyForm)
{
    Qmdataspace::TBook book;
    book.Year.SetValue(2026);
    book.GetCompany()->FullName.SetValue(QStringLiteral("Piekarnia Łęcka"));
    const struct {
        int Month;
        unsigned Account;
        Currency Amount;
    } entries[] = {{2, Qmdataspace::akOtherExpenses, Currency::FromRaw(7919000)},
                   {3, Qmdataspace::akSales, Currency::FromRaw(228571000)},
                   {3, Qmdataspace::akOtherExpenses, Currency::FromRaw(7201000)}};
    for (const auto& entry : entries) {
        Qmdataspace::TBookMonth* month = Month(book, entry.Month);
        month->Status.SetValue(Qmdataspace::msClosed);
        Qmdataspace::TBookItem* item = month->GetItems()->AddNewTyped();
        item->Account.SetValue(entry.Account);
        item->Amount.SetValue(entry.Amount);
    }
    store.InsertObjectTree(book);

    TAnnualBookReportWnd report;
    report.ClearBooks();
    report.AddBook(book.GetId());
    report.Year = 2026;
    report.RunQuery();
    report.FillResult();
    ASSERT_EQ(report.SelectResultFrame->GetRowCount(), 13);
    const QString space(QChar(0x00A0));
    // Month, sales, other revenues, total revenues, total costs, income: as the grid shows
    // them, and as the printout's rows hold them.
    const struct {
        int Row;
        QStringList Cells;
    } rows[] = {{1, {"0,00", "0,00", "0,00", "791,90", "-791,90"}},
                {2, {"22" + space + "857,10", "0,00", "22" + space + "857,10", "720,10", "22" + space + "137,00"}},
                {12, {"22" + space + "857,10", "0,00", "22" + space + "857,10", "1" + space + "512,00",
                      "21" + space + "345,10"}}};
    TColsRange columns;
    for (unsigned column : {322u, 286u, 287u, 288u, 289u, 290u})
        columns.Include(column);
    for (const auto& row : rows) {
        QStringList shown;
        for (int column = 1; column <= 5; ++column)
            shown << report.SelectResultFrame->ListData(row.Row, column);
        EXPECT_EQ(shown, row.Cells) << row.Row;
        QStringList printed;
        report.AppendObjectRow(printed, report.SelectResultFrame->GetRow(row.Row), columns, tsFolioview);
        EXPECT_EQ(printed.mid(1), row.Cells) << row.Row;
    }
}

} // namespace
