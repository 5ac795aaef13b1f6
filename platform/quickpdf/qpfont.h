#pragma once
// The TrueType faces the kit's writer of drawn pages embeds. A page's font keeps each glyph it
// uses under the glyph's own number in the face (the other glyphs are empty), so that the fonts
// of one face in many page files fit together: a merge unites them into one font of the glyphs
// of every page.
#include <QByteArray>
#include <QRawFont>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace Quickpdf {

// The tables of a TrueType font that a PDF viewer reads, and its glyphs by number.
class QpTrueType {
public:
    // Reads the tables of an embedded font file (a font the kit wrote); false when it is none.
    bool Read(const QByteArray& file);

    quint32 GlyphCount() const { return FGlyphCount; }
    int UnitsPerEm() const { return FUnitsPerEm; }
    // The glyph's outline as the font keeps it; empty for a glyph without one.
    QByteArray Glyph(quint32 glyph) const;
    // The advance width and the left side bearing, in font units.
    quint16 Advance(quint32 glyph) const;
    qint16 LeftBearing(quint32 glyph) const;

    // A font file of the glyphs given (and those they are made of) under their own numbers.
    QByteArray Subset(const std::vector<quint32>& glyphs) const;

protected:
    // Takes the tables (by tag); false when they make no TrueType font.
    bool Take(std::map<quint32, QByteArray> tables);

private:
    std::map<quint32, QByteArray> FTables;
    // The tables read glyph by glyph.
    QByteArray FHmtx;
    QByteArray FLoca;
    QByteArray FGlyf;
    quint32 FGlyphCount = 0;
    quint32 FMetricCount = 0; // long horizontal metrics
    int FUnitsPerEm = 0;
    bool FLongOffsets = false;

    friend class QpFontUnion;
};

// One font of every glyph of fonts of one face that the kit wrote, taken one by one: a merge
// keeps the glyphs, not the files.
class QpFontUnion {
public:
    // Takes the glyphs of a font file; false when it is no font file.
    bool Add(const QByteArray& file);
    // The united font file; empty before the first font.
    QByteArray Font() const;

private:
    std::map<quint32, QByteArray> FBase; // the first font's tables
    std::vector<QByteArray> FGlyphs;
    std::vector<std::pair<quint16, qint16>> FMetrics;
};

// A face the kit embeds, as its files are the same wherever it is used.
class QpFace : public QpTrueType {
public:
    // The face of a raw font; null when the kit does not embed it itself: no TrueType outlines,
    // no permission to embed, or a face that its font makes bolder or slanted.
    static std::shared_ptr<const QpFace> Of(const QRawFont& font, bool bold, bool italic);

    // The same in every file of the face, and another for any other face.
    QByteArray Key() const { return FKey; }
    // The PostScript name, fit for a PDF name.
    QByteArray Name() const { return FName; }
    // Whether shaping may do more at this glyph than take it for its character and kern it:
    // substitute it, join it or place a mark on it.
    bool Shapes(quint32 glyph) const { return glyph >= FShapes.size() || FShapes[glyph]; }
    // The lowest character of the basic plane the face shows with the glyph, 0 for none.
    char16_t Unicode(quint32 glyph) const;
    // The font descriptor's entries besides the name and the font file.
    QByteArray Descriptor() const { return FDescriptor; }

private:
    bool Load(const QRawFont& font);

    QByteArray FKey;
    QByteArray FName;
    QByteArray FDescriptor;
    std::vector<bool> FShapes;
    std::vector<char16_t> FUnicode;
};

// The entries of a CID font's /W array for the glyphs, in thousandths of the em.
QByteArray QpWidths(const QpTrueType& font, const std::vector<quint32>& glyphs);
// A glyph's advance as the /W array gives it.
int QpPdfWidth(const QpTrueType& font, quint32 glyph);

// The ToUnicode map of a font: each glyph and its character.
QByteArray QpToUnicode(const std::map<quint32, char16_t>& characters);
// The glyphs and characters of a ToUnicode map the kit wrote; what it cannot read it leaves.
void QpReadToUnicode(const QByteArray& map, std::map<quint32, char16_t>& characters);

} // namespace Quickpdf
