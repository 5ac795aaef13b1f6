#pragma once
// The C interface of folioview, the document renderer library. Only these entries are its
// ABI; everything else in the library stays private.
//
// The renderer reads page markup (an XML document: head with title and style classes, an
// empty page element with the sheet's settings, a body), lays it out, splits it into pages
// and draws the pages. Render objects are numeric handles from 1; 0 is no object.
//
// Handles of the drawing world are pointer-sized:
//   hDevice  a QPaintDevice* (converted to void* from that type, never from a derived one)
//            whose metrics (resolution, sheet) the layout may take: a
//            QPrinter, a QPdfWriter, a QImage;
//   hCanvas  a QPainter* to draw on, the same thing pictura's context bitmap hands out as its
//            device context.
// Texts handed back end with a zero and are UTF-8, except the title, which is UTF-16.
//
// Beside the renderer it holds the block scrambler that the settings code uses: a key, then
// buffers whose length is a multiple of 8 bytes, transformed block by block into an output
// buffer of the same length, and back. The input and output buffers may be the same.
#include <cstdint>

#define FOLIOVIEW_API extern "C" __attribute__((visibility("default")))

extern "C" {

struct PAGEBREAKPARAMS {
    void* hCanvas;                   // the canvas of the next page; the callback may replace it
    std::uint8_t bSavePagesToFiles;
    std::uint32_t bPageFileFormat;
    const char* lpPageSaveDir;
    std::uint32_t uRendObj;          // the render object that breaks the page
};

// Called at every page break; false stops the run.
typedef bool (*PAGEBREAKPROC)(PAGEBREAKPARAMS* params);

struct FOLIOVIEW {
    const char* lpXMLBuffer;         // the markup, UTF-8
    std::uint32_t nXMLBufferSize;    // its length in bytes
    void* hDevice;                   // a QPaintDevice* or null
    void* hCanvas;                   // a QPainter* or null
    std::uint32_t uResolution;       // dots per inch; 0: the device's
    std::uint32_t uPhysicalWidth;    // the sheet in dots; 0: the device's
    std::uint32_t uPhysicalHeight;
    std::uint8_t bCountPages;
    std::uint32_t uFirstPage;        // from 1; 0 and 0 mean every page
    std::uint32_t uLastPage;
    PAGEBREAKPROC lpPageBreakProc;   // may be null
    std::uint8_t bSavePagesToFiles;  // Render also writes every page as an image file
    const char* lpPageSaveDir;       // the folder of those files, UTF-8
    std::uint8_t bPageFileFormat;    // 2 (or any other value): PNG, 8-bit gray
};

} // extern "C"

// Node types of the tree walk.
enum : std::uint32_t {
    Folioview_NodeUnknown = 0, Folioview_NodeDocument = 1, Folioview_NodeHead = 2, Folioview_NodeTitle = 3,
    Folioview_NodeStyle = 4, Folioview_NodePage = 5, Folioview_NodeBody = 6, Folioview_NodeDiv = 7,
    Folioview_NodeParagraph = 8, Folioview_NodeText = 9, Folioview_NodeTextField = 10, Folioview_NodeTable = 11,
    Folioview_NodeColumns = 12, Folioview_NodeRow = 13, Folioview_NodeCell = 14, Folioview_NodeImage = 15,
    Folioview_NodeRect = 16, Folioview_NodePageBreak = 17, Folioview_NodeClass = 18, Folioview_NodeColumn = 19,
    Folioview_NodeCharacters = 20,
};

FOLIOVIEW_API std::uint32_t Folioview_CreateObject();
FOLIOVIEW_API void Folioview_FreeObject(std::uint32_t handle);
// Parses the markup; false for markup that is not well-formed or whose root is not a document.
FOLIOVIEW_API bool Folioview_LoadXML(std::uint32_t handle, FOLIOVIEW* params);
// Resolves the style classes of the loaded markup.
FOLIOVIEW_API bool Folioview_BuildTree(std::uint32_t handle, FOLIOVIEW* params);
// Lays the document out and splits it into pages for the record's sheet, calling the break
// callback at each break.
FOLIOVIEW_API bool Folioview_Paginate(std::uint32_t handle, FOLIOVIEW* params);
// Draws every page (Render) or pages uFirstPage..uLastPage (RenderRange) on hCanvas, calling
// the break callback before every page but the first. A page saved to a file is drawn once when
// the canvas is a blank RGB32 bitmap no larger than the sheet, in a painter's first state: the
// canvas then gets the page's bitmap. Once the document is paginated, several threads may draw
// it at once, each with a record and a canvas of its own and no page files saved; nothing may
// change the object meanwhile.
FOLIOVIEW_API bool Folioview_Render(std::uint32_t handle, FOLIOVIEW* params);
FOLIOVIEW_API bool Folioview_RenderRange(std::uint32_t handle, FOLIOVIEW* params);
// Forgets the document, its pages and the list of saved page files.
FOLIOVIEW_API void Folioview_Reset(std::uint32_t handle);
FOLIOVIEW_API std::uint32_t Folioview_GetSavedPagesFileCount(std::uint32_t handle);
FOLIOVIEW_API bool Folioview_GetSavedPagesFiles(std::uint32_t handle, std::uint32_t index, char* buffer,
                                                std::uint32_t size);
