#pragma once
// A select result as the list windows get it, and a data server that answers the grid's
// query from lists the test sets (another order on the next run, another column order...).
#include "datacore/dataserverlink.h"

#include <QList>
#include <QStringList>

class TSelectQuery;

namespace Resultgridsample {

// Columns: 1 id (hidden by the windows), 2 name, 3 date, 4 Boolean, 5 text with a line break,
// 6 and 7 amounts.
enum : int { cId = 1, cName = 2, cDate = 3, cPaid = 4, cNotes = 5, cNet = 6, cGross = 7 };

struct TRow {
    QString Id, Name, Date, Paid, Notes, Net, Gross;
};

// Kowalski (id above 2^31), Nowakowska (the store's empty date) and Kovalsky.
QList<TRow> SampleRows();
Datacore::TServerLists SampleLists(const QList<TRow>& rows);

class TQueryLink : public Datacore::TDataServerLink {
public:
    TQueryLink();
    ~TQueryLink() override;

    void ExecuteQuery(uint32_t queryId, bool ascending, uint32_t rowOffset, uint32_t rowCount,
                      const QStringList& parameters, Datacore::TServerLists& lists) override;
    void LoadObject(TBasicDataObject& object, unsigned mode) override;
    uint32_t InsertObject(TBasicDataObject& object, const Dbstorage::TDuplicationInfo* duplication,
                          const uint32_t* dictSaveParam) override;
    void UpdateObject(TBasicDataObject& object, bool dismiss, const Dbstorage::TDuplicationInfo* duplication) override;
    void DeleteObject(TBasicDataObject& object) override;
    void ReleaseObject(TBasicDataObject& object) override;
    void DeleteObjects(uint16_t typeId, const std::vector<uint32_t>& ids) override;
    QByteArray IsInUseReply(uint16_t typeId, const std::vector<uint32_t>& ids) override;
    [[noreturn]] void RaiseInvalidServerReply() override;

    Datacore::TServerLists Answer;
    int Runs = 0;

private:
    Datacore::TDataServerLink* FPrevious;
};

} // namespace Resultgridsample
