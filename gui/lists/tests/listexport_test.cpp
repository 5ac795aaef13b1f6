// Printing and exporting a list window: the files as another program reads them, the table
// handed to printing, and what the user is told.
#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "foundation/textmorphlib.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "gui/framework/charsetframe.h"
#include "gui/framework/dateformatframe.h"
#include "gui/framework/progresswnd.h"
#include "gui/framework/reportformat.h"
#include "gui/framework/tests/fakeprintingservices.h"
#include "gui/lists/listreportwindows.h"
#include "ledger/model/customer.h"
#include "printing/export/csvreportwnd.h"
#include "printing/export/htmlreportwnd.h"
#include "printing/export/pdfreportwnd.h"
#include "printing/export/printreportwnd.h"
#include "printing/export/xlsreportwnd.h"
#include "printing/output/certificatepasswordwnd.h"
#include "printing/output/digitalsignaturewnd.h"
#include "printing/output/printingservice.h"
#include "printing/output/tests/outputtestenv.h"
#include "printing/output/tests/testcertificates.h"
#include "platform/os/filenames.h"
#include "platform/os/files.h"
#include "platform/testing/polishclocale.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "samplelistwnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <functional>

using namespace Resultgridsample;

namespace {

// A file that cannot be opened gives a marker instead of empty bytes, so an export that wrote
// nothing differs from one that wrote an empty file.
QByteArray ListExportFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The program's own printing services for the life of the object, on an A4 printer of 600 dpi.
class TListRealPrinting {
public:
    // UseA4TestPrinter hands back a printer that is kept here for the destructor to put back. The
    // output libraries are bound before the services that print with them are installed.
    TListRealPrinting() : FPrinter(Outputtest::UseA4TestPrinter())
    {
        Outputtest::BindOutputLibraries();
        FPrevious = SetPrintingServices(&PrintOutputServices());
    }
    // Undoes the constructor in reverse order: first the services, then the printer, whose
    // ownership goes back with the move.
    ~TListRealPrinting()
    {
        SetPrintingServices(FPrevious);
        Vcl::SetPrinter(std::move(FPrinter));
    }
    // A copy would put the earlier services and printer back a second time, so copying is ruled
    // out.
    TListRealPrinting(const TListRealPrinting&) = delete;
    TListRealPrinting& operator=(const TListRealPrinting&) = delete;

private:
    std::unique_ptr<Vcl::TPrinter> FPrinter;
    // Not owned: the services that were installed before, kept just to be put back.
    TPrintingServices* FPrevious = nullptr;
};

// Runs a sample list window on three rows answered by Link. Window is destroyed in TearDown, while
// Link, Dialogs and the temporary folder, all members too, are still alive.
class ListExportTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
        // The answer has to be in place before RunQuery, which fetches it; FillResult then builds
        // the grid from the result.
        Link.Answer = SampleLists(SampleRows());
        Window = std::make_unique<TSampleListWnd>();
        // Hiding the id leaves six of the seven columns visible. The dialogs offer those six,
        // which is why the counts below are multiples of 6 and the name is the first field of an
        // exported line.
        Window->SelectResultFrame->HiddenColumns.Include(cId);
        Window->RunQuery();
        Window->FillResult();
    }
    void TearDown() override
    {
        Window.reset();
        WindowTestFixture::TearDown();
    }
    // Answers an export dialog: every column ticked, the range and the file as given, saved.
    void AnswerExport(TExportReportBaseWnd* dialog, const QString& file, bool selectedOnly)
    {
        // The handler runs later, when a form is shown modally, so it captures by value: the
        // arguments of this call are gone by then. It stays installed until another replaces it.
        Dialogs.OnModal = [dialog, file, selectedOnly](Vcl::TForm& form) {
            if (&form != dialog)
                return;
            // A click toggles a box, so the ones already ticked are left alone.
            for (Vcl::TCheckBox* box : dialog->ColumnBoxes())
                if (!box->isChecked())
                    box->click();
            (selectedOnly ? dialog->RBSelected : dialog->RBAll)->click();
            dialog->EFile->setText(file);
            // The check for null lets one helper serve dialogs with and without this box.
            if (dialog->CBShowSaved && dialog->CBShowSaved->isChecked())
                dialog->CBShowSaved->click();
            // Saving comes last, as it acts on whatever the dialog holds at that moment. A test
            // that wants other settings makes them before calling this handler.
            dialog->BSave->click();
        };
    }
    QTemporaryDir Folder;
    TQueryLink Link;
    TRecordingDialogService Dialogs;
    std::unique_ptr<TSampleListWnd> Window;
};

struct ListExportNumberCase {
    double Value;
    char Separator;
    const char* Text;
};

// The cases fix 15 significant digits: 0.1 + 0.2 is 0.30000000000000004 as a double and gives
// "0.3", and 123456789012345.6 is rounded to "123456789012346". Very small and very large values
// are written out with zeros instead of an exponent.
const ListExportNumberCase kListExportNumbers[] = {
    {1234.5, '.', "1234.5"},       {-0.25, '.', "-0.25"},       {1000, '.', "1000"},
    {1234.5, ',', "1234,5"},       {1234.5678, ',', "1234,5678"}, {0, ',', "0"},
    {1e-7, '.', "0.0000001"},      {-1.25e-10, ',', "-0,000000000125"},
    {1.5e20, '.', "150000000000000000000"}, {0.1 + 0.2, '.', "0.3"},
    {-1e-7, ',', "-0,0000001"},    {123456789012345.6, '.', "123456789012346"},
    {0.00012, '.', "0.00012"},
};

TEST_F(ListExportTest, NumbersForFilesKeepEveryDigitWithoutGroupingOrExponent)
{
    for (const ListExportNumberCase& c : kListExportNumbers)
        EXPECT_EQ(Window->SelectResultFrame->FormatNumberForExport(c.Value, c.Separator).toStdString(), c.Text)
            << c.Value;
}

// The C library of a Polish desktop writes "1234,5"; the file holds the separator the user chose.
TEST_F(ListExportTest, NumbersForFilesIgnoreAPolishDesktopLocale)
{
    Testing::TPolishCLocale polish;
    // Without such a locale the loop would merely repeat the test above, so the test reports
    // itself as skipped instead of passed.
    if (!polish.Active())
        GTEST_SKIP() << "no Polish C locale could be had";
    for (const ListExportNumberCase& c : kListExportNumbers)
        EXPECT_EQ(Window->SelectResultFrame->FormatNumberForExport(c.Value, c.Separator).toStdString(), c.Text)
            << c.Value;
}

