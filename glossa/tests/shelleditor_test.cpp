#include "glossa/languageshell.h"
#include "glossa/shelleditor.h"
#include "glossa/shellloader.h"
#include "glossa/shelltable.h"
#include "glossa/textlookup.h"
#include "platform/os/ansicodec.h"
#include "platform/os/files.h"
#include "platform/os/resources.h"
#include "platform/vcl/memorystream.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Guiglossa;

namespace {

const QByteArray kData = QByteArray(QM_TEST_DATA_DIR);

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray Names(LanguageShell& shell)
{
    QByteArray s;
    for (unsigned i = 0; i < shell.Sections.Count(); ++i)
        s += shell.Sections[i]->Name + ' ';
    return s.trimmed();
}

} // namespace

TEST(ShellEditor, WriterLayout)
{
    LanguageShell shell;
    AddSection(shell, "A");
    AddValue(shell, 0, "One", QString::fromUtf8("a\r\nb\t#é€"));
    AddValue(shell, 0, "Two", "50%%");
    AddSection(shell, "B");
    EXPECT_EQ(WriteShellText(shell),
              QByteArray("[A]\r\nOne=a||b\\t##\xC3\xA9\xE2\x82\xAC\r\nTwo=50%%\r\n\r\n\r\n[B]\r\n\r\n\r\n"));
}

TEST(ShellEditor, LineBreaksAndPolishSectionNamesSurviveASave)
{
    QTemporaryDir dir;
    LanguageShell shell;
    AddSection(shell, "HEAD");
    AddValue(shell, 0, "Symbol", QStringLiteral("PL"));
    AddValue(shell, 0, "Name", QStringLiteral("Polski"));
    const QByteArray section = Platform::StringToAnsi(QStringLiteral("ŹRÓDŁO"));
    AddSection(shell, section);
    AddValue(shell, 1, "A", QStringLiteral("pierwsza\nłódź"));
    AddValue(shell, 1, "B", QStringLiteral("pierwsza\nC=wstrzyknięty"));
    AddValue(shell, 1, "D", QStringLiteral("pierwsza\rdruga"));
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("pl.lng")));
    ASSERT_TRUE(SaveShell(shell, file));

    LanguageShell read;
    ASSERT_TRUE(LoadShellFromFile(read, file));
    ASSERT_EQ(GetSectionIndex(read, section), 1);
    EXPECT_EQ(GetShellText(read, section, "A", {}), QStringLiteral("pierwsza\r\nłódź"));
    EXPECT_EQ(GetShellText(read, section, "B", {}), QStringLiteral("pierwsza\r\nC=wstrzyknięty"));
    EXPECT_EQ(GetShellText(read, section, "C", {}), QString()); // no line made up from a value
    EXPECT_EQ(GetShellText(read, section, "D", {}), QStringLiteral("pierwsza\r\ndruga"));
}

TEST(ShellEditor, LoadSaveLoadSaveGivesIdenticalBytes)
{
    QTemporaryDir dir;
    const QByteArray parts[] = {kData + "/multipart/part1.lng", kData + "/multipart/part2.lng",
                                kData + "/multipart/part3.lng"};
    const char* names[] = {parts[0].constData(), parts[1].constData(), parts[2].constData()};
    LanguageShell shell;
    ASSERT_TRUE(LoadShellFromFiles(shell, names, 3));
    const QByteArray first = Platform::StringToAnsi(dir.filePath("first.lng"));
    ASSERT_TRUE(SaveShell(shell, first));
    const QByteArray bytes = ReadFile(Platform::AnsiToString(first));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains("Percent=50%% ## of \r\n"));
    EXPECT_FALSE(bytes.contains("\n\n")); // every line ends with CR LF

    LanguageShell again;
    ASSERT_TRUE(LoadShellFromFile(again, first));
    const QByteArray second = Platform::StringToAnsi(dir.filePath("second.lng"));
    ASSERT_TRUE(SaveShell(again, second));
    EXPECT_EQ(ReadFile(Platform::AnsiToString(second)), bytes);
    EXPECT_EQ(GetShellText(again, "NUMBERS", "Percent", {}), "50% # of");

    Vcl::TMemoryStream stream(QByteArray("old content that is longer than nothing"));
    stream.SetPosition(5);
    ASSERT_TRUE(SaveShellMem(again, &stream));
    EXPECT_EQ(stream.Bytes(), bytes);
    EXPECT_EQ(stream.Position(), bytes.size());

    EXPECT_FALSE(SaveShell(again, "/nonexistent-folder/x.lng"));
}

