#pragma once
// What the tests of the asset record windows share: qm's own store and data server in the
// process, the Polish texts, a fixed clock, printing services that only record, a dialog
// service answering in place of the user (modal windows by their names), and a data file
// written to a temporary folder where the shell would write it.
#include "datacore/dataobjectfactory.h"
#include "foundation/windows/calendarwnd.h"
#include "foundation/windows/tests/modalanswer.h"
#include "ledgerwindowsfixture.h"
#include "gui/framework/tdateframe.h"
#include "gui/framework/tests/fakeprintingservices.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/windows/databasesaving.h"
#include "platform/os/clock.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/form.h"
#include "platform/vcl/monthcalendar.h"
#include "platform/vcl/stdctrls.h"
#include "printing/markup/tests/markuptestenv.h"
#include "storage/localdataserverlink.h"

#include <QMap>
#include <QTest>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace Assetwindowstest {

// Answers the boxes from a list (Yes once it is used up) and acts on each modal window
// through the handler registered under its name.
class TAssetDialogs : public Vcl::TDialogService {
public:
    TAssetDialogs() : FPrevious(Vcl::SetDialogService(this)) {}
    ~TAssetDialogs() override { Vcl::SetDialogService(FPrevious); }
    int MessageBox(const QString& text, const QString&, unsigned flags) override
    {
        Texts << text;
        Flags << flags;
        return Answers.isEmpty() ? Vcl::IDYES : Answers.takeFirst();
    }
    Vcl::TModalResult ShowModal(Vcl::TForm& form) override
    {
        Modal << form.Name();
        return AnswerModal(form, [this](Vcl::TForm& shown) {
            if (Handlers.contains(shown.Name()))
                Handlers[shown.Name()](shown);
        });
    }
    bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
    bool ChooseSaveFile(Vcl::TFileChoice&) override { return false; }

    QStringList Texts;
    QList<unsigned> Flags;
    QList<int> Answers;
    QStringList Modal;
    QMap<QString, std::function<void(Vcl::TForm&)>> Handlers;

private:
    Vcl::TDialogService* FPrevious;
};

// Tries to change a date field from the keyboard, as a user would (a digit replacing the last
// one); true when the field can be typed into or its text changed.
inline bool TypesInto(TTDateFrame* frame)
{
    QLineEdit* field = frame->EDate;
    const QString shown = field->text();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringLiteral("7"));
    return !field->isReadOnly() || field->text() != shown;
}

class AssetWindowsFixture : public LedgerWindowsFixture {
protected:
    void SetUp() override
    {
        LedgerWindowsFixture::SetUp();
        Platform::SetFixedDateTime(QDateTime(QDate(2024, 1, 15), QTime(10, 0)));
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        Network::InstallDataServerLink();
        store.SetDataSign("QM510MOR18");
        store.SetArchiveSign("QM120MOR13_BCK");
        Network::RegisterDBServer(&server);
        Markuptest::BindTextmorph();
        SetDatabaseSaver([this](bool) {
            store.SaveArchiveFile(DataFile(), false, Platform::FileKind::Private);
            ++dataFileWrites;
            return true;
        });
    }
    void TearDown() override
    {
        SetDatabaseSaver(nullptr);
        Network::RegisterDBServer(nullptr);
        Platform::ResetClock();
        LedgerWindowsFixture::TearDown();
    }
    QString DataFile() const { return folder.filePath(QStringLiteral("qm.dat")); }
    // The data file as the next start of the program reads it.
    std::unique_ptr<Dbstorage::TDBStorage> Reloaded() const
    {
        auto reloaded = std::make_unique<Dbstorage::TDBStorage>();
        reloaded->SetDataSign("QM510MOR18");
        reloaded->SetArchiveSign("QM120MOR13_BCK");
        reloaded->LoadArchiveFile(DataFile());
        return reloaded;
    }

    // The next calendar opened from a date field's button answers with the day.
    void AnswerCalendar(const QDate& day)
    {
        dialogs.Handlers[QStringLiteral("CalendarWnd")] = [day](Vcl::TForm& form) {
            auto& calendar = static_cast<TCalendarWnd&>(form);
            calendar.Calendar->setSelectedDate(day);
            calendar.BOK->click();
        };
    }

    QTemporaryDir folder;
    Dbstorage::TDBStorage store;
    Network::TDBServer server{store};
    TAssetDialogs dialogs;
    TFakePrintingServices printing;
    int dataFileWrites = 0;
};

} // namespace Assetwindowstest
