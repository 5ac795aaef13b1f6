#include "calculators/feecalc/salaryparams.h"

#include "calculators/feecalc/tests/feecalctesting.h"
#include "calculators/shell/tests/editmenupainters.h"
#include "foundation/windows/editmenu.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "platform/vcl/application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Mortaxcalc::CSalary;
using Mortaxcalc::CSalaryParamsArray;

// The file the built-in set alone is written as, byte for byte.
const char kBuiltInCcIni[] = "[GENERAL]\r\nLastActive=0\r\n\r\n"
                             "[1]\r\nName=2017\r\nMinimumWage=2100.000000\r\nTaxCostRate=0.200000\r\n"
                             "TaxCostAmountLocal=111.250000\r\nTaxCostAmountNonLocal=139.060000\r\n"
                             "RetirementEmployee=0.097600\r\nRetirementEmployer=0.097600\r\n"
                             "DisabilityEmployee=0.015000\r\nDisabilityEmployer=0.065000\r\n"
                             "Sickness=0.024500\r\nAccident=0.018000\r\nMaxContribution=133290.000000\r\n"
                             "FP=0.024500\r\nFGSP=0.001000\r\nTaxRate1=0.180000\r\nTaxRate2=0.320000\r\n"
                             "TaxRate3=0.000000\r\nTaxTreshold1=85528.000000\r\nTaxTreshold2=0.000000\r\n"
                             "TaxReduction=556.020000\r\nHealthcareDeductible=0.077500\r\n"
                             "HealthcareNonDeductible=0.012500\r\n\r\n";

