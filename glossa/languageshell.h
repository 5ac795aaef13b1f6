#pragma once
// One loaded language text: its header and its sections of named lines, in file order.
#include "datacore/commoncontainer.h"
#include "glossa/langheader.h"

#include <QByteArray>
#include <QString>

namespace Vcl {
class TMemoryStream;
}
namespace Platform {
class ResourceModule;
}

namespace Guiglossa {

using FnStreamDecoder = bool (*)(Vcl::TMemoryStream* stream);

class LanguageShell {
public:
    class SectionContainer;

    // One line (key) of a section; Value is already decoded from its file form.
    class Line {
    public:
        Line() = default;
        Line(const QByteArray& name, const QString& value) : Name(name), Value(value) {}
        QByteArray Name;
        QString Value;
    };

    // A named section; itself the owning list of its lines.
    class Section : public CommonContainer<Line> {
    public:
        Section(SectionContainer* owner, const QByteArray& name) : Owner(owner), Name(name) {}
        // A copy owns copies of every line (appended without the replacing rule), with the
        // same Owner and Name.
        Section(const Section& other);
        ~Section() override;

        // Replacing add: every line of the same name (ANSI case-insensitive, "$include" not
        // followed) is removed and freed first, and the new line goes to the end.
        int Add(Line* line) override;
        virtual QByteArray GetName() const { return Name; }

        SectionContainer* Owner = nullptr; // resolves "$include" lines
        QByteArray Name;
    };

    // The owning list of a shell's sections.
    class SectionContainer : public CommonContainer<Section> {
    public:
        SectionContainer() = default;
        ~SectionContainer() override;
        // Replacing add, as for the lines of a section.
        int Add(Section* section) override;
    };

    LanguageShell() = default;
    virtual ~LanguageShell();
    LanguageShell(const LanguageShell&) = delete;
    LanguageShell& operator=(const LanguageShell&) = delete;

    virtual FnStreamDecoder GetStreamDecoder() const;
    virtual const Platform::ResourceModule* GetResourceModule() const;

    LangHeader Header;
    SectionContainer Sections;
    SectionContainer* Backup = nullptr; // the kept copy, owned
};

// The first section whose name equals the name after ANSI lower-casing of both, or null.
LanguageShell::Section* FindSection(LanguageShell::SectionContainer& sections, const QByteArray& name);
// The line of that name in the section; with followIncludes, lines named "$include" name
// sections (each item ended by ';') searched too: the section's own line wins, among included
// sections the last that has the key. A section already being searched further up the chain
// of includes is not entered again, so a chain that leads back ends instead of recursing.
LanguageShell::Line* FindLine(LanguageShell::Section* section, const QByteArray& name, bool followIncludes);

} // namespace Guiglossa
