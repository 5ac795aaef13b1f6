#pragma once
// What the printing benchmarks bind before they run: the escaping, the renderer, the PDF kit and
// the image and geometry libraries from the deliverables folder (the program folder must be set),
// a screen of 96 dpi and a virtual A4 printer at 600 dpi, whatever printer the machine has.
#include "foundation/picturalib.h"
#include "foundation/polyformlib.h"
#include "foundation/textmorphlib.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/screenmetrics.h"
#include "printing/markup/folioviewer.h"
#include "printing/output/quickpdflib.h"

#include <memory>

inline void PrintBenchBindLibraries()
{
    Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
    Folioviewer::InitFolioviewer(Platform::ProgramFile(QStringLiteral("folioview.dll")));
    InitQuickPDF(Platform::ProgramFile(QStringLiteral("quickpdf.dll")));
    Pictura::InitPictura(Platform::ProgramFile(QStringLiteral("pictura.dll")));
    Polyformlib::InitPolyformLib(Platform::ProgramFile(QStringLiteral("polyform.dll")));
    Vcl::SetScreenPixelsPerInch(96);
    Vcl::SetPrinter(std::make_unique<Vcl::TPrinter>(Vcl::TPrinter::VirtualA4Sheet(), false));
}
