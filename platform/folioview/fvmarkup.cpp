#include "platform/folioview/fvmarkup.h"

#include "platform/folioview/folioview.h"

#include <QStringView>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>

namespace Folioview {

int FvNode::FindProp(QByteArrayView name) const
{
    for (std::size_t i = 0; i < Props.size(); ++i)
        if (Props[i].first == name)
            return int(i);
    return -1;
}

void FvNode::SetProp(const QByteArray& name, const QByteArray& value)
{
    const int at = FindProp(name);
    if (at >= 0)
        Props[std::size_t(at)].second = value;
    else
        Props.emplace_back(name, value);
}

namespace {

// The layout walks the tree recursively; no printout nests anywhere near this deep.
constexpr std::size_t kFvMaxDepth = 200;

// Whether a word of ASCII letters is the UTF-16 or UTF-8 word.
bool FvSameWord(const QByteArray& known, QStringView word)
{
    return known.size() == word.size() && QLatin1StringView(known) == word;
}

bool FvSameWord(const QByteArray& known, QByteArrayView word)
{
    // Most words met are told from a known one of their length by their ends.
    const qsizetype n = word.size();
    return known.size() == n &&
           (n == 0 || (known[0] == word[0] && known[n - 1] == word[n - 1] && QByteArrayView(known) == word));
}

struct FvTag {
    QByteArray Name;
    std::uint32_t Type;
};

// The markup's elements. A document names them hundreds of thousands of times: each node
// shares its name from here.
const std::vector<FvTag>& FvTags()
{
    static const std::vector<FvTag> tags = {
        {QByteArrayLiteral("document"), Folioview_NodeDocument}, {QByteArrayLiteral("head"), Folioview_NodeHead},
        {QByteArrayLiteral("title"), Folioview_NodeTitle}, {QByteArrayLiteral("style"), Folioview_NodeStyle},
        {QByteArrayLiteral("page"), Folioview_NodePage}, {QByteArrayLiteral("body"), Folioview_NodeBody},
        {QByteArrayLiteral("div"), Folioview_NodeDiv}, {QByteArrayLiteral("p"), Folioview_NodeParagraph},
        {QByteArrayLiteral("text"), Folioview_NodeText}, {QByteArrayLiteral("textfield"), Folioview_NodeTextField},
        {QByteArrayLiteral("table"), Folioview_NodeTable}, {QByteArrayLiteral("columns"), Folioview_NodeColumns},
        {QByteArrayLiteral("trow"), Folioview_NodeRow}, {QByteArrayLiteral("tcell"), Folioview_NodeCell},
        {QByteArrayLiteral("img"), Folioview_NodeImage}, {QByteArrayLiteral("rect"), Folioview_NodeRect},
        {QByteArrayLiteral("pagebreak"), Folioview_NodePageBreak}, {QByteArrayLiteral("class"), Folioview_NodeClass},
        {QByteArrayLiteral("col"), Folioview_NodeColumn},
    };
    return tags;
}

// The element's type and name (UTF-16 or UTF-8); an element the renderer does not know keeps
// its own name.
template <typename Name>
std::uint32_t FvTypeOfTag(Name name, QByteArray& tag)
{
    for (const FvTag& known : FvTags())
        if (FvSameWord(known.Name, name)) {
            tag = known.Name;
            return known.Type;
        }
    if constexpr (std::is_same_v<Name, QStringView>)
        tag = name.toUtf8();
    else
        tag = name.toByteArray();
    return Folioview_NodeUnknown;
}

// Words met so far, by length: a document writes the same few attribute names and short values
// (alignments, sizes) hundreds of thousands of times, and each is made once and shared by the
// nodes that write it. A length keeps a handful of words; others are made as they come. Words
// come as UTF-16 from the XML reader and as UTF-8 from the plain one.
class FvWords {
public:
    QByteArray Word(QStringView word) { return Shared(word, [word] { return word.toUtf8(); }); }
    QByteArray Word(QByteArrayView word) { return Shared(word, [word] { return word.toByteArray(); }); }

private:
    template <typename View, typename Make>
    QByteArray Shared(View word, Make make)
    {
        if (word.size() >= qsizetype(std::size(FByLength)))
            return make();
        std::vector<QByteArray>& words = FByLength[word.size()];
        for (const QByteArray& known : words)
            if (FvSameWord(known, word))
                return known;
        QByteArray made = make();
        // Only words of plain letters are found again by comparing them so.
        if (words.size() < kFvWordsPerLength && made.size() == word.size() &&
            std::all_of(made.begin(), made.end(), [](char c) { return uchar(c) < 0x80; }))
            words.push_back(made);
        return made;
    }

