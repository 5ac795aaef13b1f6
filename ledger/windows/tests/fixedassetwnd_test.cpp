// The fixed asset window on an asset of the record, as the record's list opens it: the
// derived amounts while typing, the method switch, the plan years added, refused, deleted and
// recalculated, and Cancel putting the asset back as it was.
#include "assetwindowstest.h"

#include "foundation/numbers.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/depreciationmonthslist.h"
#include "ledger/model/depreciationyear.h"
#include "ledger/model/depreciationyearslist.h"
#include "ledger/model/fixedasset.h"
#include "ledger/windows/depreciationfrequencyframe.h"
#include "ledger/windows/depreciationmodeframe.h"
#include "ledger/windows/depreciationmonthsframe.h"
#include "ledger/windows/firstdepreciationyearwnd.h"
#include "ledger/windows/fixedassetprintsettingswnd.h"
#include "ledger/windows/fixedassetwnd.h"
#include "ledger/windows/nextdepreciationyearwnd.h"
#include "ledger/windows/recalculatedepreciationwnd.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"

#include <QApplication>
#include <QDir>
#include <QTabBar>
#include <QTest>

namespace {

using Qmdataspace::TDepreciationYear;
using Qmdataspace::TFixedAsset;

// Currency counts ten-thousandths and a grosz is a hundredth, hence the factor 100: 1 200 000
// grosze are 12 000.00, or 120 000 000 raw.
Currency AssetMoney(int64_t grosze)
{
    return Currency::FromRaw(grosze * 100);
}

class FixedAssetWindow : public Assetwindowstest::AssetWindowsFixture {
protected:
    // Each test gets a fresh asset that belongs to no record and no store. What the window did is
    // read from the asset itself, not from the data file.
    void SetUp() override
    {
        AssetWindowsFixture::SetUp();
        for (Vcl::TComponent* window :
             std::initializer_list<Vcl::TComponent*>{FixedAssetWnd(), FirstDepreciationYearWnd(),
                                                     NextDepreciationYearWnd(), RecalculateDepreciationWnd()})
            Translate(window);
        asset = std::make_unique<TFixedAsset>();
    }
    // A linear asset of 12 000.00 at 20 %, written off from the end of April 2019.
    void MakeLinearAsset()
    {
        // The amounts expected in the tests follow from these values: 12 000.00 at 20 % is 2
        // 400.00 a year or 200.00 a month. From April on, 2019 takes nine months, 1 800.00, and
        // 2020 a full 2 400.00.
        asset->InitialValue.SetValue(AssetMoney(1200000));
        asset->Rate.SetValue(0.2);
        asset->UseDate.SetValue(EncodeDate(2019, 3, 10));
        asset->StartDate.SetValue(EncodeDate(2019, 4, 30));
    }
    // Adds a planned year directly to the asset, without the window. The asset's value, rate and
    // dates must be set beforehand, as the months are worked out from them. The asset keeps the
    // year; the pointer returned is only for use in the test.
    TDepreciationYear* PlanYear(unsigned number)
    {
        TDepreciationYear* year = asset->Years()->AddNewTyped();
        // The number goes in before the calculation, which needs it to tell which months fall
        // before the start date.
        year->Year.SetValue(number);
        year->CalculateMonths(false, 0);
        return year;
    }
    void BookYear(TDepreciationYear* year)
    {
        // Marks months with a zero amount as well. FindByMonth gives null for a month that is
        // missing, so this is only for a year that has its twelve.
        for (unsigned m = 1; m <= 12; ++m)
            year->Months()->FindByMonth(m)->Booked.SetValue(true);
    }
    // Opens the window on the asset; act plays the user while it is shown.
    int Open(const std::function<void(TFixedAssetWnd&)>& act)
    {
        // The act has to close the window itself, through OK or Cancel, or ShowModal below would
        // not return.
        dialogs.Handlers[QStringLiteral("FixedAssetWnd")] = [act](Vcl::TForm& form) {
            act(static_cast<TFixedAssetWnd&>(form));
        };
        TFixedAssetWnd* window = FixedAssetWnd();
        // The asset must be attached before LoadObject, which fills the fields from it. The window
        // works on this very object and not on a copy, so tests can watch the asset change while
        // the window is open.
        window->EmbeddedObject = asset.get();
        window->LoadObject(true);
        return window->ShowModal();
    }
    // The year dialogs answer with the year given, or are cancelled with 0.
    void AnswerYear(const char* dialog, int year)
    {
        // Both year dialogs are driven through TFirstDepreciationYearWnd, so the name passed must
        // belong to a dialog of that class or of one derived from it. A later call for the same
        // dialog replaces the earlier answer.
        dialogs.Handlers[QString::fromLatin1(dialog)] = [year](Vcl::TForm& form) {
            auto& d = static_cast<TFirstDepreciationYearWnd&>(form);
            if (year == 0) {
                d.BCancel->click();
                return;
            }
            d.SetYear(year);
            d.BOK->click();
        };
    }
    void AnswerStartMonth(int month)
    {
        dialogs.Handlers[QStringLiteral("RecalculateDepreciationWnd")] = [month](Vcl::TForm& form) {
            auto& d = static_cast<TRecalculateDepreciationWnd&>(form);
            // Months count from 1 and the entries of the list from 0, so April, 4, is entry 3.
            d.CBStartMonth->SetItemIndex(month - 1);
            d.BOK->click();
        };
    }
    static void ChooseMode(TFixedAssetWnd& w, int code)
    {
        // Setting the index in code doesn't raise activated, which Qt keeps for a choice made by
        // the user. It is emitted by hand so that the window reacts. Codes start at 1: 1 is
        // linear, 3 is one-off.
        w.DepreciationModeFrame->Combo->SetItemIndex(code - 1);
        emit w.DepreciationModeFrame->Combo->activated(code - 1);
    }
    // Enters the text one character at a time and reports each step, so the window also meets the
    // unfinished text: "20" arrives as "2" and then "20". Setting the text in one go would skip
    // these steps.
    static void Type(Vcl::TEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        field->del();
        for (QChar c : text)
            field->insert(QString(c)), emit field->textEdited(field->text());
    }
    static QString Decimal(const char* text)
    {
        return QString::fromLatin1(text).replace(u'.', Platform::Regional().DecimalSeparator);
    }
    // Reads the amount column from top to bottom. With a whole year shown, the entry for month m
    // is at m - 1.
    static QStringList GridAmounts(TFixedAssetWnd& w)
    {
        QStringList amounts;
        TSmartListItems* rows = w.DepreciationMonthsFrame->ListView->Items();
        for (int i = 0; i < rows->Count(); ++i)
            amounts << rows->Items(i)->Values(1).AsString();
        return amounts;
    }

