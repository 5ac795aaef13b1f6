#include "glossa/textlookup.h"

#include "glossa/languageshell.h"
#include "glossa/shelltable.h"
#include "glossa/valuecodec.h"
#include "platform/os/resources.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Guiglossa {
namespace {

// Where an argument stands in a formatted text.
struct TArgumentSpan {
    qsizetype Start;
    qsizetype Length;
};
using TArgumentSpans = std::vector<TArgumentSpan>;

// The text without its leading and trailing characters up to U+0020; the spans of the
// arguments, when asked for, follow the cut.
QString TrimControl(const QString& text, TArgumentSpans* spans)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text[b].unicode() <= 0x20)
        ++b;
    while (e > b && text[e - 1].unicode() <= 0x20)
        --e;
    if (spans) {
        TArgumentSpans kept;
        for (const TArgumentSpan& span : *spans) {
            const qsizetype start = std::max(span.Start, b);
            const qsizetype end = std::min(span.Start + span.Length, e);
            if (end > start)
                kept.push_back({start - b, end - start});
        }
        *spans = std::move(kept);
    }
    return text.mid(b, e - b);
}

// Our own substitution in place of the platform's printf family: "%s" takes the next
// argument, "%%" gives '%', anything else is copied. `spans`, when given, receives where each
// argument went.
QString Substitute(const QString& value, const QStringList& args, TArgumentSpans* spans)
{
    QString out;
    out.reserve(value.size());
    int next = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'%' && i + 1 < value.size()) {
            const QChar f = value[i + 1];
            if (f == u'%') {
                out.append(u'%');
                ++i;
                continue;
            }
            if (f == u's' && next < args.size()) {
                if (spans)
                    spans->push_back({out.size(), args[next].size()});
                out.append(args[next++]);
                ++i;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

// FormatText, telling where the arguments stand in the result.
QString FormatWithSpans(const QString& value, const QStringList& args, TArgumentSpans* spans)
{
    int placeholders = 0;
    bool noted = false;
    for (qsizetype i = 0; i + 1 < value.size(); ++i) {
        if (value[i] == u'%') {
            noted = true;
            if (value[i + 1] == u's')
                ++placeholders;
            ++i;
        }
    }
    const qsizetype argCount = args.size();
    if (argCount < placeholders)
        return QString();
    const QString work = value.left(MaxValueLength);
    qsizetype total = work.size();
    for (const QString& a : args)
        total += a.size();
    if (total > MaxFormatLength)
        return QString();
    QString formatted;
    if (argCount == 0)
        formatted = noted ? Substitute(work, args, spans) : work;
    else if (argCount <= MaxArguments)
        formatted = Substitute(work, args, spans);
    else
        formatted = work;
    return TrimControl(formatted, spans);
}

// The escapes and comments of a formatted text decoded in the text's own characters only:
// the arguments are copied as they are, and a comment cut in the text cuts whatever follows,
// arguments included.
QString DecodeOutsideArguments(const QString& text, const TArgumentSpans& spans)
{
    QString out;
    qsizetype at = 0;
    // Decodes the text's own characters up to `end`; true when a comment cut them.
    const auto own = [&](qsizetype end) {
        QString piece = text.mid(at, end - at);
        const bool cut = CutValueComment(piece);
        DecodeValueEscapes(piece);
        out += piece;
        return cut;
    };
    for (const TArgumentSpan& span : spans) {
        if (own(span.Start))
            return out;
        out += text.mid(span.Start, span.Length);
        at = span.Start + span.Length;
    }
    own(text.size());
    return out;
}

LanguageShell::Section* LookupSectionAt(LanguageShell& shell, int index)
{
    return unsigned(index) < shell.Sections.Count() ? shell.Sections[unsigned(index)] : nullptr;
}

LanguageShell::Line* LookupLineAt(LanguageShell& shell, int section, int line)
{
    LanguageShell::Section* s = LookupSectionAt(shell, section);
    return s && unsigned(line) < s->Count() ? (*s)[unsigned(line)] : nullptr;
}

} // namespace

QString FormatText(const QString& value, const QStringList& args)
{
    return FormatWithSpans(value, args, nullptr);
}

QString GetShellText(LanguageShell& shell, const QByteArray& section, const QByteArray& key, const QStringList& args)
{
    LanguageShell::Section* s = FindSection(shell.Sections, section);
    if (!s)
        return QString();
    LanguageShell::Line* line = FindLine(s, key, true);
    if (!line)
        return QString();
    return FormatText(line->Value, args);
}

QString LoadResourceText(int id)
{
    return Platform::LoadStringResource(ResourceModule(), id).left(MaxResourceText);
}

QString GetResourceString(int id, const QStringList& args)
{
    // Formatted and trimmed first, then decoded. The decoding leaves the arguments alone: a
    // caller's argument holding "#" would otherwise lose everything from there on, one holding
    // "||" or "\t" would gain a line break or a TAB, and the text shown would not say what the
    // caller gave (a wrong result). The lone '%' signs of the finished text are not doubled:
    // it is shown as it stands, not formatted again.
    TArgumentSpans spans;
    const QString formatted = FormatWithSpans(LoadResourceText(id), args, &spans);
    return DecodeOutsideArguments(formatted, spans);
}

QString ListItem(QString text, int item)
{
    int n = 0;
    for (;;) {
        const qsizetype semi = text.indexOf(u';');
        if (semi < 0)
            return QString();
        if (n == item)
            return text.left(semi);
        text.remove(0, semi + 1);
        ++n;
    }
}

int ListItemIndex(const QString& text, const QString& item)
{
    const QString wanted = item.toLower();
    QString rest = text.toLower();
    int n = 0;
    qsizetype semi;
    while ((semi = rest.indexOf(u';')) >= 0) {
        if (rest.left(semi) == wanted)
            return n;
        rest.remove(0, semi + 1);
        ++n;
    }
    return -1;
}

int ListItemCount(LanguageShell& shell, int sectionIndex, const QByteArray& key)
{
    LanguageShell::Section* s = LookupSectionAt(shell, sectionIndex);
    if (!s)
        return -1;
    LanguageShell::Line* line = FindLine(s, key, true);
    if (!line)
        return -1;
    return int(line->Value.count(u';'));
}

int GetSectionIndex(LanguageShell& shell, const QByteArray& name)
{
    LanguageShell::Section* s = FindSection(shell.Sections, name);
    return s ? shell.Sections.IndexOf(s) : -1;
}

QByteArray GetSectionName(LanguageShell& shell, int section)
{
    LanguageShell::Section* s = LookupSectionAt(shell, section);
    return s ? s->Name : QByteArray();
}

int GetValueCount(LanguageShell& shell, int section)
{
    LanguageShell::Section* s = LookupSectionAt(shell, section);
    return s ? int(s->Count()) : 0;
}

QByteArray GetValueName(LanguageShell& shell, int section, int line)
{
    LanguageShell::Line* l = LookupLineAt(shell, section, line);
    return l ? l->Name : QByteArray();
}

int GetValueIndex(LanguageShell& shell, int section, const QByteArray& name)
{
    LanguageShell::Section* s = LookupSectionAt(shell, section);
    if (!s)
        return -1;
    LanguageShell::Line* l = FindLine(s, name, false);
    return l ? s->IndexOf(l) : -1;
}

QString GetValue(LanguageShell& shell, int section, int line)
{
    LanguageShell::Line* l = LookupLineAt(shell, section, line);
    if (!l)
        return QString();
    QString text = l->Value;
    EncodeValue(text);
    return text;
}

void CopyToBuffer(const QString& text, char16_t* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    const qsizetype n = qMin<qsizetype>(text.size(), size - 1);
    std::memcpy(buffer, text.utf16(), size_t(n) * sizeof(char16_t));
    buffer[n] = u'\0';
}

void CopyToBuffer(const QByteArray& text, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    const qsizetype n = qMin<qsizetype>(text.size(), size - 1);
    std::memcpy(buffer, text.constData(), size_t(n));
    buffer[n] = '\0';
}

} // namespace Guiglossa