TEST_F(ListExportTest, CsvFileUnderAPolishDesktopLocaleHoldsTheChosenDecimalSeparator)
{
    Testing::TPolishCLocale polish;
    if (!polish.Active())
        GTEST_SKIP() << "no Polish C locale could be had";
    struct Case {
        int Choice; // "przecinek", "kropka"
        QList<QByteArray> Amounts; // net and gross of the three rows
    };
    // The index picks the separator in the dialog's list. The amounts are in row order, net then
    // gross, so each case has six.
    const Case cases[] = {
        {0, {"1234,5", "1518,44", "0,1", "0,12", "-20,25", "-24,91"}},
        {1, {"1234.5", "1518.44", "0.1", "0.12", "-20.25", "-24.91"}},
    };
    for (const Case& c : cases) {
        TCsvReportWnd* dialog = CsvReportWnd();
        // Each choice gets its own file, kwoty0.csv and kwoty1.csv, so the second pass cannot read
        // what the first one wrote.
        const QString path = Folder.filePath(QStringLiteral("kwoty%1.csv").arg(c.Choice));
        AnswerExport(dialog, path, false);
        // Copied before OnModal is replaced, since the new handler has to call the old one. The
        // settings are made first because the old handler ends by pressing Save.
        const auto answer = Dialogs.OnModal;
        Dialogs.OnModal = [dialog, answer, choice = c.Choice](Vcl::TForm& form) {
            if (&form == dialog) {
                // With a comma between the fields, a decimal comma would be taken for a separator
                // and the split below would cut the amounts in two.
                dialog->RBSemicolon->click();
                dialog->CBDecimalSeparator->setCurrentIndex(choice);
            }
            answer(form);
        };
        Window->ExportCsv();
        QList<QByteArray> amounts;
        for (const QByteArray& line : ListExportFileBytes(path).split('\n')) {
            // Splitting at the line feed leaves a carriage return at the end of the last field,
            // which trimmed removes. The piece after the final line break has one field and is
            // dropped by the size check.
            const QList<QByteArray> fields = line.trimmed().split(';');
            if (fields.size() >= 2)
                amounts << fields[fields.size() - 2] << fields.last();
        }
        EXPECT_EQ(amounts, c.Amounts) << c.Choice;
    }
}

