#include "billvault/api/billvault.h"
#include "billvault/api/windowclasses.h"
#include "billvault/store/dbstorage.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/storlib.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "platform/os/programfolder.h"
#include "storage/globalcontainer.h"
#include "tools/owfixture/owfixture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>

#include <gtest/gtest.h>

namespace {

using Billvaultapi::TBillvault;
using Owfixture::TOwFixtureOptions;

// A text the library handed out, released through the library.
struct TVaultText {
    char* Buffer = nullptr;
    uint32_t Size = 0;
    ~TVaultText() { Billvaultapi::Billvault().FreeMem(Buffer); }
    QByteArray Bytes() const { return Buffer ? QByteArray(Buffer, qsizetype(Size) - 1) : QByteArray(); }
};

class LibraryObject : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        Folder = new QTemporaryDir;
        // A folder name with Polish letters: the path's UTF-8 bytes name the file.
        ASSERT_TRUE(QDir(Folder->path()).mkdir(QStringLiteral("bazy Łódź")));
        PlainPath = Folder->filePath(QStringLiteral("bazy Łódź/ow.dat"));
        PackedPath = Folder->filePath(QStringLiteral("bazy Łódź/spakowana.dat"));
        Owfixture::WriteOwFixture(PlainPath, TOwFixtureOptions{4, false, "FV271MOR16_BCK"});
        Owfixture::WriteOwFixture(PackedPath, TOwFixtureOptions{6, true, "FV271MOR16_BCK"});
        Vault().InitLibrary();
    }
    static void TearDownTestSuite()
    {
        delete Folder;
        Folder = nullptr;
    }
    void TearDown() override { Billvaultapi::SetWindowClassPredicate(nullptr); }

    static TBillvault& Vault() { return Billvaultapi::Billvault(); }
    static bool Load(const QString& path)
    {
        Vault().SetStoragePath(path.toUtf8());
        return Vault().LoadDatabase();
    }
    static QString Crafted(const char* name, const QByteArray& bytes)
    {
        const QString path = Folder->filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A failure on record to see that a call leaves it alone.
    static void RecordMissingObject()
    {
        TVaultText text;
        EXPECT_FALSE(Vault().RetrieveObject(16, 999999, &text.Buffer, &text.Size, 0));
        EXPECT_EQ(Vault().GetLastError(), 14u);
    }
    static unsigned StoredCount(int type)
    {
        const Dbstorage::TGlobalContainer* table = Dbstorage::GetDBStorage()->FindContainer(type);
        return table ? table->Count() : 0;
    }

    static QTemporaryDir* Folder;
    static QString PlainPath;
    static QString PackedPath;
};

QTemporaryDir* LibraryObject::Folder = nullptr;
QString LibraryObject::PlainPath;
QString LibraryObject::PackedPath;

// The value of field `column` of the root record, or "missing"; fails on malformed XML.
QByteArray FieldOfWellFormedObject(const QByteArray& xml, uint32_t type, const char* column)
{
    xmlDocPtr document = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!document) {
        ADD_FAILURE() << "not well-formed:\n" << xml.constData();
        return "missing";
    }
    QByteArray found = "missing";
    const xmlNode* root = xmlDocGetRootElement(document);
    EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "object");
    xmlChar* rootType = xmlGetProp(root, BAD_CAST "type");
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(rootType)), QByteArray::number(type));
    xmlFree(rootType);
    for (const xmlNode* record = root->children; record; record = record->next) {
        if (record->type != XML_ELEMENT_NODE)
            continue;
        for (const xmlNode* field = record->children; field; field = field->next) {
            if (field->type != XML_ELEMENT_NODE)
                continue;
            xmlChar* number = xmlGetProp(field, BAD_CAST "column");
            if (xmlStrcmp(number, BAD_CAST column) == 0) {
                xmlChar* value = xmlGetProp(field, BAD_CAST "value");
                found = reinterpret_cast<const char*>(value);
                xmlFree(value);
            }
            xmlFree(number);
        }
        break;
    }
    xmlFreeDoc(document);
    return found;
}

TEST_F(LibraryObject, AttachRegistersTheInvoiceFactoryAndSeedsTheStore)
{
    EXPECT_TRUE(Vault().IsInitialized());
    EXPECT_EQ(TDataObjectFactory::GetCurrent(), Zoreradarod::GetFvDataObjectFactory());
    Vault().InitLibrary(); // once: again changes nothing
    EXPECT_EQ(Vault().GetCurrencyId("pln"), 1u);
    EXPECT_EQ(Vault().GetCurrencyId("EUR"), 11u);
    EXPECT_EQ(StoredCount(90), 30u);
}

