// The online backup service's reply envelope on arbitrary bytes, as the transport hands it
// over: the first byte's bit 0 gives the rest a correct digest line (so that the failure
// replies, the new log-in after a lost session and the account fields are reached), bit 1
// packs it as the service packs large replies; without bit 0 the rest is the reply as it
// stands. A reply either gives lines or raises one of the service's errors, never otherwise.
#include "app/onlinebackup/onlinebackupclient.h"
#include "app/onlinebackup/onlinebackuperrors.h"
#include "fuzz/signedreply.h"
#include "foundation/textmorphlib.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "storage/databaseerror.h"
#include "storage/request.h"
#include "storage/zipex.h"

#include <QApplication>

#include <cstdlib>

namespace {

class TOnlineBackupFuzzClient : public Network::TOnlineBackupClient {
public:
    QByteArray Reply;

protected:
    QByteArray Exchange(const QByteArray&) override { return Reply; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        Platform::SetProgramFolder(QStringLiteral(QM_FUZZ_BIN_DIR));
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
        static int argc = 1;
        static char name[] = "fuzz_onlinebackup";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
    if (size == 0)
        return 0;
    QByteArray reply(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] & 1)
        reply = FuzzSignedReply(reply);
    if (data[0] & 2)
        reply = Zipex::ZipData(reply);

    TOnlineBackupFuzzClient client;
    client.FServerAddress = "https://backup.invalid/";
    client.FLogin = QStringLiteral("biuro");
    client.Reply = reply;
    try {
        QList<QByteArray> lines;
        client.Request().Add("obckfld_action", QStringLiteral("5"));
        client.ExecuteToStrings(lines);
        client.ReadAccountReply(lines);
    } catch (const Network::EDatabaseError&) {
    } catch (const Network::ELoginCancelled&) {
    } catch (const Network::EConnectError&) {
    }
    return 0;
}
