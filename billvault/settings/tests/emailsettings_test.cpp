/*
 * Drives the e-mail part of the settings through its file: values are set on an object or written
 * as raw bytes, then saved or loaded, and checked both as object state and as stored text. The
 * template list is first tested alone, for its default flag and its copying. The other tests share
 * a fixture whose temporary folder holds one ini file, so a save, a load and a second save within
 * a test work on the same bytes. Texts in the file are 8-bit and encoded, while those read from an
 * object are Unicode.
 */
#include "billvault/settings/messagetemplates.h"
#include "billvault/settings/mysettings.h"
#include "platform/os/ansicodec.h"
#include "platform/os/programfolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Owsettings;

namespace {

class OwEmailTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so no test works with an invalid
    // folder.
    void SetUp() override
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        ASSERT_TRUE(FDir.isValid());
    }
    QString Path() const { return FDir.filePath(QStringLiteral("ow.ini")); }
    // Gives an empty array when the file cannot be opened, so a failed save shows up as a failed
    // comparison. The file stays in place for a later LoadFromFile(Path()), and an existing one is
    // saved over, which the test of template gaps relies on.
    QByteArray Saved(TMySettings& settings)
    {
        settings.SaveToFile(Path());
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Replaces the file and loads it into a new settings object. The file is closed first, because
    // the written bytes may still be in its buffer. EXPECT is used since ASSERT needs a function
    // that returns void.
    std::unique_ptr<TMySettings> Loaded(const QByteArray& text)
    {
        QFile file(Path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        auto settings = std::make_unique<TMySettings>();
        settings->LoadFromFile(Path());
        return settings;
    }
    // The "EMAIL" section of a saved file, up to the next section.
    static QByteArray EmailSection(const QByteArray& file)
    {
        const qsizetype begin = file.indexOf("[EMAIL]\r\n");
        // Only a bracket at the start of a line ends the section, so a tag after an equals sign
        // does not. In "[EMAIL]\r\nPort=25\r\n[X]" begin is 0 and end is 16; the 2 added below
        // keep the last line break, 18 bytes in all. Without a next section, -1 takes the rest.
        const qsizetype end = file.indexOf("\r\n[", begin);
        return file.mid(begin, end < 0 ? -1 : end - begin + 2);
    }

    QTemporaryDir FDir;
};

TEST(OwMessageTemplatesTest, DefaultFlagCopyAndAccess)
{
    TMessageTemplates list;
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.getPointer(0), nullptr);
    TMessageTemplate* a = list.Add(QStringLiteral("A"), QStringLiteral("tytuł A"), QStringLiteral("treść A"));
    TMessageTemplate* b = list.Add(QStringLiteral("B"), QString(), QString());
    TMessageTemplate* c = list.Add(QStringLiteral("C"), QString(), QString());
    EXPECT_EQ(list.First(), a);
    EXPECT_EQ(list.Last(), c);
    EXPECT_EQ(list.getPointer(3), nullptr);
    EXPECT_EQ(list.getPointer(-1), nullptr);
    EXPECT_EQ(list.Default(), nullptr);

    list.SetDefault(b);
    EXPECT_EQ(list.Default(), b);
    list.SetDefault(c);
    EXPECT_FALSE(b->IsDefault());
    EXPECT_EQ(list.Default(), c);
    // Two flags set by hand: the earlier one counts.
    a->SetIsDefault(true);
    EXPECT_EQ(list.Default(), a);
    // Both a and c carry the flag at this point. A null default has to clear both, or Default()
    // would still find one.
    list.SetDefault(nullptr);
    EXPECT_EQ(list.Default(), nullptr);

    b->SetIsDefault(true);
    TMessageTemplates copy;
    // An item already in the target must go: the count is 3 after the copy, not 4.
    copy.Add(QStringLiteral("old"), QString(), QString());
    copy.Copy(list);
    ASSERT_EQ(copy.Count(), 3);
    EXPECT_NE(copy.First(), a);
    EXPECT_EQ(copy.First()->Title(), QStringLiteral("tytuł A"));
    EXPECT_EQ(copy.First()->Content(), QStringLiteral("treść A"));
    // The flag is copied by position. b has index 1 in the source, so the copy's own item 1 is the
    // default.
    EXPECT_EQ(copy.Default(), copy.getPointer(1));
}