class SalaryParamsFile : public ::testing::Test {
protected:
    QString Write(const QByteArray& bytes)
    {
        const QString path = Temp.filePath(QStringLiteral("cc.ini"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    QByteArray Read(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir Temp;
};

TEST_F(SalaryParamsFile, BuiltInSetIsWrittenByteForByte)
{
    CSalaryParamsArray sets;
    ASSERT_EQ(sets.Count(), 1u);
    EXPECT_EQ(sets.ActiveSet, sets[0]);
    const QString path = Temp.filePath(QStringLiteral("cc.ini"));
    ASSERT_TRUE(sets.SaveToFile(path));
    EXPECT_EQ(Read(path), QByteArray(kBuiltInCcIni));
}

TEST_F(SalaryParamsFile, SaveAndLoadRoundTrip)
{
    CSalaryParamsArray sets;
    auto* second = new CSalary;
    second->Name = QStringLiteral("Zestaw łódzki");
    second->FP = 0.0987654321;
    sets.Add(second);
    sets.ActiveSet = second;
    const QString path = Temp.filePath(QStringLiteral("cc.ini"));
    ASSERT_TRUE(sets.SaveToFile(path));
    const QByteArray bytes = Read(path);
    EXPECT_TRUE(bytes.contains("LastActive=1\r\n"));
    EXPECT_TRUE(bytes.contains("[2]\r\nName=Zestaw \xb3\xf3" "dzki\r\n")); // Windows-1250

    CSalaryParamsArray back;
    ASSERT_TRUE(back.LoadFromFile(path));
    ASSERT_EQ(back.Count(), 2u);
    EXPECT_EQ(back.ActiveSet, back[1]);
    EXPECT_EQ(back[1]->Name, QStringLiteral("Zestaw łódzki"));
    EXPECT_EQ(back[1]->FP, 0.098765);
    EXPECT_EQ(back[0]->TaxReduction, 556.02);
}

TEST_F(SalaryParamsFile, HandWrittenFileFollowsTheReadingRules)
{
    const QString path = Write("; a comment\r\n"
                               "TaxRate1=0.19\r\n"          // before any header: a section without a name
                               "[GENERAL]\n"
                               "LastActive=1\n"
                               "[1]\r\n"
                               "Name=Zestaw A\r\n"
                               "MinimumWage =2000\r\n"      // a name ending in a space is another entry
                               "TaxCostRate=0.2\r\n"
                               "taxcostrate=0.25\r\n"       // the same entry in other case: replaces
                               "FP=0,03\r\n"                // a decimal comma ends the number
                               "MaxContribution=2100,50\r\n"
                               "Sickness=\r\n"              // present but empty: 0, not the default
                               "Accident= 0.02\r\n"         // a space after the '=' is harmless
                               "[general]\r\n"              // not the general section: a set
                               "[1]\r\n"                    // a repeated header adds to the first
                               "Accident=0.03\r\n"
                               "[2]\r\n");
    CSalaryParamsArray sets;
    ASSERT_TRUE(sets.LoadFromFile(path));
    ASSERT_EQ(sets.Count(), 5u);
    EXPECT_EQ(sets[0]->Name, "1");
    EXPECT_EQ(sets[0]->TaxRate1, 0.19);
    EXPECT_EQ(sets.ActiveSet, sets[1]);
    const CSalary* a = sets[1];
    EXPECT_EQ(a->Name, "Zestaw A");
    EXPECT_EQ(a->MinimumWage, 2100);
    EXPECT_EQ(a->TaxCostRate, 0.25);
    EXPECT_EQ(a->FP, 0);
    EXPECT_EQ(a->MaxContribution, 2100);
    EXPECT_EQ(a->Sickness, 0);
    EXPECT_EQ(a->Accident, 0.03);
    EXPECT_EQ(a->TaxRate1, 0.18);
    EXPECT_EQ(sets[2]->Name, "4"); // [general]: its place among all sections
    EXPECT_EQ(sets[2]->MinimumWage, 2100);
    EXPECT_EQ(sets[3]->Name, "Zestaw A"); // the second [1] reads the first one's entries
    EXPECT_EQ(sets[4]->Name, "6");
}

// Each parameter is read as the C library's strtod reads it under its plain locale, whatever
// the desktop's: the leading number up to the first character that cannot continue it. A
// number beyond a double's range reads as no finite number, which is no number: 0, as any
// non-numeric value gives, so the set saves and reads back the same.
TEST_F(SalaryParamsFile, ParametersAreReadAsTheirLeadingNumber)
{
    struct Case {
        const char* Text;
        double Read;
        bool BeyondTheRange = false;
    };
    const Case cases[] = {
        {"0.19", 0.19},
        {" \t0.25", 0.25},
        {"+7", 7},
        {".5", 0.5},
        {"2.5E+1x", 25},
        {"5e", 5},
        {"5e+", 5},
        {"0,2", 0},
        {"2100,50", 2100},
        {"abc", 0},
        {"1e999", 0, true},
        {"-1e999", 0, true},
        {"1.8e308", 0, true},
        {"1e99999999999999999999", 0, true},
        {"100000000000000000000000000000000000000000e300", 0, true},
        {"0.097e94242", 0, true},
        {"1e308", 1e308},
        {"1e-310", 1e-310},
        {"1e-999", 0},
        {"-1e-999", 0},
        {"0.000000000000000000000000000000000000001e-300", 0},
        {"123456789012345678901234567890e-400", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const QString path = Write(QByteArray("[1]\r\nTaxRate1=") + c.Text + "\r\n");
        CSalaryParamsArray sets;
        ASSERT_TRUE(sets.LoadFromFile(path));
        EXPECT_EQ(sets[0]->TaxRate1, c.Read);
        // A number too small for any double keeps its sign (strtod's -0); none is left of one
        // too large.
        EXPECT_EQ(std::signbit(sets[0]->TaxRate1), c.Text[0] == '-' && !c.BeyondTheRange);
        // What was read saves, reads back and saves again the same.
        const QString saved = Temp.filePath(QStringLiteral("saved.ini"));
        const QString again = Temp.filePath(QStringLiteral("again.ini"));
        CSalaryParamsArray reread;
        ASSERT_TRUE(sets.SaveToFile(saved) && reread.LoadFromFile(saved) && reread.SaveToFile(again));
        EXPECT_EQ(Read(again), Read(saved));
    }
}

TEST_F(SalaryParamsFile, UnreadableFilesLeaveTheList)
{
    const QByteArray bad[] = {
        QByteArray(),
        QByteArray("[1]\r\n\tName=x\r\n"),
        QByteArray("\xef\xbb\xbf[1]\r\nName=x\r\n"),
        QByteArray("no section at all\r\n"),
    };
    for (const QByteArray& bytes : bad) {
        SCOPED_TRACE(bytes.toStdString());
        CSalaryParamsArray sets;
        CSalary* builtIn = sets[0];
        EXPECT_FALSE(sets.LoadFromFile(Write(bytes)));
        ASSERT_EQ(sets.Count(), 1u);
        EXPECT_EQ(sets[0], builtIn);
        EXPECT_EQ(sets.ActiveSet, builtIn);
    }
    CSalaryParamsArray sets;
    EXPECT_FALSE(sets.LoadFromFile(Temp.filePath(QStringLiteral("missing.ini"))));
}

TEST_F(SalaryParamsFile, ActivePositionOutsideTheListGivesTheFirst)
{
    // Far beyond an int either way: still outside, never wrapped round into the list.
    for (const char* active : {"5", "-2", "-1", "x", "4294967297", "-4294967295"}) {
        SCOPED_TRACE(active);
        CSalaryParamsArray sets;
        ASSERT_TRUE(sets.LoadFromFile(Write(QByteArray("[GENERAL]\r\nLastActive=") + active +
                                            "\r\n[1]\r\n[2]\r\n[3]\r\n")));
        ASSERT_EQ(sets.Count(), 3u);
        EXPECT_EQ(sets.ActiveSet, sets[0]);
        EXPECT_EQ(sets[1]->Name, "3"); // no Name: the section's place among all, GENERAL counted
    }
    CSalaryParamsArray onlyGeneral;
    ASSERT_TRUE(onlyGeneral.LoadFromFile(Write("[GENERAL]\r\nLastActive=0\r\n")));
    ASSERT_EQ(onlyGeneral.Count(), 1u);
    EXPECT_EQ(onlyGeneral[0]->Name, "2017");
    EXPECT_EQ(onlyGeneral.ActiveSet, onlyGeneral[0]);
}

TEST_F(SalaryParamsFile, FailedWriteIsReported)
{
    // A folder where the file should be: the new file cannot be put in its place.
    const QString path = Temp.filePath(QStringLiteral("cc.ini"));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/keep")));
    CSalaryParamsArray sets;
    EXPECT_FALSE(sets.SaveToFile(path));
    EXPECT_TRUE(QFileInfo(path + QStringLiteral("/keep")).isDir());
    EXPECT_FALSE(sets.SaveToFile(Temp.filePath(QStringLiteral("missing/cc.ini"))));
}

class SalaryParamsStartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("QM_DATA_HOME", QFile::encodeName(Temp.path()));
        ResetFeecalcSalaryParams();
    }
    void TearDown() override
    {
        qunsetenv("QM_DATA_HOME");
        ResetFeecalcSalaryParams();
    }

    QTemporaryDir Temp;
    TRecordingDialogService Dialogs;
};

TEST_F(SalaryParamsStartUp, PathIsPrivateUnderTheDataRoot)
{
    const QString path = SalaryParamsPath();
    EXPECT_EQ(path, Temp.path() + QStringLiteral("/calculators/cc.ini"));
    EXPECT_EQ(QFile::permissions(Temp.path() + QStringLiteral("/calculators")) & 0x0777, 0x0700);
    InitSalaryParams(); // no file: nothing shown
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
}

TEST_F(SalaryParamsStartUp, AFolderInTheFilesPlaceIsNoFile)
{
    ASSERT_TRUE(QDir().mkpath(SalaryParamsPath()));
    InitSalaryParams();
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    EXPECT_EQ(Mortaxcalc::GetSalaryParams()->ActiveSet->Name, "2017");
}

TEST_F(SalaryParamsStartUp, LoadsTheFileOrWarns)
{
    const QString path = SalaryParamsPath();
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[GENERAL]\r\nLastActive=0\r\n[1]\r\nName=Z pliku\r\n");
    }
    InitSalaryParams();
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    EXPECT_EQ(Mortaxcalc::GetSalaryParams()->ActiveSet->Name, "Z pliku");

    ResetFeecalcSalaryParams();
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("\t[1]\r\n");
    }
    InitSalaryParams();
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Nie można wczytać pliku zawierającego zestawy parametrów "
                                                     "wynagrodzeń (") +
                                         path + QStringLiteral("), przywrócone zostaną ustawienia domyślne."));
    EXPECT_EQ(Dialogs.Boxes[0].Flags, unsigned(Vcl::MB_ICONWARNING));
    EXPECT_EQ(Mortaxcalc::GetSalaryParams()->ActiveSet->Name, "2017");
}

// Whether the file is missing, read or unreadable, start-up gives the shared edit menu, owned
// by the application, one more painter owned by the application.
TEST_F(SalaryParamsStartUp, GivesTheEditMenuAPainterWhateverTheFile)
{
    const QString path = SalaryParamsPath();
    for (const char* contents : {static_cast<const char*>(nullptr), "[1]\r\nName=Z pliku\r\n", "\t[1]\r\n"}) {
        SCOPED_TRACE(contents ? contents : "no file");
        QFile::remove(path);
        if (contents) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        const int before = EditMenuPainters();
        InitSalaryParams();
        EXPECT_EQ(EditMenuPainters(), before + 1);
        EXPECT_EQ(GetEditMenu()->Owner(), Vcl::Application());
    }
}

} // namespace