TEST_F(LibraryObject, ACustomerWithPolishLettersComesBackAsWellFormedObjectXml)
{
    for (const QString& path : {PlainPath, PackedPath}) {
        ASSERT_TRUE(Load(path)) << path.toStdString();
        TVaultText text;
        ASSERT_TRUE(Vault().RetrieveObject(16, Owfixture::FixtureCustomerId, &text.Buffer, &text.Size, 0));
        ASSERT_NE(text.Buffer, nullptr);
        EXPECT_EQ(text.Size, std::strlen(text.Buffer) + 1) << "the size counts the terminating zero";
        EXPECT_TRUE(text.Bytes().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
        EXPECT_TRUE(text.Bytes().endsWith("</object>\r\n"));
        EXPECT_EQ(FieldOfWellFormedObject(text.Bytes(), 16, "422"), QByteArray(Owfixture::FixtureCustomerName));
        EXPECT_EQ(FieldOfWellFormedObject(text.Bytes(), 16, "423"), QByteArray(Owfixture::FixtureCustomerAddress));
        EXPECT_EQ(Vault().GetLastError(), 0u);
    }
    EXPECT_EQ(StoredCount(28), 6u) << "the packed store, loaded last";

    // A whole invoice tree: its data objects, parties and lines come along.
    TVaultText invoice;
    ASSERT_TRUE(Vault().RetrieveObject(28, 3, &invoice.Buffer, &invoice.Size, 0));
    EXPECT_TRUE(invoice.Bytes().contains("value=\"FV 3/2024\""));
    EXPECT_TRUE(invoice.Bytes().contains("Usługa transportowa nr 2"));
}

TEST_F(LibraryObject, RetrieveRecordsTheServersErrorAndLeavesItForAnUnknownType)
{
    ASSERT_TRUE(Load(PlainPath));
    RecordMissingObject();
    TVaultText message;
    EXPECT_TRUE(Vault().GetLastErrorMsg(&message.Buffer, &message.Size));

    char* untouched = reinterpret_cast<char*>(0x1);
    uint32_t size = 77;
    EXPECT_FALSE(Vault().RetrieveObject(12, 1, &untouched, &size, 0));
    EXPECT_FALSE(Vault().RetrieveObject(70000, 1, &untouched, &size, 0));
    EXPECT_EQ(untouched, reinterpret_cast<char*>(0x1));
    EXPECT_EQ(size, 77u);
    EXPECT_EQ(Vault().GetLastError(), 14u) << "an unknown type is refused before the guarded work";

    EXPECT_TRUE(Vault().ObjectExists(16, 1));
    EXPECT_EQ(Vault().GetLastError(), 0u) << "cleared by the call";
    EXPECT_FALSE(Vault().ObjectExists(16, 999999));
    EXPECT_EQ(Vault().GetLastError(), 0u);
    EXPECT_TRUE(Vault().DiscardObject(16, 1));
    EXPECT_FALSE(Vault().DiscardObject(12, 1));
}

TEST_F(LibraryObject, LanguagesLoadOnceAndGiveTheServersTexts)
{
    Vault().LoadLanguages();
    Vault().LoadLanguages();
    ASSERT_TRUE(Load(PlainPath));
    RecordMissingObject();
    TVaultText message;
    ASSERT_TRUE(Vault().GetLastErrorMsg(&message.Buffer, &message.Size));
    EXPECT_EQ(QString::fromUtf8(message.Bytes()), QStringLiteral("Obiekt nie istnieje."));
}

TEST_F(LibraryObject, ATemplateNamesNoLinkColumns)
{
    // An invoice has plain sub-objects and item lists; its template says what each record is,
    // but neither an object record nor a list record names a link column.
    ASSERT_TRUE(Load(PlainPath));
    TVaultText form;
    ASSERT_TRUE(Vault().GetObjectTemplate(28, &form.Buffer, &form.Size));
    const QList<QByteArray> lines = form.Bytes().split('\n');
    int objects = 0, lists = 0;
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (!line.startsWith("<record "))
            continue;
        EXPECT_FALSE(line.contains("linkcolumn")) << line.constData();
        EXPECT_FALSE(line.contains("parenttypecolumn")) << line.constData();
        if (line.startsWith("<record listcount=")) {
            ++lists;
            EXPECT_TRUE(QRegularExpression(R"(^<record listcount="\d+" type="\d+" >$)").match(line).hasMatch())
                << line.constData();
        } else {
            ++objects;
            EXPECT_TRUE(line.endsWith(" referential=\"0\" >") || line.endsWith(" referential=\"1\" >"))
                << line.constData();
        }
    }
    EXPECT_GT(objects, 1);
    EXPECT_GT(lists, 0);
}

