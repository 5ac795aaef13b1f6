#include "examplemodel.h"

#include "datacore/basicobjectlist.h"
#include "datacore/blobproperty.h"
#include "datacore/dataserverlink.h"
#include "datacore/doubleproperty.h"
#include "datacore/objectproperty.h"
#include "datacore/textproperty.h"
#include "datacore/varcharproperty.h"
#include "datacore/xmlnodes_p.h"
#include "foundation/xmlutils.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Examplemodel;

namespace {

// The worked example: object 12 ("A & B", part 3), part 3 ("x"), one item 40 of the list.
std::unique_ptr<TExampleObject> MakeExample()
{
    auto object = std::make_unique<TExampleObject>();
    object->SetId(12);
    object->Name.SetValue(QStringLiteral("A & B"));
    object->PartId.SetValue(3);
    object->Part->SetId(3);
    object->Part->Label.SetValue(QStringLiteral("x"));
    TExampleItem* item = object->Items->AddNewTyped();
    item->SetId(40);
    item->OwnerId.SetValue(12);
    item->Text.SetValue(QStringLiteral("y"));
    return object;
}

QByteArray WriteText(const TBasicDataObject& object, bool standalone, bool full)
{
    QList<QByteArray> lines;
    object.WriteXml(lines, standalone, full);
    return Datacore::JoinXmlLines(lines);
}

const char* const FullExample =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<object type=\"5\" id=\"12\">\r\n"
    "<record accessmode=\"1\" type=\"5\" id=\"12\" inserted=\"0\" deleted=\"0\" selected=\"0\" referential=\"0\" linkcolumn=\"0\" >\r\n"
    "<fld column=\"10\" value=\"A &amp; B\" type=\"6\" />\r\n"
    "<fld column=\"11\" value=\"3\" type=\"3\" />\r\n"
    "<record accessmode=\"1\" type=\"6\" id=\"3\" inserted=\"0\" deleted=\"0\" selected=\"0\" referential=\"0\" linkcolumn=\"11\" >\r\n"
    "<fld column=\"20\" value=\"x\" type=\"6\" />\r\n"
    "</record>\r\n"
    "<record listcount=\"1\" type=\"7\" linkcolumn=\"30\" parenttypecolumn=\"0\" >\r\n"
    "<record accessmode=\"1\" type=\"7\" id=\"40\" inserted=\"0\" deleted=\"0\" selected=\"0\" referential=\"0\" linkcolumn=\"0\" >\r\n"
    "<fld column=\"30\" value=\"12\" type=\"3\" />\r\n"
    "<fld column=\"31\" value=\"y\" type=\"6\" />\r\n"
    "</record>\r\n"
    "</record>\r\n"
    "</record>\r\n"
    "</object>";

const char* const ShortExample =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<object type=\"5\" id=\"12\">\r\n"
    "<record accessmode=\"1\" type=\"5\" id=\"12\" inserted=\"0\" deleted=\"0\" selected=\"0\" >\r\n"
    "<fld column=\"10\" value=\"A &amp; B\" />\r\n"
    "<fld column=\"11\" value=\"3\" />\r\n"
    "<record accessmode=\"1\" type=\"6\" id=\"3\" inserted=\"0\" deleted=\"0\" selected=\"0\" >\r\n"
    "<fld column=\"20\" value=\"x\" />\r\n"
    "</record>\r\n"
    "<record listcount=\"1\" >\r\n"
    "<record accessmode=\"1\" type=\"7\" id=\"40\" inserted=\"0\" deleted=\"0\" selected=\"0\" >\r\n"
    "<fld column=\"30\" value=\"12\" />\r\n"
    "<fld column=\"31\" value=\"y\" />\r\n"
    "</record>\r\n"
    "</record>\r\n"
    "</record>\r\n"
    "</object>";

class ObjectXml : public ::testing::Test {
protected:
    void SetUp() override { UseExampleFactory(); }
    TFakeServer Server;
};

} // namespace

