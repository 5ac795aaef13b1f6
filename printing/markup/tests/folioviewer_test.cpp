#include "printing/markup/folioviewer.h"

#include "foundation/folioviewscrambler.h"
#include "platform/os/exception.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"

#include <QByteArray>
#include <QDir>

#include <gtest/gtest.h>

namespace {

QString FolioviewerInitError(const QString& path)
{
    try {
        Folioviewer::InitFolioviewer(path);
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<no exception>");
}

class FolioviewerBinding : public ::testing::Test {
protected:
    void SetUp() override { Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR)); }
    void TearDown() override { Folioviewer::FreeFolioviewer(); }
};

TEST_F(FolioviewerBinding, BindsEveryEntryAndShareTheLoadedCopyWithTheScrambler)
{
    Folioviewer::InitFolioviewer(Platform::ProgramFile(QStringLiteral("folioview.dll")));
    ASSERT_TRUE(Folioviewer::IsFolioviewerBound());
    // The scrambler resolves from the same copy rather than loading another.
    const auto& scrambler = Folioviewscrambler::ScramblerEntries();
    EXPECT_EQ(scrambler.Folioview_Encode, Folioviewer::Folioview_Encode);

    const QByteArray markup = "<document><head><title>Księga</title></head><page width=\"210mm\" height=\"297mm\"/>"
                              "<body><p>Zażółć</p></body></document>";
    FOLIOVIEW params{};
    params.lpXMLBuffer = markup.constData();
    params.nXMLBufferSize = std::uint32_t(markup.size());
    const std::uint32_t handle = Folioviewer::Folioview_CreateObject();
    EXPECT_TRUE(Folioviewer::Folioview_LoadXML(handle, &params));
    EXPECT_TRUE(Folioviewer::Folioview_BuildTree(handle, &params));
    EXPECT_TRUE(Folioviewer::Folioview_Paginate(handle, &params));
    EXPECT_EQ(Folioviewer::Folioview_GetPageCount(handle), 1u);
    char16_t title[256] = {};
    EXPECT_TRUE(Folioviewer::Folioview_GetDocTitle(handle, title, 256));
    EXPECT_EQ(QString::fromUtf16(title), QStringLiteral("Księga"));
    Folioviewer::Folioview_FreeObject(handle);
}

TEST_F(FolioviewerBinding, RefusesAMissingFileAndAMissingEntryWithTheirTexts)
{
    // The texts name the library's file as it stands in the program folder.
    const QString file = Platform::LinuxFileName(QStringLiteral("folioview.dll"));
    EXPECT_EQ(FolioviewerInitError(QDir(QStringLiteral(QM_TEST_BIN_DIR)).filePath(QStringLiteral("nothing/") + file)),
              QStringLiteral("Cannot initialize ") + file);
    EXPECT_FALSE(Folioviewer::IsFolioviewerBound());
    const QString broken = QDir(QStringLiteral(QM_TEST_BIN_DIR "/../brokenlibs/folioview")).filePath(file);
    EXPECT_EQ(FolioviewerInitError(broken), QStringLiteral("Cannot initialize ") + file + u'.');
    EXPECT_FALSE(Folioviewer::IsFolioviewerBound());
    EXPECT_EQ(Folioviewer::Folioview_SetKey, nullptr);
}

} // namespace
