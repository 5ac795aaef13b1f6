// The report, the confirmation view and the tax-office frame on their own.
#include "jpkwindowstest.h"

#include "jpk/jpkvat_v3_0.h"
#include "gui/lists/listviewex.h"
#include "jpk/windows/jpkexecutionreportwnd.h"
#include "jpk/windows/jpkvatgui.h"
#include "jpk/windows/jpktaxofficeframe.h"
#include "jpk/windows/jpkworkflow.h"
#include "jpk/windows/jpkxmlconfirmwnd.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/image.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/stdctrls.h"
#include "xml/xsdattribute.h"
#include "xml/xsdelement.h"
#include "xml/xsdstructure.h"
#include "xml/xsdvalue.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QUrl>

using namespace Jpkwndtest;

namespace {

using JpkWindowsTest = JpkWindowsFixture;

TEST_F(JpkWindowsTest, ReportRowsAlternateAndAreIndentedByTheirHeight)
{
    TJpkExecutionReportWnd report;
    EXPECT_EQ(report.RowHeight(), Vcl::ScreenPixelsPerInch() * 36 / 96);
    const QStringList lines = {QStringLiteral("Pierwszy wiersz & znak"), QStringLiteral("Drugi"),
                               QStringLiteral("Trzeci")};
    report.Errors = &lines;
    report.ShowErrors();
    report.resize(700, 400);
    report.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(report.ShownLines(), lines);
    TListViewEx* list = report.ErrorsList;
    EXPECT_EQ(list->visualRect(list->model()->index(0, 0)).height(), report.RowHeight());
    EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QImage shot = list->viewport()->grab().toImage();
    const int x = report.ColumnWidth() - 4; // within the only column
    const int h = report.RowHeight();
    EXPECT_EQ(shot.pixelColor(x, h / 2).name(), QStringLiteral("#ffffff"));
    EXPECT_EQ(shot.pixelColor(x, h + h / 2).name(), QStringLiteral("#f2f9ff"));
    EXPECT_EQ(shot.pixelColor(x, 2 * h + h / 2).name(), QStringLiteral("#ffffff"));
    // The text begins one row height from the left: nothing is drawn before it.
    bool inkBefore = false;
    for (int px = 0; px < h - 1; ++px)
        inkBefore = inkBefore || shot.pixelColor(px, h / 2).name() != QStringLiteral("#ffffff");
    EXPECT_FALSE(inkBefore);
    // A selected row is blue.
    list->setCurrentIndex(list->model()->index(1, 0));
    const QImage selected = list->viewport()->grab().toImage();
    EXPECT_EQ(selected.pixelColor(x, h + h / 2).name(), QStringLiteral("#005bae"));
    // Showing again replaces the rows; no lines, no rows.
    report.Errors = nullptr;
    report.ShowErrors();
    EXPECT_TRUE(report.ShownLines().isEmpty());
    report.hide();
}

// A screen of 96 and one of 120 pixels per inch: rows 36 and 45 pixels high, the text as far
// from the row's left edge; the panels and buttons as designed.
TEST_F(JpkWindowsTest, ReportRowsFollowTheScreensPixelsPerInch)
{
    struct Case {
        int ppi;
        int rowHeight;
    };
    for (const Case c : {Case{96, 36}, Case{120, 45}}) {
        SCOPED_TRACE(c.ppi);
        Vcl::SetScreenPixelsPerInch(c.ppi);
        TJpkExecutionReportWnd report;
        const QStringList lines = {QStringLiteral("Pierwszy"), QStringLiteral("Drugi")};
        report.Errors = &lines;
        report.ShowErrors();
        report.resize(700, 400);
        report.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(report.RowHeight(), c.rowHeight);
        TListViewEx* list = report.ErrorsList;
        EXPECT_EQ(list->visualRect(list->model()->index(1, 0)).height(), c.rowHeight);
        // Ink only from one row height on.
        const QImage shot = list->viewport()->grab().toImage();
        int firstInk = -1;
        for (int px = 0; px < shot.width() && firstInk < 0; ++px) {
            for (int py = 0; py < c.rowHeight && firstInk < 0; ++py) {
                if (shot.pixelColor(px, py).name() != QStringLiteral("#ffffff"))
                    firstInk = px;
            }
        }
        EXPECT_GE(firstInk, c.rowHeight);
        EXPECT_LT(firstInk, c.rowHeight + 10);
        EXPECT_EQ(report.TopPanel->height(), std::max(Vcl::ScaleFrom120Ppi(57), 2 * 8 + 32 + 2));
        EXPECT_EQ(report.Panel2->height(), Vcl::ScaleFrom120Ppi(67));
        EXPECT_EQ(report.BOK->width(), Vcl::ScaleFrom120Ppi(257));
        EXPECT_EQ(report.BSaveReport->width(), Vcl::ScaleFrom120Ppi(162));
        EXPECT_EQ(report.BCancel->width(), Vcl::ScaleFrom120Ppi(162));
        report.hide();
    }
    Vcl::SetScreenPixelsPerInch(0);
}

// The only column is as wide as the list less a scroll bar and a pixel, at every width and
// with or without a scroll bar in sight; right of it the list's own white, and no horizontal
// scroll bar.
TEST_F(JpkWindowsTest, TheReportsColumnLeavesRoomForAScrollBar)
{
    TJpkExecutionReportWnd report;
    const int scrollBar = report.ErrorsList->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QStringList few = {QStringLiteral("Pierwszy"), QStringLiteral("Drugi")};
    QStringList many;
    for (int i = 0; i < 60; ++i)
        many << QStringLiteral("Wiersz %1").arg(i);
    struct Case {
        const QStringList* lines;
        int width;
        bool scrollBarShown;
    };
    report.show();
    for (const Case c : {Case{&few, 700, false}, Case{&few, 900, false}, Case{&many, 800, true}, Case{&many, 600, true}}) {
        SCOPED_TRACE(c.width);
        report.Errors = c.lines;
        report.ShowErrors();
        QCoreApplication::processEvents();
        report.resize(c.width, 400);
        QCoreApplication::processEvents();
        TListViewEx* list = report.ErrorsList;
        ASSERT_EQ(list->verticalScrollBar()->isVisible(), c.scrollBarShown);
        EXPECT_EQ(report.ColumnWidth(), list->viewport()->width() - scrollBar - 1);
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        const QImage shot = list->viewport()->grab().toImage();
        const int y = report.RowHeight() + report.RowHeight() / 2; // the second row, light blue
        EXPECT_EQ(shot.pixelColor(report.ColumnWidth() - 1, y).name(), QStringLiteral("#f2f9ff"));
        EXPECT_EQ(shot.pixelColor(report.ColumnWidth() + 1, y).name(), QStringLiteral("#ffffff"));
    }
    report.hide();
}

// Each way out of the report and what it answers: only "Kontynuuj mimo wszystko >>" goes on.
TEST_F(JpkWindowsTest, TheReportAnswersByItsButtonsAndTheTitleBar)
{
    TJpkExecutionReportWnd report;
    const QStringList lines = {QStringLiteral("Jedyny wiersz")};
    report.Errors = &lines;
    report.ShowErrors();
    struct Case {
        const char* way;
        std::function<void(Vcl::TForm&)> act;
        Vcl::TModalResult result;
    };
    const Case cases[] = {
        {"BOK", [&](Vcl::TForm&) { QTest::mouseClick(report.BOK, Qt::LeftButton); }, Vcl::mrOk},
        {"BCancel", [&](Vcl::TForm&) { QTest::mouseClick(report.BCancel, Qt::LeftButton); }, Vcl::mrCancel},
        {"title bar", [](Vcl::TForm& form) { form.close(); }, Vcl::mrCancel},
        // The report has no cancel button: Escape leaves it open.
        {"Escape", [&](Vcl::TForm& form) {
             QTest::keyClick(&form, Qt::Key_Escape);
             QCoreApplication::processEvents();
             if (form.isVisible())
                 QTest::mouseClick(report.BOK, Qt::LeftButton);
         },
         Vcl::mrOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        script.Then(QStringLiteral("JpkExecutionReportWnd"), c.act);
        EXPECT_EQ(report.ShowModal(), c.result);
    }
    EXPECT_EQ(report.ShownLines(), lines); // kept between showings
}

TEST_F(JpkWindowsTest, ReportLinesEndInAnEllipsisAtAWordEnd)
{
    QFont font(QStringLiteral("Arial"), 9);
    const QFontMetrics metrics(font);
    const QString line = QStringLiteral("Nieprawidłowa lub niedopuszczalna wartość pola NIP struktury JPK.");
    EXPECT_EQ(ElideJpkReportLine(line, metrics, metrics.horizontalAdvance(line) + 1), line);
    const int width = metrics.horizontalAdvance(QStringLiteral("Nieprawidłowa lub niedopuszcz..."));
    EXPECT_EQ(ElideJpkReportLine(line, metrics, width), QStringLiteral("Nieprawidłowa lub..."));
    // Never wraps: a line break becomes a blank.
    EXPECT_EQ(ElideJpkReportLine(QStringLiteral("a\nb"), metrics, 1000), QStringLiteral("a b"));
}

TEST_F(JpkWindowsTest, TheReportIsSavedThroughAChooserThatAsksBeforeOverwritingAndListsHiddenFiles)
{
    TJpkExecutionReportWnd report;
    const QStringList lines = {QStringLiteral("Jedyny wiersz")};
    report.Errors = &lines;
    report.ShowErrors();
    script.SaveAnswers << QString(); // the user cancels the chooser
    report.BSaveReport->click();
    ASSERT_EQ(script.SaveChoices.size(), 1);
    const Vcl::TFileChoice& choice = script.SaveChoices[0];
    EXPECT_EQ(choice.DefaultExt, QStringLiteral("txt"));
    EXPECT_EQ(choice.Filter, QStringLiteral("Dokumenty tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*"));
    EXPECT_TRUE(choice.ConfirmOverwrite);
    EXPECT_TRUE(choice.ShowHidden);
    EXPECT_TRUE(choice.PathMustExist);
    EXPECT_EQ(report.ModalResult(), Vcl::mrNone);
}

TEST_F(JpkWindowsTest, TheReportOpensOnItsFirstButtonSoEnterGoesOnToTheFile)
{
    TJpkExecutionReportWnd report;
    const QStringList lines = {QStringLiteral("Jedyny wiersz")};
    report.Errors = &lines;
    report.ShowErrors();
    // Keys go where the focus is, as the user's do.
    const auto press = [](Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(static_cast<QWidget*>(nullptr), key);
    };
    script.Then(QStringLiteral("JpkExecutionReportWnd"), [&](Vcl::TForm& form) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_EQ(QApplication::focusWidget(), report.BOK);
        // The list comes last: Tab runs over the three buttons first.
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), report.BSaveReport);
        press(Qt::Key_Tab, 2);
        EXPECT_EQ(QApplication::focusWidget(), report.ErrorsList);
        press(Qt::Key_Backtab, 3);
        EXPECT_EQ(QApplication::focusWidget(), report.BOK);
        press(Qt::Key_Return);
    });
    EXPECT_EQ(report.ShowModal(), Vcl::mrOk);
}

