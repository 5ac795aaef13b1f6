#include "glossa/langheaders.h"
#include "glossa/languageshell.h"
#include "glossa/shelleditor.h"
#include "glossa/shellloader.h"
#include "glossa/shelltable.h"
#include "glossa/textlookup.h"
#include "platform/os/ansicodec.h"
#include "platform/os/resources.h"
#include "platform/vcl/memorystream.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Guiglossa;

namespace {

const QByteArray kLoaderData = QByteArray(QM_TEST_DATA_DIR);

QByteArray Part(const char* name)
{
    return kLoaderData + "/multipart/" + name;
}

QString Text(LanguageShell& shell, const char* section, const char* key, const QStringList& args = {})
{
    return GetShellText(shell, section, key, args);
}

QByteArray ReadLoaderFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct LoaderTest : ::testing::Test {
    void SetUp() override { SetResourceModule(Platform::FindResourceModule(QStringLiteral("glossatest"))); }
    void TearDown() override { SetStreamDecoder(nullptr); }
    LanguageShell shell;
};

} // namespace

TEST_F(LoaderTest, ThreePartTextLoadsAndFindsKeysOfEveryPart)
{
    const QByteArray parts[] = {Part("part1.lng"), Part("part2.lng"), Part("part3.lng")};
    const char* names[] = {parts[0].constData(), parts[1].constData(), parts[2].constData()};
    ASSERT_TRUE(LoadShellFromFiles(shell, names, 3));
    EXPECT_EQ(shell.Header.Symbol, "PL");
    EXPECT_EQ(shell.Header.Name, "Polski");
    EXPECT_EQ(shell.Header.FileName, parts[0]);
    EXPECT_EQ(Text(shell, "NUMBERS", "TaxExempt"), "zw.");
    EXPECT_EQ(Text(shell, "EditCompanyWnd", "LNAME"), "Nazwa firmy (lub inny jej opis):");
    // Values are stored decoded.
    EXPECT_EQ(Text(shell, "NUMBERS", "Percent"), "50% # of");
    EXPECT_EQ(Text(shell, "NUMBERS", "Lines"), "one\r\ntwo\tthree");
    // [GENERAL] stands in two parts: its lines are merged, not lost.
    EXPECT_EQ(Text(shell, "GENERAL", "Yes"), "Tak");
    EXPECT_EQ(Text(shell, "GENERAL", "No"), "Nie");
}

TEST_F(LoaderTest, MissingSecondPartIsSkipped)
{
    const QByteArray parts[] = {Part("part1.lng"), Part("missing.lng"), Part("part3.lng")};
    const char* names[] = {parts[0].constData(), parts[1].constData(), parts[2].constData()};
    ASSERT_TRUE(LoadShellFromFiles(shell, names, 3));
    EXPECT_EQ(Text(shell, "NUMBERS", "TaxExempt"), "zw.");
    EXPECT_EQ(FindSection(shell.Sections, "EDITCOMPANYWND"), nullptr);
}

TEST_F(LoaderTest, FailedLoadsKeepThePreviousTexts)
{
    ASSERT_TRUE(LoadShellFromFile(shell, Part("old.lng")));
    const QByteArray parts[] = {Part("missing.lng"), Part("part2.lng"), Part("part3.lng")};
    const char* names[] = {parts[0].constData(), parts[1].constData(), parts[2].constData()};
    EXPECT_FALSE(LoadShellFromFiles(shell, names, 3));
    EXPECT_FALSE(LoadShellFromFiles(shell, names, 0));
    EXPECT_FALSE(LoadShellFromFile(shell, kLoaderData + "/langs/nohead.lng"));
    Vcl::TMemoryStream binary(QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xff\xfe", 18));
    EXPECT_FALSE(LoadShellFromStream(shell, &binary));
    EXPECT_EQ(shell.Header.Symbol, "EN");
    EXPECT_EQ(Text(shell, "GENERAL", "Yes"), "Yes");
}

TEST_F(LoaderTest, AFolderOfAPartsNameIsSkippedLikeAMissingPart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("part2.lng"));
    ASSERT_TRUE(LoadShellFromFile(shell, Part("old.lng")));
    const QByteArray parts[] = {Part("part1.lng"), QFile::encodeName(dir.filePath("part2.lng")), Part("part3.lng")};
    const char* names[] = {parts[0].constData(), parts[1].constData(), parts[2].constData()};
    ASSERT_TRUE(LoadShellFromFiles(shell, names, 3));
    EXPECT_EQ(shell.Header.Symbol, "PL");
    EXPECT_EQ(Text(shell, "NUMBERS", "TaxExempt"), "zw.");
    EXPECT_EQ(FindSection(shell.Sections, "EDITCOMPANYWND"), nullptr);
}

