/*
 * These tests compare the XML a document writes, line by line, with the expected bytes. Leaf
 * builds elements with text under a parent, and Lines collects what WriteXml puts out; the tree
 * comes from TTestStructure and is freed with it. Between them they cover the layout of the file,
 * what is left out when a node is absent, the escaping of data, and the order and number of rows
 * in long lists.
 */
#include "xml/tests/xsdtestbinding.h"

#include "xml/xsdattribute.h"
#include "xml/xsdelementslist.h"
#include "xml/xsdtext.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

// The lines are copied out of the local buffer as a list, so they can still be compared after the
// document is gone.
QList<QByteArray> Lines(const TXsdDocument* document)
{
    TXsdLines out;
    document->WriteXml(out);
    return out.ToList();
}

// Type code 2 is a string, the default for plain text. The parent owns the new element; callers
// keep the pointer only to change it further.
TXsdElement* Leaf(TXsdAtom* parent, const char* name, const QString& text, int typeCode = 2)
{
    auto* element = new TXsdElement(parent, QString::fromLatin1(name), typeCode);
    // An element whose type code yields no value has nowhere to hold the text, so it is created
    // without it.
    if (element->FSimpleValue)
        element->FSimpleValue->SetText(text);
    return element;
}

TEST(XsdWriter, DocumentLinesAsTheFileHoldsThem)
{
    TTestStructure binding;
    binding.RootName = QStringLiteral("JPK");
    TXsdDocument* document = binding.Build();
    // Each entry is a complete attribute with its quotes and is written as it stands on a line of
    // its own. That is why the opening tag spans several lines and its > stands alone.
    document->FRootAttributes << QStringLiteral("xmlns=\"http://jpk.mf.gov.pl/wzor/2017/11/13/1113/\"")
                              << QStringLiteral("xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/\"")
                              << QStringLiteral("xmlns:tns=\"x\"");
    auto* header = new TXsdElement(document, QStringLiteral("Naglowek"), 0);
    TXsdElement* form = Leaf(header, "KodFormularza", QStringLiteral("JPK_VAT"));
    TXsdAttribute* system = form->AddAttribute(QStringLiteral("kodSystemowy"), 2);
    system->FSimpleValue->SetText(QStringLiteral("JPK_VAT (3)"));
    system->FRequired = true;
    TXsdAttribute* version = form->AddAttribute(QStringLiteral("wersjaSchemy"), 2);
    version->FSimpleValue->SetText(QStringLiteral("1-1"));
    version->FRequired = true;
    Leaf(header, "Cel", QStringLiteral("0"), 6);
    // By default the list has no tag of its own: only its rows appear, each under the name taken
    // from the list. They are written because they are children; none of them was added as an
    // item.
    auto* rows = new TXsdElementsList(document, QStringLiteral("SprzedazWiersz"));
    for (const char* number : {"1", "2"}) {
        auto* row = new TXsdElement(rows, rows->FName, 0);
        Leaf(row, "LpSprzedazy", QString::fromLatin1(number), 7);
        Leaf(row, "NazwaKontrahenta", QStringLiteral("Łukasz & <Syn> \"S.A.\""));
    }
    auto* control = new TXsdElement(document, QStringLiteral("SprzedazCtrl"), 0);
    Leaf(control, "LiczbaWierszySprzedazy", QStringLiteral("2"), 6);
    // Both settings are needed to leave the element out: it has to be optional and marked absent.
    // Its child disappears with it.
    control->FMinOccurs = 0;
    control->FAbsent = true;

    // \xC5\x81 is the UTF-8 form of the first letter of the name. The escape ends there because
    // the following u is not a hexadecimal digit.
    const QList<QByteArray> expected = {
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
        "<JPK",
        "xmlns=\"http://jpk.mf.gov.pl/wzor/2017/11/13/1113/\"",
        "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/\"",
        "xmlns:tns=\"x\"",
        ">",
        "<Naglowek>",
        "<KodFormularza kodSystemowy=\"JPK_VAT (3)\" wersjaSchemy=\"1-1\">JPK_VAT</KodFormularza>",
        "<Cel>0</Cel>",
        "</Naglowek>",
        "<SprzedazWiersz>",
        "<LpSprzedazy>1</LpSprzedazy>",
        "<NazwaKontrahenta>\xC5\x81ukasz &amp; &lt;Syn&gt; &quot;S.A.&quot;</NazwaKontrahenta>",
        "</SprzedazWiersz>",
        "<SprzedazWiersz>",
        "<LpSprzedazy>2</LpSprzedazy>",
        "<NazwaKontrahenta>\xC5\x81ukasz &amp; &lt;Syn&gt; &quot;S.A.&quot;</NazwaKontrahenta>",
        "</SprzedazWiersz>",
        "</JPK>",
    };
    const QList<QByteArray> lines = Lines(document);
    EXPECT_EQ(lines, expected);

    const QByteArray file = document->FileBytes();
    // The last line is terminated too, so the 19 lines give 19 line ends.
    EXPECT_EQ(file, lines.join("\r\n") + "\r\n");
    EXPECT_TRUE(file.startsWith("<?xml")); // no byte-order mark
    EXPECT_TRUE(file.endsWith("</JPK>\r\n"));
    // Equal counts for CR LF and for LF alone mean that no line feed stands without its carriage
    // return.
    EXPECT_EQ(file.count("\r\n"), lines.size());
    EXPECT_EQ(file.count('\n'), lines.size());

    // Skipping affects only the outside check, as the comparisons above have already run.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("doc.xml"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
    // Closing flushes the buffered bytes, so the other process reads the complete file.
    out.close();
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--nonet"), QStringLiteral("--noout"), path});
    ASSERT_TRUE(lint.waitForFinished());
    // Exit code 0 means that the parser found the file well formed.
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
}

