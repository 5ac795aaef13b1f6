#pragma once
// The C interface of quickpdf, qm's PDF kit: documents of pages drawn on a canvas or holding
// placed images, written by writers of the kit's own (drawn pages that hold what the kit does
// not draw itself, and mixed documents, with Qt's PDF writer), and named file lists merged into
// one PDF with qpdf, the fonts of each face that the kit embedded in the files united into one.
// One current document, one current page, one current image, as the program uses them from its
// user-interface thread; only QuickPDF_PrepareImage and a drawn part's own calls may run on
// other threads.
//
// Measurement units: 0 points, 1 millimetres; the origin is the bottom left of the page.
// Texts are UTF-8 and end with a zero. The canvas handle of QuickPDF_GetCanvasDC is a
// QPainter* (the renderer's canvas).
//
// Documents have ids from 1; a document's pages are numbered from 1. Answers of 0 mean
// failure unless told otherwise.
#include <cstdint>

#define QUICKPDF_API extern "C" __attribute__((visibility("default")))

// The kit's private temporary folder of this run (created on first use with mode 0700), with
// no trailing slash; the length of the text, 0 when it cannot be made.
QUICKPDF_API std::uint32_t QuickPDF_GetTempPath(char* buffer, std::uint32_t size);
// A fresh file of the temporary folder whose name starts with the prefix, created empty and
// only for this user; its length, 0 on failure.
QUICKPDF_API std::uint32_t QuickPDF_GetTempFile(const char* prefix, char* buffer, std::uint32_t size);
// Removes one entry of the temporary folder: a file or a link is unlinked, an empty folder
// removed; nothing is done outside the folder and nothing recursively. 1 when it is gone.
QUICKPDF_API std::int32_t QuickPDF_DeleteTempFile(const char* path);

// A new document of one A4 page, selected; its id.
QUICKPDF_API std::int32_t QuickPDF_NewDocument();
QUICKPDF_API std::int32_t QuickPDF_DocumentCount();
// The id of the document at the index, from 1 (the newest is at DocumentCount).
QUICKPDF_API std::int32_t QuickPDF_GetDocumentID(std::int32_t index);
QUICKPDF_API std::int32_t QuickPDF_SelectDocument(std::int32_t id);
QUICKPDF_API std::int32_t QuickPDF_RemoveDocument(std::int32_t id);

QUICKPDF_API std::int32_t QuickPDF_SelectPage(std::int32_t page);
QUICKPDF_API std::int32_t QuickPDF_PageCount();
// Adds a page of the current page's size at the end, selects it and answers its number.
QUICKPDF_API std::int32_t QuickPDF_NewPage();
QUICKPDF_API std::int32_t QuickPDF_SetMeasurementUnits(std::int32_t units);
QUICKPDF_API std::int32_t QuickPDF_SetPageDimensions(double width, double height);

// Registers an image file of the current document (it is read when the document is saved);
// the image's id, 0 when the file is no readable image.
QUICKPDF_API std::int32_t QuickPDF_AddImageFromFile(const char* file, std::int32_t options);
QUICKPDF_API std::int32_t QuickPDF_SelectImage(std::int32_t id);
// Places the current image on the current page, its top left corner at (left, top).
QUICKPDF_API std::int32_t QuickPDF_DrawImage(double left, double top, double width, double height);

// A canvas of the pixel size to draw one page on (a QPainter*); it replaces an unused one.
QUICKPDF_API void* QuickPDF_GetCanvasDC(std::int32_t width, std::int32_t height);
// Turns the drawing on the canvas, at the resolution, into a new one-page document that keeps
// the drawing as vector graphics and text; the canvas is used up. The new document's id.
QUICKPDF_API std::int32_t QuickPDF_LoadFromCanvasDC(double dpi, std::int32_t options);

