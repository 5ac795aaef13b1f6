/*
 * Runs LoadDocLang on document language files that are missing, valid, faulty, damaged or
 * impossible to write, and checks the active texts, the file's bytes and the message boxes. An
 * embedded language, the referential, supplies the texts for what a file lacks or has wrong. The
 * boxes go to a recording dialog service, which keeps their text and flags and gives the answer a
 * test has chosen. Glossa and the language lists are set up once and stay loaded from test to
 * test, while the folder, the recorder and the settings are renewed. A load makes its language
 * active, so values are read before the next switch.
 */
#include "billvault/api/hostdialogboxes.h"
#include "billvault/settings/languagesex.h"
#include "billvault/settings/mysettings.h"
#include "foundation/guiglossa.h"
#include "foundation/languagecontainer.h"
#include "foundation/languagerecord.h"
#include "foundation/languages.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "platform/os/exception.h"
#include "platform/os/filenames.h"
#include "platform/os/files.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Owsettings;

namespace {

// The loader's boxes as the library's attach installs them: through the host's dialog
// service, found in the running process.
class TDocLangTestBoxes {
public:
    // SetDocLangBoxes hands back the boxes it replaces; they are kept here and put back by the
    // destructor, so the change ends with the test.
    TDocLangTestBoxes() : FPrevious(SetDocLangBoxes(&Billvaultapi::HostDocLangBoxes())) {}
    ~TDocLangTestBoxes() { SetDocLangBoxes(FPrevious); }
    TDocLangTestBoxes(const TDocLangTestBoxes&) = delete;
    TDocLangTestBoxes& operator=(const TDocLangTestBoxes&) = delete;

private:
    TDocLangBoxes* FPrevious;
};

// Points the temporary folder elsewhere for one scope.
class TScopedTmpdir {
public:
    // The old value is read in the initialisers, before the body overwrites it. qgetenv gives an
    // empty array both for an unset and for an empty variable, so FHad records which it was.
    explicit TScopedTmpdir(const QString& folder)
        : FHad(qEnvironmentVariableIsSet("TMPDIR"))
        , FOld(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TScopedTmpdir()
    {
        if (FHad)
            qputenv("TMPDIR", FOld);
        else
            qunsetenv("TMPDIR");
    }
    TScopedTmpdir(const TScopedTmpdir&) = delete;
    TScopedTmpdir& operator=(const TScopedTmpdir&) = delete;

private:
    bool FHad;
    QByteArray FOld;
};

// A valid user file: the Polish document texts in a layout of the user's own (a comment and
// blank lines glossa would not write), so that any rewrite shows.
const char* const kDocLangValidText =
    "\xEF\xBB\xBF; m\xC3\xB3j plik\r\n[HEAD]\r\nSymbol=PL\r\nName=Polski\r\n\r\n"
    "[NUMBERS]\r\nDecimalSeparator=,\r\nThousandSeparator=.\r\nCurrencySignPos=after\r\nCurrencyISOCodePos=after\r\n"
    "Months=I;II;III;IV;V;VI;VII;VIII;IX;X;XI;XII;\r\nDigits=0;1;2;3;4;5;6;7;8;9;\r\nNumbersToWords=pl\r\n"
    "DateFormat=dd.mm.yyyy\r\n\r\n"
    "[PAYMENTS]\r\nPaymentDateToWords=pl\r\n\r\n"
    "[COMMONS]\r\nDrawerVatID=NIP: %s\r\nDrawerName=Wystawca: %s\r\nDrawerAddress=Adres: %s\r\n";

class DocLangTest : public ::testing::Test {
protected:
    // Runs once for the suite, so the languages loaded here are shared by its tests. The program
    // folder comes first because the path of glossa.dll is built from it, and the resource module
    // is set before the embedded languages are loaded.
    static void SetUpTestSuite()
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        Guiglossa::InitGUIGlossa(Platform::ProgramFile(QStringLiteral("glossa.dll")));
        Guiglossa::Glossa().QDX_SetResourceModule(Platform::FindResourceModule(QStringLiteral("billvault")));
        Languages::LoadEmbeddedGUILang(0, QList<int>{10102, 10002});
        Languages::LoadEmbeddedGUILang(1, QList<int>{10103, 10003});
        Languages::GUILanguages().FindByCode(0)->Activate();
        Languages::GUILanguages().FindByCode(0)->Load();
        // Document language 0 is the referential, which LoadDocLang uses for missing or faulty
        // texts.
        ASSERT_TRUE(Languages::LoadEmbeddedDocLang(0, 10111));
    }
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // The settings are recreated before the interface language is set, so that the value lands
        // in the new object. Messages are then expected in Polish unless a test changes it.
        RecreateSettings();
        Settings()->SetGUILanguage(0);
    }
    // The hook outlasts the test that sets it. Left in place by the test of failing writes, it
    // would make the writes of later tests fail.
    void TearDown() override { Platform::SetAtomicWriteHook(nullptr); }

