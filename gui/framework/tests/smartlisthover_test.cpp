// The row under the pointer leaves its hover when the pointer no longer stands over the list:
// moved away, or the list's window disabled by a modal run. The pointer moved and the buttons
// pressed through the window system, as the user's mouse does.
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/form.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A window with a list of twenty rows and a button beside it, at its own place on the screen;
// the list tells which row the pointer lights, as a window that paints the row does.
struct TListWindow {
    explicit TListWindow(QRect placed)
    {
        Form->setGeometry(placed);
        List->setGeometry(10, 10, placed.width() - 20, placed.height() - 60);
        Button->setGeometry(10, placed.height() - 40, 100, 30);
        List->Columns()->Add()->SetWidth(150);
        for (int i = 0; i < 20; ++i)
            List->Items()->Add()->SetValues(0, TSmartListValue(QStringLiteral("Pozycja %1").arg(i)));
        List->OnStartItemHover = [this](TSmartListView*, TSmartListItem* item) { Lit = item; };
        List->OnEndItemHover = [this](TSmartListView*, TSmartListItem* item) {
            if (Lit == item)
                Lit = nullptr;
        };
    }
    QWidget* Rows() const { return List->BarBoard()->viewport(); }
    // The pointer moved over the row, at its middle.
    void PointAtRow(int row) const
    {
        const TSmartListItem* item = List->Items()->Items(row);
        Testing::MovePointerThroughWindow(Rows(), QPoint(40, item->Top() + item->Height() / 2));
    }

    std::unique_ptr<Vcl::TForm> Form = std::make_unique<Vcl::TForm>();
    TSmartListView* List = new TSmartListView(nullptr, Form.get());
    Vcl::TButton* Button = new Vcl::TButton(Form.get());
    TSmartListItem* Lit = nullptr;
};

class SmartListHoverLeaves : public ::testing::Test {
protected:
    void SetUp() override { Vcl::SetScreenPixelsPerInch(96); }
    void TearDown() override { Vcl::SetScreenPixelsPerInch(0); }
};

// A double click in one window opens a window modally, as a book opens from its list: the
// second release of the double click comes to the first window while the modal one runs (the
// window system gives the release to the window the button went down in). The pointer then
// lights a row of the modal window's list and goes straight on to the button under it: the row
// goes dark. The toolkit kept the press of the disabled window and heard no pointer leave any
// control of the modal window, the row stayed lit.
TEST_F(SmartListHoverLeaves, WhenThePointerGoesOnToAButtonOfAWindowOpenedModallyByADoubleClick)
{
    TListWindow opener(QRect(20, 20, 300, 160));
    TListWindow book(QRect(420, 220, 400, 360));
    QStringList seen;
    struct TOpensOnDoubleClick : QWidget {
        using QWidget::QWidget;
        std::function<void()> Open;
        void mouseDoubleClickEvent(QMouseEvent*) override { Open(); }
    };
    auto* row = new TOpensOnDoubleClick(opener.Form.get());
    row->setGeometry(opener.List->geometry());
    row->Open = [&] {
        QTimer::singleShot(0, book.Form.get(), [&] {
            QTest::mouseRelease(opener.Form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                row->geometry().center());
            book.PointAtRow(3);
            seen << QStringLiteral("over the row: %1").arg(book.Lit ? book.Lit->Index() : -1);
            Testing::MovePointerThroughWindow(book.Button, book.Button->rect().center());
            seen << QStringLiteral("over the button: %1").arg(book.Lit ? book.Lit->Index() : -1);
            book.Form->close();
        });
        book.Form->ExecModal();
    };
    opener.Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(opener.Form.get()));
    QTest::mousePress(opener.Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, row->geometry().center());
    QTest::mouseRelease(opener.Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, row->geometry().center());
    QTest::mouseDClick(opener.Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, row->geometry().center());
    EXPECT_EQ(seen, QStringList({QStringLiteral("over the row: 3"), QStringLiteral("over the button: -1")}));
}

// The pointer stands over a lit row of a list whose window a modal window then disables (one of
// the program's, or a box of the toolkit's) standing elsewhere: the row goes dark while the
// modal window runs, and the pointer moved over the rows after the run lights them again.
TEST_F(SmartListHoverLeaves, WhenAModalRunDisablesTheListsWindow)
{
    struct Case {
        const char* What;
        std::function<void(QRect placed, const std::function<void()>& whileItRuns)> Run;
    };
    const Case cases[] = {
        {"a window shown modally by the program",
         [](QRect placed, const std::function<void()>& whileItRuns) {
             Vcl::TForm modal;
             modal.setGeometry(placed);
             QTimer::singleShot(0, &modal, [&] {
                 whileItRuns();
                 modal.close();
             });
             modal.ExecModal();
         }},
        {"a modal dialog of the toolkit",
         [](QRect placed, const std::function<void()>& whileItRuns) {
             QDialog modal;
             modal.setGeometry(placed);
             QTimer::singleShot(0, &modal, [&] {
                 whileItRuns();
                 modal.reject();
             });
             modal.exec();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TListWindow list(QRect(20, 20, 300, 400));
        list.Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.Form.get()));
        list.PointAtRow(2);
        ASSERT_NE(list.Lit, nullptr);
        TSmartListItem* litWhileItRuns = list.Lit;
        c.Run(QRect(500, 300, 200, 100), [&] {
            QApplication::processEvents();
            litWhileItRuns = list.Lit;
        });
        EXPECT_EQ(litWhileItRuns, nullptr);
        list.PointAtRow(5);
        EXPECT_EQ(list.Lit, list.List->Items()->Items(5));
    }
}

} // namespace
