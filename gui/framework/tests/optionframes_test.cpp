/*
 * Checks two combo-box frames that differ in where their entries come from: one takes ids and
 * texts supplied in code, the other reads an enumeration through an adapter object. In both,
 * entries go into the CBDictionary list, a selection is made by id or value, and the tests read it
 * back from the list and from the frame. Display settings such as the default entry take effect at
 * the next Reload or FillItems, so the order of calls matters. A pick made in the open list must
 * raise OnChange, while a selection made by code must not.
 */
#include "gui/framework/staticdictionarylistframe.h"
#include "gui/framework/xsdenumarationcomboframe.h"
#include "gui/framework/xsdenumerationsource.h"

#include "platform/testing/windowinput.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QAbstractItemView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A frame with options supplied in code, as the stock-taking type frame does.
class TThreeOptionsFrame : public TStaticDictionaryListFrame {
public:
    using TStaticDictionaryListFrame::TStaticDictionaryListFrame;
    // Reads Options afresh on each load, so a test can change the vector and call Reload to see
    // the new list.
    void LoadOptions() override
    {
        for (const auto& [id, text] : Options)
            AddOption(id, text);
    }
    // The ids differ from the positions 0 to 2, so a mix-up of the two shows. None is 0, the value
    // GetSelectedId gives when nothing is selected.
    std::vector<std::pair<int, QString>> Options = {
        {10, QStringLiteral("remanent początkowy")}, {20, QStringLiteral("remanent końcowy")}, {30, QStringLiteral("inny")}};
};

