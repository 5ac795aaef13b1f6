#include "printing/output/quickpdflib.h"

#include "foundation/librarybinding.h"
#include "platform/os/dynlib.h"
#include "platform/os/exception.h"

#include <QByteArray>

namespace {

QuickPDF_GetTempPathFn QpGetTempPath = nullptr;
QuickPDF_GetTempFileFn QpGetTempFile = nullptr;
QuickPDF_DeleteTempFileFn QpDeleteTempFile = nullptr;
QuickPDF_NewDocumentFn QpNewDocument = nullptr;
QuickPDF_DocumentCountFn QpDocumentCount = nullptr;
QuickPDF_GetDocumentIDFn QpGetDocumentID = nullptr;
QuickPDF_SelectDocumentFn QpSelectDocument = nullptr;
QuickPDF_RemoveDocumentFn QpRemoveDocument = nullptr;
QuickPDF_SelectPageFn QpSelectPage = nullptr;
QuickPDF_PageCountFn QpPageCount = nullptr;
QuickPDF_NewPageFn QpNewPage = nullptr;
QuickPDF_SetMeasurementUnitsFn QpSetMeasurementUnits = nullptr;
QuickPDF_SetPageDimensionsFn QpSetPageDimensions = nullptr;
QuickPDF_AddImageFromFileFn QpAddImageFromFile = nullptr;
QuickPDF_SelectImageFn QpSelectImage = nullptr;
QuickPDF_DrawImageFn QpDrawImage = nullptr;
QuickPDF_GetCanvasDCFn QpGetCanvasDC = nullptr;
QuickPDF_LoadFromCanvasDCFn QpLoadFromCanvasDC = nullptr;
QuickPDF_SetInformationFn QpSetInformation = nullptr;
QuickPDF_SaveToFileFn QpSaveToFile = nullptr;
QuickPDF_AddToFileListFn QpAddToFileList = nullptr;
QuickPDF_FileListCountFn QpFileListCount = nullptr;
QuickPDF_FileListItemFn QpFileListItem = nullptr;
QuickPDF_ClearFileListFn QpClearFileList = nullptr;
QuickPDF_MergeFileListFastFn QpMergeFileListFast = nullptr;
QuickPDF_SignFileFn QpSignFile = nullptr;

#define QM_QUICKPDF_ENTRY(slot, name) {#name, reinterpret_cast<void**>(&slot)}
const Librarybinding::Entry kQuickPdfEntries[] = {
    QM_QUICKPDF_ENTRY(QpGetTempPath, QuickPDF_GetTempPath),
    QM_QUICKPDF_ENTRY(QpGetTempFile, QuickPDF_GetTempFile),
    QM_QUICKPDF_ENTRY(QpDeleteTempFile, QuickPDF_DeleteTempFile),
    QM_QUICKPDF_ENTRY(QpNewDocument, QuickPDF_NewDocument),
    QM_QUICKPDF_ENTRY(QpDocumentCount, QuickPDF_DocumentCount),
    QM_QUICKPDF_ENTRY(QpGetDocumentID, QuickPDF_GetDocumentID),
    QM_QUICKPDF_ENTRY(QpSelectDocument, QuickPDF_SelectDocument),
    QM_QUICKPDF_ENTRY(QpRemoveDocument, QuickPDF_RemoveDocument),
    QM_QUICKPDF_ENTRY(QpSelectPage, QuickPDF_SelectPage),
    QM_QUICKPDF_ENTRY(QpPageCount, QuickPDF_PageCount),
    QM_QUICKPDF_ENTRY(QpNewPage, QuickPDF_NewPage),
    QM_QUICKPDF_ENTRY(QpSetMeasurementUnits, QuickPDF_SetMeasurementUnits),
    QM_QUICKPDF_ENTRY(QpSetPageDimensions, QuickPDF_SetPageDimensions),
    QM_QUICKPDF_ENTRY(QpAddImageFromFile, QuickPDF_AddImageFromFile),
    QM_QUICKPDF_ENTRY(QpSelectImage, QuickPDF_SelectImage),
    QM_QUICKPDF_ENTRY(QpDrawImage, QuickPDF_DrawImage),
    QM_QUICKPDF_ENTRY(QpGetCanvasDC, QuickPDF_GetCanvasDC),
    QM_QUICKPDF_ENTRY(QpLoadFromCanvasDC, QuickPDF_LoadFromCanvasDC),
    QM_QUICKPDF_ENTRY(QpSetInformation, QuickPDF_SetInformation),
    QM_QUICKPDF_ENTRY(QpSaveToFile, QuickPDF_SaveToFile),
    QM_QUICKPDF_ENTRY(QpAddToFileList, QuickPDF_AddToFileList),
    QM_QUICKPDF_ENTRY(QpFileListCount, QuickPDF_FileListCount),
    QM_QUICKPDF_ENTRY(QpFileListItem, QuickPDF_FileListItem),
    QM_QUICKPDF_ENTRY(QpClearFileList, QuickPDF_ClearFileList),
    QM_QUICKPDF_ENTRY(QpMergeFileListFast, QuickPDF_MergeFileListFast),
    QM_QUICKPDF_ENTRY(QpSignFile, QuickPDF_SignFile),
};
#undef QM_QUICKPDF_ENTRY

std::unique_ptr<TQuickPDF>& QuickPdfSlot()
{
    static std::unique_ptr<TQuickPDF> kit;
    return kit;
}

QByteArray QpUtf8(const QString& text)
{
    return text.toUtf8();
}

} // namespace

