#pragma once
// How many view lines more than one each line of a long text takes once wrapped, and the sum
// of them before any line, for a view that lays its lines out only as they come into sight: a
// line not laid out yet counts as one view line until it is. The sums are a binary indexed
// tree over the lines, made only when the first line wraps: a text whose lines all fit costs
// nothing, one of millions of lines a few steps a sum.
#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace Vcl {

class TWrapCounts {
public:
    // Every line of a text of that many lines counted as one view line again.
    void Reset(qsizetype lines)
    {
        FLines = lines;
        FSums.clear();
        FSums.shrink_to_fit();
    }

    // The view lines more than one of the lines before that one.
    qint64 Before(qsizetype line) const
    {
        qint64 sum = 0;
        if (!FSums.empty())
            for (qsizetype i = std::min(line, FLines); i > 0; i -= i & -i)
                sum += FSums[std::size_t(i)];
        return sum;
    }

    // The view lines more than one of the lines from `first` to `last`.
    qint64 Between(qsizetype first, qsizetype last) const { return Before(last + 1) - Before(first); }

    // Records how many view lines the line takes; true when that changes what was counted.
    bool Set(qsizetype line, qint64 viewLines)
    {
        const qint64 change = (viewLines - 1) - Between(line, line);
        if (change == 0)
            return false;
        if (FSums.empty())
            FSums.assign(std::size_t(FLines) + 1, 0);
        for (qsizetype i = line + 1; i <= FLines; i += i & -i)
            FSums[std::size_t(i)] += change;
        return true;
    }

private:
    qsizetype FLines = 0;
    std::vector<qint64> FSums;
};

} // namespace Vcl
