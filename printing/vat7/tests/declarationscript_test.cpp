// The form-filling engine: the value formats of the boxes, and Make filling a small body
// (tests/data/resources/rcdata/19001) on a portrait page without margins.
#include "printing/vat7/declarationscript.h"

#include "datacore/dateproperty.h"
#include "ledger/model/vat7.h"
#include "platform/os/exception.h"
#include "printing/markup/markuplines.h"
#include "printing/markup/tests/markuptestenv.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A form of the test body whose values the test lists.
class TDeclarationTestScript : public TDeclarationScript {
public:
    explicit TDeclarationTestScript(std::function<void(TDeclarationScript&)> fill = {}, quint32 body = 19001)
        : FFill(std::move(fill)), FBody(body)
    {
    }
    void Make(QStringList& output) override
    {
        FBodyResourceId = FBody;
        FStyleResourceId = 19002;
        FTitle = QStringLiteral("Deklaracja <próbna> & \"testowa\"");
        TDeclarationScript::Make(output);
    }
    void FillValues() override
    {
        if (FFill)
            FFill(*this);
    }

private:
    std::function<void(TDeclarationScript&)> FFill;
    quint32 FBody;
};

QStringList DeclarationTestValues(const TDeclarationScript& script)
{
    QStringList values;
    for (const TDeclarationValue& value : script.Values())
        values.append(value.Placeholder + u'=' + value.Value);
    return values;
}

QByteArray DeclarationTestDocument(const QStringList& lines)
{
    return Folioviewscript::JoinMarkupLines(lines);
}

struct TValueFormatCase {
    const char* Name;
    std::function<void(TDeclarationScript&)> Add;
    QStringList Expected;
};

const QString kDeclarationNbsp = QString(QChar(0x00A0));

} // namespace

class DeclarationScriptTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Markuptest::BindTextmorph(); }
    void SetUp() override { Printer = Markuptest::A4At600(Vcl::poLandscape); }

    std::unique_ptr<Markuptest::ScopedPrinter> Printer;
};

