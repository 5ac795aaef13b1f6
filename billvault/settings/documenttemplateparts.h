#pragma once
// The small parts of a document layout as Ordwell keeps them in ow.ini: the fonts, the
// colours, the margins and spacing, and an image. Colours are Windows colour values
// 0x00BBGGRR kept as plain numbers, so a file moves unchanged between the two programs.
#include "foundation/containeritem.h"

#include <QString>

class TCustomIniFile;

namespace Owsettings {

enum TFontStyle : quint8 { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = quint8;

class TDocumentFont {
public:
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    quint32 BaseSize() const { return FBaseSize; }
    void SetBaseSize(quint32 value) { FBaseSize = value; }
    TFontStyles OuterTextStyle() const { return FOuterTextStyle; }
    void SetOuterTextStyle(TFontStyles value) { FOuterTextStyle = value; }
    TFontStyles OuterHeaderTextStyle() const { return FOuterHeaderTextStyle; }
    void SetOuterHeaderTextStyle(TFontStyles value) { FOuterHeaderTextStyle = value; }
    TFontStyles CellTextStyle() const { return FCellTextStyle; }
    void SetCellTextStyle(TFontStyles value) { FCellTextStyle = value; }
    TFontStyles HeaderTextStyle() const { return FHeaderTextStyle; }
    void SetHeaderTextStyle(TFontStyles value) { FHeaderTextStyle = value; }

    // "FontName", "FontBaseSize" and Bold/Italic/Underline of the four text parts.
    void WriteToIni(TCustomIniFile& ini, const QString& section) const;
    // The face chosen by "FontFace" (never written, so 0 for a section of ours) gives the
    // defaults of name and size; a base size 0 becomes 10; strike-out is dropped.
    void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    void Copy(const TDocumentFont& source);

private:
    QString FName = QStringLiteral("Arial");
    quint32 FBaseSize = 10;
    TFontStyles FOuterTextStyle = 0;
    TFontStyles FOuterHeaderTextStyle = fsBold;
    TFontStyles FCellTextStyle = 0;
    TFontStyles FHeaderTextStyle = fsBold;
};

class TDocumentColors {
public:
    quint32 OuterHeaderText() const { return FOuterHeaderText; }
    void SetOuterHeaderText(quint32 value) { FOuterHeaderText = value; }
    quint32 OuterText() const { return FOuterText; }
    void SetOuterText(quint32 value) { FOuterText = value; }
    quint32 CellText() const { return FCellText; }
    void SetCellText(quint32 value) { FCellText = value; }
    quint32 HeaderText() const { return FHeaderText; }
    void SetHeaderText(quint32 value) { FHeaderText = value; }
    quint32 Lines() const { return FLines; }
    void SetLines(quint32 value) { FLines = value; }
    quint32 CellBackground() const { return FCellBackground; }
    void SetCellBackground(quint32 value) { FCellBackground = value; }
    quint32 HeaderBackground() const { return FHeaderBackground; }
    void SetHeaderBackground(quint32 value) { FHeaderBackground = value; }

    void WriteToIni(TCustomIniFile& ini, const QString& section) const;
    void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    void Copy(const TDocumentColors& source);

private:
    quint32 FOuterHeaderText = 0;
    quint32 FOuterText = 0;
    quint32 FCellText = 0;
    quint32 FHeaderText = 0;
    quint32 FLines = 0;
    quint32 FCellBackground = 0xFFFFFF;
    quint32 FHeaderBackground = 0xFFFFFF;
};

class TDocumentSpacing {
public:
    qint32 TopMargin() const { return FTopMargin; }
    void SetTopMargin(qint32 value) { FTopMargin = value; }
    qint32 BottomMargin() const { return FBottomMargin; }
    void SetBottomMargin(qint32 value) { FBottomMargin = value; }
    qint32 LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(qint32 value) { FLeftMargin = value; }
    qint32 RightMargin() const { return FRightMargin; }
    void SetRightMargin(qint32 value) { FRightMargin = value; }
    double VertSpacing() const { return FVertSpacing; }
    void SetVertSpacing(double value) { FVertSpacing = value; }
    double Interline() const { return FInterline; }
    void SetInterline(double value) { FInterline = value; }

    // The spacings are stored in hundredths: the vertical spacing rounded up, the interline
    // rounded down.
    void WriteToIni(TCustomIniFile& ini, const QString& section) const;
    // Margins and spacings as absolute values, then at most 50 mm, 5 and 1.
    void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    void Copy(const TDocumentSpacing& source);

    // A value times 100 rounded up or down. A value that is a whole number of hundredths but
    // lies a hair off it as a binary double (1.1 is 110.00000000000001 hundredths) counts as
    // that number, so a saved and reloaded file is stable.
    static qint32 HundredthsUp(double value);
    static qint32 HundredthsDown(double value);

private:
    qint32 FTopMargin = 15;
    qint32 FBottomMargin = 15;
    qint32 FLeftMargin = 15;
    qint32 FRightMargin = 15;
    double FVertSpacing = 2.0;
    double FInterline = 0.25;
};

class TDocumentImage {
public:
    const QString& Path() const { return FPath; }
    void SetPath(const QString& value) { FPath = value; }
    quint32 Width() const { return FWidth; }
    void SetWidth(quint32 value) { FWidth = value; }
    quint32 Height() const { return FHeight; }
    void SetHeight(quint32 value) { FHeight = value; }
    quint32 Quality() const { return FQuality; }
    void SetQuality(quint32 value) { FQuality = value; }
    bool Proportional() const { return FProportional; }
    void SetProportional(bool value) { FProportional = value; }

    // Keys named after a core ("Logo" gives "LogoFile", "LogoWidth", ...).
    void WriteToIni(TCustomIniFile& ini, const QString& section, const QString& valueCore) const;
    void LoadFromIni(const TCustomIniFile& ini, const QString& section, const QString& valueCore);
    // Keys numbered after an item ("ImageFile3", "ImageWidth3", ...).
    void WriteToIni(TCustomIniFile& ini, const QString& section, int number) const;
    void LoadFromIni(const TCustomIniFile& ini, const QString& section, int number);
    void Copy(const TDocumentImage& source);

private:
    void WriteKeys(TCustomIniFile& ini, const QString& section, const QString (&keys)[5]) const;
    void LoadKeys(const TCustomIniFile& ini, const QString& section, const QString (&keys)[5]);

    QString FPath;
    quint32 FWidth = 0;
    quint32 FHeight = 0;
    quint32 FQuality = 1;
    bool FProportional = true;
};

} // namespace Owsettings
