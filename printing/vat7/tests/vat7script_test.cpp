// The VAT-7 and VAT-7K printouts of the first form edition and of edition 15: the form and
// title by the quarterly flag, the values of every box, the placeholders of the four bodies,
// the PDF file and the page images of the filled forms.
#include "printing/vat7/vat7_v15script.h"
#include "printing/vat7/vat7_v16script.h"
#include "printing/vat7/vat7_v17script.h"
#include "printing/vat7/vat7script.h"

#include "datacore/booleanproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "ledger/model/company.h"
#include "ledger/model/vat7.h"
#include "ledger/model/vat7_v15.h"
#include "ledger/model/vat7_v16.h"
#include "ledger/model/vat7_v17.h"
#include "platform/testing/screenshot.h"
#include "printing/markup/folioviewer.h"
#include "printing/markup/markuplines.h"
#include "printing/output/printoutput.h"
#include "printing/markup/tests/markuptestenv.h"
#include "printing/output/tests/outputtestenv.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>

using Qmdataspace::TCompany;
using Qmdataspace::TVat7;
using Qmdataspace::TVat7_v15;
using Qmdataspace::TVat7Boxes;

namespace {

// The taxpayer and header every printout test starts from: a partnership filing for March
// 2015, first filing, dated 1 February 2015.
template <class TDecl> void Vat7TestHeader(TDecl& declaration)
{
    // The concrete declaration type is a template parameter because the helper reaches the boxes
    // and the company through accessors that the editions' separate classes share by name.
    TVat7Boxes& boxes = declaration.GetVat7Data()->Boxes();
    TCompany& company = *declaration.GetCompany();
    company.IsPartnership.SetValue(true);
    company.FullName.SetValue(QStringLiteral("Kowalski & Syn"));
    company.Regon.SetValue(QStringLiteral("012345678"));
    // The prefix, spaces and hyphens exercise the split into cells: the header test expects P and
    // L in cells 1 and 2 and the digit 8 in cell 10, which holds only if the separators take no
    // cell.
    company.Nip.SetValue(QStringLiteral("PL 123-456-78-90"));
    // Month and quarter are both set, because the quarterly flag, set later, decides which of the
    // two is printed.
    boxes.Month().SetValue(3);
    boxes.Quarter().SetValue(1);
    boxes.Year().SetValue(2015);
    boxes.TaxOffice().SetValue(QStringLiteral("Pierwszy Urząd Skarbowy w Łodzi"));
    boxes.FirstName().SetValue(QStringLiteral("Jan"));
    boxes.LastName().SetValue(QStringLiteral("Kowalski"));
    boxes.Phone().SetValue(QStringLiteral("42 123 45 67"));
    boxes.FillDate().SetValue(EncodeDate(2015, 2, 1));
}

Currency Vat7Zl(qint64 zloty)
{
    // The raw value counts ten-thousandths of a zloty, so 7 zloty become 70000.
    return Currency::FromRaw(zloty * 10000);
}

// Amounts in every stored box, one of them above a million.
void Vat7TestAmounts(TVat7Boxes& boxes)
{
    // The amount encodes its box, so a value printed in the wrong place shows: box 37 gets 3707.
    // Numbers for which GetAmount returns null are skipped, which lets one range serve all the
    // editions.
    for (unsigned box = 10; box <= 60; ++box)
        if (TCurrencyProperty* amount = boxes.GetAmount(box))
            amount->SetValue(Vat7Zl(box * 100 + 7));
    // This must follow the loop, which has just put 1907 here. The raw value is 1 234 567.50, so
    // the printed 1 234 568 shows both the rounding of a half and two group separators.
    boxes.GetAmount(19)->SetValue(Currency::FromRaw(12345675000));
}

std::map<QString, QString> Vat7ValueMap(const TDeclarationScript& script)
{
    // emplace keeps the first value of a repeated placeholder. Callers read the map with
    // operator[], which inserts an empty text for an unknown key, so a test that a placeholder is
    // absent has to use count() before anything reads that key.
    std::map<QString, QString> values;
    for (const TDeclarationValue& value : script.Values())
        values.emplace(value.Placeholder, value.Value);
    return values;
}

QByteArray Vat7Document(const QStringList& lines)
{
    return Folioviewscript::JoinMarkupLines(lines);
}

const QRegularExpression& Vat7PlaceholderPattern()
{
    // Matches a box number with an optional cell or choice after a dot, such as #45# or #4.1#. The
    // static object is built once and shared by the tests.
    static const QRegularExpression pattern(QStringLiteral("#[0-9]+(\\.[0-9]+)?#"));
    return pattern;
}

// The body's placeholders, each as often as it stands.
QStringList Vat7BodyPlaceholders(int id)
{
    QStringList lines;
    // A non-fatal check is needed here, since Google Test's ASSERT macros work only in functions
    // that return void. If loading fails, the test goes on and its count of placeholders fails as
    // well.
    EXPECT_TRUE(LoadStringsFromResource(lines, id));
    QStringList found;
    for (const QString& line : lines)
        for (auto it = Vat7PlaceholderPattern().globalMatch(line); it.hasNext();)
            found.append(it.next().captured());
    return found;
}

QString Vat7Amount(Currency value)
{
    // Formats the expected text of the derived boxes. The fixed texts elsewhere, such as 1 234 568
    // and -300, pin the format itself.
    return CurrToDisplayStr(value, 0, true, false);
}

// Renders the document's pages at 72 dpi as the renderer draws them.
QList<QImage> Vat7PageImages(const QByteArray& document, const QString& folder)
{
    // Kept in a named variable because the parameters hold only a pointer to its characters, which
    // must stay valid through the renderer calls below.
    const QByteArray dir = QDir(folder).absolutePath().toUtf8();
    FOLIOVIEW params{};
    // The buffer is borrowed from the caller's document and goes with an explicit size.
    params.lpXMLBuffer = document.constData();
    params.nXMLBufferSize = std::uint32_t(document.size());
    // At 72 dpi one pixel is one point, so an A4 page is 595 by 842 pixels.
    params.uResolution = 72;
    params.uPhysicalWidth = 595;
    params.uPhysicalHeight = 842;
    params.bSavePagesToFiles = 1;
    params.bPageFileFormat = 2;
    params.lpPageSaveDir = dir.constData();
    const std::uint32_t handle = Folioviewer::Folioview_CreateObject();
    QList<QImage> pages;
    // The steps build on one another, and && stops at the first that fails. The list then stays
    // empty, which the caller notices by its page count.
    if (Folioviewer::Folioview_LoadXML(handle, &params) && Folioviewer::Folioview_BuildTree(handle, &params) &&
        Folioviewer::Folioview_Paginate(handle, &params) && Folioviewer::Folioview_Render(handle, &params)) {
        char file[1024];
        // The images are read into memory here, so they no longer depend on the handle or on the
        // files in the folder. A page whose file name can't be fetched is left out and shortens
        // the list.
        for (std::uint32_t i = 0; i < Folioviewer::Folioview_GetSavedPagesFileCount(handle); ++i)
            if (Folioviewer::Folioview_GetSavedPagesFiles(handle, i, file, sizeof file))
                pages.append(QImage(QString::fromUtf8(file)).convertToFormat(QImage::Format_RGB32));
    }
    // Reached after a failed step too, so the handle is released on both paths.
    Folioviewer::Folioview_FreeObject(handle);
    return pages;
}

// The share of pixels that differ by more than anti-aliasing does; the forms are drawn in
// grey levels only.
double Vat7ImageDifference(const QImage& a, const QImage& b)
{
    // Pages of different size count as wholly different. The check also keeps the loops below
    // inside both images, as they take their bounds from the first one.
    if (a.size() != b.size())
        return 1.0;
    // One byte per pixel lets x index the scan line directly.
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
    qint64 differing = 0;
    for (int y = 0; y < ga.height(); ++y) {
        // The line pointer is fetched anew for each row because QImage may pad its scan lines, so
        // rows need not follow one another directly.
        const uchar* pa = ga.constScanLine(y);
        const uchar* pb = gb.constScanLine(y);
        // Grey levels run from 0 to 255. A step from 100 to 196 is a difference of 96 and still
        // passes; 197 counts as differing.
        for (int x = 0; x < ga.width(); ++x)
            if (std::abs(int(pa[x]) - int(pb[x])) > 96)
                ++differing;
    }
    // The product is taken in 64 bits, so a large page can't overflow an int.
    return double(differing) / double(qint64(ga.width()) * ga.height());
}

// A form and where its edition prints the boxes that move between editions.
struct TVat7FormCase {
    // Ends in the version in brackets. The PDF test cuts off the form symbol and looks for the
    // rest, so VAT-7K(9) must leave (9).
    const char* Name;
    // Selects the declaration and script classes in TVat7Printout and the placeholder offset. The
    // value 14 stands for the classes without a version suffix.
    int Edition;
    bool Quarterly;
    // Resource numbers of the markup body and its style, which the script must report after Make.
    int Body;
    int Style;
    const char* Title;
    // The number of placeholders in the body. The quarterly form has one fewer than its monthly
    // partner, since the quarter takes one cell and the month two: 96 against 95 in edition 15.
    int Placeholders;
    // Of the printed box numbers: the derived boxes in the declaration's order, the last
    // amount, the first check box, the yes/no pairs, the attachment count, the signatory.
    std::array<unsigned, 7> Derived;
    // Signature is the box for which no value may be written. YesNoCount covers the yes/no
    // questions including the last one, about VAT-ZD, whose number is therefore YesNo + YesNoCount
    // - 1.
    unsigned LastAmount, Checks, YesNo, YesNoCount, Attachments, FirstName, LastName, Signature, Phone, Date;
    // The first edition's placeholders stand 10 above the printed box from box 10 on.
    int Offset() const { return Edition == 14 ? 10 : 0; }
};

// The rows are initialised by position, so they must follow the field order of TVat7FormCase. Two
// tests pick forms by index: 0 and 1 are the two forms of the first edition, 6 is VAT-7(17). A new
// row belongs at the end, or those indexes have to change.
const TVat7FormCase kVat7Forms[] = {
    {"VAT-7(14)", 14, false, 11001, 11002, "Deklaracja VAT-7", 93, {35, 36, 45, 48, 50, 51, 55}, 55, 56, 60, 4, 64,
     65, 66, 67, 68, 69},
    {"VAT-7K(8)", 14, true, 11003, 11004, "Deklaracja VAT-7K", 92, {35, 36, 45, 48, 50, 51, 55}, 55, 56, 60, 4, 64,
     65, 66, 67, 68, 69},
    {"VAT-7(15)", 15, false, 11005, 11006, "Deklaracja VAT-7", 96, {38, 39, 48, 51, 53, 54, 58}, 58, 59, 63, 4, 67,
     68, 69, 70, 71, 72},
    {"VAT-7K(9)", 15, true, 11007, 11008, "Deklaracja VAT-7K", 95, {38, 39, 48, 51, 53, 54, 58}, 58, 59, 63, 4, 67,
     68, 69, 70, 71, 72},
    {"VAT-7(16)", 16, false, 11009, 11010, "Deklaracja VAT-7", 97, {39, 40, 49, 52, 54, 55, 59}, 59, 60, 64, 4, 68,
     69, 70, 71, 72, 73},
    {"VAT-7K(10)", 16, true, 11011, 11012, "Deklaracja VAT-7K", 96, {39, 40, 49, 52, 54, 55, 59}, 59, 60, 64, 4, 68,
     69, 70, 71, 72, 73},
    {"VAT-7(17)", 17, false, 11013, 11014, "Deklaracja VAT-7", 97, {40, 41, 51, 54, 56, 57, 61}, 61, 62, 66, 3, 69,
     70, 71, 72, 73, 74},
    {"VAT-7K(11)", 17, true, 11015, 11016, "Deklaracja VAT-7K", 96, {40, 41, 51, 54, 56, 57, 61}, 61, 62, 66, 3, 69,
     70, 71, 72, 73, 74},
};

// One declaration of the form's edition, filled as the tests fill it, and its script.
struct TVat7Printout {
    // Owns the declaration to which the script, the two pointers below and the Derived function
    // refer. It stands before Script, so it is destroyed after it.
    std::unique_ptr<Qmdataspace::TDeclaration> Declaration;
    std::unique_ptr<TDeclarationScript> Script;
    // Boxes and Company point into the declaration and own nothing. They let the tests fill any
    // edition without knowing its class.
    TVat7Boxes* Boxes = nullptr;
    TCompany* Company = nullptr;
    // The declaration's derived boxes, in the order of TVat7FormCase::Derived.
    std::function<std::array<Currency, 7>()> Derived;