TEST_F(OwEmailTest, FreshSaveWritesTheSectionWithTheTwoTemplatesInWindows1250)
{
    TMySettings settings;
    ASSERT_EQ(settings.EmailTemplates()->Count(), 2);
    // The index and the flags are separate: a new object holds index 0 while no template is
    // flagged. The save below writes -1, and the reload turns the index into -1 too.
    EXPECT_EQ(settings.EmailDefaultTemplateIndex(), 0);
    EXPECT_EQ(settings.EmailTemplates()->Default(), nullptr);
    const QByteArray file = Saved(settings);
    const QByteArray section = EmailSection(file);
    const QByteArray head = "[EMAIL]\r\nConfigureSMTP=0\r\nLogin=\r\nPassword=\r\nFrom=\r\nReplyTo=\r\nDescriptiveName=\r\n"
                            "Host=\r\nPort=25\r\nUseSSL=0\r\nReturnReceipt=0\r\nPriority=2\r\nDefaultFontFace=Arial\r\n"
                            "DefaultFontSize=10\r\n";
    EXPECT_TRUE(section.startsWith(head)) << section.left(300).toStdString();
    // Spaces as 0xF7, CR as 0xFB, LF as 0xFA, Polish letters in Windows-1250.
    EXPECT_TRUE(section.contains("TemplateDescription1=Podstawowy\r\nTemplateTitle1=Faktura\xF7VAT\r\n"
                                 "TemplateContent1=Szanowni\xF7Pa\xF1stwo,\xFB\xFA\xFB\xFAW\xF7za\xB3\xB9" "czniku"));
    // A hex escape takes in every hex digit that follows it, so a literal is split where the next
    // letter is one, as in "\x9C" "ci". Unsplit, the c would become part of the number.
    EXPECT_TRUE(section.contains("TemplateDescription2=Prezentacja\xF7mo\xBFliwo\x9C" "ci\r\nTemplateTitle2=\r\n"
                                 "TemplateContent2=[LEFT]Tre\x9C\xE6"));
    EXPECT_TRUE(section.contains("[FONT=\xF9" "Courier\xF7New\xF9]"));
    // Two templates are followed by an empty third one, which is where a load stops.
    EXPECT_TRUE(section.endsWith("TemplateDescription3=\r\nTemplateTitle3=\r\nTemplateContent3=\r\nDefaultTemplate=-1\r\n\r\n"))
        << section.right(120).toStdString();

    TMySettings loaded;
    loaded.LoadFromFile(Path());
    // A new object already has two templates, so a count of 2 shows that loading replaces them;
    // appending would give 4.
    ASSERT_EQ(loaded.EmailTemplates()->Count(), 2);
    EXPECT_EQ(loaded.EmailDefaultTemplateIndex(), -1);
    EXPECT_EQ(loaded.EmailTemplates()->Default(), nullptr);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(loaded.EmailTemplates()->getPointer(i)->Description(), settings.EmailTemplates()->getPointer(i)->Description());
        EXPECT_EQ(loaded.EmailTemplates()->getPointer(i)->Content(), settings.EmailTemplates()->getPointer(i)->Content());
    }
    EXPECT_TRUE(loaded.EmailTemplates()->Last()->Content().contains(
        QStringLiteral("[SIZE=\"20\"]zmienić jej rozmiar[/SIZE]")));
}

// The stored length grows by whole blocks: 3 characters give 16 digits, and 9 characters give 32.
TEST_F(OwEmailTest, PasswordsAreStoredScrambledInWholeBlocks)
{
    struct Case {
        const char* password;
        qsizetype digits;
    };
    for (const Case& c : {Case{"abc", 16}, Case{"zażółć123", 32}}) {
        TMySettings settings;
        settings.SetEmailPassword(QString::fromUtf8(c.password));
        const QByteArray section = EmailSection(Saved(settings));
        const qsizetype at = section.indexOf("Password=") + 9;
        const QByteArray stored = section.mid(at, section.indexOf("\r\n", at) - at);
        EXPECT_EQ(stored.size(), c.digits) << c.password;
        EXPECT_EQ(stored, stored.toUpper());
        EXPECT_FALSE(section.contains(Platform::StringToAnsi(QString::fromUtf8(c.password))));
        TMySettings loaded;
        loaded.LoadFromFile(Path());
        EXPECT_EQ(loaded.EmailPassword(), QString::fromUtf8(c.password));
    }
}

