/*
 * Reads TrueType tables, cuts or merges their glyphs into new font files, and describes the result
 * for a PDF. QpTrueType::Take accepts the tables, whether they come from a font file through Read
 * or from a live Qt font through QpFace::Load, and the glyph and metric getters then work on what
 * it stored. Subset and QpFontUnion::Font both pass callbacks to QpBuildFont, which lays out the
 * new file. QpFace::Of shares loaded faces through a cache guarded by a mutex. The functions at
 * the end write widths and character maps as PDF text, and read such a map back.
 */
#include "platform/quickpdf/qpfont.h"

#include "platform/quickpdf/qpstream.h"

#include <QCryptographicHash>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <set>

namespace Quickpdf {

namespace {

// Packs the tag in the byte order of the file, so a constant compares equal to what QpU32 reads
// from a table directory: "head" gives 0x68656164.
constexpr quint32 QpTag(const char (&tag)[5])
{
    return quint32(quint8(tag[0])) << 24 | quint32(quint8(tag[1])) << 16 | quint32(quint8(tag[2])) << 8 |
           quint32(quint8(tag[3]));
}

constexpr quint32 kHead = QpTag("head"), kHhea = QpTag("hhea"), kMaxp = QpTag("maxp"), kHmtx = QpTag("hmtx"),
                  kLoca = QpTag("loca"), kGlyf = QpTag("glyf");

// A read outside the data gives 0 instead of failing, here and in QpU16. Parsers below lean on
// that: a count that is cut off reads as 0 and its loop does not run. Where 0 would be a plausible
// value, the caller has to check the size itself.
quint32 QpU32(const QByteArray& b, qsizetype at)
{
    if (at < 0 || at + 4 > b.size())
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

quint16 QpU16(const QByteArray& b, qsizetype at)
{
    if (at < 0 || at + 2 > b.size())
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint16(p[0] << 8 | p[1]);
}

qint16 QpS16(const QByteArray& b, qsizetype at)
{
    return qint16(QpU16(b, at));
}

// Unlike the readers this checks no range: both bytes must already exist. QpTrueType::Take sees to
// that for the header fields QpBuildFont overwrites.
void QpPut16(QByteArray& b, qsizetype at, quint16 v)
{
    b[at] = char(v >> 8);
    b[at + 1] = char(v);
}

void QpAppend16(QByteArray& b, quint16 v)
{
    const char bytes[2] = {char(v >> 8), char(v)};
    b.append(bytes, 2);
}

void QpAppend32(QByteArray& b, quint32 v)
{
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    b.append(bytes, 4);
}

// Sums the data as big-endian 32-bit words, wrapping on overflow, with a short last word filled up
// by zeros. The bytes 00 00 00 01 02 give 0x00000001 + 0x02000000 = 0x02000001.
quint32 QpChecksum(const QByteArray& data)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < data.size(); i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = word << 8 | (i + k < data.size() ? quint8(data[i + k]) : 0);
        sum += word;
    }
    return sum;
}

// Walks the parts of a composite glyph, giving each part's offset in the glyph; the offset
// past the last part, or -1 for a glyph that is not composite or is cut short.
template <typename Visit>
qsizetype QpEachPart(const QByteArray& glyph, Visit&& visit)
{
    // The header takes ten bytes and starts with the signed contour count; only a negative count
    // marks a composite glyph.
    if (glyph.size() < 10 || QpS16(glyph, 0) >= 0)
        return -1;
    qsizetype at = 10;
    for (;;) {
        const quint16 flags = QpU16(glyph, at);
        if (at + 4 > glyph.size())
            return -1;
        visit(at);
        // A part is its flags and glyph number (4 bytes), two offsets as words or bytes (4 or 2),
        // then one scale, two scales or a 2x2 matrix (2, 4 or 8). Flags 0x0029 mean word offsets,
        // one scale and another part to come, so the walk moves 4 + 4 + 2 = 10 bytes.
        at += 4 + ((flags & 0x0001) ? 4 : 2);
        if (flags & 0x0008)
            at += 2;
        else if (flags & 0x0040)
            at += 4;
        else if (flags & 0x0080)
            at += 8;
        if (!(flags & 0x0020))
            return at <= glyph.size() ? at : -1;
    }
}

// The glyphs a composite glyph is made of.
void QpComponents(const QByteArray& glyph, std::vector<quint32>& out)
{
    // The part's glyph number follows its flags. If the glyph is cut short, the parts visited
    // before the cut have still been added.
    QpEachPart(glyph, [&](qsizetype at) { out.push_back(QpU16(glyph, at + 2)); });
}

// A glyph without its hinting instructions. The kit's fonts draw their outlines as Qt's writer
// drew them, unhinted: a viewer shows the same page, and the instructions were most of a
// glyph's bytes.
QByteArray QpWithoutInstructions(const QByteArray& glyph)
{
    if (glyph.size() < 10)
        return glyph;
    const qint16 contours = QpS16(glyph, 0);
    if (contours >= 0) {
        // The contours' end points, two bytes each, stand between the header and the instruction
        // length. With 2 contours the length is at 14; if it says 30, the result is the first 14
        // bytes, a zero length, and everything from byte 46 on.
        const qsizetype at = 10 + 2 * qsizetype(contours);
        const qsizetype length = QpU16(glyph, at);
        if (at + 2 + length > glyph.size())
            return glyph;
        return glyph.left(at) + QByteArray(2, '\0') + glyph.mid(at + 2 + length);
    }
    // The parts' flag of instructions after them goes, and the instructions with it.
    QByteArray out = glyph;
    // The walk reads the untouched glyph while the flags are cleared in the copy. Clearing moves
    // no bytes, so the offsets and the end hold for both, and cutting the copy at the end drops
    // what followed the last part.
    const qsizetype end = QpEachPart(glyph, [&](qsizetype at) { QpPut16(out, at, QpU16(out, at) & ~0x0100); });
    return end < 0 ? glyph : out.left(end);
}

// A TrueType font of `count` glyphs: the tables of `base` that a viewer reads but hinting's,
// with the glyphs and horizontal metrics given, under long offsets.
QByteArray QpBuildFont(const std::map<quint32, QByteArray>& base, quint32 count,
                       const std::function<QByteArray(quint32)>& glyph,
                       const std::function<std::pair<quint16, qint16>(quint32)>& metric)
{
    // The map keeps the tables sorted by tag, the order the font's directory needs, and its
    // references stay valid while further tables are added.
    std::map<quint32, QByteArray> tables;
    for (const quint32 tag : {kHead, kHhea, kMaxp}) {
        auto it = base.find(tag);
        if (it != base.end())
            tables[tag] = it->second;
    }
    QByteArray& glyf = tables[kGlyf];
    QByteArray& loca = tables[kLoca];
    QByteArray& hmtx = tables[kHmtx];
    loca.reserve(qsizetype(count + 1) * 4);
    hmtx.reserve(qsizetype(count) * 4);
    // Each glyph's start is noted before its bytes are added, so a glyph without data gets the
    // same offset as the next one, which is how an empty glyph is told. A glyph of 13 bytes is
    // padded to 16, and the next one starts there.
    for (quint32 g = 0; g < count; ++g) {
        QpAppend32(loca, quint32(glyf.size()));
        glyf += glyph(g);
        while (glyf.size() % 4)
            glyf += '\0';
        const auto [advance, bearing] = metric(g);
        QpAppend16(hmtx, advance);
        QpAppend16(hmtx, quint16(bearing));
    }
    // One offset more than there are glyphs: the end of the last glyph is read from it.
    QpAppend32(loca, quint32(glyf.size()));
    QpPut16(tables[kHead], 50, 1); // long offsets
    // The font's checksum field has to be zero while the sums are taken, both for this table's
    // directory entry and for the whole file; the real value goes in at the end.
    tables[kHead].replace(8, 4, QByteArray(4, '\0'));
    // The metrics table was written with a full advance and bearing for each glyph, so the number
    // of full metrics is the glyph count, not the one the base font had.
    QpPut16(tables[kHhea], 34, quint16(count));
    QpPut16(tables[kMaxp], 4, quint16(count));

    const quint16 n = quint16(tables.size());
    // The directory's binary search fields come from the largest power of two not above the table
    // count. For 6 tables that is 4, with log 2, so the fields are 64, 2 and 96 - 64 = 32.
    quint16 power = 1, log = 0;
    while (power * 2 <= n)
        power *= 2, ++log;
    QByteArray file;
    QpAppend32(file, 0x00010000);
    QpAppend16(file, n);
    QpAppend16(file, quint16(power * 16));
    QpAppend16(file, log);
    QpAppend16(file, quint16(n * 16 - power * 16));
    // Data starts after the 12-byte header and the 16-byte records, at 108 for 6 tables. The
    // rounding below must match the padding of the loop that writes the data: a table of 54 bytes
    // is listed with length 54 but moves the offset by 56.
    quint32 offset = 12 + 16 * quint32(n);
    for (const auto& [tag, data] : tables) {
        QpAppend32(file, tag);
        QpAppend32(file, QpChecksum(data));
        QpAppend32(file, offset);
        QpAppend32(file, quint32(data.size()));
        offset += (quint32(data.size()) + 3) & ~3u;
    }
    qsizetype headAt = 0;
    for (const auto& [tag, data] : tables) {
        if (tag == kHead)
            headAt = file.size();
        file += data;
        while (file.size() % 4)
            file += '\0';
    }
    // Makes the finished file sum to the constant. This works because the field was zero in the
    // sum just taken and lies on a four-byte boundary, so adding the value to the file adds
    // exactly that value to the sum.
    const quint32 adjustment = 0xB1B0AFBAu - QpChecksum(file);
    file[headAt + 8] = char(adjustment >> 24);
    file[headAt + 9] = char(adjustment >> 16);
    file[headAt + 10] = char(adjustment >> 8);
    file[headAt + 11] = char(adjustment);
    return file;
}

// Marks the glyphs at which the font's layout tables may act in ordinary horizontal text: the
// first glyphs of the lookups of the features shaping applies by its own choice. Kerning pairs
// are left to the caller. False when a table cannot be read.
bool QpMarkLayout(const QByteArray& table, bool positions, std::vector<bool>& marks)
{
    // A font without this table has nothing to act on its glyphs, which is success with no marks.
    if (table.isEmpty())
        return true;
    static const std::set<quint32> substitutions = {QpTag("rvrn"), QpTag("ccmp"), QpTag("locl"), QpTag("rlig"),
                                                     QpTag("rclt"), QpTag("calt"), QpTag("clig"), QpTag("liga"),
                                                     QpTag("ltra"), QpTag("ltrm")};
    static const std::set<quint32> placements = {QpTag("abvm"), QpTag("blwm"), QpTag("curs"), QpTag("dist"),
                                                  QpTag("kern"), QpTag("mark"), QpTag("mkmk")};
    const std::set<quint32>& wanted = positions ? placements : substitutions;
    if (table.size() < 10)
        return false;
    const qsizetype featureList = QpU16(table, 6), lookupList = QpU16(table, 8);
    const quint16 features = QpU16(table, featureList), lookupCount = QpU16(table, lookupList);
    // Marks the glyphs of a coverage table, given as a list (format 1) or as ranges (format 2),
    // passing over numbers beyond the face's glyphs. Marks may already be set when it returns
    // false for a table cut short.
    auto coverage = [&](qsizetype at) {
        if (at <= 0 || at + 4 > table.size())
            return false;
        const quint16 format = QpU16(table, at), n = QpU16(table, at + 2);
        if (format == 1) {
            for (quint16 i = 0; i < n; ++i) {
                const quint16 g = QpU16(table, at + 4 + 2 * i);
                if (g < marks.size())
                    marks[g] = true;
            }
            return at + 4 + 2 * qsizetype(n) <= table.size();
        }
        if (format == 2) {
            for (quint16 i = 0; i < n; ++i) {
                const quint16 first = QpU16(table, at + 4 + 6 * i), last = QpU16(table, at + 6 + 6 * i);
                // The counter is wider than the 16-bit range end, so a range ending at 0xFFFF
                // still ends the loop.
                for (quint32 g = first; g <= last && g < marks.size(); ++g)
                    marks[g] = true;
            }
            return at + 4 + 6 * qsizetype(n) <= table.size();
        }
        return false;
    };
    // The first coverage of a subtable of the lookup type.
    auto subtable = [&](qsizetype at, quint16 type) -> bool {
        // An extension subtable only points on: it holds the real type and a 32-bit offset counted
        // from its own start, so both are replaced before anything else is read.
        const bool extension = positions ? type == 9 : type == 7;
        if (extension) {
            type = QpU16(table, at + 2);
            at += QpU32(table, at + 4);
        }
        const bool context = positions ? type == 7 : type == 5;
        const bool chained = positions ? type == 8 : type == 6;
        const quint16 format = QpU16(table, at);
        // Format 3 of the context types has one coverage per position instead of a single one at
        // offset 2. Only the first input glyph matters, since the lookup starts to act there.
        if ((context || chained) && format == 3) {
            if (context)
                return coverage(at + QpU16(table, at + 6));
            const quint16 backtrack = QpU16(table, at + 2);
            // The input count stands behind the backtrack offsets. With 2 of those it is at 8 from
            // the subtable's start, and the offset of the first input coverage at 10.
            const qsizetype input = at + 4 + 2 * qsizetype(backtrack);
            return QpU16(table, input) > 0 && coverage(at + QpU16(table, input + 2));
        }
        return coverage(at + QpU16(table, at + 2));
    };
    // Several features may name the same lookup; it is taken up once.
    std::vector<bool> done(lookupCount, false);
    for (quint16 f = 0; f < features; ++f) {
        const qsizetype record = featureList + 2 + 6 * qsizetype(f);
        const quint32 tag = QpU32(table, record);
        if (!wanted.count(tag))
            continue;
        const qsizetype feature = featureList + QpU16(table, record + 4);
        const quint16 count = QpU16(table, feature + 2);
        for (quint16 i = 0; i < count; ++i) {
            const quint16 index = QpU16(table, feature + 4 + 2 * i);
            if (index >= lookupCount || done[index])
                continue;
            done[index] = true;
            const qsizetype lookup = lookupList + QpU16(table, lookupList + 2 + 2 * qsizetype(index));
            const quint16 type = QpU16(table, lookup);
            // For an extension lookup the type is taken from its first subtable, so that pair
            // kerning wrapped this way is recognised below too.
            const quint16 real = (positions && type == 9) || (!positions && type == 7)
                                     ? QpU16(table, lookup + QpU16(table, lookup + 6) + 2)
                                     : type;
            // Pair kerning the caller checks by the run's width.
            if (positions && tag == QpTag("kern") && real == 2)
                continue;
            const quint16 subtables = QpU16(table, lookup + 4);
            for (quint16 s = 0; s < subtables; ++s)
                if (!subtable(lookup + QpU16(table, lookup + 6 + 2 * s), type))
                    return false;
        }
    }
    return true;
}

// The PostScript name of the face from its name table, fit for a PDF name.
QByteArray QpPostScriptName(const QByteArray& names, const QString& family)
{
    QString name;
    const quint16 count = QpU16(names, 2);
    const qsizetype strings = QpU16(names, 4);
    // Takes the first record with name id 6 whose string lies inside the table and is not empty.
    for (quint16 i = 0; i < count && name.isEmpty(); ++i) {
        const qsizetype record = 6 + 12 * qsizetype(i);
        const quint16 platform = QpU16(names, record), id = QpU16(names, record + 6);
        const quint16 length = QpU16(names, record + 8), offset = QpU16(names, record + 10);
        if (id != 6 || strings + offset + length > names.size())
            continue;
        const QByteArray raw = names.mid(strings + offset, length);
        // These platforms store the string as big-endian UTF-16; platform 1 stores single bytes,
        // read as Latin-1.
        if (platform == 3 || platform == 0) {
            for (qsizetype k = 0; k + 1 < raw.size(); k += 2)
                name += QChar(char16_t(QpU16(raw, k)));
        } else if (platform == 1) {
            name = QString::fromLatin1(raw);
        }
    }
    if (name.isEmpty())
        name = family;
    // Drops what is not an ASCII letter, digit, hyphen or underscore, so "My Font-Bold" becomes
    // "MyFont-Bold". A name with nothing left, such as one all in Cyrillic, becomes "Font".
    QByteArray out;
    for (const QChar c : name)
        if (c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')))
            out += char(c.unicode());
    return out.isEmpty() ? QByteArray("Font") : out;
}

// A number of a font's dictionary, to three decimals at most.
QByteArray QpUnits(double value)
{
    QByteArray text;
    QpPutNumber(text, value, 3);
    return text;
}

} // namespace

// ---- TrueType ----

bool QpTrueType::Take(std::map<quint32, QByteArray> tables)
{
    // Fails before anything is stored when one of the six tables is missing. A failure in the size
    // checks at the end comes after the members were set, so an object whose Take failed must not
    // be used.
    for (const quint32 tag : {kHead, kHhea, kMaxp, kHmtx, kLoca, kGlyf})
        if (!tables.count(tag))
            return false;
    FTables = std::move(tables);
    const QByteArray& head = FTables[kHead];
    FUnitsPerEm = QpU16(head, 18);
    FLongOffsets = QpS16(head, 50) == 1;
    FGlyphCount = QpU16(FTables[kMaxp], 4);
    FMetricCount = QpU16(FTables[kHhea], 34);
    FHmtx = FTables[kHmtx];
    FLoca = FTables[kLoca];
    FGlyf = FTables[kGlyf];
    // There is one offset more than glyphs: 100 glyphs with short offsets need 202 bytes.
    const qsizetype offsets = (qsizetype(FGlyphCount) + 1) * (FLongOffsets ? 4 : 2);
    // The smallest sizes cover the header fields read here and those QpBuildFont later overwrites
    // without a range check. A metric count above zero keeps FMetricCount - 1 in Advance from
    // wrapping round.
    return FUnitsPerEm > 0 && FGlyphCount > 0 && FMetricCount > 0 && head.size() >= 54 &&
           FTables[kHhea].size() >= 36 && FTables[kMaxp].size() >= 6 && FTables[kLoca].size() >= offsets &&
           FTables[kHmtx].size() >= qsizetype(FMetricCount) * 4;
}

bool QpTrueType::Read(const QByteArray& file)
{
    const quint16 count = QpU16(file, 4);
    std::map<quint32, QByteArray> tables;
    for (quint16 i = 0; i < count; ++i) {
        // The directory starts at byte 12 with 16 bytes a table: tag, checksum, offset, length.
        // The checksum is not compared, and if a tag comes twice the later table replaces the
        // earlier.
        const qsizetype record = 12 + 16 * qsizetype(i);
        const quint32 offset = QpU32(file, record + 8), length = QpU32(file, record + 12);
        if (record + 16 > file.size() || qsizetype(offset) + qsizetype(length) > file.size())
            return false;
        tables[QpU32(file, record)] = file.mid(offset, length);
    }
    return Take(std::move(tables));
}

// Gives the glyph's bytes, or nothing for a number out of range, offsets that do not fit the
// table, or a glyph with no outline, whose start and end are equal. Callers cannot tell these
// cases apart.
QByteArray QpTrueType::Glyph(quint32 glyph) const
{
    if (glyph >= FGlyphCount)
        return {};
    const QByteArray& loca = FLoca;
    // Short offsets are stored halved: a stored 150 means byte 300.
    const quint32 start = FLongOffsets ? QpU32(loca, 4 * glyph) : quint32(QpU16(loca, 2 * glyph)) * 2;
    const quint32 end = FLongOffsets ? QpU32(loca, 4 * (glyph + 1)) : quint32(QpU16(loca, 2 * (glyph + 1))) * 2;
    const QByteArray& glyf = FGlyf;
    if (end <= start || qsizetype(end) > glyf.size())
        return {};
    return glyf.mid(start, end - start);
}

quint16 QpTrueType::Advance(quint32 glyph) const
{
    // Glyphs past the last full metric share its advance. With 3 metrics, glyph 10 reads record 2,
    // at byte 8.
    return QpU16(FHmtx, 4 * qsizetype(std::min(glyph, FMetricCount - 1)));
}

qint16 QpTrueType::LeftBearing(quint32 glyph) const
{
    const QByteArray& hmtx = FHmtx;
    // After the full metrics the table goes on with bare bearings of two bytes. With 3 metrics,
    // glyph 10 reads at 12 + 2 * 7 = 26. A bearing past the table's end reads as 0.
    return glyph < FMetricCount ? QpS16(hmtx, 4 * qsizetype(glyph) + 2)
                                : QpS16(hmtx, 4 * qsizetype(FMetricCount) + 2 * qsizetype(glyph - FMetricCount));
}

QByteArray QpTrueType::Subset(const std::vector<quint32>& glyphs) const
{
    // Glyph 0 is kept from the start, so the set has a last element even when no glyphs are asked
    // for.
    std::set<quint32> kept{0};
    std::vector<quint32> open(glyphs);
    // Composite glyphs put their parts on the same list, so parts of parts are followed as well. A
    // glyph already kept is passed over, which also ends the loop for glyphs that refer to each
    // other in a circle.
    while (!open.empty()) {
        const quint32 g = open.back();
        open.pop_back();
        if (g >= FGlyphCount || !kept.insert(g).second)
            continue;
        QpComponents(Glyph(g), open);
    }
    // Glyphs keep their numbers, so neither the page's text nor the part numbers inside composites
    // need rewriting. Keeping 0, 5 and 12 gives a font of 13 glyphs, the other ten empty but still
    // measured.
    return QpBuildFont(
        FTables, *kept.rbegin() + 1,
        [&](quint32 g) { return kept.count(g) ? QpWithoutInstructions(Glyph(g)) : QByteArray(); },
        [&](quint32 g) { return std::make_pair(Advance(g), LeftBearing(g)); });
}

bool QpFontUnion::Add(const QByteArray& file)
{
    // The file is read into a font of its own first, so one that cannot be read leaves the union
    // as it was.
    QpTrueType font;
    if (!font.Read(file))
        return false;
    if (FBase.empty())
        FBase = font.FTables;
    // Every font numbers its glyphs up to its last one and measures each of them.
    for (quint32 g = quint32(FMetrics.size()); g < font.GlyphCount(); ++g)
        FMetrics.emplace_back(font.Advance(g), font.LeftBearing(g));
    // Grows the glyphs to the same length as the metrics; Font indexes both lists by one glyph
    // number. For each glyph the first font with an outline for it wins. After fonts of 13 and 41
    // glyphs there are 41 entries, and the second also fills any of the first 13 that were empty.
    FGlyphs.resize(std::max(FGlyphs.size(), std::size_t(font.GlyphCount())));
    for (quint32 g = 0; g < font.GlyphCount(); ++g)
        if (FGlyphs[g].isEmpty())
            FGlyphs[g] = font.Glyph(g);
    return true;
}

QByteArray QpFontUnion::Font() const
{
    // Before the first Add there are no header tables to build on, so the result is empty.
    if (FBase.empty())
        return {};
    return QpBuildFont(
        FBase, quint32(FGlyphs.size()), [&](quint32 g) { return FGlyphs[g]; },
        [&](quint32 g) { return FMetrics[g]; });
}

// ---- faces ----

std::shared_ptr<const QpFace> QpFace::Of(const QRawFont& font, bool bold, bool italic)
{
    static std::mutex lock;
    static QHash<QByteArray, std::shared_ptr<QpFace>> faces;
    if (!font.isValid())
        return nullptr;
    const QByteArray head = font.fontTable("head");
    // The head table is part of the key, so fonts with the same names and style but different head
    // data do not share a face.
    const QByteArray key = font.familyName().toUtf8() + '\n' + font.styleName().toUtf8() + '\n' +
                           QByteArray::number(font.weight()) + '\n' + QByteArray::number(int(font.style())) + '\n' +
                           head;
    std::shared_ptr<QpFace> face;
    {
        // Loading happens under the lock, so two threads asking for the same font load it once. A
        // face that fails to load is cached as null and is not tried again.
        const std::lock_guard<std::mutex> guard(lock);
        auto it = faces.find(key);
        if (it == faces.end()) {
            face = std::make_shared<QpFace>();
            if (!face->Load(font))
                face.reset();
            it = faces.insert(key, face);
        }
        face = *it;
    }
    if (!face)
        return nullptr;
    // A face its font makes bolder or slanted is drawn otherwise than its glyphs.
    const QByteArray os2 = font.fontTable("OS/2");
    // The style bits end at byte 64 of OS/2; a shorter table leaves the decision to the style bits
    // of head. The mask 0x201 takes italic and oblique alike.
    const quint16 selection = os2.size() >= 64 ? QpU16(os2, 62) : 0;
    const quint16 macStyle = QpU16(head, 44);
    const bool faceBold = os2.size() >= 64 ? (selection & 0x20) != 0 : (macStyle & 1) != 0;
    const bool faceItalic = os2.size() >= 64 ? (selection & 0x201) != 0 : (macStyle & 2) != 0;
    // Only this request is refused: the face stays cached, and the same font asked for without the
    // missing style still gets it.
    if ((bold && !faceBold) || (italic && !faceItalic))
        return nullptr;
    return face;
}

bool QpFace::Load(const QRawFont& font)
{
    std::map<quint32, QByteArray> tables;
    for (const char* tag : {"head", "hhea", "maxp", "hmtx", "loca", "glyf"}) {
        const QByteArray data = font.fontTable(tag);
        // A table the font lacks comes back empty and is left out, so that Take sees it as
        // missing.
        if (!data.isEmpty())
            tables[QpU32(QByteArray(tag, 4), 0)] = data;
    }
    if (!Take(std::move(tables)))
        return false;
    // The face's licence: a restricted face, one that may not be subset or only as bitmaps is
    // left to Qt's writer, which keeps to its own rules.
    const QByteArray os2 = font.fontTable("OS/2");
    // Without an OS/2 table this reads as 0, which passes the test below.
    const quint16 fsType = QpU16(os2, 8);
    if ((fsType & 0x000F) == 0x0002 || (fsType & 0x0300))
        return false;
    // Glyphs marked here are those the layout tables may act on. If either table cannot be read,
    // all are marked, since nothing is known about which ones shaping would change.
    FShapes.assign(GlyphCount(), false);
    if (!QpMarkLayout(font.fontTable("GSUB"), false, FShapes) || !QpMarkLayout(font.fontTable("GPOS"), true, FShapes))
        FShapes.assign(GlyphCount(), true);

    const QByteArray head = font.fontTable("head"), hhea = font.fontTable("hhea"), post = font.fontTable("post");
    const QByteArray names = font.fontTable("name");
    FName = QpPostScriptName(names, font.familyName());
    // The key is 24 hex digits, 12 bytes of the hash. The outlines take no part in it, so faces
    // that agree in these five tables get the same key.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(head);
    hash.addData(hhea);
    hash.addData(names);
    hash.addData(font.fontTable("maxp"));
    hash.addData(font.fontTable("hmtx"));
    FKey = hash.result().toHex().left(24);

    // PDF font measures are in thousandths of the em: with 2048 units per em, an ascent of 1900
    // becomes 927.734.
    const double scale = 1000.0 / UnitsPerEm();
    const double ascent = QpS16(hhea, 4) * scale, descent = QpS16(hhea, 6) * scale;
    // The angle is signed 16.16 fixed point: 0xFFF40000 is -12 degrees. Without a post table it is
    // 0.
    const double italicAngle = double(qint32(QpU32(post, 4))) / 65536.0;
    // As Qt's writer maps a glyph back to its character: the lowest of the basic plane that
    // the face shows with it.
    FUnicode.assign(GlyphCount(), 0);
    // Surrogates are left out because a pair of them would be taken as one character, and the
    // glyphs would no longer line up with the characters by index.
    std::vector<QChar> chars;
    chars.reserve(0x10000);
    for (char32_t c = 1; c < 0x10000; ++c)
        if (c < 0xD800 || c > 0xDFFF)
            chars.push_back(QChar(char16_t(c)));
    std::vector<quint32> glyphs(chars.size());
    int count = int(glyphs.size());
    // The characters go upwards, so the first to reach a glyph is its lowest: if U+0020 and U+00A0
    // share a glyph, it maps to U+0020. Glyph 0 stands for characters the face lacks and gets
    // none.
    if (font.glyphIndexesForChars(chars.data(), int(chars.size()), glyphs.data(), &count))
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            if (glyphs[i] != 0 && glyphs[i] < FUnicode.size() && FUnicode[glyphs[i]] == 0)
                FUnicode[glyphs[i]] = chars[i].unicode();

    // The box comes from head. CapHeight repeats the ascent, and StemV is the underline thickness
    // of the post table.
    FDescriptor = "/Flags 4 /FontBBox [" + QpUnits(QpS16(head, 36) * scale) + ' ' + QpUnits(QpS16(head, 38) * scale) +
                  ' ' + QpUnits(QpS16(head, 40) * scale) + ' ' + QpUnits(QpS16(head, 42) * scale) +
                  "] /ItalicAngle " + QpUnits(italicAngle) + " /Ascent " + QpUnits(ascent) + " /Descent " +
                  QpUnits(descent) + " /CapHeight " + QpUnits(ascent) + " /StemV " + QpUnits(QpS16(post, 10) * scale);
    return true;
}

char16_t QpFace::Unicode(quint32 glyph) const
{
    // Zero means that no character is known for the glyph, or that the number is out of range.
    return glyph < FUnicode.size() ? FUnicode[glyph] : 0;
}

// ---- PDF font entries ----

int QpPdfWidth(const QpTrueType& font, quint32 glyph)
{
    // Rounded to whole thousandths: an advance of 1139 at 2048 units per em is 556.15 and gives
    // 556.
    return int(std::lround(font.Advance(glyph) * 1000.0 / font.UnitsPerEm()));
}

QByteArray QpWidths(const QpTrueType& font, const std::vector<quint32>& glyphs)
{
    // Each run of consecutive glyph numbers shares one bracket: glyphs 3, 4 and 7 give "3 [a b] 7
    // [c] ", with a, b and c their widths. The list should be in ascending order; a number out of
    // order simply starts a new run.
    QByteArray w;
    std::size_t i = 0;
    while (i < glyphs.size()) {
        std::size_t j = i + 1;
        while (j < glyphs.size() && glyphs[j] == glyphs[j - 1] + 1)
            ++j;
        w += QByteArray::number(glyphs[i]) + " [";
        for (std::size_t k = i; k < j; ++k)
            w += (k > i ? " " : "") + QByteArray::number(QpPdfWidth(font, glyphs[k]));
        w += "] ";
        i = j;
    }
    return w;
}

QByteArray QpToUnicode(const std::map<quint32, char16_t>& characters)
{
    QByteArray map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    auto it = characters.begin();
    while (it != characters.end()) {
        QByteArray block;
        int n = 0;
        // A bfchar block may hold at most 100 entries, so 250 characters are written as blocks of
        // 100, 100 and 50. The count goes before the block, which is why the block is gathered
        // first.
        for (; it != characters.end() && n < 100; ++it, ++n) {
            block += '<';
            QpPutHex4(block, it->first);
            block += "> <";
            QpPutHex4(block, it->second);
            block += ">\n";
        }
        map += QByteArray::number(n) + " beginbfchar\n" + block + "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// Reads back the bfchar blocks, the form QpToUnicode writes; bfrange blocks are passed over. A
// block without its end stops the reading, and what was read before it stays.
void QpReadToUnicode(const QByteArray& map, std::map<quint32, char16_t>& characters)
{
    qsizetype at = 0;
    while ((at = map.indexOf("beginbfchar", at)) >= 0) {
        const qsizetype end = map.indexOf("endbfchar", at);
        if (end < 0)
            return;
        // The 11 is the length of "beginbfchar". Line breaks and repeated spaces become single
        // spaces, so glyphs and characters alternate in the list.
        const QList<QByteArray> tokens = map.mid(at + 11, end - at - 11).simplified().split(' ');
        for (qsizetype i = 0; i + 1 < tokens.size(); i += 2) {
            const QByteArray& glyph = tokens[i];
            const QByteArray& character = tokens[i + 1];
            // Takes only four hex digits in brackets on both sides. A glyph mapped to several
            // characters, such as <00660069>, is longer and is skipped.
            if (glyph.size() != 6 || character.size() != 6 || !glyph.startsWith('<') || !character.startsWith('<'))
                continue;
            bool a = false, b = false;
            const quint32 g = glyph.mid(1, 4).toUInt(&a, 16);
            const quint32 c = character.mid(1, 4).toUInt(&b, 16);
            // Does not replace an entry the map already has, so with several maps read into one
            // the first mapping of a glyph stays.
            if (a && b)
                characters.emplace(g, char16_t(c));
        }
        at = end;
    }
}

} // namespace Quickpdf