    // Creates the edition's declaration and script, ready for a test to change values before Make.
    explicit TVat7Printout(const TVat7FormCase& form)
    {
        switch (form.Edition) {
        case 14: Build<TVat7, TVat7Script>(); break;
        case 15: Build<TVat7_v15, TVat7_v15Script>(); break;
        case 16: Build<Qmdataspace::TVat7_v16, TVat7_v16Script>(); break;
        default: Build<Qmdataspace::TVat7_v17, TVat7_v17Script>(); break;
        }
        // Make reads this flag to choose the form, so it has to be set before the printout is
        // made.
        Boxes->Quarterly().SetValue(form.Quarterly);
    }
    // Tests read the script's values, resource numbers and title after this call, because Make is
    // what sets them.
    QStringList Make()
    {
        QStringList lines;
        Script->Make(lines);
        return lines;
    }

private:
    template <class TDecl, class TScript> void Build()
    {
        // The local pointer keeps the concrete type, which the accessors below need; the member
        // holds only the base class.
        auto declaration = std::make_unique<TDecl>();
        Vat7TestHeader(*declaration);
        auto script = std::make_unique<TScript>();
        // The script borrows the declaration. Moving the unique_ptr later leaves the object at the
        // same address, so this pointer stays good.
        script->Declaration = declaration.get();
        Boxes = &declaration->GetVat7Data()->Boxes();
        Company = declaration->GetCompany();
        // The lambda captures the typed raw pointer and asks the declaration at the time of the
        // call, so it also sees amounts that a test sets after construction.
        Derived = [d = declaration.get()] {
            // The order is the contract with TVat7FormCase::Derived: in edition 15 the total tax
            // base belongs to box 38 and the amount carried forward to box 58.
            return std::array<Currency, 7>{d->GetTotalTaxBase(),   d->GetTotalOutputTax(), d->GetTotalInputTax(),
                                           d->GetTaxPayable(),     d->GetExcessInputTax(), d->GetRefundTotal(),
                                           d->GetCarryForward()};
        };
        // The moves come last because the lines above still use the local pointers, which are null
        // afterwards.
        Declaration = std::move(declaration);
        Script = std::move(script);
    }
};

} // namespace

