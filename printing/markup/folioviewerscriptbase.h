#pragma once
// The base of every print script: the page and font settings of one printout and the frame of
// its markup document (head, page line, body, closing tags). A script writes its document as
// markup lines (see markuplines.h) into a list that the caller owns.
#include "foundation/windows/picturacolor.h"
#include "platform/vcl/fontstyles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TFolioviewerScriptBase {
public:
    TFolioviewerScriptBase();
    virtual ~TFolioviewerScriptBase();
    TFolioviewerScriptBase(const TFolioviewerScriptBase&) = delete;
    TFolioviewerScriptBase& operator=(const TFolioviewerScriptBase&) = delete;

    // Writes the whole document into `output`.
    virtual void Make(QStringList& output) = 0;

    // Derives the font sizes and line factors and takes the page size from the printer's
    // sheet in its current orientation, whatever was set before.
    virtual void SetMetrics();
    // The head (title, style lines) and the page line.
    virtual void GenerateHeader();
    virtual void GenerateFooter();
    // The page's font attributes of a colour and a style set (strike-out is never written).
    virtual QByteArray MakeFontStr(Pictura::TColor color, Vcl::TFontStyles styles);

    quint32 PageWidth() const { return FPageWidth; }
    void SetPageWidth(quint32 value) { FPageWidth = value; }
    quint32 PageHeight() const { return FPageHeight; }
    void SetPageHeight(quint32 value) { FPageHeight = value; }
    quint32 MarginLeft() const { return FMarginLeft; }
    void SetMarginLeft(quint32 value) { FMarginLeft = value; }
    quint32 MarginTop() const { return FMarginTop; }
    void SetMarginTop(quint32 value) { FMarginTop = value; }
    quint32 MarginBottom() const { return FMarginBottom; }
    void SetMarginBottom(quint32 value) { FMarginBottom = value; }
    quint32 MarginRight() const { return FMarginRight; }
    void SetMarginRight(quint32 value) { FMarginRight = value; }
    // In the ANSI code page.
    const QByteArray& FontName() const { return FFontName; }
    void SetFontName(const QByteArray& value) { FFontName = value; }
    quint32 BaseFontSize() const { return FBaseFontSize; }
    void SetBaseFontSize(quint32 value) { FBaseFontSize = value; }
    // Line spacing in percent of the normal line.
    quint32 Interline() const { return FInterline; }
    void SetInterline(quint32 value) { FInterline = value; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& value) { FTitle = value; }
    bool PageAutoDimensions() const { return FPageAutoDimensions; }
    void SetPageAutoDimensions(bool value) { FPageAutoDimensions = value; }
    bool PageAdjustPadding() const { return FPageAdjustPadding; }
    void SetPageAdjustPadding(bool value) { FPageAdjustPadding = value; }
    Vcl::TFontStyles FontStyles() const { return FFontStyles; }
    void SetFontStyles(Vcl::TFontStyles value) { FFontStyles = value; }
    Pictura::TColor FontColor() const { return FFontColor; }
    void SetFontColor(Pictura::TColor value) { FFontColor = value; }
    // The style class lines written into the head, each a markup line.
    QStringList& Styles() { return FStyles; }
    const QStringList& Styles() const { return FStyles; }

    // The derived sizes and factors, as SetMetrics left them.
    quint32 BigFontSize() const { return FBigFontSize; }
    quint32 SmallFontSize() const { return FSmallFontSize; }
    double LineOverflow() const { return FLineOverflow; }
    double CellPadding() const { return FCellPadding; }
    double FullLineHeight() const { return FFullLineHeight; }

protected:
    // Appends one line of markup bytes to the document being made.
    void AppendLine(const QByteArray& bytes);

    quint32 FPageWidth = 210;
    quint32 FPageHeight = 297;
    quint32 FMarginLeft = 25;
    quint32 FMarginTop = 25;
    quint32 FMarginBottom = 25;
    quint32 FMarginRight = 25;
    QByteArray FFontName;
    quint32 FBaseFontSize = 12;
    quint32 FBigFontSize = 0;
    quint32 FSmallFontSize = 0;
    Vcl::TFontStyles FFontStyles;
    Pictura::TColor FFontColor = 0;
    quint32 FInterline = 100;
    double FLineOverflow = 0;
    double FCellPadding = 0;
    double FFullLineHeight = 1.0;
    QString FTitle;
    // The caller's list, set by Make for its duration.
    QStringList* FOutput = nullptr;
    bool FPageAutoDimensions = false;
    bool FPageAdjustPadding = false;
    QStringList FStyles;
};
