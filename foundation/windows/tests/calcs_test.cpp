#include "foundation/windows/calcs.h"

#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "recordingdialogservice.h"
#include "windowtestfixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

class CalcsTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        ASSERT_TRUE(FRuntime.isValid() && FProgramFolder.isValid());
        FOldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", FRuntime.path().toLocal8Bit());
        QFile::setPermissions(FRuntime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // glossa is loaded; the calculators are looked for in a folder of the test's own.
        Platform::SetProgramFolder(FProgramFolder.path());
    }
    void TearDown() override
    {
        ShutDownAllCalcs();
        qputenv("XDG_RUNTIME_DIR", FOldRuntime);
        qunsetenv("QM_STUB_CLASS");
        qunsetenv("QM_STUB_LOG");
        WindowTestFixture::TearDown();
    }
    QString Log() const { return FRuntime.filePath(QStringLiteral("calc.log")); }
    QByteArray LogText() const
    {
        QFile file(Log());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir FRuntime;
    QTemporaryDir FProgramFolder;
    QByteArray FOldRuntime;
    TRecordingDialogService FService;
};

TEST_F(CalcsTest, AMissingProgramGivesOneErrorNamingItsFullPath)
{
    EXPECT_FALSE(RunCalc(cvtCSalary));
    const QString path = FProgramFolder.filePath(QStringLiteral("feecalc"));
    EXPECT_EQ(Platform::ProgramFile(QStringLiteral("feecalc.exe")), path);
    ASSERT_EQ(FService.Boxes.size(), 1);
    EXPECT_EQ(FService.Boxes[0].Text,
              QStringLiteral("Nie można uruchomić pliku %1. Sprawdź czy rzeczywiście znajduje się on w katalogu "
                             "programu i czy jest do niego dostęp.")
                  .arg(path));
    EXPECT_EQ(FService.Boxes[0].Flags, unsigned(Vcl::MB_ICONERROR));
}

TEST_F(CalcsTest, AFileThatCannotBeRunIsReportedToo)
{
    QFile notExecutable(FProgramFolder.filePath(QStringLiteral("mileage")));
    ASSERT_TRUE(notExecutable.open(QIODevice::WriteOnly));
    notExecutable.write("#!/bin/sh\necho never\n");
    notExecutable.close();
    EXPECT_FALSE(RunCalc(cvtMileage));
    EXPECT_EQ(FService.Boxes.size(), 1);
}

TEST_F(CalcsTest, ARunningCalculatorIsActivatedAndNothingIsStarted)
{
    QProcess stub;
    stub.start(QStringLiteral(QM_STUB_INSTANCE), {QStringLiteral("TCLV220MOR18_CR"), Log()});
    ASSERT_TRUE(stub.waitForStarted());
    ASSERT_TRUE(stub.waitForReadyRead(10000));
    EXPECT_TRUE(IsCalcRunning(cvtCurrencies));
    EXPECT_FALSE(IsCalcRunning(cvtMileage));
    // The program folder holds no currencies program: starting one would have failed.
    EXPECT_TRUE(RunCalc(cvtCurrencies));
    EXPECT_TRUE(FService.Boxes.isEmpty());
    EXPECT_EQ(ShutDownCalc(cvtCurrencies), 0);
    EXPECT_TRUE(stub.waitForFinished(10000));
    EXPECT_EQ(LogText(), QByteArray("started\nactivate\nclose\n"));
}