class Vat7ScriptTest : public Outputtest::OutputFixture {
protected:
    void SetUp() override
    {
        // The base class is set up first, since this override would otherwise replace its set-up.
        OutputFixture::SetUp();
        Markuptest::BindTextmorph();
    }
};

TEST_F(Vat7ScriptTest, EachFormHasOnePlaceholderPerValueAndNoneSurvivesMake)
{
    for (const TVat7FormCase& form : kVat7Forms) {
        TVat7Printout printout(form);
        Vat7TestAmounts(*printout.Boxes);
        const QStringList lines = printout.Make();
        // The resource numbers are compared after Make, which picks them by the quarterly flag.
        EXPECT_EQ(printout.Script->BodyResourceId(), quint32(form.Body)) << form.Name;
        EXPECT_EQ(printout.Script->StyleResourceId(), quint32(form.Style)) << form.Name;
        EXPECT_EQ(printout.Script->Title(), QString::fromUtf8(form.Title)) << form.Name;
        const QStringList inBody = Vat7BodyPlaceholders(form.Body);
        EXPECT_EQ(inBody.size(), form.Placeholders) << form.Name;
        // A set drops repeats, so equal sizes mean that no placeholder stands twice in the body.
        EXPECT_EQ(QSet<QString>(inBody.begin(), inBody.end()).size(), inBody.size()) << form.Name << " repeats one";
        QStringList filled;
        for (const TDeclarationValue& value : printout.Script->Values())
            filled.append(value.Placeholder);
        // Comparing the sets finds both a value without a place on the form and a place without a
        // value. Neither set shows repeats, hence the comparison of sizes that follows.
        EXPECT_EQ(QSet<QString>(filled.begin(), filled.end()), QSet<QString>(inBody.begin(), inBody.end()))
            << form.Name;
        EXPECT_EQ(filled.size(), inBody.size()) << form.Name << " fills one twice";
        const QByteArray document = Vat7Document(lines);
        // A marker left in the finished document would be printed as it stands.
        EXPECT_FALSE(QString::fromUtf8(document).contains(Vat7PlaceholderPattern())) << form.Name;
        // The company name contains an ampersand, so the document is well-formed only if the
        // values are escaped.
        EXPECT_EQ(Markuptest::XmllintNoout(document), 0) << form.Name;
        // The element's name is the box number printed on the form, whatever the placeholder.
        const QString text = QString::fromUtf8(document);
        // Box 10 holds 1007, printed with a no-break space. In the first edition its placeholder
        // is #20#, yet the element is still named 10.
        EXPECT_TRUE(text.contains(QStringLiteral("name=\"10\">1") + QChar(0xA0) + QStringLiteral("007</text>")))
            << form.Name;
        QStringList body;
        ASSERT_TRUE(LoadStringsFromResource(body, form.Body));
        // Groups 1 and 2 take the number and the dotted part of the element's name, groups 3 and 4
        // those of its placeholder.
        static const QRegularExpression element(
            QStringLiteral(R"re(<text [^>]*name="([0-9]+)((?:\.[0-9]+)?)"[^>]*>#([0-9]+)((?:\.[0-9]+)?)#</text>)re"));
        int named = 0;
        for (const QString& line : body)
            for (auto it = element.globalMatch(line); it.hasNext(); ++named) {
                const auto match = it.next();
                const int number = match.captured(3).toInt();
                // In the first edition #45# must stand in the element named 35. Header
                // placeholders 1 to 9 carry no offset, so they are below 20 and compare unchanged.
                EXPECT_EQ(match.captured(1).toInt(), number >= 20 ? number - form.Offset() : number)
                    << form.Name << ' ' << match.captured().toStdString();
                EXPECT_EQ(match.captured(2), match.captured(4)) << form.Name;
            }
        // The element pattern must find as many matches as there are placeholders, so one outside
        // a named text element makes the count fall short.
        EXPECT_EQ(named, form.Placeholders) << form.Name;
    }
}

