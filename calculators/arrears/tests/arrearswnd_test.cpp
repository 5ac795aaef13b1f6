#include "calculators/arrears/arrearswnd.h"

#include "calculators/interest/defaultratetables.h"
#include "calculators/interest/interestrates.h"
#include "calculators/interest/tests/interestwndfixture.h"
#include "calculators/shell/tests/calclaunch.h"
#include "calculators/shell/tests/editmenupainters.h"

#include <QFileInfo>

using namespace Mortaxcalc;

namespace {

const QString kArrearsName = QStringLiteral("Kalkulator odsetek podatkowych 2018");

class ArrearsWndTest : public InterestWndFixture {
protected:
    void SetUp() override { StartInterestFixture(kArrearsName, kTaxArrearsTable); }
    void OpenWindow()
    {
        Wnd = std::make_unique<TCLV220MOR18_TI>();
        Wnd->show();
    }
    void WriteDefaults() { WriteRateTable(kTaxArrearsTable, QStringLiteral("ratestable.txt")); }

    std::unique_ptr<TCLV220MOR18_TI> Wnd;
};

TEST_F(ArrearsWndTest, AMissingFileIsWarnedAboutAndWrittenOnClose)
{
    const int painters = EditMenuPainters();
    LoadArrearsRateTables();
    EXPECT_EQ(EditMenuPainters(), painters + 1); // the start-up also paints the edit menu
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, "Nie odnaleziono pliku zawierającego tabelę stawek odsetek (" + Root.path() +
                                         "/calculators/ratestable.txt), przywrócona zostanie tabela domyślna.");
    EXPECT_EQ(Dialogs.Boxes[0].Flags, unsigned(Vcl::MB_ICONWARNING));
    EXPECT_EQ(Dialogs.Boxes[0].Caption, kArrearsName);
    EXPECT_EQ(GetInterestRates(kTaxArrearsTable)->Count(), 90u);
    // A restored table is not written at start-up.
    EXPECT_FALSE(QFileInfo::exists(DataPath(QStringLiteral("ratestable.txt"))));

    OpenWindow();
    QTest::mouseClick(Wnd->BClose, Qt::LeftButton);
    EXPECT_FALSE(Wnd->isVisible());
    EXPECT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_TRUE(DataFile(QStringLiteral("ratestable.txt")) == DefaultRateTableBytes(kTaxArrearsTable));
}

TEST_F(ArrearsWndTest, APerDayAndAPerYearRowWithoutRounding)
{
    WriteDefaults();
    LoadArrearsRateTables();
    OpenWindow();
    EXPECT_EQ(Wnd->windowTitle(), kArrearsName);
    EXPECT_EQ(Wnd->GBResult->title(), "Obliczone odsetki (bez zaokrąglania):");
    // 1 000 zł from 30 December 1997 to 2 January 1998: two days at 0,14 % a day, then two
    // days of 1998 at 54 % a year.
    PickDay(Wnd->BFirstDay, QDate(1997, 12, 30));
    PickDay(Wnd->BLastDay, QDate(1998, 1, 2));
    EnterAmount(*Wnd, QStringLiteral("1000"));
    EXPECT_EQ(Wnd->PInterestDue->Caption(), "5,76");
    ASSERT_EQ(Wnd->ListView->topLevelItemCount(), 2);
    EXPECT_EQ(ResultRow(*Wnd, 0), QStringList({"30.12.1997", "31.12.1997", "2", "0,1400", "2,8000"}));
    EXPECT_EQ(ResultRow(*Wnd, 1), QStringList({"01.01.1998", "02.01.1998", "2", "54,0000", "2,9589"}));
    SaveScreenshot(*Wnd, "arrears.png");

    // Before the first row (1 October 1989) nothing is charged.
    PickDay(Wnd->BFirstDay, QDate(1989, 9, 1));
    PickDay(Wnd->BLastDay, QDate(1989, 10, 2));
    QTest::mouseClick(Wnd->BCalc, Qt::LeftButton);
    ASSERT_EQ(Wnd->ListView->topLevelItemCount(), 1);
    EXPECT_EQ(ResultRow(*Wnd, 0), QStringList({"01.10.1989", "02.10.1989", "2", "0,3200", "6,4000"}));
}

