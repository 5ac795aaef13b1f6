// The converter over the real libbillvault.so and an Ordwell database of one month with a
// document of each kind the import treats apart.
#include "fvimporttest.h"

#include "foundation/numbers.h"
#include "invoices/import/fvtoqmconverter.h"
#include "ledger/model/customer.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "platform/os/exception.h"

#include <QStringList>

namespace {

using Qmdataspace::TBookItem;
using Qmdataspace::TBookItemsList;

QString ConverterDate(TDateTime value)
{
    return double(value) == 0.0 ? QStringLiteral("-") : DateToDBStr(value);
}

QString ConverterAmount(Currency value)
{
    return CurrToDisplayStr(value, 2, false, false);
}

// One entry as a line: number | event date | description | amount | account | contractor |
// not in the book | VAT: outside, qualification, VAT date, issue date, sale date, reception
// date | rate lines "rate:net/vat/gross".
QString ConverterEntry(const TBookItem& item)
{
    const Qmdataspace::TCustomer* customer = item.GetCustomer();
    const QString contractor = item.UndefinedCustomer.GetValue()
                                   ? QStringLiteral("(none)")
                                   : customer->Name.GetValue() + u'/' + customer->Address.GetValue() + u'/' +
                                         customer->VatId.GetValue();
    const Qmdataspace::TVatRecord* vat = item.GetVatRecord();
    QStringList lines;
    for (unsigned i = 0; i < vat->GetItems()->GetCount(); ++i) {
        const Qmdataspace::TVatItem* line = vat->GetItems()->GetTypedItem(i);
        lines << QStringLiteral("%1:%2/%3/%4")
                     .arg(line->Rate.GetValue())
                     .arg(ConverterAmount(line->Net.GetValue()), ConverterAmount(line->Vat.GetValue()),
                          ConverterAmount(line->Gross.GetValue()));
    }
    return QStringList{item.DocumentNumber.GetValue(),
                       ConverterDate(item.EventDate.GetValue()),
                       QStringLiteral("'") + item.Description.GetValue() + u'\'',
                       ConverterAmount(item.Amount.GetValue()),
                       QString::number(item.Account.GetValue()),
                       contractor,
                       item.Investment.GetValue() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                       QStringLiteral("VAT %1 q%2 %3 %4 %5 %6")
                           .arg(vat->OutsideVat.GetValue() ? QStringLiteral("off") : QStringLiteral("on"))
                           .arg(vat->Qualification.GetValue())
                           .arg(ConverterDate(vat->VatDate.GetValue()), ConverterDate(vat->IssueDate.GetValue()),
                                ConverterDate(vat->SaleDate.GetValue()),
                                ConverterDate(vat->ReceptionDate.GetValue())),
                       lines.join(u' ')}
        .join(QStringLiteral(" | "));
}

class FvToQmConverterTest : public FvImportFixture {
protected:
    // The converter as the import dialog's first showing fills it for March 2024.
    void Prepare(TFvToQmConverter& converter, TBookItemsList& items)
    {
        converter.FBeginDate = EncodeDate(2024, 3, 1);
        converter.FEndDate = EncodeDate(2024, 3, 31);
        for (int type : {1, 2, 3, 5, 7, 8, 9, 10})
            converter.FDocumentKinds.set(std::size_t(type));
        converter.FGeneralSalesAccount = 1;
        converter.FDomesticVatQualification = 1;
        converter.FICVatQualification = 4;
        converter.FExportVatQualification = 8;
        converter.FInternalAccount = 6;
        converter.FInternalVatQualification = 64;
        converter.FRRAccount = 3;
        converter.FRRVatQualification = 1024;
        converter.FCompanyFolder = ProgramFolder;
        converter.FBookItems = &items;
    }
    static QStringList Entries(const TBookItemsList& items)
    {
        QStringList rows;
        for (unsigned i = 0; i < items.GetCount(); ++i)
            if (items.GetTypedItem(i)->IsNotDeleted())
                rows << ConverterEntry(*items.GetTypedItem(i));
        return rows;
    }
};

// The library's entries wrapped: every buffer handed out and given back is counted, resets
// are counted, and a test may make one entry fail or throw.
struct TConverterLibrarySpy {
    static inline Billvault::TVaultkit_ExecuteQuery RealQuery = nullptr;
    static inline Billvault::TVaultkit_RetrieveObject RealRetrieve = nullptr;
    static inline Billvault::TVaultkit_FreeMem RealFree = nullptr;
    static inline Billvault::TVaultkit_ResetStorage RealReset = nullptr;
    static inline int Handed = 0;
    static inline int Freed = 0;
    static inline int Resets = 0;
    static inline bool FailQuery = false;
    static inline bool CorruptObjects = false;
    static inline bool ThrowOnRetrieve = false;

