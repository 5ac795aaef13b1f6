#include "platform/vcl/instancechannel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Asks a server of this very process: the asking functions of the channel block, and a
// server on the same thread could not answer them. The answer line, empty without one.
QByteArray AskHere(const QString& windowClass, const QByteArray& request)
{
    QLocalSocket socket;
    const QDeadlineTimer deadline(5000);
    for (;;) {
        socket.connectToServer(Vcl::InstanceSocketName(windowClass));
        if (socket.waitForConnected(100))
            break;
        if (deadline.hasExpired())
            return {};
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    socket.write(request + '\n');
    socket.flush();
    while (!socket.canReadLine() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        socket.waitForReadyRead(10);
    }
    return socket.readLine().trimmed();
}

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

TEST_F(InstanceChannelTest, CopiesThatFoundAnotherAnswerOneAfterTheOtherAsTheOnesBeforeEnd)
{
    const QString name = QStringLiteral("TCLV220MOR18_TI");
    QStringList asked;
    auto copy = [&](const QString& which) {
        return std::make_unique<Vcl::TInstanceServer>(name, [&asked, which] { return asked << which, true; },
                                                      [] { return 0; });
    };
    auto first = copy(QStringLiteral("first"));
    auto second = copy(QStringLiteral("second"));
    auto third = copy(QStringLiteral("third"));
    ASSERT_TRUE(first->Listen());
    EXPECT_FALSE(second->Listen());
    EXPECT_FALSE(third->Listen());
    EXPECT_EQ(AskHere(name, "activate"), "1");

    // When the first ends, one of the waiting copies answers and the other waits for it.
    first.reset();
    EXPECT_EQ(AskHere(name, "activate"), "1");
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], QStringLiteral("first"));
    const QString taker = asked[1];
    ASSERT_TRUE(taker == QStringLiteral("second") || taker == QStringLiteral("third"));
    (taker == QStringLiteral("second") ? second : third).reset();
    EXPECT_EQ(AskHere(name, "activate"), "1");
    ASSERT_EQ(asked.size(), 3);
    EXPECT_NE(asked[2], taker);
    EXPECT_NE(asked[2], QStringLiteral("first"));
}

TEST_F(InstanceChannelTest, AProcessThatFoundAnotherIsFoundOnceThatOneHasEnded)
{
    const QString name = QStringLiteral("TCLV220MOR18_CS");
    QProcess first;
    first.start(QStringLiteral(QM_STUB_INSTANCE), {name, FRuntime.filePath(QStringLiteral("first.txt"))});
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(first.waitForReadyRead(10000));
    EXPECT_EQ(first.readLine().trimmed(), "ready");
    const QString secondLog = FRuntime.filePath(QStringLiteral("second.txt"));
    QProcess second;
    second.start(QStringLiteral(QM_STUB_INSTANCE), {name, secondLog});
    ASSERT_TRUE(second.waitForStarted());
    ASSERT_TRUE(second.waitForReadyRead(10000));
    EXPECT_EQ(second.readLine().trimmed(), "waiting");

    EXPECT_EQ(Vcl::CloseInstance(name), 1);
    ASSERT_TRUE(first.waitForFinished(10000));
    const QDeadlineTimer deadline(10000);
    while (!Vcl::IsInstanceRunning(name) && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(Vcl::ActivateInstance(name));
    EXPECT_EQ(Vcl::CloseInstance(name), 1);
    EXPECT_TRUE(second.waitForFinished(10000));
    QFile log(secondLog);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray("waiting\nactivate\nclose\n"));
}

} // namespace