// The report's list is a classic list view: entered by Tab with no line focused, the first Down
// selects the first line; Home, End and the page keys go as in every list of the program.
TEST_F(JpkWindowsTest, TheReportsListTakesTheKeysOfAClassicList)
{
    TJpkExecutionReportWnd report;
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("Wiersz %1").arg(i);
    report.Errors = &lines;
    report.ShowErrors();
    report.resize(700, 400);
    TListViewEx* list = report.ErrorsList;
    const auto selectedLine = [list]() -> QString {
        const QList<QTreeWidgetItem*> selected = list->selectedItems();
        return selected.size() == 1 ? selected.front()->text(0) : QStringLiteral("%1 selected").arg(selected.size());
    };
    QStringList seen;
    script.Then(QStringLiteral("JpkExecutionReportWnd"), [&](Vcl::TForm& form) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        for (int i = 0; i < 3; ++i)
            Testing::KeyThroughWindow(&form, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(list->selectedItems().size(), 0);
        const int perPage = list->viewport()->height() / report.RowHeight();
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown}) {
            Testing::KeyThroughWindow(&form, key);
            seen << selectedLine();
        }
        EXPECT_EQ(seen, (QStringList{QStringLiteral("Wiersz 0"), QStringLiteral("Wiersz 1"), QStringLiteral("Wiersz 39"),
                                     QStringLiteral("Wiersz 0"), QStringLiteral("Wiersz %1").arg(perPage - 1)}));
        // The selected line is drawn as the report draws it: blue.
        const QImage shot = list->viewport()->grab().toImage();
        const QRect row = list->visualItemRect(list->selectedItems().front());
        EXPECT_EQ(shot.pixelColor(report.ColumnWidth() - 4, row.center().y()).name(), QStringLiteral("#005bae"));
        Testing::ClickThroughWindow(report.BCancel);
    });
    EXPECT_EQ(report.ShowModal(), Vcl::mrCancel);
    EXPECT_EQ(seen.size(), 5);
}

