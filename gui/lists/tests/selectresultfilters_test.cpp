/*
 * Checks how the result grid filters its rows, through windows attached by hand and through the
 * tick lists behind the column header buttons. RefreshResult runs the query against the test's
 * link and reloads the filters' values, while FillRows rebuilds the rows from the records already
 * held, so a test picks the one that fits what it changed. Other tests save the header filters as
 * XML in the 8-bit code page and load them back, or drive the picker dialog with mouse clicks from
 * a callback that runs while it is open.
 */
#include "gui/lists/selectresultframe.h"

#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "foundation/textmorphlib.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "gui/lists/filters/listfilter.h"
#include "gui/lists/filters/listheadermultifilterwnd.h"
#include "gui/lists/filters/listmultifilterpickerwnd.h"
#include "gui/lists/filters/tests/fakefilterwnd.h"
#include "platform/os/ansicodec.h"
#include "platform/os/filenames.h"
#include "platform/testing/classicorder.h"
#include "platform/testing/screenshot.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/screenmetrics.h"
#include "resultgridsample.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace Resultgridsample;

namespace {

// The ampersand, quotation marks and angle brackets must be escaped in the saved XML, so this name
// shows whether a value survives saving and loading.
const QString kOddName = QStringLiteral("Kowalski & \"Syn\" <sp. j.>");

class SelectResultFiltersTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        // The saved state escapes its values through the text-conversion library.
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
        Query.SetQueryId(50);
        Query.SetOrderMode(TSelectQuery::omNone);
        QList<TRow> rows = SampleRows();
        rows[0].Name = kOddName;
        Link.Answer = SampleLists(rows);
        Frame.Query = &Query;
        Frame.IdColumn = cId;
        Frame.resize(700, 220);
        Frame.OnRowsChanged = [this](TSelectResultFrame*) { ++RowsChanged; };
    }

    QStringList Names()
    {
        QStringList names;
        for (int r = 0; r < Frame.GetRowCount(); ++r)
            names << Frame.GetRow(r)->FieldBySymbol(cName)->GetValue();
        return names;
    }
    // Returns null for a column without a header filter. Ticks and Untick use the result
    // unchecked, so their column must have one, which takes HeaderFiltersEnabled and a
    // RefreshResult first.
    TListHeaderMultifilterWnd* HeaderWnd(int column)
    {
        TListFilter* filter = Frame.FindHeaderFilter(column);
        return filter ? static_cast<TListHeaderMultifilterWnd*>(filter->Window) : nullptr;
    }
    // The header filter's values with their ticks, "+" ticked, "-" unticked.
    QStringList Ticks(int column)
    {
        QStringList ticks;
        TMultifilterDict& values = HeaderWnd(column)->Values;
        for (unsigned i = 0; i < values.Count(); ++i)
            ticks << (values[i]->Ticked ? "+" : "-") + values[i]->Value;
        return ticks;
    }
    // Unticks the named values of a header filter as the picker's OK would.
    void Untick(int column, const QStringList& values)
    {
        // The ticks are written straight into the dictionary, and the rows are not rebuilt here. A
        // test that looks at the rows calls FillRows afterwards.
        TListHeaderMultifilterWnd* window = HeaderWnd(column);
        for (unsigned i = 0; i < window->Values.Count(); ++i)
            if (values.contains(window->Values[i]->Value))
                window->Values[i]->Ticked = false;
        window->Values.Rebuild();
        window->UpdateGlyph();
    }

    TQueryLink Link;
    TSelectQuery Query;
    TSelectResultFrame Frame;
    int RowsChanged = 0;
};

