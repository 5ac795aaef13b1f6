// The "ZUS i PIT" window over a book's company: each partner's entries kept while switching,
// the "n/d" and "auto" cells of the months, the rules, and Cancel undoing everything.
#include "datacore/dataobjectfactory.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/book.h"
#include "ledger/model/company.h"
#include "ledger/model/contributionmonthslist.h"
#include "ledger/model/contributions.h"
#include "ledger/model/partnerslist.h"
#include "ledger/windows/contributionmonthsframe.h"
#include "ledger/windows/partnerslistframe.h"
#include "ledger/windows/zuswnd.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/scrollbarlook.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/radiobutton.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/stdctrls.h"

#include "ledgerwindowtest.h"
#include "ledger/windows/tests/shownlistcolumns.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <functional>

namespace {

using Qmdataspace::TContributions;

// A click on a check box or radio button where its box is.
void ZusClick(QAbstractButton* button)
{
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(qMin(8, button->width() / 2), button->height() / 2));
}

class ZusWndTest : public LedgerWindowTest {
protected:
    void SetUp() override
    {
        LedgerWindowTest::SetUp();
        book.FirstMonth.SetValue(4);
        company = book.GetCompany();
        wnd = ZUSWnd();
        wnd->Book = &book;
    }
    Qmdataspace::TPartner* AddPartner(uint32_t id, const char* last)
    {
        auto* partner = static_cast<Qmdataspace::TPartner*>(TDataObjectFactory::CreateByType(23, false));
        partner->SetId(id);
        partner->FirstName.SetValue(QStringLiteral("Jan"));
        partner->LastName.SetValue(QString::fromUtf8(last));
        company->GetPartners()->Add(partner);
        return partner;
    }
    TSmartListItem* Row(int month) const
    {
        return wnd->ContributionMonthsFrame->ListView->Items()->Items(month - 1);
    }
    // A cell typed by the user.
    void Type(int month, int column, const QString& text) const
    {
        Row(month)->DoValueChanged(TSmartListValue(text), column);
    }
    QString Cell(int month, int column) const { return Row(month)->Values(column).AsString(); }
    static Qmdataspace::TContributionMonth* Month(TContributions* contributions, unsigned month)
    {
        return contributions->GetMonths()->FindByMonth(month);
    }
    // Chooses the partners list's entry as the user does, with the keyboard.
    void ChoosePartner(int index) const
    {
        Vcl::TComboBox* combo = wnd->PartnersListFrame->CBPartners;
        while (combo->currentIndex() < index)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > index)
            QTest::keyClick(combo, Qt::Key_Up);
    }

    Qmdataspace::TBook book;
    Qmdataspace::TCompany* company = nullptr;
    TZUSWnd* wnd = nullptr;
    TRecordingDialogService dialogs;
};

