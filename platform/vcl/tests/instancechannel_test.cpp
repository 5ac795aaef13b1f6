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

// Posts an activation to a server of this very process, once one holds the name, and lets
// it run until the activation has been carried out; false when that did not happen in time.
bool ActivateHere(const QString& windowClass, const QStringList& asked)
{
    const qsizetype before = asked.size();
    const QDeadlineTimer deadline(5000);
    while (!Vcl::ActivateInstance(windowClass)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    while (asked.size() == before && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return asked.size() > before;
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
    EXPECT_FALSE(Vcl::CloseInstance(QStringLiteral("TCLV220MOR18_CR")));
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
    EXPECT_TRUE(Vcl::CloseInstance(QStringLiteral("TCLV220MOR18_ML")));
    EXPECT_TRUE(stub.waitForFinished(10000));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("started\nactivate\nclose\n"));
}

TEST_F(InstanceChannelTest, ABusyCopyIsFoundAtOnceAndCarriesOutWhatWasPostedOnceFree)
{
    // The copy's event loop is blocked for seconds after it took the name, as a calculator's
    // is while it downloads rates.
    const QString log = FRuntime.filePath(QStringLiteral("log.txt"));
    QProcess stub;
    stub.start(QStringLiteral(QM_STUB_INSTANCE), {QStringLiteral("TCLV220MOR18_CR"), log, QStringLiteral("3000")});
    ASSERT_TRUE(stub.waitForStarted());
    ASSERT_TRUE(stub.waitForReadyRead(10000));
    EXPECT_TRUE(Vcl::IsInstanceRunning(QStringLiteral("TCLV220MOR18_CR")));
    EXPECT_TRUE(Vcl::ActivateInstance(QStringLiteral("TCLV220MOR18_CR")));
    EXPECT_TRUE(Vcl::CloseInstance(QStringLiteral("TCLV220MOR18_CR")));
    // Nothing waited for the copy: it has not read a request yet.
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("started\n"));
    file.close();
    // Free again, it carries out both, in order.
    EXPECT_TRUE(stub.waitForFinished(15000));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("started\nactivate\nclose\n"));
}

TEST_F(InstanceChannelTest, ASentCloseWaitsUntilTheBusyCopyHasCarriedItOut)
{
    const QString log = FRuntime.filePath(QStringLiteral("log.txt"));
    QProcess stub;
    stub.start(QStringLiteral(QM_STUB_INSTANCE), {QStringLiteral("TCLV220MOR18_TI"), log, QStringLiteral("1500")});
    ASSERT_TRUE(stub.waitForStarted());
    ASSERT_TRUE(stub.waitForReadyRead(10000));
    EXPECT_EQ(Vcl::SendCloseInstance(QStringLiteral("TCLV220MOR18_TI")), 0);
    // Back only once the copy, free again, has closed.
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("started\nclose\n"));
    EXPECT_TRUE(stub.waitForFinished(10000));
    // No copy: nothing to wait for.
    EXPECT_EQ(Vcl::SendCloseInstance(QStringLiteral("TCLV220MOR18_TI")), 0);
}

TEST_F(InstanceChannelTest, ACopyWhoseChannelIsFullStillRunsAndKeepsItsName)
{
    // This copy's loop does not run while the connections pile up in its channel.
    const QString name = QStringLiteral("TCLV220MOR18_DA");
    QStringList asked;
    Vcl::TInstanceServer busy(name, [&asked] { asked << QStringLiteral("busy"); }, [] {});
    ASSERT_TRUE(busy.Listen());
    int posted = 0;
    while (posted < 100000 && Vcl::ActivateInstance(name))
        ++posted;
    ASSERT_LT(posted, 100000);
    EXPECT_TRUE(Vcl::IsInstanceRunning(name));
    Vcl::TInstanceServer second(name, [&asked] { asked << QStringLiteral("second"); }, [] {});
    EXPECT_FALSE(second.Listen());

    // Once its loop runs, every request delivered is carried out, and it still holds the name.
    const QDeadlineTimer deadline(10000);
    while (asked.size() < posted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(asked, QStringList(posted, QStringLiteral("busy")));
    EXPECT_TRUE(ActivateHere(name, asked));
    EXPECT_EQ(asked.last(), QStringLiteral("busy"));
}

TEST_F(InstanceChannelTest, ASecondCopyCannotTakeTheNameButALeftOverSocketIsReplaced)
{
    {
        Vcl::TInstanceServer first(QStringLiteral("TCLV220MOR18_DE"), [] {}, [] {});
        ASSERT_TRUE(first.Listen());
        Vcl::TInstanceServer second(QStringLiteral("TCLV220MOR18_DE"), [] {}, [] {});
        EXPECT_FALSE(second.Listen());
    }
    // A socket file nobody answers on, as a crashed copy leaves it.
    const QString name = Vcl::InstanceSocketName(QStringLiteral("TCLV220MOR18_VF"));
    QFile leftOver(name);
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    Vcl::TInstanceServer server(QStringLiteral("TCLV220MOR18_VF"), [] {}, [] {});
    EXPECT_TRUE(server.Listen());
}

TEST_F(InstanceChannelTest, CopiesThatFoundAnotherAnswerOneAfterTheOtherAsTheOnesBeforeEnd)
{
    const QString name = QStringLiteral("TCLV220MOR18_TI");
    QStringList asked;
    auto copy = [&](const QString& which) {
        return std::make_unique<Vcl::TInstanceServer>(name, [&asked, which] { asked << which; }, [] {});
    };
    auto first = copy(QStringLiteral("first"));
    auto second = copy(QStringLiteral("second"));
    auto third = copy(QStringLiteral("third"));
    ASSERT_TRUE(first->Listen());
    EXPECT_FALSE(second->Listen());
    EXPECT_FALSE(third->Listen());
    EXPECT_TRUE(ActivateHere(name, asked));

    // When the first ends, one of the waiting copies answers and the other waits for it.
    first.reset();
    EXPECT_TRUE(ActivateHere(name, asked));
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], QStringLiteral("first"));
    const QString taker = asked[1];
    ASSERT_TRUE(taker == QStringLiteral("second") || taker == QStringLiteral("third"));
    (taker == QStringLiteral("second") ? second : third).reset();
    EXPECT_TRUE(ActivateHere(name, asked));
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

    EXPECT_TRUE(Vcl::CloseInstance(name));
    ASSERT_TRUE(first.waitForFinished(10000));
    const QDeadlineTimer deadline(10000);
    while (!Vcl::IsInstanceRunning(name) && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(Vcl::ActivateInstance(name));
    EXPECT_TRUE(Vcl::CloseInstance(name));
    EXPECT_TRUE(second.waitForFinished(10000));
    QFile log(secondLog);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray("waiting\nactivate\nclose\n"));
}

} // namespace