TEST_F(JpkWindowsTest, TheReportsSaveDialogProposesTheFileChosenLast)
{
    TJpkExecutionReportWnd report;
    const QStringList lines = {QStringLiteral("Jedyny wiersz")};
    report.Errors = &lines;
    report.ShowErrors();
    const QString chosen = QDir(FolderPath).filePath(QStringLiteral("raport.txt"));
    script.SaveAnswers << chosen << QString() << QString();
    report.show();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(report.BSaveReport, Qt::LeftButton);
    ASSERT_EQ(script.SaveChoices.size(), 3);
    EXPECT_EQ(script.SaveChoices[0].FileName, QString());
    EXPECT_EQ(script.SaveChoices[1].FileName, chosen);
    // A cancelled dialog keeps what was chosen before.
    EXPECT_EQ(script.SaveChoices[2].FileName, chosen);
    EXPECT_EQ(FileBytes(chosen), QByteArray("Jedyny wiersz\r\n"));

    // A file that cannot be written: the error is shown and the window stays as it was.
    script.SaveAnswers << QDir(FolderPath).filePath(QStringLiteral("brak/raport.txt"));
    QTest::mouseClick(report.BSaveReport, Qt::LeftButton);
    ASSERT_EQ(script.Boxes.size(), 1);
    EXPECT_FALSE(script.Boxes[0].isEmpty());
    EXPECT_TRUE(report.isVisible());
    EXPECT_EQ(report.ModalResult(), Vcl::mrNone);
}

