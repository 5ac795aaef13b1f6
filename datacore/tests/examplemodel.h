#pragma once
// The object tree of the object XML's worked example (an object of type 5 with a plain part
// of type 6 and a list of items of type 7), its factory, and a fake data server behind the
// framework's link that keeps what it is sent and answers select queries from tables.
#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "datacore/itemslistbase.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

#include <QString>

#include <functional>
#include <map>

namespace Examplemodel {

enum : uint16_t { ObjectType = 5, PartType = 6, ItemType = 7, UnknownType = 99 };
enum : uint32_t { ItemsQuery = 55 };

class TExamplePart : public TBasicDataObject {
public:
    explicit TExamplePart(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0);
    TVarcharProperty Label{this, QString(), 20};
};

class TExampleItem : public TBasicDataObject {
public:
    TExampleItem();
    // Items made so far in the process.
    static inline int Made = 0;
    // Items sort by their text.
    int Compare(const TBasicDataObject& other, int sortKey) const override;
    TUnsignedIntegerProperty OwnerId{this, 0, 30};
    TVarcharProperty Text{this, QString(), 31};
};

using TExampleItems = TItemsListBase<TExampleItem, ItemType, ItemsQuery>;

class TExampleObject : public TBasicDataObject {
public:
    explicit TExampleObject(bool flat = false);
    TVarcharProperty Name{this, QString(), 10};
    TUnsignedIntegerProperty PartId{this, 0, 11};
    TExamplePart* Part = nullptr;
    TExampleItems* Items = nullptr;
};

class TExampleFactory : public TDataObjectFactory {
public:
    TBasicDataObject* CreateObject(uint16_t typeId, bool flat) override;
    bool ColumnExistsInVersion(const QByteArray&, const QByteArray&) override { return true; }
    bool IsKnownSignature(const QByteArray&) override { return true; }
};

// Registers the example factory (once) and makes it current.
void UseExampleFactory();

// What the fake link raises for an invalid reply.
class EFakeDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// One call the fake server saw.
struct TCall {
    QString Action; // "load", "insert", "update", "delete", "release", "deleteobjects", "isinuse"
    uint16_t Type = 0;
    uint32_t Id = 0;
    std::vector<uint32_t> Ids;
    TBasicDataObject::TDBFields Fields;
};

class TFakeServer : public Datacore::TDataServerLink {
public:
    // Installs itself as the framework's link; uninstalls on destruction.
    TFakeServer();
    ~TFakeServer() override;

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

    // Query answers by number; a missing number raises EFakeDatabaseError (a failing select).
    std::map<uint32_t, std::function<void(const QStringList&, Datacore::TServerLists&)>> Queries;
    std::vector<QStringList> QueryRuns;
    std::vector<TCall> Calls;
    // Stored objects' fields by (type, id), as inserts and updates left them.
    std::map<std::pair<uint16_t, uint32_t>, TBasicDataObject::TDBFields> Stored;
    uint32_t NextId = 100;
    QByteArray InUseReply = "NO";
};

// A server answer of fixed columns and values.
void FillLists(Datacore::TServerLists& lists, const QList<QByteArray>& numbers, const QList<QByteArray>& aliases,
               const QList<QByteArray>& types, const QList<QByteArray>& values);

} // namespace Examplemodel