TEST(ShellEditor, AFailedSaveLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("pl.lng")));
    LanguageShell shell;
    AddSection(shell, "A");
    AddValue(shell, 0, "K", QString(5000, u'v'));
    ASSERT_TRUE(SaveShell(shell, file));
    const QByteArray before = ReadFile(QFile::decodeName(file));

    // The disk refuses the new text.
    SetValue(shell, 0, 0, QString(5000, u'w'));
    Platform::SetAtomicWriteHook([](qint64, qint64) { return false; });
    const bool saved = SaveShell(shell, file);
    Platform::SetAtomicWriteHook(nullptr);
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFile(QFile::decodeName(file)), before);
}

TEST(ShellEditor, BackupDeleteRestore)
{
    LanguageShell shell;
    AddSection(shell, "A");
    AddSection(shell, "B");
    AddValue(shell, 1, "K", "v");
    AddSection(shell, "C");
    BackupShell(shell);
    ASSERT_TRUE(DeleteSection(shell, 1));
    EXPECT_EQ(Names(shell), "A C");
    ASSERT_TRUE(RestoreShell(shell));
    EXPECT_EQ(Names(shell), "A B C");
    EXPECT_EQ(GetShellText(shell, "B", "K", {}), "v");
    EXPECT_FALSE(RestoreShell(shell));
}

TEST(ShellEditor, EditingRules)
{
    LanguageShell shell;
    EXPECT_EQ(AddSection(shell, ""), 0);
    EXPECT_EQ(AddSection(shell, "general"), 1);
    EXPECT_EQ(AddSection(shell, ""), 1); // replaces the first "SECTION"
    EXPECT_EQ(Names(shell), "general SECTION");
    AddSection(shell, "Third");
    EXPECT_EQ(SetSectionIndex(shell, 0, 100), 2);
    EXPECT_EQ(Names(shell), "SECTION Third general");
    EXPECT_EQ(SetSectionIndex(shell, 3, 0), -1);
    EXPECT_EQ(SetSectionIndex(shell, 2, -1), 2);
    EXPECT_EQ(AddSection(shell, "GENERAL"), 2);

    EXPECT_EQ(AddValue(shell, 7, "x", "y"), -1);
    EXPECT_EQ(AddValue(shell, 0, "", "100%"), 0);
    EXPECT_EQ(GetShellText(shell, "SECTION", "Value", {}), "100%"); // stored unchanged
    EXPECT_TRUE(SetValue(shell, 0, 0, "100%"));
    EXPECT_EQ(shell.Sections[0]->operator[](0)->Value, "100%%");
    EXPECT_TRUE(SetValueFromRaw(shell, 0, 0, "a||b # c"));
    EXPECT_EQ(shell.Sections[0]->operator[](0)->Value, "a\r\nb ");
    EXPECT_FALSE(SetValue(shell, 0, 1, "x"));
    EXPECT_FALSE(SetValueName(shell, -1, 0, "x"));
    EXPECT_TRUE(SetValueName(shell, 0, 0, "Renamed"));
    EXPECT_TRUE(SetSectionName(shell, 0, "GENERAL")); // no clash test on rename
    EXPECT_EQ(GetSectionIndex(shell, "general"), 0);
    EXPECT_FALSE(DeleteValue(shell, 0, 1));
    EXPECT_TRUE(DeleteValue(shell, 0, 0));
    EXPECT_FALSE(DeleteSection(shell, -1));
}

TEST(ShellEditor, EmbeddedTextsWrittenOut)
{
    SetResourceModule(Platform::FindResourceModule(QStringLiteral("glossatest")));
    QTemporaryDir dir;
    const QString path = dir.filePath("r.lng");
    EXPECT_FALSE(RestoreLngFile(Platform::StringToAnsi(path), 4242));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(RestoreLngFile(Platform::StringToAnsi(path), 20001));
    EXPECT_TRUE(ReadFile(path).startsWith("\xEF\xBB\xBF[HEAD]"));

    EXPECT_EQ(DefaultFileName(), "pl.lng");
    ASSERT_TRUE(RestoreDefaultLngFile(Platform::StringToAnsi(dir.path())));
    EXPECT_TRUE(ReadFile(dir.filePath("pl.lng")).startsWith("\xEF\xBB\xBF[HEAD]"));
    EXPECT_FALSE(RestoreDefaultLngFile("/nonexistent-folder"));
}
