#pragma once
// The pages of an image-mode PDF run, drawn on worker threads and handed to the run in page
// order as images the PDF kit has prepared. A page at 300 dpi is millions of pixels: drawing
// and compressing it is the run's work, so each core draws its share, on a bitmap of its own.
// Workers stay a few pages ahead of the run at most, so a run of any length holds a bitmap a
// worker and a few prepared pages.
#include "platform/folioview/folioview.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

class TQuickPDF;

// How many threads a PDF run draws on: the cores this process may use.
int PdfRunThreads();

class TPdfPageImages {
public:
    // Starts drawing pages 1..`pages` of the paginated renderer object on bitmaps of `width` x
    // `height` pixels, with the record's sheet and resolution.
    TPdfPageImages(std::uint32_t handle, const FOLIOVIEW& params, int width, int height, int pages,
                   const TQuickPDF& kit);
    // Stops the workers and discards the pages not taken.
    ~TPdfPageImages();
    TPdfPageImages(const TPdfPageImages&) = delete;
    TPdfPageImages& operator=(const TPdfPageImages&) = delete;

    // Waits for the page (from 1, taken in order) and hands over its prepared image, null when
    // the page could not be drawn. While it waits it asks `keepGoing`; false when that said no.
    bool Take(int page, void*& image, const std::function<bool()>& keepGoing);

private:
    void Draw(int first, int step);

    const std::uint32_t FHandle;
    const FOLIOVIEW FParams;
    const int FWidth;
    const int FHeight;
    const int FPages;
    const TQuickPDF& FKit;
    int FAhead = 0;

    std::mutex FMutex;
    std::condition_variable FDrawn;
    std::condition_variable FTaken;
    std::map<int, void*> FDone;
    int FNext = 1;
    bool FStop = false;
    std::vector<std::thread> FThreads;
};
