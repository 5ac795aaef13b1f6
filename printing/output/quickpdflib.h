#pragma once
// qm's binding of quickpdf, the PDF kit: one library object, loaded by absolute path at
// start-up and kept until the program ends. The object's operations are the kit's entries
// (see platform/quickpdf/quickpdf.h); texts go in and come out as UTF-8.
#include "platform/quickpdf/quickpdf.h"

#include <QString>

#include <memory>

namespace Platform {
class DynamicLibrary;
}

class TQuickPDF {
public:
    // Loads the library; LibraryLoaded() tells whether it did.
    explicit TQuickPDF(const QString& path);
    ~TQuickPDF();
    TQuickPDF(const TQuickPDF&) = delete;
    TQuickPDF& operator=(const TQuickPDF&) = delete;

    bool LibraryLoaded() const { return FLoaded; }

    // The kit's private temporary folder; empty when it cannot be made.
    QString GetTempPath();
    // A new empty file of that folder named from the prefix; empty on failure.
    QString GetTempFile(const QString& prefix);
    // Removes an entry of that folder (a link is unlinked, never followed; nothing recursive).
    bool DeleteTempFile(const QString& path);

    int NewDocument();
    int DocumentCount();
    int GetDocumentID(int index);
    int SelectDocument(int id);
    int RemoveDocument(int id);
    int SelectPage(int page);
    int PageCount();
    int NewPage();
    int SetMeasurementUnits(int units);
    int SetPageDimensions(double width, double height);
    int AddImageFromFile(const QString& file, int options);
    int SelectImage(int id);
    int DrawImage(double left, double top, double width, double height);
    void* GetCanvasDC(int width, int height);
    int LoadFromCanvasDC(double dpi, int options);
    int SetInformation(int key, const QString& text);
    int SaveToFile(const QString& file);
    int AddToFileList(const QString& list, const QString& file);
    int FileListCount(const QString& list);
    QString FileListItem(const QString& list, int index);
    int ClearFileList(const QString& list);
    int MergeFileListFast(const QString& list, const QString& output);
    // The kit's answer, 1 to 12 (see QuickPDF_SignFile).
    int SignFile(const QString& inputFile, const QString& openPassword, const QString& signatureFieldName,
                 const QString& outputFile, const QString& pfxFile, const QString& pfxPassword,
                 const QString& reason, const QString& location, const QString& contactInfo);

private:
    std::unique_ptr<Platform::DynamicLibrary> FLibrary;
    bool FLoaded = false;
};

// Whether the PDF kit can run on this system: always on Linux.
bool CanRunQuickPDF();
// Loads the kit from the path. False when it cannot run here; raises Exception with an empty
// message when the library does not load (QuickPDF() then stays null). A kit loaded before is
// replaced.
bool InitQuickPDF(const QString& path);
// The kit's object; null before a successful InitQuickPDF.
TQuickPDF* QuickPDF();
// Start-up's form of InitQuickPDF: raises the binding's "Cannot initialize" message.
void InitQuickPDFLibrary(const QString& path);