// The user picks the entry from the open list.
void PickComboEntry(Vcl::TComboBox* combo, int index)
{
    // The list has to be open first, because Return in the open list is what commits a pick.
    // Setting the view's current index just moves the highlight.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

TEST(StaticDictionaryListFrame, OptionsArePresentRightAfterCreationWithNothingSelected)
{
    // No Reload is called here: the three entries come from Create. A base constructor could not
    // load them, since a virtual call made there does not reach the derived LoadOptions.
    std::unique_ptr<TThreeOptionsFrame> frame(TStaticDictionaryListFrame::Create<TThreeOptionsFrame>());
    EXPECT_EQ(frame->size(), QSize(180, 40));
    EXPECT_EQ(frame->CBDictionary->ItemCount(), 3);
    EXPECT_EQ(frame->CBDictionary->ItemIndex(), -1);
    EXPECT_EQ(frame->GetSelectedId(), 0);
    EXPECT_EQ(frame->GetDropDownCount(), 8);
}

TEST(StaticDictionaryListFrame, SelectsByIdFallingBackToTheDefaultEntry)
{
    std::unique_ptr<TThreeOptionsFrame> frame(TStaticDictionaryListFrame::Create<TThreeOptionsFrame>());
    frame->SelectId(20);
    EXPECT_EQ(frame->GetSelectedId(), 20);
    frame->SelectId(99); // not listed, no default entry: nothing, not the option of before
    EXPECT_EQ(frame->CBDictionary->ItemIndex(), -1);
    EXPECT_EQ(frame->GetSelectedId(), 0);

    // The flag alone adds no row: the default entry joins the list at Reload, which makes four
    // entries out of three.
    frame->ShowDefaultEntry = true;
    frame->SetDefaultText(QStringLiteral("(dowolny)"));
    frame->Reload(false);
    EXPECT_EQ(frame->CBDictionary->ItemCount(), 4);
    EXPECT_EQ(frame->CBDictionary->Item(0), QStringLiteral("(dowolny)"));
    // The default entry takes position 0 and moves the options down by one, yet id 30, now at
    // position 3, still reads back as 30.
    frame->SelectId(30);
    EXPECT_EQ(frame->GetSelectedId(), 30);
    frame->SelectId(99);
    EXPECT_EQ(frame->CBDictionary->ItemIndex(), 0);
    EXPECT_EQ(frame->GetSelectedId(), 0);
    // A new default text reaches the row already shown, without another Reload.
    frame->SetDefaultText(QStringLiteral("wszystkie"));
    EXPECT_EQ(frame->CBDictionary->Item(0), QStringLiteral("wszystkie"));
}

TEST(StaticDictionaryListFrame, ReloadKeepsThePositionNotTheId)
{
    std::unique_ptr<TThreeOptionsFrame> frame(TStaticDictionaryListFrame::Create<TThreeOptionsFrame>());
    frame->SelectId(20);
    // Id 20 stood at position 1. With id 10 erased the list is 20, 30, so the kept position 1 now
    // means id 30.
    frame->Options.erase(frame->Options.begin());
    frame->Reload(true);
    EXPECT_EQ(frame->CBDictionary->ItemIndex(), 1);
    EXPECT_EQ(frame->GetSelectedId(), 30);
    frame->Options.pop_back();
    frame->Reload(true); // position 1 is gone now
    EXPECT_EQ(frame->CBDictionary->ItemIndex(), -1);
    // Id 20 is still listed at position 0, so the empty selection that follows comes from the
    // false argument and not from a missing option.
    frame->SelectId(20);
    frame->Reload(false);
    EXPECT_EQ(frame->CBDictionary->ItemIndex(), -1);
}

TEST(StaticDictionaryListFrame, OnChangeFiresOnlyForTheUsersPick)
{
    std::unique_ptr<TThreeOptionsFrame> frame(TStaticDictionaryListFrame::Create<TThreeOptionsFrame>());
    std::vector<int> picked;
    // The handler reads the id from its sender, so the frame must already hold the new selection
    // when OnChange runs.
    frame->OnChange = [&picked](TStaticDictionaryListFrame* sender) { picked.push_back(sender->GetSelectedId()); };
    frame->show();
    frame->SelectId(10);
    frame->Reload(true);
    EXPECT_TRUE(picked.empty());
    PickComboEntry(frame->CBDictionary, 2);
    EXPECT_EQ(picked, std::vector<int>{30});
}

TEST(StaticDictionaryListFrame, SortedKeepsEntriesInOrderAndDisablingReachesTheList)
{
    std::unique_ptr<TThreeOptionsFrame> frame(TStaticDictionaryListFrame::Create<TThreeOptionsFrame>());
    frame->SelectId(20);
    frame->SetSorted(true);
    EXPECT_EQ(frame->CBDictionary->Item(0), QStringLiteral("inny"));
    EXPECT_EQ(frame->GetSelectedId(), 20);
    // With sorting on, an added option goes to its place in the order and not to the end: "Bilans"
    // comes before "inny".
    frame->AddOption(5, QStringLiteral("Bilans"));
    EXPECT_EQ(frame->CBDictionary->Item(0), QStringLiteral("Bilans"));
    frame->SetDropDownCount(5);
    EXPECT_EQ(frame->GetDropDownCount(), 5);
    frame->SetEnabled(false);
    EXPECT_FALSE(frame->CBDictionary->isEnabled());
}

TEST(StaticDictionaryListFrame, SortedOrdersPolishLettersAsTheLanguageDoes)
{
    std::unique_ptr<TThreeOptionsFrame> frame(TStaticDictionaryListFrame::Create<TThreeOptionsFrame>());
    // Mixed case and Polish letters tell the orders apart: by character codes the full list would
    // run Mandat, Zakup, czynsz, leasing, Ćwiczenia, Łączność.
    frame->Options = {{1, QStringLiteral("Zakup")},
                      {2, QStringLiteral("Łączność")},
                      {3, QStringLiteral("leasing")},
                      {4, QStringLiteral("Ćwiczenia")}};
    frame->Reload(false);
    frame->SetSorted(true);
    // Two options are added after sorting is switched on, so both the sorting of an existing list
    // and the placing of new entries are covered.
    frame->AddOption(5, QStringLiteral("czynsz"));
    frame->AddOption(6, QStringLiteral("Mandat"));
    QStringList entries;
    for (int i = 0; i < frame->CBDictionary->ItemCount(); ++i)
        entries << frame->CBDictionary->Item(i);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("czynsz"), QStringLiteral("Ćwiczenia"), QStringLiteral("leasing"),
                                    QStringLiteral("Łączność"), QStringLiteral("Mandat"), QStringLiteral("Zakup")}));
}

// An enumeration of the shape the binding runtime gives: a value with entries of its own
// tagged value kind, a lexical form and captions.
struct TFakeXsdVar {
    int KindNumber = 0;
    qint64 Int = 0;
    QString Text;
    // Kind tells which field holds the data. The getters convert nothing: GetInt64 on a text value
    // just returns Int, 0 unless set.
    int Kind() const { return KindNumber; }
    qint64 GetInt64() const { return Int; }
    long double GetFloat() const { return 0; }
    QString GetString() const { return Text; }
    bool GetBool() const { return false; }
    qint64 GetCurrencyRaw() const { return 0; }
    double GetDateTime() const { return 0; }
};

