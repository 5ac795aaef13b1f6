#include "glossa/languageshell.h"

#include "glossa/shelltable.h"
#include "platform/os/ansicodec.h"

#include <QSet>

namespace Guiglossa {
namespace {

LanguageShell::Line* FindLineOnce(LanguageShell::Section* section, const QByteArray& lowerName, bool followIncludes,
                                  QSet<const LanguageShell::Section*>& visited)
{
    if (!section || visited.contains(section))
        return nullptr;
    visited.insert(section);
    static const QByteArray include("$include");
    LanguageShell::Line* included = nullptr;
    for (unsigned i = 0; i < section->Count(); ++i) {
        LanguageShell::Line* line = (*section)[i];
        if (!line)
            continue;
        const QByteArray lineName = Platform::AnsiLower(line->Name);
        if (followIncludes && lineName == include) {
            if (!section->Owner)
                continue;
            QByteArray items = Platform::StringToAnsi(line->Value);
            qsizetype semi;
            while ((semi = items.indexOf(';')) >= 0) {
                LanguageShell::Section* target = FindSection(*section->Owner, items.left(semi));
                if (target) {
                    if (LanguageShell::Line* found = FindLineOnce(target, lowerName, true, visited))
                        included = found;
                }
                items.remove(0, semi + 1);
            }
            continue;
        }
        if (lineName == lowerName)
            return line;
    }
    return included;
}

} // namespace

LanguageShell::Section::Section(const Section& other) : CommonContainer<Line>(), Owner(other.Owner), Name(other.Name)
{
    SetOwnsItems(true);
    for (unsigned i = 0; i < other.Count(); ++i) {
        Line* line = other[i];
        CommonContainer<Line>::Add(line ? new Line(*line) : nullptr);
    }
}

LanguageShell::Section::~Section() = default;

int LanguageShell::Section::Add(Line* line)
{
    if (line) {
        while (Line* old = FindLine(this, line->Name, false))
            Remove(old);
    }
    return CommonContainer<Line>::Add(line);
}

LanguageShell::SectionContainer::~SectionContainer() = default;

int LanguageShell::SectionContainer::Add(Section* section)
{
    if (section) {
        while (Section* old = FindSection(*this, section->GetName()))
            Remove(old);
    }
    return CommonContainer<Section>::Add(section);
}

LanguageShell::~LanguageShell()
{
    delete Backup;
}

FnStreamDecoder LanguageShell::GetStreamDecoder() const
{
    return StreamDecoder();
}

const Platform::ResourceModule* LanguageShell::GetResourceModule() const
{
    return ResourceModule();
}

LanguageShell::Section* FindSection(LanguageShell::SectionContainer& sections, const QByteArray& name)
{
    const QByteArray wanted = Platform::AnsiLower(name);
    for (unsigned i = 0; i < sections.Count(); ++i) {
        LanguageShell::Section* section = sections[i];
        if (section && Platform::AnsiLower(section->Name) == wanted)
            return section;
    }
    return nullptr;
}

LanguageShell::Line* FindLine(LanguageShell::Section* section, const QByteArray& name, bool followIncludes)
{
    QSet<const LanguageShell::Section*> visited;
    return FindLineOnce(section, Platform::AnsiLower(name), followIncludes, visited);
}

} // namespace Guiglossa