    static constexpr std::size_t kFvWordsPerLength = 24;
    std::vector<QByteArray> FByLength[40];
};

// The tree as either reader finds it: elements open and close, character data comes between.
class FvTreeMaker {
public:
    explicit FvTreeMaker(FvNodes& nodes) : FNodes(nodes) {}

    // The element named opened as the current one; null when the markup is refused there: a
    // root that is no "document", or nesting deeper than the layout walks.
    template <typename Name>
    FvNode* Open(Name name)
    {
        if (FDepth >= kFvMaxDepth)
            return nullptr;
        QByteArray tag;
        const std::uint32_t type = FvTypeOfTag(name, tag);
        if (!FCurrent && type != Folioview_NodeDocument)
            return nullptr;
        FvNode& n = Add(type);
        n.Tag = std::move(tag);
        FCurrent = &n;
        ++FDepth;
        return &n;
    }
    void Close()
    {
        FCurrent = FCurrent ? FCurrent->Parent : nullptr;
        --FDepth;
    }
    // Character data that is not blank; a run of it that follows another makes one node.
    void Characters(QStringView text)
    {
        if (!FCurrent)
            return;
        if (!FCurrent->Children.empty() && FCurrent->Children.back()->Type == Folioview_NodeCharacters)
            FCurrent->Children.back()->Text += text;
        else
            Add(Folioview_NodeCharacters).Text = text.toString();
    }

    FvWords Names;
    FvWords Values;

private:
    FvNode& Add(std::uint32_t type)
    {
        FvNode& n = FNodes.emplace_back();
        n.Id = std::uint32_t(FNodes.size());
        n.Type = type;
        n.Parent = FCurrent;
        if (FCurrent)
            FCurrent->Children.push_back(&n);
        return n;
    }

