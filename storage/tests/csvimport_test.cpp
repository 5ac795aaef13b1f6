/*
 * Checks the server's CSV import over a store in memory: which customers a request leaves there,
 * what count it returns and which number it throws when it refuses. A test takes the usual fields
 * from Request, alters or appends some, and hands them to Import, which sends them through request
 * lines and the server's reader before the import runs. The store carries over from one import to
 * the next within a test, so cases that need a new start call Reset, and refusals are checked
 * against the number of objects held before.
 */
#include "csvmodel.h"
#include "dbservertexts.h"

#include "foundation/guiglossa.h"
#include "foundation/textmorphlib.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "storage/csvimport.h"
#include "storage/globalcontainer.h"
#include "storage/postarray.h"
#include "storage/request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace Csvmodel {

namespace {

// One request field; a null Value still sends the field, which matters where its presence alone is
// the setting.
struct TField {
    const char* Name;
    QString Value;
};

class CsvImport : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
    }
    void SetUp() override { UseCsvModel(); }

    // Sends the fields the way the data-access client does (request lines, parsed back by
    // the server's reader) and runs the import: the count stored, or the failure code.
    std::optional<uint32_t> Import(const std::vector<TField>& fields, uint32_t* failure = nullptr)
    {
        Network::TRequest request;
        for (const TField& field : fields)
            request.Add(field.Name, field.Value);
        QList<QByteArray> lines;
        request.WriteToStrings(lines, 0);
        Network::TPostArray post;
        post.LoadFromStrings(lines);
        Network::TCsvImportHooks hooks;
        try {
            return Network::DoCsvImport(post, *Store, hooks);
        } catch (uint32_t code) {
            // Written only when the import is refused; after a success the caller's variable keeps
            // its value.
            if (failure)
                *failure = code;
            return std::nullopt;
        }
    }

    // The usual request: customers, columns name;VAT id, ";" as separator, the mode given.
    std::vector<TField> Request(const QString& csv, int mode = 2, const QString& columns = QStringLiteral("2301;2303"))
    {
        // Tests alter these entries by position: 0 is the type, 1 the columns, 2 the separator,
        // and the data comes last. Keep the order, and append further fields at the end.
        return {{"objecttype", QString::number(CustomerType)},
                {"columns", columns},
                {"csvfieldseparator", QStringLiteral(";")},
                {"csvimportmode", QString::number(mode)},
                {"csvdata", csv}};
    }

    // For imports that have to fail: one that succeeds is reported as a test failure and gives 0.
    uint32_t FailureOf(const std::vector<TField>& fields)
    {
        uint32_t failure = 0;
        EXPECT_FALSE(Import(fields, &failure).has_value());
        return failure;
    }

    unsigned StoredCount() { return Store->FindContainer(CustomerType)->Count(); }

    // Destroys the old store, so customers taken from it may no longer be used, and Store has to
    // be pointed at the new one.
    void Reset()
    {
        Owned = std::make_unique<TCsvStore>();
        Store = Owned.get();
    }

    // Declared before Store, whose initial value is read from it.
    std::unique_ptr<TCsvStore> Owned = std::make_unique<TCsvStore>();
    TCsvStore* Store = Owned.get();
};

// Builds records such as "Firma 0;1000000000". Without the last break, a text of n records holds n
// - 1 line breaks, which is what the limit test turns on.
QString Lines(int count, bool lastBreak = true)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QStringLiteral("Firma %1;%2").arg(i).arg(1000000000 + i);
        if (i + 1 < count || lastBreak)
            text += QStringLiteral("\r\n");
    }
    return text;
}

TEST_F(CsvImport, AddsNewAndSkipsListedDuplicates)
{
    Store->AddListed(QStringLiteral("ABC"), QStringLiteral("1234567890"));
    // The header is skipped, ABC is already listed and mode 2 leaves it alone, so only XYZ counts,
    // even with an empty VAT id.
    auto fields = Request(QStringLiteral("Nazwa;NIP\r\nABC;1234567890\r\nXYZ;\r\n"));
    fields.push_back({"csvincludesheaders", QString()});
    EXPECT_EQ(Import(fields), 1u);
    EXPECT_EQ(Store->ListedNames(), (std::vector<QString>{QStringLiteral("ABC"), QStringLiteral("XYZ")}));
}

