#include "ledger/windows/bookwindows.h"

#include "datacore/dataserverlink.h"
#include "ledger/windows/databasesaving.h"
#include "ledger/model/book.h"
#include "ledger/model/equipmentrecord.h"


TBookWindows& BookWindows()
{
    static TBookWindows windows;
    return windows;
}

bool StoreBookAndWrite(Qmdataspace::TBook& book)
{
    TSmartColsRange all;
    all.Include(0);
    Datacore::TDataServerLink& server = Datacore::RequireDataServerLink();
    book.SetSendColumns(all);
    if (book.GetId() == 0)
        server.InsertObject(book, nullptr, nullptr);
    else
        server.UpdateObject(book, false, nullptr);
    // The record is made once for the run; a company's store opened later may lack it.
    Qmdataspace::CreateEquipmentRecordIfMissing();
    Qmdataspace::TEquipmentRecord& record = Qmdataspace::GetEquipmentRecord();
    record.SetSendColumns(all);
    server.UpdateObject(record, false, nullptr);
    return SaveDatabaseAfterEdit(false);
}
