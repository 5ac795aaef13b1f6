#include "glossa/utf8.h"
#include "glossa/valuecodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString value = Guiglossa::DecodeLanguageText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    Guiglossa::DecodeValue(value);
    // A stored value without '|' or a backslash survives the file form unchanged ('|' next to
    // a line break and a backslash before 't' have no file form of their own).
    if (!value.contains(u'|') && !value.contains(u'\\')) {
        QString file = value;
        Guiglossa::EncodeValue(file);
        Guiglossa::DecodeValue(file);
        if (file != value)
            std::abort();
    }
    (void)Guiglossa::EncodeUtf8(value);
    return 0;
}