TEST_F(SelectResultFiltersTest, GroupsCombineAllAnyOfAndExactlyOne)
{
    Frame.RefreshResult(false);
    TFakeFilterWnd kowal, kovals, nowak, inactive;
    // A partial match finds its text anywhere in the value, whatever the letter case: "ko" is
    // found in Nowakowska as well as in Kowalski and Kovalsky.
    kowal.PartialMatch = kovals.PartialMatch = nowak.PartialMatch = inactive.PartialMatch = true;
    kowal.Included = {"kowalski"};
    kovals.Included = {"kovals"};
    nowak.Included = {"nowak"};
    inactive.Included = {"nic takiego"};
    inactive.Active = false;

    // Group 0: every filter must pass; an inactive one never hides a row.
    Frame.AddFilter(cName, 0, &kowal, 0);
    Frame.AddFilter(cName, 0, &inactive, 0);
    Frame.FillRows();
    EXPECT_EQ(Names(), QStringList({kOddName}));
    // The filters share one column, so RemoveFilter takes them one at a time: here kowal, added
    // first, goes and inactive is left.
    Frame.RemoveFilter(cName);
    EXPECT_EQ(Frame.FindFilter(cName)->Window, &inactive);
    Frame.RemoveFilter(cName);

    // Group 1: one of them is enough.
    Frame.AddFilter(cName, 0, &kowal, 1);
    Frame.AddFilter(cName, 0, &nowak, 1);
    Frame.FillRows();
    EXPECT_EQ(Names(), QStringList({kOddName, "Nowakowska Żaneta"}));
    Frame.RemoveFilter(cName);
    Frame.RemoveFilter(cName);

    // Group 2: exactly one; both ("kow" and "ko" on Kowalski) or none hide the row.
    TFakeFilterWnd ko;
    ko.PartialMatch = true;
    ko.Included = {"ko"};
    Frame.AddFilter(cName, 0, &kowal, 2);
    Frame.AddFilter(cName, 0, &ko, 2);
    Frame.FillRows();
    // Nowakowska and Kovalsky hold "ko" but not "kowalski", which makes exactly one match, so they
    // stay.
    EXPECT_EQ(Names(), QStringList({"Nowakowska Żaneta", "Kovalsky Łukasz"}));
    // With only one group-2 filter active the row must pass it.
    ko.Active = false;
    Frame.FillRows();
    EXPECT_EQ(Names(), QStringList({kOddName}));
    Frame.RemoveFilter(cName);
    Frame.RemoveFilter(cName);
    EXPECT_EQ(Frame.Filters.Count(), 0u);
    // Removal also clears the window's callback, so a window that outlives its filter no longer
    // calls into the frame.
    EXPECT_FALSE(bool(kowal.OnChange));
}

TEST_F(SelectResultFiltersTest, AWindowChangeRebuildsTheRowsAndEveryLoadRefreshesTheWindows)
{
    TFakeFilterWnd window;
    // The filter is added before the first load, so the load itself must hand the window its
    // description and the column's values, sorted by name and not in record order.
    Frame.AddFilter(cName, 0, &window, 0);
    Frame.RefreshResult(false);
    EXPECT_EQ(window.Filter, Frame.FindFilter(cName));
    EXPECT_EQ(window.Description, QStringLiteral("Nazwa:"));
    EXPECT_EQ(window.Loaded, QStringList({"Kovalsky Łukasz", kOddName, "Nowakowska Żaneta"}));
    EXPECT_EQ(Frame.GetRowCount(), 0); // an empty value passes nothing
    // SetValue alone gets the rows rebuilt, with no FillRows from the test. The match ignores
    // letter case here too.
    window.SetValue(QStringLiteral("nowakowska żaneta"));
    EXPECT_EQ(Names(), QStringList({"Nowakowska Żaneta"}));

    Frame.SetColumnFilter(cName, QStringLiteral("Kovalsky Łukasz"), true);
    EXPECT_EQ(Names(), QStringList({"Kovalsky Łukasz"}));
    Frame.SetColumnFilterLocked(cName, true);
    EXPECT_TRUE(window.Locked);
    Frame.DeactivateFilters();
    Frame.ClearFilterValues();
    EXPECT_FALSE(window.Active);
    EXPECT_TRUE(window.Included.isEmpty());
    Frame.FillRows();
    EXPECT_EQ(Frame.GetRowCount(), 3);
}

