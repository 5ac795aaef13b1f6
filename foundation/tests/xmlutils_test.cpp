/*
 * Checks the XML reader functions against a stored reply and against documents built in memory.
 * The fixture class parses reply.xml anew for each of its tests, and those tests walk from the
 * root to a child and compare what the readers return for names, text runs and attributes. The
 * free-standing tests build their own input to probe value lengths, nested entities and malformed
 * text. Null nodes and attributes are passed on purpose, because the readers are expected to
 * answer them with an empty array.
 */
#include "foundation/xmlutils.h"

#include <QFile>

#include <libxml/tree.h>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty array, which XmlParseText turns into no document, so
// the assertion in SetUp reports it.
QByteArray Fixture(const char* name)
{
    QFile f(QStringLiteral(QM_TEST_DATA_DIR "/") + QString::fromUtf8(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Looks at direct children only and returns the first match. libxml2 keeps the prefix out of the
// node's name, so "item" finds <q:item>. A null parent gives null, which lets lookups be chained.
xmlNode* Child(xmlNode* parent, const char* name)
{
    for (xmlNode* n = parent ? parent->children : nullptr; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST name) == 0)
            return n;
    }
    return nullptr;
}

class XmlReply : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = XmlParseText(Fixture("reply.xml"));
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests use
        // root without checking it.
        ASSERT_TRUE(doc);
        root = xmlDocGetRootElement(doc.get());
        ASSERT_NE(root, nullptr);
    }
    XmlDocument doc;
    // Points into the tree that doc owns.
    xmlNode* root = nullptr;
};

TEST_F(XmlReply, ReadsElementNames)
{
    EXPECT_EQ(XmlElementName(root), QByteArray("reply"));
    EXPECT_EQ(XmlElementName(Child(root, "item")), QByteArray("q:item"));
    EXPECT_EQ(XmlElementName(nullptr), QByteArray());
}

TEST_F(XmlReply, ReadsTextContents)
{
    xmlNode* item = Child(root, "item");
    // One level of entities is decoded: the text written "&amp;lt;" reads "&lt;".
    EXPECT_EQ(XmlContentText(item, 0), QByteArray("Jan &lt; Kowalski"));
    EXPECT_EQ(XmlContentText(item, 1), QByteArray());
    EXPECT_EQ(XmlContentText(Child(root, "empty"), 0), QByteArray());
    // The index counts runs of text, and a child element ends a run.
    xmlNode* mixed = Child(root, "mixed");
    EXPECT_EQ(XmlContentText(mixed, 0), QByteArray("one"));
    EXPECT_EQ(XmlContentText(mixed, 1), QByteArray("two<three>")); // text and CDATA are one run
    EXPECT_EQ(XmlContentText(mixed, 2), QByteArray());
    EXPECT_EQ(XmlContentText(nullptr, 0), QByteArray());
}

TEST_F(XmlReply, ReadsAttributesDecodedOrRaw)
{
    xmlNode* item = Child(root, "item");
    const xmlAttr* hex = xmlHasProp(item, BAD_CAST "hex");
    const xmlAttr* note = xmlHasProp(item, BAD_CAST "note");
    const xmlAttr* utf = xmlHasProp(item, BAD_CAST "utf");
    EXPECT_EQ(XmlVariableValue(hex, false), QByteArray("0A&FF"));
    EXPECT_EQ(XmlVariableValue(hex, true), QByteArray("0A&amp;FF"));
    EXPECT_EQ(XmlVariableValue(note, false), QByteArray("a&b <c> \"d\""));
    EXPECT_EQ(XmlVariableValue(note, true), QByteArray("a&amp;b &lt;c&gt; &quot;d&quot;"));
    EXPECT_EQ(XmlVariableValue(utf, false), QByteArray("żółw"));
    EXPECT_EQ(XmlVariableValue(utf, true), QByteArray("żółw"));
    EXPECT_EQ(XmlVariableValue(xmlHasProp(root, BAD_CAST "status")), QByteArray("ok"));
    EXPECT_EQ(XmlVariableValue(nullptr, false), QByteArray());
}

