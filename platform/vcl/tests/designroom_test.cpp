// A control of a layout that shows the user's data keeps the room its window's design gives
// it: a text of any length moves, shrinks or cuts no other control. A combo box of a design
// width keeps it and cuts a long entry; a label of a design room grows from it where it stands,
// beneath the windowed controls beside it.
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QGridLayout>

#include <functional>

#include <gtest/gtest.h>

namespace {

const QString kLongName = QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Zażółć gęślą jaźń” "
                                         "Spółka Jawna Wiśniewska, Gęsiński i Wspólnicy");

// A row of the window: the control showing the data between two fields, and a field below.
struct TDesignRow {
    Vcl::TForm Window;
    QGridLayout* Grid = new QGridLayout(&Window);
    Vcl::TEdit* Before = new Vcl::TEdit(nullptr, &Window);
    Vcl::TEdit* After = new Vcl::TEdit(nullptr, &Window);
    Vcl::TEdit* Below = new Vcl::TEdit(nullptr, &Window);

    void Place(QWidget* data, Qt::Alignment alignment = {})
    {
        Grid->addWidget(Before, 0, 0);
        Grid->addWidget(data, 0, 1, alignment);
        Grid->addWidget(After, 0, 2);
        Grid->addWidget(Below, 1, 0, 1, 3);
        Grid->setColumnStretch(2, 1);
        Window.resize(500, 200);
        Window.show();
        QApplication::processEvents();
    }
    QList<QRect> Neighbours() const { return {Before->geometry(), After->geometry(), Below->geometry()}; }
};

struct DesignRoomCase {
    const char* name;
    // Makes the data control in the row, shows the row, and returns a step that gives it the
    // long text and checks the control itself.
    std::function<std::function<void()>(TDesignRow& row)> build;
};

class DesignRoom : public ::testing::TestWithParam<DesignRoomCase> {};

TEST_P(DesignRoom, ALongTextMovesNoOtherControl)
{
    TDesignRow row;
    const std::function<void()> lengthen = GetParam().build(row);
    const QSize window = row.Window.size();
    const QList<QRect> neighbours = row.Neighbours();
    lengthen();
    QApplication::processEvents();
    EXPECT_EQ(row.Window.size(), window);
    EXPECT_EQ(row.Neighbours(), neighbours);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignRoom,
    ::testing::Values(
        DesignRoomCase{"AComboBoxOfADesignWidthKeepsItAndCutsALongEntry",
                       [](TDesignRow& row) {
                           auto* box = new Vcl::TComboBox(nullptr, &row.Window);
                           box->SetDesignWidth();
                           box->addItem(QStringLiteral("Jan Gęsiński"));
                           row.Place(box);
                           return std::function<void()>([box] {
                               const QRect place = box->geometry();
                               EXPECT_EQ(place.width(), Vcl::TComboBox::kDefaultWidth);
                               box->addItem(kLongName);
                               box->setCurrentIndex(1);
                               QApplication::processEvents();
                               EXPECT_EQ(box->geometry(), place);
                               EXPECT_EQ(box->sizeHint().width(), Vcl::TComboBox::kDefaultWidth);
                           });
                       }},
        DesignRoomCase{"AnAmountsLabelGrowsToTheLeftBeneathTheFieldBeforeIt",
                       [](TDesignRow& row) {
                           auto* label = new Vcl::TLabel(nullptr, &row.Window);
                           label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                           label->SetDesignRoom(100);
                           label->setText(QStringLiteral("5\u00a0200,00"));
                           row.Place(label, Qt::AlignRight);
                           return std::function<void()>([label, &row] {
                               const QRect room = label->geometry();
                               label->setText(QStringLiteral("1\u00a0000\u00a0005\u00a0200\u00a0000,00"));
                               QApplication::processEvents();
                               // Its right edge stays; the whole amount shows.
                               EXPECT_EQ(label->geometry().right(), room.right());
                               EXPECT_EQ(label->width(), label->sizeHint().width());
                               EXPECT_GT(label->width(), 100);
                               // Under the field it reaches, as a classic label lies under the
                               // windowed controls of its parent.
                               const QObjectList& stack = row.Window.children();
                               EXPECT_LT(stack.indexOf(label), stack.indexOf(row.Before));
                               // A shorter amount again takes no more than its room.
                               label->setText(QStringLiteral("7,00"));
                               QApplication::processEvents();
                               EXPECT_EQ(label->geometry().right(), room.right());
                               EXPECT_LE(label->width(), 100);
                           });
                       }},
        DesignRoomCase{"AWrappedLabelGrowsDownFromItsRoom",
                       [](TDesignRow& row) {
                           auto* label = new Vcl::TLabel(nullptr, &row.Window);
                           label->setWordWrap(true);
                           label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                           label->SetDesignRoom(120, 20);
                           label->SetCaption(QStringLiteral("Jan Gęsiński"));
                           row.Place(label);
                           return std::function<void()>([label] {
                               const QRect room = label->geometry();
                               label->SetCaption(kLongName);
                               QApplication::processEvents();
                               EXPECT_EQ(label->geometry().topLeft(), room.topLeft());
                               EXPECT_EQ(label->width(), room.width());
                               EXPECT_EQ(label->height(), label->heightForWidth(room.width()));
                           });
                       }}),
    [](const ::testing::TestParamInfo<DesignRoomCase>& info) { return std::string(info.param.name); });

} // namespace
