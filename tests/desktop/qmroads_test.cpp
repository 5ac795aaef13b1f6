// The user's main roads through qm on the desktop: the program started over the demo company
// as main() starts it, worked through the window system (the menus, clicks, keys, the wheel and
// drags a user makes), every window it shows looked at as the X server shows it against its own
// drawing when it shows and after each step taken in it, and the program ended from its menu
// with exit code 0.
#include "tests/endtoend/booksroad.h"

#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "gui/framework/tests/rowsincolour.h"
#include "gui/lists/selectresultframe.h"
#include "gui/lists/filters/listmultifilterframe.h"
#include "gui/lists/filters/listmultifilterpickerwnd.h"
#include "gui/lists/filters/listmultifilterwnd.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookitemwnd.h"
#include "ledger/windows/bookwnd.h"
#include "ledger/windows/customerslistwnd.h"
#include "ledger/windows/customerwnd.h"
#include "platform/testing/desktoppicture.h"
#include "platform/testing/windowinput.h"
#include "platform/testing/x11server.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"
#include "tools/demodata/demodata.h"
#include "vat/declaration/vat7createwnd.h"
#include "vat/entry/vatitemsframe.h"
#include "vat/register/newvatregisterwnd.h"

#include <QHeaderView>
#include <QImage>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <ostream>

// Texts as text in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

class QmOnTheDesktop : public TBooksRoadTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Testing::OnX11Desktop()) << "runs on a desktop's X server (scripts/on-desktop)";
        TBooksRoadTest::SetUp();
        // A box or a chooser the road meets shows as the user meets it, to be answered there.
        dialogs.LeaveBoxesToTheProgram();
        // Every window the program shows modally is looked at as it shows, before the road's
        // step for it acts on it; a window without a step is closed by its box.
        dialogs.OnShown = [this](Vcl::TForm& form) { Look(&form, form.Name()); };
        // The demo company of the year the test's clock stands in, with more entries a month
        // than the book window shows at once.
        Demodata::TDemoOptions demo;
        demo.Year = 2019;
        demo.Entries = 480;
        Demodata::WriteDemoCompany(demo);
        StartProgram();
        Look(wnd, QStringLiteral("QM510MOR18"));
        // The hint page of the first activation comes before the road, looked at and closed by
        // its box like any window without a step.
        ASSERT_TRUE(AwaitFirstActivationHint());
        dialogs.Modal.clear();
    }
    // The window as the desktop shows it now; `name` tells the window and the step.
    void Look(QWidget* window, const QString& name)
    {
        Faults << Testing::DesktopPictureFaults(window, name,
                                                QStringLiteral(QM_TEST_BIN_DIR "/../screenshots/desktop-roads"));
    }
    void OnWindow(const char* name, const std::function<void(Vcl::TForm&)>& step)
    {
        dialogs.Handlers[QString::fromLatin1(name)] = step;
    }
    void Choose(const QStringList& menuPath) { Testing::ChooseFromMenuBar(wnd->MainMenu, menuPath); }
    // The window takes the keyboard, as after the user's click on it.
    static void Activate(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // "Koniec" of the main window's menu while the program's loop runs, as main() runs it: the
    // loop's result is the program's exit code (-1: the program did not end).
    int ExitFromTheMenu()
    {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, qApp, [] { QApplication::exit(-1); });
        QTimer::singleShot(0, qApp, [this, &guard] {
            guard.start(30000);
            Choose({QStringLiteral("Księga"), QStringLiteral("Koniec")});
        });
        return QApplication::exec();
    }

    void ExpectTheDesktopShowedEveryWindowAsDrawn()
    {
        EXPECT_TRUE(Faults.isEmpty()) << Faults.size() << " faults:\n" << Faults.join(u'\n').toStdString();
    }

    QStringList Faults;
};