// "Inny:" chosen and a character typed into its field, as the user does on the CSV page: the
// file's fields stand apart by the low 8 bits of that character's code.
TEST_F(ListExportTest, CsvFileWithAnOtherSeparatorTypedByTheUser)
{
    // "ą" is U+0105, whose low 8 bits are 0x05; "|" is 0x7C and fits into 8 bits as it is.
    const struct {
        const char* Typed;
        char Separator;
    } cases[] = {{"|", '|'}, {"ą", '\x05'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        TCsvReportWnd* dialog = CsvReportWnd();
        const QString path = Folder.filePath(QStringLiteral("inny.csv"));
        AnswerExport(dialog, path, false);
        const auto answer = Dialogs.OnModal;
        Dialogs.OnModal = [dialog, answer, typed = QString::fromUtf8(c.Typed)](Vcl::TForm& form) {
            if (&form == dialog) {
                // Typed keys and focusWidget depend on an active window. A failed ASSERT in here
                // leaves just the handler, before it reaches the call that saves.
                form.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
                dialog->PageControl->setCurrentWidget(dialog->TSCSV);
                QApplication::processEvents();
                // The click on "Inny:" sends the focus to its field, which selects its text.
                Testing::ClickThroughWindow(dialog->RBComma);
                // The field's text is selected by now, so the typed character replaces it instead
                // of joining it. Choosing the comma first makes this click a real change in the
                // second pass too, where "Inny:" is still chosen from the first.
                Testing::ClickThroughWindow(dialog->RBOther);
                ASSERT_EQ(QApplication::focusWidget(), dialog->EOther);
                Testing::TypeThroughWindow(&form, typed);
                EXPECT_EQ(dialog->EOther->text(), typed);
            }
            answer(form);
        };
        Window->ExportCsv();
        const QList<QByteArray> lines = ListExportFileBytes(path).split('\n');
        // Guards the access to the first line. Three rows ended by line breaks split into four
        // pieces, the last of them empty.
        ASSERT_GE(lines.size(), 3);
        EXPECT_TRUE(lines[0].startsWith(QByteArray("Kowalski Jan") + c.Separator + "05-03-2026" + c.Separator))
            << lines[0].toStdString();
    }
    // The dialog is the program's one: the next export starts from the comma again.
    TCsvReportWnd* dialog = CsvReportWnd();
    dialog->show();
    // The click below goes through the window, so the dialog has to be on the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    dialog->PageControl->setCurrentWidget(dialog->TSCSV);
    QApplication::processEvents();
    Testing::ClickThroughWindow(dialog->RBComma);
    dialog->hide();
    // The typed character is put back as well, not just the choice of the comma; otherwise the "ą"
    // would stay in the field for whoever opens the dialog next.
    dialog->EOther->setText(QStringLiteral(","));
}

TEST_F(ListExportTest, CsvLinesOfMixedTypesInTheChosenCharset)
{
    // The settings are filled in by hand and given straight to the grid, with no dialog in
    // between. With no column included, all seven are written.
    TSelectResultFrameCsvSettings settings;
    settings.Separator = ';';
    settings.DecimalSeparator = ',';
    settings.DateFormat = "yyyy-mm-dd";
    settings.Charset = 11; // Windows-1250
    settings.WithHeader = true;
    QList<QByteArray> lines;
    Window->SelectResultFrame->WriteCsv(lines, settings);
    // Every column, the hidden id too; the empty date of the store as an empty field; the
    // line break of a note as a space; amounts with every digit.
    const QList<QByteArray> expected = {
        "Id;Nazwa;Data;Zap\xB3" "acono;Uwagi;Netto;Brutto",
        "2147483650;Kowalski Jan;2026-03-05;1;pierwsza druga;1234,5;1518,44",
        "7;Nowakowska \xAF" "aneta;;0;;0,1;0,12",
        "12;Kovalsky \xA3ukasz;2025-12-31;1;zwyk\xB3" "a;-20,25;-24,91",
    };
    EXPECT_EQ(lines, expected);

    // Only the ticked columns; nothing selected with "only selected": the header alone.
    settings.Columns.Include(cName);
    // From here the settings build on the earlier ones: the semicolon and the header stay in force
    // while columns, date form and charset change.
    settings.Columns.Include(cDate);
    settings.DateFormat = "DD.MM.YYYY";
    settings.Charset = TCharsetFrame::UTF8Charset;
    // Emptied before each call so that the comparison sees the lines of that call alone.
    lines.clear();
    Window->SelectResultFrame->WriteCsv(lines, settings);
    // The header and three rows. Index 1 is therefore the first row and index 3 the last, whose Ł
    // takes two bytes in UTF-8.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QByteArray("Kowalski Jan;05.03.2026"));
    EXPECT_EQ(lines[3], QByteArray("Kovalsky \xC5\x81ukasz;31.12.2025"));
    Window->SelectResultFrame->ClearSelection();
    settings.SelectedOnly = true;
    lines.clear();
    Window->SelectResultFrame->WriteCsv(lines, settings);
    EXPECT_EQ(lines, QList<QByteArray>{"Nazwa;Data"});
    // The grid must not stay marked as busy once the writing is over.
    EXPECT_FALSE(Window->SelectResultFrame->Busy);
}

// Only the shown text of a Text cell has its CR LF pairs made spaces (as the grid shows it);
// every other cell keeps its line breaks, and the field that holds one is quoted.
TEST_F(ListExportTest, CsvKeepsTheLineBreaksOfEveryCellButAShownTextCell)
{
    struct Case {
        const char* Type;
        bool Hidden;
        const char* Value;
        QByteArray Written;
    };
    // The second and fourth cases differ just in the kind of break: a lone line feed in a shown
    // Text cell stays and forces quotes, while a CR LF pair becomes one space and needs none. The
    // third shows that hiding the column keeps the pair, and the first that another type does.
    const Case cases[] = {
        {"6", false, "ul. Długa 1\r\nKraków", "\"ul. D\xB3uga 1\r\nKrak\xF3w\""},
        {"10", false, "pierwsza\ndruga", "\"pierwsza\ndruga\""},
        {"10", true, "ukryta\r\nuwaga", "\"ukryta\r\nuwaga\""},
        {"10", false, "widoczna\r\nuwaga", "widoczna uwaga"},
    };
    Datacore::TServerLists lists;
    lists.ColumnNumbers = {"1"};
    lists.Aliases = {"Id"};
    lists.Types = {"3"};
    lists.Values = {"1"};
    // SetUp hid the id. It is shown here so that the column of the third case is the sole hidden
    // one.
    Window->SelectResultFrame->HiddenColumns.Clear();
    int column = 1;
    for (const Case& c : cases) {
        // Raised before use: column 1 is the id, so the cases take columns 2 to 5.
        ++column;
        lists.ColumnNumbers << QByteArray::number(column);
        lists.Aliases << "Pole" + QByteArray::number(column);
        lists.Types << c.Type;
        lists.Values << "";
        if (c.Hidden)
            Window->SelectResultFrame->HiddenColumns.Include(column);
    }
    Link.Answer = lists;
    Window->RunQuery();
    // The store's lists bring whole CR LF pairs; each cell holds what its case gives.
    TSelectRecord* row = Window->Query->GetResult()->GetRecord(0);
    for (size_t i = 0; i < std::size(cases); ++i)
        row->GetField(unsigned(i) + 1)->SetValue(QString::fromUtf8(cases[i].Value));
    Window->FillResult();
    TSelectResultFrameCsvSettings settings;
    settings.Separator = ';';
    settings.DecimalSeparator = ',';
    settings.DateFormat = "yyyy-mm-dd";
    settings.Charset = 11; // Windows-1250
    settings.WithHeader = false;
    QList<QByteArray> lines;
    Window->SelectResultFrame->WriteCsv(lines, settings);
    // One entry is one record, not one line of text: the breaks inside the quoted fields do not
    // split it.
    ASSERT_EQ(lines.size(), 1);
    // A plain split is enough because none of the values contains a semicolon. The id comes first,
    // so five fields are expected for four cases.
    const QList<QByteArray> fields = lines[0].split(';');
    ASSERT_EQ(fields.size(), qsizetype(std::size(cases)) + 1);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(fields[qsizetype(i) + 1], cases[i].Written) << cases[i].Value;
}

// The date pattern is the user's choice as the date functions read it: "/" stands for the
// regional date separator, the dot of the Polish settings.
TEST_F(ListExportTest, CsvDatesTakeTheRegionalDateSeparatorForTheSlashOfThePattern)
{
    TCsvReportWnd* dialog = CsvReportWnd();
    const QString path = Folder.filePath(QStringLiteral("daty.csv"));
    AnswerExport(dialog, path, false);
    const auto answer = Dialogs.OnModal;
    // Chooses the separator and the date pattern first, then hands over to the handler from
    // AnswerExport, which saves.
    Dialogs.OnModal = [dialog, answer](Vcl::TForm& form) {
        if (&form == dialog) {
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            dialog->PageControl->setCurrentWidget(dialog->TSCSV);
            QApplication::processEvents();
            Testing::ClickThroughWindow(dialog->RBSemicolon);
            dialog->DateFormatFrame->CBDateFormat->setCurrentIndex(
                dialog->DateFormatFrame->CBDateFormat->findText(QStringLiteral("DD/MM/RRRR")));
        }
        answer(form);
    };
    Window->ExportCsv();
    QList<QByteArray> dates;
    // The first field alone would not do as a test for a row, so lines with a single field, such
    // as the piece after the last break, are passed over. An empty date still counts and gives the
    // empty second entry.
    for (const QByteArray& line : ListExportFileBytes(path).split('\n'))
        if (const QList<QByteArray> fields = line.split(';'); fields.size() > 1)
            dates << fields[1]; // the name, then the date: the id is hidden
    EXPECT_EQ(dates, (QList<QByteArray>{"05.03.2026", "", "31.12.2025"}));
}

TEST_F(ListExportTest, CsvFileEndsEveryLineWithCrLfAndHasNoBom)
{
    TCsvReportWnd* dialog = CsvReportWnd();
    const QString path = Folder.filePath(QStringLiteral("lista.csv"));
    AnswerExport(dialog, path, false);
    Window->ExportCsv();
    const QByteArray bytes = ListExportFileBytes(path);
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Equal counts of pairs and of line feeds show that no line ends in a bare line feed and that
    // the break inside a note did not reach the file.
    EXPECT_EQ(bytes.count("\r\n"), 3); // three rows, no header
    EXPECT_EQ(bytes.count('\n'), 3);
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Zestawienie zostało pomyślnie zapisane."));
}

TEST_F(ListExportTest, AFailedWriteLeavesNoFileAndShowsTheErrorAsItIsNotTheNotice)
{
    // The export chosen from the keyboard while the list is the active window; the write's
    // error, as the file layer words it for that path, reaches the application's error box.
    const QString path = Folder.filePath(QStringLiteral("brak/lista.xls"));
    QString expected;
    // Makes the same write directly to learn the wording of its error, so the test does not depend
    // on how the system phrases it.
    ASSERT_FALSE(Platform::WriteFileAtomic(path, QByteArray("x"), Platform::FileKind::UserNamed, &expected));
    // The action gets a shortcut for this test, and the key below then starts the export through
    // the active window, as a command given by the user.
    Window->AXls->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_E));
    Window->show();
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    AnswerExport(XlsReportWnd(), path, false);
    Testing::KeyThroughWindow(Window.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Dialogs.Modal, QStringList({XlsReportWnd()->Name()}));
    EXPECT_FALSE(QFile::exists(path));
    // A single box means the notice of success did not appear beside the error.
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, expected);
}