    static std::uint8_t Query(std::uint32_t id, PSTORLIB_QUERYPARAMS params, char** buffer, std::uint32_t* size)
    {
        if (FailQuery)
            return 0;
        const std::uint8_t ok = RealQuery(id, params, buffer, size);
        Handed += *buffer ? 1 : 0;
        return ok;
    }
    static std::uint8_t Retrieve(std::uint32_t type, std::uint32_t id, char** buffer, std::uint32_t* size,
                                 std::uint32_t mode)
    {
        if (ThrowOnRetrieve)
            throw Exception(QStringLiteral("przerwane"));
        const std::uint8_t ok = RealRetrieve(type, id, buffer, size, mode);
        Handed += *buffer ? 1 : 0;
        // A reply that is no object: the document cannot be read.
        if (CorruptObjects && *buffer && *size > 8)
            (*buffer)[1] = '!';
        return ok;
    }
    static void Free(char* buffer)
    {
        Freed += buffer ? 1 : 0;
        RealFree(buffer);
    }
    static void Reset()
    {
        ++Resets;
        RealReset();
    }
    static void Install()
    {
        RealQuery = Billvault::Vaultkit_ExecuteQuery;
        RealRetrieve = Billvault::Vaultkit_RetrieveObject;
        RealFree = Billvault::Vaultkit_FreeMem;
        RealReset = Billvault::Vaultkit_ResetStorage;
        Billvault::Vaultkit_ExecuteQuery = Query;
        Billvault::Vaultkit_RetrieveObject = Retrieve;
        Billvault::Vaultkit_FreeMem = Free;
        Billvault::Vaultkit_ResetStorage = Reset;
        Handed = Freed = Resets = 0;
        FailQuery = CorruptObjects = ThrowOnRetrieve = false;
    }
    static void Uninstall()
    {
        Billvault::Vaultkit_ExecuteQuery = RealQuery;
        Billvault::Vaultkit_RetrieveObject = RealRetrieve;
        Billvault::Vaultkit_FreeMem = RealFree;
        Billvault::Vaultkit_ResetStorage = RealReset;
    }
};

class FvToQmConverterSpyTest : public FvToQmConverterTest {
protected:
    void SetUp() override
    {
        FvToQmConverterTest::SetUp();
        TConverterLibrarySpy::Install();
    }
    void TearDown() override
    {
        TConverterLibrarySpy::Uninstall();
        FvToQmConverterTest::TearDown();
    }
    // After any pass: the ledger's model current, billvault's store emptied, every buffer back.
    void ExpectCleanExit()
    {
        EXPECT_EQ(TDataObjectFactory::GetCurrent(), Qmdataspace::GetQmDataObjectFactory());
        EXPECT_EQ(TConverterLibrarySpy::Resets, 1);
        EXPECT_EQ(Billvault::Vaultkit_ObjectExists(28, 1), 0) << "billvault's store is empty";
        EXPECT_EQ(TConverterLibrarySpy::Handed, TConverterLibrarySpy::Freed);
    }
};

TEST_F(FvToQmConverterSpyTest, ConvertsEachKindOfDocumentAsItsRulesGive)
{
    TFvToQmConverter converter;
    TBookItemsList items(nullptr);
    Prepare(converter, items);
    converter.Convert();
    const QString fixtureCustomer = QStringLiteral(
        "Zakład Usług Leśnych „Gałąź” Żaneta Ćwik & Syn <Łódź>/ul. Źródlana 7/9, 90-001 Łódź/725-000-00-17");
    const QStringList expected = {
        // Sold on the 4th: the event is the sale; the VAT date is the invoice's own; one name
        // per line, repeats kept.
        "FV 1/03/2024 | 2024-03-04 | 'Drewno bukowe Usługa cięcia Drewno bukowe ' | 260,00 | 1 | " +
            fixtureCustomer +
            " | shown | VAT on q1 2024-03-06 2024-03-05 2024-03-04 2024-03-05 | 23:210,00/48,30/258,30 "
            "8:50,00/4,00/54,00",
        // Reverse charge: 128 whatever the transaction kind.
        "FV 2/03/2024 | 2024-03-10 | 'Maszyna do cięcia ' | 1 000,00 | 1 | Odbiorca 1 spółka jawna/ul. Polna 1, "
        "00-950 Warszawa/521-001-00-00 | shown | VAT on q128 2024-03-10 2024-03-10 2024-03-10 2024-03-10 | "
        "0:1 000,00/0,00/1 000,00",
        "FW 1/03/2024 | 2024-03-12 | 'Zakup od rolnika ' | 200,00 | 6 | Odbiorca 2 spółka jawna/ul. Polna 2, "
        "00-950 Warszawa/521-002-00-00 | shown | VAT on q64 2024-03-12 2024-03-12 2024-03-12 2024-03-12 | "
        "23:200,00/46,00/246,00",
        // 100.00 EUR recalculated at 4.30; its unrecalculated twin is not taken.
        "FV 3/03/2024 | 2024-03-20 | 'Export drewna ' | 430,00 | 1 | Odbiorca 1 spółka jawna/ul. Polna 1, "
        "00-950 Warszawa/521-001-00-00 | shown | VAT on q1 2024-03-20 2024-03-20 2024-03-20 2024-03-20 | "
        "23:430,00/98,90/528,90",
        // A receipt: issue date everywhere, no sale date, outside VAT, no rate lines, nobody named.
        "R 1/03/2024 | 2024-03-18 | 'Porada ' | 123,00 | 1 | (none) | shown | VAT off q1 2024-03-18 2024-03-18 - "
        "2024-03-18 | ",
        // The RR invoice the purchaser printed; the seller's is not taken.
        "RR 1/03/2024 | 2024-03-14 | 'Pszenica ' | 300,00 | 3 | Odbiorca 1 spółka jawna/ul. Polna 1, "
        "00-950 Warszawa/521-001-00-00 | shown | VAT on q1024 2024-03-15 2024-03-15 2024-03-14 2024-03-15 | "
        "7:300,00/21,00/321,00"};
    EXPECT_EQ(Entries(items), expected);
    EXPECT_EQ(items.GetTypedItem(0)->GetTag(), 1u);
    EXPECT_EQ(items.GetTypedItem(2)->GetTag(), 8u);
    EXPECT_EQ(items.GetTypedItem(4)->GetTag(), 7u);
    EXPECT_EQ(items.GetTypedItem(5)->GetTag(), 3u);
    ExpectCleanExit();
    EXPECT_GE(TConverterLibrarySpy::Handed, 9) << "the list and the seven documents read";
}

TEST_F(FvToQmConverterSpyTest, WithoutVatDataEveryEntryIsOutsideVatWithTheFixedQualifications)
{
    TFvToQmConverter converter;
    TBookItemsList items(nullptr);
    Prepare(converter, items);
    converter.FBookIntoVat = false;
    converter.FDomesticVatQualification = 2;
    converter.FInternalVatQualification = 2;
    converter.FRRVatQualification = 2;
    converter.Convert();
    ASSERT_EQ(items.GetCount(), 6u);
    const unsigned qualifications[] = {1, 128, 64, 1, 1, 1024};
    for (unsigned i = 0; i < items.GetCount(); ++i) {
        const Qmdataspace::TVatRecord* vat = items.GetTypedItem(i)->GetVatRecord();
        EXPECT_TRUE(vat->OutsideVat.GetValue()) << i;
        EXPECT_EQ(vat->GetItems()->GetCount(), 0u) << i;
        EXPECT_EQ(vat->Qualification.GetValue(), qualifications[i]) << i;
    }
    ExpectCleanExit();
}

TEST_F(FvToQmConverterSpyTest, OnlyTheChosenKindsOfTheMonthAreListed)
{
    TFvToQmConverter converter;
    TBookItemsList items(nullptr);
    Prepare(converter, items);
    converter.FDocumentKinds.reset();
    converter.FDocumentKinds.set(8);
    converter.FDocumentKinds.set(3);
    EXPECT_EQ(FvDocumentKindsText(converter.FDocumentKinds), QStringLiteral("3;8"));
    converter.Convert();
    EXPECT_EQ(Entries(items).size(), 2);
    EXPECT_EQ(items.GetTypedItem(0)->DocumentNumber.GetValue(), QStringLiteral("FW 1/03/2024"));

    // April holds one invoice of its own.
    converter.FDocumentKinds.set(1);
    converter.FBeginDate = EncodeDate(2024, 4, 1);
    converter.FEndDate = EncodeDate(2024, 4, 30);
    TConverterLibrarySpy::Resets = 0;
    converter.Convert();
    ASSERT_EQ(items.GetActiveCount(), 1u);
    EXPECT_EQ(items.GetTypedItem(items.GetCount() - 1)->DocumentNumber.GetValue(), QStringLiteral("FV 5/04/2024"));
    ExpectCleanExit();
}

TEST_F(FvToQmConverterSpyTest, SummaryModeSumsEachGroupIntoOneEntryHiddenEntriesStayBehind)
{
    TFvToQmConverter converter;
    TBookItemsList items(nullptr);
    TBookItemsList summaries(nullptr);
    Prepare(converter, items);
    converter.FPkpirBookingMethod = 2;
    converter.Convert();
    for (unsigned i = 0; i < items.GetCount(); ++i)
        EXPECT_TRUE(items.GetTypedItem(i)->Investment.GetValue()) << "per-document entries are hidden from the book";
    // The reverse-charge invoice was not taken into the import: its entry is marked deleted.
    items.MarkDeleted(items.GetTypedItem(1));
    converter.FSummaryItems = &summaries;
    converter.AddMonthlySummaries();
    const QStringList expected = {
        "Sprzedaż 03.2024 | 2024-03-31 | 'Sprzedaż 03.2024' | 813,00 | 1 | (none) | shown | VAT off q1 2024-03-31 "
        "2024-03-31 2024-03-31 2024-03-31 | ",
        "Zakupy 03.2024 | 2024-03-31 | 'Zakupy 03.2024' | 300,00 | 3 | (none) | shown | VAT off q1 2024-03-31 "
        "2024-03-31 2024-03-31 2024-03-31 | ",
        "Zakupy 03.2024 | 2024-03-31 | 'Zakupy 03.2024' | 200,00 | 6 | (none) | shown | VAT off q1 2024-03-31 "
        "2024-03-31 2024-03-31 2024-03-31 | "};
    EXPECT_EQ(Entries(summaries), expected);

    // A group whose entries sum to 0 gets none.
    TBookItemsList more(nullptr);
    converter.FSummaryItems = &more;
    items.MarkDeleted(items.GetTypedItem(2));
    converter.AddMonthlySummaries();
    EXPECT_EQ(more.GetCount(), 2u);
    converter.FSummaryItems = nullptr;
    converter.AddMonthlySummaries();
}

TEST_F(FvToQmConverterTest, SummariesGroupAnyListsEntriesByTheDocumentTypeInTheirTags)
{
    // Entries made by hand: only the tag tells the group.
    const struct {
        unsigned Tag;
        const char* Amount;
    } entries[] = {{1, "10"}, {2, "20"}, {5, "-5"}, {7, "7"}, {9, "9"}, {10, "100"}, // general 141
                   {8, "8"},                                                     // internal
                   {3, "3"}, {3, "30"},                                          // RR 33
                   {4, "1000"}, {0, "2000"}};                                    // in no group
    TFvToQmConverter converter;
    converter.FEndDate = EncodeDate(2019, 3, 31);
    converter.FGeneralSalesAccount = 1;
    converter.FRRAccount = 3;
    converter.FInternalAccount = 2;
    TBookItemsList items(nullptr);
    for (const auto& entry : entries) {
        TBookItem* item = items.AddNewTyped();
        item->SetTag(entry.Tag);
        item->Amount.SetValue(TextToCurr(QString::fromLatin1(entry.Amount)));
    }
    TBookItemsList summaries(nullptr);
    converter.FBookItems = &items;
    converter.FSummaryItems = &summaries;
    converter.AddMonthlySummaries();
    QStringList shown;
    for (unsigned i = 0; i < summaries.GetCount(); ++i)
        shown << QStringLiteral("%1 %2 %3")
                     .arg(summaries.GetTypedItem(i)->DocumentNumber.GetValue(),
                          ConverterAmount(summaries.GetTypedItem(i)->Amount.GetValue()))
                     .arg(summaries.GetTypedItem(i)->Account.GetValue());
    EXPECT_EQ(shown, QStringList({"Sprzedaż 03.2019 141,00 1", "Zakupy 03.2019 33,00 3", "Sprzedaż 03.2019 8,00 2"}));
}

struct TConverterFailureCase {
    const char* Name;
    bool MissingFile;
    bool FailQuery;
    const char* Message; // null: no error, nothing taken
};

void PrintTo(const TConverterFailureCase& c, std::ostream* out)
{
    *out << c.Name;
}

class FvToQmConverterFailureTest : public FvToQmConverterSpyTest,
                                   public ::testing::WithParamInterface<TConverterFailureCase> {};

TEST_P(FvToQmConverterFailureTest, LeavesTheLedgerCurrentAndTheStoreEmpty)
{
    const TConverterFailureCase& c = GetParam();
    // Something loaded before, to see the reset.
    const QByteArray loaded = (ProgramFolder + QStringLiteral("/ow.dat")).toUtf8();
    Billvault::Vaultkit_SetStoragePath(loaded.constData());
    ASSERT_EQ(Billvault::Vaultkit_LoadDatabase(), 1);
    ASSERT_EQ(Billvault::Vaultkit_ObjectExists(28, 1), 1);

    TFvToQmConverter converter;
    TBookItemsList items(nullptr);
    Prepare(converter, items);
    if (c.MissingFile)
        converter.FCompanyFolder = Folder->filePath(QStringLiteral("nowhere"));
    TConverterLibrarySpy::FailQuery = c.FailQuery;
    TConverterLibrarySpy::CorruptObjects = !c.Message;
    QString message;
    try {
        converter.Convert();
    } catch (const Exception& error) {
        message = error.Message();
    }
    EXPECT_EQ(message, c.Message ? QString::fromUtf8(c.Message) : QString());
    EXPECT_EQ(items.GetCount(), 0u);
    ExpectCleanExit();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FvToQmConverterFailureTest,
    ::testing::Values(
        TConverterFailureCase{"MissingDatabase", true, false, "Nie można odczytać bazy danych programu Ordwell."},
        TConverterFailureCase{"QueryFails", false, true,
                              "Nie można poprawnie wykonać zapytania do bazy danych programu Ordwell."},
        TConverterFailureCase{"NoDocumentReadable", false, false, nullptr}),
    [](const ::testing::TestParamInfo<TConverterFailureCase>& info) { return std::string(info.param.Name); });

TEST_F(FvToQmConverterSpyTest, AnErrorWhileADocumentIsReadLeavesTheSameCleanState)
{
    TFvToQmConverter converter;
    TBookItemsList items(nullptr);
    Prepare(converter, items);
    TConverterLibrarySpy::ThrowOnRetrieve = true;
    EXPECT_THROW(converter.Convert(), Exception);
    ExpectCleanExit();
}

TEST_F(FvToQmConverterTest, ASummaryEntryIsDatedTheLastDayWithoutContractorOrVat)
{
    TFvToQmConverter converter;
    converter.FEndDate = EncodeDate(2024, 2, 29);
    TBookItemsList items(nullptr);
    TBookItem* item = items.AddNewTyped();
    converter.InitBookItem(item);
    EXPECT_EQ(ConverterEntry(*item),
              QStringLiteral(" | 2024-02-29 | '' | 0,00 | 1 | (none) | shown | VAT off q1 2024-02-29 2024-02-29 "
                             "2024-02-29 2024-02-29 | "));
}

} // namespace
