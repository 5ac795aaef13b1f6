// A sorted combo box orders its entries by the classic comparison of the user's locale, letter
// case ignored: the word sort that keeps "coop" and "co-op" together and puts the blank before
// the letters, in the Polish alphabet.
#include "platform/testing/classicorder.h"
#include "platform/testing/dropdownentries.h"
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SortedComboBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        Box = new Vcl::TComboBox(&Form, &Form);
        Box->setGeometry(10, 10, 200, 24);
        Box->setMaxVisibleItems(20);
        Form.resize(240, 60);
    }
    void Show()
    {
        Form.show();
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    }

    Vcl::TForm Form;
    Vcl::TComboBox* Box = nullptr;
};

TEST_F(SortedComboBox, AddedEntriesStandInTheClassicOrder)
{
    Box->SetSorted(true);
    for (const QString& text : Testing::ClassicOrderEntered())
        Box->AddItem(text);
    Show();
    EXPECT_EQ(Testing::DroppedDownEntries(Box), Testing::ClassicOrderSorted());
}

// Letter case ignored: an entry equal to others but for its case goes after them, as an entry
// equal to others does.
TEST_F(SortedComboBox, AnEntryGoesAfterThoseEqualToIt)
{
    Box->SetSorted(true);
    for (const char* text : {"Łódź", "ŁÓDŹ", "lublin", "łódź", "Lublin"})
        Box->AddItem(QString::fromUtf8(text));
    EXPECT_EQ(Box->AddItem(QStringLiteral("LUBLIN")), 2);
    Show();
    EXPECT_EQ(Testing::DroppedDownEntries(Box),
              QStringList({"lublin", "Lublin", "LUBLIN", "Łódź", "ŁÓDŹ", "łódź"}));
}

// Turned on, Sorted sorts the entries there are: the chosen one stays chosen with its data,
// no change of choice is told, and later entries go into their places.
TEST_F(SortedComboBox, TurnedOnItSortsTheEntriesAndKeepsTheChoice)
{
    const QStringList entered = Testing::ClassicOrderEntered();
    for (qsizetype i = 0; i < entered.size(); ++i)
        EXPECT_EQ(Box->AddItem(entered[i], int(i)), int(i)) << "unsorted: appended";
    Box->SetItemIndex(int(entered.indexOf(QStringLiteral("FV-2"))));
    Show();
    QSignalSpy changes(Box, &QComboBox::currentIndexChanged);
    Box->SetSorted(true);
    EXPECT_TRUE(Box->Sorted());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(Box->currentText(), QStringLiteral("FV-2"));
    EXPECT_EQ(Box->currentData().toInt(), entered.indexOf(QStringLiteral("FV-2")));
    EXPECT_EQ(Testing::DroppedDownEntries(Box), Testing::ClassicOrderSorted());
    EXPECT_EQ(Box->AddItem(QStringLiteral("coop")), 2);
    EXPECT_EQ(Box->Item(3), QStringLiteral("co-op"));
}

// The field of a drop-down box with no entry chosen keeps what was typed into it.
TEST_F(SortedComboBox, ATypedTextStaysWhenTheEntriesAreSorted)
{
    Box->setEditable(true);
    Box->addItems({QStringLiteral("Zabrze"), QStringLiteral("cool")});
    Box->SetItemIndex(-1);
    Box->setEditText(QStringLiteral("Nowak"));
    Box->SetSorted(true);
    EXPECT_EQ(Box->ItemIndex(), -1);
    EXPECT_EQ(Box->currentText(), QStringLiteral("Nowak"));
    EXPECT_EQ(Box->Item(0), QStringLiteral("cool"));
}

} // namespace