TEST_F(ObjectXml, WritesTheWorkedFullExampleByteForByte)
{
    const QByteArray text = WriteText(*MakeExample(), false, true);
    EXPECT_EQ(text, QByteArray(FullExample));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("example.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    EXPECT_EQ(QProcess::execute(xmllint, {QStringLiteral("--noout"), path}), 0);
}

TEST_F(ObjectXml, WritesTheShortVariantWithoutLinkAndTypeAttributes)
{
    EXPECT_EQ(WriteText(*MakeExample(), false, false), QByteArray(ShortExample));
}

TEST_F(ObjectXml, TheUsersTagStartsAt0AndIsNeverWritten)
{
    auto object = MakeExample();
    EXPECT_EQ(object->GetTag(), 0u);
    EXPECT_EQ(object->Items->GetTypedItem(0)->GetTag(), 0u);
    object->SetTag(8);
    object->Part->SetTag(3);
    object->Items->GetTypedItem(0)->SetTag(0xFFFFFFFFu);
    EXPECT_EQ(object->GetTag(), 8u);
    EXPECT_EQ(WriteText(*object, false, true), QByteArray(FullExample));
    EXPECT_EQ(WriteText(*object, false, false), QByteArray(ShortExample));
}

TEST_F(ObjectXml, SubObjectGetsItsOwnWrapperOnlyWhenStandalone)
{
    auto object = MakeExample();
    const QByteArray embedded = WriteText(*object->Part, false, false);
    EXPECT_FALSE(embedded.contains("<?xml"));
    EXPECT_TRUE(embedded.startsWith("<record accessmode=\"1\" type=\"6\""));
    const QByteArray standalone = WriteText(*object->Part, true, false);
    EXPECT_TRUE(standalone.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<object type=\"6\" id=\"3\">\r\n"));
    EXPECT_TRUE(standalone.endsWith("</record>\r\n</object>"));
}

TEST_F(ObjectXml, ReadsTheFullFormIntoAGenericTree)
{
    TBasicDataObject generic(0, nullptr, 0, false);
    ASSERT_TRUE(generic.ReadXmlText(FullExample));
    EXPECT_EQ(generic.GetTypeId(), 5);
    EXPECT_EQ(generic.GetId(), 12u);
    EXPECT_FALSE(generic.IsReadOnly());
    ASSERT_EQ(generic.GetPropertyCount(), 2u);
    EXPECT_EQ(generic.GetPropertyByColumn(10)->AsString(), QStringLiteral("A & B"));
    EXPECT_EQ(generic.GetPropertyByColumn(10)->GetTypeCode(), 6);
    EXPECT_EQ(generic.GetPropertyByColumn(11)->AsString(), QStringLiteral("3"));
    ASSERT_EQ(generic.GetSubObjectCount(), 2u);
    TBasicDataObject* part = generic.GetSubObject(0);
    EXPECT_EQ(part->GetTypeId(), 6);
    EXPECT_EQ(part->GetLinkColumn(), 11);
    EXPECT_EQ(part->GetPropertyByColumn(20)->AsString(), QStringLiteral("x"));
    auto* list = dynamic_cast<TBasicObjectList*>(generic.GetSubObject(1));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetTypeId(), 7);
    EXPECT_EQ(list->GetLinkColumn(), 30);
    ASSERT_EQ(list->GetCount(), 1u);
    EXPECT_EQ(list->GetItem(0)->GetId(), 40u);
    EXPECT_EQ(list->GetItem(0)->GetPropertyByColumn(31)->AsString(), QStringLiteral("y"));
    // What was read writes back the same document.
    EXPECT_EQ(WriteText(generic, false, true), QByteArray(FullExample));
}

TEST_F(ObjectXml, ShortFormGivesNoPropertiesToTheReader)
{
    TExampleObject object;
    object.SetId(12);
    object.Name.SetValue(QStringLiteral("n"));
    // Without its list: a short list record has no type, which the reader needs.
    object.RemoveSubObject(object.Items);
    std::unique_ptr<TBasicDataObject> items(object.Items);
    TBasicDataObject generic(0, nullptr, 0, false);
    ASSERT_TRUE(generic.ReadXmlText(WriteText(object, false, false)));
    EXPECT_EQ(generic.GetTypeId(), 5);
    EXPECT_EQ(generic.GetId(), 12u);
    EXPECT_EQ(generic.GetPropertyCount(), 0u);
    EXPECT_FALSE(TBasicDataObject(0, nullptr, 0, false).ReadXmlText(ShortExample));
}