// A document written into the file page by page while it is made, for runs of many pages:
// nothing of a finished page stays in memory. It is written beside the file and appears there
// whole at SaveToFile with the same file name, or not at all (RemoveDocument, a failure). Its
// pages are either drawn (GetPageCanvas) or hold prepared images (AddPreparedImage, DrawImage),
// not both; the title is set before the first page is drawn, and a page's size before anything
// is put on it. NewPage finishes the page before. The new document's id (selected), 0 when
// the file cannot be made.
QUICKPDF_API std::int32_t QuickPDF_NewDocumentToFile(const char* file);
// The canvas of the current page of such a document, counting in pixels of the resolution (a
// QPainter*): what is drawn on it goes to the file as vector graphics and text. Null for any
// other document.
QUICKPDF_API void* QuickPDF_GetPageCanvas(double dpi);
// Makes a placeable image of a bitmap (a const QImage*) for a document written as it is made:
// gray in four shades, compressed, suited to black text on white. Any thread may prepare
// images, several at once. Null for an empty bitmap.
QUICKPDF_API void* QuickPDF_PrepareImage(const void* image);
// Gives a prepared image to the current document written as it is made (the kit takes it,
// whatever the answer); the image's id for SelectImage and DrawImage, 0 for another document.
QUICKPDF_API std::int32_t QuickPDF_AddPreparedImage(void* prepared);
// Discards a prepared image that is not given to a document.
QUICKPDF_API void QuickPDF_FreePreparedImage(void* prepared);

// Pages of a drawn document made on any thread, several parts at once, each on one thread: a
// part of pages drawn at the resolution, with the document's title. Null when it cannot be made.
QUICKPDF_API void* QuickPDF_NewDrawnPart(double dpi, const char* title);
// Starts the part's next page of the size in millimetres; its canvas (a QPainter*, in pixels of
// the part's resolution), null on failure. On the part's thread.
QUICKPDF_API void* QuickPDF_DrawnPartCanvas(void* part, double widthMm, double heightMm);
// Finishes the part, on its thread, once its last page is drawn; 1 when it holds its pages.
QUICKPDF_API std::int32_t QuickPDF_EndDrawnPart(void* part);
// The current document written as it is made takes the finished part's pages after those of the
// parts it took before; such a document is made of parts alone. The number of parts it holds;
// 0 when it cannot take the part, which then stays the caller's.
QUICKPDF_API std::int32_t QuickPDF_AddDrawnPart(void* part);
// Discards a part that is not given to a document; an unfinished part on its own thread.
QUICKPDF_API void QuickPDF_FreeDrawnPart(void* part);

// Key 2 is the title; the others (1 author, 3 subject, 4 keywords, 5 creator) are kept too.
QUICKPDF_API std::int32_t QuickPDF_SetInformation(std::int32_t key, const char* text);
// Writes the current document; the file appears whole or not at all.
QUICKPDF_API std::int32_t QuickPDF_SaveToFile(const char* file);

QUICKPDF_API std::int32_t QuickPDF_AddToFileList(const char* list, const char* file);
QUICKPDF_API std::int32_t QuickPDF_FileListCount(const char* list);
// The list's item at the index, from 1; the length of the text, 0 when there is none.
QUICKPDF_API std::uint32_t QuickPDF_FileListItem(const char* list, std::int32_t index, char* buffer,
                                                 std::uint32_t size);
QUICKPDF_API std::int32_t QuickPDF_ClearFileList(const char* list);
// One PDF of every page of the listed files in list order, with the first file's document
// information; written whole or not at all.
QUICKPDF_API std::int32_t QuickPDF_MergeFileListFast(const char* list, const char* output);

// Signs the input file with the PKCS#12 certificate into the output (which may be the input
// itself): an invisible signature field of that name with the reason, location and contact
// texts, and a detached CMS signature with a SHA-256 digest. The output is written whole or
// not at all, so a failure leaves every file as it was. The answer: 1 signed; 2 no input
// file; 3 the input is no readable PDF; 4 wrong password of the input; 5 no certificate
// file; 6 a damaged certificate file; 7 wrong certificate password; 8 no PKCS#12 file; 9 no
// private key for the certificate; 10 the output cannot be written; 11 signing failed; 12 no
// field name. Passwords are only read, never kept.
QUICKPDF_API std::int32_t QuickPDF_SignFile(const char* inputFile, const char* openPassword,
                                            const char* signatureFieldName, const char* outputFile,
                                            const char* pfxFile, const char* pfxPassword, const char* reason,
                                            const char* location, const char* contactInfo);