    QString Path(const char* name = "moje.lng") const { return FDir.filePath(QLatin1String(name)); }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The bytes are flushed when the QFile is destroyed at the end. On failure ASSERT leaves only
    // this helper, not the calling test.
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A value of the active shell as its file holds it.
    static QString Value(const char* section, const char* key)
    {
        // Reads whichever shell is active, so it has to be called before another language is
        // loaded. A missing section or key gives a marker text, which cannot be mistaken for an
        // empty value.
        const int s = Guiglossa::Glossa().QDX_GetSectionIndex(section);
        const int line = s < 0 ? -1 : Guiglossa::Glossa().QDX_GetValueIndex(s, key);
        return line < 0 ? QStringLiteral("<missing>") : QDX_GetValueW2(s, line);
    }
    static QString Polish(const char* key, const QString& path)
    {
        // The INIT texts belong to the interface language, so its shell is made active for the
        // lookup. The former shell is restored, as later Value() calls expect the document
        // language.
        const int active = Guiglossa::Glossa().QDX_GetActiveShell();
        Languages::ActivateGUILang(0);
        const QString text = QDX_LngStrW("INIT", key, path);
        Guiglossa::Glossa().QDX_ActivateShell(active);
        return text;
    }

    QTemporaryDir FDir;
    // Members are destroyed in reverse order, so FBoxes puts the former boxes back while FService
    // still exists. Keep FBoxes last.
    TRecordingDialogService FService;
    TDocLangTestBoxes FBoxes;
};

TEST_F(DocLangTest, AMissingFileIsCreatedFromTheReferentialWithoutABox)
{
    // The language list outlives a test, so growth is measured from the present count.
    const int languages = Languages::DocLanguages().Count();
    LoadDocLang(7, Path());
    EXPECT_TRUE(FService.Boxes.isEmpty());
    ASSERT_EQ(Languages::DocLanguages().Count(), languages + 1);
    TLanguageRecord* record = Languages::DocLanguages().getLast();
    EXPECT_EQ(record->Code(), 7);
    EXPECT_EQ(record->FileName(), Path());
    EXPECT_EQ(record->ResID(), 0);
    EXPECT_EQ(Languages::DocLanguages().GetActive(), record);
    EXPECT_EQ(Value("NUMBERS", "DecimalSeparator"), QStringLiteral(","));
    const QString written = QString::fromUtf8(Read(Path()));
    EXPECT_TRUE(written.contains(QStringLiteral("Months=styczeń;luty;marzec;"))) << qPrintable(written);
    EXPECT_TRUE(written.contains(QStringLiteral("DrawerVatID=NIP: %s")));

    // What was written loads again as a complete, valid file: no box, no rewrite.
    const QByteArray before = Read(Path());
    LoadDocLang(8, Path());
    EXPECT_TRUE(FService.Boxes.isEmpty());
    EXPECT_EQ(Read(Path()), before);
}