TEST_F(ArrearsWndTest, AFileWithAnImpossibleDateIsKeptAndNeverOverwritten)
{
    // The reader does not test dates: the user's table is loaded as it stands, without a
    // warning, and since it cannot be saved the file stays the user's to mend.
    QDir().mkpath(Calcshell::CalcDataDirectory());
    QFile file(DataPath(QStringLiteral("ratestable.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString text = QStringLiteral("01011990 023000 /d\r\n31021990 013000 /d");
    file.write("\xFF\xFE", 2);
    file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    file.close();
    const QByteArray original = DataFile(QStringLiteral("ratestable.txt"));
    LoadArrearsRateTables();
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    ASSERT_EQ(GetInterestRates(kTaxArrearsTable)->Count(), 2u);
    EXPECT_EQ(GetInterestRates(kTaxArrearsTable)->At(1)->StartDate, CDate(1990, 2, 31));

    OpenWindow();
    Dialogs.BoxAnswer = Vcl::IDYES;
    QTest::mouseClick(Wnd->BClose, Qt::LeftButton);
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_TRUE(Dialogs.Boxes[0].Text.startsWith("Nie można zapisać pliku zawierającego tabelę stawek odsetek ("));
    EXPECT_FALSE(Wnd->isVisible());
    EXPECT_TRUE(DataFile(QStringLiteral("ratestable.txt")) == original);
}

TEST_F(ArrearsWndTest, ParametersOpenTheTaxArrearsEditorAtOnce)
{
    WriteDefaults();
    LoadArrearsRateTables();
    OpenWindow();
    QString shownTitle;
    Dialogs.OnModal = [&shownTitle](Vcl::TForm& form) {
        shownTitle = dynamic_cast<TInterestRatesWnd&>(form).GBTable->title();
    };
    QTest::mouseClick(Wnd->BParams, Qt::LeftButton);
    EXPECT_EQ(shownTitle, "Tabela stawek odsetek od zaległości podatkowych:");
    EXPECT_EQ(Dialogs.Modal, QStringList({"InterestRatesWnd"}));
}

TEST_F(ArrearsWndTest, AnUnwritableFileBringsOneQuestion)
{
    WriteDefaults();
    LoadArrearsRateTables();
    ASSERT_TRUE(QFile::remove(DataPath(QStringLiteral("ratestable.txt"))));
    ASSERT_TRUE(QDir().mkpath(DataPath(QStringLiteral("ratestable.txt")) + QStringLiteral("/x")));
    OpenWindow();
    Dialogs.BoxAnswer = Vcl::IDNO;
    QTest::mouseClick(Wnd->BClose, Qt::LeftButton);
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, "Nie można zapisać pliku zawierającego tabelę stawek odsetek (" +
                                         DataPath(QStringLiteral("ratestable.txt")) +
                                         "). Jeśli zmieniono ją podczas pracy z programem, zmiany nie zostaną "
                                         "zapamiętane. Czy mimo to kontynuować zamykanie programu?");
    EXPECT_TRUE(Wnd->isVisible());
    Dialogs.BoxAnswer = Vcl::IDYES;
    QTest::mouseClick(Wnd->BClose, Qt::LeftButton);
    EXPECT_EQ(Dialogs.Boxes.size(), 2);
    EXPECT_FALSE(Wnd->isVisible());
}

TEST_F(ArrearsWndTest, QmFindsActivatesAndClosesTheRunningProgram)
{
    WriteDefaults(); // no start-up warning: the program opens its window at once
    ExpectCalcAnswersTheLauncher(QStringLiteral(QM_TEST_BIN_DIR "/arrears"), cvtTInterest);
}

} // namespace