TEST_F(ListExportTest, SpreadsheetStartsWithBomAndWritesDatesInItsOwnForm)
{
    const QString path = Folder.filePath(QStringLiteral("lista.xls"));
    AnswerExport(XlsReportWnd(), path, false);
    Window->ExportXls();
    const QByteArray bytes = ListExportFileBytes(path);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // The first three bytes are the byte order mark, already checked above; the reader gets what
    // follows it.
    QXmlStreamReader xml(bytes.mid(3));
    QStringList cells;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Data"))
            cells << xml.readElementText();
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The heading row without the hidden id, then the rows.
    ASSERT_EQ(cells.size(), 4 * 6);
    EXPECT_EQ(cells.mid(0, 6), (QStringList{"Nazwa", "Data", "Zapłacono", "Uwagi", "Netto", "Brutto"}));
    EXPECT_EQ(cells[7], QStringLiteral("2026-03-05T00:00:00.000"));
    EXPECT_EQ(cells[10], QStringLiteral("1234.5"));
    EXPECT_EQ(cells[13], QString()); // the store's empty date

    // "Tylko zaznaczone" with nothing selected: the heading row alone.
    Window->SelectResultFrame->ClearSelection();
    // The handler is installed anew to tick the selected rows instead of all. The export goes to
    // the same path, so the file read afterwards is the second one.
    AnswerExport(XlsReportWnd(), path, true);
    Window->ExportXls();
    const QByteArray only = ListExportFileBytes(path);
    EXPECT_EQ(only.count("<Row"), 1);
}

TEST_F(ListExportTest, HtmlFileStartsWithItsTextAndHoldsTheGridTexts)
{
    const QString path = Folder.filePath(QStringLiteral("lista.html"));
    AnswerExport(HtmlReportWnd(), path, false);
    Window->ExportHtml();
    const QByteArray bytes = ListExportFileBytes(path);
    // The text begins at the first byte, with no byte order mark, unlike the spreadsheet file.
    EXPECT_TRUE(bytes.startsWith("<?xml")) << bytes.left(20).toStdString();
    EXPECT_FALSE(bytes.contains("2147483650")); // the hidden id
    EXPECT_TRUE(bytes.contains("Kowalski Jan"));
    EXPECT_FALSE(bytes.contains("2026-03-05")); // the grid's own date text instead
}

TEST_F(ListExportTest, TableFollowsTheGridColumnsWidthsAndAlignments)
{
    TTableScriptParams table;
    QStringList fields;
    Window->SelectResultFrame->SetColumnWidthFractions(nullptr);
    Window->BuildTableParams(table, fields, nullptr);
    EXPECT_EQ(table.ColCount, 6u);
    // The cell texts are one flat list, the heading included: four rows of six.
    EXPECT_EQ(fields.size(), 4 * 6);
    EXPECT_TRUE(table.HasHeadingRow);
    EXPECT_EQ(table.Title, QByteArray("Kontrahenci pr\xF3" "bni"));
    std::vector<double> fractions;
    Window->SelectResultFrame->GetColumnWidthFractions(fractions);
    // The grid may have no widths to give. The table must then carry neither widths nor
    // alignments; otherwise it carries one of each per column.
    if (fractions.empty()) {
        EXPECT_TRUE(table.ColWidths.empty());
        EXPECT_TRUE(table.ColAligns.empty());
    } else {
        ASSERT_EQ(table.ColWidths.size(), 6u);
        EXPECT_DOUBLE_EQ(table.ColWidths[0], fractions[0]);
        // The date is the second visible column and keeps the type number 8 in the table.
        EXPECT_EQ(table.ColTypes[1], 8u);
        std::vector<Vcl::TAlignment> alignments;
        Window->SelectResultFrame->GetColumnAlignments(alignments);
        ASSERT_GE(alignments.size(), 6u);
        // Indexed by the alignment, whose VCL order is left, right, centre. The table numbers the
        // last two the other way round, so right (1) becomes 2 and centre (2) becomes 1.
        const quint32 codes[] = {0, 2, 1}; // left, right, centre as the table codes them
        for (size_t k = 0; k < 6; ++k)
            EXPECT_EQ(table.ColAligns[k], codes[alignments[k]]) << k;
    }
}