TEST_F(Vat7ScriptTest, HeaderBoxesFollowTheDeclaration)
{
    for (const TVat7FormCase& form : kVat7Forms) {
        TVat7Printout printout(form);
        // Month 7 and quarter 3 differ from the values of the common header, so the printed text
        // must come from these boxes. The month fills two cells with a leading zero, the quarter a
        // single one.
        printout.Boxes->Month().SetValue(7);
        printout.Boxes->Quarter().SetValue(3);
        printout.Make();
        auto values = Vat7ValueMap(*printout.Script);
        if (form.Quarterly) {
            EXPECT_EQ(values["#4#"], "3") << form.Name;
            // count() tells an absent placeholder from one with an empty value, which a lookup
            // could not.
            EXPECT_EQ(values.count("#4.1#"), 0u) << form.Name;
        } else {
            EXPECT_EQ(values["#4.1#"] + values["#4.2#"], "07") << form.Name;
            EXPECT_EQ(values.count("#4#"), 0u) << form.Name;
        }
        // The number without its separators is PL1234567890, and its tenth character is 8.
        EXPECT_EQ(values["#1.1#"] + values["#1.2#"] + values["#1.10#"], "PL8") << form.Name;
        EXPECT_EQ(values["#5.1#"] + values["#5.2#"] + values["#5.3#"] + values["#5.4#"], "2015") << form.Name;
        EXPECT_EQ(values["#6#"], QStringLiteral("Pierwszy Urząd Skarbowy w Łodzi")) << form.Name;
        EXPECT_EQ(values["#7.1#"] + u'|' + values["#7.2#"], "X|") << form.Name;
        EXPECT_EQ(values["#8.1#"] + u'|' + values["#8.2#"], "X|") << form.Name;
        EXPECT_EQ(values["#9#"], "Kowalski & Syn 012345678") << form.Name;
    }
}

