// Every deliverable starts from the deliverables folder: qm on the demo company and each
// calculator open their main windows offscreen and close cleanly when asked as the user's
// close box would; libbillvault.so reads an Ordwell store through its C interface alone;
// and the README lists exactly what the folder holds.
#include "apptestfolders.h"
#include "calculators/interest/defaultratetables.h"
#include "calculators/interest/interestrates.h"
#include "calculators/shell/calcdatafolder.h"
#include "calculators/shell/tests/calclaunch.h"

#include "ledger/model/bookitem.h"
#include "ledger/model/dbstorage.h"
#include "app/closing.h"
#include "app/startup.h"
#include "foundation/mysettings.h"
#include "platform/vcl/instancechannel.h"

#include <QDir>
#include <QLibrary>
#include <QRegularExpression>
#include <QSet>

#include <cstdint>

namespace {

class Deliverables : public ::testing::Test, protected TAppTestFolders {
protected:
    void SetUp() override { ASSERT_TRUE(Enter()); }
    void TearDown() override { Leave(); }

    static void RunTool(const char* tool, const QStringList& arguments)
    {
        QProcess process;
        process.start(QString::fromUtf8(tool), arguments);
        ASSERT_TRUE(process.waitForFinished(120000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    }
};

// The interest calculators warn at a first start without rate tables (their own tests show
// that), which would stand in the way of the main window here: they start as for a user who
// has run them before, and write their tables back when they close.
TEST_F(Deliverables, EveryCalculatorOpensItsMainWindowAndClosesCleanly)
{
    const std::pair<uint8_t, const char*> tables[] = {{Mortaxcalc::kTaxArrearsTable, "ratestable.txt"},
                                                      {Mortaxcalc::kCapitalInterestTable, "ccratestable.txt"},
                                                      {Mortaxcalc::kDelayInterestTable, "ccdelayratestable.txt"}};
    for (const auto& [kind, name] : tables) {
        QFile file(Calcshell::CalcDataDirectory() + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray bytes = Mortaxcalc::DefaultRateTableBytes(kind);
        ASSERT_FALSE(bytes.isEmpty());
        file.write(bytes);
    }
    const std::pair<const char*, TCalcType> calculators[] = {
        {"currencies", cvtCurrencies}, {"feecalc", cvtCSalary}, {"lateint", cvtCInterest},
        {"arrears", cvtTInterest},     {"Depreciation", cvtDepreciation}, {"mileage", cvtMileage},
        {"Verifiers", cvtIdentifiers},
    };
    for (const auto& [program, type] : calculators) {
        SCOPED_TRACE(program);
        ExpectCalcAnswersTheLauncher(QStringLiteral(QM_TEST_BIN_DIR "/") + QString::fromLatin1(program), type);
    }
    for (const auto& [kind, name] : tables) {
        SCOPED_TRACE(name);
        QFile file(Calcshell::CalcDataDirectory() + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == Mortaxcalc::DefaultRateTableBytes(kind));
    }
}

TEST_F(Deliverables, QmStartsOnTheDemoCompanyAndClosesCleanlyKeepingItsBooks)
{
    RunTool(QM_DEMODATA_TOOL, {root.path(), QStringLiteral("36"), QStringLiteral("2019")});
    const QString mainClass = QStringLiteral("TQM510MOR18");
    ASSERT_FALSE(Vcl::IsInstanceRunning(mainClass));
    QProcess qm;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    qm.setProcessEnvironment(env);
    qm.start(QStringLiteral(QM_TEST_BIN_DIR "/qm"), {});
    ASSERT_TRUE(qm.waitForStarted(10000));
    QElapsedTimer clock;
    clock.start();
    while (!Vcl::IsInstanceRunning(mainClass) && clock.elapsed() < 30000 && qm.state() == QProcess::Running)
        QTest::qWait(50);
    ASSERT_TRUE(Vcl::IsInstanceRunning(mainClass)) << qm.readAllStandardError().constData();
    EXPECT_TRUE(Vcl::CloseInstance(mainClass));
    ASSERT_TRUE(qm.waitForFinished(30000));
    EXPECT_EQ(qm.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(qm.exitCode(), 0) << qm.readAllStandardError().constData();
    EXPECT_FALSE(Vcl::IsInstanceRunning(mainClass));

    // Closing wrote the books and the autobackup; the books read back whole.
    EXPECT_FALSE(QDir(root.filePath(QStringLiteral("Autobackup"))).isEmpty());
    RecreateSettings();
    PrepareDataFolders();
    ASSERT_TRUE(LoadDatabase());
    EXPECT_EQ(Dbstorage::GetDBStorage()->ObjectCount(Qmdataspace::TBookItem().GetTypeId()), 36u);
}

// The C interface as any host program sees it: the library opened by its file name, every
// entry looked up by its exported name.
TEST_F(Deliverables, LibbillvaultReadsAnOrdwellStoreThroughItsCInterface)
{
    const QString store = root.filePath(QStringLiteral("ordwell.dat"));
    RunTool(QM_OWFIXTURE_TOOL, {store, QStringLiteral("3")});
    QLibrary library(QStringLiteral(QM_TEST_BIN_DIR "/libbillvault.so"));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    using TSetPath = void (*)(const char*);
    using TLoad = std::uint8_t (*)();
    using TExists = std::uint8_t (*)(std::uint32_t, std::uint32_t);
    using TRetrieve = std::uint8_t (*)(std::uint32_t, std::uint32_t, char**, std::uint32_t*, std::uint32_t);
    using TFree = void (*)(char*);
    auto setPath = reinterpret_cast<TSetPath>(library.resolve("Vaultkit_SetStoragePath"));
    auto load = reinterpret_cast<TLoad>(library.resolve("Vaultkit_LoadDatabase"));
    auto exists = reinterpret_cast<TExists>(library.resolve("Vaultkit_ObjectExists"));
    auto retrieve = reinterpret_cast<TRetrieve>(library.resolve("Vaultkit_RetrieveObject"));
    auto release = reinterpret_cast<TFree>(library.resolve("Vaultkit_FreeMem"));
    ASSERT_TRUE(setPath && load && exists && retrieve && release);

    const QByteArray path = QFile::encodeName(store);
    setPath(path.constData());
    ASSERT_EQ(load(), 1);
    EXPECT_EQ(exists(28, 3), 1) << "the store holds three invoices";
    EXPECT_EQ(exists(28, 4), 0);
    char* customer = nullptr;
    std::uint32_t size = 0;
    ASSERT_EQ(retrieve(16, 1, &customer, &size, 0), 1);
    const QByteArray xml(customer, qsizetype(size) - 1);
    release(customer);
    EXPECT_TRUE(xml.contains("Gałąź")) << xml.constData();
}

// The README's list of deliverables: every name in back quotes in the list's items.
QSet<QString> ReadmeDeliverables()
{
    QFile readme(QStringLiteral(QM_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("\n## Deliverables\n"));
    const qsizetype end = text.indexOf(QStringLiteral("\n## "), start + 1);
    QSet<QString> names;
    static const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    // A list item runs on over the indented lines below it.
    bool inItem = false;
    for (const QString& line : text.mid(start, end - start).split(u'\n')) {
        inItem = line.startsWith(QStringLiteral("- ")) || (inItem && line.startsWith(QStringLiteral("  ")));
        if (!inItem)
            continue;
        for (const QRegularExpressionMatch& name : quoted.globalMatch(line))
            names.insert(name.captured(1));
    }
    return names;
}

TEST(DeliverablesReadme, ListsExactlyWhatTheDeliverablesFolderHolds)
{
    QSet<QString> built;
    const QDir bin(QStringLiteral(QM_TEST_BIN_DIR));
    for (const QFileInfo& entry : bin.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // The benchmarks of a build that asked for them are no deliverables.
        if (entry.isFile() && entry.fileName().endsWith(QStringLiteral("_bench")))
            continue;
        built.insert(entry.isDir() ? entry.fileName() + u'/' : entry.fileName());
    }
    const QSet<QString> listed = ReadmeDeliverables();
    ASSERT_FALSE(listed.isEmpty());
    QStringList missing = (listed - built).values();
    QStringList unlisted = (built - listed).values();
    missing.sort();
    unlisted.sort();
    EXPECT_TRUE(missing.isEmpty()) << "listed but not built: " << missing.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(unlisted.isEmpty()) << "built but not listed: " << unlisted.join(QStringLiteral(", ")).toStdString();
}

} // namespace