// Declared ahead because an entry points to its value while the value holds its entries in a
// vector.
struct TFakeXsdValue;
struct TFakeXsdEntry {
    // Set by hand in SetUp. Copying the owning value would leave the copied entries pointing to
    // the original.
    TFakeXsdValue* FOwner;
    TFakeXsdVar FValue;
    QString FCaption;
};

struct TFakeXsdValue {
    std::vector<TFakeXsdEntry> Entries;
    unsigned GetEnumerationCount() const { return unsigned(Entries.size()); }
    // The pointer leads into Entries and holds only until that vector changes. An index past the
    // end gives null.
    const TFakeXsdEntry* GetEnumerationItem(unsigned index) const
    {
        return index < Entries.size() ? &Entries[index] : nullptr;
    }
    // Tax-office codes are four digits.
    QString FormatValue(const TFakeXsdVar& value) const
    {
        // 206 becomes "0206" and 1471 stays as it is. Padding never shortens a longer number, and
        // a value of another kind shows its text.
        return value.KindNumber == mvInt64 ? QString::number(value.Int).rightJustified(4, u'0') : value.Text;
    }
};

// Gives each test three offices behind an adapter and a frame that reads them. Members are
// destroyed in reverse order, so the frame goes before the source it points to, and the source
// before the offices.
class XsdEnumerationCombo : public ::testing::Test {
protected:
    void SetUp() override
    {
        offices.Entries = {{&offices, {mvInt64, 206, {}}, QStringLiteral("Urząd Skarbowy w Bolesławcu")},
                           {&offices, {mvInt64, 1471, {}}, QStringLiteral("Urząd Skarbowy Warszawa-Śródmieście")},
                           {&offices, {mvInt64, 3010, {}}, QStringLiteral("Urząd Skarbowy w Kaliszu")}};
        // Attaches the source without filling the list: each test calls FillItems itself, once its
        // display options are set.
        frame.XsdValue = &source;
    }
    TFakeXsdValue offices;
    TXsdValueEnumeration<TFakeXsdValue> source{&offices};
    TXsdEnumarationComboFrame frame;
};

TEST_F(XsdEnumerationCombo, EntriesShowCodeDescriptionOrBoth)
{
    // With both flags off the frame shows code and description together, just as with both on, so
    // an entry is never blank.
    const struct {
        bool code;
        bool description;
        const char16_t* first;
    } cases[] = {
        {true, false, u"0206"},
        {false, true, u"Urząd Skarbowy w Bolesławcu"},
        {true, true, u"0206 - Urząd Skarbowy w Bolesławcu"},
        {false, false, u"0206 - Urząd Skarbowy w Bolesławcu"},
    };
    for (const auto& c : cases) {
        frame.ShowCode = c.code;
        frame.ShowDescription = c.description;
        // The same frame is filled four times and still counts three entries, so filling replaces
        // the old list. It also leaves the first entry selected, where the static frame starts
        // with none.
        frame.FillItems();
        EXPECT_EQ(frame.GetItemCount(), 3);
        EXPECT_EQ(frame.CBDictionary->Item(0), QString::fromUtf16(c.first));
        EXPECT_EQ(frame.CBDictionary->ItemIndex(), 0);
    }
}