    FvNodes& FNodes;
    FvNode* FCurrent = nullptr;
    std::size_t FDepth = 0;
};

// ---- the plain reader ----

bool FvSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool FvNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool FvNameChar(char c)
{
    return FvNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A character XML may carry.
bool FvXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

void FvPutUtf8(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Markup of the plain kind: an optional declaration of XML 1.0 in UTF-8, then one element
// "document" with elements, attributes and text inside, blanks after it. Names are of ASCII
// letters, digits, '_', '-' and '.', with no prefix; text and values are well-formed UTF-8
// holding the five named references and numeric ones. Anything else, well-formed or not, is
// left to the XML reader: Read answers false.
class FvPlainReader {
public:
    FvPlainReader(QByteArrayView markup, FvTreeMaker& tree)
        : FAt(markup.data()), FEnd(markup.data() + markup.size()), FTree(tree)
    {
    }

    bool Read()
    {
        if (FEnd - FAt >= 5 && QByteArrayView(FAt, 5) == "<?xml" && !Declaration())
            return false;
        SkipSpace();
        std::vector<QByteArrayView> open;
        do {
            if (FAt == FEnd || *FAt != '<' || FEnd - FAt < 2)
                return false;
            if (FAt[1] == '/') {
                FAt += 2;
                QByteArrayView name;
                if (!Name(name))
                    return false;
                SkipSpace();
                if (FAt == FEnd || *FAt != '>' || open.empty() || open.back() != name)
                    return false;
                ++FAt;
                open.pop_back();
                FTree.Close();
            } else {
                ++FAt;
                bool empty = false;
                QByteArrayView name;
                if (!StartTag(name, empty))
                    return false;
                if (!empty)
                    open.push_back(name);
            }
            if (!open.empty() && !Text())
                return false;
        } while (!open.empty());
        SkipSpace();
        return FAt == FEnd;
    }

private:
    void SkipSpace()
    {
        while (FAt != FEnd && FvSpace(*FAt))
            ++FAt;
    }

    bool Name(QByteArrayView& name)
    {
        const char* start = FAt;
        if (FAt == FEnd || !FvNameStart(*FAt))
            return false;
        while (FAt != FEnd && FvNameChar(*FAt))
            ++FAt;
        name = QByteArrayView(start, FAt - start);
        // A name of the reserved "xml" kind may declare a namespace: that is the XML reader's.
        return FAt != FEnd && *FAt != ':' &&
               !(name.size() >= 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l');
    }

    // At '=' after a name, blanks around it, then a quoted value: the quote.
    bool Equals(char& quote)
    {
        SkipSpace();
        if (FAt == FEnd || *FAt != '=')
            return false;
        ++FAt;
        SkipSpace();
        if (FAt == FEnd || (*FAt != '"' && *FAt != '\''))
            return false;
        quote = *FAt++;
        return true;
    }

    // <?xml version="1.0"?>, with encoding="UTF-8" in any case of its letters.
    bool Declaration()
    {
        FAt += 5;
        QByteArrayView name;
        char quote = 0;
        const char* before = FAt;
        SkipSpace();
        if (FAt == before || !Name(name) || name != "version" || !Equals(quote) || !Literal("1.0", quote))
            return false;
        before = FAt;
        SkipSpace();
        if (FAt != before && FAt != FEnd && *FAt != '?') {
            if (!Name(name) || name != "encoding" || !Equals(quote))
                return false;
            const char* value = FAt;
            while (FAt != FEnd && *FAt != quote)
                ++FAt;
            if (FAt == FEnd || QByteArrayView(value, FAt - value).compare("utf-8", Qt::CaseInsensitive) != 0)
                return false;
            ++FAt;
            SkipSpace();
        }
        if (FEnd - FAt < 2 || FAt[0] != '?' || FAt[1] != '>')
            return false;
        FAt += 2;
        return true;
    }

    bool Literal(const char* text, char quote)
    {
        const QByteArrayView wanted(text);
        if (FEnd - FAt <= wanted.size() || QByteArrayView(FAt, wanted.size()) != wanted || FAt[wanted.size()] != quote)
            return false;
        FAt += wanted.size() + 1;
        return true;
    }

    // After '<': the element's name, its attributes and its end ('>' or "/>"); the node made.
    bool StartTag(QByteArrayView& name, bool& empty)
    {
        if (!Name(name))
            return false;
        FvNode* n = FTree.Open(name);
        if (!n)
            return false;
        FProps.clear();
        for (;;) {
            const char* before = FAt;
            SkipSpace();
            if (FAt == FEnd)
                return false;
            if (*FAt == '>' || *FAt == '/') {
                empty = *FAt == '/';
                if (empty && (FEnd - FAt < 2 || FAt[1] != '>'))
                    return false;
                FAt += empty ? 2 : 1;
                n->Props.assign(std::make_move_iterator(FProps.begin()), std::make_move_iterator(FProps.end()));
                if (empty)
                    FTree.Close();
                return true;
            }
            QByteArrayView attribute;
            char quote = 0;
            if (FAt == before || !Name(attribute) || !Equals(quote))
                return false;
            // An attribute given twice is an error, which the XML reader reports.
            if (std::any_of(FProps.begin(), FProps.end(), [attribute](const auto& p) { return p.first == attribute; }))
                return false;
            QByteArrayView value;
            if (!Value(quote, value))
                return false;
            FProps.emplace_back(FTree.Names.Word(attribute), FTree.Values.Word(value));
        }
    }

    // A UTF-8 sequence of more than one byte, well-formed and of a character XML carries.
    bool Sequence()
    {
        const auto byte = [this](qsizetype i) { return FEnd - FAt > i ? uchar(FAt[i]) : uchar(0); };
        const uchar lead = byte(0);
        int count = 0;
        char32_t c = 0;
        uchar low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            count = 1, c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            count = 2, c = lead & 0x0F;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            count = 3, c = lead & 0x07;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        for (int i = 1; i <= count; ++i) {
            const uchar next = byte(i);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
                return false;
            c = c << 6 | (next & 0x3F);
        }
        if (!FvXmlChar(c))
            return false;
        FAt += count + 1;
        return true;
    }

    // The sequence, put into FValue.
    bool CopySequence()
    {
        const char* at = FAt;
        if (!Sequence())
            return false;
        FValue.append(at, FAt - at);
        return true;
    }

    // After '&': the character the reference stands for, put into `out`.
    bool Reference(QByteArray& out)
    {
        static constexpr std::pair<const char*, char> kNamed[] = {
            {"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}};
        const QByteArrayView rest(FAt, FEnd - FAt);
        for (const auto& [name, c] : kNamed)
            if (rest.startsWith(QByteArrayView(name))) {
                out += c;
                FAt += qsizetype(std::strlen(name));
                return true;
            }
        if (FAt == FEnd || *FAt != '#')
            return false;
        ++FAt;
        const bool hex = FAt != FEnd && *FAt == 'x';
        if (hex)
            ++FAt;
        char32_t c = 0;
        int digits = 0;
        for (; FAt != FEnd && *FAt != ';'; ++FAt, ++digits) {
            const char d = *FAt;
            int v = d >= '0' && d <= '9' ? d - '0' : -1;
            if (hex && v < 0)
                v = d >= 'a' && d <= 'f' ? d - 'a' + 10 : d >= 'A' && d <= 'F' ? d - 'A' + 10 : -1;
            // Leading zeros and long numbers are rare enough to leave to the XML reader.
            if (v < 0 || digits >= 7 || (digits == 0 && v == 0))
                return false;
            c = c * (hex ? 16 : 10) + char32_t(v);
        }
        if (FAt == FEnd || digits == 0 || !FvXmlChar(c))
            return false;
        ++FAt;
        FvPutUtf8(out, c);
        return true;
    }

    // After the opening quote: the value up to the closing one, its references resolved and
    // its line ends and tabs made blanks, as XML gives an attribute.
    bool Value(char quote, QByteArrayView& value)
    {
        const char* start = FAt;
        while (FAt != FEnd && *FAt != quote && uchar(*FAt) >= 0x20 && uchar(*FAt) < 0x80 && *FAt != '&' && *FAt != '<')
            ++FAt;
        if (FAt != FEnd && *FAt == quote) {
            value = QByteArrayView(start, FAt - start);
            ++FAt;
            return true;
        }
        FValue = QByteArray(start, FAt - start);
        while (FAt != FEnd && *FAt != quote) {
            const char c = *FAt;
            if (c == '<') {
                return false;
            } else if (c == '&') {
                ++FAt;
                if (!Reference(FValue))
                    return false;
            } else if (c == '\r' || c == '\n' || c == '\t') {
                FValue += ' ';
                ++FAt;
                if (c == '\r' && FAt != FEnd && *FAt == '\n')
                    ++FAt;
            } else if (uchar(c) < 0x20) {
                return false;
            } else if (uchar(c) >= 0x80) {
                if (!CopySequence())
                    return false;
            } else {
                FValue += c;
                ++FAt;
            }
        }
        if (FAt == FEnd)
            return false;
        ++FAt;
        value = FValue;
        return true;
    }

    // The content up to the next '<': character data unless it is all blanks, with its line
    // ends made "\n", as XML gives it.
    bool Text()
    {
        const char* start = FAt;
        bool blank = true;
        while (FAt != FEnd && *FAt != '<') {
            const char c = *FAt;
            if (uchar(c) > 0x20 && uchar(c) < 0x80 && c != '&' && c != ']') {
                blank = false;
                ++FAt;
            } else if (c == ' ' || c == '\t' || c == '\n') {
                ++FAt;
            } else {
                return Decoded(start, blank);
            }
        }
        if (FAt == FEnd)
            return false;
        if (!blank)
            FTree.Characters(QString::fromUtf8(start, FAt - start));
        return true;
    }

    // Text holding line ends, references or other characters than ASCII's, from `start`.
    bool Decoded(const char* start, bool blank)
    {
        FValue = QByteArray(start, FAt - start);
        while (FAt != FEnd && *FAt != '<') {
            const char c = *FAt;
            if (c == '&') {
                ++FAt;
                if (!Reference(FValue))
                    return false;
                blank = false;
            } else if (c == '\r') {
                FValue += '\n';
                ++FAt;
                if (FAt != FEnd && *FAt == '\n')
                    ++FAt;
            } else if (FvSpace(c)) {
                FValue += c;
                ++FAt;
            } else if (c == ']' && FEnd - FAt >= 3 && FAt[1] == ']' && FAt[2] == '>') {
                // Not allowed in content: an error, which the XML reader reports.
                return false;
            } else if (uchar(c) < 0x20) {
                return false;
            } else if (uchar(c) >= 0x80) {
                if (!CopySequence())
                    return false;
                blank = false;
            } else {
                FValue += c;
                ++FAt;
                blank = false;
            }
        }
        if (FAt == FEnd)
            return false;
        if (!blank)
            FTree.Characters(QString::fromUtf8(FValue));
        return true;
    }

    const char* FAt;
    const char* FEnd;
    FvTreeMaker& FTree;
    // The attributes of the element being read, which takes them once they are all read.
    std::vector<std::pair<QByteArray, QByteArray>> FProps;
    QByteArray FValue;                  // scratch of values and text that need decoding
};

} // namespace

bool FvReadPlainMarkup(QByteArrayView markup, FvNodes& nodes)
{
    nodes.clear();
    FvTreeMaker tree(nodes);
    if (FvPlainReader(markup, tree).Read())
        return true;
    nodes.clear();
    return false;
}

bool FvReadXmlMarkup(QByteArrayView markup, FvNodes& nodes)
{
    nodes.clear();
    QXmlStreamReader reader(QByteArray::fromRawData(markup.data(), markup.size()));
    FvTreeMaker tree(nodes);
    const auto fail = [&nodes] {
        nodes.clear();
        return false;
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            FvNode* n = tree.Open(reader.name());
            if (!n)
                return fail();
            const QXmlStreamAttributes attributes = reader.attributes();
            n->Props.reserve(std::size_t(attributes.size()));
            for (const QXmlStreamAttribute& a : attributes)
                n->Props.emplace_back(tree.Names.Word(a.qualifiedName()), tree.Values.Word(a.value()));
            break;
        }
        case QXmlStreamReader::EndElement:
            tree.Close();
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                tree.Characters(reader.text());
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            // The markup never declares anything. A declaration is refused: expanding entities a
            // file declares is unsafe input (a few bytes that grow without bound in memory).
            return fail();
        default:
            break;
        }
    }
    if (reader.hasError() || nodes.empty())
        return fail();
    return true;
}

bool FvReadMarkup(QByteArrayView markup, FvNodes& nodes)
{
    return FvReadPlainMarkup(markup, nodes) || FvReadXmlMarkup(markup, nodes);
}

} // namespace Folioview
