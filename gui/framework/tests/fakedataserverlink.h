/*
 * Replaces the global data server link, so that windows under test load, insert, update and
 * release objects without a server. The constructor puts the object in place of the current link
 * and the destructor puts that one back, so nested instances must end in the reverse order of
 * their creation. Requests land in public vectors and counters for the test to read, while a query
 * or a delete fails the running test.
 */
#pragma once
// A data server that keeps nothing: it records the objects' requests and answers new ids.
// Installed for the life of the object.
#include "datacore/basicdataobject.h"
#include "datacore/dataserverlink.h"
#include "platform/os/exception.h"

#include <gtest/gtest.h>

class TFakeDataServerLink : public Datacore::TDataServerLink {
public:
    TFakeDataServerLink() : FPrevious(Datacore::DataServerLink()) { Datacore::SetDataServerLink(this); }
    ~TFakeDataServerLink() override { Datacore::SetDataServerLink(FPrevious); }

    void ExecuteQuery(uint32_t, bool, uint32_t, uint32_t, const QStringList&, Datacore::TServerLists&) override
    {
        ADD_FAILURE() << "no query expected";
    }
    void LoadObject(TBasicDataObject& object, unsigned mode) override
    {
        // No field of the object is filled: a load only leaves its record and sets the read-only
        // mark.
        Loads.push_back({object.GetId(), mode});
        object.SetReadOnly(LoadsReadOnly);
    }
    uint32_t InsertObject(TBasicDataObject& object, const Dbstorage::TDuplicationInfo*, const uint32_t*) override
    {
        ++Inserts;
        // NextId is not advanced, so each insert answers 41 until a test changes it.
        object.SetId(NextId);
        return NextId;
    }
    void UpdateObject(TBasicDataObject& object, bool dismiss, const Dbstorage::TDuplicationInfo*) override
    {
        // Column 0 among the columns to send is recorded as a request for all columns.
        Updates.push_back({object.GetId(), dismiss, object.SendColumns().Contains(0)});
    }
    void DeleteObject(TBasicDataObject&) override { ADD_FAILURE() << "no delete expected"; }
    void ReleaseObject(TBasicDataObject& object) override { Releases.push_back(object.GetId()); }
    void DeleteObjects(uint16_t, const std::vector<uint32_t>&) override { ADD_FAILURE() << "no delete expected"; }
    QByteArray IsInUseReply(uint16_t, const std::vector<uint32_t>&) override { return "NO"; }
    [[noreturn]] void RaiseInvalidServerReply() override { throw Exception(QStringLiteral("invalid reply")); }

    struct Load {
        uint32_t Id;
        unsigned Mode;
    };
    struct Update {
        uint32_t Id;
        bool Dismiss;
        bool AllColumns;
    };
    std::vector<Load> Loads;
    std::vector<Update> Updates;
    std::vector<uint32_t> Releases;
    int Inserts = 0;
    uint32_t NextId = 41;
    bool LoadsReadOnly = false;

private:
    // Only remembered for the destructor, not owned.
    Datacore::TDataServerLink* FPrevious;
};
