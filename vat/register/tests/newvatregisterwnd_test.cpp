// The new-register dialog over books stored in the test's store.
#include "vat/register/tests/vatregistertest.h"

#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/bookslist.h"
#include "ledger/windows/booksframe.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"
#include "vat/declaration/taxationperiodframe.h"
#include "vat/register/newvatregisterwnd.h"

namespace {

class NewVatRegisterWndTest : public Vatregtest::VatRegisterFixture {};

constexpr unsigned kNewRegSalesMask = 1 + 2 + 4 + 8 + 16 + 32 + 64 + 128 + 512;
constexpr unsigned kNewRegPurchaseMask = 16 + 32 + 64 + 256 + 512 + 1024;

TEST_F(NewVatRegisterWndTest, EachKindTicksItsTransactionsAndDiscardsTheUsersTicks)
{
    TNewVatRegisterWnd dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nowy rejestr VAT"));
    EXPECT_EQ(dialog.CBType->currentText(), QStringLiteral("sprzedaż"));
    EXPECT_EQ(dialog.GetRegisterType(), 1u);
    EXPECT_EQ(dialog.GetTransactionMask(), kNewRegSalesMask);
    EXPECT_EQ(dialog.CBNabycieSrodkowTrwalych->text(), QStringLiteral("Nabycie śr. trwałych"));
    EXPECT_FALSE(dialog.GetShowBookItemPos());

    dialog.CBWNT->setChecked(false);
    dialog.CBType->setCurrentIndex(1);
    dialog.CBTypeSelect();
    EXPECT_EQ(dialog.GetRegisterType(), 2u);
    EXPECT_EQ(dialog.GetTransactionMask(), kNewRegPurchaseMask);
    // Unticked boxes come back when the kind is chosen again.
    for (int i = 0; i < TNewVatRegisterWnd::TransactionCount; ++i)
        dialog.TransactionBox(i)->setChecked(false);
    EXPECT_EQ(dialog.GetTransactionMask(), 0u);
    dialog.CBTypeSelect();
    EXPECT_EQ(dialog.GetTransactionMask(), kNewRegPurchaseMask);
    // With no kind chosen only the boxes of both kinds stay ticked.
    dialog.CBType->setCurrentIndex(-1);
    dialog.CBTypeSelect();
    EXPECT_EQ(dialog.GetRegisterType(), 0u);
    EXPECT_EQ(dialog.GetTransactionMask(), kNewRegSalesMask & kNewRegPurchaseMask);
}

TEST_F(NewVatRegisterWndTest, CreateNeedsATransactionAndABookAndTheYearTicksItsBooks)
{
    const uint32_t older = StoreBook(2025);
    const uint32_t current = StoreBook(2026, 1, "Zakład Żółwia");
    {
        Qmdataspace::TBook noVat;
        noVat.Year.SetValue(2026);
        noVat.VatTaxable.SetValue(false);
        Datacore::RequireDataServerLink().InsertObject(noVat, nullptr, nullptr);
    }
    TNewVatRegisterWnd dialog;
    dialog.show();
    // The book kept without VAT gets no row; the period's year is ticked.
    ASSERT_EQ(dialog.BooksFrame->ListView->Items()->Count(), 2);
    EXPECT_EQ(dialog.GetBookCount(), 1);
    EXPECT_EQ(dialog.GetBookId(0), current);
    EXPECT_EQ(dialog.GetBookId(1), 0u);
    EXPECT_TRUE(dialog.BCreate->isEnabled());

    // No transaction box: closed.
    for (int i = 0; i < TNewVatRegisterWnd::TransactionCount; ++i)
        dialog.TransactionBox(i)->setChecked(false);
    EXPECT_FALSE(dialog.BCreate->isEnabled());
    dialog.CBEksport->setChecked(true);
    EXPECT_TRUE(dialog.BCreate->isEnabled());
    EXPECT_EQ(dialog.GetTransactionMask(), 8u);

    // Changing the month keeps the ticks; the year ticks exactly its books.
    dialog.PeriodFrame->CBMonth->setCurrentIndex(2);
    EXPECT_EQ(dialog.GetBookCount(), 1);
    dialog.PeriodFrame->UDYearM->UpButton()->click();
    EXPECT_EQ(dialog.GetBookCount(), 0);
    EXPECT_FALSE(dialog.BCreate->isEnabled());
    dialog.PeriodFrame->UDYearM->DownButton()->click();
    dialog.PeriodFrame->UDYearM->DownButton()->click();
    EXPECT_EQ(dialog.GetBookCount(), 1);
    EXPECT_EQ(dialog.GetBookId(0), older);
    EXPECT_EQ(dialog.GetPeriodStart(), EncodeDate(2025, 3, 1));
    EXPECT_EQ(dialog.GetPeriodEnd(), EncodeDate(2025, 3, 31));
    EXPECT_EQ(dialog.GetPeriodNumber(), 3);
    EXPECT_EQ(dialog.GetPeriodYear(), 2025);
    EXPECT_FALSE(dialog.IsQuarterly());

    dialog.BCreate->click();
    EXPECT_EQ(dialog.ModalResult(), Vcl::mrOk);
    dialog.hide();
}

} // namespace