TQuickPDF::TQuickPDF(const QString& path) : FLibrary(std::make_unique<Platform::DynamicLibrary>())
{
    try {
        Librarybinding::Bind(*FLibrary, path, kQuickPdfEntries, false);
        FLoaded = true;
    } catch (const Exception&) {
        FLoaded = false;
    }
}

TQuickPDF::~TQuickPDF()
{
    // The entries stay bound while the object lives; the library itself stays loaded, as the
    // platform's libraries do until the process ends.
    if (FLoaded)
        for (const Librarybinding::Entry& entry : kQuickPdfEntries)
            *entry.slot = nullptr;
}

QString TQuickPDF::GetTempPath()
{
    char buffer[4096];
    return QpGetTempPath(buffer, sizeof buffer) ? QString::fromUtf8(buffer) : QString();
}

QString TQuickPDF::GetTempFile(const QString& prefix)
{
    char buffer[4096];
    return QpGetTempFile(QpUtf8(prefix).constData(), buffer, sizeof buffer) ? QString::fromUtf8(buffer) : QString();
}

bool TQuickPDF::DeleteTempFile(const QString& path)
{
    return QpDeleteTempFile(QpUtf8(path).constData()) != 0;
}

int TQuickPDF::NewDocument() { return QpNewDocument(); }
int TQuickPDF::DocumentCount() { return QpDocumentCount(); }
int TQuickPDF::GetDocumentID(int index) { return QpGetDocumentID(index); }
int TQuickPDF::SelectDocument(int id) { return QpSelectDocument(id); }
int TQuickPDF::RemoveDocument(int id) { return QpRemoveDocument(id); }
int TQuickPDF::SelectPage(int page) { return QpSelectPage(page); }
int TQuickPDF::PageCount() { return QpPageCount(); }
int TQuickPDF::NewPage() { return QpNewPage(); }
int TQuickPDF::SetMeasurementUnits(int units) { return QpSetMeasurementUnits(units); }
int TQuickPDF::SetPageDimensions(double width, double height) { return QpSetPageDimensions(width, height); }

int TQuickPDF::AddImageFromFile(const QString& file, int options)
{
    return QpAddImageFromFile(QpUtf8(file).constData(), options);
}

int TQuickPDF::SelectImage(int id) { return QpSelectImage(id); }

int TQuickPDF::DrawImage(double left, double top, double width, double height)
{
    return QpDrawImage(left, top, width, height);
}

void* TQuickPDF::GetCanvasDC(int width, int height) { return QpGetCanvasDC(width, height); }
int TQuickPDF::LoadFromCanvasDC(double dpi, int options) { return QpLoadFromCanvasDC(dpi, options); }

int TQuickPDF::SetInformation(int key, const QString& text)
{
    return QpSetInformation(key, QpUtf8(text).constData());
}

int TQuickPDF::SaveToFile(const QString& file) { return QpSaveToFile(QpUtf8(file).constData()); }

int TQuickPDF::AddToFileList(const QString& list, const QString& file)
{
    return QpAddToFileList(QpUtf8(list).constData(), QpUtf8(file).constData());
}

int TQuickPDF::FileListCount(const QString& list) { return QpFileListCount(QpUtf8(list).constData()); }

QString TQuickPDF::FileListItem(const QString& list, int index)
{
    char buffer[4096];
    return QpFileListItem(QpUtf8(list).constData(), index, buffer, sizeof buffer) ? QString::fromUtf8(buffer)
                                                                                    : QString();
}

int TQuickPDF::ClearFileList(const QString& list) { return QpClearFileList(QpUtf8(list).constData()); }

int TQuickPDF::MergeFileListFast(const QString& list, const QString& output)
{
    return QpMergeFileListFast(QpUtf8(list).constData(), QpUtf8(output).constData());
}

int TQuickPDF::SignFile(const QString& inputFile, const QString& openPassword, const QString& signatureFieldName,
                        const QString& outputFile, const QString& pfxFile, const QString& pfxPassword,
                        const QString& reason, const QString& location, const QString& contactInfo)
{
    QByteArray password = QpUtf8(pfxPassword);
    QByteArray open = QpUtf8(openPassword);
    const int result = QpSignFile(QpUtf8(inputFile).constData(), open.constData(), QpUtf8(signatureFieldName).constData(),
                                  QpUtf8(outputFile).constData(), QpUtf8(pfxFile).constData(), password.constData(),
                                  QpUtf8(reason).constData(), QpUtf8(location).constData(),
                                  QpUtf8(contactInfo).constData());
    // The copies of the passwords go as soon as the kit has read them.
    password.fill('\0');
    open.fill('\0');
    return result;
}

bool CanRunQuickPDF()
{
    // Stands for the system-version test (Windows XP or later): no older system runs this
    // program, so the answer is always yes.
    return true;
}

bool InitQuickPDF(const QString& path)
{
    if (!CanRunQuickPDF())
        return false;
    QuickPdfSlot().reset();
    auto kit = std::make_unique<TQuickPDF>(path);
    if (!kit->LibraryLoaded())
        throw Exception(QString());
    QuickPdfSlot() = std::move(kit);
    return true;
}

TQuickPDF* QuickPDF()
{
    return QuickPdfSlot().get();
}

void InitQuickPDFLibrary(const QString& path)
{
    InitQuickPDF(path);
}