TEST_F(Vat7ScriptTest, CorrectionAndTheTaxpayersKindAndName)
{
    struct TPersonCase {
        const char* Name;
        bool Partnership;
        const char* LastName;
        const char* FirstName;
        // Zero means that no birth date is given; box 9 then ends after the first name.
        TDateTime BirthDate;
        const char* Regon;
        const char* Box9;
    };
    // The spaces between the parts are fixed and only the ends are trimmed. Without a first name
    // two spaces therefore remain before the date, and a partnership without a REGON keeps its
    // trailing space, as its text isn't trimmed at all.
    const TPersonCase people[] = {
        {"with a birth date", false, "Nowak", "Anna", EncodeDate(1970, 5, 3), "", "Nowak Anna 03-05-1970"},
        {"without a birth date", false, "Nowak", "Anna", TDateTime(0), "", "Nowak Anna"},
        {"without a first name", false, "Nowak", "", EncodeDate(1970, 5, 3), "", "Nowak  03-05-1970"},
        {"control characters at the ends", false, "\tNowak", "Anna\x01", TDateTime(0), "", "Nowak Anna"},
        {"partnership without a REGON", true, "", "", TDateTime(0), "", "Kowalski & Syn "},
    };
    for (const TVat7FormCase& form : kVat7Forms)
        for (const TPersonCase& person : people) {
            TVat7Printout printout(form);
            printout.Boxes->Correction().SetValue(true);
            // Overrides the common header, which describes a partnership. Its full name stays set,
            // so the cases of a person also show that it isn't used for them.
            printout.Company->IsPartnership.SetValue(person.Partnership);
            printout.Company->LastName.SetValue(QString::fromUtf8(person.LastName));
            printout.Company->FirstName.SetValue(QString::fromUtf8(person.FirstName));
            printout.Company->BirthDate.SetValue(person.BirthDate);
            printout.Company->Regon.SetValue(QString::fromUtf8(person.Regon));
            printout.Make();
            auto values = Vat7ValueMap(*printout.Script);
            EXPECT_EQ(values["#7.1#"] + u'|' + values["#7.2#"], "|X") << form.Name;
            EXPECT_EQ(values["#8.1#"] + u'|' + values["#8.2#"], person.Partnership ? "X|" : "|X") << form.Name;
            EXPECT_EQ(values["#9#"], QString::fromUtf8(person.Box9)) << form.Name << ' ' << person.Name;
        }
}

TEST_F(Vat7ScriptTest, AmountsInWholeZlotyWithTheDerivedBoxesFromTheDeclaration)
{
    const QString nbsp(QChar(0xA0));
    for (const TVat7FormCase& form : kVat7Forms) {
        TVat7Printout printout(form);
        Vat7TestAmounts(*printout.Boxes);
        printout.Make();
        auto values = Vat7ValueMap(*printout.Script);
        // Takes the printed box number and adds the edition's offset: box 19 is looked up as #29#
        // in the first edition and as #19# in the later ones.
        const auto at = [&](unsigned box) { return values[QStringLiteral("#%1#").arg(box + form.Offset())]; };
        EXPECT_EQ(at(10), "1" + nbsp + "007") << form.Name;
        EXPECT_EQ(at(19), "1" + nbsp + "234" + nbsp + "568") << form.Name;
        // The expected figures come from the declaration itself, so this test covers their placing
        // and format; the next two tests check fixed results.
        const std::array<Currency, 7> derived = printout.Derived();
        for (std::size_t i = 0; i < derived.size(); ++i)
            EXPECT_EQ(at(form.Derived[i]), Vat7Amount(derived[i])) << form.Name << " box " << form.Derived[i];
        // The stored boxes around a derived one keep their own amounts.
        EXPECT_EQ(at(form.Derived[0] - 1), QString::number((form.Derived[0] - 1) / 10) + nbsp +
                                               QString::number((form.Derived[0] - 1) % 10 * 100 + 7).rightJustified(3, u'0'))
            << form.Name;
        // If both sides were zero, the comparison with the declaration would prove little, so the
        // first total must be a real amount.
        EXPECT_NE(at(form.Derived[0]), "0") << form.Name;
    }
}

