#pragma once
// One render object of folioview: the markup's node tree, its layout split into pages, and
// the drawing of those pages. Lengths of the layout are in dots of 1/1200 inch, whatever the
// device: a document paginates the same on the printer, in the preview and in a PDF file, and
// is scaled to the canvas when drawn.
#include "platform/folioview/fvmarkup.h"

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QPainter;
struct FOLIOVIEW;

namespace Folioview {

constexpr double kLayoutDpi = 1200.0;

// What a page shows: text, lines, fills, rectangles, pictures and fields whose text depends on
// the page. Coordinates are relative to the piece that holds the item.
struct FvItem {
    enum Kind : std::uint8_t { Fill, Outline, Text, Picture, Field };
    Kind What = Fill;
    std::uint8_t HAlign = 0;  // fields: 0 left, 1 center, 2 right
    std::uint8_t VAlign = 0;  // fields: 0 top, 1 middle, 2 bottom
    std::uint8_t FieldType = 0;
    int Font = 0;             // index into the document's fonts
    double X = 0, Y = 0, W = 0, H = 0;
    double Pen = 0;           // outline width
    quint32 Color = 0xff000000;
    QString Str;              // text, picture path or field pattern
};

struct FvPiece {
    double Height = 0;
    std::vector<FvItem> Items;
    bool BreakBefore = false;
};

struct FvPlaced {
    std::uint32_t Piece;
    double Y;
    bool Clip;
};

struct FvPage {
    std::vector<FvPlaced> Pieces;
};

class FvDocument {
public:
    explicit FvDocument(std::uint32_t handle) : FHandle(handle) {}

    bool LoadXml(const char* buffer, std::uint32_t size);
    bool BuildTree();
    bool Paginate(FOLIOVIEW& params);
    bool Render(FOLIOVIEW& params, std::uint32_t first, std::uint32_t last);
    void Reset();
    void SetScale(double scale) { FScale = scale > 0 ? scale : 1.0; }

    std::uint32_t PageCount() const { return std::uint32_t(FPages.size()); }
    const QString& Title() const { return FTitle; }
    const QStringList& SavedFiles() const { return FSavedFiles; }
    FvNode* Node(std::uint32_t id) const;

    // The sheet of the last pagination, in layout dots.
    double SheetWidth() const { return FSheetW; }
    double SheetHeight() const { return FSheetH; }

    // Internal to the layout.
    int FontIndex(const QFont& font);
    const QFont& FontAt(int index) const { return FFonts[std::size_t(index)]; }
    std::uint32_t AddPiece(FvPiece&& piece);

private:
    // Pictures are read once the pages are known, so drawing only looks them up.
    void LoadPictures();
    const QImage* Picture(const QString& path) const;
    // Fonts of the document's own for one drawing: a font caches what it measured for one
    // thread, and drawings may run on several at once.
    std::vector<QFont> DrawingFonts() const;
    void DrawPage(QPainter& painter, std::uint32_t page, double dpi, const std::vector<QFont>& fonts) const;

    std::uint32_t FHandle;
    FvNodes FNodes;
    bool FTreeBuilt = false;
    bool FPaginated = false;
    QString FTitle;
    double FScale = 1.0;
    double FPaginationDpi = 0;
    double FSheetW = 0, FSheetH = 0;
    double FContentTop = 0, FContentH = 0, FContentLeft = 0, FContentW = 0;
    std::vector<QFont> FFonts;
    QHash<QString, int> FFontKeys;
    std::vector<FvPiece> FPieces;
    std::vector<FvItem> FFurniture;  // drawn on every page
    std::vector<FvPage> FPages;
    QStringList FSavedFiles;
    QHash<QString, QImage> FPictures;
};

} // namespace Folioview
