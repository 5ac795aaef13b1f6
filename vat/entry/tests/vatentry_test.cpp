// The VAT rate lines of an entry and its special markers, driven as the user does.
#include "datacore/dataobjectfactory.h"
#include "foundation/mysettings.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "platform/os/regionalsettings.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/stdctrls.h"
#include "vat/entry/specialvatqualifications_v17frame.h"
#include "vat/entry/specialvatqualifications_v17wnd.h"
#include "vat/entry/vatitemsframe.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

using Qmdataspace::TBookItem;
using Qmdataspace::TVatItem;

// The text of a label a frame owns, by the label's name.
QString VatEntryLabel(const Vcl::TComponent& owner, const QString& name)
{
    // Goes through the components the owner holds, not the widget tree. A name that is missing or
    // not a label's gives "(none)", so a comparison fails with a readable text.
    for (int i = 0; i < owner.ComponentCount(); ++i)
        if (owner.Components(i)->Name() == name)
            if (auto* label = dynamic_cast<QLabel*>(owner.Components(i)))
                return label->text();
    return QStringLiteral("(none)");
}

// Turns the doubles of the test tables into Currency, so that amounts are compared as money and
// not as binary fractions.
Currency VatEntryZl(double value)
{
    return Currency::FromReal(value);
}

// Gives each test an entry of its own and a lines frame working on that entry's list. Load sets
// the entry up and shows it; the helpers below then read rows and lines by index.
class VatEntryFrames : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        // Fixes the decimal comma and the grouping blank that the expected texts rely on, whatever
        // the machine's own settings are.
        Platform::SetRegionalSettings(Platform::RegionalSettings::Polish());
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        frame = std::make_unique<TVatItemsFrame>();
        frame->resize(430, 180);
        // The default rate is a setting shared by the whole program, so it is kept here and put
        // back in TearDown.
        savedRate = Settings()->BookItemVatRate();
    }
    void TearDown() override
    {
        // The frame's rows point at lines of the entry, so the frame goes first, while the entry
        // still exists.
        frame.reset();
        Settings()->SetBookItemVatRate(savedRate);
        Platform::ResetRegionalSettings();
        WindowTestFixture::TearDown();
    }
    void Load(unsigned qualification, double amount)
    {
        // Lines already in the entry are not removed here, so a second Load in one test still
        // shows those added before.
        entry.Amount.SetValue(VatEntryZl(amount));
        entry.GetVatRecord()->Qualification.SetValue(qualification);
        frame->SetObjectList(entry.GetVatRecord()->GetItems());
        frame->Rebuild();
    }
    int Rows() const { return frame->ListView->Items()->Count(); }
    TSmartListItem* Row(int i) const { return frame->ListView->Items()->Items(i); }
    // The casts are unchecked: the index must be that of an existing row, and the row must hold a
    // VAT line.
    TVatItem* Line(int i) const { return static_cast<TVatItem*>(static_cast<TBasicDataObject*>(Row(i)->Data())); }
    // A deleted line can stay in the list with a mark, so the list's own count would be too high;
    // lines without the mark are counted instead.
    unsigned LiveLines() const
    {
        unsigned live = 0;
        const auto* items = entry.GetVatRecord()->GetItems();
        for (unsigned i = 0; i < items->GetCount(); ++i)
            live += items->GetItem(i)->IsDeleted() ? 0 : 1;
        return live;
    }

    // Declared before the frame and therefore destroyed after it, which keeps the lines alive as
    // long as rows refer to them.
    TBookItem entry;
    std::unique_ptr<TVatItemsFrame> frame;
    double savedRate = 23;
};

// One case: the entry's qualification and amount, the default rate and the button pressed,
// followed by the four values and the rate text expected in the new line.
struct TVatLineCase {
    const char* Name;
    unsigned Qualification;
    double DefaultRate;
    double Amount;
    bool AsInBook;
    double Net, Rate, Vat, Gross;
    const char* RateText;
};