TEST_F(SelectResultFiltersTest, AFilterThatHidesTheSelectedRowTellsTheOwnerTheSelectionChanged)
{
    TFakeFilterWnd window;
    // The filter starts inactive so that the row with id 7 is there to be selected.
    window.Active = false;
    Frame.AddFilter(cName, 0, &window, 0);
    Frame.RefreshResult(false);
    Frame.SelectObjectById(7);
    ASSERT_EQ(Frame.GetSelectedCount(), 1);
    int changes = 0;
    // The counter is attached after the selection is made, so it counts what the filter causes.
    // The check asks for at least one call and leaves the exact number open.
    Frame.OnSelectionChanged = [&](TSelectResultFrame*) { ++changes; };
    window.Active = true;
    window.SetValue(QStringLiteral("Kovalsky Łukasz"));
    EXPECT_EQ(Names(), QStringList({"Kovalsky Łukasz"}));
    EXPECT_EQ(Frame.GetSelectedCount(), 0);
    EXPECT_GE(changes, 1);
}

TEST_F(SelectResultFiltersTest, CaptionsMakeRoomForTheFilterButtonByTheScreensPixelsPerInch)
{
    // The spaces in front of a caption cover the button's width, one fewer on a screen of more
    // than 100 pixels per inch; the screen decides, not the font's own resolution.
    Frame.HeaderFiltersEnabled = true;
    // Whole spaces are counted by integer division. A space of 3 pixels gives 16 / 3 = 5 in front
    // of the caption up to 100 pixels per inch and 4 above that.
    const int space = QFontMetrics(Frame.List->font()).horizontalAdvance(u' ');
    ASSERT_GT(space, 0);
    const struct {
        int PixelsPerInch;
        int Spaces;
    } cases[] = {{96, 16 / space}, {100, 16 / space}, {101, 16 / space - 1}, {120, 16 / space - 1}};
    for (const auto& c : cases) {
        Vcl::SetScreenPixelsPerInch(c.PixelsPerInch);
        Frame.RefreshResult(false);
        const QString caption = Frame.List->ColumnCaption(0);
        EXPECT_EQ(caption, QString(std::max(0, c.Spaces), u' ') + QStringLiteral("Nazwa")) << c.PixelsPerInch;
    }
    Vcl::SetScreenPixelsPerInch(0);
}

TEST_F(SelectResultFiltersTest, HeaderFiltersFollowTheShownColumns)
{
    Frame.RefreshResult(false);
    EXPECT_EQ(Frame.GetHeaderFilterCount(), 0); // switched off by default
    Frame.HeaderFiltersEnabled = true;
    Frame.RefreshResult(false);
    // Seven columns less the hidden id leave six. The switch shows its effect after the next
    // RefreshResult.
    ASSERT_EQ(Frame.GetHeaderFilterCount(), 6); // not on the hidden id column
    EXPECT_EQ(Frame.GetHeaderFilter(0)->Column, cName);
    EXPECT_EQ(Frame.GetHeaderFilter(6), nullptr);
    EXPECT_TRUE(Frame.List->ColumnCaption(0).endsWith(QStringLiteral("Nazwa")));
    EXPECT_EQ(HeaderWnd(cNotes)->Values.Count(), 3u);
    // The three notes are the empty one, the one with a line break and "zwykła". The empty value
    // comes first and needs a caption of its own to be seen in a list.
    EXPECT_EQ(HeaderWnd(cNotes)->Values[0]->Caption, QStringLiteral("(pusty)"));

    Frame.HiddenColumns.Include(cNotes);
    Frame.NoHeaderFilterColumns.Include(cNet);
    Frame.RefreshResult(false);
    EXPECT_FALSE(Frame.HasHeaderFilter(cNotes));
    EXPECT_FALSE(Frame.HasHeaderFilter(cNet));
    // Hiding the notes removes one filter and excluding the net amount removes another, though
    // that column is not hidden: 6 - 2 = 4.
    EXPECT_EQ(Frame.GetHeaderFilterCount(), 4);
    EXPECT_FALSE(Frame.CanHaveHeaderFilter(cId));
    Frame.ShowIdColumn = true;
    EXPECT_TRUE(Frame.CanHaveHeaderFilter(cId));
}

