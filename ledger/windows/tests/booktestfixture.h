#pragma once
// What the tests of the book windows share: qm's own store and data server in memory, the
// real glossa with the Polish texts, a dialog service that records boxes and plays modal
// windows, and the book windows' seams with a counting data-file write.
#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "ledgerwindowsfixture.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/windows/bookwindows.h"
#include "ledger/windows/databasesaving.h"
#include "platform/os/clock.h"
#include "storage/localdataserverlink.h"

#include <QDir>

#include <memory>

class BookWindowsFixture : public LedgerWindowsFixture {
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
        Network::RegisterDBServer(&server);
        Qmdataspace::CreateEquipmentRecordIfMissing();
        BookWindows() = TBookWindows();
        SetDatabaseSaver([this](bool quiet) {
            Saves << quiet;
            return SaveAnswer;
        });
        Platform::SetFixedDateTime(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    }
    void TearDown() override
    {
        Platform::ResetClock();
        BookWindows() = TBookWindows();
        SetDatabaseSaver(nullptr);
        Network::RegisterDBServer(nullptr);
        LedgerWindowsFixture::TearDown();
    }
    // A new book of the year with its months stored as the header leaves them.
    uint32_t StoreBook(int year, int firstMonth = 1, const char* company = "Piekarnia Łęcka")
    {
        Qmdataspace::TBook book;
        book.Year.SetValue(year);
        book.FirstMonth.SetValue(firstMonth);
        book.GetCompany()->FullName.SetValue(QString::fromUtf8(company));
        for (unsigned i = 0; i < book.GetMonths()->GetCount(); ++i) {
            Qmdataspace::TBookMonth* month = book.GetMonths()->GetTypedItem(i);
            if (month->MonthNumber.GetValue() < firstMonth)
                month->Status.SetValue(Qmdataspace::msNotApplicable);
        }
        return Datacore::RequireDataServerLink().InsertObject(book, nullptr, nullptr);
    }
    // The book as the store holds it now.
    std::unique_ptr<Qmdataspace::TBook> LoadBook(uint32_t id)
    {
        auto book = std::make_unique<Qmdataspace::TBook>();
        book->SetId(id);
        Datacore::RequireDataServerLink().LoadObject(*book, 0);
        return book;
    }
    // The object with everything under it written back to the store.
    static void StoreWhole(TBasicDataObject& object)
    {
        TSmartColsRange all;
        all.Include(0);
        object.SetSendColumns(all);
        Datacore::RequireDataServerLink().UpdateObject(object, true, nullptr);
    }
    static Qmdataspace::TBookMonth* Month(Qmdataspace::TBook& book, int number)
    {
        return book.GetMonths()->FindByMonth(number);
    }

    Dbstorage::TDBStorage store;
    Network::TDBServer server{store};
    TRecordingDialogService dialogs;
    QList<bool> Saves;
    bool SaveAnswer = true;
};
