// fvrender: renders a page markup file to PNG pages through folioview, for maintainers and the
// tests. Usage: fvrender <markup file> <output folder> [dpi]
#include "platform/folioview/folioview.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: fvrender <markup file> <output folder> [dpi]\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fvrender: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray markup = in.readAll();
    const QByteArray dir = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath().toUtf8();
    const std::uint32_t dpi = argc > 3 ? std::uint32_t(QByteArray(argv[3]).toUInt()) : 150;
    if (dpi < 10 || dpi > 1200) {
        std::fprintf(stderr, "fvrender: the resolution must be 10 to 1200 dpi\n");
        return 2;
    }
    FOLIOVIEW params{};
    params.lpXMLBuffer = markup.constData();
    params.nXMLBufferSize = std::uint32_t(markup.size());
    params.uResolution = dpi;
    params.bSavePagesToFiles = 1;
    params.bPageFileFormat = 2;
    params.lpPageSaveDir = dir.constData();
    const std::uint32_t handle = Folioview_CreateObject();
    const bool ok = Folioview_LoadXML(handle, &params) && Folioview_BuildTree(handle, &params) &&
                    Folioview_Paginate(handle, &params) && Folioview_Render(handle, &params);
    if (!ok) {
        std::fprintf(stderr, "fvrender: the markup cannot be rendered\n");
        Folioview_FreeObject(handle);
        return 1;
    }
    std::printf("pages: %u\n", Folioview_GetPageCount(handle));
    char file[1024];
    for (std::uint32_t i = 0; i < Folioview_GetSavedPagesFileCount(handle); ++i)
        if (Folioview_GetSavedPagesFiles(handle, i, file, sizeof file))
            std::printf("%s\n", file);
    Folioview_FreeObject(handle);
    return 0;
}