TEST_F(DeclarationScriptTest, EveryValueFormatFillsItsCells)
{
    Qmdataspace::TVat7 owner;
    TDateProperty& april = owner.GetVat7Data()->Boxes().FillDate();
    april.SetValue(EncodeDate(2014, 4, 5));
    Qmdataspace::TVat7 otherOwner;
    TDateProperty& noDate = otherOwner.GetVat7Data()->Boxes().FillDate();
    noDate.SetValue(TDateTime(0));
    const TValueFormatCase cases[] = {
        {"text kept as typed", [](auto& s) { s.AddText("6", " Urząd  "); }, {"#6#= Urząd  "}},
        {"NIP with dashes", [](auto& s) { s.AddNip("1", "123-456-78-90"); },
         {"#1.1#=1", "#1.2#=2", "#1.3#=3", "#1.4#=4", "#1.5#=5", "#1.6#=6", "#1.7#=7", "#1.8#=8", "#1.9#=9",
          "#1.10#=0"}},
        {"NIP with a country prefix", [](auto& s) { s.AddNip("1", "PL 123-456-78-90"); },
         {"#1.1#=P", "#1.2#=L", "#1.3#=1", "#1.4#=2", "#1.5#=3", "#1.6#=4", "#1.7#=5", "#1.8#=6", "#1.9#=7",
          "#1.10#=8"}},
        {"NIP with a Polish letter", [](auto& s) { s.AddNip("1", "12ą3"); },
         {"#1.1#=1", "#1.2#=2", "#1.3#=3", "#1.4#= ", "#1.5#= ", "#1.6#= ", "#1.7#= ", "#1.8#= ", "#1.9#= ",
          "#1.10#= "}},
        {"empty NIP", [](auto& s) { s.AddNip("1", ""); },
         {"#1.1#= ", "#1.2#= ", "#1.3#= ", "#1.4#= ", "#1.5#= ", "#1.6#= ", "#1.7#= ", "#1.8#= ", "#1.9#= ",
          "#1.10#= "}},
        {"month 3", [](auto& s) { s.AddMonth("4", 3); }, {"#4.1#=0", "#4.2#=3"}},
        {"month 12", [](auto& s) { s.AddMonth("4", 12); }, {"#4.1#=1", "#4.2#=2"}},
        {"month out of range", [](auto& s) { s.AddMonth("4", 100); }, {"#4.1#=1", "#4.2#=0"}},
        {"quarter 4", [](auto& s) { s.AddQuarter("4", 4); }, {"#4#=4"}},
        {"quarter out of range", [](auto& s) { s.AddQuarter("4", 12); }, {"#4#=1"}},
        {"five-digit year", [](auto& s) { s.AddYear("5", 20150); }, {"#5.1#=2", "#5.2#=0", "#5.3#=1", "#5.4#=5"}},
        {"NIP beyond ten characters", [](auto& s) { s.AddNip("1", "pl1234567890123"); },
         {"#1.1#=p", "#1.2#=l", "#1.3#=1", "#1.4#=2", "#1.5#=3", "#1.6#=4", "#1.7#=5", "#1.8#=6", "#1.9#=7",
          "#1.10#=8"}},
        {"year", [](auto& s) { s.AddYear("5", 2015); }, {"#5.1#=2", "#5.2#=0", "#5.3#=1", "#5.4#=5"}},
        {"short year", [](auto& s) { s.AddYear("5", 15); }, {"#5.1#=1", "#5.2#=5", "#5.3#=", "#5.4#="}},
        {"amount above a million", [](auto& s) { s.AddAmount("20", Currency::FromRaw(12345675000)); },
         {"#20#=1" + kDeclarationNbsp + "234" + kDeclarationNbsp + "568"}},
        {"negative amount", [](auto& s) { s.AddAmount("20", Currency::FromRaw(-12345000)); },
         {"#20#=-1" + kDeclarationNbsp + "235"}},
        {"zero amount", [](auto& s) { s.AddAmount("20", Currency()); }, {"#20#=0"}},
        {"amount rounding to zero", [](auto& s) { s.AddAmount("20", Currency::FromRaw(-4000)); }, {"#20#=0"}},
        {"half a zloty rounds up", [](auto& s) { s.AddAmount("20", Currency::FromRaw(5000)); }, {"#20#=1"}},
        {"two and a half rounds away from zero", [](auto& s) { s.AddAmount("20", Currency::FromRaw(25000)); },
         {"#20#=3"}},
        {"minus half a zloty", [](auto& s) { s.AddAmount("20", Currency::FromRaw(-5000)); }, {"#20#=-1"}},
        {"minus ten and a half", [](auto& s) { s.AddAmount("20", Currency::FromRaw(-105000)); }, {"#20#=-11"}},
        {"a thousand and a half-zloty", [](auto& s) { s.AddAmount("20", Currency::FromRaw(12345000)); },
         {"#20#=1" + kDeclarationNbsp + "235"}},
        {"check mark", [](auto& s) { s.AddCheckMark("56", true), s.AddCheckMark("57", false); },
         {"#56#=X", "#57#="}},
        {"yes", [](auto& s) { s.AddYesNo("60", true); }, {"#60.1#=X", "#60.2#="}},
        {"no", [](auto& s) { s.AddYesNo("60", false); }, {"#60.1#=", "#60.2#=X"}},
        {"date", [&april](auto& s) { s.AddDate("69", april); },
         {"#69.1#=0", "#69.2#=5", "#69.3#=0", "#69.4#=4", "#69.5#=2", "#69.6#=0", "#69.7#=1", "#69.8#=4"}},
        {"the empty date, day 0", [&noDate](auto& s) { s.AddDate("69", noDate); },
         {"#69.1#=3", "#69.2#=0", "#69.3#=1", "#69.4#=2", "#69.5#=1", "#69.6#=8", "#69.7#=9", "#69.8#=9"}},
        {"three attachments", [](auto& s) { s.AddAttachmentCount("64", 3, true); }, {"#64.1#=", "#64.2#=3"}},
        {"no attachment declared", [](auto& s) { s.AddAttachmentCount("64", 0, true); }, {"#64.1#=", "#64.2#=0"}},
        {"twelve attachments", [](auto& s) { s.AddAttachmentCount("64", 12, true); }, {"#64.1#=1", "#64.2#=2"}},
        {"attachments not declared", [](auto& s) { s.AddAttachmentCount("64", 12, false); },
         {"#64.1#=", "#64.2#="}},
    };
    for (const TValueFormatCase& c : cases) {
        TDeclarationTestScript script;
        c.Add(script);
        EXPECT_EQ(DeclarationTestValues(script), c.Expected) << c.Name;
    }
}