TEST_F(XsdEnumerationCombo, ValuesSelectAndReadBackInTheEntrysKind)
{
    frame.ShowDefaultEntry = true;
    frame.SetDefaultText(QStringLiteral("(wybierz urząd)"));
    frame.FillItems();
    EXPECT_EQ(frame.GetItemCount(), 4);
    EXPECT_EQ(frame.CBDictionary->ItemIndex(), 0);
    // The default entry reads back as an empty string and not as an integer, so a caller can tell
    // it from an office by the kind.
    EXPECT_EQ(frame.GetValue().Kind(), mvString);
    EXPECT_EQ(frame.GetValue().GetString(), QString());
    frame.SetDefaultText(QStringLiteral("(brak)"));
    EXPECT_EQ(frame.CBDictionary->Item(0), QStringLiteral("(brak)"));

    // 1471 is the second office, and the default entry above it makes its position 2.
    frame.SetValue(TMultiVar(1471));
    EXPECT_EQ(frame.CBDictionary->ItemIndex(), 2);
    EXPECT_EQ(frame.GetValue().GetInt64(), 1471);
    frame.SetValue(TMultiVar(QStringLiteral("3010"))); // compared as the entry's integer
    EXPECT_EQ(frame.GetValue().GetInt64(), 3010);
    frame.SetValue(TMultiVar()); // an empty value equals nothing: the default entry
    EXPECT_EQ(frame.CBDictionary->ItemIndex(), 0);

    frame.ShowDefaultEntry = false;
    frame.FillItems();
    // Without a default entry a value not listed, or an empty one, selects nothing: the entry
    // selected before does not stay.
    for (const TMultiVar& unlisted : {TMultiVar(9999), TMultiVar()}) {
        // A listed value is selected anew in each pass, so that the -1 below can come only from
        // the unlisted one.
        frame.SetValue(TMultiVar(1471));
        frame.SetValue(unlisted);
        EXPECT_EQ(frame.CBDictionary->ItemIndex(), -1);
        EXPECT_EQ(frame.GetValue().Kind(), mvString);
        EXPECT_EQ(frame.GetValue().GetString(), QString());
    }
}

TEST_F(XsdEnumerationCombo, OnChangeFiresOnlyForTheUsersPick)
{
    int changes = 0;
    frame.OnChange = [&changes](TXsdEnumarationComboFrame*) { ++changes; };
    frame.show();
    // Filling selects the first entry and SetValue then moves to the third; neither may count as a
    // change.
    frame.FillItems();
    frame.SetValue(TMultiVar(3010));
    EXPECT_EQ(changes, 0);
    PickComboEntry(frame.CBDictionary, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(frame.GetValue().GetInt64(), 1471);
}

TEST_F(XsdEnumerationCombo, ComboFollowsTheFramesEnabling)
{
    EXPECT_EQ(frame.GetDropDownCount(), 8);
    frame.FillItems();
    frame.SetEnabled(false);
    EXPECT_FALSE(frame.CBDictionary->isEnabled());
    frame.SetEnabled(true);
    EXPECT_TRUE(frame.CBDictionary->isEnabled());
    frame.SetSorted(true);
    EXPECT_TRUE(frame.GetSorted());
    frame.SetDropDownCount(12);
    EXPECT_EQ(frame.GetDropDownCount(), 12);
}

TEST_F(XsdEnumerationCombo, TheListTakesInputAgainWhenItsDisabledParentIsEnabled)
{
    // The frame on a panel of a window; the window disables the panel and loads a value meanwhile.
    Vcl::TForm form;
    form.resize(400, 120);
    auto* panel = new Vcl::TPanel(&form);
    panel->setGeometry(10, 10, 360, 60);
    // This local frame hides the fixture's one of the same name, so the checks below run on a
    // frame that sits on a panel.
    auto* frame = new TXsdEnumarationComboFrame(nullptr, panel);
    frame->XsdValue = &source;
    frame->move(10, 10);
    int changes = 0;
    frame->OnChange = [&changes](TXsdEnumarationComboFrame*) { ++changes; };
    frame->FillItems();
    form.show();
    // Clicks and keys are sent through the window, so the test stops here if the window does not
    // come up.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    panel->setEnabled(false);
    frame->SetValue(TMultiVar(206));
    // Enabled() reports the frame's own setting, which stays true while the disabled panel blocks
    // its input.
    EXPECT_TRUE(frame->Enabled());
    panel->setEnabled(true);

    // The user opens the list and takes the next entry.
    Testing::ClickThroughWindow(frame->CBDictionary);
    // The open list is a window of its own, so the keys go there and not to the form.
    QWidget* popup = frame->CBDictionary->view()->window();
    ASSERT_TRUE(popup->isVisible());
    // The value 206 loaded above is the first row, so one step down reaches 1471. The single
    // change counted is this pick; the earlier SetValue adds none.
    Testing::KeyThroughWindow(popup, Qt::Key_Down);
    Testing::KeyThroughWindow(popup, Qt::Key_Return);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(frame->GetValue().GetInt64(), 1471);
}

} // namespace
