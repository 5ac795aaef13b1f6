#pragma once
// What the invoice import's tests share: qm's own store and data server as the program has
// them, both models' factories registered as the start-up registers them, the real
// libbillvault.so bound through qm's binding, an Ordwell folder whose "ow.dat" the owfixture
// tool wrote (the import month of March 2024), the Polish texts and a dialog service that
// answers for the user.
#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "foundation/billvaultlib.h"
#include "foundation/mysettings.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "invoices/import/fvcompaniesframe.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/windows/bookwindows.h"
#include "ledger/windows/databasesaving.h"
#include "platform/os/clock.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "storage/localdataserverlink.h"
#include "storage/multistorage.h"
#include "storage/multistorageitem.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

// Texts as text in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class FvImportFixture : public WindowTestFixture {
protected:
    static void SetUpTestSuite()
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        if (!Billvault::Vaultkit_LoadDatabase)
            Billvault::InitBillvault(Platform::ProgramFile(QStringLiteral("billvault.dll")));
        Folder = new QTemporaryDir;
        ProgramFolder = Folder->filePath(QStringLiteral("ordwell"));
        QDir().mkpath(ProgramFolder);
        WriteFixture(ProgramFolder + QStringLiteral("/ow.dat"), {QStringLiteral("--import-month")});
    }
    static void TearDownTestSuite()
    {
        delete Folder;
        Folder = nullptr;
    }
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::Register(Zoreradarod::GetFvDataObjectFactory());
        TDataObjectFactory::MakeCurrent(factory);
        Network::InstallDataServerLink();
        store.SetDataSign(Qmdataspace::CurrentContainerSign());
        store.SetArchiveSign(Qmdataspace::CurrentArchiveSign());
        Network::RegisterDBServer(&server);
        Qmdataspace::CreateEquipmentRecordIfMissing();
        BookWindows() = TBookWindows();
        DataFile = Folder->filePath(QStringLiteral("qm.dat"));
        QFile::remove(DataFile);
        SetDatabaseSaver([this](bool quiet) {
            Saves << quiet;
            store.SaveArchiveFile(DataFile, false, Platform::FileKind::Private);
            return true;
        });
        SavedFvDirectory = Settings()->FvDirectory();
        Settings()->SetFvDirectory(ProgramFolder);
        // Ordwell's companies lie in the data root: a folder of the test's own.
        SavedDataHome = qgetenv("QM_DATA_HOME");
        qputenv("QM_DATA_HOME", QFile::encodeName(Folder->filePath(QStringLiteral("data-root"))));
        Platform::SetFixedDateTime(QDateTime(QDate(2024, 4, 3), QTime(9, 0)));
    }
    void TearDown() override
    {
        Platform::ResetClock();
        Settings()->SetFvDirectory(SavedFvDirectory);
        if (SavedDataHome.isNull())
            qunsetenv("QM_DATA_HOME");
        else
            qputenv("QM_DATA_HOME", SavedDataHome);
        BookWindows() = TBookWindows();
        SetDatabaseSaver(nullptr);
        Network::RegisterDBServer(nullptr);
        WindowTestFixture::TearDown();
    }

    static void WriteFixture(const QString& path, const QStringList& arguments)
    {
        QProcess tool;
        tool.start(QStringLiteral(QM_OWFIXTURE_TOOL), QStringList{path} + arguments);
        ASSERT_TRUE(tool.waitForFinished(120000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().constData();
    }

    // A stored book of 2024 (or of the year given) with every month open; VAT-taxable when asked.
    uint32_t StoreBook(bool vatTaxable, int year = 2024)
    {
        Qmdataspace::TBook book;
        book.Year.SetValue(year);
        book.FirstMonth.SetValue(1);
        book.VatTaxable.SetValue(vatTaxable);
        return Datacore::RequireDataServerLink().InsertObject(book, nullptr, nullptr);
    }
    std::unique_ptr<Qmdataspace::TBook> LoadBook(uint32_t id)
    {
        auto book = std::make_unique<Qmdataspace::TBook>();
        book->SetId(id);
        Datacore::RequireDataServerLink().LoadObject(*book, 0);
        return book;
    }
    static Qmdataspace::TBookMonth* Month(Qmdataspace::TBook& book, int number)
    {
        return book.GetMonths()->FindByMonth(number);
    }
    // Ordwell's list of companies beside its program, with two companies in its data root: the
    // sawmill, then the fuel depot. RemoveOrdwellCompanies takes list and companies away again.
    static std::unique_ptr<TMultiStorage> MakeOrdwellCompanies()
    {
        auto ordwell = std::make_unique<TMultiStorage>();
        ordwell->SetRootFolder(FvDataRoot());
        ordwell->SetSettingsFile(ProgramFolder + QStringLiteral("/multistorage.info"));
        for (const char* name : {"Tartak Łęczyca", "Skład Opału"}) {
            TMultiStorageItem* company = ordwell->AddFolder();
            company->SetDescription(QString::fromUtf8(name));
            EXPECT_TRUE(company->SaveDescription()) << name;
        }
        return ordwell;
    }
    static void RemoveOrdwellCompanies()
    {
        QFile::remove(ProgramFolder + QStringLiteral("/multistorage.info"));
        QDir(FvDataRoot()).removeRecursively();
    }

    static inline QTemporaryDir* Folder = nullptr;
    static inline QString ProgramFolder;
    Dbstorage::TDBStorage store;
    Network::TDBServer server{store};
    TRecordingDialogService dialogs;
    QList<bool> Saves;
    QString DataFile;
    QString SavedFvDirectory;
    QByteArray SavedDataHome;
};