TEST_F(VatEntryFrames, ButtonsFillTheNewLineByQualificationAndDefaultRate)
{
    // The amount counts as net. For 0.05 at 23 the VAT is 0.0115, rounded to 0.01, and the gross
    // is 0.06. Negative rates are codes: -1 shows as "zw.", -2 as "n.p." and -3 as "-", and the
    // VAT is 0 for them.
    const TVatLineCase cases[] = {
        {"domestic as in book", 1, 23, 100, true, 100, 23, 23, 123, "23"},
        {"a grosz rounds up", 1, 23, 0.05, true, 0.05, 23, 0.01, 0.06, "23"},
        {"negative amount", 1, 23, -100, true, -100, 23, -23, -123, "23"},
        {"exempt default", 1024, -1, 80, true, 80, -1, 0, 80, "zw."},
        {"WNT at eight", 16, 8, 50, true, 50, 8, 4, 54, "8"},
        {"abroad as in book", 2, 23, 70, true, 70, -2, 0, 70, "n.p."},
        {"abroad added", 2, 23, 70, false, 0, -2, 0, 0, "n.p."},
        {"other as in book", 2048, 23, 10, true, 10, -3, 0, 10, "-"},
        {"other added", 2048, 23, 10, false, 0, 0, 0, 0, "0"},
        {"reverse charge sale", 128, 23, 10, true, 10, -3, 0, 10, "-"},
        {"reverse charge added", 128, 23, 10, false, 0, -3, 0, 0, "-"},
        {"WDT as in book", 4, 23, 30, true, 30, 0, 0, 30, "0"},
        {"export added", 8, 23, 30, false, 0, 0, 0, 0, "0"},
        {"domestic added", 1, 5, 30, false, 0, 5, 0, 0, "5"},
    };
    for (const TVatLineCase& c : cases) {
        Settings()->SetBookItemVatRate(c.DefaultRate);
        Load(c.Qualification, c.Amount);
        QTest::mouseClick(c.AsInBook ? frame->BAsInBook : frame->BAdd, Qt::LeftButton);
        ASSERT_GT(Rows(), 0) << c.Name;
        // The new line is the last row: lines made by "Dodaj" in earlier cases are still above it.
        const TVatItem* line = Line(Rows() - 1);
        EXPECT_EQ(line->Net.GetValue(), VatEntryZl(c.Net)) << c.Name;
        EXPECT_EQ(line->Rate.GetValue(), c.Rate) << c.Name;
        EXPECT_EQ(line->Vat.GetValue(), VatEntryZl(c.Vat)) << c.Name;
        EXPECT_EQ(line->Gross.GetValue(), VatEntryZl(c.Gross)) << c.Name;
        EXPECT_EQ(Row(Rows() - 1)->Values(1).AsString(), QString::fromUtf8(c.RateText)) << c.Name;
        EXPECT_EQ(frame->AsInBook(), c.AsInBook) << c.Name;
    }
}

// Follows one entry through a mix of both buttons, checking the rows on the screen and the
// undeleted lines behind them separately.
TEST_F(VatEntryFrames, AsInBookLeavesOneLineAndAddClearsTheMode)
{
    Settings()->SetBookItemVatRate(23);
    Load(1, 100);
    int beforeAdd = 0;
    // Changes the amount from the loaded 100 to 200 on each call, so a line made for 200 proves
    // that the handler ran before the line was filled.
    frame->OnBeforeAdd = [&](TVatItemsFrame*) {
        ++beforeAdd;
        // The host writes the amount on the screen into the entry first.
        entry.Amount.SetValue(VatEntryZl(200));
    };
    QTest::mouseClick(frame->BAdd, Qt::LeftButton);
    QTest::mouseClick(frame->BAdd, Qt::LeftButton);
    EXPECT_EQ(Rows(), 2);
    QTest::mouseClick(frame->BAsInBook, Qt::LeftButton);
    EXPECT_EQ(Rows(), 1);
    // The two lines added before are marked deleted, and the one made from the entry is left.
    EXPECT_EQ(LiveLines(), 1u);
    EXPECT_EQ(Line(0)->Net.GetValue(), VatEntryZl(200));
    EXPECT_EQ(Row(0)->Values(0).AsString(), QStringLiteral("200,00"));
    // 200.00 net at 23 gives 46.00 VAT and so 246.00 gross.
    EXPECT_EQ(Row(0)->Values(3).AsString(), QStringLiteral("246,00"));
    QTest::mouseClick(frame->BAdd, Qt::LeftButton);
    // An added line starts at zero although the entry's amount is 200.
    EXPECT_EQ(Line(1)->Net.GetValue(), Currency());
    QTest::mouseClick(frame->BAsInBook, Qt::LeftButton);
    // The second press replaces the line of the first press as well as the one added in between.
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(LiveLines(), 1u);
    // One call for each click: three on "Dodaj" and two on the other button.
    EXPECT_EQ(beforeAdd, 5);
}

