// The bytes of both audit files over a varied book, held against files kept in tests/data: the
// writer and the values may be made faster, never different. A mismatch leaves the bytes
// written in the build folder for a look with diff.
#include "jpk/jpkpkpir_v2_0.h"
#include "jpkvatfixture.h"
#include "ledger/model/book.h"
#include "xml/xsdtext.h"

#include <QDir>
#include <QFile>

using namespace Qmdataspace;
using Jpktest::Day;

namespace {

// Amounts in ten-thousandths of a zloty: halves at the grosz both ways, the last digits of a
// grosz that round away, zero from either side and amounts of many digits.
const qint64 kJpkBytesRaw[] = {0,       1,         49,         50,          -49,          -50,
                               12345,   -12345,    1000000,    9999950,     -9999950,     123456789,
                               5000000, 995,       -995,       10000000000, 123456789012345, -123456789012345,
                               7,       99999999,  -1,         250,         1234567890123,    4444449};

// Contractor texts with what the writer must escape, drop, cut or keep.
const char* const kJpkBytesNames[] = {
    "Hurtownia \"Łąka\" & Syn <sp. j.>",
    "O'Neill\tTrading",
    "Zakład\r\nUsługowy",
    "",
    "   ",
    "Żółć \xF0\x9F\x98\x80 znak spoza BMP",
    "znak\x01steruj\x1F\xC4" "\\y", // a broken sequence as well
    "Bardzo długa nazwa kontrahenta, która przekracza dwieście pięćdziesiąt sześć znaków "
    "dozwolonych przez schemat dla pola znakowego, więc zostanie przycięta przez mechanizm "
    "autokorekty wartości zanim trafi do pliku kontrolnego; dopisujemy jeszcze trochę tekstu, "
    "aby na pewno przekroczyć limit długości pola.",
};

QByteArray JpkBytesGolden(const char* name)
{
    QFile file(QStringLiteral(QM_TEST_DATA_DIR "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares and, on a difference, leaves the written bytes next to the test program.
void JpkBytesExpectSame(const QByteArray& written, const char* golden)
{
    const QByteArray expected = JpkBytesGolden(golden);
    if (written == expected)
        return;
    QFile out(QStringLiteral(QM_TEST_BIN_DIR "/") + QString::fromLatin1(golden));
    if (out.open(QIODevice::WriteOnly))
        out.write(written);
    ADD_FAILURE() << golden << " differs (" << written.size() << " bytes written, " << expected.size()
                  << " expected); written to " << out.fileName().toStdString();
}

using JpkVatFileBytes = Jpktest::JpkVatTest;

TEST_F(JpkVatFileBytes, VariedBookWritesTheKeptFile)
{
    const unsigned qualifications[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048};
    const unsigned specials[] = {0, 1, 2, 4, 8, 32, 64, 128, 256, 512, 1024, 2048, 4096, 48};
    const double rates[] = {-1, 0, 5, 7, 8, 22, 23, -2};
    const int rawCount = int(std::size(kJpkBytesRaw));
    for (int n = 0; n < 96; ++n) {
        TBookItem* item = Entry(qualifications[n % std::size(qualifications)], specials[n % std::size(specials)], {});
        item->GetCustomer()->Name.SetValue(QString::fromUtf8(kJpkBytesNames[n % std::size(kJpkBytesNames)]));
        item->GetCustomer()->Address.SetValue(QString::fromUtf8(kJpkBytesNames[(n + 3) % std::size(kJpkBytesNames)]));
        if (n % 7 == 3)
            item->GetCustomer()->VatId.SetValue(QStringLiteral("PL 725-18-01-126"));
        if (n % 11 == 5)
            item->DocumentNumber.SetValue(QString());
        TVatRecord* record = item->GetVatRecord();
        record->IssueDate.SetValue(Day(2019, 6, 1 + n % 28));
        record->SaleDate.SetValue(n % 5 == 0 ? TDateTime(0) : Day(2019, 5, 1 + n % 31));
        record->ReceptionDate.SetValue(n % 6 == 0 ? TDateTime(0) : Day(2019, 6, 1 + n % 30));
        for (int line = 0; line <= n % 3; ++line) {
            TVatItem* vatItem = record->GetItems()->AddNewTyped();
            vatItem->Rate.SetValue(rates[(n + line) % std::size(rates)]);
            vatItem->Net.SetValue(Currency::FromRaw(kJpkBytesRaw[(n + line) % rawCount]));
            vatItem->Vat.SetValue(Currency::FromRaw(kJpkBytesRaw[(n * 5 + line + 1) % rawCount]));
        }
    }
    Company->Email.SetValue(QStringLiteral("biuro@laka.pl"));
    Build();
    ASSERT_GT(SalesCount(), 40);
    ASSERT_GT(PurchaseCount(), 10);
    JpkBytesExpectSame(Jpk.FDocument->FileBytes(), "kept_jpkvat.xml");
}

// A file of thousands of rows: the rows stand in their order, each written as it is on its own,
// whether its fields are held bare or made.
TEST_F(JpkVatFileBytes, ManyRowsAreWrittenInOrderAsEachAlone)
{
    constexpr int kEntries = 5000;
    for (int n = 0; n < kEntries; ++n) {
        TBookItem* item = Entry(n % 9 == 4 ? 1024 : 1, 0, {});
        item->GetCustomer()->Name.SetValue(QString::fromUtf8(kJpkBytesNames[n % std::size(kJpkBytesNames)]));
        TVatItem* vatItem = item->GetVatRecord()->GetItems()->AddNewTyped();
        vatItem->Rate.SetValue(n % 3 ? 23 : 8);
        vatItem->Net.SetValue(Currency::FromRaw(kJpkBytesRaw[n % std::size(kJpkBytesRaw)] + n));
        vatItem->Vat.SetValue(Currency::FromRaw(kJpkBytesRaw[(n + 5) % std::size(kJpkBytesRaw)]));
    }
    Build();
    ASSERT_GT(SalesCount(), 4000);
    // Some rows with their fields and amounts made, as a look at them makes them.
    for (int i = 0; i < SalesCount(); i += 37) {
        Sale(i)->NazwaKontrahenta.Get();
        Sale(i)->K_19.Get();
    }
    TXsdLines alone;
    for (int i = 0; i < SalesCount(); ++i)
        Sale(i)->WriteXml(alone);
    const QByteArray rows = alone.Text();
    const QByteArray file = Jpk.FDocument->FileBytes();
    const qsizetype from = file.indexOf("<SprzedazWiersz>");
    const qsizetype to = file.indexOf("<SprzedazCtrl>");
    ASSERT_GT(from, 0);
    EXPECT_EQ(to - from, rows.size());
    EXPECT_TRUE(file.mid(from, to - from) == rows);
    // The same bytes again from the same tree.
    EXPECT_TRUE(Jpk.FDocument->FileBytes() == file);
}

class JpkPkpirFileBytes : public Jpktest::JpkTest {
protected:
    void SetUp() override
    {
        JpkTest::SetUp();
        Book = std::make_unique<TBook>();
        Book->Year.SetValue(2019);
        for (unsigned m = 0; m < Book->GetMonths()->GetCount(); ++m)
            Book->GetMonths()->GetTypedItem(m)->Status.SetValue(msOpen);
        Params.Book = Book.get();
        Params.DateFrom = Day(2019, 1, 1);
        Params.DateTo = Day(2019, 12, 31);
        Params.TaxOfficeCode = QStringLiteral("1471");
        Params.FullName = QStringLiteral("Usługi \"Źdźbło\" & Syn");
        Params.Nip = QStringLiteral("5261040828");
        Params.City = QStringLiteral("Łódź");
        Params.Jpk = &Jpk;
        Jpk.Build();
        Collect(Jpk);
    }

    std::unique_ptr<TBook> Book;
    TJpkPkpirParams Params;
    JpkPkpir_v2_0::TJpkPkpir Jpk;
};

TEST_F(JpkPkpirFileBytes, VariedBookWritesTheKeptFile)
{
    const int rawCount = int(std::size(kJpkBytesRaw));
    for (int n = 0; n < 120; ++n) {
        const int month = 1 + n % 12;
        TBookItem* item = Book->GetMonths()->FindByMonth(month)->GetItems()->AddNewTyped();
        item->Position.SetValue(n + 1);
        item->EventDate.SetValue(Day(2019, month, 1 + n % 28));
        item->DocumentNumber.SetValue(QString::fromUtf8(kJpkBytesNames[(n + 1) % std::size(kJpkBytesNames)]));
        item->Description.SetValue(QString::fromUtf8(kJpkBytesNames[(n + 2) % std::size(kJpkBytesNames)]));
        item->GetCustomer()->Name.SetValue(QString::fromUtf8(kJpkBytesNames[n % std::size(kJpkBytesNames)]));
        item->GetCustomer()->Address.SetValue(QString::fromUtf8(kJpkBytesNames[(n + 5) % std::size(kJpkBytesNames)]));
        item->Account.SetValue(unsigned(n % 9));
        item->Amount.SetValue(Currency::FromRaw(kJpkBytesRaw[n % rawCount]));
        if (n % 10 == 4) {
            item->StockTaking.SetValue(true);
            item->StockTakingType.SetValue(unsigned(n % 3));
            item->FreeColumn.SetValue(Currency::FromRaw(kJpkBytesRaw[(n + 7) % rawCount]));
        }
        if (n % 4 == 1)
            item->Remarks.SetValue(QString::fromUtf8(kJpkBytesNames[(n + 4) % std::size(kJpkBytesNames)]));
    }
    Qmjpk::BuildJpkPkpir(Params);
    JpkBytesExpectSame(Jpk.FDocument->FileBytes(), "kept_jpkpkpir.xml");
}

} // namespace
