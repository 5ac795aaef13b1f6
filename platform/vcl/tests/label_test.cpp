#include "platform/vcl/stdctrls.h"

#include "platform/testing/windowinput.h"
#include "platform/vcl/form.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QHBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(LabelTest, APlacedLabelGrowsToItsCaptionOnTheSideItsAlignmentKeeps)
{
    const QString caption = QStringLiteral("Wartość początkowa zaktualizowana:");
    Vcl::TForm form;
    for (const Qt::Alignment alignment : {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
                                          Qt::AlignHCenter | Qt::AlignVCenter}) {
        auto* label = new Vcl::TLabel(&form);
        label->setAlignment(alignment);
        label->setGeometry(100, 20, 60, 18);
        label->SetCaption(caption);
        const int need = label->sizeHint().width();
        ASSERT_GT(need, 60);
        EXPECT_EQ(label->width(), need);
        if (alignment & Qt::AlignLeft)
            EXPECT_EQ(label->x(), 100);
        else if (alignment & Qt::AlignRight)
            EXPECT_EQ(label->x() + label->width(), 160);
        else
            EXPECT_LE(std::abs(label->geometry().center().x() - QRect(100, 20, 60, 18).center().x()), 1);
    }
}

TEST(LabelTest, AWrappedLabelGrowsDownAndNoneShrinksOrMovesInALayout)
{
    Vcl::TForm form;
    auto* wrapped = new Vcl::TLabel(&form);
    wrapped->setWordWrap(true);
    wrapped->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    wrapped->setGeometry(8, 8, 120, 16);
    wrapped->SetCaption(QStringLiteral("Wybierz pierwszy rok, dla którego zamierzasz rozliczać amortyzację."));
    EXPECT_EQ(wrapped->width(), 120);
    EXPECT_EQ(wrapped->height(), wrapped->heightForWidth(120));
    EXPECT_GT(wrapped->height(), 16);

    // Wider than its caption: it keeps the size its window gave it.
    auto* wide = new Vcl::TLabel(&form);
    wide->setGeometry(8, 100, 300, 30);
    wide->SetCaption(QStringLiteral("od:"));
    EXPECT_EQ(wide->geometry(), QRect(8, 100, 300, 30));

    // A layout places its own labels; nor does a label whose window turned the growing off.
    auto* row = new QWidget(&form);
    auto* layout = new QHBoxLayout(row);
    auto* laidOut = new Vcl::TLabel(nullptr, row);
    layout->addWidget(laidOut);
    laidOut->resize(20, 10);
    laidOut->SetCaption(QStringLiteral("Nazwa / opis środka trwałego:"));
    EXPECT_EQ(laidOut->size(), QSize(20, 10));
    auto* fixed = new Vcl::TLabel(&form);
    fixed->SetAutoSize(false);
    fixed->setGeometry(8, 140, 20, 10);
    fixed->SetCaption(QStringLiteral("Nazwa / opis środka trwałego:"));
    EXPECT_EQ(fixed->size(), QSize(20, 10));
}

TEST(LabelTest, PlacedLabelsFitWhenTheWindowShowsWhileButtonsKeepTheirSize)
{
    // A label grows to its caption; a check box or radio button keeps the size its window
    // gave it, at every showing: a longer caption is cut rather than drawn over its neighbour.
    Vcl::TForm form;
    auto* label = new Vcl::TLabel(&form);
    label->SetCaption(QStringLiteral("Godzina:"));
    label->setGeometry(40, 200, 20, 12); // placed after its caption, as many forms do
    auto* box = new QCheckBox(QStringLiteral("Pokaż archiwalne"), &form);
    box->setGeometry(40, 230, 30, 12);
    auto* radio = new QRadioButton(QStringLiteral("Tylko zaznaczone"), &form);
    radio->setGeometry(40, 250, 30, 12);
    form.resize(300, 300);
    for (int showing = 0; showing < 2; ++showing) {
        form.show();
        QApplication::processEvents();
        EXPECT_GE(label->width(), label->sizeHint().width()) << showing;
        EXPECT_GE(label->height(), label->sizeHint().height()) << showing;
        EXPECT_EQ(box->geometry(), QRect(40, 230, 30, 12)) << showing;
        EXPECT_EQ(radio->geometry(), QRect(40, 250, 30, 12)) << showing;
        form.hide();
    }
}

// A label's click, through the window system: a press and its release over the label; the
// second press of a double click is a double click and no click; a press released off the
// label clicks nothing, and one brought back over it before the release clicks.
TEST(LabelTest, AClickIsAPressAndReleaseOverItAndADoubleClickIsAClickAndADoubleClick)
{
    Vcl::TForm form;
    form.resize(300, 120);
    auto* label = new Vcl::TLabel(&form);
    label->setGeometry(20, 20, 200, 20);
    label->SetCaption(QStringLiteral("Kliknij tutaj"));
    int clicks = 0;
    int doubleClicks = 0;
    label->OnClick = [&](Vcl::TComponent* sender) {
        EXPECT_EQ(sender, label);
        ++clicks;
    };
    label->OnDblClick = [&](Vcl::TComponent*) { ++doubleClicks; };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QPoint middle = label->rect().center();
    const QPoint below(middle.x(), label->height() + 40);
    const struct {
        const char* Name;
        std::function<void()> Gesture;
        int Clicks;
        int DoubleClicks;
    } cases[] = {
        {"a click", [&] { Testing::ClickThroughWindow(label); }, 1, 0},
        {"a double click", [&] { Testing::DoubleClickThroughWindowAt(label, middle); }, 1, 1},
        {"a press dragged off", [&] { Testing::DragThroughWindow(label, middle, below); }, 0, 0},
        {"a press dragged off and back", [&] {
             QWindow* window = form.windowHandle();
             QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, label->mapTo(&form, middle));
             QTest::mouseMove(window, label->mapTo(&form, below));
             QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, label->mapTo(&form, middle + QPoint(5, 0)));
         },
         1, 0},
        {"a right click", [&] { Testing::ClickThroughWindow(label, Qt::RightButton); }, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        clicks = doubleClicks = 0;
        c.Gesture();
        EXPECT_EQ(clicks, c.Clicks);
        EXPECT_EQ(doubleClicks, c.DoubleClicks);
    }
}

} // namespace