    // The window is lent only a bare pointer, so the asset has to outlive each showing. Tests read
    // it again after the window has closed.
    std::unique_ptr<TFixedAsset> asset;
};

TEST_F(FixedAssetWindow, ANewAssetEnteredMidJanuaryIsFirstWrittenOffAtTheEndOfFebruary)
{
    Open([&](TFixedAssetWnd& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Środek trwały"));
        EXPECT_EQ(w.PageControl->currentWidget(), w.TSAsset);
        EXPECT_EQ(w.AcquisitionDateFrame->GetDate(), EncodeDate(2024, 1, 15));
        EXPECT_EQ(w.UseDateFrame->GetDate(), EncodeDate(2024, 1, 15));
        EXPECT_EQ(w.RegistrationDateFrame->GetDate(), EncodeDate(2024, 1, 15));
        // The start is the last day of the month after the asset was put into use: 15 January
        // gives 29 February, 2024 being a leap year.
        EXPECT_EQ(w.DepreciationStartFrame->GetDate(), EncodeDate(2024, 2, 29));
        EXPECT_EQ(w.DepreciationModeFrame->Combo->currentText(), QStringLiteral("liniowa"));
        EXPECT_EQ(w.DepreciationFrequencyFrame->Combo->currentText(), QStringLiteral("miesięcznie"));
        EXPECT_EQ(w.EDepreciationRate->text(), Decimal("0.0000"));
        EXPECT_EQ(w.EDepreciationMultiplier->text(), Decimal("1.0000"));
        // A value that was never updated shows as an empty field, not as 0.00.
        EXPECT_TRUE(w.EUpdatedInitialValue->text().isEmpty());
        EXPECT_FALSE(w.CBDepreciationYears->isEnabled());
        // Asks for isHidden because the plan's page is not the current one, and there isVisible
        // would be false whether or not the window had hidden the grid.
        EXPECT_TRUE(w.DepreciationMonthsFrame->isHidden());
        w.BCancel->click();
    });
}

TEST_F(FixedAssetWindow, TheDatesChangeOnlyThroughTheCalendar)
{
    // Marked as liquidated so that the liquidation date is in use and can be tried like the other
    // four.
    asset->Liquidated.SetValue(true);
    asset->LiquidationDate.SetValue(EncodeDate(2024, 1, 10));
    QStringList typedInto;
    QStringList withClear;
    Open([&](TFixedAssetWnd& w) {
        // Each date field goes with the page it stands on, which must be brought to the front
        // before typing is tried: a field on a hidden page can't take the focus.
        const std::pair<QWidget*, TTDateFrame*> fields[] = {
            {w.TSAsset, w.AcquisitionDateFrame},     {w.TSAsset, w.UseDateFrame},
            {w.TSAsset, w.RegistrationDateFrame},    {w.TSAsset, w.LiquidationDateFrame},
            {w.TSSettings, w.DepreciationStartFrame}};
        for (const auto& [page, frame] : fields) {
            w.PageControl->setCurrentWidget(page);
            EXPECT_TRUE(frame->EDate->isEnabled()) << frame->Name().toStdString();
            // Names are gathered instead of failing at the first field, so one run reports each
            // field that gives way.
            if (Assetwindowstest::TypesInto(frame))
                typedInto << frame->Name();
            // Asks whether the button would show within its frame, whatever the state of the pages
            // around it.
            if (frame->BClear->isVisibleTo(frame))
                withClear << frame->Name();
        }
        // The calendar opens on the click below and waits, so its answer is prepared first.
        AnswerCalendar(QDate(2024, 3, 31));
        QTest::mouseClick(w.DepreciationStartFrame->BChange, Qt::LeftButton);
        EXPECT_EQ(w.DepreciationStartFrame->EDate->text(), DateToStr(EncodeDate(2024, 3, 31)));
        // The name, symbol and document are missing, so saving asks about them. No answers are set
        // here, and the default lets the save go through, as the new start date below shows.
        QTest::mouseClick(w.BOK, Qt::LeftButton);
    });
    EXPECT_TRUE(typedInto.isEmpty()) << typedInto.join(u',').toStdString();
    EXPECT_TRUE(withClear.isEmpty()) << withClear.join(u',').toStdString();
    EXPECT_EQ(asset->StartDate.GetValue(), EncodeDate(2024, 3, 31));
    // These dates must have survived the attempts to type into them.
    for (TDateTime date : {asset->AcquisitionDate.GetValue(), asset->UseDate.GetValue(),
                           asset->RegisterDate.GetValue()})
        EXPECT_EQ(date, EncodeDate(2024, 1, 15));
    EXPECT_EQ(asset->LiquidationDate.GetValue(), EncodeDate(2024, 1, 10));
}

TEST_F(FixedAssetWindow, TypedAmountsReachTheAssetAtOnceWhileTheFieldKeepsItsText)
{
    Open([&](TFixedAssetWnd& w) {
        w.PageControl->setCurrentWidget(w.TSSettings);
        Type(w.EInitialValue, QStringLiteral("1000"));
        Type(w.EDepreciationRate, QStringLiteral("20"));
        // The field takes a percentage and the asset holds a fraction, so 20 becomes 0.2.
        EXPECT_DOUBLE_EQ(asset->Rate.GetValue(), 0.2);
        // The text stays "20" and isn't rewritten as "20.0000", which would get in the way of
        // typing on.
        EXPECT_EQ(w.EDepreciationRate->text(), QStringLiteral("20"));
        EXPECT_EQ(w.EPendingDepreciationAmount->text(), CurrToDisplayStr(AssetMoney(100000), 2, true, false));
        Type(w.EDepreciationRate, QStringLiteral("abc"));
        // Text that is no number counts as zero; the 0.2 entered before doesn't remain.
        EXPECT_DOUBLE_EQ(asset->Rate.GetValue(), 0.0);
        Type(w.EPreviousDepreciation, Decimal("100.129"));
        // Earlier depreciation keeps the third decimal, 100.129, and only the display rounds: 1
        // 000.00 less 100.129 is 899.871, shown as 899.87.
        EXPECT_EQ(asset->PriorDepreciation.GetValue(), Currency::FromRaw(1001290));
        EXPECT_EQ(w.EPendingDepreciationAmount->text(), Decimal("899.87"));
        Type(w.EInitialValue, Decimal("100.129"));
        // Unlike the earlier depreciation, the initial value is rounded to whole grosze as it
        // enters the asset: 100.129 becomes 100.13.
        EXPECT_EQ(asset->InitialValue.GetValue(), AssetMoney(10013));
        // Typing has already changed the asset, so Cancel can't just close the window: it has to
        // put the old values back.
        w.BCancel->click();
    });
    // Cancel: the asset is as it was.
    EXPECT_EQ(asset->InitialValue.GetValue(), Currency());
    EXPECT_EQ(asset->PriorDepreciation.GetValue(), Currency());
}

// Like any field they are stops of Tab, and entering them selects nothing: the caret stands at
// the start of the amount. The amounts typed before them are selected on entry as usual.
TEST_F(FixedAssetWindow, TheDerivedAmountsAreReadOnlyOnTheButtonFaceAndTabEntersThemUnselected)
{
    MakeLinearAsset();
    Open([&](TFixedAssetWnd& w) {
        // Tab moves the focus only in an active window, so the test waits for that before it sends
        // keys.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.PageControl->setCurrentWidget(w.TSSettings);
        // This field stands just before the two derived ones in the tab order, and it shows the
        // usual behaviour, the whole text selected on entry.
        w.EPreviousDepreciation->setFocus();
        EXPECT_EQ(w.EPreviousDepreciation->selectedText(), w.EPreviousDepreciation->text());
        // The order of this list is the order of the tab stops, since one Tab is sent for each
        // field.
        for (Vcl::TEdit* derived : {w.ETotalBookedDepreciation, w.EPendingDepreciationAmount}) {
            SCOPED_TRACE(derived->Name().toStdString());
            Testing::KeyThroughWindow(&w, Qt::Key_Tab);
            EXPECT_TRUE(derived->hasFocus());
            EXPECT_FALSE(derived->hasSelectedText());
            EXPECT_EQ(derived->cursorPosition(), 0);
            // Read-only but not disabled: a disabled field would be left out by Tab. Only its
            // background, painted in the button colour, tells the user that it can't be edited.
            EXPECT_TRUE(derived->isEnabled());
            EXPECT_TRUE(derived->isReadOnly());
            EXPECT_EQ(derived->palette().color(QPalette::Base), derived->palette().color(QPalette::Button));
        }
        EXPECT_EQ(w.EPendingDepreciationAmount->text(), CurrToDisplayStr(AssetMoney(1200000), 2, true, false));
        w.BCancel->click();
    });
}

TEST_F(FixedAssetWindow, TheOneOffMethodAsksBeforeItReplacesThePlan)
{
    MakeLinearAsset();
    PlanYear(2019);
    // The first switch is refused and the second accepted, so both outcomes are seen in one
    // showing.
    dialogs.Answers = {Vcl::IDNO, Vcl::IDYES};
    Open([&](TFixedAssetWnd& w) {
        ChooseMode(w, 3);
        // After No the list is back on linear, code 1, and the plan is untouched.
        EXPECT_EQ(w.DepreciationModeFrame->GetValue(), 1u);
        EXPECT_EQ(asset->Years()->GetActiveCount(), 1u);
        ChooseMode(w, 3);
        EXPECT_EQ(asset->Years()->GetActiveCount(), 0u);
        // A one-off write-off has no frequency, no rate and a neutral multiplier of 1, so the
        // values of the linear method must not linger behind the disabled fields.
        EXPECT_EQ(asset->Frequency.GetValue(), 0u);
        EXPECT_DOUBLE_EQ(asset->Rate.GetValue(), 0.0);
        EXPECT_DOUBLE_EQ(asset->Multiplier.GetValue(), 1.0);
        EXPECT_FALSE(w.EDepreciationRate->isEnabled());
        EXPECT_FALSE(w.DepreciationFrequencyFrame->isEnabled());
        EXPECT_FALSE(w.CBDepreciationYears->isEnabled());
        ChooseMode(w, 1);
        // The one-off method left the frequency at 0, which has no meaning for the linear one, so
        // switching back has to restore monthly, 1.
        EXPECT_EQ(w.DepreciationFrequencyFrame->GetValue(), 1u);
        EXPECT_TRUE(w.EDepreciationRate->isEnabled());
        w.BCancel->click();
    });
    // Two questions for two switches to one-off. Going back to linear asked nothing, and neither
    // did Cancel.
    ASSERT_EQ(dialogs.Texts.size(), 2);
    EXPECT_TRUE(dialogs.Texts[0].startsWith(QStringLiteral("Przełączenie sposobu amortyzacji na jednorazową")));
    // Cancel gives the asset its plan back.
    EXPECT_EQ(asset->Years()->GetActiveCount(), 1u);
    EXPECT_EQ(asset->Method.GetValue(), 1u);
}

TEST_F(FixedAssetWindow, AddingYearsFollowsThePlanAndItsChecks)
{
    MakeLinearAsset();
    AnswerYear("FirstDepreciationYearWnd", 2019);
    Open([&](TFixedAssetWnd& w) {
        w.BAddYear->click();
        EXPECT_EQ(w.CBDepreciationYears->currentText(), QStringLiteral("2019"));
        EXPECT_FALSE(w.DepreciationMonthsFrame->isHidden());
        const QStringList amounts = GridAmounts(w);
        ASSERT_EQ(amounts.size(), 12);
        // Entry 2 is March, before the start at the end of April, so it is zero. Entry 3, April,
        // is the first with 200.00.
        EXPECT_EQ(amounts[2], Decimal("0.00"));
        EXPECT_EQ(amounts[3], Decimal("200.00"));
        // April is not booked: no next year yet.
        w.BAddYear->click();
        // Booked by the book's depreciation command meanwhile; the grid shows it.
        BookYear(asset->Years()->FindYear(2019));
        // The months were booked behind the window's back, so the grid must be told to read them
        // again.
        w.DepreciationMonthsFrame->UpdateAllRows();
        // A year already in the plan is refused with a message, and the next try with 2020 goes
        // through.
        AnswerYear("NextDepreciationYearWnd", 2019);
        w.BAddYear->click();
        AnswerYear("NextDepreciationYearWnd", 2020);
        w.BAddYear->click();
        EXPECT_EQ(w.CBDepreciationYears->ItemCount(), 2);
        EXPECT_EQ(w.CBDepreciationYears->currentText(), QStringLiteral("2020"));
        w.BOK->click();
    });
    // The order matters: the two refusals come while adding years, and the three questions only
    // when OK is clicked.
    EXPECT_EQ(dialogs.Texts,
              QStringList({QStringLiteral("Nie można dodać kolejnego roku amortyzacji jeśli w dotychczasowych latach "
                                          "nie są zaksięgowane wszystkie niezerowe kwoty umorzeń."),
                           QStringLiteral("Plan amortyzacji zawiera już rok 2019."),
                           // Saving asks about what is missing; Yes goes on.
                           QStringLiteral("Nie podano nazwy środka trwałego. Na pewno kontynuować z niekompletnymi "
                                          "danymi?"),
                           QStringLiteral("Nie podano symbolu KŚT. Na pewno kontynuować z niekompletnymi danymi?"),
                           QStringLiteral("Nie określono dokumentu nabycia. Na pewno kontynuować z niekompletnymi "
                                          "danymi?")}));
    ASSERT_EQ(asset->Years()->GetActiveCount(), 2u);
    // A full second year still carries 200.00 in December: 1 800.00 and 2 400.00 are well below
    // the 12 000.00 to be written off.
    EXPECT_EQ(asset->Years()->FindYear(2020)->Months()->FindByMonth(12)->Amount.GetValue(), AssetMoney(20000));
    // The first-year dialog offers no year before the year of putting into use.
    EXPECT_EQ(FirstDepreciationYearWnd()->GetMinYear(), 2019);
}

TEST_F(FixedAssetWindow, ThePlansCaptionStaysUnderTheYearsRowWhetherOrNotAYearIsShown)
{
    MakeLinearAsset();
    AnswerYear("FirstDepreciationYearWnd", 2019);
    // Where the caption's line stands: its text is drawn in the middle of its box.
    QRect without;
    QRect with;
    int pageHeight = 0;
    Open([&](TFixedAssetWnd& w) {
        QTabBar* tabs = w.PageControl->tabBar();
        // Positions are measured and clicks are sent to real places on the screen, so the window
        // has to be shown first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        Testing::ClickThroughWindowAt(tabs, tabs->tabRect(w.PageControl->indexOf(w.TSPlan)).center());
        // Lets the page change and its layout finish before anything is measured.
        QApplication::processEvents();
        ASSERT_EQ(w.PageControl->currentWidget(), w.TSPlan);
        pageHeight = w.TSPlan->height();
        // Measured from the corner of the page, so the two readings can be compared even if the
        // caption's direct parent moves.
        without = QRect(w.LMonths->mapTo(w.TSPlan, QPoint()), w.LMonths->size());
        Testing::ClickThroughWindow(w.BAddYear);
        QApplication::processEvents();
        EXPECT_TRUE(w.DepreciationMonthsFrame->isVisible());
        with = QRect(w.LMonths->mapTo(w.TSPlan, QPoint()), w.LMonths->size());
        Testing::ClickThroughWindow(w.BCancel);
    });
    EXPECT_EQ(without, with);
    // Equal positions could both be wrong, so the caption must also lie in the upper quarter: on a
    // page 400 high its middle has to be above 100.
    EXPECT_LT(without.center().y(), pageHeight / 4);
}

TEST_F(FixedAssetWindow, TheCardsSettingsAskWhetherThePlanIsPrintedAndEscPrintsNothing)
{
    // This window isn't among those translated in SetUp, and its title is compared below.
    Translate(FixedAssetPrintSettingsWnd());
    QList<bool> yearEnabled;
    int answers = 0;
    dialogs.Handlers[QStringLiteral("FixedAssetPrintSettingsWnd")] = [&](Vcl::TForm& form) {
        auto& d = static_cast<TFixedAssetPrintSettingsWnd&>(form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Karta środka trwałego"));
        // The first showing is left with Esc and the second is filled in, both through this one
        // handler.
        if (answers++ == 0) {
            Testing::KeyThroughWindow(&d, Qt::Key_Escape);
            return;
        }
        Testing::ClickThroughWindow(d.RBNoSchedule);
        // Joined with "or", so the false expected here means that none of the three is enabled.
        // The check below uses "and", so its true means that all three are.
        yearEnabled << (d.LYear->isEnabled() || d.EYear->isEnabled() || d.UDYear->isEnabled());
        Testing::ClickThroughWindow(d.RBSchedule);
        yearEnabled << (d.LYear->isEnabled() && d.EYear->isEnabled() && d.UDYear->isEnabled());
        Testing::ClickThroughWindow(d.RBNoSchedule);
        Testing::ClickThroughWindow(d.BOK);
    };
    Open([&](TFixedAssetWnd& w) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        Testing::ClickThroughWindow(w.BPreview);
        // Checked between the two clicks, so a preview made in spite of Esc can't be taken for the
        // one that follows.
        EXPECT_TRUE(printing.Previewed.isEmpty());
        Testing::ClickThroughWindow(w.BPreview);
        Testing::ClickThroughWindow(w.BCancel);
    });
    EXPECT_EQ(yearEnabled, QList<bool>({false, true}));
    EXPECT_EQ(printing.Previewed.size(), 1);
    // Without the schedule the year is reported as 0, whatever the year field still holds.
    EXPECT_EQ(FixedAssetPrintSettingsWnd()->GetScheduleYear(), 0);
}

TEST_F(FixedAssetWindow, AFullyDepreciatedAssetAsksBeforeAYearIsAdded)
{
    MakeLinearAsset();
    // Liquidation brings the amount left to 0.00 although nothing was written off, which is enough
    // to raise the question.
    asset->Liquidated.SetValue(true);
    dialogs.Answers = {Vcl::IDNO};
    Open([&](TFixedAssetWnd& w) {
        EXPECT_EQ(w.EPendingDepreciationAmount->text(), Decimal("0.00"));
        w.BAddYear->click();
        // After No the adding ends there and the list of years stays empty.
        EXPECT_EQ(w.CBDepreciationYears->ItemCount(), 0);
        w.BCancel->click();
    });
    EXPECT_EQ(dialogs.Texts,
              QStringList({QStringLiteral("Środek trwały został już najwyraźniej całkowicie umorzony. Na pewno dodać "
                                          "kolejny rok?")}));
}

TEST_F(FixedAssetWindow, RecalculationOnlyOfTheLastYearAndNeverOverABookedMonth)
{
    MakeLinearAsset();
    // The first year is fully booked and the second has only June booked, so each refusal has its
    // own cause.
    BookYear(PlanYear(2019));
    TDepreciationYear* last = PlanYear(2020);
    last->Months()->FindByMonth(6)->Booked.SetValue(true);
    // Planning again from April covers April to December, and the booked June falls within that. A
    // start after June would not meet it.
    AnswerStartMonth(4);
    Open([&](TFixedAssetWnd& w) {
        w.PageControl->setCurrentWidget(w.TSPlan);
        w.CBDepreciationYears->SetItemIndex(0);
        // Choosing a year in code raises no signal, so it is sent by hand; otherwise the window
        // would go on working with the year shown before.
        emit w.CBDepreciationYears->activated(0);
        w.DepreciationMonthsFrame->BRecalculate->click();
        w.CBDepreciationYears->SetItemIndex(1);
        emit w.CBDepreciationYears->activated(1);
        w.DepreciationMonthsFrame->BRecalculate->click();
        w.BCancel->click();
    });
    EXPECT_EQ(dialogs.Texts,
              QStringList({QStringLiteral("Możliwe jest przeliczenie tylko ostatniego wprowadzonego do ewidencji roku "
                                          "amortyzacji."),
                           QStringLiteral("Nie można dokonać przeliczenia jeśli którykolwiek z miesięcy, których ono "
                                          "dotyczy został oznaczony jako zaksięgowany.")}));
}

TEST_F(FixedAssetWindow, RecalculationAfterARateChangePlansTheUnbookedMonthsAgain)
{
    // The first year from April, nothing booked, the rate halved and the year planned again
    // from July: April to June, only planned, take the new 100.00 as the months from July do.
    MakeLinearAsset();
    PlanYear(2019);
    AnswerStartMonth(7);
    Open([&](TFixedAssetWnd& w) {
        w.PageControl->setCurrentWidget(w.TSSettings);
        // At 10 % the yearly sum is 1 200.00, so a month takes 100.00 in place of 200.00.
        Type(w.EDepreciationRate, QStringLiteral("10"));
        w.PageControl->setCurrentWidget(w.TSPlan);
        Testing::ClickThroughWindow(w.DepreciationMonthsFrame->BRecalculate);
        const QStringList amounts = GridAmounts(w);
        // April and June lie before the chosen start month, July and December from it on, so both
        // sides of the border are checked.
        for (int m : {4, 6, 7, 12})
            EXPECT_EQ(amounts[m - 1], Decimal("100.00")) << "month " << m;
        w.BOK->click();
    });
    // The same amounts must be in the asset after OK, not just in the grid.
    for (unsigned m : {4u, 6u, 7u})
        EXPECT_EQ(asset->Years()->FindYear(2019)->Months()->FindByMonth(m)->Amount.GetValue(), AssetMoney(10000))
            << "month " << m;
}

TEST_F(FixedAssetWindow, AYearWithBookedMonthsCanBeDeletedAndCancelBringsItBack)
{
    MakeLinearAsset();
    BookYear(PlanYear(2019));
    PlanYear(2020);
    Open([&](TFixedAssetWnd& w) {
        w.CBDepreciationYears->SetItemIndex(0);
        emit w.CBDepreciationYears->activated(0);
        w.BDeleteYear->click();
        EXPECT_EQ(w.CBDepreciationYears->ItemCount(), 1);
        // With the first year gone the window moves on to the remaining one by itself, so the next
        // click on delete has a year to act on.
        EXPECT_EQ(w.CBDepreciationYears->currentText(), QStringLiteral("2020"));
        w.BDeleteYear->click();
        EXPECT_EQ(w.CBDepreciationYears->ItemCount(), 0);
        EXPECT_TRUE(w.DepreciationMonthsFrame->isHidden());
        w.BCancel->click();
    });
    EXPECT_TRUE(dialogs.Texts[0].startsWith(QStringLiteral("Czy na pewno chcesz usunąć wybrany rok amortyzacji?")));
    ASSERT_EQ(asset->Years()->GetActiveCount(), 2u);
    // The booked marks come back with the year: nine months of 200.00 make 1 800.00.
    EXPECT_EQ(asset->Years()->FindYear(2019)->Months()->GetBookedSum(), AssetMoney(180000));
    // 2020 runs over twelve months and returns as 2 400.00, still only planned.
    EXPECT_EQ(asset->Years()->FindYear(2020)->Months()->GetPlannedSum(), AssetMoney(240000));
}

TEST_F(FixedAssetWindow, APlanYearThatLostAMonthIsNeverWrittenThere)
{
    MakeLinearAsset();
    // Built by hand and not with PlanYear, so the months have no calculated amounts before the
    // window recalculates them.
    TDepreciationYear* year = asset->Years()->AddNewTyped();
    year->Year.SetValue(2019);
    // A crafted year of eleven months: May is missing.
    year->Months()->Remove(year->Months()->FindByMonth(5));
    // Starting from January puts the gap at May inside the range that is recalculated.
    AnswerStartMonth(1);
    Open([&](TFixedAssetWnd& w) {
        TSmartListView* grid = w.DepreciationMonthsFrame->ListView;
        EXPECT_EQ(grid->Items()->Count(), 11);
        // The rows stand for fixed months, so the grid must not let the user move or delete them.
        EXPECT_FALSE(grid->AllowUp || grid->AllowDown || grid->AllowDelete);
        w.DepreciationMonthsFrame->BRecalculate->click();
        w.BOK->click();
    });
    // The recalculation passes over the gap and doesn't fill it with a new month.
    EXPECT_EQ(year->Months()->GetActiveCount(), 11u);
    EXPECT_EQ(year->Months()->FindByMonth(5), nullptr);
    // April had no amount before, so 200.00 proves that the recalculation did run and wasn't
    // simply refused.
    EXPECT_EQ(year->Months()->FindByMonth(4)->Amount.GetValue(), AssetMoney(20000));
}

TEST_F(FixedAssetWindow, ScreenshotWithThePlanGrid)
{
    MakeLinearAsset();
    asset->Name.SetValue(QStringLiteral("Samochód dostawczy Żuk"));
    asset->Symbol.SetValue(QStringLiteral("742"));
    // One booked and one merely planned year give the window a plan in both states.
    BookYear(PlanYear(2019));
    PlanYear(2020);
    Open([&](TFixedAssetWnd& w) {
        w.PageControl->setCurrentWidget(w.TSPlan);
        Testing::SaveScreenshot(&w, QStringLiteral("fixedassetwnd.png"));
        w.BCancel->click();
    });
}

} // namespace
