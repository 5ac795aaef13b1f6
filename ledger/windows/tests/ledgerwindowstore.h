#pragma once
// Ledger windows over qm's own store and in-process data server, as the program runs them:
// the Polish texts, the ledger's object types, a dialog service that answers for the user,
// and a data-file writer that counts its calls.
#include "foundation/windows/tests/recordingdialogservice.h"
#include "ledger/model/customer.h"
#include "ledger/model/customersdiritem.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/windows/databasesaving.h"
#include "ledgerwindowtest.h"
#include "platform/testing/screenshot.h"
#include "storage/globalcontainer.h"
#include "storage/localdataserverlink.h"

#include <QDir>
#include <QTest>

class LedgerWindowStoreTest : public LedgerWindowTest {
protected:
    void SetUp() override
    {
        LedgerWindowTest::SetUp();
        Network::InstallDataServerLink();
        store.SetDataSign(Qmdataspace::CurrentContainerSign());
        store.SetArchiveSign(Qmdataspace::CurrentArchiveSign());
        Network::RegisterDBServer(&server);
        SetDatabaseSaver([this](bool quiet) {
            Saves << quiet;
            return true;
        });
    }
    void TearDown() override
    {
        SetDatabaseSaver(nullptr);
        Network::RegisterDBServer(nullptr);
        LedgerWindowTest::TearDown();
    }
    // A customer in the dictionary; its id.
    uint32_t StoreCustomer(const QString& name, const QString& address, const QString& nip)
    {
        auto* customer = new Qmdataspace::TCustomer;
        customer->Name.SetValue(name);
        customer->Address.SetValue(address);
        customer->VatId.SetValue(nip);
        EXPECT_GE(store.FindContainer(customer->GetTypeId())->Insert(customer), 0);
        auto* item = new Qmdataspace::TCustomersDirItem;
        item->CustomerId.SetValue(customer->GetId());
        EXPECT_GE(store.FindContainer(item->GetTypeId())->Insert(item), 0);
        return customer->GetId();
    }
    // "name|address|nip" of every customer the dictionary lists, in its order.
    QStringList DictionaryCustomers()
    {
        QStringList rows;
        Dbstorage::TGlobalContainer* directory = store.FindContainer(17);
        Dbstorage::TGlobalContainer* customers = store.FindContainer(16);
        for (unsigned i = 0; i < directory->Count(); ++i) {
            auto* item = dynamic_cast<Qmdataspace::TCustomersDirItem*>(directory->GetObject(i));
            auto* customer = dynamic_cast<Qmdataspace::TCustomer*>(customers->FindById(item->CustomerId.GetValue()));
            if (customer)
                rows << customer->Name.AsString() + u'|' + customer->Address.AsString() + u'|' +
                            customer->VatId.AsString();
        }
        return rows;
    }
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const auto& box : dialogs.Boxes)
            texts << box.Text;
        return texts;
    }
    // Types the text into the focused-to-be widget key by key, Polish letters too.
    static void TypeText(QWidget* widget, const QString& text)
    {
        for (QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(widget, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    static void Screenshot(QWidget* window, const char* name)
    {
        Testing::SaveScreenshot(window, QString::fromLatin1(name));
    }

    Dbstorage::TDBStorage store;
    Network::TDBServer server{store};
    TRecordingDialogService dialogs;
    QList<bool> Saves;
};