TEST_F(CsvImport, AcceptsAtMost5000Lines)
{
    // The limit is on line breaks. 5000 records with a final break have 5000 and pass; 5001
    // records without one also have 5000 and pass; 5001 with a final break are refused.
    EXPECT_EQ(Import(Request(Lines(5000))), 5000u);
    EXPECT_EQ(Import(Request(Lines(5001, false), 1)), 5001u);

    const unsigned before = StoredCount();
    // Mode 1 replaces the listed customers, so the refusal has to come before anything is removed.
    EXPECT_EQ(FailureOf(Request(Lines(5001), 1)), 27u);
    EXPECT_EQ(StoredCount(), before);

    DbserverTexts::Install();
    const QString message = QDX_LngStrW("DBSERVER", "ERROR_CSV_TO_MANY_IMPORT_LINES", QStringLiteral("5000"));
    EXPECT_TRUE(message.contains(QStringLiteral("(5000)"))) << message.toStdString();
}

TEST_F(CsvImport, HeaderRecordIsSkippedWhateverItHolds)
{
    // The first line is dropped whether it looks like a record or is empty; an empty one is not
    // passed over as a blank line with Firma B then taken for the header.
    for (const QString& first : {QStringLiteral("Firma A;111"), QString()}) {
        auto fields = Request(first + QStringLiteral("\r\nFirma B;222\r\n"), 1);
        // Sent with "no", the field still means that there is a header: its presence counts, not
        // its value.
        fields.push_back({"csvincludesheaders", QStringLiteral("no")});
        Reset();
        EXPECT_EQ(Import(fields), 1u) << first.toStdString();
        EXPECT_EQ(Store->ListedNames(), std::vector<QString>{QStringLiteral("Firma B")});
    }
}

TEST_F(CsvImport, BlankLinesAreSkippedAndShortRecordsFailBeforeStoring)
{
    EXPECT_EQ(Import(Request(QStringLiteral("A;1\r\n\r\nB;2"))), 2u);
    // D has one value for two columns. C before it is complete but is not stored either, because
    // the whole text is checked first.
    EXPECT_EQ(FailureOf(Request(QStringLiteral("C;3\r\nD\r\n"))), 25u);
    EXPECT_EQ(StoredCount(), 2u);
}

TEST_F(CsvImport, QuotedValuesMaySpanLines)
{
    // Inside quotes a doubled quote is one quote, and CR LF belongs to the value, so these two
    // lines are one record.
    EXPECT_EQ(Import(Request(QStringLiteral("\"Firma \"\"X\"\"\";\"ul. Długa 1\r\nKraków\"\r\n"), 2,
                             QStringLiteral("2301;2302"))),
              1u);
    TCustomer* customer = Store->Listed(QStringLiteral("Firma \"X\""));
    ASSERT_TRUE(customer);
    EXPECT_EQ(customer->Address.AsString(), QStringLiteral("ul. Długa 1\r\nKraków"));
}

TEST_F(CsvImport, AQuoteInsideAValueIsAQuoteAndAnUnclosedOneFailsBeforeStoring)
{
    // A quote opens a quoted value only at the value's start; further in, it is an ordinary
    // character.
    EXPECT_EQ(Import(Request(QStringLiteral("PHU \"Kowal\" sp. j.;111\r\n"))), 1u);
    EXPECT_TRUE(Store->Listed(QStringLiteral("PHU \"Kowal\" sp. j.")));

    // One typo in a VAT id would otherwise swallow the rest of the file into one value.
    Store->AddListed(QStringLiteral("Stary A"));
    const unsigned before = StoredCount();
    // The quote before 111 is never closed. Mode 1 would replace the list, so the old customer
    // still being there shows that the check came before any change.
    EXPECT_EQ(FailureOf(Request(QStringLiteral("Nowa;\"111\r\nDruga;222\r\nTrzecia;333\r\n"), 1)), 25u);
    EXPECT_EQ(StoredCount(), before);
    EXPECT_TRUE(Store->Listed(QStringLiteral("Stary A")));
}