TEST_F(SelectResultFiltersTest, TicksSurviveAReloadAndNewValuesJoinTheMajority)
{
    Frame.HeaderFiltersEnabled = true;
    Frame.RefreshResult(false);
    Untick(cName, {"Nowakowska Żaneta"});
    Frame.FillRows();
    EXPECT_EQ(Names(), QStringList({kOddName, "Kovalsky Łukasz"}));
    QList<TRow> rows = SampleRows();
    // The first row needs its odd name again, or it would come in as a new value itself.
    rows[0].Name = kOddName;
    rows.append({"20", "Zieliński Adam", "2026-01-02", "0", "", "1", "1.23"});
    Link.Answer = SampleLists(rows);
    Frame.RefreshResult(false);
    // Two values were ticked and one was not, so the new Zieliński is ticked and shown, while
    // Nowakowska stays hidden.
    EXPECT_EQ(Names(), QStringList({kOddName, "Kovalsky Łukasz", "Zieliński Adam"}));
}

TEST_F(SelectResultFiltersTest, ACellChangedInPlaceIsTestedByItsNewText)
{
    Frame.HeaderFiltersEnabled = true;
    Frame.RefreshResult(false);
    Untick(cName, {"Nowakowska Żaneta"});
    Frame.FillRows();
    EXPECT_EQ(Names(), QStringList({kOddName, "Kovalsky Łukasz"}));
    // Record 2 is Kovalsky. Its new name equals the unticked value except for letter case, so
    // FillRows hides the row without running the query again.
    Query.GetResult()->GetRecord(2)->FieldBySymbol(cName)->SetValue(QStringLiteral("NOWAKOWSKA ŻANETA"));
    Frame.FillRows();
    EXPECT_EQ(Names(), QStringList({kOddName}));
}

// A header filter reads a text column's shown text and a date column's stored text: a cell
// changed in place after the rows were first built is tested by what the filter reads now.
TEST_F(SelectResultFiltersTest, ACellsShownOrStoredTextChangedInPlaceIsTestedAsItNowStands)
{
    struct TCase {
        const char* Name;
        int Column;
        QString Unticked;
        unsigned Row;
        bool Shown; // the shown text changes, else the stored one
        QString Text;
        QStringList Visible;
    };
    // The first two change what a text column shows: record 2 takes on the unticked name and
    // disappears, record 1 drops it and comes back. Names reads the stored value, so record 1 is
    // still listed as Nowakowska. The last two give record 0 the unticked date: as shown text it
    // changes nothing, as stored text it hides the row. Kovalsky, whose own date is 2025-12-31, is
    // hidden in both.
    const TCase cases[] = {
        {"a name's shown text", cName, "Nowakowska Żaneta", 2, true, "NOWAKOWSKA ŻANETA", {kOddName}},
        {"a name's shown text made another", cName, "Nowakowska Żaneta", 1, true, "Nowakowski", {kOddName, "Nowakowska Żaneta", "Kovalsky Łukasz"}},
        {"a date's shown text", cDate, "2025-12-31", 0, true, "2025-12-31", {kOddName, "Nowakowska Żaneta"}},
        {"a date's stored text", cDate, "2025-12-31", 0, false, "2025-12-31", {"Nowakowska Żaneta"}},
    };
    Frame.HeaderFiltersEnabled = true;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Frame.RefreshResult(false);
        // The reload brings back the original records, but ticks survive a reload, so both columns
        // are ticked anew before the next case.
        for (int column : {cName, cDate}) {
            HeaderWnd(column)->Values.TickAll();
            HeaderWnd(column)->Values.Rebuild();
        }
        Untick(c.Column, {c.Unticked});
        // The rows are built once before the change, so text remembered from this first pass would
        // show up in the second.
        Frame.FillRows();
        TSelectField* field = Query.GetResult()->GetRecord(c.Row)->FieldBySymbol(uint32_t(c.Column));
        if (c.Shown)
            field->DisplayText = c.Text;
        else
            field->SetValue(c.Text);
        Frame.FillRows();
        EXPECT_EQ(Names(), c.Visible);
    }
}

