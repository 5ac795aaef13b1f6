// The XML view beside the plain text view with one audit file of 100,000 rows (1,100,000
// lines), each opened and painted in the same run. The tree reads every tag where the text view
// only looks for line ends, sixteen bytes at a time; the figure it guards: the tree takes at
// most four times the text view's processor time (about three on the machines we know).
#include "boundlabel.h"
#include "platform/vcl/textview.h"
#include "platform/vcl/xmlview.h"
#include "platform/vcl/tests/largejpkxml.h"

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <ctime>

namespace {

// The processor time of this thread, which the other programs on the machine do not lengthen.
qint64 ThreadNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Each iteration opens and paints the file in both views, in turns; the counters hold the best
// time of each over the iterations and their ratio, the guarded figure.
void BM_XmlTreeBesideThePlainTextView(benchmark::State& state)
{
    const QByteArray bytes = Vcltest::HundredThousandRowJpk();
    Vcl::TTextView text;
    Vcl::TXmlView tree;
    for (QAbstractScrollArea* view : {static_cast<QAbstractScrollArea*>(&text), static_cast<QAbstractScrollArea*>(&tree)}) {
        view->resize(1182, 600);
        view->show();
    }
    QApplication::processEvents();
    qint64 textNs = LLONG_MAX, treeNs = LLONG_MAX;
    for (auto _ : state) {
        qint64 start = ThreadNs();
        text.SetText(bytes);
        text.viewport()->repaint();
        textNs = std::min(textNs, ThreadNs() - start);
        start = ThreadNs();
        tree.SetXml(bytes);
        tree.viewport()->repaint();
        treeNs = std::min(treeNs, ThreadNs() - start);
        if (!tree.IsTree() || tree.LineCount() != 1100003)
            state.SkipWithError("the file was not shown as its tree");
        text.Clear();
        tree.Clear();
    }
    state.counters["plain_ms"] = double(textNs) / 1e6;
    state.counters["tree_ms"] = double(treeNs) / 1e6;
    state.counters["tree_per_plain"] = double(treeNs) / double(textNs);
    LabelBound(state, treeNs <= 4 * textNs, "tree_per_plain at most 4");
}
BENCHMARK(BM_XmlTreeBesideThePlainTextView)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
