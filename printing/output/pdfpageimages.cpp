/*
 * Draws pages as gray bitmaps on worker threads and hands the prepared images to a consumer that
 * asks for them in ascending order. Workers store results in FDone and Take removes them, both
 * under FMutex. FDrawn wakes the consumer, FTaken the workers, and FNext limits how far they run
 * ahead.
 */
#include "printing/output/pdfpageimages.h"

#include "printing/markup/folioviewer.h"
#include "printing/output/quickpdflib.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>

#include <sched.h>

TPdfPageImages::TPdfPageImages(std::uint32_t handle, const FOLIOVIEW& params, int width, int height, int pages,
                               const TQuickPDF& kit)
    : FHandle(handle), FParams(params), FWidth(width), FHeight(height), FPages(pages), FKit(kit)
{
    const int workers = std::max(1, std::min(PdfRunThreads(), pages));
    // Enough pages ahead that no worker waits while the run writes, and no more.
    FAhead = 2 * workers;
    FThreads.reserve(std::size_t(workers));
    // Pages are dealt in turn: with 4 workers the first draws 1, 5, 9 and the second 2, 6, 10.
    for (int k = 0; k < workers; ++k)
        FThreads.emplace_back([this, k, workers] { Draw(k + 1, workers); });
}

TPdfPageImages::~TPdfPageImages()
{
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        // Set under the mutex, so a worker about to sleep cannot miss the wake-up.
        FStop = true;
    }
    FTaken.notify_all();
    for (std::thread& thread : FThreads)
        thread.join();
    for (const auto& [page, image] : FDone)
        if (image)
            FKit.FreePreparedImage(image);
}

int PdfRunThreads()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // Counts the cores this thread may run on, which can be fewer than the machine has.
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return std::max(1, CPU_COUNT(&cores));
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

void TPdfPageImages::Draw(int first, int step)
{
    // The worker's own bitmap, in gray: the kit keeps pages in shades of gray anyway.
    QImage bitmap(FWidth, FHeight, QImage::Format_Grayscale8);
    for (int page = first; page <= FPages; page += step) {
        {
            std::unique_lock<std::mutex> lock(FMutex);
            // With 4 workers FAhead is 8: once page 5 is taken, FNext is 6 and pages up to 13 may
            // be drawn.
            FTaken.wait(lock, [&] { return FStop || page < FNext + FAhead; });
            if (FStop)
                return;
        }
        void* prepared = nullptr;
        if (!bitmap.isNull()) {
            bitmap.fill(Qt::white);
            bool drawn = false;
            {
                QPainter painter(&bitmap);
                FOLIOVIEW params = FParams;
                params.hCanvas = &painter;
                params.uFirstPage = params.uLastPage = std::uint32_t(page);
                params.lpPageBreakProc = nullptr;
                params.bSavePagesToFiles = 0;
                drawn = Folioviewer::Folioview_RenderRange(FHandle, &params);
            }
            if (drawn)
                prepared = FKit.PrepareImage(bitmap);
        }
        {
            const std::lock_guard<std::mutex> lock(FMutex);
            // A failed page is stored as null, so Take still finds it and returns true with a null
            // image instead of waiting on.
            FDone[page] = prepared;
        }
        FDrawn.notify_all();
    }
}

bool TPdfPageImages::Take(int page, void*& image, const std::function<bool()>& keepGoing)
{
    std::unique_lock<std::mutex> lock(FMutex);
    for (;;) {
        auto done = FDone.find(page);
        if (done != FDone.end()) {
            image = done->second;
            FDone.erase(done);
            FNext = page + 1;
            lock.unlock();
            // Wakes all workers, because each waits for its own page and a single wake-up could
            // reach one that still cannot go on.
            FTaken.notify_all();
            return true;
        }
        // The user may stop the run while the page is drawn.
        lock.unlock();
        // Asked without the lock, so workers can store pages meanwhile; the wait below brings the
        // question back about every 20 ms.
        if (!keepGoing())
            return false;
        lock.lock();
        FDrawn.wait_for(lock, std::chrono::milliseconds(20), [&] { return FDone.count(page) != 0; });
    }
}
