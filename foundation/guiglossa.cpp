#include "foundation/guiglossa.h"

#include <array>
#include <vector>

namespace Guiglossa {
namespace {

constexpr int kSlots = 9;

struct ArgListA {
    std::array<QByteArray, kSlots> texts;
    std::array<const char*, kSlots> pointers{};
};

struct ArgListW {
    std::array<QString, kSlots> texts;
    std::array<const char16_t*, kSlots> pointers{};
};

ArgListA& ListA()
{
    static ArgListA list;
    return list;
}

ArgListW& ListW()
{
    static ArgListW list;
    return list;
}

QByteArray CutA(const std::vector<char>& buffer)
{
    return QByteArray(buffer.data()); // up to the first zero
}

QString CutW(const std::vector<char16_t>& buffer)
{
    return QString::fromUtf16(buffer.data()); // up to the first zero
}

QByteArray LookUpA(const char* section, const char* key, const char** args, int count)
{
    if (!Glossa().QDX_GetString)
        return QByteArray();
    std::vector<char> buffer(TextBufferSize, '\0');
    Glossa().QDX_GetString(section, key, args, count, buffer.data(), TextBufferSize);
    buffer.back() = '\0';
    return CutA(buffer);
}

QByteArray LookUpA(int id, const char** args, int count)
{
    if (!Glossa().QDX_GetStringRes)
        return QByteArray();
    std::vector<char> buffer(TextBufferSize, '\0');
    Glossa().QDX_GetStringRes(id, args, count, buffer.data(), TextBufferSize);
    buffer.back() = '\0';
    return CutA(buffer);
}

QString LookUpW(const char* section, const char* key, const char16_t** args, int count)
{
    if (!Glossa().QDX_GetStringW)
        return QString();
    std::vector<char16_t> buffer(TextBufferSize, u'\0');
    Glossa().QDX_GetStringW(section, key, args, count, buffer.data(), TextBufferSize);
    buffer.back() = u'\0';
    return CutW(buffer);
}

QString LookUpW(int id, const char16_t** args, int count)
{
    if (!Glossa().QDX_GetStringResW)
        return QString();
    std::vector<char16_t> buffer(TextBufferSize, u'\0');
    Glossa().QDX_GetStringResW(id, args, count, buffer.data(), TextBufferSize);
    buffer.back() = u'\0';
    return CutW(buffer);
}

} // namespace

Entries& Glossa()
{
    static Entries entries;
    return entries;
}

const char** QDX_StrArgsA(const QByteArray& a1, const QByteArray& a2, const QByteArray& a3, const QByteArray& a4,
                          const QByteArray& a5, const QByteArray& a6, const QByteArray& a7, const QByteArray& a8,
                          const QByteArray& a9)
{
    ArgListA& list = ListA();
    list.texts = {a1, a2, a3, a4, a5, a6, a7, a8, a9};
    for (int i = 0; i < kSlots; ++i)
        list.pointers[i] = list.texts[i].isEmpty() ? nullptr : list.texts[i].constData();
    return list.pointers.data();
}

const char16_t** QDX_StrArgsW(const QString& a1, const QString& a2, const QString& a3, const QString& a4,
                              const QString& a5, const QString& a6, const QString& a7, const QString& a8,
                              const QString& a9)
{
    ArgListW& list = ListW();
    list.texts = {a1, a2, a3, a4, a5, a6, a7, a8, a9};
    for (int i = 0; i < kSlots; ++i)
        list.pointers[i] = list.texts[i].isEmpty() ? nullptr : reinterpret_cast<const char16_t*>(list.texts[i].utf16());
    return list.pointers.data();
}

} // namespace Guiglossa

using namespace Guiglossa;

// The array forms pass the shared list whatever address the caller gives: callers hand in
// what QDX_StrArgsA/W just returned.
QByteArray QDX_LngStr(const char* section, const char* key) { return LookUpA(section, key, nullptr, 0); }
QByteArray QDX_LngStr(const char* section, const char* key, const QByteArray& arg)
{
    return LookUpA(section, key, QDX_StrArgsA(arg), 1);
}
QByteArray QDX_LngStr(const char* section, const char* key, const char**, unsigned count)
{
    return LookUpA(section, key, ListA().pointers.data(), int(count));
}
QByteArray QDX_LngStr(int id) { return LookUpA(id, nullptr, 0); }
QByteArray QDX_LngStr(int id, const QByteArray& arg) { return LookUpA(id, QDX_StrArgsA(arg), 1); }
QByteArray QDX_LngStr(int id, const char**, unsigned count) { return LookUpA(id, ListA().pointers.data(), int(count)); }

QString QDX_LngStrW(const char* section, const char* key) { return LookUpW(section, key, nullptr, 0); }
QString QDX_LngStrW(const char* section, const char* key, const QString& arg)
{
    return LookUpW(section, key, QDX_StrArgsW(arg), 1);
}
QString QDX_LngStrW(const char* section, const char* key, const char16_t**, unsigned count)
{
    return LookUpW(section, key, ListW().pointers.data(), int(count));
}
QString QDX_LngStrW(int id) { return LookUpW(id, nullptr, 0); }
QString QDX_LngStrW(int id, const QString& arg) { return LookUpW(id, QDX_StrArgsW(arg), 1); }
QString QDX_LngStrW(int id, const char16_t**, unsigned count) { return LookUpW(id, ListW().pointers.data(), int(count)); }