TEST(XsdWriter, AbsentAndOptionalRules)
{
    TTestStructure binding;
    TXsdDocument* document = binding.Build();
    auto* gone = new TXsdElement(document, QStringLiteral("Gone"), 0);
    gone->FMinOccurs = 0;
    gone->FAbsent = true;
    Leaf(gone, "Child", QStringLiteral("x"));
    TXsdElement* kept = Leaf(document, "Kept", QStringLiteral("v"));
    // Marked absent but not made optional, so it is still written.
    kept->FAbsent = true;
    TXsdElement* empty = Leaf(document, "Empty", QString());
    // No factory knows this code, so the element has no value and is written as an empty pair of
    // tags.
    auto* noValue = new TXsdElement(document, QStringLiteral("NoValue"), 12345);
    TXsdElement* one = Leaf(document, "One", QStringLiteral("1"));
    TXsdAttribute* optional = one->AddAttribute(QStringLiteral("opt"), 2);
    // An optional absent attribute writes nothing, but the space before it remains, hence "<One >"
    // and the double space between a and c in Three.
    optional->FAbsent = true;
    TXsdElement* three = Leaf(document, "Three", QString());
    three->AddAttribute(QStringLiteral("a"), 2)->FSimpleValue->SetText(QStringLiteral("1"));
    three->AddAttribute(QStringLiteral("b"), 2)->FAbsent = true;
    three->AddAttribute(QStringLiteral("c"), 2)->FSimpleValue->SetText(QStringLiteral("3"));
    TXsdAttribute* required = three->AddAttribute(QStringLiteral("d"), 2);
    required->FAbsent = true;
    // A required attribute is written even when absent, with an empty value.
    required->FRequired = true;
    // Once an element has child elements its own text is not written.
    TXsdElement* parent = Leaf(document, "Parent", QStringLiteral("ignored"));
    Leaf(parent, "Inner", QStringLiteral("i"));
    auto* wrapped = new TXsdElementsList(document, QStringLiteral("W"));
    // With the wrapper switched on, the list writes its own tags even without rows. The list named
    // Bare keeps the default and leaves no trace.
    wrapped->FNoWrapper = false;
    new TXsdElementsList(document, QStringLiteral("Bare"));
    (void)empty;
    (void)noValue;

    const QList<QByteArray> expected = {
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
        "<Root>",
        "<Kept>v</Kept>",
        "<Empty></Empty>",
        "<NoValue></NoValue>",
        "<One >1</One>",
        "<Three a=\"1\"  c=\"3\" d=\"\"></Three>",
        "<Parent>",
        "<Inner>i</Inner>",
        "</Parent>",
        "<W>",
        "</W>",
        "</Root>",
    };
    EXPECT_EQ(Lines(document), expected);

    // Written on their own, the attributes carry no leading space, so the separator comes from the
    // element.
    TXsdLines alone;
    optional->WriteXml(alone);
    required->WriteXml(alone);
    EXPECT_EQ(alone.ToList(), QList<QByteArray>{"d=\"\""});
}