using QuickPDF_GetTempPathFn = decltype(&QuickPDF_GetTempPath);
using QuickPDF_GetTempFileFn = decltype(&QuickPDF_GetTempFile);
using QuickPDF_DeleteTempFileFn = decltype(&QuickPDF_DeleteTempFile);
using QuickPDF_NewDocumentFn = decltype(&QuickPDF_NewDocument);
using QuickPDF_DocumentCountFn = decltype(&QuickPDF_DocumentCount);
using QuickPDF_GetDocumentIDFn = decltype(&QuickPDF_GetDocumentID);
using QuickPDF_SelectDocumentFn = decltype(&QuickPDF_SelectDocument);
using QuickPDF_RemoveDocumentFn = decltype(&QuickPDF_RemoveDocument);
using QuickPDF_SelectPageFn = decltype(&QuickPDF_SelectPage);
using QuickPDF_PageCountFn = decltype(&QuickPDF_PageCount);
using QuickPDF_NewPageFn = decltype(&QuickPDF_NewPage);
using QuickPDF_SetMeasurementUnitsFn = decltype(&QuickPDF_SetMeasurementUnits);
using QuickPDF_SetPageDimensionsFn = decltype(&QuickPDF_SetPageDimensions);
using QuickPDF_AddImageFromFileFn = decltype(&QuickPDF_AddImageFromFile);
using QuickPDF_SelectImageFn = decltype(&QuickPDF_SelectImage);
using QuickPDF_DrawImageFn = decltype(&QuickPDF_DrawImage);
using QuickPDF_GetCanvasDCFn = decltype(&QuickPDF_GetCanvasDC);
using QuickPDF_LoadFromCanvasDCFn = decltype(&QuickPDF_LoadFromCanvasDC);
using QuickPDF_SetInformationFn = decltype(&QuickPDF_SetInformation);
using QuickPDF_SaveToFileFn = decltype(&QuickPDF_SaveToFile);
using QuickPDF_AddToFileListFn = decltype(&QuickPDF_AddToFileList);
using QuickPDF_FileListCountFn = decltype(&QuickPDF_FileListCount);
using QuickPDF_FileListItemFn = decltype(&QuickPDF_FileListItem);
using QuickPDF_ClearFileListFn = decltype(&QuickPDF_ClearFileList);
using QuickPDF_MergeFileListFastFn = decltype(&QuickPDF_MergeFileListFast);
using QuickPDF_SignFileFn = decltype(&QuickPDF_SignFile);
using QuickPDF_NewDocumentToFileFn = decltype(&QuickPDF_NewDocumentToFile);
using QuickPDF_GetPageCanvasFn = decltype(&QuickPDF_GetPageCanvas);
using QuickPDF_PrepareImageFn = decltype(&QuickPDF_PrepareImage);
using QuickPDF_AddPreparedImageFn = decltype(&QuickPDF_AddPreparedImage);
using QuickPDF_FreePreparedImageFn = decltype(&QuickPDF_FreePreparedImage);
using QuickPDF_NewDrawnPartFn = decltype(&QuickPDF_NewDrawnPart);
using QuickPDF_DrawnPartCanvasFn = decltype(&QuickPDF_DrawnPartCanvas);
using QuickPDF_EndDrawnPartFn = decltype(&QuickPDF_EndDrawnPart);
using QuickPDF_AddDrawnPartFn = decltype(&QuickPDF_AddDrawnPart);
using QuickPDF_FreeDrawnPartFn = decltype(&QuickPDF_FreeDrawnPart);
