// The JPK_PKPIR(2) binding, BuildJpkPkpir and the book's part of the file over a book made in
// memory, and the files against the schema.
#include "jpk/jpkpkpir_v2_0.h"
#include "jpk/qmjpk.h"
#include "jpktestsupport.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/customer.h"
#include "xml/xsdattribute.h"
#include "xml/xsdexceptions.h"
#include "xml/xsdvalue.h"

#include <functional>
#include <memory>

using namespace JpkPkpir_v2_0;
using namespace Qmdataspace;
using Jpktest::Day;
using Jpktest::LinesNamed;
using Jpktest::LinesOf;
using Jpktest::Money;
using Jpktest::ValueOf;
namespace {

using Xsd::TMultiVar;

class JpkPkpir : public Jpktest::JpkTest {
protected:
    void SetUp() override
    {
        JpkTest::SetUp();
        Book = std::make_unique<TBook>();
        Book->Year.SetValue(2019);
        for (unsigned m = 0; m < Book->GetMonths()->GetCount(); ++m)
            Book->GetMonths()->GetTypedItem(m)->Status.SetValue(msOpen);
        Params.Book = Book.get();
        Params.DateFrom = Day(2019, 3, 1);
        Params.DateTo = Day(2019, 3, 31);
        Params.TaxOfficeCode = QStringLiteral("1471");
        Params.FullName = QStringLiteral("Usługi Remontowe \"Źdźbło\" Sp. z o.o.");
        Params.Nip = QStringLiteral("5261040828");
        Params.Regon = QStringLiteral("012345678");
        Params.Voivodship = QStringLiteral("mazowieckie");
        Params.County = QStringLiteral("Warszawa");
        Params.Commune = QStringLiteral("Warszawa");
        Params.Street = QStringLiteral("Marszałkowska");
        Params.HouseNo = QStringLiteral("1");
        Params.FlatNo = QStringLiteral("2");
        Params.City = QStringLiteral("Warszawa");
        Params.PostalCode = QStringLiteral("00-001");
        Params.PostOffice = QStringLiteral("Warszawa");
        Params.Jpk = &Jpk;
        Jpk.Build();
        Collect(Jpk);
    }

    TBookItem* Add(int month, int day, unsigned account, const char* amount)
    {
        TBookItem* item = Book->GetMonths()->FindByMonth(month)->GetItems()->AddNewTyped();
        item->Position.SetValue(++FPosition);
        item->EventDate.SetValue(Day(2019, month, day));
        item->Account.SetValue(account);
        item->Amount.SetValue(Money(amount));
        item->DocumentNumber.SetValue(QStringLiteral("DOK/%1").arg(FPosition));
        item->Description.SetValue(QStringLiteral("Opis %1").arg(FPosition));
        item->GetCustomer()->Name.SetValue(QStringLiteral("Kontrahent %1").arg(FPosition));
        item->GetCustomer()->Address.SetValue(QStringLiteral("ul. Polna %1, Kraków").arg(FPosition));
        return item;
    }
    TBookItem* AddStockTaking(int month, int day, unsigned kind, const char* amount, const char* freeColumn = "0")
    {
        TBookItem* item = Add(month, day, 0, amount);
        item->StockTaking.SetValue(true);
        item->StockTakingType.SetValue(kind);
        item->FreeColumn.SetValue(Money(freeColumn));
        return item;
    }
    void Build() { Qmjpk::BuildJpkPkpir(Params); }
    TJpkPkpir_JPK& Doc() const { return *Jpk.GetJpk(); }
    TJpkPkpir_PKPIRWiersz* Row(int index) const
    {
        return dynamic_cast<TJpkPkpir_PKPIRWiersz*>(Doc().PKPIRWiersz->GetChild(index));
    }
    TJpkPkpir_PKPIRSpis* Spis(int index) const
    {
        return dynamic_cast<TJpkPkpir_PKPIRSpis*>(Doc().PKPIRSpis->GetChild(index));
    }
    static QString Text(const TXsdElement* element) { return element->FSimpleValue->GetText(); }
    QString SchemaErrors() const { return Jpktest::SchemaErrors(LinesOf(Jpk), "Schemat_JPK_PKPIR(2)_v1-0.xsd"); }

