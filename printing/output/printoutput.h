#pragma once
// Printing, print preview and PDF files of page markup. Each run drives the renderer over one
// document given as a byte stream, a list of lines (each written with CR LF) or one text; it
// owns everything it makes and releases it before it returns, also when it fails or is
// cancelled. With a progress window the run processes pending window messages at every step
// and page break, and "Anuluj" stops it at the next one. One run happens at a time: a run
// asked for while another is going does nothing (false, or 2 for a preview).
#include "gui/framework/printingservices.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TPrintPreviewWnd;

namespace Vcl {
class TStream;
}

// The preview window's modal result: 1 when the user asked to print, 2 otherwise. No window
// given: the application's print preview. The list form gives the lines to the window as its
// Script (for a re-pagination on another paper).
int PreviewDocument(Vcl::TStream& document, bool showProgress, TPrintPreviewWnd* window = nullptr,
                    bool precisePreview = true);
int PreviewDocument(QStringList& document, bool showProgress, TPrintPreviewWnd* window = nullptr,
                    bool precisePreview = true);
int PreviewDocument(const QByteArray& document, bool showProgress, TPrintPreviewWnd* window = nullptr,
                    bool precisePreview = true);

// Prints pages first..last (from 1; 0 and 0: all pages) on the application's printer; the
// copies are the printer's setting. True when the run went through.
bool PrintDocument(Vcl::TStream& document, bool showProgress, int firstPage = 0, int lastPage = 0);
bool PrintDocument(const QStringList& document, bool showProgress, int firstPage = 0, int lastPage = 0);
bool PrintDocument(const QByteArray& document, bool showProgress, int firstPage = 0, int lastPage = 0);

// Writes the document as a PDF file (with AskForPath the user chooses it first and it comes
// back in UsersPath). True when the file was written; a failure or a cancel leaves no file.
bool SaveDocumentToPDF(Vcl::TStream& document, const QString& fileName, TPDFParams& params, bool showProgress);
bool SaveDocumentToPDF(const QStringList& document, const QString& fileName, TPDFParams& params,
                       bool showProgress);
bool SaveDocumentToPDF(const QByteArray& document, const QString& fileName, TPDFParams& params,
                       bool showProgress);

// Portrait A4 at 300 dpi, drawn, no dialog; UsersPath is left as it is.
void InitPDFParams(TPDFParams& params);
// The printer's orientation and whole printable millimetres (in the portrait sense), 300 dpi.
void InitPDFParamsFromPrinter(TPDFParams& params);

// The name the save dialog proposes: the file name when it is not blank, else the title with
// "/", "\" and ":" made "_"; ".pdf" is appended in either case.
QString ProposedPdfFileName(const QString& fileName, const QString& title);
// The kit's file list of a drawing-mode run's temporary one-page files, merged into the target
// at the run's end and deleted with the list.
inline constexpr const char* kPdfRunFileList = "DBAppQuickPDFFileList";
