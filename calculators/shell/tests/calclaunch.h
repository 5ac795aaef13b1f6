#pragma once
// Starts a calculator program of the deliverables folder as the user would and checks that
// qm's launcher finds it, activates it without starting another and closes it with status 0.
#include "foundation/windows/calcs.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "platform/os/programfolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

// The calculators find one another by sockets in the user's runtime folder: each check gets a
// folder of its own, so that test runs at once, or another test starting the same calculator,
// never answer in its place.
class TCalcLaunchRuntime {
public:
    TCalcLaunchRuntime() : FOld(qgetenv("XDG_RUNTIME_DIR")), FHadOld(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    {
        ::chmod(QFile::encodeName(FFolder.path()).constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FFolder.path()));
    }
    ~TCalcLaunchRuntime()
    {
        if (FHadOld)
            qputenv("XDG_RUNTIME_DIR", FOld);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    bool IsValid() const { return FFolder.isValid(); }

private:
    QTemporaryDir FFolder;
    QByteArray FOld;
    bool FHadOld;
};

inline void ExpectCalcAnswersTheLauncher(const QString& program, TCalcType type)
{
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    const TCalcLaunchRuntime runtime;
    ASSERT_TRUE(runtime.IsValid());
    ASSERT_FALSE(IsCalcRunning(type)) << "another copy runs for this user";
    QProcess calc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    calc.setProcessEnvironment(env);
    calc.start(program, {});
    ASSERT_TRUE(calc.waitForStarted(10000));
    QElapsedTimer clock;
    clock.start();
    while (!IsCalcRunning(type) && clock.elapsed() < 15000)
        QTest::qWait(50);
    ASSERT_TRUE(IsCalcRunning(type));

    // A second start activates the running copy and starts nothing: the program folder
    // given holds no program, so a start would fail with a message.
    TRecordingDialogService dialogs;
    Platform::SetProgramFolder(QStringLiteral("/nonexistent-qm-folder"));
    EXPECT_TRUE(RunCalc(type));
    Platform::SetProgramFolder(QString());
    EXPECT_TRUE(dialogs.Boxes.isEmpty());

    EXPECT_EQ(ShutDownCalc(type), 0);
    ASSERT_TRUE(calc.waitForFinished(15000));
    EXPECT_EQ(calc.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(calc.exitCode(), 0);
    EXPECT_FALSE(IsCalcRunning(type));
}
