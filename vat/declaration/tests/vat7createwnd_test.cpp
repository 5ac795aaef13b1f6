// The VAT-7 creation dialog and its period frame over books stored in the test's store.
#include "ledger/windows/tests/booktestfixture.h"

#include "foundation/mysettings.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/bookslist.h"
#include "ledger/windows/booksframe.h"
#include "platform/testing/updownplace.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"
#include "vat/declaration/taxationperiodframe.h"
#include "vat/declaration/vat7createwnd.h"

#include <QLineEdit>
#include <QTest>
#include <QWindow>

namespace {

class Vat7CreateWndTest : public BookWindowsFixture {};

TEST_F(Vat7CreateWndTest, ThePeriodFrameStartsOnTodayAndGivesTheFirstAndLastDays)
{
    // The fixture's clock stands on 15 June 2026.
    TTaxationPeriodFrame frame;
    EXPECT_EQ(frame.CBMonth->count(), 12);
    EXPECT_EQ(frame.CBMonth->itemText(9), QStringLiteral("październik"));
    EXPECT_EQ(frame.CBQuarter->itemText(3), QStringLiteral("IV"));
    EXPECT_EQ(frame.CBMonth->currentIndex(), 5);
    EXPECT_EQ(frame.CBQuarter->currentIndex(), 1);
    EXPECT_FALSE(frame.IsQuarterly());
    EXPECT_FALSE(frame.CBQuarter->isEnabled());
    EXPECT_EQ(frame.GetYear(), 2026);
    EXPECT_EQ(frame.EYearM->text(), QStringLiteral("2026"));
    EXPECT_EQ(frame.UDYearM->Min(), 2000);
    EXPECT_EQ(frame.UDYearQ->Max(), 2100);
    EXPECT_EQ(frame.GetPeriodStart(), EncodeDate(2026, 6, 1));
    EXPECT_EQ(frame.GetPeriodEnd(), EncodeDate(2026, 6, 30));

    // Each kind has its own year; the up-downs tell the new year before they take it.
    std::vector<int> changing;
    frame.OnYearChanging = [&](TTaxationPeriodFrame*, uint16_t& year) { changing.push_back(year); };
    frame.UDYearM->DownButton()->click();
    // The quarter's year is closed while the month is chosen.
    frame.UDYearQ->UpButton()->click();
    EXPECT_EQ(frame.GetYear(), 2025);
    QTest::mouseClick(frame.RBQuarter, Qt::LeftButton, {}, QPoint(4, frame.RBQuarter->height() / 2));
    frame.UDYearQ->UpButton()->click();
    EXPECT_EQ(changing, std::vector<int>({2025, 2027}));
    EXPECT_TRUE(frame.IsQuarterly());
    EXPECT_TRUE(frame.CBQuarter->isEnabled());
    EXPECT_FALSE(frame.CBMonth->isEnabled());
    EXPECT_EQ(frame.GetYear(), 2027);
    EXPECT_EQ(frame.GetPeriodNumber(), 2);
    frame.CBQuarter->setCurrentIndex(3);
    EXPECT_EQ(frame.GetPeriodStart(), EncodeDate(2027, 10, 1));
    EXPECT_EQ(frame.GetPeriodEnd(), EncodeDate(2027, 12, 31));
    // The range ends at 2100.
    frame.UDYearQ->SetPosition(2100);
    frame.UDYearQ->UpButton()->click();
    EXPECT_EQ(frame.GetYear(), 2100);
}

TEST_F(Vat7CreateWndTest, CreateListsTheCheckedVatBooksByIdInListOrder)
{
    const uint32_t older = StoreBook(2025);
    const uint32_t current = StoreBook(2026, 1, "Zakład Żółwia");
    {
        // A book that settles no VAT is never listed.
        Qmdataspace::TBook noVat;
        noVat.Year.SetValue(2026);
        noVat.VatTaxable.SetValue(false);
        Datacore::RequireDataServerLink().InsertObject(noVat, nullptr, nullptr);
    }
    Settings()->SetVat7TaxOffice(QStringLiteral("  Pierwszy Urząd Skarbowy  "));
    Qmdataspace::TBooksList picked;
    TVat7CreateWnd dialog;
    dialog.Books = &picked;
    dialog.show();
    ASSERT_EQ(dialog.BooksFrame->ListView->Items()->Count(), 2);
    // The period's year is checked; the office comes from the settings, read trimmed.
    EXPECT_EQ(dialog.BooksFrame->GetCheckedCount(), 1);
    EXPECT_EQ(dialog.GetTaxOffice(), QStringLiteral("Pierwszy Urząd Skarbowy"));
    EXPECT_TRUE(dialog.IsDeclaration());
    EXPECT_TRUE(dialog.BCreate->isEnabled());
    // Checking the other book as well: both go to the caller, in the list's order.
    dialog.BooksFrame->ListView->Items()->Items(0)->SetChecked(true);
    dialog.BooksFrame->DoItemChecked(nullptr, dialog.BooksFrame->ListView->Items()->Items(0));
    EXPECT_EQ(dialog.BooksFrame->GetCheckedCount(), 2);
    // A year with no book unchecks them all and closes Create.
    dialog.PeriodFrame->UDYearM->UpButton()->click();
    EXPECT_EQ(dialog.BooksFrame->GetCheckedCount(), 0);
    EXPECT_FALSE(dialog.BCreate->isEnabled());
    dialog.PeriodFrame->UDYearM->DownButton()->click();
    dialog.PeriodFrame->UDYearM->DownButton()->click();
    EXPECT_EQ(dialog.BooksFrame->GetCheckedCount(), 1);
    dialog.BooksFrame->ListView->Items()->Items(1)->SetChecked(true);
    dialog.BooksFrame->DoItemChecked(nullptr, dialog.BooksFrame->ListView->Items()->Items(1));
    dialog.BCreate->click();
    EXPECT_EQ(dialog.ModalResult(), Vcl::mrOk);
    ASSERT_EQ(picked.GetCount(), 2u);
    EXPECT_EQ(picked.GetTypedItem(0)->GetId(), older);
    EXPECT_EQ(picked.GetTypedItem(1)->GetId(), current);
    EXPECT_EQ(dialog.GetPeriodStart(), EncodeDate(2025, 6, 1));
    dialog.hide();
}

// The user corrects the year's last two digits in place: the caret stays where the keys put
// it, though every in-range year typed on the way becomes the period's year.
TEST_F(Vat7CreateWndTest, AYearCorrectedInTheMiddleOfTheFieldKeepsTheCaretWhereTheUserPutIt)
{
    TTaxationPeriodFrame frame;
    frame.show();
    QLineEdit* field = frame.EYearM;
    ASSERT_EQ(field->text(), QStringLiteral("2026"));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Right);
    QTest::keyClick(field, Qt::Key_Right);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, QStringLiteral("1"));
    EXPECT_EQ(frame.GetYear(), 2016);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, QStringLiteral("9"));
    EXPECT_EQ(field->text(), QStringLiteral("2019"));
    EXPECT_EQ(field->cursorPosition(), 4);
    EXPECT_EQ(frame.GetYear(), 2019);
}

