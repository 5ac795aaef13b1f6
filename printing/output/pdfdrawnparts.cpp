/*
 * Splits a page range among threads and collects what they draw. The constructor starts the
 * threads, Wait watches FRunning fall to zero, GiveTo passes the parts on, and the destructor
 * joins the threads and frees what is left. Each thread writes only its own TPart; the stop flag
 * and the running count are atomic.
 */
#include "printing/output/pdfdrawnparts.h"

#include "printing/markup/folioviewer.h"
#include "printing/output/pdfpageimages.h"
#include "printing/output/quickpdflib.h"

#include <algorithm>
#include <chrono>

namespace {

// The part the renderer draws on this thread: its page break has no room for more.
thread_local TPdfDrawnParts::TPart* tDrawnPart = nullptr;

} // namespace

int TPdfDrawnParts::Parts(int pages)
{
    // With 8 threads, 100 pages give 100 / 16 = 6 parts, while 10 pages give 0, raised to 1.
    return std::max(1, std::min(PdfRunThreads(), pages / KMinPagesAPart));
}

TPdfDrawnParts::TPdfDrawnParts(std::uint32_t handle, const FOLIOVIEW& params, double widthMm, double heightMm,
                               int pages, int parts, const TQuickPDF& kit, const QString& title)
    : FHandle(handle), FParams(params), FWidthMm(widthMm), FHeightMm(heightMm), FKit(kit), FTitle(title)
{
    parts = std::max(1, std::min(parts, pages));
    FParts.resize(std::size_t(parts));
    for (int k = 0; k < parts; ++k) {
        FParts[std::size_t(k)].Run = this;
        // Neighbouring parts share a rounded bound, so no page is lost or doubled: 100 pages in 6
        // parts start 1-16, 17-33 and end 84-100. The 64-bit product cannot overflow.
        FParts[std::size_t(k)].First = std::uint32_t(std::int64_t(pages) * k / parts + 1);
        FParts[std::size_t(k)].Last = std::uint32_t(std::int64_t(pages) * (k + 1) / parts);
    }
    // Set before any thread starts, since each one counts itself down. FParts must not be resized
    // from here on: the threads hold references into it.
    FRunning = parts;
    FThreads.reserve(FParts.size());
    for (TPart& part : FParts)
        FThreads.emplace_back([this, &part] { Draw(part); });
}

TPdfDrawnParts::~TPdfDrawnParts()
{
    FStop = true;
    for (std::thread& thread : FThreads)
        thread.join();
    for (const TPart& part : FParts)
        if (part.Part)
            FKit.FreeDrawnPart(part.Part);
}

void TPdfDrawnParts::Draw(TPart& part)
{
    part.Part = FKit.NewDrawnPart(FParams.uResolution, FTitle);
    void* canvas = part.Part ? FKit.DrawnPartCanvas(part.Part, FWidthMm, FHeightMm) : nullptr;
    if (canvas) {
        FOLIOVIEW params = FParams;
        params.hCanvas = canvas;
        params.uFirstPage = part.First;
        params.uLastPage = part.Last;
        params.bSavePagesToFiles = 0;
        // A lambda used as a plain function pointer can capture nothing, so the part comes from
        // the thread-local pointer. Returning false ends the range at a page break.
        params.lpPageBreakProc = [](PAGEBREAKPARAMS* next) {
            TPart* drawn = tDrawnPart;
            if (drawn->Run->FStop)
                return false;
            next->hCanvas = drawn->Run->FKit.DrawnPartCanvas(drawn->Part, drawn->Run->FWidthMm, drawn->Run->FHeightMm);
            return next->hCanvas != nullptr;
        };
        tDrawnPart = &part;
        part.Drawn = Folioviewer::Folioview_RenderRange(FHandle, &params) && FKit.EndDrawnPart(part.Part);
        tDrawnPart = nullptr;
    }
    // A part left unfinished still draws with this thread's fonts when it is closed: it goes
    // here, before the thread and its fonts do.
    if (!part.Drawn && part.Part) {
        FKit.FreeDrawnPart(part.Part);
        part.Part = nullptr;
    }
    // Comes last, so that Wait, once it sees zero, reads finished values of Drawn and Part.
    --FRunning;
}

bool TPdfDrawnParts::Wait(const std::function<bool()>& keepGoing)
{
    while (FRunning > 0) {
        // The user may stop the run while the pages are drawn.
        if (!keepGoing()) {
            FStop = true;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::all_of(FParts.begin(), FParts.end(), [](const TPart& part) { return part.Drawn; });
}

bool TPdfDrawnParts::GiveTo(TQuickPDF& kit)
{
    for (TPart& part : FParts) {
        // Needs a Wait that returned true, so that each Part is set. Given parts are nulled to
        // keep the destructor from freeing them; after a refusal the rest stay here.
        if (kit.AddDrawnPart(part.Part) == 0)
            return false;
        part.Part = nullptr;
    }
    return true;
}