TEST_F(CsvImport, AnUpdateTakesEveryValueOfTheRecord)
{
    // The record replaces the stored values whole: a column the file does not carry takes the
    // value a new record has.
    for (int mode : {3, 4}) {
        Reset();
        const uint32_t id = Store->AddListed(QStringLiteral("Kowalski"), QStringLiteral("1111111111"));
        EXPECT_EQ(Import(Request(QStringLiteral("Kowalski;ul. Nowa 5\r\n"), mode, QStringLiteral("2301;2302"))), 1u);
        TCustomer* customer = Store->Listed(QStringLiteral("Kowalski"));
        ASSERT_TRUE(customer);
        // Both modes change the stored object in place, so its id stays.
        EXPECT_EQ(customer->GetId(), id);
        EXPECT_EQ(customer->Address.AsString(), QStringLiteral("ul. Nowa 5"));
        // The file has no VAT id column, so 1111111111 gives way to what a new customer holds.
        EXPECT_EQ(customer->VatId.AsString(), TCustomer().VatId.AsString()) << mode;
        EXPECT_EQ(StoredCount(), 1u) << mode;
    }
}

TEST_F(CsvImport, ConvertsNumbersAndDatesBySettings)
{
    struct Case {
        const char* Name;
        QString Decimal;
        QString DateFormat;
        QString Amount;
        QString Date;
        double ExpectedAmount;
        QString ExpectedDate;
    };
    // An empty decimal setting reads a comma and an empty date format reads year-month-day. The
    // format's letters may be in either case, and a point is still understood when the comma is
    // set.
    const Case cases[] = {
        {"default comma", QString(), QString(), QStringLiteral("12,50"), QStringLiteral("2019-05-07"), 12.5,
         QStringLiteral("2019-05-07")},
        {"point kept", QStringLiteral("."), QStringLiteral("DD.MM.YYYY"), QStringLiteral("12.50"),
         QStringLiteral("07.05.2019"), 12.5, QStringLiteral("2019-05-07")},
        {"compact date", QStringLiteral(","), QStringLiteral("yyyymmdd"), QStringLiteral("1234,5"),
         QStringLiteral("20190507"), 1234.5, QStringLiteral("2019-05-07")},
        {"point under comma setting", QStringLiteral(","), QString(), QStringLiteral("12.50"), QString(), 12.5,
         QStringLiteral("")},
    };
    for (const Case& c : cases) {
        Reset();
        auto fields = Request(QStringLiteral("Firma|") + c.Amount + QLatin1Char('|') + c.Date, 1,
                              QStringLiteral("2301;2304;2305"));
        // Entry 2 is the field separator; it has to match the bar that joins the record above.
        fields[2].Value = QStringLiteral("|");
        fields.push_back({"csvdecimalseparator", c.Decimal});
        fields.push_back({"csvdateformat", c.DateFormat});
        ASSERT_EQ(Import(fields), 1u) << c.Name;
        TCustomer* customer = Store->Listed(QStringLiteral("Firma"));
        ASSERT_TRUE(customer) << c.Name;
        EXPECT_DOUBLE_EQ(customer->Amount.GetValue(), c.ExpectedAmount) << c.Name;
        // An empty expected date means the date of a new customer.
        EXPECT_EQ(customer->Date.AsString(), c.ExpectedDate.isEmpty() ? TCustomer().Date.AsString() : c.ExpectedDate)
            << c.Name;
    }
}

TEST_F(CsvImport, TwoDigitYearIsRefusedInsteadOfGivingEmptyDates)
{
    auto fields = Request(QStringLiteral("Firma;07.05.19"), 1, QStringLiteral("2301;2305"));
    fields.push_back({"csvdateformat", QStringLiteral("DD.MM.YY")});
    // Refused because column 2305, a date, is among the columns; the same text goes through as a
    // VAT id further down.
    EXPECT_EQ(FailureOf(fields), 35u);
    EXPECT_EQ(StoredCount(), 0u);

    // Without a date column the format plays no part.
    fields[1].Value = QStringLiteral("2301;2303");
    EXPECT_EQ(Import(fields), 1u);
}

TEST_F(CsvImport, DuplicatesWithinTheFileAreStoredOnce)
{
    // Names are compared without regard to case, so FIRMA repeats Firma; the first spelling is the
    // one stored.
    EXPECT_EQ(Import(Request(QStringLiteral("Firma;\r\nFIRMA;\r\nInna;\r\n"))), 2u);
    EXPECT_EQ(Store->ListedNames(), (std::vector<QString>{QStringLiteral("Firma"), QStringLiteral("Inna")}));
}