TEST_F(LibraryObject, TemplatesAndQueriesTravelAsXml)
{
    ASSERT_TRUE(Load(PlainPath));
    TVaultText form;
    ASSERT_TRUE(Vault().GetObjectTemplate(31, &form.Buffer, &form.Size));
    EXPECT_EQ(FieldOfWellFormedObject(form.Bytes(), 31, "329"), QByteArray("1"));
    EXPECT_TRUE(form.Bytes().contains(" type=\"")) << "the template form names the field types";
    EXPECT_EQ(Vault().GetXmlObjectType(form.Bytes()), 31u);
    EXPECT_EQ(Vault().GetXmlObjectType("<object id=\"1\"/>"), 0u);
    EXPECT_EQ(Vault().GetXmlObjectType("<objekt type=\"31\"/>"), 0u);
    EXPECT_EQ(Vault().GetXmlObjectType("<object type=\"31\">"), 0u) << "not well-formed";
    char* none = nullptr;
    uint32_t size = 0;
    EXPECT_FALSE(Vault().GetObjectTemplate(12, &none, &size));

    // The item lists' queries are answered as the catalogue's are.
    const char* owner[] = {"0", "22"};
    STORLIB_QUERYPARAMS params{owner, 2};
    TVaultText payments;
    ASSERT_TRUE(Vault().ExecuteQuery(65, &params, &payments.Buffer, &payments.Size));
    EXPECT_TRUE(payments.Bytes().startsWith("<?xml"));
    EXPECT_TRUE(payments.Bytes().contains("1191"));

    TVaultText withNull;
    TVaultText withNone;
    STORLIB_QUERYPARAMS empty{owner, 0};
    EXPECT_TRUE(Vault().ExecuteQuery(95, nullptr, &withNull.Buffer, &withNull.Size));
    EXPECT_TRUE(Vault().ExecuteQuery(95, &empty, &withNone.Buffer, &withNone.Size));
    EXPECT_EQ(withNull.Bytes(), withNone.Bytes());

    TVaultText unknown;
    EXPECT_FALSE(Vault().ExecuteQuery(0, nullptr, &unknown.Buffer, &unknown.Size));
    EXPECT_EQ(Vault().GetLastError(), 22u);
}

TEST_F(LibraryObject, NextNumbersComeFromTheServersNumberingAction)
{
    RecordMissingObject();
    TVaultText number;
    EXPECT_FALSE(Vault().GetNextSeqNo(22, 45000, "FV ", "/2024", 3, &number.Buffer, &number.Size));
    EXPECT_EQ(Vault().GetLastError(), 14u) << "a type without an object type asks nothing";
    EXPECT_EQ(number.Buffer, nullptr);
    ASSERT_TRUE(Vault().GetNextSeqNo(1, 45000, "QX #M#/", "/#RRRR#", 3, &number.Buffer, &number.Size));
    EXPECT_EQ(number.Bytes(), "QX 3/001/2023");
    EXPECT_EQ(number.Size, 14u);
    TVaultText wide;
    EXPECT_FALSE(Vault().GetNextSeqNo(1, 45000, "QX ", "", 4294967295u, &wide.Buffer, &wide.Size));
    EXPECT_EQ(Vault().GetLastError(), 28u) << "a running number is never wider than 32 characters";
}

TEST_F(LibraryObject, CurrencyLookUpsFollowTheLoadedDatabase)
{
    ASSERT_TRUE(Load(PlainPath));
    EXPECT_EQ(Vault().GetCurrencyId("eur"), 2u);
    EXPECT_EQ(Vault().GetCurrencyId("HUF"), 0u);
    EXPECT_EQ(Vault().GetCurrencyId(nullptr), 0u);
    TVaultText iso;
    EXPECT_TRUE(Vault().GetCurrencyISO(3, &iso.Buffer, &iso.Size));
    EXPECT_EQ(iso.Bytes(), QByteArray("USD"));
    EXPECT_EQ(iso.Size, 4u);
    TVaultText none;
    EXPECT_TRUE(Vault().GetCurrencyISO(77, &none.Buffer, &none.Size));
    EXPECT_EQ(none.Buffer, nullptr);
    EXPECT_EQ(none.Size, 0u);
}