TEST_F(JpkWindowsTest, ReportAndConfirmationOpenInTheMiddleOfTheDesktop)
{
    // The window the user works in stands in a corner: a window placed over it would be off
    // the middle of the desktop.
    Vcl::TForm opener;
    opener.setGeometry(QRect(500, 400, 300, 200));
    opener.show();
    opener.activateWindow();
    QCoreApplication::processEvents();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QList<std::pair<QPoint, QPoint>> placed; // where each window stood, where the middle is
    const auto record = [&](Vcl::TForm& form) {
        const QPoint middle(std::max(desktop.left(), desktop.width() / 2 + desktop.left() - form.frameGeometry().width() / 2),
                            std::max(desktop.top(), desktop.height() / 2 + desktop.top() - form.frameGeometry().height() / 2));
        placed.append({form.pos(), middle});
        form.close();
    };
    TJpkExecutionReportWnd report;
    report.resize(400, 300);
    TJpkXmlConfirmWnd confirm;
    confirm.resize(confirm.minimumSize());
    confirm.LoadXml(QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<JPK>\r\n</JPK>\r\n"));
    script.Then(QStringLiteral("JpkExecutionReportWnd"), record);
    script.Then(QStringLiteral("JpkXmlConfirmWnd"), record);
    for (Vcl::TForm* window : {static_cast<Vcl::TForm*>(&report), static_cast<Vcl::TForm*>(&confirm)}) {
        opener.activateWindow();
        QCoreApplication::processEvents();
        window->ShowModal();
    }
    ASSERT_EQ(placed.size(), 2);
    for (const auto& [at, middle] : placed)
        EXPECT_EQ(at, middle);
}

TEST_F(JpkWindowsTest, ConfirmationShowsThePrivateFileAsATreeAndRemovesItOnClosing)
{
    TJpkXmlConfirmWnd confirm;
    EXPECT_EQ(confirm.Caption(), QStringLiteral("Jednolity plik kontrolny"));
    EXPECT_TRUE(confirm.Label1->text().contains(QStringLiteral("zapisać  plik")));
    EXPECT_FALSE(confirm.BConfirm->isDefault() || confirm.BConfirm->autoDefault());
    TXsdLines lines;
    for (const char* line : {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<JPK>",
                             "<Opis><b>pogrubienie</b> &lt;script&gt;</Opis>", "</JPK>"})
        lines.Append(line);
    confirm.LoadXml(lines);
    const QString name = confirm.TempFileName();
    ASSERT_TRUE(QFile::exists(name));
    EXPECT_EQ(JpkFileMode(name), 0600);
    EXPECT_EQ(FileBytes(name), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<JPK>\r\n<Opis><b>pogrubienie</b> "
                                          "&lt;script&gt;</Opis>\r\n</JPK>\r\n"));
    EXPECT_EQ(confirm.GetLocationUrl(), QUrl::fromLocalFile(name).toString());
    // The customer's text is shown as text, never taken for markup.
    EXPECT_TRUE(confirm.ShownText().contains(QStringLiteral("\n- <Opis>\n<b>pogrubienie</b>\n<script>\n</Opis>\n")));
    // Escape acts as "Anuluj" and the file goes.
    script.Then(QStringLiteral("JpkXmlConfirmWnd"),
                [](Vcl::TForm& form) { QTest::keyClick(&form, Qt::Key_Escape); });
    EXPECT_EQ(confirm.ShowModal(), Vcl::mrCancel);
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_TRUE(confirm.TempFileName().isEmpty());
    // Closed from the title bar.
    confirm.LoadXml(lines);
    const QString second = confirm.TempFileName();
    EXPECT_NE(second, name);
    confirm.show();
    confirm.close();
    EXPECT_FALSE(QFile::exists(second));
    // Each file is a new empty one of the temporary folder, named by the system.
    EXPECT_TRUE(QFileInfo(second).fileName().endsWith(QStringLiteral(".tmp")));
    // Only closing removes the file: destroying a window that still holds one touches no file.
    auto* last = new TJpkXmlConfirmWnd;
    last->LoadXml(lines);
    const QString third = last->TempFileName();
    EXPECT_TRUE(QFile::exists(third));
    delete last;
    EXPECT_TRUE(QFile::exists(third));
    QFile::remove(third);
}