TEST_F(LoaderTest, StreamsAndResources)
{
    Vcl::TMemoryStream one(ReadLoaderFile(QString::fromUtf8(Part("part1.lng"))));
    Vcl::TMemoryStream two(ReadLoaderFile(QString::fromUtf8(Part("part2.lng"))));
    Vcl::TMemoryStream empty;
    Vcl::TMemoryStream* streams[] = {&one, &empty, &two};
    ASSERT_TRUE(LoadShellFromStreams(shell, streams, 3));
    EXPECT_TRUE(shell.Header.FileName.isEmpty());
    EXPECT_EQ(Text(shell, "EDITCOMPANYWND", "EditCompanyWnd"), "Firma");

    const int ids[] = {20001, 20999, 20002};
    ASSERT_TRUE(LoadShellFromResources(shell, ids, 3));
    EXPECT_EQ(Text(shell, "R", "One"), "jeden");
    EXPECT_EQ(Text(shell, "R2", "Two"), "dwa");
    EXPECT_FALSE(LoadShellFromResource(shell, 20002)); // no [HEAD]
    ASSERT_TRUE(LoadShellFromResource(shell, 20001));
    EXPECT_EQ(FindSection(shell.Sections, "R2"), nullptr);
}

TEST_F(LoaderTest, DecoderRunsOnceOnTheCallersStream)
{
    // Upper-cases every byte: applied twice it would still pass, so count the calls instead.
    static int calls = 0;
    calls = 0;
    SetStreamDecoder([](Vcl::TMemoryStream*) {
        ++calls;
        return true;
    });
    Vcl::TMemoryStream stream(ReadLoaderFile(QString::fromUtf8(Part("old.lng"))));
    ASSERT_TRUE(LoadShellFromStream(shell, &stream));
    EXPECT_EQ(calls, 2); // the header's copy and the caller's stream
    SetStreamDecoder([](Vcl::TMemoryStream*) { return false; });
    EXPECT_FALSE(LoadShellFromStream(shell, &stream));
}

TEST_F(LoaderTest, AfterLoadStepRunsOnSuccessOnly)
{
    static int runs = 0;
    runs = 0;
    const AfterLoadStep old = SetAfterLoadStep([](LanguageShell&) { ++runs; });
    EXPECT_TRUE(LoadShellFromFile(shell, Part("old.lng")));
    EXPECT_FALSE(LoadShellFromFile(shell, Part("missing.lng")));
    SetAfterLoadStep(old);
    EXPECT_EQ(runs, 1);
}

TEST_F(LoaderTest, ValueNamesTrimmedAndEmptyNamesDropped)
{
    Vcl::TMemoryStream stream(QByteArray("[HEAD]\r\nSymbol=PL\r\nName=P\r\n[S]\r\n=x\r\nKey=1\r\nkey=2\r\n"));
    ASSERT_TRUE(LoadShellFromStream(shell, &stream));
    LanguageShell::Section* s = FindSection(shell.Sections, "S");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Count(), 1u);
    EXPECT_EQ((*s)[0]->Value, "2");
}

namespace {

// The shell's sections in order, each with its lines: "S(a=1,b=2) T()".
QString Outline(LanguageShell& shell)
{
    QStringList sections;
    for (unsigned i = 0; i < shell.Sections.Count(); ++i) {
        LanguageShell::Section* s = shell.Sections[i];
        QStringList lines;
        for (unsigned j = 0; j < s->Count(); ++j)
            lines << QString::fromUtf8((*s)[j]->Name) + u'=' + (*s)[j]->Value;
        sections << Platform::AnsiToString(s->Name) + u'(' + lines.join(u',') + u')';
    }
    return sections.join(u' ');
}

} // namespace