TEST_F(ListExportTest, PreviewClosedWithoutPrintingShowsThePrintDialogAgain)
{
    TFakePrintingServices printing;
    TPrintReportWnd* dialog = PrintReportWnd();
    // A queue of the buttons to press, one for each time the dialog appears. Once it is empty the
    // dialog is closed, which keeps a dialog that comes back from looping without end.
    QList<Vcl::TButton*> presses = {dialog->BPreview, dialog->BPrint};
    int shown = 0;
    // Captured by reference so that the queue refilled below is seen by the same handler.
    Dialogs.OnModal = [&](Vcl::TForm& form) {
        if (&form != dialog)
            return;
        ++shown;
        (presses.isEmpty() ? dialog->BClose : presses.takeFirst())->click();
    };
    Window->PrintList();
    // Shown once for the preview and a second time when the preview is left; the second press
    // prints, and the dialog does not return.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(printing.Previewed.size(), 1);
    ASSERT_EQ(printing.Printed.size(), 1);
    EXPECT_TRUE(printing.Printed[0].join(QString()).contains(QStringLiteral("Kowalski Jan")));

    // A preview, then the dialog is cancelled: nothing more is printed.
    presses = {dialog->BPreview};
    Window->PrintList();
    // The fake's lists go on growing over both runs: the preview makes two, while the printed
    // count stays at the one from before.
    EXPECT_EQ(printing.Previewed.size(), 2);
    EXPECT_EQ(printing.Printed.size(), 1);
}

TEST_F(ListExportTest, AWindowWithoutAPrintDialogPrintsAtOnceAndOneWithItsOwnDialogsShowsThem)
{
    TFakePrintingServices printing;
    // With no dialog to ask, the list goes straight to the printer, as the empty list of modal
    // forms confirms.
    Window->PrintReportWnd = nullptr;
    Window->PrintList();
    EXPECT_TRUE(Dialogs.Modal.isEmpty());
    ASSERT_EQ(printing.Printed.size(), 1);
    EXPECT_TRUE(printing.Printed[0].join(QString()).contains(QStringLiteral("Kowalski Jan")));

    // A descendant's own CSV dialog is the one asked, not the program's.
    TCsvReportWnd own;
    Window->CsvReportWnd = &own;
    const Vcl::TForm* shown = nullptr;
    // Notes which form was shown and presses nothing, so no file is written.
    Dialogs.OnModal = [&](Vcl::TForm& form) { shown = &form; };
    Window->ExportCsv();
    EXPECT_EQ(shown, &own);
}

// The column boxes stand in the tab order where their group does: after the range and before
// the target file or the buttons below them.
TEST_F(ListExportTest, TabGoesFromTheRangeThroughTheColumnsToWhatLiesBelow)
{
    TFakePrintingServices printing;
    struct Case {
        Vcl::TAction* Command;
        TExportReportBaseWnd* Dialog;
        QWidget* Below;
    };
    // A null Below means that the stop after the columns is no particular widget, just some button
    // lying on the dialog's panel.
    const Case cases[] = {
        {Window->AHtml, HtmlReportWnd(), HtmlReportWnd()->EFile},
        {Window->APrint, PrintReportWnd(), nullptr}, // a button of the panel
    };
    for (const Case& c : cases) {
        QStringList walked;
        QWidget* last = nullptr;
        Dialogs.OnModal = [&](Vcl::TForm& form) {
            if (&form != c.Dialog)
                return;
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            // Puts the focus on the title field, so that counting the Tab presses starts from a
            // known place.
            Testing::ClickThroughWindow(c.Dialog->ETitle);
            // Eight presses: one to the range, six through the columns and one to what lies below,
            // which stays in `last`.
            for (int i = 0; i < 8; ++i) {
                Testing::KeyThroughWindow(&form, Qt::Key_Tab);
                last = QApplication::focusWidget();
                auto* button = qobject_cast<QAbstractButton*>(last);
                // Buttons are noted by their visible text, other widgets by object name, so a
                // failure message can be read.
                walked << (button ? button->text() : last->objectName());
            }
            // Leaves the dialog without saving or printing.
            Testing::KeyThroughWindow(&form, Qt::Key_Escape);
        };
        c.Command->Execute();
        EXPECT_EQ(walked.mid(0, 7), QStringList({"Wszystkie widoczne", "Nazwa", "Data", "Zapłacono", "Uwagi",
                                                 "Netto", "Brutto"}))
            << c.Dialog->Name().toStdString();
        if (c.Below)
            EXPECT_EQ(last, c.Below);
        else
            EXPECT_TRUE(last && qobject_cast<QAbstractButton*>(last) && last->parentWidget() == c.Dialog->ButtonsPanel)
                << walked.join(u'|').toStdString();
    }
}

TEST_F(ListExportTest, ListPreviewsAreScreenPreviewsUnlessTheWindowAsksForPrecision)
{
    TFakePrintingServices printing;
    // Set to the opposite of what is expected, so the check below passes only if the preview
    // really writes the value.
    printing.PreviewPrecise = true;
    Window->PreviewList();
    ASSERT_EQ(printing.Previewed.size(), 1);
    EXPECT_FALSE(printing.PreviewPrecise);

    Window->PrecisePreview = true;
    Window->PreviewList();
    ASSERT_EQ(printing.Previewed.size(), 2);
    EXPECT_TRUE(printing.PreviewPrecise);
}

TEST_F(ListExportTest, LandscapePdfLaysTheTableOutAcrossTheSheet)
{
    TFakePrintingServices printing;
    printing.PdfRuns = true;
    // The setting belongs to the program and not to this window, so it is switched back right
    // after the export, before any check can end the test early.
    Objectlistbaseform::SetPdfLandscape(true);
    const QString path = Folder.filePath(QStringLiteral("lista.pdf"));
    AnswerExport(PdfReportWnd(), path, false);
    Window->ExportPdf();
    Objectlistbaseform::SetPdfLandscape(false);
    ASSERT_EQ(printing.PdfWritten, QStringList{path});
    EXPECT_EQ(printing.LastPdfParams.Orientation, 1);
    // The page size stays that of an upright A4 sheet, 210 by 297, with the orientation given
    // beside it. Just the markup carries the turned sizes, 297 mm wide and 210 mm high.
    EXPECT_EQ(printing.LastPdfParams.PageWidth, 210u);
    EXPECT_EQ(printing.LastPdfParams.PageHeight, 297u);
    EXPECT_TRUE(ListExportFileBytes(path).contains("width=\"297mm\" height=\"210mm\""));

    // Where PDF files cannot be made the user is told and no dialog is shown.
    printing.PdfRuns = false;
    // Forgets the dialog of the first export, so the check afterwards speaks of the second alone.
    Dialogs.Modal.clear();
    Window->ExportPdf();
    EXPECT_TRUE(Dialogs.Modal.isEmpty());
    EXPECT_EQ(Dialogs.Boxes.last().Text,
              QStringLiteral("Ta funkcja nie jest dostępna w systemach operacyjnych wcześniejszych niż Windows XP."));
}

