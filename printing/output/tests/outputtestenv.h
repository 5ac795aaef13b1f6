#pragma once
// What the printing-output tests share: the Polish texts, the renderer, the PDF kit, the image
// and geometry libraries bound from the deliverables folder; a recording printer; a dialog
// service that answers for the user; markup of a few pages; the outside PDF tools.
#include "foundation/picturalib.h"
#include "foundation/polyformlib.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "printing/markup/folioviewer.h"
#include "printing/markup/markuplines.h"
#include "printing/output/quickpdflib.h"
#include "platform/os/filenames.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/testing/pdftools.h"

#include <QDir>
#include <QStringList>

#include <functional>
#include <memory>

namespace Outputtest {

// A dialog service whose save dialog answers with `SavePath` (empty: cancelled) and remembers
// what it proposed; the printer set-up answers `PrinterAnswer`.
class TOutputDialogService : public TRecordingDialogService {
public:
    int MessageBox(const QString& text, const QString& caption, unsigned flags) override
    {
        if (OnBox)
            OnBox();
        return TRecordingDialogService::MessageBox(text, caption, flags);
    }
    bool ChooseSaveFile(Vcl::TFileChoice& choice) override
    {
        Proposed = choice;
        if (OnSaveDialog)
            OnSaveDialog();
        if (SavePath.isEmpty())
            return false;
        choice.FileName = SavePath;
        return true;
    }
    bool PrinterSetup(QPrinter&, QWidget*) override
    {
        ++PrinterSetups;
        return PrinterAnswer;
    }
    QString SavePath;
    Vcl::TFileChoice Proposed;
    // Run while the save dialog or a box would be open.
    std::function<void()> OnSaveDialog;
    std::function<void()> OnBox;
    bool PrinterAnswer = false;
    int PrinterSetups = 0;
};

// The renderer, the PDF kit and the image and geometry libraries bound from the program
// folder, as the program binds them.
inline void BindOutputLibraries()
{
    if (!Folioviewer::IsFolioviewerBound())
        Folioviewer::InitFolioviewer(Platform::ProgramFile(QStringLiteral("folioview.dll")));
    if (!QuickPDF())
        InitQuickPDF(Platform::ProgramFile(QStringLiteral("quickpdf.dll")));
    Pictura::InitPictura(Platform::ProgramFile(QStringLiteral("pictura.dll")));
    Polyformlib::InitPolyformLib(Platform::ProgramFile(QStringLiteral("polyform.dll")));
}

// An A4 printer of 600 dpi in place of the system's; answers the system's, to be put back.
inline std::unique_ptr<Vcl::TPrinter> UseA4TestPrinter()
{
    Vcl::Printer(); // the system's printer is made first, so it is the one put back
    return Vcl::SetPrinter(std::make_unique<Vcl::TPrinter>(Vcl::TPrinterSheet{4960, 7016, 600, 600}));
}

class OutputFixture : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        BindOutputLibraries();
        Vcl::SetScreenPixelsPerInch(96);
        FPrinter = UseA4TestPrinter();
    }
    void TearDown() override
    {
        Vcl::SetPrinter(std::move(FPrinter));
        Vcl::SetScreenPixelsPerInch(0);
        WindowTestFixture::TearDown();
    }

    // The kit's temporary folder holds nothing once a run has ended.
    static QStringList KitLeftovers()
    {
        return QDir(QuickPDF()->GetTempPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                         QDir::NoDotAndDotDot);
    }

    TOutputDialogService Dialogs;

private:
    std::unique_ptr<Vcl::TPrinter> FPrinter;
};

// A document of `pages` pages whose sheet follows the device (or the record); each page holds
// a line with Polish letters and an amount.
inline QStringList PagesMarkup(int pages, const QString& title = QStringLiteral("Faktura 3/2026"))
{
    QString text = QStringLiteral("<document><head><title>%1</title></head>"
                                  "<page autodimensions=\"on\" padding-left=\"20mm\" padding-top=\"20mm\" "
                                  "padding-right=\"20mm\" padding-bottom=\"20mm\" fontface=\"DejaVu Sans\" "
                                  "fontsize=\"12\"/><body>")
                       .arg(title);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            text += QStringLiteral("<pagebreak />");
        text += QStringLiteral("<p>Strona %1: zażółć gęślą jaźń, kwota 1 234,%2 zł</p>").arg(page).arg(page * 11);
    }
    text += QStringLiteral("</body></document>");
    QStringList lines;
    Folioviewscript::AppendMarkupLine(lines, text.toUtf8());
    return lines;
}

} // namespace Outputtest
