#include "calculators/currencies/currencyselectform.h"

#include "calculators/currencies/currencyfrm.h"
#include "calculators/currencies/data.h"
#include "calculators/currencies/tests/currenciestestenv.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "platform/testing/inkpixels.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/testing/windowsystemstates.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"

#include <QDir>
#include <QHeaderView>
#include <QTest>

namespace {

class CurrencyPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartCurrenciesForTest();
        CurrencySelectWnd = new TCurrencySelectWnd;
        Frame = std::make_unique<TCurrencyFrame>();
        Frame->OnChange = [this](Vcl::TComponent*) { ++Changes; };
    }
    void TearDown() override
    {
        Frame.reset();
        delete CurrencySelectWnd;
        CurrencySelectWnd = nullptr;
        Platform::ResetRegionalSettings();
    }
    // Opens the picker on the currency as the frame's button does, leaving it shown.
    void Open(unsigned id)
    {
        CurrencySelectWnd->SetCurrencyId(id);
        CurrencySelectWnd->show();
    }
    QStringList Column(int column) const
    {
        QStringList texts;
        for (int i = 0; i < CurrencySelectWnd->List->topLevelItemCount(); ++i)
            texts << CurrencySelectWnd->List->topLevelItem(i)->text(column);
        return texts;
    }
    QString SelectedCode() const
    {
        const QList<QTreeWidgetItem*> selected = CurrencySelectWnd->List->selectedItems();
        return selected.isEmpty() ? QString() : selected.first()->text(1);
    }
    QTreeWidgetItem* RowOf(const QString& code) const
    {
        const QList<QTreeWidgetItem*> found = CurrencySelectWnd->List->findItems(code, Qt::MatchExactly, 1);
        return found.isEmpty() ? nullptr : found.first();
    }

    std::unique_ptr<TCurrencyFrame> Frame;
    int Changes = 0;
};

// "Waluta" is a tool window: the window system's minimise and maximise (a window manager draws
// both boxes on every frame and carries them out) leave it shown where it stood.
TEST_F(CurrencyPickerTest, TheWindowSystemNeitherMinimisesNorMaximisesThePicker)
{
    Open(11);
    CurrencySelectWnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(CurrencySelectWnd));
    EXPECT_TRUE(Testing::WindowSystemStatesTaken(CurrencySelectWnd).isEmpty());
}

TEST_F(CurrencyPickerTest, TheRangesListAllOrOneTableWithTheZloty)
{
    Open(11);
    const int counts[] = {156, 39, 118};
    for (int range = 0; range < 3; ++range) {
        CurrencySelectWnd->CBRange->setCurrentIndex(range);
        CurrencySelectWnd->CBRangeSelect();
        EXPECT_EQ(CurrencySelectWnd->List->topLevelItemCount(), counts[range]) << range;
        EXPECT_TRUE(Column(1).contains("PLN"));
    }
}

TEST_F(CurrencyPickerTest, OpensOnTheTableOfTheChosenCurrencyWithItSelected)
{
    struct {
        unsigned id;
        int range;
        const char* code;
    } cases[] = {{11, 1, "EUR"}, {36, 2, "AED"}, {1, 1, "PLN"}};
    for (const auto& c : cases) {
        CurrencySelectWnd->hide();
        Open(c.id);
        EXPECT_EQ(CurrencySelectWnd->CBRange->currentIndex(), c.range) << c.id;
        EXPECT_EQ(SelectedCode(), QString::fromLatin1(c.code));
        EXPECT_TRUE(CurrencySelectWnd->BSelect->isEnabled());
        // In view, also the zloty at the end of the names.
        QTreeWidgetItem* row = RowOf(QString::fromLatin1(c.code));
        ASSERT_NE(row, nullptr);
        QCoreApplication::processEvents();
        EXPECT_TRUE(CurrencySelectWnd->List->viewport()->rect().contains(CurrencySelectWnd->List->visualItemRect(row)))
            << c.code;
    }
    // An id outside the list keeps the preselection.
    EXPECT_EQ(CurrencySelectWnd->SetCurrencyId(157), 156u);
    EXPECT_EQ(CurrencySelectWnd->CurrencyId(), 1u);
}

