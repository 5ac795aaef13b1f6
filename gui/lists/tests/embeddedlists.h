#pragma once
// What the tests of the embedded lists share: qm's own store and data server with the
// equipment record and its items, an equipment-items frame as the application would derive
// one, an edit window of the record that embeds it, and a pick window over the stored items.
#include "datacore/dataobjectfactory.h"
#include "datacore/selectquery.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "gui/framework/objectbasewndex.h"
#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "gui/lists/objectlistbasewnd.h"
#include "gui/lists/objectscheckframe.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/equipmentrecorditem.h"
#include "ledger/model/equipmentrecorditemslist.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "storage/globalcontainer.h"
#include "storage/localdataserverlink.h"

#include <QStringList>

namespace Embeddedlists {

using Qmdataspace::TEquipmentRecordItem;

// Columns: the check box, the document number and the name of an equipment item.
template <class TBase>
class TEquipmentItemsFrame : public TBase {
public:
    explicit TEquipmentItemsFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr)
        : TBase(owner, parent)
    {
    }
    static TEquipmentRecordItem* ItemOf(TSmartListItem* row)
    {
        return row ? static_cast<TEquipmentRecordItem*>(row->Data()) : nullptr;
    }
    void CreateColumns() override
    {
        TSmartListColumns* columns = this->ListView->Columns();
        columns->Clear();
        TSmartListColumn* check = columns->Add();
        check->SetDataType(dtCheck);
        check->SetWidth(24);
        for (const char* caption : {"Dokument", "Nazwa"}) {
            TSmartListColumn* column = columns->Add();
            column->SetCaption(QString::fromUtf8(caption));
            column->SetWidth(150);
        }
    }
    void ObjectToRow(TSmartListItem* row) override
    {
        if (TEquipmentRecordItem* item = ItemOf(row)) {
            row->SetValues(1, item->DocumentNumber.GetValue());
            row->SetValues(2, item->Name.GetValue());
        }
    }
    bool RowToObject(TSmartListItem* row, bool check) override
    {
        TEquipmentRecordItem* item = ItemOf(row);
        if (!item)
            return true;
        if (check && row->Values(2).AsString().trimmed().isEmpty()) {
            ErrorMsg(QStringLiteral("Podaj nazwę przedmiotu."));
            return false;
        }
        item->DocumentNumber.SetValue(row->Values(1).AsString());
        item->Name.SetValue(row->Values(2).AsString());
        return true;
    }
};

using TItemsFrame = TEquipmentItemsFrame<TObjectsCheckFrame>;

// The equipment record's edit window: the items in an embedded list.
class TEquipmentRecordTestWnd : public TObjectBaseWndEx {
public:
    TEquipmentRecordTestWnd()
    {
        ObjectType = Qmdataspace::TEquipmentRecord::TypeId;
        BaseCaption = QStringLiteral("Ewidencja wyposażenia");
        Frame = new TItemsFrame(this, this);
        Frame->setGeometry(8, 8, 510, 360);
    }
    Qmdataspace::TEquipmentRecord* Record() const { return dynamic_cast<Qmdataspace::TEquipmentRecord*>(Object); }
    void ObjectToControls() override
    {
        Frame->SetObjectList(Record() ? Record()->GetItems() : nullptr);
        Frame->Rebuild();
    }
    bool ControlsToObject(bool validate) override { return Frame->ValidateRows(validate); }

    TItemsFrame* Frame;
};

// The stored items of the record (query 28 with the record's id), several rows at once.
class TEquipmentPickTestWnd : public TObjectListBaseWnd {
public:
    TEquipmentPickTestWnd()
    {
        SetCaption(QStringLiteral("Wyposażenie"));
        ObjectType = TEquipmentRecordItem::TypeId;
        Query->SetQueryId(28);
        Query->SetParameters(&FParameters);
        Query->SetOrderMode(TSelectQuery::omNone);
        SelectResultFrame->IdColumn = 441;
        // The query gives the ids only.
        SelectResultFrame->ShowIdColumn = true;
    }

private:
    QStringList FParameters{QStringLiteral("1")};
};

// qm's store and server with the record (id 1) and its stored items.
class EmbeddedListsFixture : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        Network::InstallDataServerLink();
        store.SetDataSign("QM510MOR18");
        store.SetArchiveSign("QM120MOR13_BCK");
        Network::RegisterDBServer(&server);
        Qmdataspace::CreateEquipmentRecordIfMissing();
    }
    void TearDown() override
    {
        Network::RegisterDBServer(nullptr);
        WindowTestFixture::TearDown();
    }
    uint32_t StoreItem(const char* document, const char* name)
    {
        auto* item = new TEquipmentRecordItem;
        item->DocumentNumber.SetValue(QString::fromUtf8(document));
        item->Name.SetValue(QString::fromUtf8(name));
        item->RecordId.SetValue(1);
        EXPECT_GE(Items()->Insert(item), 0);
        return item->GetId();
    }
    Dbstorage::TGlobalContainer* Items() const { return store.FindContainer(TEquipmentRecordItem::TypeId); }
    // The names of the stored items in the order of their ids.
    QStringList StoredNames(const Dbstorage::TDBStorage& from) const
    {
        QStringList names;
        Dbstorage::TGlobalContainer* items = from.FindContainer(TEquipmentRecordItem::TypeId);
        for (unsigned i = 0; i < items->Count(); ++i)
            names << static_cast<TEquipmentRecordItem*>(items->GetObject(i))->Name.GetValue();
        return names;
    }

    Dbstorage::TDBStorage store;
    Network::TDBServer server{store};
    TRecordingDialogService dialogs;
};

} // namespace Embeddedlists
