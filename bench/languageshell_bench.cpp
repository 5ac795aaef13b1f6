// The interface texts' look-up through sections that include each other in a cycle: a section
// that includes itself, two that include each other, and one that reaches the key through the
// cycle. The figure it guards: the three look-ups end together in well under a second (a
// look-up that walked the cycle again and again would not end at all).
#include "boundlabel.h"
#include "glossa/languageshell.h"
#include "glossa/shelltable.h"
#include "glossa/tests/shellsections.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace Guiglossa;
using Section = LanguageShell::Section;
using Line = LanguageShell::Line;
using Glossatest::AddSection;

namespace {

void BM_LookUpsThroughAnIncludeCycle(benchmark::State& state)
{
    LanguageShell shell;
    Section* self = AddSection(shell, "SELF", {{"$include", "SELF;"}});
    AddSection(shell, "P", {{"$include", "Q;"}});
    Section* q = AddSection(shell, "Q", {{"$include", "P;Q;"}, {"Deep", "found"}});
    Section* r = AddSection(shell, "R", {{"$include", "P;"}});
    double longestMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(FindLine(self, "Anything", true));
        benchmark::DoNotOptimize(FindLine(q, "Nothing", true));
        Line* deep = FindLine(r, "Deep", true);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        longestMs = std::max(longestMs, ms);
        if (!deep || deep->Value != QStringLiteral("found"))
            state.SkipWithError("the key behind the cycle was not found");
    }
    state.counters["longest_ms"] = longestMs;
    LabelBound(state, longestMs < 1000, "the three under 1000 ms");
}
BENCHMARK(BM_LookUpsThroughAnIncludeCycle)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
