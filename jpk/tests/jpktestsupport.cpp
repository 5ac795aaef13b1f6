/*
 * Gives the audit-file tests a repeatable environment and lets them read results back as lines.
 * The fixture makes the ledger's object factory current and freezes the clock before a test;
 * afterwards it resets the clock but leaves the factory current. LinesOf writes a structure or a
 * node to a list of lines, and LinesNamed and ValueOf search that list, relying on a tag standing
 * at the very start of its line. SchemaErrors joins lines into a temporary file and has an
 * external xmllint process check it.
 */
#include "jpktestsupport.h"

#include "datacore/dataobjectfactory.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "platform/os/clock.h"
#include "xml/xsddocument.h"
#include "xml/xsdstructure.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace Jpktest {

void JpkTest::SetUp()
{
    Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
    TDataObjectFactory::Register(factory);
    TDataObjectFactory::MakeCurrent(factory);
    Platform::SetFixedDateTime(QDateTime(QDate(2019, 6, 15), QTime(12, 34, 56)));
}

void JpkTest::TearDown()
{
    Platform::ResetClock();
}

void JpkTest::Collect(TXsdStructure& structure)
{
    // The handler keeps a pointer to the fixture, so the structure must not report values after
    // the fixture is gone.
    structure.OnInvalidValue = [this](TXsdValue*, const QString& text, bool& raise) {
        Rejected.append(text);
        raise = false;
    };
}

TDateTime Day(int year, int month, int day)
{
    return EncodeDate(year, month, day);
}

QList<QByteArray> LinesOf(const TXsdStructure& structure)
{
    return LinesOf(*structure.FDocument);
}

QList<QByteArray> LinesOf(const TXsdAtom& node)
{
    TXsdLines out;
    node.WriteXml(out);
    return out.ToList();
}

QList<QByteArray> LinesNamed(const QList<QByteArray>& lines, const QByteArray& name)
{
    QList<QByteArray> found;
    // The name must be followed by > or a space, so a search for K_1 does not also return <K_10>.
    for (const QByteArray& line : lines)
        if (line.startsWith('<' + name + '>') || line.startsWith('<' + name + ' '))
            found.append(line);
    return found;
}

QByteArray ValueOf(const QList<QByteArray>& lines, const QByteArray& name)
{
    // An element with attributes does not match this start, so its text is not found here.
    const QByteArray start = '<' + name + '>';
    const QByteArray end = "</" + name + '>';
    for (const QByteArray& line : lines)
        if (line.startsWith(start) && line.endsWith(end))
            return line.mid(start.size(), line.size() - start.size() - end.size());
    return QByteArray();
}

QString SchemaErrors(const QList<QByteArray>& lines, const char* schemaFile)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) {
        ADD_FAILURE() << "xmllint (libxml2-utils, scripts/install-deps) is not installed";
        return QStringLiteral("no xmllint");
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("jpk.xml"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + path;
    TXsdLines file;
    for (const QByteArray& line : lines)
        file.Append(line);
    out.write(file.Text());
    // Closing flushes the buffered bytes; xmllint reads the file from its own process.
    out.close();
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--nonet"), QStringLiteral("--noout"), QStringLiteral("--schema"),
                         QStringLiteral(QM_TEST_DATA_DIR "/") + QString::fromUtf8(schemaFile), path});
    if (!lint.waitForFinished(120000))
        return QStringLiteral("xmllint did not finish");
    if (lint.exitCode() == 0)
        return QString();
    return QString::fromUtf8(lint.readAllStandardError());
}

} // namespace Jpktest