TEST_F(DocLangTest, AValidFileIsNeitherRewrittenNorAnnounced)
{
    Write(Path(), kDocLangValidText);
    // "DE" is taken for number words, whatever the letter case.
    QByteArray german = QByteArray(kDocLangValidText).replace("NumbersToWords=pl", "NumbersToWords=DE");
    Write(Path("de.lng"), german);
    LoadDocLang(9, Path());
    EXPECT_EQ(Value("NUMBERS", "Months"), QStringLiteral("I;II;III;IV;V;VI;VII;VIII;IX;X;XI;XII;"));
    LoadDocLang(10, Path("de.lng"));
    EXPECT_EQ(Value("NUMBERS", "NumbersToWords"), QStringLiteral("DE"));
    EXPECT_TRUE(FService.Boxes.isEmpty());
    EXPECT_EQ(Read(Path()), QByteArray(kDocLangValidText));
    EXPECT_EQ(Read(Path("de.lng")), german);
}

TEST_F(DocLangTest, FaultyValuesAreRepairedFromTheReferentialAndTheFileRewritten)
{
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        std::vector<std::pair<const char*, const char*>> expected; // section, key=value
    };
    // With equal separators the thousand separator becomes the referential's blank, while with
    // ",," only the decimal one is replaced and the user's "." stays. Dropping "XI;" leaves 11
    // months; the month and digit lists, the number words and the sign position are then taken
    // from the referential together. "DE" is refused for the payment date, though it is allowed
    // for number words.
    const Case cases[] = {
        {"double decimal separator", "DecimalSeparator=,", "DecimalSeparator=,,",
         {{"NUMBERS", "DecimalSeparator=,"}, {"NUMBERS", "ThousandSeparator=."}}},
        {"equal separators", "ThousandSeparator=.", "ThousandSeparator=,",
         {{"NUMBERS", "DecimalSeparator=,"}, {"NUMBERS", "ThousandSeparator= "}}},
        {"eleven months", "XI;XII;", "XII;",
         {{"NUMBERS", "Months=styczeń;luty;marzec;kwiecień;maj;czerwiec;lipiec;sierpień;wrzesień;październik;"
                      "listopad;grudzień;"},
          {"NUMBERS", "Digits=zero;jeden;dwa;trzy;cztery;pięć;sześć;siedem;osiem;dziewięć;"},
          {"NUMBERS", "NumbersToWords=pl"}, {"NUMBERS", "CurrencySignPos=after"}}},
        {"unknown number words", "NumbersToWords=pl", "NumbersToWords=fr", {{"NUMBERS", "NumbersToWords=pl"}}},
        {"German payment date words", "PaymentDateToWords=pl", "PaymentDateToWords=DE",
         {{"PAYMENTS", "PaymentDateToWords=pl"}}},
        {"two drawer arguments", "DrawerName=Wystawca: %s", "DrawerName=%s %s",
         {{"COMMONS", "DrawerName=Wystawca: %s"}, {"COMMONS", "DrawerVatID=NIP: %s"}}},
        {"drawer without argument", "DrawerAddress=Adres: %s", "DrawerAddress=Adres",
         {{"COMMONS", "DrawerAddress=Adres: %s"}}},
        {"date format with a word", "DateFormat=dd.mm.yyyy", "DateFormat=dd.mm.yyyy r.",
         {{"NUMBERS", "DateFormat=dd.mm.yyyy"}}},
    };
    for (const Case& c : cases) {
        FService.Boxes.clear();
        QByteArray text = QByteArray(kDocLangValidText).replace(c.from, c.to);
        // The eleven-month case also has valid positions that differ from the referential's:
        // they are replaced together with the lists.
        if (QByteArray(c.name) == "eleven months")
            text.replace("CurrencySignPos=after", "CurrencySignPos=Before");
        // A replacement that matched nothing would leave a valid file and test no repair.
        ASSERT_NE(text, QByteArray(kDocLangValidText)) << c.name;
        Write(Path(), text);
        LoadDocLang(20, Path());
        for (const auto& [section, line] : c.expected) {
            // The line is split at the first equals sign: "ThousandSeparator= " gives that key and
            // a single blank as its value.
            const QString expected = QString::fromUtf8(line);
            const QString key = expected.section(u'=', 0, 0);
            EXPECT_EQ(Value(section, key.toLatin1().constData()), expected.section(u'=', 1)) << c.name << " " << line;
            EXPECT_TRUE(QString::fromUtf8(Read(Path())).contains(expected)) << c.name << " " << line;
        }
        ASSERT_EQ(FService.Boxes.size(), 1) << c.name;
        EXPECT_EQ(FService.Boxes[0].Text, Polish("WarnDocGlossaAdjusted", Path())) << c.name;
        EXPECT_TRUE(FService.Boxes[0].Text.startsWith(QStringLiteral("Plik ") + Path() + QStringLiteral(" zawierał")));
        EXPECT_EQ(FService.Boxes[0].Caption, QStringLiteral("Ordwell"));
        EXPECT_EQ(FService.Boxes[0].Flags, unsigned(Vcl::MB_ICONINFORMATION)) << c.name;
    }
}

