// The partners of a partnership: the partner window's share in percent, the partners frame
// with adding, editing and deleting, and the partners drop-down with its owner entry.
#include "datacore/dataobjectfactory.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "gui/framework/smartlistbar.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistuseractions.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/book.h"
#include "ledger/model/company.h"
#include "ledger/model/partnerslist.h"
#include "ledger/windows/companyframe.h"
#include "ledger/windows/partnersframe.h"
#include "ledger/windows/partnerslistframe.h"
#include "ledger/windows/partnerwnd.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/stdctrls.h"

#include "ledgerwindowtest.h"

#include <QDir>
#include <QTest>
#include <QWindow>

namespace {

// Each test starts from a partnership of two partners, held in a book that belongs to the fixture,
// and drives real frames and windows over that data. When a click or call opens the partner
// window, the handler last put in dialogs.OnModal plays the user: it fills or checks the window
// and clicks one of its buttons. The tests then compare three views of the outcome: the rows the
// frame shows, the partner objects in the company's list, and the calls the dialog service
// recorded. The handler must be in place before the action that opens the window.
class PartnersTest : public LedgerWindowTest {
protected:
    // The base class comes first because it makes the ledger's object factory current, and
    // AddPartner creates its partners through that factory. The shares are fractions, so 0.5 and
    // 0.25 show as 50 and 25 in the rows.
    void SetUp() override
    {
        LedgerWindowTest::SetUp();
        company = book.GetCompany();
        company->IsPartnership.SetValue(true);
        AddPartner(11, "Jan", "Kowalski", 0.5);
        AddPartner(12, "Żaneta", "Łęcka", 0.25);
    }
    // The cast is unchecked, so type 23 must stay the partner's type number in the current
    // factory.
    Qmdataspace::TPartner* AddPartner(uint32_t id, const char* first, const char* last, double share)
    {
        auto* partner = static_cast<Qmdataspace::TPartner*>(TDataObjectFactory::CreateByType(23, false));
        partner->SetId(id);
        partner->FirstName.SetValue(QString::fromUtf8(first));
        partner->LastName.SetValue(QString::fromUtf8(last));
        partner->Share.SetValue(share);
        company->GetPartners()->Add(partner);
        return partner;
    }
    // The partner window as the user fills it: the fields typed, then "Zapisz" or "Anuluj".
    void AnswerPartnerWnd(const QString& last, const QString& share, bool save)
    {
        // The texts are captured by copy because the handler runs later, when a click opens the
        // window. It stays installed until another replaces it, and its cast assumes that the
        // partner window is the only form shown meanwhile. The first name is left as the window
        // loaded it.
        dialogs.OnModal = [=](Vcl::TForm& form) {
            auto& window = static_cast<TPartnerWnd&>(form);
            window.ELastName->setText(last);
            window.EShare->setText(share);
            QTest::mouseClick(save ? window.BSave : window.BCancel, Qt::LeftButton);
        };
    }
    Qmdataspace::TPartner* Partner(unsigned index) const
    {
        return static_cast<Qmdataspace::TPartner*>(company->GetPartners()->GetItem(index));
    }
    // Gives "name|percent" for each row in the frame's order, read from columns 1 and 2; column 0
    // holds the check mark.
    QStringList Rows(TPartnersFrame& frame) const
    {
        QStringList rows;
        TSmartListItems* items = frame.ListView->Items();
        for (int i = 0; i < items->Count(); ++i)
            rows << items->Items(i)->Values(1).AsString() + u'|' + items->Items(i)->Values(2).AsString();
        return rows;
    }