TEST_F(DeclarationScriptTest, MakeFillsTheBodyOnAPortraitPageWithoutMargins)
{
    TDeclarationTestScript script([](TDeclarationScript& s) {
        s.AddText("1", "Kowalski & Syn <b>\"zażółć\"</b>");
        s.AddText("x2", "małe litery");
        // A value bringing a placeholder's text along prints it as typed.
        s.AddText("3", "#4#");
        s.AddText("4", "czwarta");
        s.AddText("5", "");
        s.AddText("6", "szósta");
        // The first value of a placeholder wins.
        s.AddText("6", "druga szósta");
    });
    QStringList output{QStringLiteral("stara linia")};
    script.Make(output);
    EXPECT_EQ(Vcl::Printer()->Orientation(), Vcl::poPortrait);
    const QByteArray document = DeclarationTestDocument(output);
    EXPECT_EQ(Markuptest::XmllintNoout(document), 0) << document.constData();
    EXPECT_TRUE(document.startsWith("<document><head><title>Deklaracja &lt;próbna&gt; &amp; &quot;testowa&quot;"))
        << document.constData();
    EXPECT_TRUE(document.contains("<style>\r\n<class name=\"cell\" position=\"absolute\" />\r\n</style>"));
    EXPECT_TRUE(document.contains("padding-left=\"0mm\" padding-top=\"0mm\" padding-right=\"0mm\" "
                                  "padding-bottom=\"0mm\""));
    EXPECT_TRUE(document.contains("fontface=\"Arial\""));
    EXPECT_TRUE(document.contains("width=\"209mm\" height=\"297mm\"")) << document.constData();
    const QByteArray name = "Kowalski &amp; Syn &lt;b&gt;&quot;zażółć&quot;&lt;/b&gt;";
    EXPECT_TRUE(document.contains("<div class=\"cell\"><text name=\"1\">" + name + "</text><text name=\"1\">" + name +
                                  "</text></div>\r\n"))
        << document.constData();
    EXPECT_TRUE(document.contains("<text name=\"2\">małe litery</text>\r\n"));
    EXPECT_TRUE(document.contains("<text name=\"3\">#4#</text><text name=\"4\">czwarta</text>\r\n"));
    EXPECT_TRUE(document.contains("<text name=\"5\"></text>\r\n"));
    EXPECT_TRUE(document.contains("<text name=\"6\">#szósta</text><text name=\"7\">#7#</text>\r\n"))
        << "a placeholder without a value prints as it stands";
    EXPECT_TRUE(document.endsWith("</body></document>\r\n"));
    EXPECT_FALSE(document.contains("stara linia"));
    EXPECT_EQ(Markuptest::IconvFromUtf8(document), 0);
}

TEST_F(DeclarationScriptTest, AFailingValueLeavesTheHeaderAlone)
{
    TDeclarationTestScript script([](TDeclarationScript& s) {
        s.AddText("1", "pierwsza");
        throw Exception(QStringLiteral("Brak danych"));
    });
    QStringList output;
    EXPECT_THROW(script.Make(output), Exception);
    const QByteArray document = DeclarationTestDocument(output);
    EXPECT_TRUE(document.endsWith("<body>\r\n")) << document.constData();
    EXPECT_FALSE(document.contains("#1#"));
}

TEST_F(DeclarationScriptTest, AFormTheProgramDoesNotCarryIsAnError)
{
    TDeclarationTestScript script({}, 19999);
    QStringList output;
    EXPECT_THROW(script.Make(output), Exception);
}