// "Księga przychodów i rozchodów...": the book opened from the list by the keyboard, its month
// with its entries scrolled by the wheel, then by the wheel under a pointer left over its rows
// (the row under the pointer the only orange one), and a column widened by dragging its
// divider; "Dodaj
// zakup..." with an amount typed and its VAT line made, then left by "Anuluj".
TEST_F(QmOnTheDesktop, TheBookMonthAndAPurchaseWithItsVatLine)
{
    OnWindow("BooksListWnd", [](Vcl::TForm& list) {
        Activate(&list);
        Testing::KeyThroughWindow(&list, Qt::Key_Down);
        Testing::KeyThroughWindow(&list, Qt::Key_Return);
    });
    int entries = 0;
    int scrolled = 0;
    int widened = 0;
    // After the notches down and after those up: the rows shown orange, and the row under the
    // pointer.
    QStringList orangeRows;
    QStringList underThePointer;
    OnWindow("BookWnd", [&](Vcl::TForm& form) {
        auto& book = static_cast<TBookWnd&>(form);
        TSmartListView* rows = book.ItemsFrame->ListView;
        entries = rows->Items()->Count();
        QWidget* area = rows->BarBoard()->viewport();
        Testing::WheelThroughWindow(area, area->rect().center(), -3 * 120);
        scrolled = rows->VertScrollBar()->value();
        Look(&book, QStringLiteral("BookWnd-scrolled"));
        // The pointer put over the rows by the server and left there; four notches of the wheel
        // down and four up under it: after each four the server's picture shows one row orange,
        // the one under the pointer.
        const QPoint pointer(area->width() / 3, area->height() / 2);
        Testing::MovePointerThroughWindow(area, pointer);
        for (const int delta : {-120, 120}) {
            for (int notch = 0; notch < 4; ++notch)
                Testing::WheelThroughWindow(area, pointer, delta);
            const QString step = delta < 0 ? QStringLiteral("down") : QStringLiteral("up");
            Look(&book, QStringLiteral("BookWnd-wheel-") + step);
            const TRowsInColour shown =
                RowsInColour(Testing::ServerPicture(area), rows, QColor(255, 179, 102).rgb(), pointer);
            QStringList orange;
            for (const int i : shown.Coloured)
                orange << QString::number(i);
            orangeRows << step + QStringLiteral(": ") + orange.join(u' ');
            underThePointer << step + QStringLiteral(": ") + QString::number(shown.Under);
        }
        QHeaderView* header = rows->Header();
        const int width = header->sectionSize(0);
        const int divider = header->sectionViewportPosition(0) + width - 1;
        Testing::DragThroughWindow(header->viewport(), QPoint(divider, header->height() / 2),
                                   QPoint(divider + 40, header->height() / 2));
        widened = header->sectionSize(0) - width;
        Look(&book, QStringLiteral("BookWnd-column-dragged"));
        Testing::ClickThroughWindow(book.ItemsFrame->BAddPurchase);
        Testing::CloseBoxThroughWindow(&book);
    });
    int vatLines = 0;
    OnWindow("BookItemWnd", [this, &vatLines](Vcl::TForm& form) {
        auto& entry = static_cast<TBookItemWnd&>(form);
        Activate(&entry);
        Testing::ClickThroughWindow(entry.EAmount);
        Testing::TypeThroughWindow(&entry, QStringLiteral("1230,00"));
        Testing::ClickThroughWindow(entry.VatItemsFrame->BAsInBook);
        vatLines = entry.VatItemsFrame->ListView->Items()->Count();
        Look(&entry, QStringLiteral("BookItemWnd-vat-line"));
        Testing::ClickThroughWindow(entry.BCancel);
    });
    Choose({QStringLiteral("Księga"), QStringLiteral("Księga przychodów i rozchodów...")});
    EXPECT_EQ(dialogs.Modal, QStringList({"BooksListWnd", "BookWnd", "BookItemWnd"}));
    EXPECT_GT(entries, 15);
    EXPECT_GT(scrolled, 0);
    EXPECT_EQ(underThePointer.size(), 2);
    EXPECT_EQ(orangeRows, underThePointer);
    EXPECT_EQ(widened, 40);
    EXPECT_EQ(vatLines, 1);
    EXPECT_EQ(ExitFromTheMenu(), 0);
    ExpectTheDesktopShowedEveryWindowAsDrawn();
}