TEST_F(VatEntryFrames, TypedCellsAreReadLenientlyOnlyWhenTheHostTakesThemOver)
{
    Load(1, 0);
    QTest::mouseClick(frame->BAdd, Qt::LeftButton);
    TSmartListItem* row = Row(0);
    // Types into the cells as the list would report it; the last argument is the column: 0 net, 1
    // rate, 2 VAT, 3 gross.
    row->DoValueChanged(TSmartListValue(QStringLiteral("1 234,567")), 0);
    row->DoValueChanged(TSmartListValue(QStringLiteral("z.w.")), 1);
    row->DoValueChanged(TSmartListValue(QStringLiteral("abc")), 2);
    row->DoValueChanged(TSmartListValue(QStringLiteral("-12,5")), 3);
    EXPECT_EQ(Line(0)->Net.GetValue(), Currency()) << "no edit reaches the line before ValidateRows";
    EXPECT_TRUE(frame->ValidateRows(true));
    // The typed 1 234,567 is rounded to two places, hence 1234.57.
    EXPECT_EQ(Line(0)->Net.GetValue(), VatEntryZl(1234.57));
    // The spelling "z.w." is accepted for the exempt rate, whose code is -1.
    EXPECT_EQ(Line(0)->Rate.GetValue(), -1);
    // Text that is no number becomes zero and does not make ValidateRows fail.
    EXPECT_EQ(Line(0)->Vat.GetValue(), Currency());
    // The gross is taken as typed, with no regard to the net of 1234.57 beside it.
    EXPECT_EQ(Line(0)->Gross.GetValue(), VatEntryZl(-12.5));
    row->DoValueChanged(TSmartListValue(QStringLiteral("-8")), 1);
    frame->ValidateRows(true);
    // A typed minus before a percentage is dropped: "-8" is read as 8.
    EXPECT_EQ(Line(0)->Rate.GetValue(), 8);
    frame->UpdateAllRows();
    // Refreshing writes the row from the line again, so the typed text gives way to the rounded
    // amount, grouped with a no-break space.
    EXPECT_EQ(Row(0)->Values(0).AsString(), QStringLiteral("1\u00A0234,57"));
}

TEST_F(VatEntryFrames, OnlyTheListOfAVatRecordIsTakenAndDisablingReachesBothButtons)
{
    Load(1, 10);
    // This list is for the same type of item but is not a VAT record's list class, and the class
    // is what the frame checks.
    TBasicObjectList other(TVatItem().GetTypeId(), nullptr, 0, 0);
    frame->SetObjectList(&other);
    // The refused list leaves the former one in place.
    EXPECT_EQ(frame->VatItems(), entry.GetVatRecord()->GetItems());
    frame->SetEnabled(false);
    EXPECT_FALSE(frame->BAdd->isEnabled());
    EXPECT_FALSE(frame->BAsInBook->isEnabled());
    // isHidden tells the button's own state, so the check works without the frame being on the
    // screen.
    EXPECT_TRUE(frame->SBPick->isHidden());
    frame->AsInBookVisible = false;
    // Changing the field alone does nothing to the button; Rebuild applies it.
    frame->Rebuild();
    EXPECT_TRUE(frame->BAsInBook->isHidden());
    EXPECT_EQ(frame->BAsInBook->Caption(), QStringLiteral("Jak do księgi"));
}

TEST_F(VatEntryFrames, DeletingARowMarksItsLineWithoutAQuestion)
{
    // Stands in for real dialogs and records them, so the empty list at the end shows that no
    // question was asked.
    TRecordingDialogService dialogs;
    Load(1, 10);
    QTest::mouseClick(frame->BAdd, Qt::LeftButton);
    QTest::mouseClick(frame->BAdd, Qt::LeftButton);
    frame->ListView->Items()->Delete(Row(0));
    EXPECT_EQ(Rows(), 1);
    // Two lines were added and one row deleted, so one unmarked line has to remain in the record.
    EXPECT_EQ(LiveLines(), 1u);
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
}

// Makes a fresh window for each test. Tests of the modal call use the program's shared window
// instead, whose controls carry over from one test to the next.
class SpecialVatMarkers : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        window = std::make_unique<TSpecialVatQualifications_v17Wnd>();
    }
    void TearDown() override
    {
        window.reset();
        WindowTestFixture::TearDown();
    }
    std::unique_ptr<TSpecialVatQualifications_v17Wnd> window;
};