TEST_F(CurrencyPickerTest, WithoutAPreselectionItOpensOnTableAWithNothingSelected)
{
    CurrencySelectWnd->show();
    EXPECT_EQ(CurrencySelectWnd->CBRange->currentIndex(), 1);
    EXPECT_TRUE(SelectedCode().isEmpty());
    EXPECT_FALSE(CurrencySelectWnd->BSelect->isEnabled());
    EXPECT_TRUE(CurrencySelectWnd->List->hasFocus() || !CurrencySelectWnd->isActiveWindow());
}

TEST_F(CurrencyPickerTest, AFilterThatHidesTheCurrencyLeavesNothingSelected)
{
    Open(11);
    CurrencySelectWnd->List->setCurrentItem(RowOf("USD"));
    CurrencySelectWnd->CBRange->setCurrentIndex(2);
    CurrencySelectWnd->CBRangeSelect();
    EXPECT_TRUE(SelectedCode().isEmpty());
    EXPECT_FALSE(CurrencySelectWnd->BSelect->isEnabled());
    // Back on table A the row of the currency the picker was opened with is selected again.
    CurrencySelectWnd->CBRange->setCurrentIndex(1);
    CurrencySelectWnd->CBRangeSelect();
    EXPECT_EQ(SelectedCode(), "EUR");
}

TEST_F(CurrencyPickerTest, SortsByNameInPolishOrderOrByCode)
{
    Open(11);
    const QStringList names = Column(0);
    EXPECT_LT(names.indexOf("lit litewski"), names.indexOf("łat łotewski"));
    EXPECT_LT(names.indexOf("łat łotewski"), names.indexOf("nowy izraelski szekel"));
    EXPECT_EQ(names.first(), "bat tajlandzki");

    // Two thirds of the list's width for the name, one third for the code.
    EXPECT_GT(CurrencySelectWnd->List->columnWidth(0), 180);
    EXPECT_NEAR(CurrencySelectWnd->List->columnWidth(0), 2 * CurrencySelectWnd->List->columnWidth(1), 3);
    Testing::SaveScreenshot(CurrencySelectWnd, QStringLiteral("currencies_picker.png"));

    QHeaderView* header = CurrencySelectWnd->List->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(Column(0), names);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(CurrencySelectWnd->SortColumn(), 1);
    QStringList codes = Column(1);
    EXPECT_EQ(codes.first(), "AUD");
    QStringList sorted = codes;
    sorted.sort();
    EXPECT_EQ(codes, sorted);
    EXPECT_EQ(SelectedCode(), "EUR");
    // A second click on the active column keeps the order.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(Column(1), codes);
}

// The currencies are drawn with grid lines; a row the user clicks keeps the highlight with its
// name readable on it, also once the focus has left the list.
TEST_F(CurrencyPickerTest, AClickedCurrencyShowsItsNameOnTheHighlightAmongGridLines)
{
    Open(11);
    CurrencySelectWnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(CurrencySelectWnd));
    Vcl::TListView* list = CurrencySelectWnd->List;
    const int row = list->indexOfTopLevelItem(RowOf("USD"));
    ASSERT_GE(row, 0);
    list->scrollToItem(list->topLevelItem(row));
    QCoreApplication::processEvents();
    Testing::ClickThroughWindowAt(list->viewport(), list->visualItemRect(list->topLevelItem(row)).center());
    ASSERT_EQ(SelectedCode(), "USD");
    const int other = row == 0 ? 1 : 0;
    EXPECT_EQ(Testing::GridRowFaults(list, row, other).toStdString(), "");
    Testing::KeyThroughWindow(CurrencySelectWnd, Qt::Key_Tab);
    ASSERT_FALSE(list->hasFocus());
    EXPECT_EQ(Testing::GridRowFaults(list, row, other).toStdString(), "");
}