TEST_F(CalcsTest, ABusyCalculatorIsActivatedAtOnceAndNoSecondCopyStarts)
{
    // The running copy's event loop is blocked for seconds, as while it downloads rates. A
    // second copy could be started: the program folder holds one, which would note itself.
    ASSERT_TRUE(
        QFile::link(QStringLiteral(QM_STUB_INSTANCE), FProgramFolder.filePath(QStringLiteral("currencies"))));
    qputenv("QM_STUB_CLASS", "TCLV220MOR18_CR");
    qputenv("QM_STUB_LOG", Log().toLocal8Bit());
    QProcess stub;
    stub.start(QStringLiteral(QM_STUB_INSTANCE), {QStringLiteral("TCLV220MOR18_CR"), Log(), QStringLiteral("3000")});
    ASSERT_TRUE(stub.waitForStarted());
    ASSERT_TRUE(stub.waitForReadyRead(10000));
    EXPECT_TRUE(IsCalcRunning(cvtCurrencies));
    EXPECT_TRUE(RunCalc(cvtCurrencies));
    EXPECT_TRUE(FService.Boxes.isEmpty());
    // The launcher did not wait for the busy copy.
    EXPECT_EQ(LogText(), QByteArray("started\n"));
    EXPECT_EQ(ShutDownCalc(cvtCurrencies), 0);
    // Free again, the copy comes forward and then closes; nobody else noted anything.
    EXPECT_TRUE(stub.waitForFinished(15000));
    EXPECT_EQ(LogText(), QByteArray("started\nactivate\nclose\n"));
    EXPECT_FALSE(IsCalcRunning(cvtCurrencies));
}

// The close command is sent: the launcher waits until the busy calculator, free again, has
// carried it out.
TEST_F(CalcsTest, ShuttingDownWaitsUntilTheCalculatorHasClosed)
{
    QProcess stub;
    stub.start(QStringLiteral(QM_STUB_INSTANCE), {QStringLiteral("TCLV220MOR18_CI"), Log(), QStringLiteral("1500")});
    ASSERT_TRUE(stub.waitForStarted());
    ASSERT_TRUE(stub.waitForReadyRead(10000));
    EXPECT_EQ(LogText(), QByteArray("started\n"));
    EXPECT_EQ(ShutDownCalc(cvtCInterest), 0);
    EXPECT_EQ(LogText(), QByteArray("started\nclose\n"));
    EXPECT_TRUE(stub.waitForFinished(10000));
}

// The calculator programs' launcher names a program it cannot start in its own fixed text.
TEST_F(CalcsTest, TheCalculatorsLauncherGivesItsFixedText)
{
    SetCalcLaunchFailureTextFixed(true);
    const bool started = RunCalc(cvtCSalary);
    SetCalcLaunchFailureTextFixed(false);
    EXPECT_FALSE(started);
    ASSERT_EQ(FService.Boxes.size(), 1);
    EXPECT_EQ(FService.Boxes[0].Text,
              QStringLiteral("Nie można uruchomić %1.").arg(FProgramFolder.filePath(QStringLiteral("feecalc"))));
    EXPECT_EQ(FService.Boxes[0].Flags, unsigned(Vcl::MB_ICONERROR));
}

TEST_F(CalcsTest, AStoppedCalculatorIsStartedFromTheProgramFolder)
{
    // A link, so the stand-in finds its libraries beside its real self.
    ASSERT_TRUE(QFile::link(QStringLiteral(QM_STUB_INSTANCE), FProgramFolder.filePath(QStringLiteral("feecalc"))));
    qputenv("QM_STUB_CLASS", "TCLV220MOR18_CS");
    qputenv("QM_STUB_LOG", Log().toLocal8Bit());
    EXPECT_TRUE(RunCalc(cvtCSalary));
    EXPECT_TRUE(FService.Boxes.isEmpty());
    QDeadlineTimer deadline(10000);
    while (!IsCalcRunning(cvtCSalary) && !deadline.hasExpired())
        QThread::msleep(50);
    EXPECT_TRUE(IsCalcRunning(cvtCSalary));
    EXPECT_EQ(ShutDownCalc(cvtCSalary), 0);
}

TEST_F(CalcsTest, TypesWithoutAClassAreNeverRunning)
{
    EXPECT_FALSE(IsCalcRunning(cvtNone));
    EXPECT_FALSE(ActivateCalc(cvtNone));
    EXPECT_EQ(ShutDownCalc(cvtNone), 0);
    EXPECT_TRUE(CalcClassName(TCalcType(11)).isEmpty());
    EXPECT_EQ(CalcClassName(cvtCurrencies), QStringLiteral("TCLV220MOR18_CR"));
    EXPECT_EQ(CalcFileName(cvtDepreciation), QStringLiteral("Depreciation.exe"));
    EXPECT_EQ(Platform::LinuxFileName(CalcFileName(cvtDepreciation)), QStringLiteral("Depreciation"));
}

} // namespace
