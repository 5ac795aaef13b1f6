#include "glossa/inifile.h"
#include "glossa/valuecodec.h"
#include "platform/vcl/memorystream.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr; // the reader's trace
    (void)quiet;
    Vcl::TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    Guiglossa::CIniFile ini;
    ini.LoadText(&stream);
    for (unsigned k = 0; k < ini.KeyCount(); ++k) {
        for (unsigned v = 0; v < ini.ValueCount(k); ++v) {
            QString value = ini.ValueAt(k, v, QString());
            Guiglossa::DecodeValue(value);
        }
    }
    return 0;
}