TEST_F(CurrencyPickerTest, TheFramePicksByDoubleClickAndCancelChangesNothing)
{
    TRecordingDialogService dialogs;
    Frame->SetCurrencyId(11);
    dialogs.OnModal = [this](Vcl::TForm&) {
        QTreeWidgetItem* row = RowOf("JPY");
        ASSERT_NE(row, nullptr);
        CurrencySelectWnd->List->scrollToItem(row);
        QCoreApplication::processEvents();
        const QRect rect = CurrencySelectWnd->List->visualItemRect(row);
        // The press of the first click, then the double click, as a mouse delivers them.
        QTest::mouseClick(CurrencySelectWnd->List->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(CurrencySelectWnd->List->viewport(), Qt::LeftButton, {}, rect.center());
    };
    Frame->SBChange->click();
    EXPECT_EQ(Frame->CurrencyId(), 18u);
    EXPECT_EQ(Frame->EISO->text(), "JPY");
    EXPECT_EQ(Changes, 1);

    dialogs.OnModal = [](Vcl::TForm& form) { QTest::keyClick(&form, Qt::Key_Escape); };
    Frame->SBChange->click();
    EXPECT_EQ(Frame->CurrencyId(), 18u);
    EXPECT_EQ(Changes, 1);
    dialogs.OnModal = [](Vcl::TForm&) { CurrencySelectWnd->BCancel->click(); };
    Frame->SBChange->click();
    EXPECT_EQ(Frame->EISO->text(), "JPY");
    EXPECT_EQ(Changes, 1);

    // The same currency picked again still tells the window.
    dialogs.OnModal = [](Vcl::TForm&) { CurrencySelectWnd->BSelect->click(); };
    Frame->SBChange->click();
    EXPECT_EQ(Frame->CurrencyId(), 18u);
    EXPECT_EQ(Changes, 2);
}

// Esc is the picker's only key: "Wybierz" is no default button, so Enter on a row picks
// nothing, and the frame's button carries only its glyph.
TEST_F(CurrencyPickerTest, EnterOnARowPicksNothing)
{
    Open(11);
    EXPECT_FALSE(CurrencySelectWnd->BSelect->isDefault());
    CurrencySelectWnd->SetModalResult(Vcl::mrNone);
    QTest::keyClick(CurrencySelectWnd->List, Qt::Key_Return);
    EXPECT_EQ(CurrencySelectWnd->ModalResult(), Vcl::mrNone);
    EXPECT_EQ(CurrencySelectWnd->CurrencyId(), 11u);
    EXPECT_TRUE(Frame->SBChange->toolTip().isEmpty());
}

TEST_F(CurrencyPickerTest, TheFrameShowsTheCodeOfAnIdOfTheList)
{
    Frame->SetCurrencyId(156);
    EXPECT_EQ(Frame->EISO->text(), "BYN");
    Frame->SetCurrencyId(0);
    EXPECT_TRUE(Frame->EISO->text().isEmpty());
    EXPECT_EQ(Frame->CurrencyId(), 0u);
    Frame->SetCurrencyId(157);
    EXPECT_TRUE(Frame->EISO->text().isEmpty());
    Frame->SetEnabled(false);
    EXPECT_FALSE(Frame->EISO->isEnabled());
    EXPECT_FALSE(Frame->SBChange->isEnabled());
    EXPECT_EQ(Changes, 0);
}

TEST_F(CurrencyPickerTest, TheDisabledFrameShowsItsCodeGreyOnItsGround)
{
    Frame->SetCurrencyId(18);
    Frame->show();
    Vcl::TEdit* code = Frame->EISO;
    const QPoint ground(code->width() - 4, code->height() / 2);
    const QList<QPoint> ink = Testing::InkPixels(code, Vcl::clNavy);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_EQ(code->grab().toImage().pixelColor(ground), Vcl::clSilver);
    Frame->SetEnabled(false);
    EXPECT_TRUE(Testing::InkPixels(code, Vcl::clNavy).isEmpty());
    EXPECT_TRUE(Testing::GreyAt(code, ink));
    EXPECT_EQ(code->grab().toImage().pixelColor(ground), Vcl::clSilver);
    Frame->SetEnabled(true);
    EXPECT_EQ(Testing::InkPixels(code, Vcl::clNavy).size(), ink.size());
}

} // namespace