TEST_F(OwEmailTest, TheSavedFileIsTheOwnersOnly)
{
    // The file exists beforehand and others may read it, so the save must narrow the rights of an
    // old file, not just set those of a new one.
    QFile old(Path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[GENERAL]\r\nView=0\r\n");
    old.close();
    ASSERT_TRUE(QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ReadOther));
    TMySettings settings;
    settings.SetEmailPassword(QStringLiteral("sekret"));
    settings.SaveToFile(Path());
    // Qt also reports the rights of the current user, which repeat the owner's here. They are
    // masked out before the comparison.
    EXPECT_EQ(QFile::permissions(Path()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(OwEmailTest, LoadRules)
{
    // The refused font size falls back to 8, not to the 10 that a new object saves, so the two
    // defaults must not be merged.
    auto settings = Loaded("[EMAIL]\r\nPort=0\r\nPriority=4\r\nDefaultFontSize=73\r\nPassword=1234\r\n");
    EXPECT_EQ(settings->EmailPort(), 25);
    EXPECT_EQ(settings->EmailPriority(), 2);
    EXPECT_EQ(settings->EmailDefaultFontSize(), 8);
    EXPECT_TRUE(settings->EmailPassword().isEmpty()) << "not whole blocks";
    EXPECT_EQ(settings->EmailTemplates()->Count(), 0) << "a section without templates empties the list";
    EXPECT_EQ(settings->EmailDefaultTemplateIndex(), 0);

    // Priority 3 is accepted where 4 was refused, and 0 is a valid font size though not a valid
    // port.
    settings = Loaded("[EMAIL]\r\nPort=587\r\nPriority=3\r\nDefaultFontSize=0\r\n");
    EXPECT_EQ(settings->EmailPort(), 587);
    EXPECT_EQ(settings->EmailPriority(), 3);
    EXPECT_EQ(settings->EmailDefaultFontSize(), 0);

    // No section: the two default templates stay.
    settings = Loaded("[GENERAL]\r\nView=0\r\n");
    EXPECT_EQ(settings->EmailTemplates()->Count(), 2);

    // Without a "Password" key the current password is read back as the stored form: a plain
    // one does not unscramble.
    TMySettings over;
    over.SetEmailPassword(QStringLiteral("plain"));
    over.LoadFromFile(Path());
    EXPECT_TRUE(over.EmailPassword().isEmpty());
}

TEST_F(OwEmailTest, TemplatesLoadUntilAGapOrABlankDescription)
{
    // Description 3 is one encoded blank, which is empty once trimmed, so template 4 is not
    // reached. DefaultTemplate counts from zero: 1 selects "Drugi".
    auto settings = Loaded("[EMAIL]\r\n"
                           "TemplateDescription1=\xF7Pierwszy\xF7\r\nTemplateTitle1=\xF7T1\r\nTemplateContent1=a\xFB\xFA" "b\xF7\r\n"
                           "TemplateDescription2=Drugi\r\nTemplateTitle2=T2\r\nTemplateContent2=c\r\n"
                           "TemplateDescription3=\xF7\r\nTemplateTitle3=T3\r\nTemplateContent3=d\r\n"
                           "TemplateDescription4=Czwarty\r\nTemplateTitle4=T4\r\nTemplateContent4=e\r\n"
                           "DefaultTemplate=1\r\n");
    ASSERT_EQ(settings->EmailTemplates()->Count(), 2);
    EXPECT_EQ(settings->EmailTemplates()->First()->Description(), QStringLiteral("Pierwszy"));
    EXPECT_EQ(settings->EmailTemplates()->First()->Title(), QStringLiteral("T1"));
    EXPECT_EQ(settings->EmailTemplates()->First()->Content(), QStringLiteral("a\r\nb"));
    EXPECT_EQ(settings->EmailTemplates()->Default(), settings->EmailTemplates()->Last());

    settings = Loaded("[EMAIL]\r\n"
                      "TemplateDescription1=Jeden\r\nTemplateTitle1=T1\r\nTemplateContent1=a\r\n"
                      "TemplateDescription2=Dwa\r\nTemplateContent2=b\r\n"
                      "TemplateDescription3=Trzy\r\nTemplateTitle3=T3\r\nTemplateContent3=c\r\n"
                      "DefaultTemplate=2\r\n");
    ASSERT_EQ(settings->EmailTemplates()->Count(), 1) << "the missing title ends the list";
    // The index is kept as read, although the list has only item 0.
    EXPECT_EQ(settings->EmailDefaultTemplateIndex(), 2);
    EXPECT_EQ(settings->EmailTemplates()->Default(), nullptr) << "out of range";
    // The next save ends the list after the loaded template; the later keys stay behind it,
    // out of reach.
    const QByteArray section = EmailSection(Saved(*settings));
    EXPECT_TRUE(section.contains("TemplateDescription2=\r\n"));
    EXPECT_TRUE(section.contains("DefaultTemplate=-1\r\n"));
    TMySettings again;
    again.LoadFromFile(Path());
    EXPECT_EQ(again.EmailTemplates()->Count(), 1);
}

// Texts are trimmed of blanks and control characters only, as Ordwell trims them: a no-break
// space (0xA0 in Windows-1250) is part of the text, and a description of one is not blank.
TEST_F(OwEmailTest, TemplateTextsAreTrimmedOfBlanksAndControlsOnly)
{
    struct Case {
        const char* name;
        const char* description; // as stored, 8-bit
        const char* title;
        const char* content;
        QString expectedDescription;
        QString expectedTitle;
        QString expectedContent;
    };
    // QString::trimmed() would fail the first two cases, because it counts a no-break space as
    // white space. In the third, the content decodes to CR, LF, c and a control character, and
    // only c is left.
    const Case cases[] = {
        {"no-break spaces stay", "Opis\xA0", "\xA0T", "a\xA0", QStringLiteral("Opis\u00A0"),
         QStringLiteral("\u00A0T"), QStringLiteral("a\u00A0")},
        {"a no-break space alone is a description", "\xA0", "T", "c", QStringLiteral("\u00A0"), QStringLiteral("T"),
         QStringLiteral("c")},
        {"encoded blanks and controls go", "\xF7Opis\x01\xF7", "\x02T\xFB\xFA", "\xFB\xFA" "c\x1F",
         QStringLiteral("Opis"), QStringLiteral("T"), QStringLiteral("c")},
    };
    for (const Case& c : cases) {
        auto settings = Loaded(QByteArray("[EMAIL]\r\nTemplateDescription1=") + c.description + "\r\nTemplateTitle1="
                               + c.title + "\r\nTemplateContent1=" + c.content + "\r\n");
        ASSERT_EQ(settings->EmailTemplates()->Count(), 1) << c.name;
        const TMessageTemplate* item = settings->EmailTemplates()->First();
        EXPECT_EQ(item->Description(), c.expectedDescription) << c.name;
        EXPECT_EQ(item->Title(), c.expectedTitle) << c.name;
        EXPECT_EQ(item->Content(), c.expectedContent) << c.name;
    }
}

TEST_F(OwEmailTest, LongContentsSurviveSaveAndLoadWhole)
{
    QString content;
    content.reserve(200000);
    // Each line has 23 characters, so 8696 lines give 200008 and the cut removes 8. The line
    // numbers make a lost or repeated part visible.
    for (int i = 0; content.size() < 200000; ++i)
        content += QStringLiteral("Wiersz %1 treści.\r\n").arg(i, 6, 10, QLatin1Char('0'));
    content.truncate(200000);
    // The last character must not be a blank or a control, or trimming on load would shorten the
    // text.
    content.back() = u'.';
    TMySettings settings;
    settings.EmailTemplates()->Add(QStringLiteral("Długi"), QStringLiteral("Tytuł"), content);
    Saved(settings);
    TMySettings loaded;
    loaded.LoadFromFile(Path());
    ASSERT_EQ(loaded.EmailTemplates()->Count(), 3);
    EXPECT_EQ(loaded.EmailTemplates()->Last()->Content().size(), 200000);
    EXPECT_EQ(loaded.EmailTemplates()->Last()->Content(), content);
}

} // namespace