FOLIOVIEW_API bool Folioview_GetDocTitle(std::uint32_t handle, char16_t* buffer, std::uint32_t size);
FOLIOVIEW_API std::uint32_t Folioview_GetPageCount(std::uint32_t handle);
// The drawing scale of the following Render calls, 1.0 for the sheet's own size.
FOLIOVIEW_API void Folioview_SetScale(std::uint32_t handle, double scale);

FOLIOVIEW_API void Folioview_SetKey(const char* key, int length);
FOLIOVIEW_API void Folioview_Encode(const void* input, void* output, int length);
FOLIOVIEW_API void Folioview_Decode(const void* input, void* output, int length);

// The node tree: node 1 is the document. After Paginate a table row's "height" and a page
// node's "width", "height" and "padding-*" are the laid-out sizes, decimal integers in
// hundredths of a millimetre.
FOLIOVIEW_API std::uint32_t Folioview_GetChildNodeCount(std::uint32_t handle, std::uint32_t node);
FOLIOVIEW_API std::uint32_t Folioview_GetChildNodes(std::uint32_t handle, std::uint32_t node, std::uint32_t index);
FOLIOVIEW_API std::uint32_t Folioview_GetNodeType(std::uint32_t handle, std::uint32_t node);
FOLIOVIEW_API std::uint32_t Folioview_GetPropertyCount(std::uint32_t handle, std::uint32_t node);
FOLIOVIEW_API bool Folioview_GetPropertyName(std::uint32_t handle, std::uint32_t node, std::uint32_t index,
                                             char* buffer, std::uint32_t size);
FOLIOVIEW_API bool Folioview_GetPropertyValue(std::uint32_t handle, std::uint32_t node, std::uint32_t index,
                                              char* buffer, std::uint32_t size);
FOLIOVIEW_API std::int32_t Folioview_FindPropertyIndex(std::uint32_t handle, std::uint32_t node, const char* name);

// The entries' types, for bindings that resolve them by name.
using Folioview_CreateObjectFn = decltype(&Folioview_CreateObject);
using Folioview_FreeObjectFn = decltype(&Folioview_FreeObject);
using Folioview_LoadXMLFn = decltype(&Folioview_LoadXML);
using Folioview_BuildTreeFn = decltype(&Folioview_BuildTree);
using Folioview_PaginateFn = decltype(&Folioview_Paginate);
using Folioview_RenderFn = decltype(&Folioview_Render);
using Folioview_RenderRangeFn = decltype(&Folioview_RenderRange);
using Folioview_ResetFn = decltype(&Folioview_Reset);
using Folioview_GetSavedPagesFileCountFn = decltype(&Folioview_GetSavedPagesFileCount);
using Folioview_GetSavedPagesFilesFn = decltype(&Folioview_GetSavedPagesFiles);
using Folioview_GetDocTitleFn = decltype(&Folioview_GetDocTitle);
using Folioview_GetPageCountFn = decltype(&Folioview_GetPageCount);
using Folioview_SetScaleFn = decltype(&Folioview_SetScale);
using Folioview_SetKeyFn = decltype(&Folioview_SetKey);
using Folioview_EncodeFn = decltype(&Folioview_Encode);
using Folioview_DecodeFn = decltype(&Folioview_Decode);
using Folioview_GetChildNodeCountFn = decltype(&Folioview_GetChildNodeCount);
using Folioview_GetChildNodesFn = decltype(&Folioview_GetChildNodes);
using Folioview_GetNodeTypeFn = decltype(&Folioview_GetNodeType);
using Folioview_GetPropertyCountFn = decltype(&Folioview_GetPropertyCount);
using Folioview_GetPropertyNameFn = decltype(&Folioview_GetPropertyName);
using Folioview_GetPropertyValueFn = decltype(&Folioview_GetPropertyValue);
using Folioview_FindPropertyIndexFn = decltype(&Folioview_FindPropertyIndex);
