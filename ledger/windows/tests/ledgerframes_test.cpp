// The small frames of book entries and of the company, with the real glossa and Polish texts.
#include "foundation/mysettings.h"
#include "foundation/windows/htmltipwnd.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "ledgerwindowsfixture.h"
#include "gui/framework/tdateframe.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/model/book.h"
#include "ledger/model/company.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "gui/framework/tests/rowsincolour.h"
#include "ledger/windows/bookaccountframe.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/equipmentrecorditemsframe.h"
#include "ledger/windows/fixedassetsframe.h"
#include "ledger/windows/partnersframe.h"
#include "ledger/windows/companyframe.h"
#include "ledger/windows/vatqualificationframe.h"
#include "ledger/windows/vatsalestypeframe.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

class LedgerFrames : public LedgerWindowsFixture {};

struct TFrameValueCase {
    const char* Name;
    int Before;    // selected first
    int Set;       // then set in code
    int Expected;  // what the frame gives then
};

TEST_F(LedgerFrames, BookAccountFrameKnowsColumnsOneToSixAndNine)
{
    TBookAccountFrame frame;
    EXPECT_EQ(frame.Combo->count(), 7);
    EXPECT_EQ(frame.GetAccount(), 1);
    EXPECT_EQ(frame.Combo->itemText(2), QStringLiteral("zakup tow. hadl. i mat. (10)"));
    const TFrameValueCase cases[] = {
        {"research", 1, 9, 9}, {"wages", 9, 5, 5}, {"zero keeps", 3, 0, 3}, {"seven keeps", 6, 7, 6},
        {"eight keeps", 2, 8, 2},
    };
    for (const TFrameValueCase& c : cases) {
        frame.SetAccount(c.Before);
        frame.SetAccount(c.Set);
        EXPECT_EQ(frame.GetAccount(), c.Expected) << c.Name;
    }
    frame.SetAccount(9);
    EXPECT_EQ(frame.Combo->currentText(), QStringLiteral("działaność bad.-rozw. (16)"));
}

// The account list alone is navy; the VAT qualification and sales-type lists keep the window's colours.
TEST_F(LedgerFrames, OnlyTheAccountListIsNavy)
{
    const QColor navy(0, 0, 128);
    TBookAccountFrame account;
    TVatQualificationFrame qualification;
    TVatSalesTypeFrame salesType;
    EXPECT_EQ(account.Combo->palette().color(QPalette::Text), navy);
    EXPECT_NE(qualification.Combo->palette().color(QPalette::Text), navy);
    EXPECT_NE(salesType.Combo->palette().color(QPalette::Text), navy);
    EXPECT_EQ(qualification.Combo->palette().color(QPalette::Text), qualification.palette().color(QPalette::Text));
}

TEST_F(LedgerFrames, VatFramesClearOnZeroAndKeepTheirChoiceForOtherValues)
{
    TVatQualificationFrame qualification;
    EXPECT_EQ(qualification.Combo->count(), 12);
    EXPECT_EQ(qualification.GetQualification(), 1);
    EXPECT_EQ(qualification.Combo->itemText(11), QStringLiteral("inne"));
    const TFrameValueCase qualifications[] = {
        {"other", 1, 2048, 2048}, {"fixed assets", 1, 256, 256}, {"zero clears", 16, 0, 0},
        {"two bits keep", 64, 3, 64}, {"beyond keeps", 1024, 4096, 1024},
    };
    for (const TFrameValueCase& c : qualifications) {
        qualification.SetQualification(c.Before);
        qualification.SetQualification(c.Set);
        EXPECT_EQ(qualification.GetQualification(), c.Expected) << c.Name;
    }
    TVatSalesTypeFrame salesType;
    EXPECT_EQ(salesType.Combo->itemText(2), QStringLiteral("mieszana"));
    const TFrameValueCase types[] = {{"exempt", 1, 2, 2}, {"zero clears", 3, 0, 0}, {"four keeps", 3, 4, 3}};
    for (const TFrameValueCase& c : types) {
        salesType.SetSalesType(c.Before);
        salesType.SetSalesType(c.Set);
        EXPECT_EQ(salesType.GetSalesType(), c.Expected) << c.Name;
    }
}

