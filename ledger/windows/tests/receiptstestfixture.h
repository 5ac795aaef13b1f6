/*
 * Tests built on this fixture store receipts through the process-wide data server link and read
 * them back straight from the storage object behind it. SetUp builds the server on that storage,
 * registers it globally, and then fixes the clock and hooks the database saver. TearDown withdraws
 * the window set, the saver, the server and the clock while the fixture's members still exist. The
 * store helpers therefore work only between the two calls.
 */
#pragma once
// What the receipt window tests run in: the Polish texts, the ledger's object types, a real
// ledger store behind qm's own in-process data server, a fixed clock, boxes answered from a
// list, and a data file written where the test can read it back.
#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "foundation/mysettings.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "ledgerwindowsfixture.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/windows/databasesaving.h"
#include "ledger/windows/documentwindows.h"
#include "ledger/windows/receiptwindows.h"
#include "platform/os/clock.h"
#include "storage/localdataserverlink.h"
#include "storage/querydata.h"

#include <QTemporaryDir>

#include <memory>

// Answers the boxes from a list, Yes once it is used up.
class TReceiptsTestDialogs : public TRecordingDialogService {
public:
    int MessageBox(const QString& text, const QString& caption, unsigned flags) override
    {
        // The base call leaves the box behind for Texts(), since nothing in this class fills
        // Boxes; its own result is dropped.
        TRecordingDialogService::MessageBox(text, caption, flags);
        // Answers are used from the front: with one IDNO in the list, the first box gets No and
        // the second gets Yes.
        return Answers.isEmpty() ? Vcl::IDYES : Answers.takeFirst();
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const Box& box : Boxes)
            texts << box.Text;
        return texts;
    }
    QList<int> Answers;
};

class ReceiptsTestFixture : public LedgerWindowsFixture {
protected:
    void SetUp() override
    {
        LedgerWindowsFixture::SetUp();
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        Network::InstallDataServerLink();
        store.SetDataSign("QM510MOR18");
        store.SetArchiveSign("QM120MOR13_BCK");
        server = std::make_unique<Network::TDBServer>(store);
        Network::RegisterDBServer(server.get());
        Platform::SetFixedDateTime(QDateTime(QDate(2021, 6, 3), QTime(9, 0)));
        Settings()->SetSeqNoMode(0);
        dataFile = dir.filePath(QStringLiteral("qm.dat"));
        UseReceiptWindows();
        // The saver captures this, so TearDown must unhook it before the fixture is destroyed.
        // Each call rewrites dataFile and raises saves, whatever the flag passed in.
        SetDatabaseSaver([this](bool) {
            store.SaveArchiveFile(dataFile, false, Platform::FileKind::Private);
            ++saves;
            return true;
        });
    }
    void TearDown() override
    {
        ReceiptWindows() = TReceiptWindows();
        SetDatabaseSaver(nullptr);
        // The registry holds a raw pointer. It is cleared here while the server is alive, as the
        // unique_ptr frees it only when the fixture object is destroyed.
        Network::RegisterDBServer(nullptr);
        Platform::ResetClock();
        Settings()->SetSeqNoMode(0);
        LedgerWindowsFixture::TearDown();
    }

    // Stores an internal receipt through the server as an editor would; its id.
    uint32_t StoreInternal(unsigned kind, const QString& number, const QString& title, TDateTime issued,
                           uint32_t booked = 0)
    {
        Qmdataspace::TInternalReceipt receipt;
        NewReceiptData(receipt, kind, number, issued, booked);
        receipt.GetReceiptData()->Title.SetValue(title);
        // Issue date and transaction date both come from issued, so a receipt stored here never
        // has them apart.
        receipt.GetReceiptData()->TransactionDate.SetValue(issued);
        return Datacore::RequireDataServerLink().InsertObject(receipt, nullptr, nullptr);
    }
    uint32_t StoreCostUpdate(unsigned kind, const QString& number, const QString& invoice, TDateTime issued,
                             uint32_t booked = 0)
    {
        Qmdataspace::TCostUpdateReceipt receipt;
        NewReceiptData(receipt, kind, number, issued, booked);
        receipt.GetReceiptData()->Invoice.SetValue(invoice);
        // The updated month is June 2021, the month of the fixed clock, and does not follow
        // issued.
        receipt.GetReceiptData()->UpdateMonth.SetValue(6);
        receipt.GetReceiptData()->UpdateYear.SetValue(2021);
        return Datacore::RequireDataServerLink().InsertObject(receipt, nullptr, nullptr);
    }
    // The numbers a receipts query answers for the whole time span.
    static QStringList NumbersOf(Dbstorage::TDBStorage& from, uint32_t query)
    {
        Dbstorage::TQueryData data;
        data.QueryId = query;
        data.Parameters = {QStringLiteral("1900-01-01"), QStringLiteral("2100-12-31")};
        from.ExecuteQuery(data);
        QStringList numbers;
        const qsizetype width = data.ColumnNumbers.size();
        const qsizetype column = data.ColumnNumbers.indexOf(QByteArray("663"));
        // Rows is one flat list of cells, width cells to a record. With four columns and 663 at
        // index 2, the loop reads cells 2, 6 and 10. If the answer has no such column, indexOf
        // gives -1 and the result stays empty.
        for (qsizetype i = column; width > 0 && column >= 0 && i < data.Rows.size(); i += width)
            numbers << QString::fromUtf8(data.Rows[i]);
        // The order is that of text, so "10" comes before "9"; expected lists must be written the
        // same way.
        numbers.sort();
        return numbers;
    }

    Dbstorage::TDBStorage store;
    // Declared after store, from which it is built, so it is destroyed first.
    std::unique_ptr<Network::TDBServer> server;
    TReceiptsTestDialogs dialogs;
    QTemporaryDir dir;
    QString dataFile;
    int saves = 0;

private:
    // Sets only the fields both receipt types reach through GetDocumentData; the caller fills in
    // the rest before inserting.
    template <class TReceipt>
    static void NewReceiptData(TReceipt& receipt, unsigned kind, const QString& number, TDateTime issued,
                               uint32_t booked)
    {
        Qmdataspace::TBasicDocumentData* data = receipt.GetDocumentData();
        data->Kind.SetValue(kind);
        data->Number.SetValue(number);
        data->IssueDate.SetValue(issued);
        data->BookItemId.SetValue(booked);
    }
};
