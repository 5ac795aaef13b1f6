#pragma once
// What the edit-window tests share: the Polish texts, the ledger's object types, a dialog
// service answering for the user, a data server and printing services that only record, and
// a desktop that records the files it is asked to open.
#include "datacore/dataobjectfactory.h"
#include "fakedataserverlink.h"
#include "fakeprintingservices.h"
#include "foundation/windows/openurl.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "ledger/model/qmdataobjectfactory.h"

#include <QTemporaryDir>
#include <QUrl>

class EditWndTestFixture : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        Opened().clear();
        FPreviousOpener = SetUrlOpener(&RecordOpened);
    }
    void TearDown() override
    {
        SetUrlOpener(FPreviousOpener);
        WindowTestFixture::TearDown();
    }

    static QList<QUrl>& Opened()
    {
        static QList<QUrl> urls;
        return urls;
    }
    static bool RecordOpened(const QUrl& url)
    {
        Opened() << url;
        return true;
    }
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const auto& box : dialogs.Boxes)
            texts << box.Text;
        return texts;
    }
    QString InDir(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    TRecordingDialogService dialogs;
    TFakeDataServerLink server;
    TFakePrintingServices printing;
    QTemporaryDir dir;

private:
    TUrlOpener FPreviousOpener = nullptr;
};