TEST_F(ListExportTest, LandscapePdfFileIsALandscapeA4Sheet)
{
    TListRealPrinting printing;
    Objectlistbaseform::SetPdfLandscape(true);
    const QString path = Folder.filePath(QStringLiteral("lista.pdf"));
    AnswerExport(PdfReportWnd(), path, false);
    Window->ExportPdf();
    Objectlistbaseform::SetPdfLandscape(false);
    const QString info = Testing::RunPdfTool(QStringLiteral("pdfinfo"), {path});
    // A4 lying down is 297 / 25.4 * 72 = 841.89 points by 595.28. The pattern takes 841 or 842
    // with or without decimals, since the tool may print the width exactly or rounded.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();
    // The "-" makes the tool write the text to its standard output instead of to a file.
    const QString text = Testing::RunPdfTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Kowalski Jan"))) << text.toStdString();
}

} // namespace

namespace {

// A data server whose loads only count: the objects output here need no stored data.
class TOutputLink : public TQueryLink {
public:
    // Leaves the object as it is and notes the mode, so the length of the list is the number of
    // loads.
    void LoadObject(TBasicDataObject&, unsigned mode) override { Loads << mode; }
    QList<unsigned> Loads;
};

// A list whose every object is printed as one line and saved as "Faktura" in one folder.
class TOutputListWnd : public TSampleListWnd {
public:
    TBasicDataObject* CreateOutputObject(TSelectRecord*) override { return new Qmdataspace::TCustomer; }
    // Refuses no object and gives each the same name, which is what makes the file names collide.
    // The callback runs first, before the document is built or signed.
    bool CanOutputObject(TBasicDataObject*, QString& name) override
    {
        name = QStringLiteral("Faktura");
        if (OnObject)
            OnObject();
        return true;
    }
    void BuildObjectDocument(TBasicDataObject*, QStringList& lines) override
    {
        if (RealDocument)
            lines = Outputtest::PagesMarkup(1);
        else
            lines << QStringLiteral("<p>F</p>");
    }
    void GetOutputFileName(TBasicDataObject*, QString& folder, QString& name) override
    {
        // The name comes without an extension; ".pdf" and any number in brackets are added by the
        // caller.
        folder = Folder;
        name = QStringLiteral("Faktura");
    }
    QString Folder;
    // Told as each object's output begins.
    std::function<void()> OnObject;
    // A document the real renderer can lay out.
    bool RealDocument = false;
};

// Drives the output of single objects with fake printing services and recorded dialogs. The three
// sample rows are all selected, so a run over the selection handles three objects.
class ObjectOutputTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        Link.Answer = SampleLists(SampleRows());
        Window = std::make_unique<TOutputListWnd>();
        Window->Folder = Folder.path();
        Window->RunQuery();
        Window->FillResult();
        Window->SelectResultFrame->SelectAll();
        Certificate = Folder.filePath(QStringLiteral("podpis.pfx"));
        // Creates an empty file under the certificate's name. Its content plays no part in the
        // tests on the fake services; the test with real signing makes its own certificates.
        QFile file(Certificate);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The user names the certificate in the list's signature dialog and goes on.
        Dialogs.OnModal = [this](Vcl::TForm& form) {
            // The form is recognised by its type. Other forms are left unanswered.
            if (auto* signature = dynamic_cast<TDigitalSignatureWnd*>(&form)) {
                signature->ECertificateFile->setText(Certificate);
                Testing::ClickThroughWindow(signature->BNext);
            }
        };
        // The password the fake gives when asked; it comes back in the parameters of each signing.
        Printing.PasswordTyped = QStringLiteral("tajne");
    }
    void TearDown() override
    {
        // The window goes first, while the services and the link it uses are still there.
        Window.reset();
        WindowTestFixture::TearDown();
    }
    QString Pdf(const char* name) const { return Folder.filePath(QString::fromUtf8(name)); }
    QTemporaryDir Folder;
    TOutputLink Link;
    TRecordingDialogService Dialogs;
    TFakePrintingServices Printing;
    std::unique_ptr<TOutputListWnd> Window;
    QString Certificate;
};

TEST_F(ObjectOutputTest, ObjectsNamedAlikeGetNumberedFilesAndThePasswordIsAskedOnce)
{
    // The first argument restricts the run to the selected rows, the second chooses PDF files over
    // printing, and the third has the files signed.
    Window->PrintSelectedObjects(true, true, true);
    // The number starts at 1 with the second object of a name; the first keeps the plain name.
    EXPECT_EQ(Printing.PdfWritten, (QStringList{Pdf("Faktura.pdf"), Pdf("Faktura (1).pdf"), Pdf("Faktura (2).pdf")}));
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    EXPECT_EQ(Printing.PasswordPrompts, 1);
    ASSERT_EQ(Printing.Signed.size(), 3);
    EXPECT_EQ(Printing.Signed[2].InputFileName, Pdf("Faktura (2).pdf"));
    // Input and output are the same path: the file is signed in place.
    EXPECT_EQ(Printing.Signed[2].OutputFileName, Pdf("Faktura (2).pdf"));
    EXPECT_EQ(Printing.Signed[2].SignatureFieldName, QStringLiteral("Digital signature"));
    // One load for each object, all in mode 0.
    EXPECT_EQ(Link.Loads, (QList<unsigned>{0, 0, 0}));
    // A finished run has to clear its mark and enable the window again, or the list would stay
    // unusable.
    EXPECT_FALSE(Window->Outputting);
    EXPECT_TRUE(Window->isEnabled());
}