TEST_F(CsvImport, ModesDecideWhatIsStored)
{
    struct Case {
        int Mode;
        // The count the import returns, updates and additions together.
        uint32_t Stored;
        std::vector<QString> Listed;
        QString OldVatId; // of the listed "Stara" afterwards
    };
    // Updates copy every value of the record, the name's spelling included.
    const Case cases[] = {
        {1, 2, {QStringLiteral("stara"), QStringLiteral("Nowa")}, QStringLiteral("999")},
        {2, 1, {QStringLiteral("Stara"), QStringLiteral("Usunięta"), QStringLiteral("Nowa")}, QString()},
        {3, 1, {QStringLiteral("stara"), QStringLiteral("Usunięta")}, QStringLiteral("999")},
        {4, 2, {QStringLiteral("stara"), QStringLiteral("Usunięta"), QStringLiteral("Nowa")}, QStringLiteral("999")},
        {5, 0, {QStringLiteral("Stara"), QStringLiteral("Usunięta")}, QString()},
    };
    // The store holds Stara and Usunięta; the file brings stara and Nowa. Mode 1 replaces the
    // whole list, 2 adds what is new, 3 updates what is listed, 4 does both, and 5 leaves these
    // customers as they are. In mode 4, for example, one update and one addition give 2.
    for (const Case& c : cases) {
        Reset();
        const uint32_t oldId = Store->AddListed(QStringLiteral("Stara"));
        Store->AddListed(QStringLiteral("Usunięta"));
        EXPECT_EQ(Import(Request(QStringLiteral("stara;999\r\nNowa;555\r\n"), c.Mode)), c.Stored) << c.Mode;
        EXPECT_EQ(Store->ListedNames(), c.Listed) << c.Mode;
        TCustomer* first = Store->Listed(c.Listed.front());
        ASSERT_TRUE(first) << c.Mode;
        EXPECT_EQ(first->VatId.AsString(), c.OldVatId) << c.Mode;
        // Updates keep the stored object; mode 1 stores it anew.
        EXPECT_EQ(first->GetId() == oldId, c.Mode != 1) << c.Mode;
    }
}

TEST_F(CsvImport, RefusesBadRequestsWithoutStoring)
{
    Store->AddListed(QStringLiteral("Stara"));
    struct Case {
        const char* Name;
        std::vector<TField> Fields;
        uint32_t Failure;
    };
    const QString csv = QStringLiteral("Nowa;1\r\n");
    std::vector<TField> noData = Request(csv);
    // Fields are removed by their place in Request's list: the data is last, the columns second
    // and the type first.
    noData.pop_back();
    std::vector<TField> noColumns = Request(csv);
    noColumns.erase(noColumns.begin() + 1);
    std::vector<TField> noType = Request(csv);
    noType.erase(noType.begin());
    std::vector<TField> unknownType = Request(csv);
    unknownType[0].Value = QStringLiteral("999");
    // This type has a table but no directory, which is refused with another number than a type
    // without a table.
    std::vector<TField> plainType = Request(csv, 2, QStringLiteral("2361"));
    plainType[0].Value = QString::number(PlainType);
    const Case cases[] = {
        {"no csvdata", noData, 7},
        {"no columns", noColumns, 7},
        {"no objecttype", noType, 7},
        {"no table", unknownType, 5},
        {"no directory", plainType, 15},
        {"unique column left out", Request(csv, 2, QStringLiteral("2303;2302")), 24},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FailureOf(c.Fields), c.Failure) << c.Name;
        // Counts customers for the other types as well: Stara alone has to remain.
        EXPECT_EQ(StoredCount(), 1u) << c.Name;
    }
}

TEST_F(CsvImport, ColumnsTheTypeLacksAreReadAndIgnored)
{
    // Column 4000 still takes up its place in the record: x is read for it, and the 1 after it
    // reaches the VAT id.
    EXPECT_EQ(Import(Request(QStringLiteral("Firma;x;1\r\n"), 2, QStringLiteral("2301;4000;2303"))), 1u);
    ASSERT_TRUE(Store->Listed(QStringLiteral("Firma")));
    EXPECT_EQ(Store->Listed(QStringLiteral("Firma"))->VatId.AsString(), QStringLiteral("1"));
}

} // namespace

} // namespace Csvmodel
