/*
 * Stores the font, colours, spacing and images of a document layout in an INI section and reads
 * them back. Each class turns its fields into key names and simple values, and loading limits some
 * of those values to a usable range. Apart from the font's name and size, a missing key keeps the
 * current value. Images come in two key forms, one built from a given prefix and one from an
 * element's number, and both end in the same pair of private methods.
 */
#include "billvault/settings/documenttemplateparts.h"

#include "billvault/settings/documenttemplate.h"
#include "foundation/custominifile.h"

#include <cmath>
#include <cstdlib>

namespace Owsettings {

namespace {


// This array and the next are read with the same index, so their order must match.
const QString kDocStyleSuffixes[3] = {QStringLiteral("Bold"), QStringLiteral("Italic"), QStringLiteral("Underline")};
constexpr TFontStyles kDocStyleBits[3] = {fsBold, fsItalic, fsUnderline};

} // namespace

// --- TDocumentFont ---------------------------------------------------------------------------

void TDocumentFont::WriteToIni(TCustomIniFile& ini, const QString& section) const
{
    ini.WriteString(section, QStringLiteral("FontName"), FName);
    ini.WriteInteger(section, QStringLiteral("FontBaseSize"), qint32(FBaseSize));
    const std::pair<const char*, TFontStyles> parts[] = {
        {"OuterText", FOuterTextStyle},
        {"OuterHeaderText", FOuterHeaderTextStyle},
        {"CellText", FCellTextStyle},
        {"HeaderText", FHeaderTextStyle},
    };
    // The suffix keeps these keys apart from the colour keys: OuterTextBold is a style here, while
    // plain OuterText is written by TDocumentColors to the section it is given.
    for (const auto& [name, style] : parts) {
        for (int i = 0; i < 3; ++i)
            ini.WriteBool(section, QLatin1String(name) + kDocStyleSuffixes[i], (style & kDocStyleBits[i]) != 0);
    }
}

void TDocumentFont::LoadFromIni(const TCustomIniFile& ini, const QString& section)
{
    QString face;
    quint32 size = 0;
    // The FontFace code only supplies defaults for the name and size read below, and WriteToIni
    // does not write it. With none of the three keys present the font becomes Arial 9, whatever it
    // was before.
    switch (ini.ReadInteger(section, QStringLiteral("FontFace"), 0)) {
    case 0: face = QStringLiteral("Arial"); size = 9; break;
    case 1: face = QStringLiteral("Tahoma"); size = 8; break;
    case 3: face = QStringLiteral("Verdana"); size = 8; break;
    case 4: face = QStringLiteral("Courier"); size = 8; break;
    // Code 2 and all unknown codes end here.
    default: face = QStringLiteral("Times"); size = 10; break;
    }
    FName = ini.ReadString(section, QStringLiteral("FontName"), face);
    FBaseSize = quint32(ini.ReadInteger(section, QStringLiteral("FontBaseSize"), qint32(size)));
    // A stored size of 0 is replaced by 10, whichever face was chosen.
    if (FBaseSize == 0)
        FBaseSize = 10;
    const std::pair<const char*, TFontStyles*> parts[] = {
        {"OuterText", &FOuterTextStyle},
        {"OuterHeaderText", &FOuterHeaderTextStyle},
        {"CellText", &FCellTextStyle},
        {"HeaderText", &FHeaderTextStyle},
    };
    for (const auto& [name, style] : parts) {
        // The style is collected from zero, so a stored false can clear a bit that was set. The
        // old style still provides the default for each missing key.
        TFontStyles loaded = 0;
        for (int i = 0; i < 3; ++i) {
            if (ini.ReadBool(section, QLatin1String(name) + kDocStyleSuffixes[i], (*style & kDocStyleBits[i]) != 0))
                loaded |= kDocStyleBits[i];
        }
        *style = loaded;
    }
}

void TDocumentFont::Copy(const TDocumentFont& source)
{
    *this = source;
}

// --- TDocumentColors -------------------------------------------------------------------------

void TDocumentColors::WriteToIni(TCustomIniFile& ini, const QString& section) const
{
    // Colours are unsigned but pass through the file as signed integers. A value with the top bit
    // set appears negative, as 0xFF000000 becomes -16777216, and the cast on loading restores the
    // same bits.
    ini.WriteInteger(section, QStringLiteral("OuterText"), qint32(FOuterText));
    ini.WriteInteger(section, QStringLiteral("OuterHeaderText"), qint32(FOuterHeaderText));
    ini.WriteInteger(section, QStringLiteral("CellText"), qint32(FCellText));
    ini.WriteInteger(section, QStringLiteral("HeaderText"), qint32(FHeaderText));
    ini.WriteInteger(section, QStringLiteral("Lines"), qint32(FLines));
    ini.WriteInteger(section, QStringLiteral("HeaderBackground"), qint32(FHeaderBackground));
    ini.WriteInteger(section, QStringLiteral("CellBackground"), qint32(FCellBackground));
}

void TDocumentColors::LoadFromIni(const TCustomIniFile& ini, const QString& section)
{
    auto read = [&](const char* key, quint32& colour) {
        // The reference serves as both default and target, so a missing key writes the old colour
        // back.
        colour = quint32(ini.ReadInteger(section, QLatin1String(key), qint32(colour)));
    };
    read("OuterText", FOuterText);
    read("OuterHeaderText", FOuterHeaderText);
    read("CellText", FCellText);
    read("HeaderText", FHeaderText);
    read("Lines", FLines);
    read("HeaderBackground", FHeaderBackground);
    read("CellBackground", FCellBackground);
}

void TDocumentColors::Copy(const TDocumentColors& source)
{
    *this = source;
}

// --- TDocumentSpacing ------------------------------------------------------------------------

namespace {

// The nearest whole number of hundredths when the value lies within a rounding error of it.
bool DocSpacingSnap(double hundredths, double& snapped)
{
    // Binary fractions rarely multiply cleanly: 0.29 * 100 comes out just below 29 and 0.07 * 100
    // just above 7. Without this step, rounding down would store 28 and rounding up 8, and values
    // would drift with repeated saving and loading.
    snapped = std::round(hundredths);
    return std::fabs(hundredths - snapped) < 1e-6;
}

} // namespace

// A real fraction of a hundredth goes up: 0.123 gives 12.3 and then 13.
qint32 TDocumentSpacing::HundredthsUp(double value)
{
    double snapped = 0;
    const double hundredths = value * 100.0;
    return qint32(DocSpacingSnap(hundredths, snapped) ? snapped : std::ceil(hundredths));
}

// The counterpart rounds the same fraction down, so 0.123 gives 12.
qint32 TDocumentSpacing::HundredthsDown(double value)
{
    double snapped = 0;
    const double hundredths = value * 100.0;
    return qint32(DocSpacingSnap(hundredths, snapped) ? snapped : std::floor(hundredths));
}

void TDocumentSpacing::WriteToIni(TCustomIniFile& ini, const QString& section) const
{
    ini.WriteInteger(section, QStringLiteral("MarginTop"), FTopMargin);
    ini.WriteInteger(section, QStringLiteral("MarginBottom"), FBottomMargin);
    ini.WriteInteger(section, QStringLiteral("MarginLeft"), FLeftMargin);
    ini.WriteInteger(section, QStringLiteral("MarginRight"), FRightMargin);
    // Margins are stored as they are, but the two spacings are fractions and go out as whole
    // hundredths, so 0.5 is written as 50.
    ini.WriteInteger(section, QStringLiteral("VerticalSpacing"), HundredthsUp(FVertSpacing));
    ini.WriteInteger(section, QStringLiteral("Interline"), HundredthsDown(FInterline));
}

void TDocumentSpacing::LoadFromIni(const TCustomIniFile& ini, const QString& section)
{
    auto margin = [&](const char* key, qint32& value) {
        // The sign is dropped and the result capped at 50: -12 becomes 12 and 80 becomes 50. The
        // current value passes through the same steps when the key is missing.
        value = std::abs(ini.ReadInteger(section, QLatin1String(key), value));
        if (value > 50)
            value = 50;
    };
    margin("MarginTop", FTopMargin);
    margin("MarginBottom", FBottomMargin);
    margin("MarginLeft", FLeftMargin);
    margin("MarginRight", FRightMargin);
    // The default is given in hundredths so that the division suits both a stored and a missing
    // value. Dividing by 100.0 keeps the fraction: 125 gives 1.25.
    FVertSpacing = std::abs(ini.ReadInteger(section, QStringLiteral("VerticalSpacing"), HundredthsUp(FVertSpacing))) / 100.0;
    FInterline = std::abs(ini.ReadInteger(section, QStringLiteral("Interline"), HundredthsDown(FInterline))) / 100.0;
    // The limits apply after the division, in the fields' own units: a stored 700 becomes 7 and is
    // cut to 5, and an interline of 120 becomes 1.2 and is cut to 1.
    if (FVertSpacing > 5)
        FVertSpacing = 5;
    if (FInterline > 1)
        FInterline = 1;
}

void TDocumentSpacing::Copy(const TDocumentSpacing& source)
{
    *this = source;
}

// --- TDocumentImage --------------------------------------------------------------------------

void TDocumentImage::WriteKeys(TCustomIniFile& ini, const QString& section, const QString (&keys)[5]) const
{
    // The position in the array decides the meaning: file, width, height, quality, proportional.
    // LoadKeys and both key builders below must keep this order.
    ini.WriteString(section, keys[0], FPath);
    ini.WriteInteger(section, keys[1], qint32(FWidth));
    ini.WriteInteger(section, keys[2], qint32(FHeight));
    ini.WriteInteger(section, keys[3], qint32(FQuality));
    ini.WriteBool(section, keys[4], FProportional);
}

void TDocumentImage::LoadKeys(const TCustomIniFile& ini, const QString& section, const QString (&keys)[5])
{
    FPath = ini.ReadString(section, keys[0], FPath);
    FWidth = quint32(ini.ReadInteger(section, keys[1], qint32(FWidth)));
    FHeight = quint32(ini.ReadInteger(section, keys[2], qint32(FHeight)));
    FQuality = quint32(ini.ReadInteger(section, keys[3], qint32(FQuality)));
    FProportional = ini.ReadBool(section, keys[4], FProportional);
    // The path is corrected only after it has been read. A path moved to the program's drive
    // replaces the stored one in memory, so the next save writes the new drive.
    TDocumentTemplate::CorrectFilePath(FPath);
}

namespace {

void DocImageCoreKeys(const QString& core, QString (&keys)[5])
{
    // The prefix comes first here, so a core of Abc gives AbcFile and AbcWidth.
    keys[0] = core + QStringLiteral("File");
    keys[1] = core + QStringLiteral("Width");
    keys[2] = core + QStringLiteral("Height");
    keys[3] = core + QStringLiteral("Quality");
    keys[4] = core + QStringLiteral("Proportional");
}

void DocImageNumberKeys(int number, QString (&keys)[5])
{
    const QString n = QString::number(number);
    // Here the number comes last, as in the element's own keys: element 2 has ImageFile2 beside
    // ItemType2.
    keys[0] = QStringLiteral("ImageFile") + n;
    keys[1] = QStringLiteral("ImageWidth") + n;
    keys[2] = QStringLiteral("ImageHeight") + n;
    keys[3] = QStringLiteral("ImageQuality") + n;
    keys[4] = QStringLiteral("ImageProportional") + n;
}

} // namespace

void TDocumentImage::WriteToIni(TCustomIniFile& ini, const QString& section, const QString& valueCore) const
{
    QString keys[5];
    DocImageCoreKeys(valueCore, keys);
    WriteKeys(ini, section, keys);
}

void TDocumentImage::LoadFromIni(const TCustomIniFile& ini, const QString& section, const QString& valueCore)
{
    QString keys[5];
    DocImageCoreKeys(valueCore, keys);
    LoadKeys(ini, section, keys);
}

void TDocumentImage::WriteToIni(TCustomIniFile& ini, const QString& section, int number) const
{
    // TDocumentTemplateItem calls this form with its own number, and only when its difImage bit is
    // set.
    QString keys[5];
    DocImageNumberKeys(number, keys);
    WriteKeys(ini, section, keys);
}

void TDocumentImage::LoadFromIni(const TCustomIniFile& ini, const QString& section, int number)
{
    QString keys[5];
    DocImageNumberKeys(number, keys);
    LoadKeys(ini, section, keys);
}

void TDocumentImage::Copy(const TDocumentImage& source)
{
    *this = source;
}

} // namespace Owsettings