// A label's text stands at its top, as the classic label draws it, in both windows' headers.
TEST_F(JpkWindowsTest, HeaderTextsStandAtTheTopOfTheirLabels)
{
    TJpkExecutionReportWnd report;
    TJpkXmlConfirmWnd confirm;
    for (QWidget* window : {static_cast<QWidget*>(&report), static_cast<QWidget*>(&confirm)}) {
        window->resize(4000, 700); // wide enough for one line
        window->show();
        QCoreApplication::processEvents();
        QLabel* label = window == &report ? static_cast<QLabel*>(report.LHeader) : confirm.Label1;
        SCOPED_TRACE(label->objectName().toStdString());
        const QImage shot = label->grab().toImage();
        const QColor ground = shot.pixelColor(shot.width() - 1, shot.height() - 1);
        int firstInkRow = -1;
        for (int y = 0; y < shot.height() && firstInkRow < 0; ++y) {
            for (int x = 0; x < shot.width() / 2 && firstInkRow < 0; ++x) {
                if (shot.pixelColor(x, y) != ground)
                    firstInkRow = y;
            }
        }
        ASSERT_GE(firstInkRow, 0);
        EXPECT_LE(firstInkRow, 4);
        EXPECT_LT(label->fontMetrics().height() + 8, label->height()); // room to stand lower
        window->hide();
    }
}

// The header's picture stands at 8, 8 from the panel's outer corner, the text right of it by
// the picture's margin plus 2 and as far from the panel's right edge as the picture from its
// left, at every width the user gives the window.
TEST_F(JpkWindowsTest, TheReportsHeaderIsPlacedFromThePanelsOuterEdge)
{
    TJpkExecutionReportWnd report;
    report.show();
    for (const int width : {1000, 700}) {
        SCOPED_TRACE(width);
        report.resize(width, 500);
        QCoreApplication::processEvents();
        const QRect picture = report.HeaderImage->geometry();
        EXPECT_EQ(picture, QRect(8, 8, 37, 32));
        const QRect text = report.LHeader->geometry();
        EXPECT_EQ(text.left(), 2 * picture.left() + picture.width() + 2);
        EXPECT_EQ(text.width(), report.TopPanel->width() - text.left() - picture.left());
        EXPECT_GE(report.TopPanel->height(), 2 * picture.top() + picture.height() + 2);
    }
    report.hide();
}