TEST_F(ObjectOutputTest, AnObjectWithoutAFolderIsWrittenInTheRootFolder)
{
    Window->Folder.clear();
    Printing.PdfWriteFails = true; // nothing lands in the root folder of the machine running the test
    Window->SelectResultFrame->SelectOnlyRowAt(0);
    Window->PrintSelectedObjects(true, true, false);
    // The fake lists each path it is asked to write, even when the write fails, so the path can be
    // checked without a file.
    EXPECT_EQ(Printing.PdfAsked, QStringList{QStringLiteral("/Faktura.pdf")});
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
}

TEST_F(ObjectOutputTest, AFileLeftFromBeforeIsReplacedOnlyAfterYes)
{
    QFile old(Pdf("Faktura.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stary");
    old.close();
    Dialogs.BoxAnswer = Vcl::IDNO;
    Window->PrintSelectedObjects(false, true, false);
    // Three objects but one question: a No at the first ends the run, so nothing is written and
    // the numbered names are not reached.
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text,
              QStringLiteral("Plik %1 już istnieje; czy na pewno chcesz go nadpisać?").arg(Pdf("Faktura.pdf")));
    // Only the Yes and No buttons: the question carries no icon.
    EXPECT_EQ(Dialogs.Boxes[0].Flags, unsigned(Vcl::MB_YESNO));
    EXPECT_TRUE(Printing.PdfWritten.isEmpty());
    EXPECT_EQ(ListExportFileBytes(Pdf("Faktura.pdf")), QByteArray("stary"));

    Dialogs.BoxAnswer = Vcl::IDYES;
    Window->PrintSelectedObjects(false, true, false);
    // Just "Faktura.pdf" was there from before, and the numbered files are new. After Yes all
    // three are written.
    EXPECT_EQ(Printing.PdfWritten.size(), 3);
    EXPECT_NE(ListExportFileBytes(Pdf("Faktura.pdf")), QByteArray("stary"));
}

TEST_F(ObjectOutputTest, SigningErrorsOfferAbortRetryAndIgnore)
{
    Printing.SignError = QStringLiteral("Nieprawidłowe hasło certyfikatu.");
    struct Case {
        int Answer;
        int Written;
    };
    // The file is written before it is signed, so the failing object counts as written. Ignore
    // goes on to all three objects, with one box each; Abort stops after the first.
    for (const Case& c : {Case{Vcl::IDIGNORE, 3}, Case{Vcl::IDABORT, 1}}) {
        SCOPED_TRACE(c.Answer);
        // Files of the earlier pass would bring up the question about overwriting and spoil the
        // count of boxes. The pattern spares the certificate, which ends in .pfx.
        for (const QString& name : QDir(Folder.path()).entryList({QStringLiteral("*.pdf")}))
            QFile::remove(Folder.filePath(name));
        Printing.PdfWritten.clear();
        Dialogs.Boxes.clear();
        Dialogs.BoxAnswer = c.Answer;
        Window->PrintSelectedObjects(true, true, true);
        EXPECT_EQ(Printing.PdfWritten.size(), c.Written);
        ASSERT_EQ(Dialogs.Boxes.size(), c.Written);
        EXPECT_EQ(Dialogs.Boxes[0].Text, Printing.SignError);
        EXPECT_EQ(Dialogs.Boxes[0].Flags, unsigned(Vcl::MB_ABORTRETRYIGNORE | Vcl::MB_ICONERROR));
    }
}

TEST_F(ObjectOutputTest, RetryAfterASigningErrorSignsTheSameFileAgainWithAnyKeptPassword)
{
    // The first box is answered Retry, and by then the cause is gone.
    class TRetryOnce : public TRecordingDialogService {
    public:
        int MessageBox(const QString& text, const QString& caption, unsigned flags) override
        {
            // The base class still records the box, so the test can count it; its own answer is
            // dropped in favour of Retry.
            TRecordingDialogService::MessageBox(text, caption, flags);
            Fake->SignError.clear();
            return Vcl::IDRETRY;
        }
        TFakePrintingServices* Fake = nullptr;
    } dialogs;
    dialogs.Fake = &Printing;
    // The new service takes over the handler that fills in the certificate, without which the
    // signature dialog would go unanswered.
    dialogs.OnModal = Dialogs.OnModal;
    struct Case {
        int FailingObject;
        const char* File;
        int Prompts;
    };
    // Failing at the first object no signing has succeeded yet, so no password is kept and the
    // retry asks for it; failing at the second, the password kept from the first signs the retry
    // and the third object without a question.
    for (const Case& c : {Case{1, "Faktura.pdf", 2}, Case{2, "Faktura (1).pdf", 1}}) {
        SCOPED_TRACE(c.FailingObject);
        for (const QString& name : QDir(Folder.path()).entryList({QStringLiteral("*.pdf")}))
            QFile::remove(Folder.filePath(name));
        // A password kept from the earlier pass would save a question and change the number of
        // prompts.
        Printing.Remembered.ForgetPassword();
        Printing.PdfWritten.clear();
        Printing.Signed.clear();
        Printing.PasswordPrompts = 0;
        dialogs.Boxes.clear();
        int objects = 0;
        // Raises the error as the chosen object begins, so the objects before it are signed
        // without trouble.
        Window->OnObject = [&] {
            if (++objects == c.FailingObject)
                Printing.SignError = QStringLiteral("Nie można otworzyć pliku certyfikatu.");
        };
        Window->PrintSelectedObjects(true, true, true);
        ASSERT_EQ(dialogs.Boxes.size(), 1);
        EXPECT_EQ(Printing.PdfWritten.size(), 3);
        // Three objects and one failed attempt. The failure stands at FailingObject - 1 and its
        // retry right behind: for 2, entries 1 and 2 both name "Faktura (1).pdf".
        ASSERT_EQ(Printing.Signed.size(), 4);
        EXPECT_EQ(Printing.Signed[c.FailingObject - 1].InputFileName, Pdf(c.File));
        EXPECT_EQ(Printing.Signed[c.FailingObject].InputFileName, Pdf(c.File));
        EXPECT_EQ(Printing.PasswordPrompts, c.Prompts);
        for (const TPDFSignatureParams& signing : Printing.Signed)
            EXPECT_EQ(signing.PFXPassword, QStringLiteral("tajne"));
    }
    // The callback refers to locals of this test, while the window lives on until TearDown.
    Window->OnObject = nullptr;
}

