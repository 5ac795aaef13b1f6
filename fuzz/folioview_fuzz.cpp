// The renderer's page markup (what the printouts hand to folioview) on arbitrary bytes: the
// markup is read, its tree built and its pages laid out; drawing is left out, as it costs far
// more than the layout and reads nothing the layout did not. Each step either succeeds or
// answers false. Markup that the renderer's quick reader of plain markup takes must be markup
// Qt's XML reader takes too, into the same tree.
#include "platform/folioview/folioview.h"
#include "platform/folioview/fvmarkup.h"

#include <QGuiApplication>

#include <cstdlib>

namespace {

bool FuzzSameTree(const Folioview::FvNodes& a, const Folioview::FvNodes& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Folioview::FvNode& x = a[i];
        const Folioview::FvNode& y = b[i];
        if (x.Id != y.Id || x.Type != y.Type || x.Tag != y.Tag || x.Props != y.Props || x.Text != y.Text ||
            (x.Parent ? x.Parent->Id : 0) != (y.Parent ? y.Parent->Id : 0) || x.Children.size() != y.Children.size())
            return false;
        for (std::size_t k = 0; k < x.Children.size(); ++k)
            if (x.Children[k]->Id != y.Children[k]->Id)
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "fuzz_folioview";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    const QByteArrayView markup(reinterpret_cast<const char*>(data), qsizetype(size));
    Folioview::FvNodes plain;
    Folioview::FvNodes xml;
    if (Folioview::FvReadPlainMarkup(markup, plain) &&
        !(Folioview::FvReadXmlMarkup(markup, xml) && FuzzSameTree(plain, xml)))
        std::abort();
    // Layout time grows with the text: large inputs find nothing small ones do not.
    if (size > 64 * 1024)
        return 0;
    FOLIOVIEW params{};
    params.lpXMLBuffer = reinterpret_cast<const char*>(data);
    params.nXMLBufferSize = std::uint32_t(size);
    params.uResolution = 72;
    const std::uint32_t handle = Folioview_CreateObject();
    if (Folioview_LoadXML(handle, &params) && Folioview_BuildTree(handle, &params))
        (void)Folioview_Paginate(handle, &params);
    Folioview_FreeObject(handle);
    return 0;
}
