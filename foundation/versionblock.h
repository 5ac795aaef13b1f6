#pragma once
// A program file's version block as the original kept it in its version resource: the list
// of language and code-page pairs and the string table, whose entries are queried by paths
// such as "\StringFileInfo\041504E2\ProductVersion". The values are generated at build time.
#include <QHash>
#include <QList>
#include <QString>

struct TVersionBlock {
    struct Translation {
        quint16 Language = 0;
        quint16 CodePage = 0;
    };
    QList<Translation> Translations;
    QHash<QString, QString> Strings; // full query path -> value

    // Eight upper-case hexadecimal digits, language first: Polish in code page 1250 gives
    // "041504E2", the name of that entry's string table.
    static QString TranslationKey(const Translation& translation);

    // The value at a "\StringFileInfo\..." path; false when the block has no such string.
    bool Query(const QString& path, QString* value) const;

    // qm's own block: ProductVersion, FileVersion, ProductName and LegalCopyright in one
    // language and code-page entry, Polish in code page 1250.
    static const TVersionBlock& Qm();
};
