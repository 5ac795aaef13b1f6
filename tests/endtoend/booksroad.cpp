/*
 * Drives the ledger windows as a user would and turns what they show into plain strings a test can
 * compare. StartProgram comes first, since ExitProgram works on the main window it shows. InBook
 * opens the book and hands its window to the caller's steps, where SelectMonth, the row and field
 * helpers and BooksRoadShownBook apply. ExitProgram clears the window pointer and the window
 * registries, so a second StartProgram begins from empty ones.
 */
#include "booksroad.h"

#include "app/programwindows.h"
#include "app/runwindows.h"
#include "gui/framework/smartlistbar.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/bookmonth.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookmonthsframe.h"
#include "ledger/windows/bookslistwnd.h"
#include "ledger/windows/bookwindows.h"
#include "ledger/windows/bookwnd.h"
#include "ledger/windows/documentwindows.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>

void TBooksRoadTest::StartProgram()
{
    Start();
    UseProgramWindows();
    CreateRunWindows();
    wnd->UpdateCommands();
    wnd->show();
}

bool TBooksRoadTest::ExitProgram()
{
    RunCommand("AExit");
    // A window still visible means the exit was refused, so nothing is torn down and the test can
    // go on using it.
    if (wnd->isVisible())
        return false;
    delete wnd;
    wnd = nullptr;
    BookWindows() = TBookWindows();
    ReceiptWindows() = TReceiptWindows();
    return true;
}

void TBooksRoadTest::InBook(const std::function<void(TBookWnd*)>& steps)
{
    // The handler is set before the command that leads to the book window. It holds its own copy
    // of `steps`, because it stays in `dialogs` after this call returns.
    dialogs.Handlers[QStringLiteral("BookWnd")] = [steps](Vcl::TForm&) {
        TBookWnd* book = BookWnd();
        steps(book);
        book->close();
    };
    RunCommand("ABooks");
    TBooksListWnd* list = OpenedBooksListWnd();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->SelectResultFrame->GetRowCount(), 1);
    list->SelectResultFrame->SelectOnlyRowAt(0);
    list->UpdateActionStates();
    ASSERT_TRUE(list->OpenAction->Execute());
}

void TBooksRoadTest::SelectMonth(TBookWnd* book, int month)
{
    // Months count from 1 and combo entries from 0, so March (3) picks index 2.
    BooksRoadPick(book->MonthsFrame->CBMonths, month - 1);
}

QStringList BooksRoadShownRows(TSmartListView* list)
{
    QStringList rows;
    for (int r = 0; r < list->Items()->Count(); ++r) {
        TSmartListItem* row = list->Items()->Items(r);
        QStringList cells;
        for (int c = 0; c < row->CellCount(); ++c)
            cells << row->Values(c).AsString();
        rows << cells.join(u'|');
    }
    return rows;
}

QStringList BooksRoadShownBook(TBookWnd* book, int last)
{
    QStringList shown;
    for (int month = 1; month <= last; ++month) {
        TBooksRoadTest::SelectMonth(book, month);
        shown << book->MonthsFrame->CBMonths->currentText() + u' ' +
                     TBookMonthsFrame::StatusText(book->SelectedMonth()->Status.GetValue());
        shown << BooksRoadShownRows(book->ItemsFrame->ListView);
        QStringList sums;
        // Columns without a sum cell are skipped, so a place in the joined line is not a column
        // number.
        for (int column = 0; column < book->ItemsFrame->ListView->Columns()->Count(); ++column)
            if (Vcl::TPanel* cell = book->ItemsFrame->SumCell(column))
                sums << cell->Caption().trimmed();
        shown << QStringLiteral("sumy: ") + sums.join(u'|');
    }
    return shown;
}

void BooksRoadClickRow(TSmartListView* list, int row)
{
    ASSERT_LT(row, list->Items()->Count());
    TSmartListBar* bar = list->Items()->Items(row)->Bar();
    ASSERT_NE(bar, nullptr) << "row " << row << " is not on screen";
    // A row may be partly scrolled out of view, so the click aims at the centre of its visible
    // part.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->visibleRegion().boundingRect().center());
}

void BooksRoadType(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar c : text) {
        // ASCII goes as a real key; a letter such as ł (U+0142) goes as the text of an unknown
        // key.
        if (c.unicode() < 0x80)
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void BooksRoadPick(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand.
    emit combo->activated(index);
}

void BooksRoadTick(Vcl::TCheckBox* box, bool checked)
{
    if (box->Checked() != checked)
        ShellTestClick(box);
}

int BooksRoadRunTool(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    // A tool that fails to start or runs past 60 seconds gives -1 and leaves `output` untouched.
    if (!tool.waitForFinished(60000))
        return -1;
    if (output)
        *output = QString::fromUtf8(tool.readAll());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}