TEST_F(ObjectOutputTest, ProgressNamesEachObjectAndAbortStopsAfterIt)
{
    // Records the steps; with `AbortAt` it presses "Przerwij" when that object is named.
    class TRecordingProgress : public TProgressWnd {
    public:
        void SetMessage(const QString& message) override
        {
            TProgressWnd::SetMessage(message);
            Messages << message;
            // Compared after the message is added, so AbortAt counts from 1, and its default of 0
            // matches nothing.
            if (Messages.size() == AbortAt)
                BAbort->click();
        }
        void SetPosition(int position) override
        {
            TProgressWnd::SetPosition(position);
            Positions << position;
        }
        QStringList Messages;
        QList<int> Positions;
        qsizetype AbortAt = 0;
    };
    TRecordingProgress progress;
    Window->PdfProgressWnd = &progress;
    Window->PrintSelectedObjects(true, true, false);
    // Reset clears the message and the bar first.
    EXPECT_EQ(progress.Messages, (QStringList{QString(), QStringLiteral("Faktura"), QStringLiteral("Faktura"),
                                              QStringLiteral("Faktura")}));
    // The bar moves as each object is done, in whole percent rounded down: 100 / 3 is 33, 200 / 3
    // is 66, and the third gives 100.
    EXPECT_EQ(progress.Positions, (QList<int>{0, 33, 66, 100}));
    EXPECT_FALSE(progress.isVisible());

    progress.Messages.clear();
    progress.Positions.clear();
    progress.AbortAt = 2; // at the first object
    Printing.PdfWritten.clear();
    // Cleared so that the second run meets no question about overwriting.
    for (const QString& name : QDir(Folder.path()).entryList({QStringLiteral("*.pdf")}))
        QFile::remove(Folder.filePath(name));
    Window->PrintSelectedObjects(true, true, false);
    // The object being handled when the button is pressed is still finished; the next one is not
    // begun, so no third message comes.
    EXPECT_EQ(Printing.PdfWritten.size(), 1);
    EXPECT_EQ(progress.Messages.size(), 2);
    // The progress window is a local that dies before the list does, so the list must let go of
    // it.
    Window->PdfProgressWnd = nullptr;
}

TEST_F(ObjectOutputTest, TheProgressWindowStandsInTheMiddleOfTheDesktopWhereverTheListIs)
{
    // Where the window stood each time it named an object.
    class TPlacedProgress : public TProgressWnd {
    public:
        void SetMessage(const QString& message) override
        {
            TProgressWnd::SetMessage(message);
            // Leaves out messages set while the window is hidden, so one place is kept for each of
            // the three objects.
            if (isVisible())
                Placed << frameGeometry();
        }
        QList<QRect> Placed;
    };
    Window->show();
    // The list stands near a corner, so a progress window centred on it would miss the expected
    // place.
    Window->setGeometry(20, 30, 500, 300);
    QApplication::processEvents();
    TPlacedProgress progress;
    Window->PdfProgressWnd = &progress;
    Window->PrintSelectedObjects(true, true, false);
    Window->PdfProgressWnd = nullptr;
    ASSERT_EQ(progress.Placed.size(), 3);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // Both halves are rounded down separately. On a desktop of 1920 by 1080 starting at 0, a
    // window of 400 by 200 belongs at 960 - 200 = 760 and 540 - 100 = 440.
    for (const QRect& placed : progress.Placed)
        EXPECT_EQ(placed.topLeft(), QPoint(desktop.width() / 2 + desktop.left() - placed.width() / 2,
                                           desktop.height() / 2 + desktop.top() - placed.height() / 2))
            << placed.x() << "," << placed.y();
}

TEST_F(ObjectOutputTest, SignedFilesOfObjectsNamedAlikePassPdfsigWithThePasswordAskedOnce)
{
    QTemporaryDir certificates;
    const Signtest::TTestCertificates store = Signtest::MakeTestCertificates(certificates.path());
    // Puts the real services in place of the fixture's fake ones until the test ends.
    TListRealPrinting printing;
    // The real renderer needs a document it can lay out, which the one-line paragraph of the other
    // tests is not meant to be.
    Window->RealDocument = true;
    int prompts = 0;
    // Replaces the handler from SetUp, because here the password is asked for in a window of its
    // own, which is answered and counted too.
    Dialogs.OnModal = [&](Vcl::TForm& form) {
        if (auto* signature = dynamic_cast<TDigitalSignatureWnd*>(&form)) {
            signature->ECertificateFile->setText(store.Store);
            signature->BNext->click();
        } else if (auto* password = dynamic_cast<TCertificatePasswordWnd*>(&form)) {
            ++prompts;
            password->EPassword->setText(Signtest::kStorePassword);
            password->BOK->click();
        }
    };
    Window->PrintSelectedObjects(true, true, true);
    // No box is expected, so each one becomes a failure that carries its text and tells why the
    // output stopped.
    for (const auto& box : Dialogs.Boxes)
        ADD_FAILURE() << box.Text.toStdString();
    EXPECT_EQ(prompts, 1);
    for (const char* name : {"Faktura.pdf", "Faktura (1).pdf", "Faktura (2).pdf"}) {
        SCOPED_TRACE(name);
        const QString report = Testing::RunPdfTool(QStringLiteral("pdfsig"), {Pdf(name)});
        EXPECT_TRUE(report.contains(QStringLiteral("Signature Validation: Signature is Valid."))) << report.toStdString();
        // The signature has to cover the whole file, not just be valid for a part of it.
        EXPECT_TRUE(report.contains(QStringLiteral("Total document signed"))) << report.toStdString();
    }
    // The real services outlive this test, and with them the password they keep.
    PrintOutputServices().RememberedCertificate().ForgetPassword();
}

TEST_F(ObjectOutputTest, WithSelectedOnlyAndNoSelectionNothingIsOutput)
{
    Window->SelectResultFrame->ClearSelection();
    Window->PrintSelectedObjects(true, false, false);
    EXPECT_TRUE(Printing.Printed.isEmpty());
    // With the first argument false the selection is not looked at, so all three rows are printed
    // although none is selected.
    Window->PrintSelectedObjects(false, false, false);
    EXPECT_EQ(Printing.Printed.size(), 3);
}

} // namespace