TEST_F(Vat7CreateWndTest, ATypedYearIsThePeriodsYearWithoutRecheckingTheBooks)
{
    StoreBook(2024);
    StoreBook(2026);
    Qmdataspace::TBooksList picked;
    TVat7CreateWnd dialog;
    dialog.Books = &picked;
    dialog.show();
    TTaxationPeriodFrame* period = dialog.PeriodFrame;
    TSmartListItems* rows = dialog.BooksFrame->ListView->Items();
    ASSERT_EQ(rows->Count(), 2);
    auto checked = [rows] { return QList<bool>({rows->Items(0)->Checked(), rows->Items(1)->Checked()}); };
    EXPECT_EQ(checked(), QList<bool>({false, true}));
    const auto retype = [](QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    };

    // Typed: the period's year, the books left as they were checked.
    retype(period->EYearM, QStringLiteral("2024"));
    EXPECT_EQ(period->GetYear(), 2024);
    EXPECT_EQ(dialog.GetPeriodStart(), EncodeDate(2024, 6, 1));
    EXPECT_EQ(period->GetPeriodEnd(), EncodeDate(2024, 6, 30));
    EXPECT_EQ(checked(), QList<bool>({false, true}));
    // A year outside 2000 to 2100 is not taken.
    retype(period->EYearM, QStringLiteral("1999"));
    EXPECT_EQ(period->GetYear(), 2024);
    retype(period->EYearM, QStringLiteral("2024"));

    // The arrows step from the typed year and check the books of the year they reach.
    period->UDYearM->UpButton()->click();
    EXPECT_EQ(period->GetYear(), 2025);
    EXPECT_EQ(checked(), QList<bool>({false, false}));
    period->UDYearM->DownButton()->click();
    EXPECT_EQ(period->GetYear(), 2024);
    EXPECT_EQ(checked(), QList<bool>({true, false}));
    // The arrow keys in the year field are the up-down's arrows.
    period->EYearM->setFocus();
    QTest::keyClick(period->EYearM, Qt::Key_Up);
    EXPECT_EQ(period->EYearM->text(), QStringLiteral("2025"));
    EXPECT_EQ(period->GetYear(), 2025);
    EXPECT_EQ(checked(), QList<bool>({false, false}));
    QTest::keyClick(period->EYearM, Qt::Key_Down);
    EXPECT_EQ(period->EYearM->text(), QStringLiteral("2024"));
    EXPECT_EQ(period->GetYear(), 2024);
    EXPECT_EQ(checked(), QList<bool>({true, false}));

    // The quarter's own year field likewise.
    QTest::mouseClick(period->RBQuarter, Qt::LeftButton, {}, QPoint(4, period->RBQuarter->height() / 2));
    retype(period->EYearQ, QStringLiteral("2026"));
    EXPECT_EQ(period->GetYear(), 2026);
    EXPECT_EQ(dialog.GetPeriodStart(), EncodeDate(2026, 4, 1));
    EXPECT_EQ(checked(), QList<bool>({true, false}));
    dialog.hide();
}

// Each year's up-down stands on the year field's right edge, as high as the field, the two
// within the 56 pixels the period frame gives the year.
TEST_F(Vat7CreateWndTest, EachYearsUpDownStandsOnTheFieldsRightEdgeWithinTheYearsRoom)
{
    TVat7CreateWnd dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Testing::UpDownOnItsField(dialog.PeriodFrame->UDYearM, 56));
    EXPECT_TRUE(Testing::UpDownOnItsField(dialog.PeriodFrame->UDYearQ, 56));
    dialog.hide();
}

TEST_F(Vat7CreateWndTest, TheDialogBorderOffersNeitherMinimiseNorMaximise)
{
    TVat7CreateWnd dialog;
    dialog.show();
    // What the window manager is told to put on the frame.
    const Qt::WindowFlags flags = dialog.windowHandle()->flags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    dialog.hide();
}

} // namespace
