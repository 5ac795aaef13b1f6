#pragma once
// Starts a calculator program of the deliverables folder as the user would and checks that
// qm's launcher finds it, activates it without starting another and closes it with status 0.
#include "foundation/windows/calcs.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "platform/os/programfolder.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

inline void ExpectCalcAnswersTheLauncher(const QString& program, TCalcType type)
{
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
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
