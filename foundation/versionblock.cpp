/*
 * Looks strings up by exact path in a version block, and builds the program's own block from the
 * build's constants.
 */
#include "foundation/versionblock.h"

#include "qmversion.h"

QString TVersionBlock::TranslationKey(const Translation& translation)
{
    // Each number is padded to four digits, so 0x415 gives "0415" and 1250 gives "04E2". The
    // upper-casing matters because arg writes hexadecimal letters in lower case and the look-up is
    // case-sensitive.
    return QStringLiteral("%1%2")
        .arg(translation.Language, 4, 16, QLatin1Char('0'))
        .arg(translation.CodePage, 4, 16, QLatin1Char('0'))
        .toUpper();
}

bool TVersionBlock::Query(const QString& path, QString* value) const
{
    const auto found = Strings.constFind(path);
    if (found == Strings.constEnd())
        return false;
    // A null pointer only asks whether the path exists; a failed look-up leaves the caller's
    // string as it was.
    if (value)
        *value = found.value();
    return true;
}

const TVersionBlock& TVersionBlock::Qm()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const TVersionBlock block = [] {
        TVersionBlock b;
        b.Translations.append({QM_VERSION_LANGUAGE, QM_VERSION_CODEPAGE});
        const QString prefix =
            QStringLiteral("\\StringFileInfo\\%1\\").arg(TranslationKey(b.Translations.first()));
        b.Strings.insert(prefix + QStringLiteral("ProductVersion"), QStringLiteral(QM_PRODUCT_VERSION));
        b.Strings.insert(prefix + QStringLiteral("FileVersion"), QStringLiteral(QM_FILE_VERSION));
        b.Strings.insert(prefix + QStringLiteral("ProductName"), QString::fromUtf8(QM_PRODUCT_NAME));
        b.Strings.insert(prefix + QStringLiteral("LegalCopyright"), QString::fromUtf8(QM_LEGAL_COPYRIGHT));
        return b;
    }();
    return block;
}
