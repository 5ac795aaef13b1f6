// glossa's 8-bit INI reader on arbitrary language text, through the stream source (with its
// decoder) as the language loader reads a file: the loader's decoding of every value, then
// the header the language list shows.
#include "glossa/inifile.h"
#include "glossa/langheaders.h"
#include "glossa/valuecodec.h"
#include "platform/vcl/memorystream.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr; // the reader's trace
    (void)quiet;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        Vcl::TMemoryStream stream(bytes);
        Guiglossa::CIniFile ini;
        if (Guiglossa::ReadLanguageStream(ini, &stream)) {
            for (unsigned k = 0; k < ini.KeyCount(); ++k) {
                for (unsigned v = 0; v < ini.ValueCount(k); ++v) {
                    QString value = ini.ValueAt(k, v, QString());
                    Guiglossa::DecodeValue(value);
                }
            }
            Guiglossa::LangHeader header;
            Guiglossa::ReadHeader(ini, header);
        }
    }
    Vcl::TMemoryStream again(bytes);
    Guiglossa::LangHeader header;
    Guiglossa::ReadHeaderFromStream(&again, header);
    return 0;
}