    Qmdataspace::TBook book;
    // Points into book, so it is valid as long as the fixture's book is.
    Qmdataspace::TCompany* company = nullptr;
    TRecordingDialogService dialogs;
};

struct TShareCase {
    const char* Name;
    const char* Typed;
    double Stored;
};

TEST_F(PartnersTest, TheShareIsTypedInPercentRoundedToFourDecimalsAndStoredAsAFraction)
{
    // The rounding is done on the percentage: 12,345678 becomes 12.3457 and is stored as 0.123457,
    // which the tolerance of 1e-12 tells apart from an unrounded 0.12345678. "abc" follows a
    // stored 0.5, so its 0.0 shows that unreadable text replaces the old share instead of keeping
    // it.
    const TShareCase cases[] = {
        {"six decimals", "12,345678", 0.123457}, {"whole", " 50 ", 0.5}, {"letters", "abc", 0.0}, {"empty", "", 0.0},
    };
    Qmdataspace::TPartner* partner = Partner(0);
    TPartnerWnd* window = PartnerWnd();
    for (const TShareCase& c : cases) {
        // Partner is set before ObjectToControls, which loads from it; ControlsToObject later
        // writes the fields back to the same object.
        window->Partner = partner;
        window->ObjectToControls();
        window->EShare->setText(QString::fromUtf8(c.Typed));
        window->EFirstName->setText(QStringLiteral("  Jan  "));
        window->ControlsToObject();
        EXPECT_NEAR(partner->Share.GetValue(), c.Stored, 1e-12) << c.Name;
        EXPECT_EQ(partner->FirstName.AsString(), QStringLiteral("Jan")) << c.Name;
    }
    partner->Share.SetValue(0.125);
    window->ObjectToControls();
    EXPECT_EQ(window->EShare->text(), QStringLiteral("12,5"));
    EXPECT_EQ(window->Caption(), QStringLiteral("Wspólnik"));
}

TEST_F(PartnersTest, AddedPartnerJoinsOnlyWhenItsWindowEndsWithSave)
{
    TPartnersFrame frame;
    frame.resize(500, 300);
    frame.SetObjectList(company->GetPartners());
    frame.Rebuild();
    EXPECT_EQ(Rows(frame), (QStringList{QStringLiteral("Jan Kowalski|50"), QStringLiteral("Żaneta Łęcka|25")}));
    // The frame has not been shown, so isVisible would be false for every button; isVisibleTo asks
    // whether the button would appear along with the frame.
    EXPECT_FALSE(frame.SBPick->isVisibleTo(&frame));
    EXPECT_FALSE(frame.BUp->isVisibleTo(&frame));

    // Cancel is tried first, so a partner kept by mistake would show up as a third row or a third
    // list entry.
    AnswerPartnerWnd(QStringLiteral("Anulowany"), QStringLiteral("10"), false);
    QTest::mouseClick(frame.BAdd, Qt::LeftButton);
    EXPECT_EQ(frame.GetRowCount(), 2);
    EXPECT_EQ(company->GetPartners()->GetCount(), 2u);

    AnswerPartnerWnd(QStringLiteral(" Nowak "), QStringLiteral("25"), true);
    QTest::mouseClick(frame.BAdd, Qt::LeftButton);
    ASSERT_EQ(company->GetPartners()->GetCount(), 3u);
    EXPECT_EQ(Partner(2)->LastName.AsString(), QStringLiteral("Nowak"));
    // No first name was entered, and the row shows the last name alone with no space before it.
    EXPECT_EQ(Rows(frame).last(), QStringLiteral("Nowak|25"));
}

TEST_F(PartnersTest, TheColumnsShareTheWidthTenSeventyTwentyAndTheRowButtonHasNoText)
{
    TPartnersFrame frame;
    frame.resize(800, 300);
    frame.show();
    QCoreApplication::processEvents();
    frame.SetObjectList(company->GetPartners());
    frame.Rebuild();
    TSmartListColumns* columns = frame.ListView->Columns();
    ASSERT_GE(columns->Count(), 3);
    const int check = columns->Columns(0)->Width();
    // Without a lower bound, columns collapsed to zero would satisfy both ratios below.
    EXPECT_GT(check, 40);
    // Widths are whole pixels: half a pixel of rounding in the check column grows to 3.5 when
    // multiplied by seven, hence the wider tolerance here than for the last column.
    EXPECT_NEAR(columns->Columns(1)->Width(), 7 * check, 4);
    EXPECT_NEAR(columns->Columns(2)->Width(), 2 * check, 2);
    // The row's button opens the partner; it carries the lists' open image, no words of its own.
    ASSERT_EQ(frame.ListView->UserActions()->Count(), 1);
    const TSmartListUserAction* open = frame.ListView->UserActions()->Items(0);
    EXPECT_TRUE(open->Caption.isEmpty());
    EXPECT_TRUE(open->Hint.isEmpty());
    EXPECT_EQ(open->ImageIndex, 3);
    // It is the row's only button: no up, down or delete buttons beside it.
    EXPECT_FALSE(frame.ListView->AllowUp || frame.ListView->AllowDown || frame.ListView->AllowDelete);
}

TEST_F(PartnersTest, ARowOpensItsPartnerAndTheCheckedOnesGoAfterTheWarning)
{
    TPartnersFrame frame;
    frame.resize(500, 300);
    frame.SetObjectList(company->GetPartners());
    frame.Rebuild();
    TSmartListItem* first = frame.ListView->Items()->Items(0);
    AnswerPartnerWnd(QStringLiteral("Kowalski-Nowy"), QStringLiteral("60"), true);
    frame.EditPartner(first);
    EXPECT_EQ(Rows(frame).first(), QStringLiteral("Jan Kowalski-Nowy|60"));
    EXPECT_DOUBLE_EQ(Partner(0)->Share.GetValue(), 0.6);

    // Leaving a row gives it back its ordinary colour, as every other row of the list has it.
    const QColor ordinary = first->GetCell(1)->Color();
    frame.OnItemHoverStart(first);
    EXPECT_EQ(first->GetCell(1)->Color(), QColor(255, 179, 102));
    frame.OnItemHoverEnd(first);
    EXPECT_EQ(first->GetCell(1)->Color(), ordinary);
    // An invalid colour before and after hovering would also compare equal, so the ordinary one
    // must be a real colour.
    EXPECT_TRUE(ordinary.isValid());
    EXPECT_EQ(TPartnersFrame::HoverColor(), QColor(255, 179, 102));
    EXPECT_EQ(frame.ListView->ItemCursor(), Qt::PointingHandCursor);

    first->SetChecked(true);
    // The same checked row goes through both answers: No leaves it in place, and Yes then removes
    // it without checking it again.
    dialogs.BoxAnswer = Vcl::IDNO;
    EXPECT_FALSE(frame.DeleteChecked());
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_TRUE(dialogs.Boxes[0].Text.startsWith(QStringLiteral("Na pewno usunąć wybranego wspólnika lub wspólników?")));
    EXPECT_EQ(frame.GetRowCount(), 2);
    dialogs.BoxAnswer = Vcl::IDYES;
    EXPECT_TRUE(frame.DeleteChecked());
    EXPECT_EQ(Rows(frame), QStringList{QStringLiteral("Żaneta Łęcka|25")});
    // Deleting takes the row out of the frame but leaves the partner at its index in the company's
    // list, marked as deleted. Code that walks the list must therefore expect such entries.
    EXPECT_TRUE(company->GetPartners()->GetItem(0)->IsDeleted());
}

// The partner window stands over the window that hosts the frame (the book properties) while
// it is shown, whether it adds a partner or opens one, and lets go of it when it closes.
TEST_F(PartnersTest, ThePartnerWindowStandsOverTheFramesWindowWhileShown)
{
    QWidget host;
    host.resize(600, 300);
    auto* frame = new TPartnersFrame(nullptr, &host);
    frame->setGeometry(0, 0, 600, 300);
    frame->SetObjectList(company->GetPartners());
    frame->Rebuild();
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    TPartnerWnd* window = PartnerWnd();
    int shown = 0;
    dialogs.OnModal = [&](Vcl::TForm& form) {
        ++shown;
        EXPECT_EQ(&form, window);
        EXPECT_EQ(window->PopupParent(), frame);
        // The frame is a child widget, so the native parent is the window of its host, while
        // PopupParent names the frame itself.
        EXPECT_EQ(window->windowHandle()->transientParent(), host.windowHandle());
        Testing::ClickThroughWindow(window->BCancel);
    };
    Testing::ClickThroughWindow(frame->BAdd);
    EXPECT_EQ(shown, 1);
    // One window object serves both openings, so a parent left set here would outlast the frame it
    // points to.
    EXPECT_EQ(window->PopupParent(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), nullptr);

    TSmartListBar* row = frame->ListView->BarOf(frame->ListView->Items()->Items(0));
    ASSERT_NE(row, nullptr);
    Testing::ClickThroughWindowAt(row, QPoint(row->width() / 2, row->height() / 2));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(window->PopupParent(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(company->GetPartners()->GetCount(), 2u);
}

TEST_F(PartnersTest, ThePartnersFrameTakesOnlyAPartnersList)
{
    TPartnersFrame frame;
    frame.SetObjectList(company->GetPartners());
    EXPECT_EQ(frame.ObjectList, company->GetPartners());
    Qmdataspace::TBook other;
    // The cast forces a list of months past the parameter's type. The frame drops the list it had
    // and ends with none, rather than keeping the former one.
    frame.SetObjectList(reinterpret_cast<TBasicObjectList*>(other.GetMonths()));
    EXPECT_EQ(frame.ObjectList, nullptr);
}

TEST_F(PartnersTest, TheDropDownShowsPartnersOrTheOwnerOfANaturalPersonsBusiness)
{
    TPartnersListFrame frame;
    frame.Partners = company->GetPartners();
    frame.OwnerMode = true;
    frame.LoadPartners();
    EXPECT_EQ(frame.CBPartners->count(), 2);
    EXPECT_EQ(frame.CBPartners->itemText(1), QStringLiteral("Żaneta Łęcka"));
    EXPECT_EQ(frame.GetSelectedId(), 11u);
    frame.SelectById(12);
    EXPECT_EQ(frame.GetSelectedId(), 12u);
    // An id that is not in the list leaves the choice alone, so 12 stays selected.
    frame.SelectById(99);
    EXPECT_EQ(frame.GetSelectedId(), 12u);
    int selected = 0;
    frame.OnSelect = [&selected](TPartnersListFrame*) { ++selected; };
    // The selection really moves from 12 to 11 here, so the zero count shows that a choice made in
    // code does not call OnSelect.
    frame.SelectById(11);
    EXPECT_EQ(selected, 0);

    company->IsPartnership.SetValue(false);
    // The change of legal form reaches the drop-down through this reload. The owner entry has id
    // 0, and partner 12, though still in the company's list, can no longer be selected.
    frame.LoadPartners();
    ASSERT_EQ(frame.CBPartners->count(), 1);
    EXPECT_EQ(frame.CBPartners->currentText(), QStringLiteral("Właściciel firmy"));
    EXPECT_EQ(frame.GetSelectedId(), 0u);
    frame.SelectById(12);
    EXPECT_EQ(frame.GetSelectedId(), 0u);
    EXPECT_EQ(frame.CBPartners->currentIndex(), 0);

    // With OwnerMode off the partners are listed even for a natural person's business.
    frame.OwnerMode = false;
    frame.LoadPartners();
    EXPECT_EQ(frame.CBPartners->count(), 2);
    frame.Clear();
    // An id of 0 means either the owner entry or no selection; only the index tells them apart, 0
    // for the owner and -1 for none.
    EXPECT_EQ(frame.CBPartners->currentIndex(), -1);
    EXPECT_EQ(frame.GetSelectedId(), 0u);
}

TEST_F(PartnersTest, TheCompanyFrameOfAStoredPartnershipShowsPolishLettersWithItsLegalFormLocked)
{
    // The id makes the book count as stored, which locks the legal form; it has to be set before
    // ObjectToControls, where the buttons are enabled or disabled.
    book.SetId(5);
    company->FullName.SetValue(QStringLiteral("Przedsiębiorstwo Źródło Łąka Ćma Żuk Ńó Śćęą s.c."));
    company->Town.SetValue(QStringLiteral("Łódź"));
    company->Voivodship.SetValue(QStringLiteral("łódzkie"));
    TCompanyFrame frame;
    frame.Company = company;
    frame.ObjectToControls();
    frame.resize(560, 360);
    frame.show();
    EXPECT_TRUE(frame.RBPartnership->isChecked());
    EXPECT_FALSE(frame.RBPerson->isEnabled());
    EXPECT_FALSE(frame.EFirstName->isEnabled());
    EXPECT_EQ(frame.ECity->text(), QStringLiteral("Łódź"));
    Testing::SaveScreenshot(&frame, QStringLiteral("companyframe.png"));
}

} // namespace
