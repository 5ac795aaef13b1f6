#include "platform/vcl/instancechannel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class InstanceChannelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRuntime.isValid());
        FOldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", FRuntime.path().toLocal8Bit());
        QFile::setPermissions(FRuntime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", FOldRuntime); }

    QTemporaryDir FRuntime;
    QByteArray FOldRuntime;
};

TEST_F(InstanceChannelTest, NameLivesInTheUsersRuntimeFolderAndCarriesClassAndUser)
{
    const QString name = Vcl::InstanceSocketName(QStringLiteral("TCLV220MOR18_CR"));
    EXPECT_EQ(QFileInfo(name).absolutePath(), QFileInfo(FRuntime.path()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(name).fileName().startsWith(QStringLiteral("qm-TCLV220MOR18_CR-")));
}

TEST_F(InstanceChannelTest, NoCopyRunningAnswersNothing)
{
    EXPECT_FALSE(Vcl::IsInstanceRunning(QStringLiteral("TCLV220MOR18_CR")));
    EXPECT_FALSE(Vcl::ActivateInstance(QStringLiteral("TCLV220MOR18_CR")));
    EXPECT_EQ(Vcl::CloseInstance(QStringLiteral("TCLV220MOR18_CR")), 0);
}

TEST_F(InstanceChannelTest, AnotherProcessIsFoundActivatedAndClosed)
{
    const QString log = FRuntime.filePath(QStringLiteral("log.txt"));
    QProcess stub;
    stub.start(QStringLiteral(QM_STUB_INSTANCE), {QStringLiteral("TCLV220MOR18_ML"), log});
    ASSERT_TRUE(stub.waitForStarted());
    ASSERT_TRUE(stub.waitForReadyRead(10000));
    EXPECT_TRUE(Vcl::IsInstanceRunning(QStringLiteral("TCLV220MOR18_ML")));
    EXPECT_FALSE(Vcl::IsInstanceRunning(QStringLiteral("TCLV220MOR18_CR")));
    EXPECT_TRUE(Vcl::ActivateInstance(QStringLiteral("TCLV220MOR18_ML")));
    EXPECT_EQ(Vcl::CloseInstance(QStringLiteral("TCLV220MOR18_ML")), 1);
    EXPECT_TRUE(stub.waitForFinished(10000));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("started\nactivate\nclose\n"));
}

TEST_F(InstanceChannelTest, ASecondCopyCannotTakeTheNameButALeftOverSocketIsReplaced)
{
    int activations = 0;
    {
        Vcl::TInstanceServer first(QStringLiteral("TCLV220MOR18_DE"), [&] { return ++activations, true; }, [] { return 0; });
        ASSERT_TRUE(first.Listen());
        Vcl::TInstanceServer second(QStringLiteral("TCLV220MOR18_DE"), [] { return true; }, [] { return 0; });
        EXPECT_FALSE(second.Listen());
    }
    // A socket file nobody answers on, as a crashed copy leaves it.
    const QString name = Vcl::InstanceSocketName(QStringLiteral("TCLV220MOR18_VF"));
    QFile leftOver(name);
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    Vcl::TInstanceServer server(QStringLiteral("TCLV220MOR18_VF"), [] { return true; }, [] { return 0; });
    EXPECT_TRUE(server.Listen());
}

} // namespace
