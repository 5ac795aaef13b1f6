// The value codec of language texts on arbitrary bytes: decoding never fails, and a decoded
// value written in the file form and read again comes back, except for what the file form
// has no way to keep: every line break (CR LF, or a lone CR or LF from an editor) reads back
// as CR LF, and a value holding '|' or a backslash ("||" and "\t" mean something) is not
// compared.
#include "glossa/utf8.h"
#include "glossa/valuecodec.h"

#include <cstdlib>

namespace {

QString ValueDecoderLineBreaksAsRead(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString value = Guiglossa::DecodeLanguageText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    Guiglossa::DecodeValue(value);
    if (!value.contains(u'|') && !value.contains(u'\\')) {
        QString file = value;
        Guiglossa::EncodeValue(file);
        if (file.contains(u'\r') || file.contains(u'\n'))
            std::abort(); // a line break in the file form would end the line
        Guiglossa::DecodeValue(file);
        if (file != ValueDecoderLineBreaksAsRead(value))
            std::abort();
    }
    (void)Guiglossa::EncodeUtf8(value);
    return 0;
}
