#include "gui/lists/filters/listmultifilterwnd.h"

#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "gui/lists/filters/listheadermultifilterwnd.h"
#include "gui/lists/filters/listmultifilterframe.h"
#include "gui/lists/filters/listmultifilterpickerwnd.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/imagelist.h"
#include "platform/vcl/stdctrls.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <algorithm>

namespace {

class MultifilterWndTest : public WindowTestFixture {
protected:
    TRecordingDialogService Dialogs;
    TListMultifilterPickerWnd* Picker = ListMultifilterPickerWnd();
    int Changes = 0;

    void Count(TListFilterBaseFrame& window)
    {
        window.OnChange = [this](TListFilterBaseFrame*) { ++Changes; };
    }
    // Ticks exactly the rows whose captions are given, then presses OK.
    void PickOnly(const QStringList& captions)
    {
        Dialogs.OnModal = [this, captions](Vcl::TForm&) {
            for (int i = 0; i < Picker->List->topLevelItemCount(); ++i) {
                QTreeWidgetItem* row = Picker->List->topLevelItem(i);
                row->setCheckState(0, captions.contains(row->text(0)) ? Qt::Checked : Qt::Unchecked);
            }
            QTest::mouseClick(Picker->BOK, Qt::LeftButton);
        };
    }
};

TEST_F(MultifilterWndTest, TheWindowsControlsKeepTheirPlacesInAFrameOfAnySize)
{
    // The frame takes the bounds its owner gives; its window fills it and only the values box
    // stretches, up to the picker button.
    for (int width : {320, 400}) {
        QWidget row;
        auto* frame = new TListMultifilterFrame(nullptr, &row);
        frame->setGeometry(0, 0, width, 72);
        row.resize(width, 72);
        row.show();
        QCoreApplication::processEvents();
        TListMultifilterWnd& window = *frame->FilterWnd;
        EXPECT_EQ(window.geometry(), frame->rect()) << width;
        EXPECT_EQ(window.LDescription->geometry(), QRect(0, 0, 265, 17)) << width;
        EXPECT_EQ(window.SBSelect->geometry(), QRect(273, 19, 27, 27)) << width;
        EXPECT_EQ(window.SBCheck->geometry(), QRect(300, 19, 27, 27)) << width;
        EXPECT_EQ(window.EValues->geometry(), QRect(0, 19, 272, 24)) << width;
        delete frame;
    }
}

// The window paints its own colour, the button face, over the white of its host frame.
TEST_F(MultifilterWndTest, ThePanelWindowPaintsTheButtonFaceOverItsWhiteFrame)
{
    QWidget row;
    auto* frame = new TListMultifilterFrame(nullptr, &row);
    frame->setGeometry(0, 0, 320, 72);
    row.resize(320, 72);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    const QImage shown = frame->grab().toImage();
    const std::string buttonFace = QGuiApplication::palette().color(QPalette::Button).name().toStdString();
    // Below the controls and right of the description, where none stands.
    EXPECT_EQ(shown.pixelColor(10, 60).name().toStdString(), buttonFace);
    EXPECT_EQ(shown.pixelColor(300, 8).name().toStdString(), buttonFace);
}

TEST_F(MultifilterWndTest, ThePanelWindowNamesTheFirstTickedValue)
{
    TListMultifilterFrame frame;
    TListMultifilterWnd& window = *frame.FilterWnd;
    Translate(&frame);
    EXPECT_EQ(frame.size(), QSize(320, 72));
    EXPECT_TRUE(window.MultiValue && window.ExclusionTest && !window.PartialMatch);
    Count(window);
    window.SetItems({"", "Kraków", "Łódź"});
    EXPECT_EQ(window.GetValueCount(), 0); // a new panel filter ticks nothing
    EXPECT_EQ(window.EValues->text(), QString());
    EXPECT_FALSE(window.IsActive());

    window.SetValue(QStringLiteral("łódź"));
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(window.EValues->text(), QStringLiteral("Łódź ..."));
    window.ClearValue();
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(window.GetSelectedCount(), 3);

    frame.show();
    PickOnly({"(pusty)", "Kraków"});
    QTest::mouseClick(window.SBSelect, Qt::LeftButton);
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(window.EValues->text(), QStringLiteral("(pusty) ..."));
    EXPECT_EQ(window.GetValueCount(), 2);
    EXPECT_EQ(window.GetSelectedValue(0), QStringLiteral("Łódź"));

    QTest::mouseClick(window.SBCheck, Qt::LeftButton);
    EXPECT_TRUE(window.IsActive());
    EXPECT_EQ(Changes, 3);
    window.SetLocked(true);
    EXPECT_FALSE(window.SBSelect->isEnabled());
    EXPECT_FALSE(window.EValues->isEnabled());
    window.SetDescription(QStringLiteral("Miasto:"));
    EXPECT_EQ(window.GetDescription(), QStringLiteral("Miasto:"));
}

TEST_F(MultifilterWndTest, TheHeaderButtonHidesEveryRowOnceCleared)
{
    TListHeaderMultifilterWnd window;
    Count(window);
    window.SetItems({"a", "b"});
    EXPECT_FALSE(window.IsActive()); // a new header filter shows every row
    window.SetActive(true);
    EXPECT_FALSE(window.IsActive());
    window.ClearValue();
    EXPECT_TRUE(window.IsActive());
    EXPECT_EQ(window.GetValueCount(), 0);
    EXPECT_EQ(Changes, 0);
    window.ApplyState({"b"}, 3, false);
    EXPECT_EQ(window.GetValueCount(), 1);
    EXPECT_EQ(window.GetValue(0), QStringLiteral("a"));
    EXPECT_EQ(window.GetValue(5), QString());
}

TEST_F(MultifilterWndTest, TheHeaderButtonIsARaisedButtonWhoseGlyphShowsAnUntickedValue)
{
    TListHeaderMultifilterWnd window;
    // A plain speed button: raised like the panel filters' buttons, not flat.
    EXPECT_FALSE(window.SpeedButton->autoRaise());
    EXPECT_EQ(window.SpeedButton->geometry(), QRect(0, 0, 16, 16));
    const auto glyph = [&] { return window.SpeedButton->icon().pixmap(9, 9).toImage(); };
    const auto image = [&](int index) {
        QPixmap picture(9, 9);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        window.ImageList->Draw(painter, 0, 0, index);
        painter.end();
        return picture.toImage();
    };
    window.SetItems({"a", "b", "c"});
    EXPECT_EQ(glyph(), image(0));
    window.ClearValue();
    EXPECT_EQ(glyph(), image(1));
    window.SetValue(QStringLiteral("a"));
    window.SetValue(QStringLiteral("b"));
    window.SetValue(QStringLiteral("c"));
    EXPECT_EQ(glyph(), image(0));
}

TEST_F(MultifilterWndTest, ThePickerOpensAtItsDesignedSizeWithinItsLeastOuterSize)
{
    TListMultifilterFrame frame;
    TListMultifilterWnd& window = *frame.FilterWnd;
    window.SetItems({"a", "b"});
    frame.show();
    Translate(Picker);
    QSize client, outer;
    QRect list, all, none, ok, cancel;
    Dialogs.OnModal = [&](Vcl::TForm&) {
        client = Picker->size();
        outer = Picker->frameGeometry().size();
        list = Picker->List->geometry();
        all = Picker->BAll->geometry();
        none = Picker->BNone->geometry();
        ok = Picker->BOK->geometry();
        cancel = Picker->BCancel->geometry();
        QTest::keyClick(Picker, Qt::Key_Escape);
    };
    QTest::mouseClick(window.SBSelect, Qt::LeftButton);
    // The designed client of 322 x 257, unless a frame thinner than the classic one leaves the
    // whole window below its least size of 330 x 250; then the client grows to make it up.
    const QSize frameSize = outer - client;
    EXPECT_EQ(client, QSize(std::max(322, 330 - frameSize.width()), std::max(257, 250 - frameSize.height())));
    EXPECT_GE(outer.width(), 330);
    EXPECT_GE(outer.height(), 250);
    // The list fills the room above the buttons, which keep to the right and bottom edges.
    const int wider = client.width() - 322, higher = client.height() - 257;
    EXPECT_EQ(list, QRect(0, 0, 322 + wider, 220 + higher));
    EXPECT_EQ(all, QRect(15, 226, 88, 25).translated(wider, higher));
    EXPECT_EQ(none, QRect(109, 226, 66, 25).translated(wider, higher));
    EXPECT_EQ(ok, QRect(181, 226, 65, 25).translated(wider, higher));
    EXPECT_EQ(cancel, QRect(252, 226, 65, 25).translated(wider, higher));
}

// The picker's one column is as wide as its resize handler makes it, the list's client width
// less a vertical scroll bar's, when it opens and when the user sizes it.
TEST_F(MultifilterWndTest, ThePickersColumnIsAsWideAsItsWindowMakesIt)
{
    TListMultifilterFrame frame;
    TListMultifilterWnd& window = *frame.FilterWnd;
    window.SetItems({"a", "b"});
    frame.show();
    Translate(Picker);
    struct TWidths {
        int Column;
        int Given;
    };
    std::vector<TWidths> widths;
    Dialogs.OnModal = [&](Vcl::TForm&) {
        const auto look = [&] {
            QCoreApplication::processEvents();
            widths.push_back({Picker->List->columnWidth(0),
                              Picker->List->viewport()->width() - Picker->style()->pixelMetric(QStyle::PM_ScrollBarExtent)});
        };
        look();
        Picker->resize(Picker->width() + 80, Picker->height() + 40);
        look();
        QTest::keyClick(Picker, Qt::Key_Escape);
    };
    QTest::mouseClick(window.SBSelect, Qt::LeftButton);
    ASSERT_EQ(widths.size(), 2u);
    for (const TWidths& shown : widths)
        EXPECT_EQ(shown.Column, shown.Given);
    EXPECT_EQ(widths[1].Column, widths[0].Column + 80);
}

TEST_F(MultifilterWndTest, ThePickerKeepsToTheDesktop)
{
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QWidget host;
    host.setWindowFlags(Qt::FramelessWindowHint);
    host.setGeometry(desktop.width() - 60, desktop.height() - 40, 40, 30);
    TListHeaderMultifilterWnd window(nullptr, &host);
    window.move(10, 5);
    window.SetItems({"a"});
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    Translate(Picker);
    QRect shown;
    Dialogs.OnModal = [&](Vcl::TForm&) {
        shown = Picker->frameGeometry();
        QTest::mouseClick(Picker->BCancel, Qt::LeftButton);
    };
    QTest::mouseClick(window.SpeedButton, Qt::LeftButton);
    const QPoint button = window.SpeedButton->mapToGlobal(QPoint(0, 0));
    // Near the right edge the picker's right edge meets the button's; near the bottom it
    // opens above the button.
    EXPECT_EQ(shown.x() + shown.width(), button.x() + window.SpeedButton->width());
    EXPECT_EQ(shown.y() + shown.height(), button.y());
    EXPECT_EQ(Picker->PopupX, 0);
    EXPECT_EQ(Picker->BAll->text(), QStringLiteral("Wszystkie"));
    EXPECT_EQ(Picker->windowTitle(), QStringLiteral("Filtr"));
    EXPECT_FALSE(window.IsActive());
}

} // namespace