TEST_F(DocLangTest, AMissingLineIsAddedAndTheValuesWaitForTheNextLoad)
{
    // Three edits: a line is missing, a separator is faulty and a section is unknown to the
    // referential. The first load settles the structure, adding DateFormat and leaving out EXTRA,
    // but keeps ",,".
    const QByteArray text = QByteArray(kDocLangValidText)
                                .replace("DateFormat=dd.mm.yyyy\r\n", "")
                                .replace("DecimalSeparator=,", "DecimalSeparator=,,")
                                .replace("[COMMONS]", "[EXTRA]\r\nKey=1\r\n\r\n[COMMONS]");
    Write(Path(), text);
    LoadDocLang(21, Path());
    EXPECT_EQ(Value("NUMBERS", "DateFormat"), QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(Value("NUMBERS", "DecimalSeparator"), QStringLiteral(",,"));
    EXPECT_EQ(Guiglossa::Glossa().QDX_GetSectionIndex("EXTRA"), -1);
    ASSERT_EQ(FService.Boxes.size(), 1);
    EXPECT_EQ(FService.Boxes[0].Text, Polish("WarnDocGlossaAdjusted", Path()));

    FService.Boxes.clear();
    // The structure is complete now, so this load gets to the values and corrects the separator,
    // with a box of its own.
    LoadDocLang(22, Path());
    EXPECT_EQ(Value("NUMBERS", "DecimalSeparator"), QStringLiteral(","));
    EXPECT_EQ(FService.Boxes.size(), 1);
}

TEST_F(DocLangTest, ADamagedFileIsReplacedOnlyWhenTheUserAgrees)
{
    const QByteArray damaged = "[NUMBERS]\r\nDecimalSeparator=;\r\n";
    // Both answers end with the referential's texts in memory, "," instead of the file's ";", and
    // with a record for the path. The answer decides only whether the file is replaced.
    for (int answer : {Vcl::IDNO, Vcl::IDYES}) {
        FService.Boxes.clear();
        FService.BoxAnswer = answer;
        Write(Path(), damaged);
        LoadDocLang(30, Path());
        EXPECT_EQ(Value("NUMBERS", "DecimalSeparator"), QStringLiteral(",")) << "the referential's texts";
        EXPECT_EQ(Languages::DocLanguages().getLast()->FileName(), Path());
        ASSERT_EQ(FService.Boxes.size(), 1);
        EXPECT_EQ(FService.Boxes[0].Text, Polish("DocGlossaRestorePrompt", Path()));
        EXPECT_EQ(FService.Boxes[0].Flags, unsigned(Vcl::MB_ICONQUESTION | Vcl::MB_YESNO));
        if (answer == Vcl::IDNO)
            EXPECT_EQ(Read(Path()), damaged);
        else
            EXPECT_TRUE(QString::fromUtf8(Read(Path())).contains(QStringLiteral("Months=styczeń;")));
    }
}

TEST_F(DocLangTest, ASoundFileLoadsWhenNoTemporaryFileCanBeMade)
{
    Write(Path(), kDocLangValidText);
    // The temporary folder is a plain file: not even root can make a file inside it.
    const QString notAFolder = Path("tmp-is-a-file");
    Write(notAFolder, "x");
    {
        TScopedTmpdir tmpdir(notAFolder);
        // Proves that the setting works: if a temporary file could still be made, the load below
        // would show nothing.
        ASSERT_TRUE(Platform::CreatePrivateTempFile(QString(), QStringLiteral("probe"), QString()).isEmpty());
        // Yes is the answer that would let a file be replaced, so a wrong prompt would also change
        // the bytes compared below.
        FService.BoxAnswer = Vcl::IDYES;
        LoadDocLang(45, Path());
    }
    EXPECT_TRUE(FService.Boxes.isEmpty());
    EXPECT_EQ(Value("NUMBERS", "Months"), QStringLiteral("I;II;III;IV;V;VI;VII;VIII;IX;X;XI;XII;"));
    EXPECT_EQ(Read(Path()), QByteArray(kDocLangValidText));
}

TEST_F(DocLangTest, FilesThatCannotBeReadOrWrittenAreReported)
{
    struct Case {
        const char* name;
        const char* key;
        unsigned flags;
    };
    // A folder in the file's place is no file: the referential serves, and the file it should
    // be written to cannot be made.
    ASSERT_TRUE(QDir(FDir.path()).mkdir(QStringLiteral("folder.lng")));
    LoadDocLang(40, Path("folder.lng"));
    ASSERT_EQ(FService.Boxes.size(), 1);
    EXPECT_EQ(FService.Boxes[0].Text, Polish("WarnCantSaveCreatedDocGlossa", Path("folder.lng")));
    EXPECT_EQ(FService.Boxes[0].Flags, unsigned(Vcl::MB_ICONWARNING));
    EXPECT_EQ(Value("NUMBERS", "DecimalSeparator"), QStringLiteral(","));
    EXPECT_TRUE(QFileInfo(Path("folder.lng")).isDir());

    // Every write fails from here on.
    Platform::SetAtomicWriteHook([](qint64, qint64) { return false; });
    // The failing hook does not touch the Write() helper, which uses QFile directly, so the files
    // below still get their contents. LoadDocLang has to work from memory and say that it could
    // not save.
    FService.Boxes.clear();
    LoadDocLang(41, Path("missing.lng"));
    EXPECT_FALSE(QFile::exists(Path("missing.lng")));
    EXPECT_EQ(Value("NUMBERS", "DecimalSeparator"), QStringLiteral(","));

    Write(Path(), QByteArray(kDocLangValidText).replace("NumbersToWords=pl", "NumbersToWords=xx"));
    LoadDocLang(42, Path());
    EXPECT_EQ(Value("NUMBERS", "NumbersToWords"), QStringLiteral("pl")) << "repaired in memory";

    // Agreeing leads to two boxes, the question and then the failed restore, while the file keeps
    // its bytes.
    FService.BoxAnswer = Vcl::IDYES;
    Write(Path("damaged.lng"), "no language file");
    LoadDocLang(43, Path("damaged.lng"));
    EXPECT_EQ(Read(Path("damaged.lng")), QByteArray("no language file"));

    ASSERT_EQ(FService.Boxes.size(), 4);
    EXPECT_EQ(FService.Boxes[0].Text, Polish("WarnCantSaveCreatedDocGlossa", Path("missing.lng")));
    EXPECT_EQ(FService.Boxes[1].Text, Polish("WarnDocGlossaAdjustedCantSave", Path()));
    EXPECT_EQ(FService.Boxes[2].Text, Polish("DocGlossaRestorePrompt", Path("damaged.lng")));
    EXPECT_EQ(FService.Boxes[3].Text, Polish("ErrorCannotRestoreDocGlossa", Path("damaged.lng")));
    // Box 2 is the question and carries other flags.
    for (int i : {0, 1, 3})
        EXPECT_EQ(FService.Boxes[i].Flags, unsigned(Vcl::MB_ICONWARNING)) << i;
}

TEST_F(DocLangTest, MessagesComeInTheInterfaceLanguageOfTheSettings)
{
    TLanguageRecord* english = Languages::GUILanguages().FindByCode(1);
    TLanguageRecord* polish = Languages::GUILanguages().FindByCode(0);
    english->Activate();
    ASSERT_TRUE(english->Load());
    Settings()->SetGUILanguage(1);
    Write(Path(), QByteArray(kDocLangValidText).replace("DrawerName=Wystawca: %s", "DrawerName=Name"));
    LoadDocLang(50, Path());
    // The document shell is noted before Polish is loaded again and is then reactivated, since a
    // check below looks for it as the active language. Polish itself must be back for the Polish()
    // helper and for later tests.
    const int active = Guiglossa::Glossa().QDX_GetActiveShell();
    polish->Activate();
    polish->Load();
    Guiglossa::Glossa().QDX_ActivateShell(active);
    ASSERT_EQ(FService.Boxes.size(), 1);
    EXPECT_EQ(FService.Boxes[0].Text,
              QStringLiteral("The file %1 had missing or invalid parts and has been repaired. This usually follows an "
                             "update of the program to a new version or an edit of the file outside the program.")
                  .arg(Path()));
    EXPECT_EQ(Languages::DocLanguages().GetActive(), Languages::DocLanguages().getLast());

    // Before any settings file is read the interface language is -1: the first one serves.
    Settings()->SetGUILanguage(-1);
    FService.Boxes.clear();
    LoadDocLang(51, Path("damaged.lng"));
    ASSERT_EQ(FService.Boxes.size(), 0) << "a missing file is created quietly";
    Write(Path("bad.lng"), "x");
    LoadDocLang(52, Path("bad.lng"));
    ASSERT_EQ(FService.Boxes.size(), 1);
    EXPECT_EQ(FService.Boxes[0].Text, Polish("DocGlossaRestorePrompt", Path("bad.lng")));
}

TEST_F(DocLangTest, TheLibrarysDocumentLanguagesPassTheChecks)
{
    const std::pair<int, const char*> resources[] = {{10111, "Polski"}, {10112, "English"}, {10113, "Deutsch"},
                                                     {10121, "User1"},  {10122, "User2"},   {10123, "User3"}};
    // The resources get the codes 70 to 75. The increment comes after the lookup, so the record
    // found is the one just loaded.
    int code = 70;
    for (const auto& [id, name] : resources) {
        ASSERT_TRUE(Languages::LoadEmbeddedDocLang(code, id)) << id;
        TLanguageRecord* record = Languages::DocLanguages().FindByCode(code++);
        EXPECT_EQ(record->Name(), QLatin1String(name));
        // Both checks give false for a language that passes: it needs neither added lines nor
        // corrected values.
        EXPECT_FALSE(Languages::VerifyResource(*GetReferentialRes(), *record)) << id;
        EXPECT_FALSE(VerifyStrictValues(*record, *GetReferentialRes())) << id;
        EXPECT_EQ(Languages::DocLanguages().GetActive(), record) << "the active shell stays";
    }
}

TEST_F(DocLangTest, WithoutAReferentialLanguageNothingIsRegisteredOrWritten)
{
    TLanguageRecord* referential = GetReferentialRes();
    ASSERT_NE(referential, nullptr);
    // Hides the referential from its lookup by code without removing the record, so the same
    // pointer can be used to restore it.
    referential->SetCode(-100);
    const int languages = Languages::DocLanguages().Count();
    EXPECT_THROW(LoadDocLang(60, Path()), Exception);
    // Restored before the remaining checks, as other tests need the referential. EXPECT_THROW does
    // not leave the test on failure, so this line is reached either way.
    referential->SetCode(0);
    EXPECT_EQ(Languages::DocLanguages().Count(), languages);
    EXPECT_FALSE(QFile::exists(Path()));
    EXPECT_TRUE(FService.Boxes.isEmpty());
}

} // namespace
