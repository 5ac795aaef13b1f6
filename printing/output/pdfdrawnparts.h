#pragma once
// The pages of a long drawing-mode PDF run drawn on several threads at once: each thread draws
// a run of consecutive pages into a part of the document of its own, and the document takes
// the parts in page order once all are drawn. Drawing a page for the PDF writer (its texts
// shaped again, its stream compressed) is most of a run's work, and one writer takes one thread.
#include "platform/folioview/folioview.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

class TQuickPDF;

class TPdfDrawnParts {
public:
    // A run of fewer pages a thread than this is drawn by one writer straight into the file:
    // a part costs its own copy of the fonts and a share of the joining.
    static constexpr int KMinPagesAPart = 16;
    // How many parts pages 1..`pages` are drawn in; 1 for a single writer.
    static int Parts(int pages);

    // Starts drawing pages 1..`pages` of the paginated renderer object in `parts` parts, pages
    // of `widthMm` x `heightMm` at the record's resolution, under the document's title.
    TPdfDrawnParts(std::uint32_t handle, const FOLIOVIEW& params, double widthMm, double heightMm, int pages,
                   int parts, const TQuickPDF& kit, const QString& title);
    // Stops the threads and discards the parts not given to the document.
    ~TPdfDrawnParts();
    TPdfDrawnParts(const TPdfDrawnParts&) = delete;
    TPdfDrawnParts& operator=(const TPdfDrawnParts&) = delete;

    // Waits for every part, asking `keepGoing` while it waits; false when that said no (the
    // threads are stopped) or a part could not be drawn.
    bool Wait(const std::function<bool()>& keepGoing);
    // Gives the parts in page order to the kit's current document; false when it refused one.
    bool GiveTo(TQuickPDF& kit);

    // One thread's run of pages; what the renderer's page break needs to start the next page.
    struct TPart {
        const TPdfDrawnParts* Run = nullptr;
        void* Part = nullptr;
        std::uint32_t First = 0;
        std::uint32_t Last = 0;
        bool Drawn = false;
    };

private:
    void Draw(TPart& part);

    const std::uint32_t FHandle;
    const FOLIOVIEW FParams;
    const double FWidthMm;
    const double FHeightMm;
    const TQuickPDF& FKit;
    const QString FTitle;
    std::atomic<bool> FStop{false};
    std::atomic<int> FRunning{0};
    std::vector<TPart> FParts;
    std::vector<std::thread> FThreads;
};