TEST_F(ObjectXml, ReaderTakesPlainRecordsBeforeListRecordsOnly)
{
    const char* plain = "<record type=\"6\" id=\"1\" linkcolumn=\"11\" ></record>";
    const char* list = "<record listcount=\"0\" type=\"7\" linkcolumn=\"30\" ></record>";
    struct Case {
        const char* name;
        QByteArray records;
        unsigned plains;
        unsigned lists;
    } cases[] = {
        {"list then plain", QByteArray(list) + plain, 0, 1},
        {"plain, plain, list", QByteArray(plain) + plain + list, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBasicDataObject generic(0, nullptr, 0, false);
        ASSERT_TRUE(generic.ReadXmlText("<object><record type=\"5\" id=\"1\">" + c.records + "</record></object>"));
        unsigned plains = 0;
        unsigned lists = 0;
        for (unsigned i = 0; i < generic.GetSubObjectCount(); ++i)
            (generic.GetSubObject(i)->IsObjectList() ? lists : plains)++;
        EXPECT_EQ(plains, c.plains);
        EXPECT_EQ(lists, c.lists);
    }
}

TEST_F(ObjectXml, ReadingAnswersFalseForBrokenDocuments)
{
    const char* cases[] = {
        "",
        "<object><record type=\"5\" id=\"1\">",          // not well-formed
        "<object></object>",                              // no record
        "<object><record id=\"1\" /></object>",           // no type
        "<object><record type=\"5\" /></object>",         // no id
        "<object><record type=\"5\" id=\"1\"><record listcount=\"1\" linkcolumn=\"3\" /></record></object>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        TBasicDataObject generic(0, nullptr, 0, false);
        EXPECT_FALSE(generic.ReadXmlText(text));
        TExampleObject object;
        EXPECT_FALSE(object.ApplyReplyText(text, false));
    }
}

TEST_F(ObjectXml, ApplyingAReplyFillsAKnownTree)
{
    TExampleObject object;
    ASSERT_TRUE(object.ApplyReplyText(ShortExample, false));
    EXPECT_EQ(object.GetId(), 12u);
    EXPECT_EQ(object.Name.GetValue(), QStringLiteral("A & B"));
    EXPECT_EQ(object.PartId.GetValue(), 3u);
    EXPECT_EQ(object.Part->GetId(), 3u);
    EXPECT_EQ(object.Part->Label.GetValue(), QStringLiteral("x"));
    ASSERT_EQ(object.Items->GetCount(), 1u);
    EXPECT_EQ(object.Items->GetTypedItem(0)->GetId(), 40u);
    EXPECT_EQ(object.Items->GetTypedItem(0)->Text.GetValue(), QStringLiteral("y"));
}

TEST_F(ObjectXml, AControlCharacterInATextDoesNotMakeTheDocumentUnreadable)
{
    // A form feed, a vertical tab or a unit separator cannot stand in XML: they are left out,
    // while Polish letters, quotes, tabs and line breaks come back as they were.
    for (const char16_t control : {u'\x01', u'\x0b', u'\x0c', u'\x1f'}) {
        std::unique_ptr<TExampleObject> written = MakeExample();
        written->Name.SetValue(QStringLiteral("Łąka \"A\"\t") + QChar(control) + QStringLiteral("sp.\r\nz o.o."));
        QList<QByteArray> lines;
        written->WriteXml(lines, true, true);
        TExampleObject read;
        ASSERT_TRUE(read.ApplyReplyText(Datacore::JoinXmlLines(lines), false)) << int(control);
        // (A one-line text keeps a line break as one blank.)
        EXPECT_EQ(read.Name.GetValue(), QStringLiteral("Łąka \"A\"\tsp. z o.o.")) << int(control);
    }
}

TEST_F(ObjectXml, ApplyingAReplyRefusesAnotherTypeAndAWrongSubRecordCount)
{
    {
        TExampleObject object;
        QByteArray text(ShortExample);
        text.replace("<object type=\"5\" id=\"12\">\r\n<record accessmode=\"1\" type=\"5\"",
                     "<object type=\"5\" id=\"12\">\r\n<record accessmode=\"1\" type=\"5 \"");
        text.replace("<record listcount=\"1\" >", "<record listcount=\"1\" type=\"7\" >");
        EXPECT_FALSE(object.ApplyReplyText(text, false));
        // ReadXml reads the same attribute as the number.
        TBasicDataObject generic(0, nullptr, 0, false);
        EXPECT_TRUE(generic.ReadXmlText(text));
        EXPECT_EQ(generic.GetTypeId(), 5);
    }
    {
        TExampleObject object;
        const QByteArray text = "<object><record type=\"5\" id=\"12\"><fld column=\"10\" value=\"kept\" />"
                                "<record type=\"6\" id=\"3\" /></record></object>";
        EXPECT_FALSE(object.ApplyReplyText(text, false));
        // Own values are applied before the sub-records are counted.
        EXPECT_EQ(object.Name.GetValue(), QStringLiteral("kept"));
    }
    {
        TExampleObject object;
        const QByteArray text = "<object><record type=\"5\" id=\"0\"><fld column=\"10\" value=\"new\" />"
                                "<record type=\"6\" id=\"3\" /></record></object>";
        const auto doc = XmlParseText(text);
        // Shallow when new: an id 0 reply ignores the sub-records, whatever their number.
        EXPECT_NO_THROW(object.ApplyReplyXml(Datacore::FirstRecordOfDocument(doc.get()), true, false));
        EXPECT_EQ(object.Name.GetValue(), QStringLiteral("new"));
        EXPECT_THROW(object.ApplyReplyXml(Datacore::FirstRecordOfDocument(doc.get()), false, false),
                     EFakeDatabaseError);
    }
}

TEST_F(ObjectXml, EntitiesAreDecodedAndReadOnlyComesFromTheAccessMode)
{
    TExampleObject object;
    const QByteArray text = "<object><record accessmode=\"0\" type=\"5\" id=\"12\" inserted=\"1\">"
                            "<fld column=\"10\" value=\"&lt;Zażółć &amp; &quot;gęślą&quot;&gt;\" />"
                            "<record type=\"6\" id=\"3\" /><record listcount=\"0\" /></record></object>";
    ASSERT_TRUE(object.ApplyReplyText(text, false));
    EXPECT_EQ(object.Name.GetValue(), QStringLiteral("<Zażółć & \"gęślą\">"));
    EXPECT_TRUE(object.IsReadOnly());
    EXPECT_TRUE(object.IsInserted());
    // A record without accessmode is read-only.
    TBasicDataObject generic(0, nullptr, 0, false);
    ASSERT_TRUE(generic.ReadXmlText("<object><record type=\"5\" id=\"1\" /></object>"));
    EXPECT_TRUE(generic.IsReadOnly());
}

TEST_F(ObjectXml, BlobValuesAreTakenWithoutEntityDecoding)
{
    // "&amp;041" decodes to "&041"; a blob's hexadecimal text is read as written ("&amp;041"),
    // its letters other than a to f standing for the digit 0.
    const QByteArray text = "<object><record type=\"9\" id=\"1\">"
                            "<fld column=\"4001\" value=\"&amp;041\" type=\"6\" />"
                            "<fld column=\"4002\" value=\"&amp;041\" type=\"11\" /></record></object>";
    TBasicDataObject known(9, nullptr, 0, false);
    TVarcharProperty name(&known, QString(), 4001);
    TBlobProperty data(&known, QByteArray(), 4002);
    ASSERT_TRUE(known.ApplyReplyText(text, false));
    TBasicDataObject generic(0, nullptr, 0, false);
    ASSERT_TRUE(generic.ReadXmlText(text));
    for (const TBasicDataObject* object : {&known, &generic}) {
        ASSERT_NE(object->GetPropertyByColumn(4002), nullptr);
        EXPECT_EQ(object->GetPropertyByColumn(4001)->AsString(), QStringLiteral("&041"));
        EXPECT_EQ(object->GetPropertyByColumn(4002)->AsString(), QStringLiteral("0A000041"));
    }
}

TEST_F(ObjectXml, MultiLineTextsAndTabsReadBackUnchanged)
{
    const QString text = QStringLiteral("pierwsza\r\ndruga\tz tabulatorem\nkoniec");
    TBasicDataObject object(Examplemodel::PartType, nullptr, 0, false);
    TTextProperty notes(&object, text, 12);
    TBasicDataObject generic(0, nullptr, 0, false);
    ASSERT_TRUE(generic.ReadXmlText(WriteText(object, false, true)));
    EXPECT_EQ(generic.GetPropertyByColumn(12)->AsString(), text);
    notes.SetValue(QString());
    ASSERT_TRUE(object.ApplyReplyText(WriteText(generic, false, false), false));
    EXPECT_EQ(notes.GetValue(), text);
}

// What the writer writes, both readers read back: an id above 2^31 (once read as 0, so that a
// saved object came back as a new one) and a double of more than 18 integer digits (once 0).
TEST_F(ObjectXml, LargeIdsAndNumbersReadBackAsWritten)
{
    struct Case {
        uint32_t id;
        double value;
    } const cases[] = {
        {4294967178u, 14989999999999998980784128.0}, {2147483648u, -1e19}, {4294967295u, 1.7976931348623157e308},
        {12, 123456789012345678.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TBasicDataObject object(Examplemodel::PartType, nullptr, 0, false);
        object.SetId(c.id);
        TDoubleProperty amount(&object, c.value, 12);
        const QByteArray text = WriteText(object, false, true);
        TBasicDataObject generic(0, nullptr, 0, false);
        ASSERT_TRUE(generic.ReadXmlText(text));
        EXPECT_EQ(generic.GetId(), c.id);
        EXPECT_EQ(WriteText(generic, false, true), text);
        TBasicDataObject applied(Examplemodel::PartType, nullptr, 0, false);
        TDoubleProperty read(&applied, 0.0, 12);
        ASSERT_TRUE(applied.ApplyReplyText(text, false));
        EXPECT_EQ(applied.GetId(), c.id);
        EXPECT_EQ(read.GetValue(), c.value);
    }
    // An id is read as every number of the form: its low 32 bits, so a negative one wraps and one
    // beyond 32 bits keeps what fits; beyond the 64-bit range it is 0.
    const std::pair<const char*, uint32_t> ids[] = {{"-118", 4294967178u},        {"4294967297", 1},
                                                    {"4294967296", 0},             {"7", 7},
                                                    {"18446744073709551621", 0}};
    for (const auto& [text, id] : ids) {
        TBasicDataObject generic(0, nullptr, 0, false);
        ASSERT_TRUE(generic.ReadXmlText(QByteArray("<object><record type=\"5\" id=\"") + text + "\" /></object>"));
        EXPECT_EQ(generic.GetId(), id) << text;
        TBasicDataObject applied(5, nullptr, 0, false);
        ASSERT_TRUE(applied.ApplyReplyText(QByteArray("<object><record type=\"5\" id=\"") + text + "\" /></object>",
                                           false));
        EXPECT_EQ(applied.GetId(), id) << text;
    }
    // A list's parent type column likewise.
    for (const auto& [text, column] : ids) {
        TBasicDataObject generic(0, nullptr, 0, false);
        ASSERT_TRUE(generic.ReadXmlText(QByteArray("<object><record type=\"5\" id=\"1\"><record listcount=\"0\" "
                                                   "type=\"7\" linkcolumn=\"30\" parenttypecolumn=\"") +
                                        text + "\" ></record></record></object>"));
        auto* list = dynamic_cast<TBasicObjectList*>(generic.GetSubObject(0));
        ASSERT_NE(list, nullptr) << text;
        EXPECT_EQ(list->GetParentTypeColumn(), column) << text;
        const QByteArray written = WriteText(generic, false, true);
        TBasicDataObject again(0, nullptr, 0, false);
        ASSERT_TRUE(again.ReadXmlText(written));
        EXPECT_EQ(WriteText(again, false, true), written) << text;
    }
}
