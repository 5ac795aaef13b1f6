#include "glossa/languageshell.h"

#include "glossa/shelltable.h"
#include "platform/os/ansicodec.h"

#include <QVarLengthArray>

#include <utility>

namespace Guiglossa {
namespace {

// One look-up's walk through the include graph. A section being searched further up the chain
// is not entered again, which ends a cycle; every other section is searched wherever it is
// named, so a section reached along two ways gives its key to the later one too. A section's
// answer that no cut cycle shaped is the same wherever it is asked, so it is kept for the rest
// of the look-up and a shared include is searched once.
// A walk meets a handful of sections: short lists searched in turn, made without the heap.
struct IncludeWalk {
    QVarLengthArray<const LanguageShell::Section*, 8> open;
    QVarLengthArray<std::pair<const LanguageShell::Section*, LanguageShell::Line*>, 8> settled;

    bool IsOpen(const LanguageShell::Section* section) const { return open.contains(section); }
    void Close(const LanguageShell::Section* section) { open.removeOne(section); }
    const std::pair<const LanguageShell::Section*, LanguageShell::Line*>* Settled(
        const LanguageShell::Section* section) const
    {
        for (const auto& known : settled)
            if (known.first == section)
                return &known;
        return nullptr;
    }
};

// Whether a section's or a line's name is the name asked for, in the lower case of the code
// page: compared letter by letter, without a lowered copy of every name passed on the way (a
// list of thousands of rows looks texts up for each).
bool IsNamed(const QByteArray& name, const QByteArray& lowerName)
{
    if (name.size() != lowerName.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (Platform::AnsiLowerChar(static_cast<unsigned char>(name[i])) != static_cast<unsigned char>(lowerName[i]))
            return false;
    return true;
}

LanguageShell::Line* FindLineOnce(LanguageShell::Section* section, const QByteArray& lowerName, bool followIncludes,
                                  IncludeWalk& walk, bool& cut)
{
    if (!section)
        return nullptr;
    if (walk.IsOpen(section)) {
        cut = true;
        return nullptr;
    }
    if (const auto* known = walk.Settled(section))
        return known->second;
    walk.open.append(section);
    bool cutHere = false;
    LanguageShell::Line* result = nullptr;
    static const QByteArray include("$include");
    LanguageShell::Line* included = nullptr;
    for (unsigned i = 0; i < section->Count(); ++i) {
        LanguageShell::Line* line = (*section)[i];
        if (!line)
            continue;
        if (followIncludes && IsNamed(line->Name, include)) {
            if (!section->Owner)
                continue;
            QByteArray items = Platform::StringToAnsi(line->Value);
            qsizetype semi;
            while ((semi = items.indexOf(';')) >= 0) {
                LanguageShell::Section* target = FindSection(*section->Owner, items.left(semi));
                if (target) {
                    if (LanguageShell::Line* found = FindLineOnce(target, lowerName, true, walk, cutHere))
                        included = found;
                }
                items.remove(0, semi + 1);
            }
            continue;
        }
        if (IsNamed(line->Name, lowerName)) {
            result = line;
            break;
        }
    }
    if (!result)
        result = included;
    walk.Close(section);
    if (cutHere)
        cut = true;
    else
        walk.settled.append({section, result});
    return result;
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
        if (section && IsNamed(section->Name, wanted))
            return section;
    }
    return nullptr;
}

LanguageShell::Line* FindLine(LanguageShell::Section* section, const QByteArray& name, bool followIncludes)
{
    IncludeWalk walk;
    bool cut = false;
    return FindLineOnce(section, Platform::AnsiLower(name), followIncludes, walk, cut);
}

} // namespace Guiglossa