TEST_F(Vat7ScriptTest, DerivedBoxesNegativeZeroAndAboveAMillion)
{
    // Output tax 10 000 less input tax 2 000 less a cash-register deduction of 9 000 makes the
    // tax payable negative; no excess of input tax; a refund of 300 carries -300 forward.
    const TVat7FormCase& form = kVat7Forms[6];
    TVat7Printout printout(form);
    printout.Boxes->GetAmount(19)->SetValue(Currency::FromRaw(12345675000));
    printout.Boxes->GetAmount(20)->SetValue(Vat7Zl(10000));
    printout.Boxes->GetAmount(46)->SetValue(Vat7Zl(2000));
    printout.Boxes->GetAmount(52)->SetValue(Vat7Zl(9000));
    // The raw value is 299.90, which prints as 300.
    printout.Boxes->GetAmount(58)->SetValue(Currency::FromRaw(2999000));
    // This is -0.40, which rounds to zero; box 12 must then show 0 and not -0.
    printout.Boxes->GetAmount(12)->SetValue(Currency::FromRaw(-4000));
    const QStringList lines = printout.Make();
    auto values = Vat7ValueMap(*printout.Script);
    const QString nbsp(QChar(0xA0));
    EXPECT_EQ(values["#40#"], "1" + nbsp + "234" + nbsp + "568");
    // 10 000 - 2 000 - 9 000 gives -1 000.
    EXPECT_EQ(values["#54#"], "-1" + nbsp + "000");
    EXPECT_EQ(values["#56#"], "0");
    EXPECT_EQ(values["#57#"], "300");
    EXPECT_EQ(values["#61#"], "-300");
    EXPECT_EQ(values["#12#"], "0") << "a value rounding to zero has no sign";
    QTemporaryDir dir;
    TPDFParams params;
    InitPDFParams(params);
    const QString target = dir.filePath(QStringLiteral("vat7.pdf"));
    ASSERT_TRUE(SaveDocumentToPDF(lines, target, params, false));
    // The final dash makes pdftotext write to standard output, and -layout keeps the text in its
    // physical arrangement.
    QString text = Testing::RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), target, QStringLiteral("-")});
    // Amounts are grouped with no-break spaces; turning them into plain ones lets the expected
    // texts below be written with ordinary spaces.
    text.replace(QChar(0xA0), u' ');
    for (const char* expected : {"1 234 568", "-1 000", "-300"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

TEST_F(Vat7ScriptTest, TheFirstEditionWithEqualTotalsPrintsTheCashRegisterRefundAsTheExcess)
{
    // Output and input tax of 500 each, a cash-register refund of 70 and a refund of 30: the
    // excess is the cash-register refund and 40 is carried forward, on both forms.
    for (const TVat7FormCase& form : {kVat7Forms[0], kVat7Forms[1]}) {
        TVat7Printout printout(form);
        // GetAmount takes the printed box number, while the checks below use placeholders, which
        // stand 10 higher: box 48 is read as #58#.
        printout.Boxes->GetAmount(20)->SetValue(Vat7Zl(500));
        printout.Boxes->GetAmount(42)->SetValue(Vat7Zl(500));
        printout.Boxes->GetAmount(49)->SetValue(Vat7Zl(70));
        printout.Boxes->GetAmount(52)->SetValue(Vat7Zl(30));
        printout.Make();
        auto values = Vat7ValueMap(*printout.Script);
        EXPECT_EQ(values["#58#"], "0") << form.Name << ": tax payable";
        EXPECT_EQ(values["#60#"], "70") << form.Name << ": excess";
        EXPECT_EQ(values["#61#"], "30") << form.Name << ": refund total";
        // 70 of excess less 30 refunded leaves 40 in box 55.
        EXPECT_EQ(values["#65#"], "40") << form.Name << ": carried forward";
    }
}

TEST_F(Vat7ScriptTest, AllAmountsZeroPrintZeroInEveryAmountBox)
{
    for (const TVat7FormCase& form : kVat7Forms) {
        TVat7Printout printout(form);
        printout.Make();
        auto values = Vat7ValueMap(*printout.Script);
        // An amount box without a value would give an empty text instead of 0, so this also shows
        // that the whole range is filled.
        for (unsigned box = 10; box <= form.LastAmount; ++box)
            EXPECT_EQ(values[QStringLiteral("#%1#").arg(box + form.Offset())], "0") << form.Name << " box " << box;
    }
}

TEST_F(Vat7ScriptTest, OtherInformationAttachmentsSignatoryAndDate)
{
    struct TTickCase {
        const char* Name;
        bool VatZd;
        unsigned Count;
        // The two attachment cells joined by a bar. A single digit stands in the second cell, and
        // twelve is split as 1|2.
        const char* Cells;
    };
    // The count is printed only when the VAT-ZD question is answered yes: 12 with the answer no
    // leaves both cells empty, while 0 with yes prints 0.
    const TTickCase ticks[] = {
        {"VAT-ZD answered no", false, 12, "|"},
        {"VAT-ZD without a count", true, 0, "|0"},
        {"seven VAT-ZD", true, 7, "|7"},
        {"twelve VAT-ZD", true, 12, "1|2"},
        {"a hundred and twenty-three VAT-ZD", true, 123, "1|2"},
    };
    for (const TVat7FormCase& form : kVat7Forms)
        for (const TTickCase& tick : ticks) {
            TVat7Printout printout(form);
            // The last yes/no question: 63 + 4 - 1 = 66 in edition 15 and 66 + 3 - 1 = 68 in
            // edition 17.
            const unsigned vatZd = form.YesNo + form.YesNoCount - 1;
            // Only the second check box is ticked, so a shift by one box would show.
            printout.Boxes->GetTick(form.Checks + 1)->SetValue(true);
            printout.Boxes->GetTick(form.YesNo)->SetValue(true);
            printout.Boxes->GetTick(vatZd)->SetValue(tick.VatZd);
            printout.Boxes->VatZdCount().SetValue(tick.Count);
            printout.Make();
            auto values = Vat7ValueMap(*printout.Script);
            const auto at = [&](unsigned box, const char* part = "") {
                return values[QStringLiteral("#%1%2#").arg(box + form.Offset()).arg(QString::fromLatin1(part))];
            };
            EXPECT_EQ(at(form.Checks) + u'|' + at(form.Checks + 1) + u'|' + at(form.Checks + 3), "|X|") << form.Name;
            EXPECT_EQ(at(form.YesNo, ".1") + u'|' + at(form.YesNo, ".2"), "X|") << form.Name;
            // This question was left unset and must print as no, with the mark in the second
            // place.
            EXPECT_EQ(at(form.YesNo + 1, ".1") + u'|' + at(form.YesNo + 1, ".2"), "|X") << form.Name;
            EXPECT_EQ(at(vatZd, ".1") + u'|' + at(vatZd, ".2"), tick.VatZd ? "X|" : "|X") << form.Name;
            EXPECT_EQ(at(form.Attachments, ".1") + u'|' + at(form.Attachments, ".2"), tick.Cells)
                << form.Name << ' ' << tick.Name;
            EXPECT_EQ(at(form.FirstName), "Jan") << form.Name;
            EXPECT_EQ(at(form.LastName), "Kowalski") << form.Name;
            EXPECT_EQ(at(form.Phone), "42 123 45 67") << form.Name;
            QString date;
            // The temporary byte array lives until the end of this statement, so the pointer
            // passed to the lambda is valid while it is used.
            for (int cell = 1; cell <= 8; ++cell)
                date += at(form.Date, QStringLiteral(".%1").arg(cell).toLatin1().constData());
            // Eight cells hold day, month and year without separators.
            EXPECT_EQ(date, "01022015") << form.Name;
            EXPECT_EQ(values.count(QStringLiteral("#%1#").arg(form.Signature + form.Offset())), 0u)
                << form.Name << " signature";
        }
}

TEST_F(Vat7ScriptTest, AnEmptyDateOfFillingIsWrittenAsDayZero)
{
    for (const TVat7FormCase& form : kVat7Forms) {
        TVat7Printout printout(form);
        // Day zero of TDateTime is 30 December 1899. An empty birth date leaves box 9 without a
        // date, but here the zero date is printed in full.
        printout.Boxes->FillDate().SetValue(TDateTime(0));
        printout.Make();
        auto values = Vat7ValueMap(*printout.Script);
        QString date;
        for (int cell = 1; cell <= 8; ++cell)
            date += values[QStringLiteral("#%1.%2#").arg(form.Date + form.Offset()).arg(cell)];
        EXPECT_EQ(date, "30121899") << form.Name;
    }
}

TEST_F(Vat7ScriptTest, SavedAsPdfTwoA4PagesWithTheFormsTexts)
{
    QTemporaryDir dir;
    for (const TVat7FormCase& form : kVat7Forms) {
        TVat7Printout printout(form);
        Vat7TestAmounts(*printout.Boxes);
        const QStringList lines = printout.Make();
        TPDFParams params;
        InitPDFParams(params);
        const QString target = dir.filePath(QString::fromLatin1(form.Name) + ".pdf");
        // Fatal, because the tools below need the file.
        ASSERT_TRUE(SaveDocumentToPDF(lines, target, params, false)) << form.Name;
        int code = -1;
        const QString info = Testing::RunPdfTool(QStringLiteral("pdfinfo"), {target}, &code);
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts"))) << info.toStdString();
        // qpdf checks the structure of the file and exits with 0 only if it finds nothing to
        // report.
        Testing::RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), target}, &code);
        EXPECT_EQ(code, 0) << form.Name;
        QString text = Testing::RunPdfTool(QStringLiteral("pdftotext"), {target, QStringLiteral("-")});
        text.replace(QChar(0xA0), u' ');
        const QString symbol = form.Quarterly ? QStringLiteral("VAT-7K") : QStringLiteral("VAT-7");
        const QString version = QString::fromLatin1(form.Name).mid(symbol.size());
        // The heading is spelled differently in the forms before edition 16, and the test looks
        // for the text as each form prints it. The two spellings must not be merged.
        const QString attachments = form.Edition >= 16 ? QStringLiteral("G. INFORMACJA O ZAŁĄCZNIKACH")
                                                       : QStringLiteral("G. INFORMACJA O ZAŁACZNIKACH");
        // The amounts looked for are those of box 19, 1 234 568, and box 10, 1 007.
        for (const QString& expected :
             {QStringLiteral("DEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG"), symbol, version,
              QStringLiteral("2. Numer dokumentu"),
              QStringLiteral("Kowalski & Syn 012345678"), QStringLiteral("1 234 568"), QStringLiteral("1 007"),
              QStringLiteral("A. MIEJSCE I CEL SKŁADANIA DEKLARACJI"), QStringLiteral("C. ROZLICZENIE PODATKU NALEŻNEGO"),
              QStringLiteral("D.3. PODATEK NALICZONY - DO ODLICZENIA (w zł)"), attachments,
              QStringLiteral("I. ADNOTACJE URZĘDU SKARBOWEGO"), QStringLiteral("Pierwszy Urząd Skarbowy w Łodzi")})
            EXPECT_TRUE(text.contains(expected)) << form.Name << ": " << expected.toStdString();
    }
}
TEST_F(Vat7ScriptTest, FilledFormsLookAsTheReviewedPageImages)
{
    QTemporaryDir dir;
    // QM_WRITE_REFERENCE_IMAGES=1 writes the images anew for review instead of comparing.
    const bool write = qEnvironmentVariableIntValue("QM_WRITE_REFERENCE_IMAGES") == 1;
    for (const TVat7FormCase& form : kVat7Forms) {
        TVat7Printout printout(form);
        Vat7TestAmounts(*printout.Boxes);
        printout.Boxes->Correction().SetValue(true);
        printout.Boxes->GetTick(form.YesNo + form.YesNoCount - 1)->SetValue(true);
        printout.Boxes->VatZdCount().SetValue(12);
        // Each form renders into its own folder, so the page files of different forms don't mix.
        const QString folder = dir.filePath(QString::number(form.Body));
        QDir().mkpath(folder);
        const QList<QImage> pages = Vat7PageImages(Vat7Document(printout.Make()), folder);
        // Fatal, because the loop below indexes two pages.
        ASSERT_EQ(pages.size(), 2) << form.Name;
        for (int page = 0; page < 2; ++page) {
            Testing::SaveScreenshot(pages[page], QStringLiteral("vat7form-%1-%2.png").arg(form.Body).arg(page + 1));
            const QString reference =
                QStringLiteral(QM_TEST_DATA_DIR "/forms/%1-%2.png").arg(form.Body).arg(page + 1);
            if (write) {
                QDir().mkpath(QStringLiteral(QM_TEST_DATA_DIR "/forms"));
                // For PNG, quality 0 asks Qt for the strongest compression, which loses nothing.
                EXPECT_TRUE(pages[page].convertToFormat(QImage::Format_Grayscale8).save(reference, "PNG", 0));
                continue;
            }
            const QImage expected(reference);
            // A missing reference image fails the test instead of passing unnoticed.
            ASSERT_FALSE(expected.isNull()) << reference.toStdString();
            EXPECT_EQ(pages[page].size(), expected.size()) << form.Name;
            // An A4 page at this resolution has 595 x 842 = 500 990 pixels, so at most 1001 of
            // them may differ.
            EXPECT_LT(Vat7ImageDifference(pages[page], expected), 0.002) << form.Name << " page " << page + 1;
        }
    }
}