TEST_F(LedgerFrames, OnlyAPickByTheUserNotifies)
{
    TVatQualificationFrame frame;
    int changes = 0;
    frame.OnChange = [&changes](TValueListFrame*) { ++changes; };
    frame.SetQualification(32);
    EXPECT_EQ(changes, 0);
    frame.Combo->setFocus();
    QTest::keyClick(frame.Combo, Qt::Key_Down);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(frame.GetQualification(), 64);
}

TEST_F(LedgerFrames, CompanyFrameTrimsAndKeepsNoPersonalDataOfAPartnership)
{
    Qmdataspace::TCompany company;
    company.FirstName.SetValue(QStringLiteral("Anna"));
    company.Pesel.SetValue(QStringLiteral("80010112345"));
    company.BirthDate.SetValue(EncodeDate(1980, 1, 1));
    TCompanyFrame frame;
    EXPECT_EQ(frame.LVoivodship->text(), QStringLiteral("Województwo:"));
    frame.Company = &company;
    frame.ObjectToControls();
    EXPECT_TRUE(frame.RBPerson->isChecked());
    EXPECT_EQ(frame.EFirstName->text(), QStringLiteral("Anna"));
    frame.EFullName->setText(QStringLiteral("  Biuro „Anna”  "));
    frame.ECity->setText(QStringLiteral(" Gdańsk"));
    frame.ControlsToObject();
    EXPECT_EQ(company.FullName.AsString(), QStringLiteral("Biuro „Anna”"));
    EXPECT_EQ(company.Town.AsString(), QStringLiteral("Gdańsk"));
    EXPECT_EQ(company.FirstName.AsString(), QStringLiteral("Anna"));

    int switched = 0;
    frame.OnChange = [&switched](TCompanyFrame*) { ++switched; };
    QTest::mouseClick(frame.RBPartnership, Qt::LeftButton);
    EXPECT_EQ(switched, 1);
    EXPECT_FALSE(frame.EPesel->isEnabled());
    frame.ControlsToObject();
    EXPECT_TRUE(company.IsPartnership.GetValue());
    EXPECT_TRUE(company.FirstName.AsString().isEmpty());
    EXPECT_TRUE(company.Pesel.AsString().isEmpty());
    EXPECT_DOUBLE_EQ(company.BirthDate.GetValue(), 0.0);
    EXPECT_EQ(company.FullName.AsString(), QStringLiteral("Biuro „Anna”"));
}

// The legal form is one group whose chosen button is its only stop: Shift+Tab from "Nazwa:"
// comes back to the chosen form, whichever it is, and never to the other one.
TEST_F(LedgerFrames, ShiftTabFromTheNameComesBackToTheChosenLegalForm)
{
    for (const bool partnership : {false, true}) {
        SCOPED_TRACE(partnership ? "partnership" : "natural person");
        Qmdataspace::TCompany company;
        company.IsPartnership.SetValue(partnership);
        QWidget window;
        auto* frame = new TCompanyFrame(nullptr, &window);
        frame->Company = &company;
        frame->ObjectToControls();
        window.resize(560, 360);
        frame->resize(560, 360);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        Testing::ClickThroughWindow(frame->EFullName);
        ASSERT_EQ(QApplication::focusWidget(), frame->EFullName);
        Testing::KeyThroughWindow(&window, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), partnership ? frame->RBPartnership : frame->RBPerson);
        EXPECT_EQ(frame->IsPartnership(), partnership) << "the stop leaves the form as it was";
    }
}