TEST_F(SpecialVatMarkers, ANewEntrysMarkersShowTheDesignedChoices)
{
    TSpecialVatQualifications_v17Wnd& wnd = *window;
    // 48 is 16 + 32: the second choice of group A and the first of group B, with no check box.
    wnd.SetFlags(48);
    TSpecialVatQualifications_v17Frame* f = wnd.Frame;
    EXPECT_TRUE(f->RBNabyciePodatnikNabywcaArt17Ust1Pkt78->Checked());
    EXPECT_TRUE(f->GroupB[0]->Checked());
    EXPECT_FALSE(f->CBKrajArt129->Checked() || f->CBZagranicaArt100->Checked() || f->CImportUslugArt28B->Checked());
    EXPECT_EQ(wnd.GetFlags(), 48u);
    EXPECT_EQ(wnd.Caption(), QStringLiteral("Szczegółowe przypisania do rozliczenia VAT"));
    EXPECT_EQ(VatEntryLabel(*f, QStringLiteral("LKraj")),
              QStringLiteral("Sprzedaż krajowa opodatkowane stawką 0%:"));
    // Labels are compared to the letter, including the two blanks after "terminach," here and the
    // line break that ends the next text.
    EXPECT_EQ(VatEntryLabel(*f, QStringLiteral("LRBPaliwaArt103")),
              QStringLiteral("Kwota podatku od wewnątrzwspólnotowego nabycia paliw silnikowych, podlegająca "
                             "wpłacie w terminach,  o których mowa w art. 103 ust. 5a i 5b ustawy"));
    EXPECT_EQ(VatEntryLabel(*f, QStringLiteral("LRBNabyciePodatnikNabywcaArt17Ust1Pkt5")),
              QStringLiteral("Dostawa towarów, dla których podatnikiem jest nabywca zgodnie z art. 17 ust. 1 pkt 5 "
                             "ustawy\n"));
    // The last marker's text ends with a blank, which the text look-up would trim away.
    EXPECT_EQ(VatEntryLabel(*f, QStringLiteral("LRBKorektaArt89BUst4")),
              QStringLiteral("Korekta podatku naliczonego, o której mowa w art. 89b ust. 4 ustawy "));
}

// The cases run in order on one window, and each starts from the choices the one before it left;
// reordering them changes the expected results.
TEST_F(SpecialVatMarkers, BitSetsRoundTripAndMissingGroupsKeepTheirChoice)
{
    TSpecialVatQualifications_v17Wnd& wnd = *window;
    // The zero after 521 clears the box of bit 1 and keeps 8 + 512. Of 32 + 64 the lower bit wins.
    // 4096 clears the boxes 2 and 4 and changes group B, while 16 stays from the case before.
    const struct {
        const char* Name;
        unsigned Set;
        unsigned Got;
    } cases[] = {
        {"mixed", 1 + 8 + 512, 521},
        {"zero keeps both radio choices", 0, 8 + 512},
        {"two bits of group B: the lowest", 2 + 4 + 16 + 32 + 64, 2 + 4 + 16 + 32},
        {"last of group B", 4096, 16 + 4096},
        {"zero again", 0, 16 + 4096},
    };
    for (const auto& c : cases) {
        wnd.SetFlags(c.Set);
        EXPECT_EQ(wnd.GetFlags(), c.Got) << c.Name;
    }
}

