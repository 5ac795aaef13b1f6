#pragma once
// The label of a benchmark that guards a figure: whether the figure it measured stands within
// the bound a user's road needs, and that bound.
#include <benchmark/benchmark.h>

#include <string>

inline void LabelBound(benchmark::State& state, bool within, const std::string& bound)
{
    state.SetLabel((within ? "within its bound: " : "OUTSIDE its bound: ") + bound);
}