TEST_F(LoaderTest, SectionsOfOneNameAfterLowerCasing)
{
    const struct {
        const char* text;
        const char* outline;
    } cases[] = {
        // The reader keeps these apart (it folds ASCII letters only); in the shell the later
        // replaces the earlier and stands last.
        {"[\xc5\x81" "AD]\r\nA=1\r\nB=2\r\n[X]\r\nC=3\r\n[\xc5\x82" "ad]\r\nA=4\r\n", "X(C=3) \u0142" "ad(A=4)"},
        // A repeated header: the reader gathers its lines under the first, which keeps them.
        {"[GENERAL]\r\nYes=Tak\r\n[X]\r\nC=3\r\n[general]\r\nNo=Nie\r\n", "GENERAL(Yes=Tak,No=Nie) X(C=3)"},
    };
    for (const auto& c : cases) {
        Vcl::TMemoryStream stream(QByteArray("[HEAD]\r\nSymbol=PL\r\nName=P\r\n") + c.text);
        ASSERT_TRUE(LoadShellFromStream(shell, &stream)) << c.text;
        EXPECT_EQ(Outline(shell), "HEAD(Symbol=PL,Name=P) " + QString::fromUtf8(c.outline)) << c.text;
    }
}

TEST(LangHeaders, HeaderReaders)
{
    LangHeader h;
    EXPECT_TRUE(ReadHeaderFromFile(kLoaderData + "/langs/pl.lng", h));
    EXPECT_EQ(h.Symbol, "PL");
    EXPECT_EQ(h.Name, "Polski");
    EXPECT_EQ(h.FileName, kLoaderData + "/langs/pl.lng");

    LangHeader e{"keep", "keep", "keep"};
    EXPECT_FALSE(ReadHeaderFromFile(kLoaderData + "/langs/emptysymbol.lng", e));
    EXPECT_EQ(e.Name, "X");
    EXPECT_EQ(e.Symbol, "");

    LangHeader n{"keep", "keep", "keep"};
    EXPECT_FALSE(ReadHeaderFromFile(kLoaderData + "/langs/nohead.lng", n));
    EXPECT_EQ(n.Symbol, "keep");
    EXPECT_EQ(n.FileName, kLoaderData + "/langs/nohead.lng");

    SetResourceModule(Platform::FindResourceModule(QStringLiteral("glossatest")));
    LangHeader r{"keep", "keep", "keep"};
    EXPECT_FALSE(ReadHeaderFromResource(4242, r));
    EXPECT_EQ(r.FileName, "");
    EXPECT_TRUE(ReadHeaderFromResource(20001, r));
}

TEST(LangHeaders, AFolderWithPolishLettersListsItsLanguages)
{
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("języki"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(kLoaderData + "/langs/pl.lng"), folder + QStringLiteral("/pl.lng")));
    const QByteArray mask = QFile::encodeName(folder + QStringLiteral("/*.lng"));
    EXPECT_EQ(LoadAvailableHeaders(mask), 1);
    EXPECT_NE(AvailableHeaderOfFile(QFile::encodeName(folder + QStringLiteral("/pl.lng"))), nullptr);
    // Found with the path in any case, the national letter too.
    EXPECT_NE(AvailableHeaderOfFile(QFile::encodeName(folder.toUpper() + QStringLiteral("/PL.LNG"))), nullptr);
}

TEST(LangHeaders, AvailableHeadersFromAMask)
{
    const QByteArray folder = kLoaderData + "/langs";
    EXPECT_EQ(LoadAvailableHeaders(folder + "/*.lng"), 2); // pl.lng and en.LNG; not the folder
    EXPECT_EQ(AvailableHeaderCount(), 2);
    ASSERT_NE(AvailableHeaderOfFile(folder + "/PL.LNG"), nullptr);
    EXPECT_EQ(AvailableHeaderOfFile(folder + "/PL.LNG")->Symbol, "PL");
    EXPECT_EQ(AvailableHeaderAt(2), nullptr);
    EXPECT_EQ(AvailableHeaderAt(-1), nullptr);
    EXPECT_EQ(LoadAvailableHeaders(folder + "/*.*"), 2);
    EXPECT_EQ(LoadAvailableHeaders(folder + "/*.none"), 0);

    // Without a folder part the current folder is searched and names stay relative.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromUtf8(folder)));
    EXPECT_EQ(LoadAvailableHeaders("*.lng"), 2);
    EXPECT_NE(AvailableHeaderOfFile("pl.lng"), nullptr);
    QDir::setCurrent(previous);
}