TEST_F(XmlReply, ExternalEntitiesStayOutside)
{
    xmlNode* leak = Child(root, "leak");
    // The reference between the brackets adds nothing and does not split the run, so index 1 is
    // already past the end.
    EXPECT_EQ(XmlContentText(leak, 0), QByteArray("[]"));
    EXPECT_EQ(XmlContentText(leak, 1), QByteArray());
    QFile hostname(QStringLiteral("/etc/hostname"));
    if (hostname.open(QIODevice::ReadOnly)) {
        const QByteArray secret = hostname.readAll().trimmed();
        xmlChar* all = xmlNodeGetContent(root);
        const QByteArray text(reinterpret_cast<const char*>(all));
        xmlFree(all);
        // Every array contains the empty one, so an empty host name would fail the check below for
        // no reason.
        if (!secret.isEmpty()) {
            EXPECT_FALSE(text.contains(secret));
        }
    }
    // An entity the document defines itself is still read.
    EXPECT_EQ(XmlContentText(Child(root, "own"), 0), QByteArray("Firma Zażółć sp."));
    EXPECT_EQ(XmlVariableValue(xmlHasProp(Child(root, "named"), BAD_CAST "name")), QByteArray("Zażółć"));
}

TEST(Xmlutils, LongValuesComeBackWhole)
{
    const QByteArray hex = QByteArray(20000, 'A') + "&amp;" + QByteArray(20000, 'B');
    XmlDocument doc = XmlParseText("<v blob=\"" + hex + "\">" + QByteArray(10240, 'x') + "</v>");
    ASSERT_TRUE(doc);
    xmlNode* v = xmlDocGetRootElement(doc.get());
    const QByteArray decoded = XmlVariableValue(xmlHasProp(v, BAD_CAST "blob"), false);
    // 20,000 + 1 + 20,000: the five bytes of "&amp;" decode to one.
    EXPECT_EQ(decoded.size(), 40001);
    EXPECT_EQ(XmlVariableValue(xmlHasProp(v, BAD_CAST "blob"), true), hex);
    EXPECT_EQ(XmlContentText(v, 0), QByteArray(10240, 'x'));
}

TEST(Xmlutils, ValuesAroundTheSharedBufferSizeComeBackWhole)
{
    // 10,239 bytes are decoded in the readers' shared buffer, 10,240 in one of their own; a
    // value read later leaves the one read before as it was.
    for (const int size : {1, 10239, 10240, 10241}) {
        // The differing last byte shows up a value that lost its end; size 1 leaves just "y".
        const QByteArray text = QByteArray(size - 1, 'x') + 'y';
        const QByteArray name = QByteArray(size - 1, 'n') + 'e';
        XmlDocument doc = XmlParseText("<p:" + name + " xmlns:p=\"u\" a=\"" + text + "\">" + text + "<c/>&amp;</p:" +
                                       name + ">");
        ASSERT_TRUE(doc) << size;
        xmlNode* root = xmlDocGetRootElement(doc.get());
        const QByteArray content = XmlContentText(root, 0);
        const QByteArray attribute = XmlVariableValue(xmlHasProp(root, BAD_CAST "a"), false);
        const QByteArray element = XmlElementName(root);
        // Read before the earlier values are compared, so that a value still lying in the shared
        // buffer would be seen overwritten.
        EXPECT_EQ(XmlContentText(root, 1), QByteArray("&")) << size;
        EXPECT_EQ(content, text) << size;
        EXPECT_EQ(attribute, text) << size;
        EXPECT_EQ(element, "p:" + name) << size;
    }
}

TEST(Xmlutils, NestedEntitiesDoNotMultiply)
{
    // Either the parser refuses the document or the reader expands one level only.
    XmlDocument doc = XmlParseText("<!DOCTYPE b [<!ENTITY a \"xxxxxxxxxx\"><!ENTITY b \"&a;&a;&a;&a;&a;\">"
                                   "<!ENTITY c \"&b;&b;&b;&b;&b;\">]><b>&c;</b>");
    if (doc) {
        // Full expansion would give 5 * 5 * 10 = 250 characters; one level gives the five
        // references written in c.
        EXPECT_EQ(XmlContentText(xmlDocGetRootElement(doc.get()), 0), QByteArray("&b;&b;&b;&b;&b;"));
    }
}

TEST(Xmlutils, MalformedTextGivesNoDocument)
{
    EXPECT_FALSE(XmlParseText("<a><b></a>"));
    EXPECT_FALSE(XmlParseText(""));
}

} // namespace