    std::unique_ptr<TBook> Book;
    TJpkPkpirParams Params;
    TJpkPkpir Jpk;

private:
    int FPosition = 0;
};

TEST_F(JpkPkpir, BindingFacets)
{
    const struct {
        const char* Name;
        TXsdElement* Element;
        TMultiVar Value;
        bool Rejected;
        QString Written;
    } cases[] = {
        {"variant 2", Doc().Naglowek->WariantFormularza, 2, false, "2"},
        {"variant 3", Doc().Naglowek->WariantFormularza, 3, true, "3"},
        {"purpose 1", Doc().Naglowek->CelZlozenia, 1, false, "1"},
        {"purpose 2", Doc().Naglowek->CelZlozenia, 2, true, "2"},
        {"form code", Doc().Naglowek->KodFormularza, QStringLiteral("JPK_PKPIR"), false, "JPK_PKPIR"},
        {"other form code", Doc().Naglowek->KodFormularza, QStringLiteral("JPK_VAT"), true, "JPK_VAT"},
        {"unknown tax office", Doc().Naglowek->KodUrzedu, QStringLiteral("9999"), true, "9999"},
        {"row count 0", Doc().PKPIRCtrl->LiczbaWierszy, 0, true, "0"},
        {"row count of 14 digits", Doc().PKPIRCtrl->LiczbaWierszy, TMultiVar::FromInt64(99999999999999), false,
         "99999999999999"},
        {"full name of 241", Doc().Podmiot1->IdentyfikatorPodmiotu->PelnaNazwa, QString(241, u'n'), false,
         QString(240, u'n')},
        {"empty full name", Doc().Podmiot1->IdentyfikatorPodmiotu->PelnaNazwa, QString(), true, ""},
        {"REGON of 10 digits", Doc().Podmiot1->IdentyfikatorPodmiotu->REGON, QStringLiteral("0123456789"), true,
         "0123456789"},
        {"amount", Doc().PKPIRInfo->P_1, TMultiVar::FromCurrencyRaw(12345000), false, "1234.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Rejected.clear();
        c.Element->FSimpleValue->SetValue(c.Value);
        EXPECT_EQ(Rejected.size(), c.Rejected ? 1 : 0) << Rejected.join(u'|').toStdString();
        EXPECT_EQ(Text(c.Element), c.Written);
    }
    auto* row = new TJpkPkpir_PKPIRWiersz(Doc().PKPIRWiersz, QStringLiteral("PKPIRWiersz"));
    Rejected.clear();
    row->K_3()->FSimpleValue->SetValue(QString(257, u'x'));
    EXPECT_EQ(Text(row->K_3()), QString(256, u'x'));
    row->K_1()->FSimpleValue->SetValue(0);
    EXPECT_EQ(Rejected, QStringList({"0"}));

    Jpk.OnInvalidValue = nullptr;
    EXPECT_THROW(Doc().Naglowek->CelZlozenia->FSimpleValue->SetValue(2), EXsdValueOutOfRange);
}

TEST_F(JpkPkpir, BindingShape)
{
    new TJpkPkpir_PKPIRSpis(Doc().PKPIRSpis, QStringLiteral("PKPIRSpis"));
    auto* row = new TJpkPkpir_PKPIRWiersz(Doc().PKPIRWiersz, QStringLiteral("PKPIRWiersz"));
    row->K_17()->FAbsent = true;
    Doc().Podmiot1->IdentyfikatorPodmiotu->REGON->FAbsent = true;
    Doc().Podmiot1->AdresPodmiotu->Ulica->FAbsent = true;
    const QList<QByteArray> lines = LinesOf(Jpk);
    EXPECT_EQ(lines.mid(1, 6),
              QList<QByteArray>({"<JPK", "xmlns=\"http://jpk.mf.gov.pl/wzor/2016/10/26/10262/\"",
                                 "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/\"",
                                 "xmlns:kck=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2013/05/23/eD/KodyCECHKRAJOW/\"",
                                 "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"", ">"}));
    EXPECT_EQ(LinesNamed(lines, "KodFormularza"),
              QList<QByteArray>({"<KodFormularza kodSystemowy=\"JPK_PKPIR (2)\" wersjaSchemy=\"1-0\"></KodFormularza>"}));
    EXPECT_EQ(LinesNamed(lines, "PKPIRSpis"), QList<QByteArray>({"<PKPIRSpis typ=\"G\">"}));
    EXPECT_EQ(LinesNamed(lines, "PKPIRWiersz"), QList<QByteArray>({"<PKPIRWiersz typ=\"G\">"}));
    EXPECT_EQ(LinesNamed(lines, "etd:NIP").size(), 1);
    for (const char* absent : {"etd:REGON", "Ulica", "K_17"})
        EXPECT_TRUE(LinesNamed(lines, absent).isEmpty()) << absent;
    for (const char* present : {"KodKraju", "Miejscowosc", "P_1", "P_2", "P_3", "P_4", "K_16A"})
        EXPECT_EQ(LinesNamed(lines, present).size(), 1) << present;
}

// A row's attribute and fields, held bare until asked for, stand where a row that made them
// with itself has them, whatever is asked for first, and the row writes the same lines.
TEST_F(JpkPkpir, RowAttributeAndFieldsMadeWhenAskedFor)
{
    using TRow = TJpkPkpir_PKPIRWiersz;
    auto fill = [](TRow& row) {
        row.SetFieldValue(TRow::fK_1, 3);
        row.SetFieldValue(TRow::fK_5, QStringLiteral("ul. Długa 1 & 2"));
        row.SetFieldValue(TRow::KField(9), TMultiVar::FromCurrencyRaw(1234500));
        row.SetFieldAbsent(TRow::fK_17, true);
    };
    TXsdElement holder(nullptr, QStringLiteral("Inne"), 0, &Jpk);
    auto* whole = new TRow(&holder, QStringLiteral("PKPIRWiersz")); // away from its list: all made
    fill(*whole);
    const QList<QByteArray> expected = LinesOf(*whole);
    ASSERT_EQ(expected.size(), 1 + 17 + 1);
    EXPECT_EQ(expected[0], QByteArray("<PKPIRWiersz typ=\"G\">"));

    const struct {
        const char* Name;
        std::function<void(TRow&)> AskFirst;
    } orders[] = {
        {"nothing", [](TRow&) {}},
        {"a field", [](TRow& row) { row.K_5(); }},
        {"the attribute", [](TRow& row) { row.GetAttributeCount(); }},
        {"a field, then the attribute", [](TRow& row) {
             row.K(9);
             row.FindAttribute(QStringLiteral("TYP"));
         }},
        {"the children", [](TRow& row) { row.GetChildCount(); }},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.Name);
        auto* row = new TRow(Doc().PKPIRWiersz, QStringLiteral("PKPIRWiersz"));
        fill(*row);
        order.AskFirst(*row);
        const QList<QByteArray> out = LinesOf(*row);
        EXPECT_EQ(out, expected);
        ASSERT_EQ(row->GetChildCount(), whole->GetChildCount());
        for (int i = 0; i < whole->GetChildCount(); ++i)
            EXPECT_EQ(row->GetChild(i)->FName, whole->GetChild(i)->FName) << i;
        ASSERT_EQ(row->GetAttributeCount(), 1);
        EXPECT_EQ(row->IndexOfChild(row->GetAttribute(0)), 0);
        EXPECT_EQ(row->GetAttribute(0)->FSimpleValue->GetText(), QStringLiteral("G"));
        EXPECT_EQ(row->IndexOfChild(row->K_1()), 1);
        EXPECT_EQ(Text(row->K_5()), QStringLiteral("ul. Długa 1 & 2"));
        EXPECT_EQ(Text(row->K(9)), QStringLiteral("123.45"));
        EXPECT_TRUE(row->K_17()->FAbsent);
    }
    EXPECT_TRUE(Rejected.isEmpty()) << Rejected.join(u'|').toStdString();
}

TEST_F(JpkPkpir, RowsOfTheRangeFromTheBook)
{
    AddStockTaking(1, 1, 1, "5000.00");              // beginning of the year: P_1 only
    AddStockTaking(1, 31, 2, "0.00", "1200.00");    // during the year, outside the range
    Add(2, 28, 1, "999.00");                          // outside the range
    TBookItem* sale = Add(3, 1, 1, "100.00");
    sale->Remarks.SetValue(QStringLiteral("uwagi"));
    sale->FreeColumn.SetValue(Money("7.50"));
    Add(3, 2, 2, "50.25");
    Add(3, 3, 3, "300.00");
    Add(3, 4, 4, "40.00");
    Add(3, 5, 5, "2000.00");
    Add(3, 6, 6, "123.45");
    TBookItem* research = Add(3, 7, 9, "80.00");
    research->ResearchDescription.SetValue(QStringLiteral("Prototyp"));
    TBookItem* blank = Add(3, 8, 6, "1.00");
    blank->DocumentNumber.SetValue(QStringLiteral("   "));
    blank->GetCustomer()->Name.SetValue(QString());
    blank->GetCustomer()->Address.SetValue(QString());
    blank->Description.SetValue(QString());
    blank->Remarks.SetValue(QStringLiteral("  "));
    Add(3, 9, 6, "5.00")->Investment.SetValue(true); // never a row
    TBookItem* deleted = Add(3, 10, 1, "77.00");
    deleted->SetInserted(false);
    Book->GetMonths()->FindByMonth(3)->GetItems()->MarkDeleted(deleted);
    Add(3, 31, 2, "0.75");
    Add(4, 1, 1, "10.00"); // outside the range
    AddStockTaking(12, 31, 3, "4000.00"); // end of the year: P_2 only
    Build();

    struct Expected {
        const char* K1;
        std::vector<const char*> K7to15; // K_7 .. K_15
    };
    const Expected expected[] = {
        {"4", {"100.00", "0.00", "100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "7.50"}},
        {"5", {"0.00", "50.25", "50.25", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        {"6", {"0.00", "0.00", "0.00", "300.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        {"7", {"0.00", "0.00", "0.00", "0.00", "40.00", "0.00", "0.00", "0.00", "0.00"}},
        {"8", {"0.00", "0.00", "0.00", "0.00", "0.00", "2000.00", "0.00", "2000.00", "0.00"}},
        {"9", {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "123.45", "123.45", "0.00"}},
        {"10", {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        {"11", {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "1.00", "1.00", "0.00"}},
        {"14", {"0.00", "0.75", "0.75", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    };
    ASSERT_EQ(Doc().PKPIRWiersz->GetChildCount(), int(std::size(expected)));
    for (int i = 0; i < int(std::size(expected)); ++i) {
        SCOPED_TRACE(expected[i].K1);
        const TJpkPkpir_PKPIRWiersz* row = Row(i);
        EXPECT_EQ(Text(row->K_1()), QString::fromLatin1(expected[i].K1));
        for (int k = 7; k <= 15; ++k)
            EXPECT_EQ(Text(row->K(k)), QString::fromLatin1(expected[i].K7to15[k - 7])) << "K_" << k;
        const bool research = i == 6;
        EXPECT_EQ(row->K_16A()->FAbsent, !research);
        EXPECT_EQ(row->K_16B()->FAbsent, !research);
    }
    EXPECT_EQ(Text(Row(0)->K_2()), QStringLiteral("2019-03-01"));
    EXPECT_EQ(Text(Row(0)->K_3()), QStringLiteral("DOK/4"));
    EXPECT_EQ(Text(Row(0)->K_4()), QStringLiteral("Kontrahent 4"));
    EXPECT_EQ(Text(Row(0)->K_5()), QStringLiteral("ul. Polna 4, Kraków"));
    EXPECT_EQ(Text(Row(0)->K_6()), QStringLiteral("Opis 4"));
    EXPECT_EQ(Text(Row(0)->K_17()), QStringLiteral("uwagi"));
    EXPECT_TRUE(Row(1)->K_17()->FAbsent);
    EXPECT_EQ(Text(Row(6)->K_16A()), QStringLiteral("Prototyp"));
    EXPECT_EQ(Text(Row(6)->K_16B()), QStringLiteral("80.00"));
    for (const TXsdElement* text : {Row(7)->K_3(), Row(7)->K_4(), Row(7)->K_5(), Row(7)->K_6()})
        EXPECT_EQ(Text(text), QStringLiteral("BRAK")) << text->FName.toStdString();
    EXPECT_TRUE(Row(7)->K_17()->FAbsent);

    // The mid-year stock-taking outside the range is still listed; the others make P_1 and P_2.
    ASSERT_EQ(Doc().PKPIRSpis->GetChildCount(), 1);
    EXPECT_EQ(Text(Spis(0)->P_5A), QStringLiteral("2019-01-31"));
    EXPECT_EQ(Text(Spis(0)->P_5B), QStringLiteral("1200.00"));
    EXPECT_EQ(Text(Doc().PKPIRInfo->P_1), QStringLiteral("5000.00"));
    EXPECT_EQ(Text(Doc().PKPIRInfo->P_2), QStringLiteral("4000.00"));
    // The whole year: revenue 999 + 150.25 + 0.75 + 10 = 1160.00; costs 5000 + 300 + 40 - 4000
    // + 2000 + 123.45 + 1 = 3464.45.
    EXPECT_EQ(Text(Doc().PKPIRInfo->P_3), QStringLiteral("3464.45"));
    EXPECT_EQ(Text(Doc().PKPIRInfo->P_4), QStringLiteral("-2304.45"));
    EXPECT_EQ(Text(Doc().PKPIRCtrl->LiczbaWierszy), QStringLiteral("9"));
    EXPECT_EQ(Text(Doc().PKPIRCtrl->SumaPrzychodow), QStringLiteral("151.00"));
    EXPECT_TRUE(Rejected.isEmpty()) << Rejected.join(u'|').toStdString();
    EXPECT_EQ(SchemaErrors(), QString());

    // The book rows are also the items of their list, in the same order; the stock-takings
    // are only its children.
    ASSERT_EQ(Doc().PKPIRWiersz->GetItemCount(), int(std::size(expected)));
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(Doc().PKPIRWiersz->GetItem(i), Row(i)) << i;
    EXPECT_EQ(Doc().PKPIRSpis->GetItemCount(), 0);
}

// The book's part is the book's own operation: called alone, it fills the rows, the
// stock-takings and the yearly and control values and leaves the header as it was.
TEST_F(JpkPkpir, TheBookFillsItsPartAndLeavesTheHeader)
{
    AddStockTaking(1, 1, 1, "5000.00");
    AddStockTaking(2, 10, 2, "300.00");
    Add(3, 1, 1, "100.00");
    Book->FillJpkPkpir(Params);
    ASSERT_EQ(Doc().PKPIRWiersz->GetChildCount(), 1);
    EXPECT_EQ(Doc().PKPIRWiersz->GetItemCount(), 1);
    EXPECT_EQ(Doc().PKPIRSpis->GetChildCount(), 1);
    EXPECT_EQ(Text(Doc().PKPIRInfo->P_1), QStringLiteral("5000.00"));
    EXPECT_EQ(Text(Doc().PKPIRCtrl->LiczbaWierszy), QStringLiteral("1"));
    EXPECT_EQ(Text(Doc().PKPIRCtrl->SumaPrzychodow), QStringLiteral("100.00"));
    TJpkPkpir fresh;
    fresh.Build();
    EXPECT_EQ(Text(Doc().Naglowek->KodUrzedu), Text(fresh.GetJpk()->Naglowek->KodUrzedu));
    EXPECT_EQ(Text(Doc().Podmiot1->IdentyfikatorPodmiotu->NIP), Text(fresh.GetJpk()->Podmiot1->IdentyfikatorPodmiotu->NIP));
}

// The texts of a row are blank as the store judges texts: empty once blanks and control
// characters are trimmed, so a no-break space is written as it stands.
TEST_F(JpkPkpir, RowTextsAreBlankOnlyOfBlanksAndControlCharacters)
{
    const struct {
        const char* Name;
        QString Text;
        bool Blank;
    } cases[] = {
        {"no-break space", QStringLiteral("\u00a0"), false},
        {"no-break space among blanks", QStringLiteral(" \u00a0 "), false},
        {"control characters", QStringLiteral("\x01\x1f"), true},
        {"tab, line break and blank", QStringLiteral("\t\r\n "), true},
    };
    for (const auto& c : cases) {
        TBookItem* item = Add(3, 1, 1, "1.00");
        item->DocumentNumber.SetValue(c.Text);
        item->GetCustomer()->Name.SetValue(c.Text);
        item->GetCustomer()->Address.SetValue(c.Text);
        item->Description.SetValue(c.Text);
        item->Remarks.SetValue(c.Text);
    }
    Build();
    ASSERT_EQ(Doc().PKPIRWiersz->GetChildCount(), int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].Name);
        const TJpkPkpir_PKPIRWiersz* row = Row(i);
        for (const TXsdElement* text : {row->K_3(), row->K_4(), row->K_5(), row->K_6()})
            EXPECT_EQ(Text(text), cases[i].Blank ? QStringLiteral("BRAK") : cases[i].Text) << text->FName.toStdString();
        EXPECT_EQ(row->K_17()->FAbsent, cases[i].Blank);
        if (!cases[i].Blank)
            EXPECT_EQ(Text(row->K_17()), cases[i].Text);
    }
    EXPECT_TRUE(Rejected.isEmpty()) << Rejected.join(u'|').toStdString();
}

TEST_F(JpkPkpir, HeaderAndTaxpayer)
{
    Add(3, 1, 1, "1.00");
    Params.Regon = QStringLiteral("  ");
    Params.Street = QStringLiteral("\x01"); // a control character alone is blank too
    Params.Commune = QString();
    Params.FlatNo = QStringLiteral(" ");
    Params.PostOffice = QStringLiteral(" Warszawa 1 ");
    Build();
    const QList<QByteArray> lines = LinesOf(Jpk);
    EXPECT_EQ(LinesNamed(lines, "KodFormularza")[0],
              QByteArray("<KodFormularza kodSystemowy=\"JPK_PKPIR (2)\" wersjaSchemy=\"1-0\">JPK_PKPIR</KodFormularza>"));
    EXPECT_EQ(ValueOf(lines, "WariantFormularza"), QByteArray("2"));
    EXPECT_EQ(ValueOf(lines, "CelZlozenia"), QByteArray("1"));
    EXPECT_EQ(ValueOf(lines, "DataWytworzeniaJPK"), QByteArray("2019-06-15T12:34:56"));
    EXPECT_EQ(ValueOf(lines, "DataOd"), QByteArray("2019-03-01"));
    EXPECT_EQ(ValueOf(lines, "DataDo"), QByteArray("2019-03-31"));
    EXPECT_EQ(ValueOf(lines, "DomyslnyKodWaluty"), QByteArray("PLN"));
    EXPECT_EQ(ValueOf(lines, "KodUrzedu"), QByteArray("1471"));
    EXPECT_EQ(ValueOf(lines, "etd:PelnaNazwa"), QByteArray("Usługi Remontowe &quot;Źdźbło&quot; Sp. z o.o."));
    EXPECT_EQ(ValueOf(lines, "KodKraju"), QByteArray("PL"));
    // A non-blank text is stored with its blanks; a blank one leaves its element out.
    EXPECT_EQ(ValueOf(lines, "Poczta"), QByteArray(" Warszawa 1 "));
    for (const char* absent : {"etd:REGON", "Gmina", "Ulica", "NrLokalu"})
        EXPECT_TRUE(LinesNamed(lines, absent).isEmpty()) << absent;
    EXPECT_TRUE(Rejected.isEmpty()) << Rejected.join(u'|').toStdString();
    EXPECT_EQ(SchemaErrors(), QString());
}

TEST_F(JpkPkpir, FailingValuesReachTheEventOnceEach)
{
    Add(3, 1, 1, "1.00");
    Params.FullName = QString();
    Params.Nip = QStringLiteral("PL 526 104 08 28");
    Params.City = QString();
    Build();
    EXPECT_EQ(Rejected, QStringList({"", "PL 526 104 08 28", ""}));
    // The blank place name is still written, as its type reports.
    EXPECT_EQ(LinesNamed(LinesOf(Jpk), "Miejscowosc").size(), 1);

    TJpkPkpir unhandled;
    unhandled.Build();
    Params.Jpk = &unhandled;
    EXPECT_THROW(Qmjpk::BuildJpkPkpir(Params), EXsdInvalidValueFormat);
}

TEST_F(JpkPkpir, RangeWithoutEntriesReportsTheRowCount)
{
    Add(4, 1, 1, "1.00");
    Build();
    EXPECT_EQ(Doc().PKPIRWiersz->GetChildCount(), 0);
    EXPECT_EQ(Rejected, QStringList({"0"}));
}

TEST_F(JpkPkpir, RangeOutsideTheBookYearAddsNothingNotEvenTheControlValues)
{
    AddStockTaking(1, 1, 1, "5000.00");
    AddStockTaking(5, 31, 2, "10.00");
    Add(3, 1, 1, "100.00");
    Params.DateFrom = Day(2018, 12, 1);
    Build();
    EXPECT_EQ(Doc().PKPIRWiersz->GetChildCount(), 0);
    EXPECT_EQ(Doc().PKPIRSpis->GetChildCount(), 0);
    // Every value of the book's part is as a fresh document has it, and none was rejected.
    TJpkPkpir fresh;
    fresh.Build();
    EXPECT_EQ(Text(Doc().PKPIRInfo->P_1), Text(fresh.GetJpk()->PKPIRInfo->P_1));
    EXPECT_EQ(Text(Doc().PKPIRCtrl->LiczbaWierszy), Text(fresh.GetJpk()->PKPIRCtrl->LiczbaWierszy));
    EXPECT_EQ(Text(Doc().PKPIRCtrl->SumaPrzychodow), Text(fresh.GetJpk()->PKPIRCtrl->SumaPrzychodow));
    EXPECT_TRUE(Rejected.isEmpty());
}

TEST_F(JpkPkpir, StockTakingInTheRangeIsARowWithoutSums)
{
    TBookItem* count = AddStockTaking(3, 15, 2, "250.00", "30.00");
    count->Account.SetValue(1);
    Add(3, 16, 1, "100.00");
    Build();
    ASSERT_EQ(Doc().PKPIRWiersz->GetChildCount(), 2);
    for (int k = 7; k <= 14; ++k)
        EXPECT_EQ(Text(Row(0)->K(k)), QStringLiteral("0.00")) << "K_" << k;
    EXPECT_EQ(Text(Row(0)->K_15()), QStringLiteral("30.00"));
    EXPECT_EQ(Doc().PKPIRSpis->GetChildCount(), 1);
    EXPECT_EQ(Text(Spis(0)->P_5B), QStringLiteral("280.00"));
    EXPECT_EQ(Text(Doc().PKPIRCtrl->SumaPrzychodow), QStringLiteral("100.00"));
    EXPECT_EQ(SchemaErrors(), QString());
}

TEST_F(JpkPkpir, MonthsReplacedInTheBookGiveNoRowsAndNoStockTakings)
{
    // Months made anew replace the stored ones, which stay in the list flagged deleted with
    // their entries: those entries are no longer the book's and must not be filed beside the
    // new months' ones.
    Book->ClearStateFlags();
    Add(3, 1, 1, "100.00");
    AddStockTaking(3, 2, 2, "10.00");
    Book->GetMonths()->CreateMonths();
    Add(3, 5, 1, "40.00");
    Build();
    ASSERT_EQ(Doc().PKPIRWiersz->GetChildCount(), 1);
    EXPECT_EQ(Text(Row(0)->K_1()), QStringLiteral("3"));
    EXPECT_EQ(Doc().PKPIRSpis->GetChildCount(), 0);
    EXPECT_EQ(Text(Doc().PKPIRCtrl->LiczbaWierszy), QStringLiteral("1"));
    EXPECT_EQ(Text(Doc().PKPIRCtrl->SumaPrzychodow), QStringLiteral("40.00"));
}

} // namespace
