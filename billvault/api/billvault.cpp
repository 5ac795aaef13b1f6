#include "billvault/api/billvault.h"

#include "billvault/api/appcommons.h"
#include "billvault/api/hostdialogboxes.h"
#include "billvault/currexchngrates/currexchngrates.h"
#include "billvault/queries/queryengine.h"
#include "billvault/settings/languagesex.h"
#include "billvault/server/dbserver.h"
#include "billvault/server/rateupdatemessages.h"
#include "billvault/server/recordstockdata.h"
#include "billvault/store/dbstorage.h"
#include "billvault/store/storelookups.h"

#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "foundation/folioviewscrambler.h"
#include "foundation/guiglossa.h"
#include "foundation/languagecontainer.h"
#include "foundation/languagerecord.h"
#include "foundation/languages.h"
#include "foundation/numbers.h"
#include "foundation/textmorphlib.h"
#include "invoices/model/fvdata.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/fvtables.h"
#include "platform/os/ansicodec.h"
#include "platform/os/exception.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "storage/databaseclient.h"
#include "storage/databaseerror.h"
#include "storage/localdataserverlink.h"
#include "storage/request.h"

#include <QStringList>

namespace Billvaultapi {

namespace {

constexpr int BillvaultPolishLanguage = 0;
constexpr int BillvaultEnglishLanguage = 1;

// Binds one outside library; a library that is missing or incomplete is skipped silently.
template <class TBind>
void BindQuietly(TBind bind)
{
    try {
        bind();
    } catch (...) {
    }
}

} // namespace

TBillvault::TBillvault() = default;

// The store, the server, the client and the bound libraries stay: the process may still hold
// objects of them until it ends.
TBillvault::~TBillvault() = default;

void TBillvault::InitLibrary()
{
    if (FInitialized)
        return;
    FInitialized = true;
    try {
        BindQuietly([] { Guiglossa::InitGUIGlossa(Platform::ProgramFile(QStringLiteral("glossa.dll"))); });
        BindQuietly([] { Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll"))); });
        BindQuietly([] { Folioviewscrambler::ScramblerEntries(); });
        // Without ratebook the rate update tells why and answers "NO".
        BindQuietly([] { Currexchngrates::InitCurrExchngRates(Platform::ProgramFile(QStringLiteral("ratebook.dll"))); });
        // The boxes of the document-language loader and of the rate update carry the
        // library's title and go to the host's dialog service.
        Owsettings::SetDocLangBoxCaption(Appcommons::MyApp()->Title());
        Owsettings::SetDocLangBoxes(&HostDocLangBoxes());
        Network::SetRateMessageCaption(Appcommons::MyApp()->Title());
        Network::SetRateMessageBoxes(&HostDialogBoxes());

        Zoreradarod::TFvDataObjectFactory* factory = Zoreradarod::GetFvDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        Dbstorage::InstallOrdwellQueryEngine();
        Network::InstallDataServerLink();
        Network::GetDBServer();
        Zoreradarod::SetModelDataServer(Datacore::DataServerLink());
        // The stock and fiscal data of document records come from this library's server.
        Network::InstallRecordStockData();

        // Seeding decodes its resources with textmorph, bound above.
        Dbstorage::SeedStoreFromResources();
    } catch (...) {
        // Whatever failed, the host must not be harmed: the operations that need the missing
        // part fail where they use it.
    }
}

void TBillvault::ResetStorage()
{
    // The statutory interest rates were seeded once, at start-up: after a reset they stay
    // away with everything else until the process ends.
    Dbstorage::ResetDBStorage();
}

bool TBillvault::IsApplicationRunning()
{
    for (const QString& className : OrdwellWindowClasses()) {
        if (IsWindowClassPresent(className))
            return true;
    }
    return false;
}

void TBillvault::LoadLanguages()
{
    if (FLanguagesLoaded)
        return;
    FLanguagesLoaded = true;
    Guiglossa::Entries& glossa = Guiglossa::Glossa();
    if (!glossa.QDX_SetResourceModule)
        return;
    // The texts are read from billvault's own resources, which stay glossa's resource module
    // afterwards (glossa answers the module it is given, so there is no earlier one to give back).
    glossa.QDX_SetResourceModule(
        Platform::FindResourceModule(QString::fromLatin1(Dbstorage::BillvaultResourceModule)));
    Languages::LoadEmbeddedGUILang(BillvaultPolishLanguage, QList<int>{10102, 10002});
    if (TLanguageRecord* polish = Languages::GUILanguages().FindByCode(BillvaultPolishLanguage))
        polish->Load();
    Languages::LoadEmbeddedGUILang(BillvaultEnglishLanguage, QList<int>{10103, 10003});
}

bool TBillvault::GetNextSeqNo(uint32_t documentType, double dateOfIssue, const char* prefix, const char* suffix,
                              uint32_t padding, char** buffer, uint32_t* size)
{
    if (Zoreradarod::DocumentTypeToObjectType(documentType) == 0)
        return false;
    try {
        Network::TDatabaseClient& client = Network::GetDatabaseClient();
        Network::TRequest& request = client.Request();
        request.Clear();
        request.Add("action", QStringLiteral("51"));
        request.Add("exaction", QStringLiteral("1"));
        request.Add("documenttype", QString::number(documentType));
        request.Add("documentdate", DateToDBStr(TDateTime(dateOfIssue)));
        request.Add("seqnoprefix", QString::fromUtf8(prefix ? prefix : ""));
        request.Add("seqnosuffix", QString::fromUtf8(suffix ? suffix : ""));
        request.Add("seqnopadding", QString::number(padding));
        return RunRecorded([&] { return ReturnText(client.ExecuteToText(), buffer, size); });
    } catch (...) {
        return false;
    }
}

// Both look-ups read the currency table of the store as it is now, not a list kept from its
// first load: after a reset and the load of another database, a kept list would answer with
// the currencies of the database before.
uint32_t TBillvault::GetCurrencyId(const char* iso)
{
    try {
        ClearError();
        return Dbstorage::CurrencyIdByIso(*Dbstorage::GetDBStorage(), QByteArray(iso ? iso : ""));
    } catch (...) {
        return 0;
    }
}

bool TBillvault::GetCurrencyISO(uint32_t id, char** buffer, uint32_t* size)
{
    try {
        ClearError();
        return ReturnText(Platform::StringToAnsi(Dbstorage::CurrencyIsoById(*Dbstorage::GetDBStorage(), id)),
                          buffer, size);
    } catch (...) {
        return false;
    }
}

Dbstorage::TDBStorageCore& TBillvault::CurrentStorage()
{
    return *Dbstorage::GetDBStorage();
}

QByteArray TBillvault::DataVersionSign() const
{
    return Appcommons::MyApp()->VersionSign().toLatin1();
}

QByteArray TBillvault::ArchiveVersionSign() const
{
    return Appcommons::MyApp()->ArchiveVersionSign().toLatin1();
}

TBillvault& Billvault()
{
    static TBillvault library;
    return library;
}

const QStringList& OrdwellWindowClasses()
{
    static const QStringList classes = {
        QStringLiteral("TFV100ZEP05"), QStringLiteral("TFV110ZEP06"), QStringLiteral("TFV120ZEP06"),
        QStringLiteral("TFV1201ZE06"), QStringLiteral("TFV130ZEP06"), QStringLiteral("TFV131ZEP06"),
        QStringLiteral("TFV140ZEP06"), QStringLiteral("TFV1401ZE06"), QStringLiteral("TFV1402ZE06"),
        QStringLiteral("TFV1403ZE06"), QStringLiteral("TFV150ZEP06"), QStringLiteral("TFV151ZEP07"),
        QStringLiteral("TFV160ZEP07"), QStringLiteral("TFV161ZEP07"), QStringLiteral("TFV171ZEP07"),
        QStringLiteral("TFV172ZEP09"), QStringLiteral("TFV180ZEP08"), QStringLiteral("TFV181MOR09"),
        QStringLiteral("TFV182MOR09"), QStringLiteral("TFV183MOR10"), QStringLiteral("TFV190MOR10"),
        QStringLiteral("TFV191MOR11"), QStringLiteral("TFV192MOR12"), QStringLiteral("TFV193MOR12"),
        QStringLiteral("TFV194MOR12"), QStringLiteral("TFV195MOR13"), QStringLiteral("TFV200MOR12"),
        QStringLiteral("TFV210MOR12"), QStringLiteral("TFV220MOR12"), QStringLiteral("TFV230MOR12"),
        QStringLiteral("TFV240MOR12"), QStringLiteral("TFV250MOR13"), QStringLiteral("TFV260MOR13"),
        QStringLiteral("TFV261MOR14"), QStringLiteral("TFV262MOR15"), QStringLiteral("TFV270MOR16"),
        QStringLiteral("TFV280MOR17"), QStringLiteral("TFV300MOR17")};
    return classes;
}

} // namespace Billvaultapi