// The panels and buttons as designed at 120 pixels per inch and at 96, scaled to the nearest
// pixel (57 is 45.6, shown 46); the note within its panel.
TEST_F(JpkWindowsTest, TheConfirmationsPanelsAndButtonsKeepTheirDesignedSizes)
{
    const struct {
        int ppi;
        QSize client;
        int note, buttons, buttonWidth;
    } cases[] = {
        {120, {1182, 703}, 57, 55, 113},
        {96, {946, 562}, 46, 44, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ppi);
        Vcl::SetScreenPixelsPerInch(c.ppi);
        TJpkXmlConfirmWnd confirm;
        confirm.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(confirm.size(), c.client);
        EXPECT_EQ(confirm.Panel1->height(), c.note);
        EXPECT_EQ(confirm.BottomPanel->height(), c.buttons);
        EXPECT_EQ(confirm.BConfirm->width(), c.buttonWidth);
        EXPECT_EQ(confirm.BCancel->width(), c.buttonWidth);
        EXPECT_LE(confirm.Label1->heightForWidth(confirm.Label1->width()), confirm.Label1->height());
        confirm.hide();
    }
    Vcl::SetScreenPixelsPerInch(0);
}

// The note's panel meets the view with a flat lower edge and the buttons' panel with a flat
// upper edge; their other edges keep the raised bevel, the sides running to the flat edge.
TEST_F(JpkWindowsTest, TheConfirmationsPanelsAreFlatWhereTheyMeetTheView)
{
    TJpkXmlConfirmWnd confirm;
    confirm.show();
    QCoreApplication::processEvents();
    const QImage shot = confirm.grab().toImage();
    const QPalette& colours = confirm.Panel1->palette();
    const QRgb light = colours.color(QPalette::Light).rgb();
    const QRgb dark = colours.color(QPalette::Dark).rgb();
    const QRgb face = colours.color(QPalette::Window).rgb();
    const auto at = [&](const QWidget* panel, int x, int y) {
        return shot.pixel(panel->mapTo(&confirm, QPoint(x, y)));
    };
    const QWidget* note = confirm.Panel1;
    const int middle = note->width() / 2;
    const int right = note->width() - 1;
    EXPECT_EQ(at(note, middle, 0), light);
    EXPECT_EQ(at(note, middle, note->height() - 1), face);
    EXPECT_EQ(at(note, 0, note->height() - 1), light);
    EXPECT_EQ(at(note, right, note->height() - 1), dark);
    const QWidget* buttons = confirm.BottomPanel;
    EXPECT_EQ(at(buttons, middle, 0), face);
    EXPECT_EQ(at(buttons, middle, buttons->height() - 1), dark);
    EXPECT_EQ(at(buttons, 0, 0), light);
    EXPECT_EQ(at(buttons, right, 0), dark);
    confirm.hide();
}

TEST_F(JpkWindowsTest, TheConfirmationFileHoldsTheFilesBytesAsTheyAre)
{
    TJpkXmlConfirmWnd confirm;
    const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<JPK>\r\n<Nazwa>Łąka &amp; Syn&#13;&#10;</Nazwa>\r\n"
                             "</JPK>\r\n";
    confirm.LoadXml(bytes);
    EXPECT_EQ(FileBytes(confirm.TempFileName()), bytes);
    EXPECT_EQ(JpkFileMode(confirm.TempFileName()), 0600);
    EXPECT_TRUE(confirm.ShownText().contains(QStringLiteral("<Nazwa>Łąka & Syn </Nazwa>")));
    confirm.RemoveTempFile();
    EXPECT_TRUE(confirm.TempFileName().isEmpty());
}

