#pragma once
// Builds a language shell's sections in memory for the tests and benchmarks of the look-up.
#include "glossa/languageshell.h"

#include <initializer_list>
#include <utility>

namespace Glossatest {

// Appends a section of the given lines (name and UTF-8 value) to the shell and returns it.
inline Guiglossa::LanguageShell::Section* AddSection(Guiglossa::LanguageShell& shell, const QByteArray& name,
                                          std::initializer_list<std::pair<const char*, const char*>> lines)
{
    auto* s = new Guiglossa::LanguageShell::Section(&shell.Sections, name);
    for (const auto& [n, v] : lines)
        s->Add(new Guiglossa::LanguageShell::Line(n, QString::fromUtf8(v)));
    shell.Sections.Add(s);
    return s;
}

} // namespace Glossatest