// "JPK-VAT..." looked at and closed; "VAT-7 / VAT-7K..." made for the month and the declaration
// looked at.
TEST_F(QmOnTheDesktop, TheJpkVatAndVat7Dialogs)
{
    OnWindow("Vat7CreateWnd", [](Vcl::TForm& form) {
        Testing::ClickThroughWindow(static_cast<TVat7CreateWnd&>(form).BCreate);
    });
    Choose({QStringLiteral("Księga"), QStringLiteral("JPK"), QStringLiteral("JPK-VAT...")});
    Choose({QStringLiteral("Deklaracje"), QStringLiteral("VAT-7 / VAT-7K...")});
    ASSERT_EQ(dialogs.Modal.size(), 3) << dialogs.Modal.join(u' ').toStdString();
    EXPECT_EQ(dialogs.Modal.mid(0, 2), QStringList({"NewJpkVatWnd", "Vat7CreateWnd"}));
    EXPECT_TRUE(dialogs.Modal[2].startsWith(QStringLiteral("Vat7"))) << dialogs.Modal[2].toStdString();
    EXPECT_EQ(ExitFromTheMenu(), 0);
    ExpectTheDesktopShowedEveryWindowAsDrawn();
}

// "Rejestry VAT...": a register made and looked at, then the dialog, shown again, cancelled.
TEST_F(QmOnTheDesktop, AVatRegister)
{
    int shown = 0;
    OnWindow("NewVatRegisterWnd", [&shown](Vcl::TForm& form) {
        auto& dialog = static_cast<TNewVatRegisterWnd&>(form);
        Testing::ClickThroughWindow(++shown == 1 ? dialog.BCreate : dialog.BCancel);
    });
    Choose({QStringLiteral("Księga"), QStringLiteral("Rejestry VAT...")});
    EXPECT_EQ(dialogs.Modal, QStringList({"NewVatRegisterWnd", "VatRegisterWnd", "NewVatRegisterWnd"}));
    EXPECT_EQ(ExitFromTheMenu(), 0);
    ExpectTheDesktopShowedEveryWindowAsDrawn();
}

// "Kontrahenci...": a customer added through the list's editor, then the value list of the
// name filter opened by its button.
TEST_F(QmOnTheDesktop, TheCustomersAndAFiltersValueList)
{
    int customers = 0;
    OnWindow("CustomersListWnd", [&customers](Vcl::TForm& form) {
        auto& list = static_cast<TCustomersListWnd&>(form);
        Testing::ClickThroughWindow(list.BAdd);
        customers = list.SelectResultFrame->GetRowCount();
        Testing::ClickThroughWindow(list.NameFilter->FilterWnd->SBSelect);
        Testing::ClickThroughWindow(list.BClose);
    });
    OnWindow("CustomerWnd", [this](Vcl::TForm& form) {
        auto& editor = static_cast<TCustomerWnd&>(form);
        Activate(&editor);
        Testing::ClickThroughWindow(editor.EName);
        Testing::TypeThroughWindow(&editor, QStringLiteral("Hurtownia „Żak” Sp. z o.o."));
        Testing::ClickThroughWindow(editor.ENIP);
        Testing::TypeThroughWindow(&editor, QStringLiteral("5260001246"));
        Look(&editor, QStringLiteral("CustomerWnd-typed"));
        Testing::ClickThroughWindow(editor.BSave);
    });
    QStringList values;
    OnWindow("ListMultifilterPickerWnd", [&values](Vcl::TForm& form) {
        auto& picker = static_cast<TListMultifilterPickerWnd&>(form);
        for (int i = 0; i < picker.List->topLevelItemCount(); ++i)
            values << picker.List->topLevelItem(i)->text(0);
        Testing::ClickThroughWindow(picker.BCancel);
    });
    Choose({QStringLiteral("Słowniki"), QStringLiteral("Kontrahenci...")});
    EXPECT_EQ(dialogs.Modal, QStringList({"CustomersListWnd", "CustomerWnd", "ListMultifilterPickerWnd"}));
    EXPECT_EQ(customers, 1);
    EXPECT_EQ(values, QStringList{QStringLiteral("Hurtownia „Żak” Sp. z o.o.")});
    EXPECT_EQ(ExitFromTheMenu(), 0);
    ExpectTheDesktopShowedEveryWindowAsDrawn();
}

} // namespace
