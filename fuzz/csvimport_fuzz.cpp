// The CSV import as qm's data server runs it (action 15 on the ledger's customers), and the
// CSV capabilities XML the client reads, on arbitrary bytes. For the import the first byte
// holds the settings (bits 0-1 the import mode, 2 a header line, 3-4 the field separator,
// 5 the decimal separator, 6 a date format), the text up to the first line break the column
// list and the rest the file; a set bit 7 makes the rest capabilities XML instead. The server
// answers every import with a reply, a failure reply for a bad file, never otherwise; the
// capabilities that were read write out, read back and write out again the same.
#include "datacore/dataobjectfactory.h"
#include "foundation/textmorphlib.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "storage/csvexchangeutility.h"
#include "storage/localdataserverlink.h"
#include "storage/request.h"

#include <QBuffer>

#include <cstdlib>

namespace {

struct TCsvImportFuzzState {
    Dbstorage::TDBStorage Store;
    Network::TDBServer Server{Store};
};

TCsvImportFuzzState& CsvImportFuzzState()
{
    static TCsvImportFuzzState* state = [] {
        Platform::SetProgramFolder(QStringLiteral(QM_FUZZ_BIN_DIR));
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        Network::InstallDataServerLink();
        auto* s = new TCsvImportFuzzState;
        s->Store.SetDataSign(Qmdataspace::CurrentContainerSign());
        s->Store.SetArchiveSign(Qmdataspace::CurrentArchiveSign());
        return s;
    }();
    return *state;
}

void CsvImportFuzzImport(uint8_t settings, const QByteArray& bytes)
{
    TCsvImportFuzzState& state = CsvImportFuzzState();
    const qsizetype lineEnd = bytes.indexOf('\n');
    const QString columns = QString::fromUtf8(lineEnd < 0 ? bytes : bytes.left(lineEnd));
    const QString csv = lineEnd < 0 ? QString() : QString::fromUtf8(bytes.mid(lineEnd + 1));
    static const char* const separators[] = {";", ",", "\t", "|"};

    Network::TRequest request;
    request.Add("action", QStringLiteral("15"));
    request.Add("objecttype", QStringLiteral("16"));
    request.Add("columns", columns);
    request.Add("csvimportmode", QString::number(1 + (settings & 3)));
    if (settings & 4)
        request.Add("csvincludesheaders", QString());
    request.Add("csvfieldseparator", QString::fromLatin1(separators[(settings >> 3) & 3]));
    request.Add("csvdecimalseparator", (settings & 32) ? QStringLiteral(",") : QStringLiteral("."));
    if (settings & 64)
        request.Add("csvdateformat", QStringLiteral("DD.MM.YYYY"));
    request.Add("csvdata", csv);
    QList<QByteArray> lines;
    request.WriteToStrings(lines, -1);

    QBuffer reply;
    reply.open(QIODevice::ReadWrite);
    state.Server.Execute(lines, reply);
    if (reply.size() == 0)
        std::abort(); // every request is answered
    state.Store.ClearAll();
}

QList<QByteArray> CsvImportFuzzCapabilities(const Dataexchange::TCsvExchangeUtility& utility)
{
    QList<QByteArray> lines;
    utility.WriteCapabilitiesXml(lines);
    return lines;
}

void CsvImportFuzzCapabilitiesXml(const QByteArray& bytes)
{
    Dataexchange::TCsvExchangeUtility utility;
    if (!utility.ReadCapabilitiesXml(bytes.split('\n')))
        return;
    const QList<QByteArray> first = CsvImportFuzzCapabilities(utility);
    Dataexchange::TCsvExchangeUtility again;
    if (!again.ReadCapabilitiesXml(first) || CsvImportFuzzCapabilities(again) != first)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] & 128)
        CsvImportFuzzCapabilitiesXml(bytes);
    else
        CsvImportFuzzImport(data[0], bytes);
    return 0;
}