TEST_F(ZusWndTest, SwitchingPartnersKeepsEachOnesTypingAndCancelRestoresBoth)
{
    company->IsPartnership.SetValue(true);
    Qmdataspace::TPartner* a = AddPartner(11, "Adamski");
    AddPartner(12, "Bączek");
    Month(a->GetContributions(), 5)->SocialInsurance.SetValue(Currency::FromRaw(1000000));
    wnd->Prepare();
    dialogs.OnModal = [&](Vcl::TForm&) {
        EXPECT_TRUE(wnd->PartnersListFrame->CBPartners->isEnabled());
        EXPECT_EQ(wnd->PartnersListFrame->CBPartners->currentText(), QStringLiteral("Jan Adamski"));
        EXPECT_EQ(Cell(5, 1), QStringLiteral("100,00"));
        Type(5, 1, QStringLiteral("812,40"));
        ZusClick(wnd->RBFlat);
        ChoosePartner(1);
        EXPECT_EQ(Cell(5, 1), QStringLiteral("0,00"));
        EXPECT_TRUE(wnd->RBProgressive->isChecked());
        Type(6, 2, QStringLiteral("300"));
        ZusClick(wnd->CBSettleLoss);
        wnd->ELoss->setText(QStringLiteral("1 500,5"));
        ChoosePartner(0);
        EXPECT_EQ(Cell(5, 1), QStringLiteral("812,40"));
        EXPECT_TRUE(wnd->RBFlat->isChecked());
        EXPECT_FALSE(wnd->CBTaxFreeAmount->isEnabled());
        ChoosePartner(1);
        EXPECT_EQ(Cell(6, 2), QStringLiteral("300,00"));
        EXPECT_EQ(wnd->ELoss->text(), QStringLiteral("1\u00a0500,50"));
        // What is typed reaches the book's company at once; Cancel takes it back.
        EXPECT_EQ(Month(a->GetContributions(), 5)->SocialInsurance.GetValue(), Currency::FromRaw(8124000));
        QTest::mouseClick(wnd->BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(wnd->ShowModal(), Vcl::mrCancel);
    auto* partners = company->GetPartners();
    auto* first = static_cast<Qmdataspace::TPartner*>(partners->GetItem(0));
    auto* second = static_cast<Qmdataspace::TPartner*>(partners->GetItem(1));
    EXPECT_EQ(Month(first->GetContributions(), 5)->SocialInsurance.GetValue(), Currency::FromRaw(1000000));
    EXPECT_EQ(first->GetContributions()->TaxationMethod.GetValue(), 1u);
    EXPECT_EQ(Month(second->GetContributions(), 6)->HealthInsurance.GetValue(), Currency());
    EXPECT_FALSE(second->GetContributions()->SettleLoss.GetValue());
    EXPECT_EQ(second->GetContributions()->LossAmount.GetValue(), Currency());
}

// Only "Anuluj" undoes what was typed; the close box ends the window with Cancel and leaves the
// book's company as edited, and Esc, which names no button here, leaves the window open.
TEST_F(ZusWndTest, OnlyAnulujUndoesTheTypingTheCloseBoxLeavesIt)
{
    struct TCase {
        const char* Way;
        std::function<void(TZUSWnd&)> Close;
        bool Undone;
    };
    const TCase cases[] = {
        {"close box", [](TZUSWnd& w) { Testing::CloseBoxThroughWindow(&w); }, false},
        {"Esc, then the close box",
         [](TZUSWnd& w) {
             Testing::KeyThroughWindow(&w, Qt::Key_Escape);
             EXPECT_TRUE(w.isVisible());
             Testing::CloseBoxThroughWindow(&w);
         },
         false},
        {"Anuluj", [](TZUSWnd& w) { Testing::ClickThroughWindow(w.BCancel); }, true},
    };
    company->IsPartnership.SetValue(true);
    Qmdataspace::TPartner* a = AddPartner(11, "Adamski");
    AddPartner(12, "Bączek");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Way);
        Month(a->GetContributions(), 5)->SocialInsurance.SetValue(Currency::FromRaw(1000000));
        a->GetContributions()->TaxationMethod.SetValue(1);
        wnd->Prepare();
        dialogs.OnModal = [&](Vcl::TForm&) {
            wnd->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(wnd));
            Type(5, 1, QStringLiteral("812,40"));
            ZusClick(wnd->RBFlat);
            // Choosing the other partner takes the first one's entries into the company.
            ChoosePartner(1);
            c.Close(*wnd);
        };
        EXPECT_EQ(wnd->ShowModal(), Vcl::mrCancel);
        auto* first = static_cast<Qmdataspace::TPartner*>(company->GetPartners()->GetItem(0));
        EXPECT_EQ(Month(first->GetContributions(), 5)->SocialInsurance.GetValue(),
                  Currency::FromRaw(c.Undone ? 1000000 : 8124000));
        EXPECT_EQ(first->GetContributions()->TaxationMethod.GetValue(), c.Undone ? 1u : 2u);
        a = first;
    }
}

// The window's first opening: its month columns are made before the window is laid out, and
// still share the whole width of the list, "M-c" a tenth and each amount three tenths.
TEST_F(ZusWndTest, TheMonthColumnsShareTheWholeListOnTheFirstOpening)
{
    TZUSWnd first;
    Translate(&first);
    first.Book = &book;
    first.Prepare();
    TShownListColumns shown;
    dialogs.OnModal = [&](Vcl::TForm&) {
        shown = ShownListColumns(first.ContributionMonthsFrame->ListView);
        Testing::ClickThroughWindow(first.BCancel);
    };
    first.ShowModal();
    ASSERT_EQ(shown.Widths.size(), 4);
    EXPECT_GT(shown.Room, 400);
    EXPECT_NEAR(shown.Widths[0], shown.Room * 0.10, 1.0);
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(shown.Widths[i], shown.Room * 0.30, 1.0) << i;
}

TEST_F(ZusWndTest, OkStoresTheShownPartnerAndTheRulesOfFlatRate)
{
    company->IsPartnership.SetValue(true);
    AddPartner(11, "Adamski");
    Qmdataspace::TPartner* b = AddPartner(12, "Bączek");
    wnd->Prepare();
    dialogs.OnModal = [&](Vcl::TForm&) {
        ChoosePartner(1);
        Type(4, 2, QStringLiteral("381,78"));
        ASSERT_TRUE(wnd->CBTaxFreeAmount->isChecked());
        ZusClick(wnd->RBFlat);
        QTest::mouseClick(wnd->BOK, Qt::LeftButton);
    };
    EXPECT_EQ(wnd->ShowModal(), Vcl::mrOk);
    EXPECT_EQ(Month(b->GetContributions(), 4)->HealthInsurance.GetValue(), Currency::FromRaw(3817800));
    EXPECT_EQ(b->GetContributions()->TaxationMethod.GetValue(), 2u);
    EXPECT_FALSE(b->GetContributions()->ApplyTaxFreeAmount.GetValue());
}