TEST_F(SpecialVatMarkers, OkReturnsTheUsersChoiceAndCancelTheGivenSet)
{
    TRecordingDialogService dialogs;
    TSpecialVatQualifications_v17Wnd* shared = SpecialVatQualifications_v17Wnd();
    // Runs in place of the modal loop, so the clicks reach the window after SetFlags and before
    // the result is read.
    dialogs.OnModal = [&](Vcl::TForm& form) {
        ASSERT_EQ(&form, shared);
        QTest::mouseClick(shared->Frame->RBNabyciePodatnikNabywcaArt17Ust1Pkt5, Qt::LeftButton);
        QTest::mouseClick(shared->Frame->CBZagranicaArt100, Qt::LeftButton);
        QTest::mouseClick(shared->BOK, Qt::LeftButton);
    };
    // From 16 + 32 the click on the first choice of group A turns 16 into 8, the check box adds 2,
    // and 32 is untouched: 42.
    EXPECT_EQ(EditSpecialVatQualifications(48, nullptr), 2u + 8 + 32);
    dialogs.OnModal = [&](Vcl::TForm&) {
        QTest::mouseClick(shared->Frame->GroupB[7], Qt::LeftButton);
        QTest::mouseClick(shared->BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(EditSpecialVatQualifications(521, nullptr), 521u);
    // The controls keep what the user left until the next caller's set.
    EXPECT_EQ(shared->GetFlags(), 1u + 8 + 4096);
}

// A marker's text is its box's caption: a left click on it changes the marker, a click of the
// other mouse buttons nothing.
TEST_F(SpecialVatMarkers, OnlyALeftClickOnAMarkersTextChangesIt)
{
    TRecordingDialogService dialogs;
    TSpecialVatQualifications_v17Wnd* shared = SpecialVatQualifications_v17Wnd();
    // Finds the label named "L" plus the marker's name and clicks it. A failed ASSERT leaves this
    // lambda only, not the whole test.
    auto click = [shared](const char* marker, Qt::MouseButton button) {
        QLabel* text = nullptr;
        for (int i = 0; i < shared->Frame->ComponentCount() && !text; ++i)
            if (shared->Frame->Components(i)->Name() == QStringLiteral("L") + QString::fromLatin1(marker))
                text = dynamic_cast<QLabel*>(shared->Frame->Components(i));
        ASSERT_NE(text, nullptr) << marker;
        // The list is longer than its visible part, so the label is scrolled into view before the
        // click.
        shared->Frame->ScrollBox->ensureWidgetVisible(text);
        QTest::mouseClick(text, button);
    };
    dialogs.OnModal = [&](Vcl::TForm&) {
        click("CBZagranicaArt100", Qt::RightButton);
        click("RBNabyciePodatnikNabywcaArt17Ust1Pkt5", Qt::RightButton);
        click("RBZwrotKasyArt111", Qt::MiddleButton);
        click("CImportUslugArt28B", Qt::LeftButton);
        click("RBKorektaNabycieST", Qt::LeftButton);
        QTest::mouseClick(shared->BOK, Qt::LeftButton);
    };
    // The left clicks add 4 and move group B from 32 to 512. Had the right clicks counted, 2 would
    // be added and 16 would have become 8.
    EXPECT_EQ(EditSpecialVatQualifications(48, nullptr), 4u + 16 + 512);
}

TEST_F(SpecialVatMarkers, EachShowingStartsAtTheTopOfTheList)
{
    TRecordingDialogService dialogs;
    TSpecialVatQualifications_v17Wnd* shared = SpecialVatQualifications_v17Wnd();
    QList<int> shownAt;
    dialogs.OnModal = [&](Vcl::TForm&) {
        QScrollBar* bar = shared->Frame->ScrollBox->verticalScrollBar();
        // Two positions are noted at each showing, on arrival and after scrolling down, which
        // makes four for the two calls.
        shownAt << bar->value();
        // The user scrolls down to the last group before leaving.
        bar->setValue(bar->maximum());
        shownAt << bar->value();
        QTest::mouseClick(shared->BOK, Qt::LeftButton);
    };
    // A lower window is asked for, to give the list something to scroll.
    shared->resize(shared->width(), 300);
    EditSpecialVatQualifications(48, nullptr);
    EditSpecialVatQualifications(48, nullptr);
    ASSERT_EQ(shownAt.size(), 4);
    EXPECT_EQ(shownAt[0], 0);
    // Proves that the list could scroll at all; without it the zero at the second showing would
    // mean nothing.
    EXPECT_GT(shownAt[1], 0);
    EXPECT_EQ(shownAt[2], 0);
}

TEST_F(SpecialVatMarkers, TheListTakesTheUpperPartAndTheButtonsTheBottom)
{
    TSpecialVatQualifications_v17Wnd& wnd = *window;
    // The window has to be shown for its layout to place the children before their geometry is
    // read.
    wnd.show();
    EXPECT_EQ(wnd.width(), 582);
    EXPECT_EQ(wnd.height(), 577);
    EXPECT_EQ(wnd.Frame->geometry(), QRect(0, 0, 582, 508));
    // 508 and 66 make 574 of the 577 pixels; the stretch takes the other 3, so the buttons start
    // at 511.
    EXPECT_EQ(wnd.PButtons->geometry(), QRect(0, 577 - 66, 582, 66));
}

} // namespace
