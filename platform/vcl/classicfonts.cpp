#include "platform/vcl/classicfonts.h"

#include "platform/os/localecompare.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QtEndian>

#include <algorithm>
#include <utility>
#include <vector>

namespace Vcl {
namespace {

// The classic names the windows and printouts use, with the face each is drawn with here.
constexpr struct {
    const char* Name;
    const char* Face;
} kClassicFaces[] = {
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Tahoma", "Tahoma"},
    {"Times New Roman", "Liberation Serif"},
};

// Where Debian's fonts-wine puts its faces.
constexpr const char* kTahomaFiles[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};

// A TrueType file begins with its table directory: a 12-byte header, then for each table its
// tag, checksum, offset and length, 16 bytes in all.
constexpr qsizetype kHeaderSize = 12;
constexpr qsizetype kEntrySize = 16;
// The OS/2 table's fsSelection field, and its bit that has the typographic ascent and descent
// measure the face.
constexpr qsizetype kSelectionAt = 62;
constexpr quint16 kUseTypoMetrics = 0x80;

struct TFontTable {
    QByteArray Tag;
    quint32 Checksum;
    QByteArray Data;
};

quint32 TableChecksum(const QByteArray& data)
{
    QByteArray padded = data;
    padded.append((4 - padded.size() % 4) % 4, '\0');
    quint32 sum = 0;
    for (qsizetype at = 0; at < padded.size(); at += 4)
        sum += qFromBigEndian<quint32>(padded.constData() + at);
    return sum;
}

// The face as the classic platform measures it: a line is its Windows ascent and descent high
// (16 pixels at 13, 13 at 11). The Wine faces carry bitmap strikes for the small sizes whose
// lines are lower (13 pixels at 13, accented capitals standing above them), and mark their
// typographic ascent for use, lower again; drawn from the outlines without that mark, the
// lines are the platform's. The advances are the same either way. Empty when the data is not a
// TrueType face.
QByteArray WithClassicLineMetrics(const QByteArray& face)
{
    if (face.size() < kHeaderSize)
        return {};
    const int count = qFromBigEndian<quint16>(face.constData() + 4);
    if (count == 0 || face.size() < kHeaderSize + kEntrySize * count)
        return {};
    std::vector<TFontTable> kept;
    for (int i = 0; i < count; ++i) {
        const char* entry = face.constData() + kHeaderSize + kEntrySize * i;
        const QByteArray tag(entry, 4);
        const quint32 offset = qFromBigEndian<quint32>(entry + 8);
        const quint32 length = qFromBigEndian<quint32>(entry + 12);
        if (offset > quint64(face.size()) || length > quint64(face.size()) - offset)
            return {};
        // The bitmap strikes and their index.
        if (tag == "EBDT" || tag == "EBLC" || tag == "BDF ")
            continue;
        TFontTable table{tag, qFromBigEndian<quint32>(entry + 4), face.mid(offset, length)};
        if (tag == "OS/2" && table.Data.size() >= kSelectionAt + 2) {
            char* selection = table.Data.data() + kSelectionAt;
            qToBigEndian<quint16>(qFromBigEndian<quint16>(selection) & ~kUseTypoMetrics, selection);
            table.Checksum = TableChecksum(table.Data);
        }
        kept.push_back(std::move(table));
    }
    // The header keeps the face's version; the fields of the directory's binary search follow
    // the new count of tables.
    QByteArray rebuilt = face.left(kHeaderSize);
    const quint16 tables = quint16(kept.size());
    quint16 power = 1;
    quint16 selector = 0;
    while (power * 2 <= tables) {
        power *= 2;
        ++selector;
    }
    qToBigEndian<quint16>(tables, rebuilt.data() + 4);
    qToBigEndian<quint16>(quint16(power * kEntrySize), rebuilt.data() + 6);
    qToBigEndian<quint16>(selector, rebuilt.data() + 8);
    qToBigEndian<quint16>(quint16((tables - power) * kEntrySize), rebuilt.data() + 10);
    QByteArray body;
    const qsizetype bodyAt = kHeaderSize + kEntrySize * tables;
    for (const TFontTable& table : kept) {
        char entry[kEntrySize];
        std::copy(table.Tag.cbegin(), table.Tag.cend(), entry);
        qToBigEndian<quint32>(table.Checksum, entry + 4);
        qToBigEndian<quint32>(quint32(bodyAt + body.size()), entry + 8);
        qToBigEndian<quint32>(quint32(table.Data.size()), entry + 12);
        rebuilt.append(entry, kEntrySize);
        // Each table starts on a four-byte boundary.
        body += table.Data;
        body.append((4 - body.size() % 4) % 4, '\0');
    }
    return rebuilt + body;
}

} // namespace

QStringList InstalledFontNames()
{
    QStringList names = QFontDatabase::families();
    for (const auto& classic : kClassicFaces) {
        const QString name = QString::fromLatin1(classic.Name);
        if (names.contains(QString::fromLatin1(classic.Face), Qt::CaseInsensitive) &&
            !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    // A sorted string list's order: the locale's comparison, letter case ignored.
    return Platform::WideSorted(names, Qt::CaseInsensitive);
}

QFont DefaultFormFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    return font;
}

void RegisterClassicFonts()
{
    for (const char* path : kTahomaFiles) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray face = WithClassicLineMetrics(file.readAll());
        if (!face.isEmpty())
            QFontDatabase::addApplicationFontFromData(face);
    }
}

} // namespace Vcl
