// The JPK_VAT(3) binding on its own: facets of the simple types, the fixed header values and
// the shape of the written file.
#include "jpk/jpkpkpir_v2_0.h"
#include "jpk/jpkvat_v3_0.h"
#include "jpktestsupport.h"
#include "jpkvatrowamount.h"
#include "xml/edeklaracje/edelem_v4_0e.h"
#include "xml/edeklaracje/edkodycechkraj_v3_0e.h"
#include "xml/edeklaracje/edkodykraj_v4_1e.h"
#include "xml/edeklaracje/edus_v4_0e.h"
#include "xml/xsdexceptions.h"
#include "xml/xsdvalue.h"

#include <functional>
#include <memory>
#include <typeinfo>

using namespace JpkVat_v3_0;
using Jpktest::LinesOf;
using Jpktest::ValueOf;
namespace {

using Xsd::TMultiVar;

// Starts a test with a freshly built JPK_VAT document whose refused values land in Rejected
// instead of throwing. Tests that need the reporting element, or the exception, replace the
// handler on Jpk.
class JpkVatBinding : public Jpktest::JpkTest {
protected:
    void SetUp() override
    {
        JpkTest::SetUp();
        // The handler is set after the build, so Rejected holds reports of values set by the test
        // itself.
        Jpk.Build();
        Collect(Jpk);
    }
    TJpkVat_JPK& Doc() const { return *Jpk.GetJpk(); }
    TJpkVat Jpk;
};

// One value put to one simple type. Element is a function and not a pointer because the cases are
// listed before their elements are looked up, and a case on a sale row has to create that row
// first. Written is also expected for refused values: the handler clears raise, so the text is
// stored all the same.
struct JpkVatFacetCase {
    const char* Name;
    std::function<TXsdElement*(TJpkVat_JPK&)> Element;
    TMultiVar Value;
    int Reports; // each failed check of the value is one report
    QString Written; // the text written after the value was set
};

// The value carries midnight as its time. Whether that shows is up to the element: DataOd writes
// 2016-07-01, DataWytworzeniaJPK writes 2016-07-01T00:00:00.
TMultiVar JpkVatBindingDate(int year, int month, int day)
{
    return TMultiVar::FromDateTime(Jpktest::Day(year, month, day));
}

TEST_F(JpkVatBinding, FacetsOfTheSimpleTypes)
{
    // Turns a pointer to member into a function from the document to that element. The parameters
    // are generic because the members need not share one type.
    auto header = [](auto member) {
        return [member](TJpkVat_JPK& jpk) { return jpk.Naglowek->*member; };
    };
    auto subject = [](auto member) {
        return [member](TJpkVat_JPK& jpk) { return jpk.Podmiot1->*member; };
    };
    // Unlike the two above, this adds a new row to the document on every call. The row gets the
    // list as its parent and is not deleted here; Get() takes the plain element pointer out of the
    // row's member.
    auto sale = [](auto member) {
        return [member](TJpkVat_JPK& jpk) {
            return (new TJpkVat_SprzedazWiersz(jpk.SprzedazWiersz, QStringLiteral("SprzedazWiersz"))->*member).Get();
        };
    };
    // 46 + 5 + 9 = 60 characters, with eleven letters after the point. The other address, cut to
    // 50, is nothing but the letter a, yet no report is expected for it: the pattern is checked on
    // the full text, before the cut.
    const QString email60 = QString(46, u'a') + QStringLiteral("@b.pl") + QString(9, u'c');
    const QString matching60 = QString(52, u'a') + QStringLiteral("@bcd.pl");
    // Many cases stand on the two sides of a limit: 999 passes and 1000 is reported, 2016-07-01
    // passes and the day before is reported. Text that is too long is cut without a report, so 251
    // letters come back as 250, while empty text is reported and stays empty.
    const JpkVatFacetCase cases[] = {
        {"form code", header(&TJpkVat_Naglowek::KodFormularza), QStringLiteral("JPK_VAT"), 0, "JPK_VAT"},
        {"other form code", header(&TJpkVat_Naglowek::KodFormularza), QStringLiteral("JPK_KR"), 1, "JPK_KR"},
        {"variant 3", header(&TJpkVat_Naglowek::WariantFormularza), 3, 0, "3"},
        {"variant 2", header(&TJpkVat_Naglowek::WariantFormularza), 2, 1, "2"},
        {"purpose 999", header(&TJpkVat_Naglowek::CelZlozenia), 999, 0, "999"},
        {"purpose 1000", header(&TJpkVat_Naglowek::CelZlozenia), 1000, 1, "1000"},
        {"period from 2016-07-01", header(&TJpkVat_Naglowek::DataOd), JpkVatBindingDate(2016, 7, 1), 0,
         "2016-07-01"},
        {"period from 2016-06-30", header(&TJpkVat_Naglowek::DataOd), JpkVatBindingDate(2016, 6, 30), 1,
         "2016-06-30"},
        {"period to 2030-01-02", header(&TJpkVat_Naglowek::DataDo), JpkVatBindingDate(2030, 1, 2), 1,
         "2030-01-02"},
        {"moment at the lower bound", header(&TJpkVat_Naglowek::DataWytworzeniaJPK), JpkVatBindingDate(2016, 7, 1),
         0, "2016-07-01T00:00:00"},
        {"moment before 2016-07-01", header(&TJpkVat_Naglowek::DataWytworzeniaJPK),
         JpkVatBindingDate(2016, 6, 30), 1, "2016-06-30T00:00:00"},
        {"system name of 241", header(&TJpkVat_Naglowek::NazwaSystemu), QString(241, u's'), 0,
         QString(240, u's')},
        {"empty system name", header(&TJpkVat_Naglowek::NazwaSystemu), QString(), 1, ""},
        {"NIP with dashes", subject(&TJpkVat_Podmiot::NIP), QStringLiteral("526-104-08-28"), 1,
         "526-104-08-28"},
        {"NIP with a prefix", subject(&TJpkVat_Podmiot::NIP), QStringLiteral("PL5261040828"), 1,
         "PL5261040828"},
        {"full name of 251", subject(&TJpkVat_Podmiot::PelnaNazwa), QString(251, u'n'), 0,
         QString(250, u'n')},
        {"empty full name", subject(&TJpkVat_Podmiot::PelnaNazwa), QString(), 1, ""},
        // Too short, and then too short to match the pattern.
        // Too short, and so also no match for the pattern: two reports.
        {"e-mail of 4", subject(&TJpkVat_Podmiot::Email), QStringLiteral("a@bc"), 2, "a@bc"},
        {"e-mail without @", subject(&TJpkVat_Podmiot::Email), QStringLiteral("biuro.firma.pl"), 1,
         "biuro.firma.pl"},
        {"e-mail ending in 6 letters", subject(&TJpkVat_Podmiot::Email), QStringLiteral("a@firma.abcdef"), 1,
         "a@firma.abcdef"},
        {"e-mail of 60 matching", subject(&TJpkVat_Podmiot::Email), matching60, 0, matching60.left(50)},
        {"e-mail of 60 not matching", subject(&TJpkVat_Podmiot::Email), email60, 1, email60.left(50)},
        {"row number 0", sale(&TJpkVat_SprzedazWiersz::LpSprzedazy), 0, 1, "0"},
        {"row number 1", sale(&TJpkVat_SprzedazWiersz::LpSprzedazy), 1, 0, "1"},
        {"contractor name of 300", sale(&TJpkVat_SprzedazWiersz::NazwaKontrahenta), QString(300, u'k'), 0,
         QString(256, u'k')},
        {"empty contractor name", sale(&TJpkVat_SprzedazWiersz::NazwaKontrahenta), QString(), 1, ""},
        {"contractor number of 31", sale(&TJpkVat_SprzedazWiersz::NrKontrahenta), QString(31, u'7'), 0,
         QString(30, u'7')},
        {"issue date 2006-01-01", sale(&TJpkVat_SprzedazWiersz::DataWystawienia), JpkVatBindingDate(2006, 1, 1),
         0, "2006-01-01"},
        {"empty issue date", sale(&TJpkVat_SprzedazWiersz::DataWystawienia), TMultiVar::FromDateTime(0), 1,
         ""},
        {"sale date 2030-01-01", sale(&TJpkVat_SprzedazWiersz::DataSprzedazy), JpkVatBindingDate(2030, 1, 1), 0,
         "2030-01-01"},
    };
    for (const JpkVatFacetCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one document and one list of reports, so the count would otherwise
        // include those of earlier cases.
        Rejected.clear();
        // Looked up once and kept: a second call for a sale case would return the element of
        // another new row, whose value was never set.
        TXsdElement* element = c.Element(Doc());
        element->FSimpleValue->SetValue(c.Value);
        EXPECT_EQ(Rejected.size(), c.Reports) << Rejected.join(u'|').toStdString();
        EXPECT_EQ(element->FSimpleValue->GetText(), c.Written);
    }
}

TEST_F(JpkVatBinding, AmountsHaveTwoDecimalsAfterAPoint)
{
    auto* row = new TJpkVat_SprzedazWiersz(Doc().SprzedazWiersz, QStringLiteral("SprzedazWiersz"));
    // Raw amounts count ten-thousandths, so two of their four decimals are rounded away in the
    // text: 12345 is 1.2345 and gives 1.23, 12355 is 1.2355 and gives 1.24. A negative amount
    // rounds like its positive twin, -1.2355 to -1.24.
    const struct {
        qint64 Raw;
        const char* Written;
    } amounts[] = {{12345000, "1234.50"}, {0, "0.00"}, {12345, "1.23"}, {12355, "1.24"}, {-12355, "-1.24"}};
    for (const auto& a : amounts) {
        row->K_19->FSimpleValue->SetValue(TMultiVar::FromCurrencyRaw(a.Raw));
        EXPECT_EQ(row->K_19->FSimpleValue->GetText(), QString::fromLatin1(a.Written));
    }
    EXPECT_TRUE(Rejected.isEmpty());
}

TEST_F(JpkVatBinding, WithoutAHandlerTheRuntimeThrows)
{
    // The fixture's handler clears raise and would keep both exceptions from being thrown. Without
    // it the exception type tells the failed check: 4 is outside the range of the variant, 123
    // does not fit the format of the NIP.
    Jpk.OnInvalidValue = nullptr;
    EXPECT_THROW(Doc().Naglowek->WariantFormularza->FSimpleValue->SetValue(4), EXsdValueOutOfRange);
    EXPECT_THROW(Doc().Podmiot1->NIP->FSimpleValue->SetValue(QStringLiteral("123")), EXsdInvalidValueFormat);
}

TEST_F(JpkVatBinding, EmptyDocumentShape)
{
    // Being empty is not enough to leave an optional element out; it has to be marked absent, or
    // it would be written like the required ones.
    Doc().Podmiot1->Email->FAbsent = true;
    Doc().SprzedazCtrl->FAbsent = true;
    Doc().ZakupCtrl->FAbsent = true;
    const QList<QByteArray> lines = LinesOf(Jpk);
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    // The root's start tag is spread over several lines, with a line for each namespace and the
    // closing > alone. LinesNamed would not find it by name, since nothing follows JPK on its
    // line.
    EXPECT_EQ(lines[1], QByteArray("<JPK"));
    EXPECT_EQ(lines[2], QByteArray("xmlns=\"http://jpk.mf.gov.pl/wzor/2017/11/13/1113/\""));
    EXPECT_EQ(lines[3],
              QByteArray("xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/\""));
    EXPECT_EQ(lines[4], QByteArray("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""));
    EXPECT_EQ(lines[5], QByteArray(">"));
    EXPECT_EQ(lines[6], QByteArray("<Naglowek>"));
    // The two attributes are there although the test never set the form code, and an empty element
    // is written as a start and end tag, not in the short closed form.
    EXPECT_EQ(lines[7], QByteArray("<KodFormularza kodSystemowy=\"JPK_VAT (3)\" wersjaSchemy=\"1-1\"></KodFormularza>"));
    EXPECT_EQ(lines.last(), QByteArray("</JPK>"));
    // Required elements are written even when never set; absent optional ones and empty
    // lists leave no line at all.
    EXPECT_EQ(ValueOf(lines, "NIP"), QByteArray(""));
    for (const char* absent : {"Email", "SprzedazWiersz", "SprzedazCtrl", "ZakupWiersz", "ZakupCtrl"})
        EXPECT_TRUE(Jpktest::LinesNamed(lines, absent).isEmpty()) << absent;
    // LinesNamed and ValueOf compare from the first character of a line, so indented output would
    // make them miss elements.
    for (const QByteArray& line : lines)
        EXPECT_FALSE(line.startsWith(' ')) << line.constData();
}

TEST_F(JpkVatBinding, RowsFollowEachOtherWithoutWrapper)
{
    for (int lp = 1; lp <= 2; ++lp) {
        // Constructing the row with the list as parent is what puts it into the document; no
        // separate call adds it.
        auto* row = new TJpkVat_ZakupWiersz(Doc().ZakupWiersz, QStringLiteral("ZakupWiersz"));
        row->LpZakupu->FSimpleValue->SetValue(lp);
        // Taking out DataWplywu and K_47 to K_50 leaves a row of 12 lines: the start tag, six
        // fields, four amounts and the end tag. The offsets below count on that.
        row->DataWplywu->FAbsent = true;
        for (int k = 47; k <= 50; ++k)
            Jpktest::Amount(*row, k)->FAbsent = true;
    }
    const QList<QByteArray> lines = LinesOf(Jpk);
    const QList<QByteArray> rows = Jpktest::LinesNamed(lines, "ZakupWiersz");
    ASSERT_EQ(rows.size(), 2);
    // Both start tags have the same text, and indexOf stops at the first, which belongs to row 1.
    const qsizetype first = lines.indexOf(rows[0]);
    EXPECT_EQ(lines[first + 1], QByteArray("<LpZakupu>1</LpZakupu>"));
    // LpZakupu, four texts, DataZakupu, K_43 to K_46 and the end tag.
    EXPECT_EQ(lines[first + 10], QByteArray("<K_46>0.00</K_46>"));
    EXPECT_EQ(lines[first + 11], QByteArray("</ZakupWiersz>"));
    // The second row opens on the very next line, 12 after the first, with nothing between the
    // two.
    EXPECT_EQ(lines[first + 12], QByteArray("<ZakupWiersz>"));
    EXPECT_EQ(lines[first + 13], QByteArray("<LpZakupu>2</LpZakupu>"));
}

TEST_F(JpkVatBinding, AmountsMadeWhenAskedForStandAsThoughAlwaysMade)
{
    // One row gets its amounts out of order, one left out; the other has every amount made
    // through its children before any is set. Both must look and write the same.
    auto* lazy = new TJpkVat_SprzedazWiersz(Doc().SprzedazWiersz, QStringLiteral("SprzedazWiersz"));
    auto* whole = new TJpkVat_SprzedazWiersz(Doc().SprzedazWiersz, QStringLiteral("SprzedazWiersz"));
    // Seven fields and the thirty amounts K_10 to K_39. Asking for the count is what makes the
    // amounts of this row, so it has to come before the loop; moved below it, both rows would be
    // filled the same way and the comparison would show nothing.
    EXPECT_EQ(whole->GetChildCount(), 7 + 30);
    for (TJpkVat_SprzedazWiersz* row : {lazy, whole}) {
        row->LpSprzedazy->FSimpleValue->SetValue(1);
        row->DataSprzedazy->FAbsent = true;
        // The added 1 is a ten-thousandth that the text rounds away: K_19 gets 190001, which is
        // 19.0001, and reads 19.00.
        for (int k : {39, 20, 10, 19}) // neither first nor last in order
            Jpktest::Amount(*row, k)->FSimpleValue->SetValue(TMultiVar::FromCurrencyRaw(k * 10000 + 1));
        row->K_27->FAbsent = true;
    }
    // Asking twice must give the same element, not a second one that lacks the value set on the
    // first.
    EXPECT_EQ(lazy->K_20.Get(), lazy->K_20.Get());
    EXPECT_EQ(lazy->K_19->FSimpleValue->GetText(), QStringLiteral("19.00"));
    // An amount that was never set reads as zero and counts as present, so it is written too.
    EXPECT_EQ(lazy->K_11->FSimpleValue->GetText(), QStringLiteral("0.00"));
    EXPECT_FALSE(lazy->K_12->FAbsent);

    const QList<QByteArray> lines = LinesOf(Jpk);
    const QList<QByteArray> rows = Jpktest::LinesNamed(lines, "SprzedazWiersz");
    ASSERT_EQ(rows.size(), 2);
    const qsizetype first = lines.indexOf(rows[0]);
    // The two start tags are equal texts, so the search has to begin after the first one to find
    // the second.
    const qsizetype second = lines.indexOf(rows[1], first + 1);
    ASSERT_GT(second, first);
    const QList<QByteArray> lazyLines = lines.mid(first, second - first);
    EXPECT_EQ(lazyLines, lines.mid(second, second - first));
    // The start tag, six of the seven fields, 29 of the thirty amounts and the end tag: 37 lines.
    EXPECT_EQ(lazyLines.size(), 1 + 6 + 29 + 1); // no DataSprzedazy, no K_27
    EXPECT_EQ(lazyLines[7], QByteArray("<K_10>10.00</K_10>"));
    EXPECT_EQ(lazyLines[8], QByteArray("<K_11>0.00</K_11>"));
    EXPECT_EQ(lazyLines[16], QByteArray("<K_19>19.00</K_19>"));
    EXPECT_EQ(lazyLines[24], QByteArray("<K_28>0.00</K_28>"));
    EXPECT_EQ(lazyLines[35], QByteArray("<K_39>39.00</K_39>"));

    // Seen through the children, every amount is in its place.
    ASSERT_EQ(lazy->GetChildCount(), whole->GetChildCount());
    for (int i = 0; i < whole->GetChildCount(); ++i)
        EXPECT_EQ(lazy->GetChild(i)->FName, whole->GetChild(i)->FName) << i;
    // Absent children keep their place among the children, though not among the lines: K_39 is
    // child 7 + 29 = 36 even with K_27 and DataSprzedazy left out of the output.
    EXPECT_EQ(lazy->IndexOfChild(lazy->K_10), 7);
    EXPECT_EQ(lazy->IndexOfChild(lazy->K_39), 36);
}

// A field set on a row that holds it bare is checked as its element's value would check it: the
// same reports, each reaching the event with the rejected text and the field's own element as
// the value's owner, and the same lines written.
TEST_F(JpkVatBinding, RowFieldsSetBareCheckAndWriteAsTheirElements)
{
    using TRow = TJpkVat_SprzedazWiersz;
    // Keeps the owner by address, so the test can tell the field's own element from another one of
    // the same name.
    struct Report {
        TXsdAtom* Owner;
        QString Text;
    };
    QList<Report> reports;
    // Replaces the fixture's handler, so Rejected stays empty in this test.
    Jpk.OnInvalidValue = [&](TXsdValue* value, const QString& text, bool& raise) {
        reports.append({value->Owner(), text});
        raise = false;
    };
    const struct {
        const char* Name;
        int Field;
        TMultiVar Value;
        int Reports;
    } cases[] = {
        {"row number 1", TRow::fLpSprzedazy, 1, 0},
        {"row number 0", TRow::fLpSprzedazy, 0, 1},
        {"row number as text", TRow::fLpSprzedazy, QStringLiteral("12a"), 0},
        {"row number 0 as text", TRow::fLpSprzedazy, QStringLiteral("0"), 1},
        {"name cut to 256", TRow::fNazwaKontrahenta, QString(300, u'k'), 0},
        {"empty name", TRow::fNazwaKontrahenta, QString(), 1},
        {"address with a line break", TRow::fAdresKontrahenta, QStringLiteral("ul. <Długa> 1\r\nŁódź"), 0},
        {"contractor number with Polish letters", TRow::fNrKontrahenta, QStringLiteral("PL ŁÓDŹ 1"), 0},
        {"issue date", TRow::fDataWystawienia, JpkVatBindingDate(2019, 6, 1), 0},
        {"empty issue date", TRow::fDataWystawienia, TMultiVar::FromDateTime(0), 1},
        {"sale date after 2030", TRow::fDataSprzedazy, JpkVatBindingDate(2031, 1, 1), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new pair of rows for each case: once Field has been called for a field, its element is
        // made and the field is no longer bare.
        auto* bare = new TRow(Doc().SprzedazWiersz, QStringLiteral("SprzedazWiersz"));
        auto* made = new TRow(Doc().SprzedazWiersz, QStringLiteral("SprzedazWiersz"));
        reports.clear();
        made->Field(c.Field)->FSimpleValue->SetValue(c.Value);
        // Keeps the reports of the first row before the shared list is emptied for the second.
        const QList<Report> madeReports = reports;
        reports.clear();
        bare->SetFieldValue(c.Field, c.Value);
        // Both counts must hold before the loop, which reads the two lists by the same index.
        ASSERT_EQ(reports.size(), c.Reports);
        ASSERT_EQ(madeReports.size(), c.Reports);
        for (int i = 0; i < c.Reports; ++i) {
            EXPECT_EQ(reports[i].Text, madeReports[i].Text);
            // The report came while the row held the field bare, yet it must name the very element
            // that Field returns afterwards.
            EXPECT_EQ(reports[i].Owner, bare->Field(c.Field));
        }
        // Each row is written alone, so the rows that earlier cases left in the document do not
        // enter the comparison.
        const QList<QByteArray> bareOut = Jpktest::LinesOf(*bare);
        const QList<QByteArray> madeOut = Jpktest::LinesOf(*made);
        EXPECT_EQ(bareOut, madeOut);
        EXPECT_EQ(bare->Field(c.Field)->FSimpleValue->GetText(), made->Field(c.Field)->FSimpleValue->GetText());
    }

    // Without a handler a refused value throws as its element's would.
    Jpk.OnInvalidValue = nullptr;
    // The row is new, so both fields are still bare and the exceptions come from SetFieldValue
    // itself, not from an element made earlier.
    auto* row = new TRow(Doc().SprzedazWiersz, QStringLiteral("SprzedazWiersz"));
    EXPECT_THROW(row->SetFieldValue(TRow::fLpSprzedazy, 0), EXsdValueOutOfRange);
    EXPECT_THROW(row->SetFieldValue(TRow::fNazwaKontrahenta, QString()), EXsdInvalidValueFormat);
}

// Rows given a field's value one after another, or in turns with other values, store, report
// and write it each as the first row did.
TEST_F(JpkVatBinding, RowFieldsSetAgainStoreAndReportAsTheFirstTime)
{
    using TRow = TJpkVat_SprzedazWiersz;
    QList<TXsdAtom*> owners;
    Jpk.OnInvalidValue = [&](TXsdValue* value, const QString&, bool& raise) {
        owners.append(value->Owner());
        raise = false;
    };
    // Neighbours on one field differ in outcome or type: 1 passes, 0 is refused, the text 1
    // passes. If a row took over the outcome of the row before it, the 0 would go unreported or
    // the text 1 would be refused.
    const struct {
        int Field;
        TMultiVar Value;
        bool Refused;
    } values[] = {
        {TRow::fLpSprzedazy, 1, false},
        {TRow::fLpSprzedazy, 0, true},
        {TRow::fLpSprzedazy, QStringLiteral("1"), false},
        {TRow::fNazwaKontrahenta, QStringLiteral("Hurtownia"), false},
        {TRow::fNazwaKontrahenta, QString(300, u'k'), false},
        {TRow::fNazwaKontrahenta, QString(), true},
        {TRow::fAdresKontrahenta, QStringLiteral("ul. <Długa> 1\r\nŁódź"), false},
        {TRow::fDataWystawienia, JpkVatBindingDate(2019, 6, 1), false},
        {TRow::fDataWystawienia, TMultiVar::FromDateTime(0), true},
        {TRow::fDataWystawienia, JpkVatBindingDate(2019, 6, 2), false},
    };
    // Each value on three rows in a row, then all of them in turns, twice over.
    QList<int> order;
    // Ten values on three rows each make 30 steps, and the two passes below add 20 more, in which
    // neighbouring steps have different values.
    for (int i = 0; i < int(std::size(values)); ++i)
        order << i << i << i;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < int(std::size(values)); ++i)
            order << i;
    for (int n = 0; n < order.size(); ++n) {
        const auto& v = values[order[n]];
        SCOPED_TRACE(n);
        auto* bare = new TRow(Doc().SprzedazWiersz, QStringLiteral("SprzedazWiersz"));
        auto* made = new TRow(Doc().SprzedazWiersz, QStringLiteral("SprzedazWiersz"));
        owners.clear();
        // The row with the made element is set first, so in a refused step its report is owners[0]
        // and that of the bare row is owners[1].
        made->Field(v.Field)->FSimpleValue->SetValue(v.Value);
        bare->SetFieldValue(v.Field, v.Value);
        if (v.Refused) {
            // Exactly one report per row. It must be an ASSERT, because the next line reads the
            // second entry.
            ASSERT_EQ(owners.size(), 2);
            EXPECT_EQ(owners[1], bare->Field(v.Field));
        } else {
            EXPECT_TRUE(owners.isEmpty());
        }
        const QList<QByteArray> bareOut = Jpktest::LinesOf(*bare);
        const QList<QByteArray> madeOut = Jpktest::LinesOf(*made);
        EXPECT_EQ(bareOut, madeOut);
    }
}

// Fields held bare and set, then asked for in any order, stand as though made with the row.
TEST_F(JpkVatBinding, RowFieldsAskedForAfterBeingSetHoldWhatWasSet)
{
    using TRow = TJpkVat_ZakupWiersz;
    auto* row = new TRow(Doc().ZakupWiersz, QStringLiteral("ZakupWiersz"));
    row->SetFieldValue(TRow::fLpZakupu, 7);
    row->SetFieldValue(TRow::fNazwaDostawcy, QStringLiteral("Hurtownia"));
    row->SetFieldAbsent(TRow::fDataWplywu, true);
    row->K_45->FSimpleValue->SetValue(TMultiVar::FromCurrencyRaw(10000));
    // Taken before the three fields set above are asked for as elements, to be compared at the end
    // with the lines written once everything has been made.
    const QList<QByteArray> before = Jpktest::LinesOf(*row);

    EXPECT_EQ(row->NazwaDostawcy->FSimpleValue->GetText(), QStringLiteral("Hurtownia"));
    EXPECT_TRUE(row->DataWplywu->FAbsent);
    // The row and the made element must agree on absence, whichever of the two is asked.
    EXPECT_TRUE(row->FieldAbsent(TRow::fDataWplywu));
    EXPECT_EQ(row->NazwaDostawcy, row->NazwaDostawcy);
    // Through the made element from now on.
    row->SetFieldValue(TRow::fNazwaDostawcy, QStringLiteral("Skład"));
    EXPECT_EQ(row->NazwaDostawcy->FSimpleValue->GetText(), QStringLiteral("Skład"));
    // Puts the first name back; otherwise the last comparison would differ by this field.
    row->SetFieldValue(TRow::fNazwaDostawcy, QStringLiteral("Hurtownia"));

    // Seven fields and the eight amounts K_43 to K_50, counted with DataWplywu although it is
    // absent.
    ASSERT_EQ(row->GetChildCount(), 7 + 8);
    // The field table must list the names in the order of the children, since both are read here
    // by the same index.
    const std::span<const TXsdRowField> table = TRow::FieldTable();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(row->GetChild(i)->FName, table[std::size_t(i)].Name) << i;
    EXPECT_EQ(row->GetChild(7)->FName, QStringLiteral("K_43"));
    // K_43 is child 7, so K_45 is child 9.
    EXPECT_EQ(row->IndexOfChild(row->K_45), 9);
    EXPECT_EQ(row->LpZakupu->FSimpleValue->GetText(), QStringLiteral("7"));
    const QList<QByteArray> after = Jpktest::LinesOf(*row);
    EXPECT_EQ(after, before);
}

// Amounts set bare, more than a row usually holds, out of order, one set twice and one given as
// a text, stand and write as amounts set on their elements.
TEST_F(JpkVatBinding, AmountsSetBareStandAsTheirElements)
{
    // This handler takes the place of the fixture's, so it also has to fill Rejected itself.
    QList<TXsdAtom*> owners;
    Jpk.OnInvalidValue = [&](TXsdValue* value, const QString& text, bool& raise) {
        owners.append(value->Owner());
        Rejected.append(text);
        raise = false;
    };
    auto* bare = new TJpkVat_SprzedazWiersz(Doc().SprzedazWiersz, QStringLiteral("SprzedazWiersz"));
    auto* made = new TJpkVat_SprzedazWiersz(Doc().SprzedazWiersz, QStringLiteral("SprzedazWiersz"));
    // K_20 is set twice and the later value must win: -20.0049 gives way to 20.0051, written
    // 20.01. The single ten-thousandth in K_33 reads 0.00, and the text 1,5 with its comma is
    // taken as 1.50.
    const struct {
        int K;
        TMultiVar Value;
    } amounts[] = {{39, TMultiVar::FromCurrencyRaw(390001)}, {20, TMultiVar::FromCurrencyRaw(-200049)},
                   {10, TMultiVar::FromCurrencyRaw(100000)}, {33, TMultiVar::FromCurrencyRaw(1)},
                   {11, TMultiVar::FromCurrencyRaw(110000)}, {20, TMultiVar::FromCurrencyRaw(200051)},
                   {25, TMultiVar::FromCurrencyRaw(250000)}, {15, QStringLiteral("1,5")}};
    for (const auto& a : amounts) {
        bare->SetAmount(a.K, a.Value);
        Jpktest::Amount(*made, a.K)->FSimpleValue->SetValue(a.Value);
    }
    EXPECT_EQ(Rejected, QStringList());
    EXPECT_EQ(owners, QList<TXsdAtom*>());

    // Both rows are written before an element of the bare row is asked for, so its lines come from
    // the amounts as SetAmount left them.
    const QList<QByteArray> bareOut = Jpktest::LinesOf(*bare);
    const QList<QByteArray> madeOut = Jpktest::LinesOf(*made);
    EXPECT_EQ(bareOut, madeOut);
    EXPECT_TRUE(bareOut.contains(QByteArray("<K_20>20.01</K_20>")));
    EXPECT_EQ(bare->K_33->FSimpleValue->GetText(), QStringLiteral("0.00"));
    EXPECT_EQ(bare->K_20->FSimpleValue->GetText(), QStringLiteral("20.01"));
    EXPECT_EQ(bare->K_39->FSimpleValue->GetText(), QStringLiteral("39.00"));
    EXPECT_EQ(bare->K_15->FSimpleValue->GetText(), QStringLiteral("1.50"));
    ASSERT_EQ(bare->GetChildCount(), made->GetChildCount());
    for (int i = 0; i < made->GetChildCount(); ++i)
        EXPECT_EQ(bare->GetChild(i)->FName, made->GetChild(i)->FName) << i;
    // K_25 lies 15 places after K_10, which follows the seven fields.
    EXPECT_EQ(bare->IndexOfChild(bare->K_25), 7 + 15);
}

TEST_F(JpkVatBinding, RowAwayFromItsListWritesEveryAmount)
{
    // A plain element without a parent, tied to the structure only through the last argument. The
    // row hangs under it and not under the document's ZakupWiersz list.
    TXsdElement holder(nullptr, QStringLiteral("Inne"), 0, &Jpk);
    auto* row = new TJpkVat_ZakupWiersz(&holder, QStringLiteral("ZakupWiersz"));
    row->K_44->FSimpleValue->SetValue(TMultiVar::FromCurrencyRaw(123456));
    const QList<QByteArray> lines = Jpktest::LinesOf(*row);
    ASSERT_EQ(lines.size(), 1 + 7 + 8 + 1);
    EXPECT_EQ(lines[8], QByteArray("<K_43>0.00</K_43>"));
    EXPECT_EQ(lines[9], QByteArray("<K_44>12.35</K_44>"));
    EXPECT_EQ(lines[15], QByteArray("<K_50>0.00</K_50>"));
}

// Both audit-file chains answer the country-code dictionary (240), the elementary country code
// (160) and the tax offices (192); only the JPK_PKPIR chain holds the country features (226).
TEST(JpkChains, ResolveTheDictionaryTypes)
{
    JpkVat_v3_0::TJpkVat vat;
    JpkPkpir_v2_0::TJpkPkpir pkpir;
    // The table holds references, so it copies neither structure; both are built and asked in
    // place.
    const struct {
        const char* Name;
        TXsdStructure& Structure;
        bool Features;
    } chains[] = {{"JPK_VAT", vat, false}, {"JPK_PKPIR", pkpir, true}};
    for (const auto& chain : chains) {
        SCOPED_TRACE(chain.Name);
        chain.Structure.Build();
        TXsdValueFactory& root = *chain.Structure.FValueFactory;
        // The caller owns the value that ResolveValue returns, hence the unique_ptr. A code the
        // chain does not know gives null, as 226 does for JPK_VAT.
        const auto resolve = [&root](int code) { return std::unique_ptr<TXsdValue>(root.ResolveValue(code, nullptr)); };
        // The dynamic type of a resolved value, read apart from the comparison.
        const auto typeOf = [](const TXsdValue& value) -> const std::type_info& { return typeid(value); };

        const std::unique_ptr<TXsdValue> country = resolve(240);
        ASSERT_TRUE(country);
        // Codes 240 and 160 lead to classes of the same name in two namespaces, so the dynamic
        // type is compared and not the name.
        EXPECT_EQ(typeOf(*country), typeid(eDKodyKraj_v4_1E::TeDKodKraju));
        // Has to hold before items 0 and 248 are read. The list is not sorted by code: AF comes
        // first and AE last.
        ASSERT_EQ(country->GetEnumerationCount(), 249u);
        EXPECT_EQ(country->GetEnumerationItem(0)->FValue.GetString(), QStringLiteral("AF"));
        EXPECT_EQ(country->GetEnumerationItem(248)->FValue.GetString(), QStringLiteral("AE"));
        for (unsigned i = 0; i < 249; ++i)
            EXPECT_TRUE(country->GetEnumerationItem(i)->FCaption.isEmpty()) << i;
        // A freshly resolved value has no text; the dictionary's first entry is not taken as a
        // default.
        EXPECT_EQ(country->GetText(), QString());

        const std::unique_ptr<TXsdValue> elementary = resolve(160);
        ASSERT_TRUE(elementary);
        EXPECT_EQ(typeOf(*elementary), typeid(eDElem_v4_0E::TeDKodKraju));

        const std::unique_ptr<TXsdValue> office = resolve(192);
        ASSERT_TRUE(office);
        EXPECT_EQ(typeOf(*office), typeid(eDUs_v4_0E::TeDKodUS));
        EXPECT_EQ(office->GetEnumerationCount(), 400u);

        const std::unique_ptr<TXsdValue> currency = resolve(226);
        // Null is the expected answer for JPK_VAT, so the type is looked at only when a value came
        // back.
        EXPECT_EQ(bool(currency), chain.Features);
        if (currency) {
            EXPECT_EQ(typeOf(*currency), typeid(eDKodyCechKraj_v3_0E::TeDCurrCode_Type));
        }
    }
}

} // namespace