TEST(XsdWriter, DataNeverBecomesMarkup)
{
    // CR, LF and tab become character references, because a parser would otherwise normalize them
    // and change the data. The bell character is dropped, as XML 1.0 has no way to hold it. The
    // emoji is a surrogate pair in QString and must come out as a single four-byte sequence.
    struct Case {
        const char* text;
        const char* written;
    } cases[] = {
        {"a&b", "a&amp;b"},
        {"</V><Evil>", "&lt;/V&gt;&lt;Evil&gt;"},
        {"it's \"q\"", "it&apos;s &quot;q&quot;"},
        {"line\r\nbreak", "line&#13;&#10;break"},
        {"tab\there", "tab&#9;here"},
        {"bell\x07", "bell"},
        {"ł", "\xC5\x82"},
        {"😀", "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Xsd::XmlValueUtf8(QString::fromUtf8(c.text)), QByteArray(c.written)) << c.text;
}

TEST(XsdWriter, RowsStandBetweenTheirNeighbours)
{
    TTestStructure binding;
    TXsdDocument* document = binding.Build();
    Leaf(document, "Before", QStringLiteral("b"));
    auto* rows = new TXsdElementsList(document, QStringLiteral("Row"));
    Leaf(document, "After", QStringLiteral("a"));
    // The row is added after the element that follows the list, yet it must appear at the list's
    // place, not at the end of the document.
    Leaf(new TXsdElement(rows, rows->FName, 0), "X", QStringLiteral("1"));
    const QList<QByteArray> expected = {"<?xml version=\"1.0\" encoding=\"utf-8\"?>", "<Root>", "<Before>b</Before>",
                                        "<Row>", "<X>1</X>", "</Row>", "<After>a</After>", "</Root>"};
    EXPECT_EQ(Lines(document), expected);
}

// A list of thousands of rows: every row in its place.
TEST(XsdWriter, RowsOfALargeListStandInTheirOrder)
{
    TTestStructure binding;
    TXsdDocument* document = binding.Build();
    auto* rows = new TXsdElementsList(document, QStringLiteral("Wiersz"));
    QList<QByteArray> expected = {"<?xml version=\"1.0\" encoding=\"utf-8\"?>", "<Root>"};
    for (int i = 1; i <= 5000; ++i) {
        auto* row = new TXsdElement(rows, rows->FName, 0);
        Leaf(row, "Lp", QString::number(i), 7);
        // Every third row gets an extra child, so the rows differ in length and a misplaced one
        // shifts the comparison. Row 3 adds "<Uwagi>&lt;3&gt;</Uwagi>".
        if (i % 3 == 0)
            Leaf(row, "Uwagi", QStringLiteral("<%1>").arg(i));
        expected << "<Wiersz>" << "<Lp>" + QByteArray::number(i) + "</Lp>";
        if (i % 3 == 0)
            expected << "<Uwagi>&lt;" + QByteArray::number(i) + "&gt;</Uwagi>";
        expected << "</Wiersz>";
    }
    expected << "</Root>";
    EXPECT_EQ(Lines(document), expected);
}

// Run under AddressSanitizer this shows that building, filling, trimming and destroying a
// large document frees every node and value exactly once.
TEST(XsdWriter, TenThousandRows)
{
    // Declared outside the block so that the whole tree is destroyed before the lines are checked.
    QList<QByteArray> lines;
    {
        TTestStructure binding;
        TXsdDocument* document = binding.Build();
        auto* rows = new TXsdElementsList(document, QStringLiteral("Wiersz"));
        for (int i = 1; i <= 10000; ++i) {
            auto* row = new TXsdElement(rows, rows->FName, 0);
            // Needed here because DeleteItem acts on registered items only; the constructor alone
            // would make the row just a child.
            rows->AddItem(row);
            Leaf(row, "Lp", QString::number(i), 7);
            Leaf(row, "Kwota", QStringLiteral("%1.5").arg(i), 3);
            Leaf(row, "Data", QStringLiteral("2019-01-31"), 4);
            // Added after the child elements, yet it belongs in the row's opening tag.
            row->AddAttribute(QStringLiteral("typ"), 1)->FSimpleValue->SetText(QStringLiteral("G"));
        }
        // Each removal moves the next row to index 0, so a hundred rounds remove rows 1 to 100 and
        // leave 101 in front.
        for (int i = 0; i < 100; ++i)
            rows->DeleteItem(rows->GetItem(0));
        lines = Lines(document);
        EXPECT_EQ(rows->GetItemCount(), 9900);
    }
    // The declaration and the two root tags make 3 lines. Each of the 9900 remaining rows has 5:
    // its opening tag, three children and its closing tag, 49503 in all.
    EXPECT_EQ(lines.size(), 3 + 9900 * 5);
    EXPECT_EQ(lines[2], QByteArray("<Wiersz typ=\"G\">"));
    EXPECT_EQ(lines[3], QByteArray("<Lp>101</Lp>"));
}

} // namespace
