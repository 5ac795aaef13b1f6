// The desktop's text editor for a file the program wrote: the default application for
// text/plain as xdg-mime (or, without it, gio) names it, started on the file with its words
// given one by one, never through a shell.
#include "foundation/windows/openurl.h"
#include "foundation/windows/tests/fakedesktop.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Holds spaces, both kinds of quotes and a $ name, which a shell would split or expand. The tests
// expect it to arrive unchanged as a single word.
const QString kFile = QStringLiteral("/tmp/eksport 'klienci' $HOME \"1\".csv");

// Exec is the whole line as it is put into the desktop entry, key included. Expected is the
// program followed by its arguments, one per element.
struct EditorCase {
    const char* Name;
    QByteArray Exec;
    QStringList Expected;
};

class TextEditorTest : public ::testing::TestWithParam<EditorCase> {};

TEST_P(TextEditorTest, TheDefaultEntrysCommandGetsTheFileAsOneWord)
{
    TFakeDesktop desktop;
    desktop.Tool(QStringLiteral("xdg-mime"), "notatnik.desktop\n");
    // The second group has an Exec line of its own. It must not replace the one in the main group,
    // so --inne-okno may never turn up in the command.
    desktop.Entry(QStringLiteral("notatnik.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Notatnik\nIcon=notatnik\n" + GetParam().Exec +
                      "\n\n[Desktop Action new-window]\nExec=notatnik --inne-okno\n");
    EXPECT_EQ(TextEditorCommand(kFile), GetParam().Expected);
    EXPECT_TRUE(OpenFileAsText(kFile));
    ASSERT_EQ(TFakeDesktop::Started().size(), 1);
    EXPECT_EQ(TFakeDesktop::Started()[0], GetParam().Expected);
}

// %F becomes the path and %u the encoded file address; without a field code the path is added at
// the end. In the last case %i and %c vanish and %%f becomes a plain %f. Its option is unescaped
// twice: the entry holds "a\\"b", the entry's own escaping leaves "a\"b", and the quoting rules
// then give a"b.
INSTANTIATE_TEST_SUITE_P(
    Entries, TextEditorTest,
    ::testing::Values(
        EditorCase{"files", "Exec=notatnik --nowe-okno %F",
                   {QStringLiteral("notatnik"), QStringLiteral("--nowe-okno"), kFile}},
        EditorCase{"url", "Exec=notatnik %u",
                   {QStringLiteral("notatnik"), QUrl::fromLocalFile(kFile).toString(QUrl::FullyEncoded)}},
        EditorCase{"no field code", "Exec=notatnik -n", {QStringLiteral("notatnik"), QStringLiteral("-n"), kFile}},
        EditorCase{"quoted program, icon and name dropped",
                   "Exec=\"/opt/Mój edytor/ed\" %i %c --tytuł=\"a\\\\\"b\" %%f %f",
                   {QStringLiteral("/opt/Mój edytor/ed"), QStringLiteral("--tytuł=a\"b"), QStringLiteral("%f"),
                    kFile}}),
    [](const ::testing::TestParamInfo<EditorCase>& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "no field code"
        // becomes no_field_code and the comma is dropped.
        QString name = QString::fromLatin1(info.param.Name);
        name.replace(u' ', u'_').remove(u',');
        return name.toStdString();
    });

TEST(TextEditor, WithoutXdgMimeGioNamesTheDefault)
{
    TFakeDesktop desktop;
    // The default is named on the first line, after the colon. The application listed below it is
    // merely registered and must not be taken.
    desktop.Tool(QStringLiteral("gio"), "Default application for “text/plain”: notatnik.desktop\n"
                                        "Registered applications:\n\tinny.desktop\n");
    desktop.Entry(QStringLiteral("notatnik.desktop"), "[Desktop Entry]\nExec=notatnik %f\n");
    EXPECT_EQ(TextEditorCommand(kFile), QStringList({QStringLiteral("notatnik"), kFile}));
}

// Without a known editor nothing is started and the answer is false; a terminal program has
// no window of its own to show the file in.
TEST(TextEditor, NoKnownEditorStartsNothing)
{
    // A null byte array means the tool or entry is not there at all, while "" is a tool that runs
    // and prints nothing. Hence {} and "" are different cases, told apart by isNull below. In
    // "query fails" both the name and the entry are good, so only the exit code 1 rules the editor
    // out.
    struct Case {
        const char* Name;
        QByteArray XdgMime;
        int XdgMimeExit;
        QByteArray Entry;
    } const cases[] = {
        {"no tools", {}, 0, {}},
        {"no default", "", 0, "[Desktop Entry]\nExec=notatnik %f\n"},
        {"query fails", "notatnik.desktop", 1, "[Desktop Entry]\nExec=notatnik %f\n"},
        {"entry missing", "notatnik.desktop", 0, {}},
        {"terminal program", "notatnik.desktop", 0, "[Desktop Entry]\nExec=notatnik %f\nTerminal=true\n"},
        {"no exec", "notatnik.desktop", 0, "[Desktop Entry]\nName=Notatnik\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFakeDesktop desktop;
        if (!c.XdgMime.isNull())
            desktop.Tool(QStringLiteral("xdg-mime"), c.XdgMime, c.XdgMimeExit);
        if (!c.Entry.isNull())
            desktop.Entry(QStringLiteral("notatnik.desktop"), c.Entry);
        EXPECT_TRUE(TextEditorCommand(kFile).isEmpty());
        EXPECT_FALSE(OpenFileAsText(kFile));
        EXPECT_TRUE(TFakeDesktop::Started().isEmpty());
    }
}

} // namespace