TEST_F(LibraryObject, AFailedLoadLeavesTheRecordAndThePreviousDatabase)
{
    const QByteArray good = Owfixture::BuildOwFixture(TOwFixtureOptions{2, false, "FV271MOR16_BCK"});
    QByteArray cut = good;
    cut.chop(5);
    const std::pair<const char*, QByteArray> damaged[] = {
        {"unknown.dat", QByteArray("FV999MOR99_BCK") + good.mid(14)},
        {"datasign.dat", QByteArray("FV300MOR17\0\0\0\0", 14) + good.mid(14)},
        {"short.dat", good.left(21)},
        {"cut.dat", cut},
    };
    ASSERT_TRUE(Load(PlainPath));
    RecordMissingObject();
    const QByteArray message = Vault().ErrorMessage();
    for (const auto& [name, bytes] : damaged) {
        EXPECT_FALSE(Load(Crafted(name, bytes))) << name;
        EXPECT_EQ(Vault().GetLastError(), 14u) << name;
        EXPECT_EQ(Vault().ErrorMessage(), message) << name;
        EXPECT_EQ(StoredCount(28), 4u) << name << ": the database loaded before answers as before";
    }
    // An empty file holds no archive to refuse: it reads nothing and the database stays.
    EXPECT_TRUE(Load(Crafted("empty.dat", QByteArray())));
    EXPECT_EQ(StoredCount(28), 4u);
    EXPECT_FALSE(Load(Folder->filePath(QStringLiteral("missing.dat"))));
    Vault().SetStoragePath(QByteArray());
    EXPECT_FALSE(Vault().LoadDatabase());
    TVaultText customer;
    EXPECT_TRUE(Vault().RetrieveObject(16, 1, &customer.Buffer, &customer.Size, 0));
}

TEST_F(LibraryObject, ResetEmptiesTheStoreStatutoryRatesIncluded)
{
    ASSERT_TRUE(Load(PlainPath));
    Dbstorage::TDBStorage* before = Dbstorage::GetDBStorage();
    Vault().ResetStorage();
    EXPECT_NE(Dbstorage::GetDBStorage(), before);
    EXPECT_EQ(Vault().GetCurrencyId("PLN"), 0u) << "the currencies come with the next load";
    EXPECT_EQ(StoredCount(90), 0u) << "the statutory rates are seeded once, at start-up";
    TVaultText gone;
    EXPECT_FALSE(Vault().RetrieveObject(16, 1, &gone.Buffer, &gone.Size, 0));
    EXPECT_EQ(Vault().GetLastError(), 14u) << "the server works on the new, empty store";

    // The path stays; a load fills the new store and the server reads it.
    ASSERT_TRUE(Vault().LoadDatabase());
    TVaultText back;
    EXPECT_TRUE(Vault().RetrieveObject(16, 1, &back.Buffer, &back.Size, 0));
    EXPECT_EQ(Vault().GetCurrencyId("USD"), 3u);
}

TEST_F(LibraryObject, WritingIsNotSupportedAndTouchesNothing)
{
    RecordMissingObject();
    STORLIB_DUPLICATIONINFO duplication{1, 2};
    STORLIB_DICTSAVEINFO dictionary{3};
    EXPECT_FALSE(Vault().StoreDatabase());
    EXPECT_EQ(Vault().InsertObject("<object type=\"16\"/>", &duplication, &dictionary), 0u);
    EXPECT_FALSE(Vault().UpdateObject("<object type=\"16\"/>", true, &duplication));
    EXPECT_FALSE(Vault().DeleteObject(16, 1));
    EXPECT_EQ(Vault().GetLastError(), 14u);
}

TEST_F(LibraryObject, OrdwellRunsWhenAWindowOfAnyOfItsClassesExists)
{
    EXPECT_FALSE(Vault().IsApplicationRunning()) << "no such window on this desktop";
    QStringList asked;
    Billvaultapi::SetWindowClassPredicate([&](const QString& name) {
        asked << name;
        return name == QStringLiteral("TFV1201ZE06");
    });
    EXPECT_TRUE(Vault().IsApplicationRunning());
    EXPECT_EQ(asked.size(), 4) << "the first present class ends the search";
    Billvaultapi::SetWindowClassPredicate([](const QString&) { return false; });
    EXPECT_FALSE(Vault().IsApplicationRunning());
    EXPECT_EQ(Billvaultapi::OrdwellWindowClasses().size(), 38);
    EXPECT_EQ(Billvaultapi::OrdwellWindowClasses().last(), QStringLiteral("TFV300MOR17"));
}

// Run under AddressSanitizer, this shows that retrieving and freeing leaks nothing.
TEST_F(LibraryObject, AThousandRetrieveAndFreeCyclesLeaveNothingBehind)
{
    ASSERT_TRUE(Load(PlainPath));
    for (int i = 0; i < 1000; ++i) {
        char* buffer = nullptr;
        uint32_t size = 0;
        ASSERT_TRUE(Vault().RetrieveObject(i % 2 ? 28 : 16, 1 + uint32_t(i % 3), &buffer, &size, 0));
        ASSERT_NE(buffer, nullptr);
        Vault().FreeMem(buffer);
    }
}

} // namespace