// The browser's view of the file: a tree indented by level whose elements fold on a click,
// while the file keeps the bytes it was given.
TEST_F(JpkWindowsTest, TheConfirmationShowsTheFileAsATreeThatFoldsOnAClickAndIsLeftWithEscape)
{
    TJpkXmlConfirmWnd confirm;
    const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<JPK>\r\n<Naglowek>\r\n"
                             "<KodFormularza kodSystemowy=\"JPK_VAT (3)\">JPK_VAT</KodFormularza>\r\n</Naglowek>\r\n"
                             "<Nazwa>Łąka &amp; Syn</Nazwa>\r\n</JPK>\r\n";
    confirm.LoadXml(bytes);
    EXPECT_EQ(confirm.Browser->Bytes().constData(), bytes.constData()); // shown as given, not read back
    constexpr int kHeader = 2, kCode = 3, kName = 5;
    script.Then(QStringLiteral("JpkXmlConfirmWnd"), [&](Vcl::TForm& form) {
        Vcl::TXmlView* view = confirm.Browser;
        EXPECT_EQ(confirm.ShownText(), QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n- <JPK>\n- <Naglowek>\n"
                                                      "<KodFormularza kodSystemowy=\"JPK_VAT (3)\">JPK_VAT</KodFormularza>\n"
                                                      "</Naglowek>\n<Nazwa>Łąka & Syn</Nazwa>\n</JPK>"));
        // A level deeper stands an em further right: where the "<" of a line two levels in and
        // of one a level in first shows ink.
        const QImage shot = view->viewport()->grab().toImage();
        const auto firstInk = [&](int line) {
            const QRect row = view->MarkRect(line);
            for (int x = 0; x < shot.width(); ++x)
                for (int y = row.top(); y <= row.bottom(); ++y)
                    if (shot.pixelColor(x, y) != QColor(0xFF, 0xFF, 0xFF))
                        return x;
            return -1;
        };
        EXPECT_EQ(firstInk(kCode) - firstInk(kName), view->IndentWidth());
        Testing::SaveScreenshot(&form, QStringLiteral("jpkxmlconfirmwnd.png"));
        // A click on the header's mark folds it; the file stays as it was given.
        Testing::ClickThroughWindowAt(view->viewport(), view->MarkRect(kHeader).center());
        EXPECT_EQ(confirm.ShownText(), QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n- <JPK>\n+ <Naglowek>\n"
                                                      "<Nazwa>Łąka & Syn</Nazwa>\n</JPK>"));
        EXPECT_EQ(FileBytes(confirm.TempFileName()), bytes);
        // Escape in the view is the window's: "Anuluj".
        view->setFocus();
        Testing::KeyThroughWindow(&form, Qt::Key_Escape);
    });
    EXPECT_EQ(confirm.ShowModal(), Vcl::mrCancel);
    // Closed, it holds neither the file nor its text.
    EXPECT_TRUE(confirm.TempFileName().isEmpty());
    EXPECT_TRUE(confirm.ShownText().isEmpty());
}

// The file's text in the confirmation is taken as from the browser: dragged over with the mouse
// or all of it with Ctrl+A, and copied with Ctrl+C, as the rows show it; a line wider than the
// view wraps.
TEST_F(JpkWindowsTest, TheConfirmationsTextIsSelectedAndCopiedAsShownAndItsLongLinesWrap)
{
    TJpkXmlConfirmWnd confirm;
    const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<JPK>\r\n<Naglowek>\r\n"
                             "<KodFormularza kodSystemowy=\"JPK_VAT (3)\">JPK_VAT</KodFormularza>\r\n</Naglowek>\r\n"
                             "<AdresKontrahenta>" + QByteArray("ul. Piotrkowska 1 90-001 Łódź ").repeated(12) +
                             "</AdresKontrahenta>\r\n</JPK>\r\n";
    confirm.LoadXml(bytes);
    constexpr int kHeader = 2, kAddress = 5;
    script.Then(QStringLiteral("JpkXmlConfirmWnd"), [&](Vcl::TForm& form) {
        Vcl::TXmlView* view = confirm.Browser;
        QApplication::clipboard()->clear();
        EXPECT_GT(view->ViewLineCount(kAddress), 1);
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
        // A drag from the header's mark to the left of the address selects the header's rows.
        const int half = view->RowHeight() / 2;
        Testing::DragThroughWindow(view->viewport(), view->MarkRect(kHeader).topLeft() + QPoint(1, half),
                                   view->MarkRect(kAddress).topLeft() + QPoint(1, half));
        Testing::KeyThroughWindow(&form, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(),
                  QStringLiteral("- <Naglowek>\n<KodFormularza kodSystemowy=\"JPK_VAT (3)\">JPK_VAT</KodFormularza>\n"
                                 "</Naglowek>\n"));
        Testing::KeyThroughWindow(&form, Qt::Key_A, Qt::ControlModifier);
        Testing::KeyThroughWindow(&form, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), confirm.ShownText());
        Testing::KeyThroughWindow(&form, Qt::Key_Escape);
    });
    EXPECT_EQ(confirm.ShowModal(), Vcl::mrCancel);
}

