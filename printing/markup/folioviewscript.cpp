#include "printing/markup/folioviewscript.h"

#include "foundation/textmorphlib.h"
#include "platform/os/ansicodec.h"
#include "platform/vcl/printer.h"

#include <algorithm>
#include <cmath>

namespace Folioviewscript {
namespace {

bool RenderableXmlChar(char16_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
}

// The text without the characters XML 1.0 cannot carry, even as references; a text that
// holds none is returned as it is.
QString RenderableXmlText(const QString& text)
{
    const auto isKept = [&text](qsizetype i, qsizetype& width) {
        const char16_t c = text.at(i).unicode();
        width = 1;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                width = 2;
                return true;
            }
            return false;
        }
        return RenderableXmlChar(c) && !QChar::isLowSurrogate(c);
    };
    qsizetype i = 0;
    qsizetype width = 1;
    while (i < text.size() && isKept(i, width))
        i += width;
    if (i == text.size())
        return text;
    QString kept = text.left(i);
    for (; i < text.size(); i += width)
        if (isKept(i, width))
            kept.append(text.mid(i, width));
    return kept;
}

// The characters textmorph's entity filter replaces by references.
bool EscapedByTextmorph(QChar ch)
{
    switch (ch.unicode()) {
    case u'&': case u'<': case u'>': case u'"': case u'\'': case u'\t': case u'\n': case u'\r': return true;
    default: return false;
    }
}

// A printer reporting no resolution has no measurable sheet.
double PrinterInches(int pixels, int dpi)
{
    return dpi > 0 ? double(pixels) / double(dpi) : 0.0;
}

// At least `longMin` x `shortMin` mm in either orientation.
bool PrinterSheetAtLeast(double longMin, double shortMin)
{
    double w = 0;
    double h = 0;
    GetPrintablePageDimensionsMm(w, h);
    if (h > w)
        return h >= longMin && w >= shortMin;
    if (w > h)
        return w >= longMin && h >= shortMin;
    return true;
}

} // namespace

QByteArray StrForRender(const QString& text)
{
    const QString kept = RenderableXmlText(text);
    // textmorph's entity filter changes only the characters it escapes; a text without any
    // is what the filter would give back. The UTF-8 of a text without unpaired surrogates or
    // zeros is the same whoever encodes it, and Qt's encoder spares a library call per cell
    // of a long table.
    const bool escapes = std::any_of(kept.begin(), kept.end(), [](QChar ch) { return EscapedByTextmorph(ch); });
    return (escapes ? Textmorph::FilterEntitiesIn_2(kept, 0) : kept).toUtf8();
}

void AppendForRender(QByteArray& out, const QString& text)
{
    const auto isPlain = [](QChar ch) {
        const char16_t c = ch.unicode();
        return c >= 0x20 && c < 0x7F && !EscapedByTextmorph(ch);
    };
    if (!std::all_of(text.begin(), text.end(), isPlain)) {
        out.append(StrForRender(text));
        return;
    }
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char* bytes = out.data() + at;
    for (const QChar ch : text)
        *bytes++ = char(ch.unicode());
}

QByteArray StrForRenderW(const QString& text)
{
    return StrForRender(text);
}

QByteArray StrForRender(const QByteArray& ansiText)
{
    // Every character decoded from the code page maps back to it, and the references are
    // ASCII, so the escaped text needs no round trip through the code page.
    return StrForRender(Platform::AnsiToString(ansiText));
}

QByteArray StrForRenderA(const QByteArray& ansiText)
{
    return StrForRender(ansiText);
}

QByteArray VCLColorToHTMLColorStr(Pictura::TColor color)
{
    // The high byte (the system-colour flag) is dropped before the colour is read.
    return Pictura::RGBQUADToHTMLColor(Pictura::ColorToRGBQUAD(color & 0xFFFFFF)).toLower().toLatin1();
}

QByteArray HorzAlignWord(quint32 align)
{
    switch (align) {
    case 0: return QByteArrayLiteral("left");
    case 1: return QByteArrayLiteral("center");
    case 2: return QByteArrayLiteral("right");
    default: return {};
    }
}

void GetPrintablePageDimensionsPx(unsigned& width, unsigned& height)
{
    const Vcl::TPrinter* printer = Vcl::Printer();
    width = unsigned(std::max(printer->PhysicalWidth(), 0));
    height = unsigned(std::max(printer->PhysicalHeight(), 0));
}

void GetPrintablePageDimensionsIn(double& width, double& height)
{
    const Vcl::TPrinter* printer = Vcl::Printer();
    width = std::floor(PrinterInches(printer->PhysicalWidth(), printer->DpiX()));
    height = std::floor(PrinterInches(printer->PhysicalHeight(), printer->DpiY()));
}

void GetPrintablePageDimensionsMm(double& width, double& height)
{
    const Vcl::TPrinter* printer = Vcl::Printer();
    width = std::floor(PrinterInches(printer->PhysicalWidth(), printer->DpiX()) * 25.4);
    height = std::floor(PrinterInches(printer->PhysicalHeight(), printer->DpiY()) * 25.4);
}

bool IsPaperA4()
{
    return PrinterSheetAtLeast(295, 208);
}

bool IsPaperA5()
{
    return PrinterSheetAtLeast(208, 146);
}

QByteArray FilterInserts(const QByteArray& text, const QByteArray& search, const QByteArray& replacement)
{
    if (search.isEmpty())
        return text;
    if (replacement.contains(search)) {
        // Searching again from the start would find the inserted text for ever: each
        // occurrence of the original text is replaced once, left to right.
        QByteArray result;
        qsizetype from = 0;
        for (qsizetype at = text.indexOf(search); at >= 0; at = text.indexOf(search, from)) {
            result.append(text.constData() + from, at - from);
            result.append(replacement);
            from = at + search.size();
        }
        result.append(text.constData() + from, text.size() - from);
        return result;
    }
    // The first occurrence is replaced and the text searched again until none is left, so an
    // occurrence that a replacement makes with its neighbours goes too. Nothing before the
    // replaced one can hold a whole occurrence, so the search goes on from the first place
    // where a new one could start.
    QByteArray result = text;
    for (qsizetype at = result.indexOf(search); at >= 0;
         at = result.indexOf(search, std::max<qsizetype>(0, at - search.size() + 1)))
        result.replace(at, search.size(), replacement);
    return result;
}

} // namespace Folioviewscript