TEST_F(SelectResultFiltersTest, SavesTheHeaderFiltersInTheirExactFormat)
{
    Frame.HeaderFiltersEnabled = true;
    // No load has created header filters yet, so the outer element has nothing inside.
    EXPECT_EQ(Frame.SaveFiltersXml(), QByteArray("<filters>\r\n</filters>\r\n"));
    Frame.RefreshResult(false);
    Untick(cName, {kOddName});
    // The stored line break reads as one blank in the filter's value, so the note is named
    // "pierwsza druga". This leaves "zwykła" as the one ticked note.
    Untick(cNotes, {"", "pierwsza druga"});
    const QByteArray saved = Frame.SaveFiltersXml();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("saved.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(saved);
    file.close();
    // The text is in the 8-bit code page: "zwykła" holds the byte 0xB3.
    const QString expected = QStringLiteral(QM_TEST_DATA_DIR "/headerfilters.xml");
    // cmp compares byte by byte and returns 0 for equal files, so line ends and blanks count as
    // well.
    EXPECT_EQ(std::system(("cmp -s '" + path + "' '" + expected + "'").toUtf8().constData()), 0) << saved.toStdString();
    // The literal is split because the a would otherwise be read as a further hex digit of the
    // escape.
    EXPECT_TRUE(saved.contains("<value>zwyk\xb3" "a</value>"));
    // The text is converted to UTF-8 first, then xmllint tests that it is well formed. The
    // pipeline returns the status of xmllint, its last command.
    EXPECT_EQ(std::system(("iconv -f WINDOWS-1250 -t UTF-8 '" + path + "' | xmllint --noout -").toUtf8().constData()), 0);
}

TEST_F(SelectResultFiltersTest, LoadsASavedStateIntoTheHeaderFilters)
{
    Frame.HeaderFiltersEnabled = true;
    Frame.RefreshResult(false);
    QFile file(QStringLiteral(QM_TEST_DATA_DIR "/headerfilters.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    const int before = RowsChanged;
    Frame.LoadFiltersXml(saved);
    EXPECT_EQ(RowsChanged, before + 1);
    EXPECT_EQ(Names(), QStringList({"Kovalsky Łukasz"}));
    // The value with "<", "&" and quotation marks came back as it was, and so did the one with
    // a Polish letter in the code page.
    ASSERT_EQ(HeaderWnd(cName)->GetSelectedCount(), 1);
    // The name column keeps the one value that is unticked, the notes column the one that is
    // ticked: here each holds the shorter of its two lists.
    EXPECT_EQ(HeaderWnd(cName)->GetSelectedValue(0), kOddName);
    ASSERT_EQ(HeaderWnd(cNotes)->GetValueCount(), 1);
    EXPECT_EQ(HeaderWnd(cNotes)->GetValue(0), QStringLiteral("zwykła"));
    EXPECT_EQ(Frame.SaveFiltersXml(), saved);
}

TEST_F(SelectResultFiltersTest, AStateIsReadWhateverItsLength)
{
    Frame.HeaderFiltersEnabled = true;
    Frame.RefreshResult(false);
    // Over 64 MiB, in runs of blanks that no element takes part in (the parser takes no single
    // text over ten million characters).
    QByteArray state = Platform::StringToAnsi(
        QStringLiteral("<filters>\r\n<filter column=\"2\" rows=\"3\" positive=\"0\" >\r\n<value>Kovalsky "
                       "Łukasz</value>\r\n</filter>\r\n"));
    // Nine runs of 8 MiB make 72 MiB. Each run has 8388608 characters, below the parser's limit,
    // and the empty pad element ends it so that the runs do not join into one text.
    for (int run = 0; run < 9; ++run)
        state += QByteArray(8 * 1024 * 1024, ' ') + "<pad/>";
    state += "\r\n</filters>\r\n";
    ASSERT_GT(state.size(), 64 * 1024 * 1024);
    const int before = RowsChanged;
    Frame.LoadFiltersXml(state);
    EXPECT_EQ(RowsChanged, before + 1);
    // With positive="0" the listed value is the unticked one, so Kovalsky is hidden and the other
    // two stay.
    EXPECT_EQ(Names(), QStringList({kOddName, "Nowakowska Żaneta"}));
}

TEST_F(SelectResultFiltersTest, AStateIsReadInTheCodePageWhateverItsDeclarationSays)
{
    Frame.HeaderFiltersEnabled = true;
    Frame.RefreshResult(false);
    const QString body = QStringLiteral("<filters>\r\n<filter column=\"2\" rows=\"3\" positive=\"1\" >\r\n"
                                        "<value>Nowakowska Żaneta</value>\r\n</filter>\r\n</filters>\r\n");
    // The body is the same code page bytes in the three rounds. Under the UTF-8 declaration the
    // byte for Ż would not decode, so the declaration must not decide. With positive="1" the
    // listed value is the ticked one and the other rows are hidden.
    for (const char* declaration : {"", "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n",
                                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"}) {
        Frame.LoadFiltersXml(QByteArray(declaration) + Platform::StringToAnsi(body));
        EXPECT_EQ(Names(), QStringList({"Nowakowska Żaneta"})) << declaration;
    }
}

TEST_F(SelectResultFiltersTest, IgnoresStatesThatDoNotFit)
{
    Frame.HeaderFiltersEnabled = true;
    TFakeFilterWnd plain;
    Frame.AddFilter(cId, 0, &plain, 0);
    // Switched off so that it hides no rows. It gives the id column a filter that is not a header
    // filter, which the fourth element of the second state below names.
    plain.Active = false;
    Frame.RefreshResult(false);
    const QStringList all = Ticks(cName);
    const int before = RowsChanged;
    Frame.LoadFiltersXml("<filters><filter column=\"2\" rows=\"3\" positive=\"1\" ><value>x</value>");
    EXPECT_EQ(RowsChanged, before); // does not parse: the rows are not even rebuilt
    // This state parses, so the rows are rebuilt once, but its elements leave the ticks alone: two
    // values against rows="1", a filter without rows, an unknown column, and the id column, which
    // has no header filter.
    Frame.LoadFiltersXml("<filters>\r\n"
                         "<filter column=\"2\" rows=\"1\" positive=\"0\" ><value>Kovalsky \xa3ukasz</value><value>a</value></filter>\r\n"
                         "<filter column=\"2\" positive=\"0\" ><value>Kovalsky \xa3ukasz</value></filter>\r\n"
                         "<filter column=\"99\" rows=\"3\" positive=\"0\" ><value>a</value></filter>\r\n"
                         "<filter column=\"1\" rows=\"3\" positive=\"0\" ><value>7</value></filter>\r\n"
                         "</filters>\r\n");
    EXPECT_EQ(RowsChanged, before + 1);
    EXPECT_EQ(Ticks(cName), all);
    EXPECT_EQ(Frame.GetRowCount(), 3);
}

// The header button's picker lists a column's values in the classic order of the Polish
// locale, letter case aside: names with their hyphens beside their neighbours, and numbers
// whose hyphens weigh only between values otherwise equal.
TEST_F(SelectResultFiltersTest, ThePickerListsTheValuesInTheClassicOrder)
{
    const QStringList names = Testing::ClassicOrderEntered();
    const QStringList notes = {"1-5", "12", "12-3", "-5.00", "123", "2"};
    QList<TRow> rows;
    for (qsizetype i = 0; i < names.size(); ++i)
        rows.append({QString::number(100 + i), names[i], "2026-01-02", "1", notes[i % notes.size()], "1.00", "1.23"});
    Link.Answer = SampleLists(rows);
    Frame.HeaderFiltersEnabled = true;
    Frame.RefreshResult(false);
    Frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame));
    TRecordingDialogService dialogs;
    TListMultifilterPickerWnd* picker = ListMultifilterPickerWnd();
    QStringList captions;
    // The callback runs while the picker is open, reads the list and leaves by Cancel, so the
    // filter stays as it was. It appends to captions, which is why they are cleared between the
    // two columns.
    dialogs.OnModal = [&](Vcl::TForm&) {
        for (int i = 0; i < picker->List->topLevelItemCount(); ++i)
            captions << picker->List->topLevelItem(i)->text(0);
        QTest::mouseClick(picker->BCancel, Qt::LeftButton);
    };
    QTest::mouseClick(HeaderWnd(cName)->SpeedButton, Qt::LeftButton);
    EXPECT_EQ(captions, Testing::ClassicOrderSorted());
    captions.clear();
    QTest::mouseClick(HeaderWnd(cNotes)->SpeedButton, Qt::LeftButton);
    // Without hyphens the values read 12, 123, 123, 15, 2 and 5.00. The tie between "123" and
    // "12-3" is settled by the hyphen, which comes second.
    EXPECT_EQ(captions, QStringList({"12", "123", "12-3", "1-5", "2", "-5.00"}));
}

TEST_F(SelectResultFiltersTest, AUserFiltersByTheHeaderButton)
{
    Frame.HeaderFiltersEnabled = true;
    Frame.RefreshResult(false);
    Frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame));
    TListHeaderMultifilterWnd* window = HeaderWnd(cName);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), Frame.List->horizontalHeader()->viewport());
    const QImage glyphBefore = window->SpeedButton->icon().pixmap(9, 9).toImage();

    TRecordingDialogService dialogs;
    TListMultifilterPickerWnd* picker = ListMultifilterPickerWnd();
    Translate(picker);
    QStringList captions;
    dialogs.OnModal = [&](Vcl::TForm&) {
        for (int i = 0; i < picker->List->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = picker->List->topLevelItem(i);
            captions << row->text(0);
            if (row->text(0) == QStringLiteral("Nowakowska Żaneta"))
                row->setCheckState(0, Qt::Unchecked);
        }
        Testing::SaveScreenshot(picker, QStringLiteral("listmultifilterpickerwnd.png"));
        QTest::mouseClick(picker->BOK, Qt::LeftButton);
    };
    QTest::mouseClick(window->SpeedButton, Qt::LeftButton);
    ASSERT_EQ(dialogs.Modal, QStringList({"ListMultifilterPickerWnd"}));
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Filtr"));
    EXPECT_EQ(captions, QStringList({"Kovalsky Łukasz", kOddName, "Nowakowska Żaneta"}));
    EXPECT_EQ(Names(), QStringList({kOddName, "Kovalsky Łukasz"}));
    EXPECT_TRUE(window->IsActive());
    EXPECT_NE(window->SpeedButton->icon().pixmap(9, 9).toImage(), glyphBefore);
    Testing::SaveScreenshot(&Frame, QStringLiteral("selectresultfilters.png"));

    // "Żaden" and then Cancel leave everything as it was.
    dialogs.OnModal = [&](Vcl::TForm&) {
        EXPECT_EQ(picker->BNone->text(), QStringLiteral("Żaden"));
        QTest::mouseClick(picker->BNone, Qt::LeftButton);
        for (int i = 0; i < picker->List->topLevelItemCount(); ++i)
            EXPECT_EQ(picker->List->topLevelItem(i)->checkState(0), Qt::Unchecked);
        QTest::mouseClick(picker->BCancel, Qt::LeftButton);
    };
    const int before = RowsChanged;
    QTest::mouseClick(window->SpeedButton, Qt::LeftButton);
    // Cancel must not even rebuild the rows, so the count is compared as well as the names.
    EXPECT_EQ(RowsChanged, before);
    EXPECT_EQ(Names(), QStringList({kOddName, "Kovalsky Łukasz"}));

    // "Wszystkie" and OK switch the filter off again.
    dialogs.OnModal = [&](Vcl::TForm&) {
        QTest::mouseClick(picker->BAll, Qt::LeftButton);
        QTest::mouseClick(picker->BOK, Qt::LeftButton);
    };
    QTest::mouseClick(window->SpeedButton, Qt::LeftButton);
    // With all values ticked there is nothing left to filter out, so the filter counts as inactive
    // and the glyph is the first one again.
    EXPECT_FALSE(window->IsActive());
    EXPECT_EQ(Frame.GetRowCount(), 3);
    EXPECT_EQ(window->SpeedButton->icon().pixmap(9, 9).toImage(), glyphBefore);
}

} // namespace