TEST_F(ZusWndTest, MonthsBeforeTheFirstOfABookStartedHereAreNotApplicableAndStoreZero)
{
    TContributions* owner = company->GetContributions();
    Month(owner, 2)->SocialInsurance.SetValue(Currency::FromRaw(500000));
    wnd->Prepare();
    EXPECT_EQ(wnd->PartnersListFrame->CBPartners->currentText(), QStringLiteral("Właściciel firmy"));
    EXPECT_FALSE(wnd->PartnersListFrame->CBPartners->isEnabled());
    for (int month : {1, 2, 3}) {
        for (int column : {1, 2, 3})
            EXPECT_EQ(Cell(month, column), QStringLiteral("n/d")) << month << ' ' << column;
        EXPECT_FALSE(Row(month)->GetCell(1)->Editable());
    }
    EXPECT_EQ(Cell(4, 3), QStringLiteral("auto"));
    EXPECT_EQ(Cell(12, 3), QStringLiteral("auto"));
    EXPECT_TRUE(Row(4)->GetCell(1)->Editable());
    EXPECT_FALSE(Row(4)->GetCell(3)->Editable());
    wnd->StoreContributions(owner);
    EXPECT_EQ(Month(owner, 2)->SocialInsurance.GetValue(), Currency());
}

TEST_F(ZusWndTest, ABookContinuingAnEarlierOneTakesWholeZlotyAdvancesForItsEarlyMonths)
{
    book.HasExternalPredecessor.SetValue(true);
    TContributions* owner = company->GetContributions();
    wnd->Prepare();
    EXPECT_TRUE(Row(2)->GetCell(3)->Editable());
    EXPECT_TRUE(Row(2)->GetCell(1)->Editable());
    EXPECT_EQ(Cell(5, 3), QStringLiteral("auto"));
    Type(2, 3, QStringLiteral("1234,56"));
    Type(2, 1, QStringLiteral("abc"));
    wnd->StoreContributions(owner);
    EXPECT_EQ(Month(owner, 2)->InstallmentDue.GetValue(), Currency::FromRaw(12350000));
    EXPECT_EQ(Month(owner, 2)->SocialInsurance.GetValue(), Currency());
}

TEST_F(ZusWndTest, TheMonthsScrollBarShowsItsThumbWhereTheListIsScrolled)
{
    wnd->Prepare();
    wnd->show();
    QApplication::processEvents();
    QScrollBar* bar = wnd->ContributionMonthsFrame->ListView->VertScrollBar();
    ASSERT_GT(bar->maximum(), 0); // twelve months do not fit
    ASSERT_EQ(bar->value(), 0);
    Testing::TDrawnThumb thumb = Testing::DrawnThumb(bar);
    EXPECT_LT(thumb.Start, 0.05);
    EXPECT_LT(thumb.End, 0.95);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 20));
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
    thumb = Testing::DrawnThumb(bar);
    EXPECT_GT(thumb.Start, 0.05);
    EXPECT_GT(thumb.End, 0.95);
    wnd->hide();
}

TEST_F(ZusWndTest, APartnershipWithoutPartnersOffersNothingToEditAndOkStoresNothing)
{
    company->IsPartnership.SetValue(true);
    wnd->Prepare();
    EXPECT_EQ(wnd->PartnersListFrame->CBPartners->count(), 0);
    EXPECT_EQ(wnd->GetContributions(), nullptr);
    EXPECT_EQ(wnd->ContributionMonthsFrame->GetRowCount(), 0);
    for (QWidget* control : std::initializer_list<QWidget*>{wnd->RBProgressive, wnd->RBFlat, wnd->CBTaxFreeAmount,
                                                             wnd->CBSettleLoss, wnd->ELoss, wnd->LMethod})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    dialogs.OnModal = [&](Vcl::TForm&) {
        Testing::SaveScreenshot(wnd, QStringLiteral("zuswnd.png"));
        QTest::mouseClick(wnd->BOK, Qt::LeftButton);
    };
    EXPECT_EQ(wnd->ShowModal(), Vcl::mrOk);
    EXPECT_EQ(company->GetContributions()->TaxationMethod.GetValue(), 1u);
}

} // namespace
