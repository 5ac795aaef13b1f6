/*
 * Builds the program's names and folders from the fields a derived class sets and from the version
 * block. A version field that is not empty wins; otherwise the string is looked up in the block on
 * each call. The short and full names call the virtual getters, so an override of GetVersion or
 * GetBuild shows in them too.
 */
#include "foundation/myapplicationbase.h"

#include "foundation/versionblock.h"
#include "platform/os/programfolder.h"

namespace {

// An empty folder becomes "/".
QString WithTrailingSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

TMyApplicationBase::TMyApplicationBase(const TVersionBlock& versionBlock)
    : FVersionBlock(versionBlock)
{
}

TMyApplicationBase::~TMyApplicationBase() = default;

QString TMyApplicationBase::GetDirectory() const { return WithTrailingSlash(Platform::ProgramFolder()); }

QString TMyApplicationBase::GetHintsDirectory() const { return GetDirectory() + QStringLiteral("Hints/"); }

QString TMyApplicationBase::GetShortName() const
{
    return FTitle + QLatin1Char(' ') + GetVersion() + FVersionSuffix;
}

QString TMyApplicationBase::GetFullName() const
{
    return FTitle + QLatin1Char(' ') + GetVersion() + QStringLiteral(" build ") + GetBuild() + FVersionSuffix;
}

QString TMyApplicationBase::ExtractVersionFromRes(const QString& key) const
{
    if (FVersionBlock.Translations.isEmpty())
        return QString();
    // The parts join to a path such as "\StringFileInfo\", the translation key, then
    // "\ProductVersion"; the key brings its own backslash.
    const QString path = QStringLiteral("\\StringFileInfo\\") +
                         TVersionBlock::TranslationKey(FVersionBlock.Translations.first()) + key;
    QString value;
    FVersionBlock.Query(path, &value);
    return value;
}

QString TMyApplicationBase::GetVersion() const
{
    return FVersion.isEmpty() ? ExtractVersionFromRes(QStringLiteral("\\ProductVersion")) : FVersion;
}

QString TMyApplicationBase::GetFileVersion() const
{
    return FFileVersion.isEmpty() ? ExtractVersionFromRes(QStringLiteral("\\FileVersion")) : FFileVersion;
}

QString TMyApplicationBase::GetBuild() const
{
    if (!FBuild.isEmpty())
        return FBuild;
    // Read from the block and not through GetFileVersion, so a set FFileVersion doesn't change the
    // build.
    const QString fileVersion = ExtractVersionFromRes(QStringLiteral("\\FileVersion"));
    const qsizetype dot = fileVersion.lastIndexOf(QLatin1Char('.'));
    // For "5.1.0.19115" the last dot is at index 5 and the text from index 6 is "19115".
    return dot < 0 ? fileVersion : fileVersion.mid(dot + 1);
}

QString TMyApplicationBase::GetCopyright() const
{
    return FCopyright.isEmpty() ? ExtractVersionFromRes(QStringLiteral("\\LegalCopyright")) : FCopyright;
}

QString TMyApplicationBase::GetProductName() const
{
    return FProductName.isEmpty() ? ExtractVersionFromRes(QStringLiteral("\\ProductName")) : FProductName;
}

QString TMyApplicationBase::GetDataDirectory() const { return WithTrailingSlash(Platform::DataRoot()); }