TEST_F(JpkWindowsTest, TaxOfficeFrameListsEveryOfficeByCodeAndName)
{
    TJpkTaxOfficeFrame frame;
    frame.FillItems();
    Vcl::TComboBox* combo = frame.CBDictionary;
    ASSERT_EQ(combo->count(), 400);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("0202 - URZĄD SKARBOWY W BOLESŁAWCU"));
    EXPECT_EQ(combo->itemText(399), QStringLiteral("3271 - ZACHODNIOPOMORSKI URZĄD SKARBOWY W SZCZECINIE"));
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->maxVisibleItems(), 36);
    // Telling offices, each picked by its code.
    const std::pair<const char*, const char*> telling[] = {
        {"0271", "DOLNOŚLĄSKI URZĄD SKARBOWY WE WROCŁAWIU"},
        {"1472", "DRUGI MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE"},
        {"1473", "TRZECI MAZOWIECKI URZĄD SKARBOWY W RADOMIU"},
        {"3220", "URZĄD SKARBOWY W WAŁCZU"},
    };
    for (const auto& [code, name] : telling) {
        frame.SetValue(TMultiVar(QString::fromLatin1(code)));
        EXPECT_EQ(combo->currentText(), QString::fromLatin1(code) + QStringLiteral(" - ") + QString::fromUtf8(name));
    }
    // In code order, with each voivodeship's number of offices.
    QMap<QString, int> perVoivodeship;
    for (int i = 0; i < combo->count(); ++i) {
        if (i > 0) {
            EXPECT_LT(combo->itemText(i - 1).left(4), combo->itemText(i).left(4));
        }
        ++perVoivodeship[combo->itemText(i).left(2)];
    }
    const QMap<QString, int> expected = {{"02", 34}, {"04", 23}, {"06", 22}, {"08", 14}, {"10", 29}, {"12", 28},
                                         {"14", 51}, {"16", 13}, {"18", 23}, {"20", 15}, {"22", 21}, {"24", 37},
                                         {"26", 15}, {"28", 16}, {"30", 39}, {"32", 20}};
    EXPECT_EQ(perVoivodeship, expected);
    frame.SetValue(TMultiVar(QStringLiteral("1471")));
    EXPECT_EQ(combo->currentText(), QStringLiteral("1471 - PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE"));
    EXPECT_EQ(frame.GetValue().GetString(), QStringLiteral("1471"));
    // A code not on the list, or none, leaves no office chosen.
    for (const QString& code : {QStringLiteral("9999"), QString()}) {
        frame.SetValue(TMultiVar(QStringLiteral("1471")));
        frame.SetValue(TMultiVar(code));
        EXPECT_EQ(combo->currentIndex(), -1) << code.toStdString();
        EXPECT_EQ(frame.GetValue().GetString(), QString()) << code.toStdString();
    }
}

TEST_F(JpkWindowsTest, ErrorLinesNameTheElementOrTheAttributeAndItsElement)
{
    JpkVat_v3_0::TJpkVat jpk;
    jpk.Build();
    TJpkVatGui gui;
    QStringList lines;
    jpk.OnInvalidValue = [&](TXsdValue* value, const QString& text, bool& raise) {
        gui.OnInvalidValue(value, text, raise);
        EXPECT_FALSE(raise);
        lines << Jpkgui::InvalidValueLine(value, text);
    };
    JpkVat_v3_0::TJpkVat_JPK& doc = *jpk.GetJpk();
    // An element's value: the element named alone; the runtime does not throw.
    EXPECT_NO_THROW(doc.Podmiot1->NIP->FSimpleValue->SetText(QStringLiteral("0123456789")));
    // An attribute's value, with a namespace prefix: the attribute and its element.
    TXsdAttribute* attribute = doc.Naglowek->CelZlozenia->AddAttribute(QStringLiteral("etd:poz"), 145);
    EXPECT_NO_THROW(attribute->FSimpleValue->SetText(QStringLiteral("0123456789")));
    EXPECT_EQ(lines, QStringList({
                         QStringLiteral("Nieprawidłowa lub niedopuszczalna wartość (\"0123456789\") pola \"NIP\" "
                                        "struktury JPK."),
                         QStringLiteral("Nieprawidłowa lub niedopuszczalna wartość (\"0123456789\") atrybutu \"poz\" "
                                        "pola \"CelZlozenia\" struktury JPK."),
                     }))
        << lines.join(u'\n').toStdString();
}

} // namespace
