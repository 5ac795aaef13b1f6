#pragma once
// The books road of qm end to end: the program started over a fresh data root as main()
// starts it (every module's windows in the program, then the main window), worked only
// through its menus, buttons and keys and the answers given in place of the user, closed as
// the user closes it and started again over the same data root.
#include "app/tests/shelltest.h"

#include <functional>

class QComboBox;
class QLineEdit;
class TBookWnd;
class TObjectsFrame;
class TSmartListView;

namespace Vcl {
class TCheckBox;
}

class TBooksRoadTest : public TShellTest {
protected:
    // The start-up of main(): the data root read, every module's windows joined to the
    // program, the main window made and shown.
    void StartProgram();
    // "Zakończ" of the main window, answered as the dialogs are told; true when the program
    // ended, after which the main window is gone and StartProgram starts it again.
    bool ExitProgram();
    // "KPiR", the company's one book selected in the list and opened; `steps` run in the book
    // window, which is then closed by its title bar as the user closes it.
    void InBook(const std::function<void(TBookWnd*)>& steps);

public:
    // The register of the book window shows that month.
    static void SelectMonth(TBookWnd* book, int month);
};

// What a list shows: one "cell|cell|..." line a row.
QStringList BooksRoadShownRows(TSmartListView* list);
// What the book window shows for each month from January to `last`: the month's name and
// state, each row's cells and the sums under the columns.
QStringList BooksRoadShownBook(TBookWnd* book, int last);
// A click on the row of the list, in the middle of what is on screen of it.
void BooksRoadClickRow(TSmartListView* list, int row);
// Types into a field key by key, as the user does, after emptying it; Polish letters too.
void BooksRoadType(QLineEdit* field, const QString& text);
// Picks an entry of a drop-down list as the user does.
void BooksRoadPick(QComboBox* combo, int index);
// Clicks a check box until it shows `checked`.
void BooksRoadTick(Vcl::TCheckBox* box, bool checked);
// The exit code of an outside tool run over the arguments, with its output for a failure.
int BooksRoadRunTool(const QString& program, const QStringList& arguments, QString* output = nullptr);