// The user moves into the NIP field and reads the page on the NIP in the tip window; coming
// back to the field later in the run, by the keyboard or the mouse, brings it no more.
TEST_F(LedgerFrames, EnteringTheCompanysNipFieldShowsTheNipPageOnce)
{
    FreeWindowsMadeOnce(); // the tip window of a run that showed nothing yet
    Settings()->SetShowNipChangesHint(true);
    TRecordingDialogService dialogs;
    QStringList shown;
    dialogs.OnModal = [&shown](Vcl::TForm& form) {
        auto& tip = dynamic_cast<THTMLTipWnd&>(form);
        shown << QUrl(tip.GetURL()).fileName();
        QTest::mouseClick(tip.BClose, Qt::LeftButton);
    };
    Qmdataspace::TCompany company;
    TCompanyFrame frame;
    frame.Company = &company;
    frame.ObjectToControls();
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.ELastName->setFocus();
    QTest::keyClick(frame.ELastName, Qt::Key_Tab);
    ASSERT_TRUE(frame.EVatid->hasFocus());
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 2000));
    EXPECT_EQ(shown, QStringList{QStringLiteral("nipchanges.html")});
    EXPECT_TRUE(Settings()->ShowNipChangesHint()); // closed without the box

    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QTest::keyClick(frame.EVatid, Qt::Key_Tab);
    EXPECT_TRUE(frame.ERegon->hasFocus());
    QTest::keyClick(frame.ERegon, Qt::Key_Backtab);
    QTest::mouseClick(frame.ECity, Qt::LeftButton);
    QTest::mouseClick(frame.EVatid, Qt::LeftButton);
    EXPECT_TRUE(frame.EVatid->hasFocus());
    QTest::qWait(50);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(dialogs.Modal.size(), 1);
    FreeWindowsMadeOnce();
}

TEST_F(LedgerFrames, TheLegalFormOfAStoredBookCannotChange)
{
    Qmdataspace::TBook book;
    Qmdataspace::TCompany* company = book.GetCompany();
    ASSERT_NE(company, nullptr);
    TCompanyFrame frame;
    frame.Company = company;
    frame.ObjectToControls();
    EXPECT_TRUE(frame.RBPartnership->isEnabled());
    book.SetId(3);
    frame.ObjectToControls();
    EXPECT_FALSE(frame.RBPerson->isEnabled());
    EXPECT_FALSE(frame.RBPartnership->isEnabled());
}

// The frames that paint the row under the pointer orange leave exactly one row orange, the one
// under the pointer, whatever moves the rows under a pointer that stands still: four notches of
// the wheel down and four up, then a row deleted under it. The row windows serve the rows in view
// in turn, and the orange stayed with a window, on a row the pointer had left. Each frame's list
// holds 40 rows; the pointer is put over the middle of its rows and the wheel turned there,
// through the window; after each step the list's picture is looked at.
TEST_F(LedgerFrames, OneRowIsOrangeTheOneUnderAStillPointer)
{
    const QRgb orange = QColor(255, 179, 102).rgb();
    struct Case {
        const char* what;
        std::function<std::unique_ptr<TObjectsFrame>()> make;
    };
    const Case cases[] = {
        {"the book month's entries", [] { return std::make_unique<TBookItemsFrame>(); }},
        {"the fixed assets", [] { return std::make_unique<TFixedAssetsFrame>(); }},
        {"the equipment record", [] { return std::make_unique<TEquipmentRecordItemsFrame>(); }},
        {"the partners", [] { return std::make_unique<TPartnersFrame>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TObjectsFrame> frame = c.make();
        frame->resize(700, 320);
        frame->CreateColumns();
        TSmartListView* list = frame->ListView;
        list->BeginUpdate();
        for (int i = 0; i < 40; ++i)
            list->Items()->Add();
        list->EndUpdate();
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        QWidget* area = list->BarBoard()->viewport();
        const QPoint pointer(area->width() / 3, area->height() / 2);
        Testing::MovePointerThroughWindow(area, pointer);
        // The rows whose band of the list's picture holds the orange; the row under the pointer.
        auto look = [&](const char* step) {
            SCOPED_TRACE(step);
            QApplication::processEvents();
            const TRowsInColour shown = RowsInColour(area->grab().toImage(), list, orange, pointer);
            ASSERT_GE(shown.Under, 0);
            EXPECT_EQ(shown.Coloured, QList<int>{shown.Under});
        };
        look("the pointer put over the rows");
        for (int notch = 0; notch < 4; ++notch) {
            Testing::WheelThroughWindow(area, pointer, -120);
            look("a notch down");
        }
        EXPECT_GT(list->VertScrollBar()->value(), 0);
        for (int notch = 0; notch < 4; ++notch) {
            Testing::WheelThroughWindow(area, pointer, 120);
            look("a notch up");
        }
        TSmartListItem* hovered = list->Items()->Hovering();
        ASSERT_NE(hovered, nullptr);
        hovered->Delete();
        look("the row under the pointer deleted");
    }
}

} // namespace
