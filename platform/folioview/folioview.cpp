/*
 * The C entries of the library are implemented here in two parts that share no state. The
 * scrambler keeps one key for the whole process, so the key must be set before the buffers that
 * use it. The renderer entries look a numeric handle up in one list of documents and pass the call
 * on; an unknown or freed handle gives false, 0 or -1, or does nothing. A document is loaded, has
 * its tree built, is paginated and then drawn, in that order.
 */
#include "platform/folioview/folioview.h"

#include "platform/folioview/fvdocument.h"

#include <cstdint>
#include <cstring>
#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

// The block transformation is XTEA (64-bit blocks, 128-bit key, 32 cycles), applied to each
// 8-byte block on its own. Words are read big-endian, as the cipher's published test vectors
// use them, so a test can check the cipher against them.
namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;
constexpr unsigned kCycles = 32;

// The key of the following Encode and Decode calls. The library serves one user-interface
// thread, as the program that loads it does.
std::uint32_t gKey[4] = {0, 0, 0, 0};

// Each byte is widened before its shift: p[0] << 24 on a plain int would run into the sign bit for
// bytes from 0x80 up. Bytes 01 02 03 04 give 0x01020304 whatever the host's byte order.
std::uint32_t LoadWord(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

void StoreWord(std::uint32_t w, unsigned char* p)
{
    p[0] = static_cast<unsigned char>(w >> 24);
    p[1] = static_cast<unsigned char>(w >> 16);
    p[2] = static_cast<unsigned char>(w >> 8);
    p[3] = static_cast<unsigned char>(w);
}

void EncipherBlock(const unsigned char* in, unsigned char* out)
{
    std::uint32_t v0 = LoadWord(in), v1 = LoadWord(in + 4), sum = 0;
    for (unsigned i = 0; i < kCycles; ++i) {
        v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + gKey[sum & 3]);
        sum += kDelta;
        v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + gKey[(sum >> 11) & 3]);
    }
    StoreWord(v0, out);
    StoreWord(v1, out + 4);
}

void DecipherBlock(const unsigned char* in, unsigned char* out)
{
    // Deciphering starts from the sum enciphering ended with: 32 steps of kDelta, wrapped to 32
    // bits, give 0xC6EF3720.
    std::uint32_t v0 = LoadWord(in), v1 = LoadWord(in + 4), sum = kDelta * kCycles;
    for (unsigned i = 0; i < kCycles; ++i) {
        // The halves are undone in reverse order, v1 before v0 with the sum stepped back between
        // them, because enciphering computed v1 last, from the new v0.
        v1 -= (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + gKey[(sum >> 11) & 3]);
        sum -= kDelta;
        v0 -= (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + gKey[sum & 3]);
    }
    StoreWord(v0, out);
    StoreWord(v1, out + 4);
}

template <typename Block>
void Transform(const void* input, void* output, int length, Block block)
{
    if (!input || !output || length <= 0)
        return;
    const auto* in = static_cast<const unsigned char*>(input);
    auto* out = static_cast<unsigned char*>(output);
    // Only whole blocks: callers pass multiples of 8, and a stray tail is left untouched
    // rather than read past the buffer.
    for (int at = 0; at + 8 <= length; at += 8) {
        unsigned char copy[8];
        std::memcpy(copy, in + at, 8); // input and output may overlap
        block(copy, out + at);
    }
}

} // namespace

// The key text is taken as up to 16 bytes of key material, zero-filled to the cipher's 128 bits.
FOLIOVIEW_API void Folioview_SetKey(const char* key, int length)
{
    unsigned char material[16] = {};
    if (key && length > 0)
        std::memcpy(material, key, static_cast<std::size_t>(length < 16 ? length : 16));
    // All four words are replaced, so nothing of the former key stays. A five-byte key fills
    // gKey[0] with bytes 0 to 3, puts byte 4 in the top eight bits of gKey[1] and leaves the rest
    // zero.
    for (int i = 0; i < 4; ++i)
        gKey[i] = LoadWord(material + 4 * i);
}

FOLIOVIEW_API void Folioview_Encode(const void* input, void* output, int length)
{
    Transform(input, output, length, EncipherBlock);
}

FOLIOVIEW_API void Folioview_Decode(const void* input, void* output, int length)
{
    Transform(input, output, length, DecipherBlock);
}


// ---- the renderer's entries ----

namespace {

// Render objects by handle - 1; a freed object leaves an empty place, so handles are never
// reused while the program runs.
std::vector<std::unique_ptr<Folioview::FvDocument>>& FvObjects()
{
    static std::vector<std::unique_ptr<Folioview::FvDocument>> objects;
    return objects;
}

// The pointer is borrowed: the list keeps ownership, and freeing the handle ends the object's
// life. The range is checked before the subtraction, since handle 0 minus 1 would wrap to a huge
// index.
Folioview::FvDocument* FvObject(std::uint32_t handle)
{
    auto& objects = FvObjects();
    return handle >= 1 && handle <= objects.size() ? objects[handle - 1].get() : nullptr;
}

// Nothing thrown inside may cross the C interface.
template <typename Call>
bool FvGuard(Call call)
{
    try {
        return call();
    } catch (...) {
        return false;
    }
}

bool FvCopyText(const QByteArray& text, char* buffer, std::uint32_t size)
{
    if (!buffer || size == 0)
        return false;
    // One byte is kept for the closing zero, and a longer text is cut while the result stays true:
    // "height" into a buffer of 4 gives "hei". The cut counts bytes, not characters.
    const std::uint32_t n = std::min<std::uint32_t>(std::uint32_t(text.size()), size - 1);
    std::memcpy(buffer, text.constData(), n);
    buffer[n] = 0;
    return true;
}

} // namespace

FOLIOVIEW_API std::uint32_t Folioview_CreateObject()
{
    try {
        auto& objects = FvObjects();
        const auto handle = std::uint32_t(objects.size() + 1);
        objects.push_back(std::make_unique<Folioview::FvDocument>(handle));
        return handle;
    } catch (...) {
        return 0;
    }
}

FOLIOVIEW_API void Folioview_FreeObject(std::uint32_t handle)
{
    // The place is emptied, not erased: erasing it would shift every later document to another
    // handle. A second free finds no object and does nothing.
    if (FvObject(handle))
        FvObjects()[handle - 1].reset();
}

FOLIOVIEW_API bool Folioview_LoadXML(std::uint32_t handle, FOLIOVIEW* params)
{
    auto* doc = FvObject(handle);
    // Loading first resets the document, so a failed load leaves it empty, not with its earlier
    // content; a null record is turned away before that.
    return doc && params && FvGuard([&] { return doc->LoadXml(params->lpXMLBuffer, params->nXMLBufferSize); });
}

FOLIOVIEW_API bool Folioview_BuildTree(std::uint32_t handle, FOLIOVIEW* params)
{
    auto* doc = FvObject(handle);
    return doc && params && FvGuard([&] { return doc->BuildTree(); });
}

FOLIOVIEW_API bool Folioview_Paginate(std::uint32_t handle, FOLIOVIEW* params)
{
    auto* doc = FvObject(handle);
    return doc && params && FvGuard([&] { return doc->Paginate(*params); });
}

FOLIOVIEW_API bool Folioview_Render(std::uint32_t handle, FOLIOVIEW* params)
{
    auto* doc = FvObject(handle);
    // The range 0, 0 stands for every page, whatever the record's own page fields say. A built but
    // unpaginated document is paginated first, with this record.
    return doc && params && FvGuard([&] { return doc->Render(*params, 0, 0); });
}

FOLIOVIEW_API bool Folioview_RenderRange(std::uint32_t handle, FOLIOVIEW* params)
{
    auto* doc = FvObject(handle);
    // With five pages, 4 to 9 draws pages 4 and 5, while 6 to 9, or 0 to 3, gives false.
    return doc && params && FvGuard([&] { return doc->Render(*params, params->uFirstPage, params->uLastPage); });
}

FOLIOVIEW_API void Folioview_Reset(std::uint32_t handle)
{
    if (auto* doc = FvObject(handle))
        doc->Reset();
}

FOLIOVIEW_API std::uint32_t Folioview_GetSavedPagesFileCount(std::uint32_t handle)
{
    auto* doc = FvObject(handle);
    // Each page saved adds an entry, so rendering the same pages twice lists their files twice
    // until the document is reset or loaded again.
    return doc ? std::uint32_t(doc->SavedFiles().size()) : 0;
}

FOLIOVIEW_API bool Folioview_GetSavedPagesFiles(std::uint32_t handle, std::uint32_t index, char* buffer,
                                                std::uint32_t size)
{
    auto* doc = FvObject(handle);
    if (!doc || index >= std::uint32_t(doc->SavedFiles().size()))
        return false;
    return FvCopyText(doc->SavedFiles()[int(index)].toUtf8(), buffer, size);
}

FOLIOVIEW_API bool Folioview_GetDocTitle(std::uint32_t handle, char16_t* buffer, std::uint32_t size)
{
    auto* doc = FvObject(handle);
    if (!doc || !buffer || size == 0)
        return false;
    const QString& title = doc->Title();
    // The size counts UTF-16 units, not bytes: a size of 10 takes at most 9 units and the zero, 20
    // bytes in all. An empty title still gives true.
    const std::uint32_t n = std::min<std::uint32_t>(std::uint32_t(title.size()), size - 1);
    std::memcpy(buffer, title.utf16(), n * sizeof(char16_t));
    buffer[n] = 0;
    return true;
}

FOLIOVIEW_API std::uint32_t Folioview_GetPageCount(std::uint32_t handle)
{
    auto* doc = FvObject(handle);
    return doc ? doc->PageCount() : 0;
}

FOLIOVIEW_API void Folioview_SetScale(std::uint32_t handle, double scale)
{
    if (auto* doc = FvObject(handle))
        doc->SetScale(scale);
}

FOLIOVIEW_API std::uint32_t Folioview_GetChildNodeCount(std::uint32_t handle, std::uint32_t node)
{
    auto* doc = FvObject(handle);
    auto* n = doc ? doc->Node(node) : nullptr;
    return n ? std::uint32_t(n->Children.size()) : 0;
}

FOLIOVIEW_API std::uint32_t Folioview_GetChildNodes(std::uint32_t handle, std::uint32_t node, std::uint32_t index)
{
    auto* doc = FvObject(handle);
    auto* n = doc ? doc->Node(node) : nullptr;
    return n && index < n->Children.size() ? n->Children[index]->Id : 0;
}

FOLIOVIEW_API std::uint32_t Folioview_GetNodeType(std::uint32_t handle, std::uint32_t node)
{
    auto* doc = FvObject(handle);
    auto* n = doc ? doc->Node(node) : nullptr;
    return n ? n->Type : Folioview_NodeUnknown;
}

// Properties are the element's own attributes and the sizes pagination stores; values that come
// from a style class are kept in the node's Style and do not show here.
FOLIOVIEW_API std::uint32_t Folioview_GetPropertyCount(std::uint32_t handle, std::uint32_t node)
{
    auto* doc = FvObject(handle);
    auto* n = doc ? doc->Node(node) : nullptr;
    return n ? std::uint32_t(n->Props.size()) : 0;
}

FOLIOVIEW_API bool Folioview_GetPropertyName(std::uint32_t handle, std::uint32_t node, std::uint32_t index,
                                             char* buffer, std::uint32_t size)
{
    auto* doc = FvObject(handle);
    auto* n = doc ? doc->Node(node) : nullptr;
    return n && index < n->Props.size() && FvCopyText(n->Props[index].first, buffer, size);
}

FOLIOVIEW_API bool Folioview_GetPropertyValue(std::uint32_t handle, std::uint32_t node, std::uint32_t index,
                                              char* buffer, std::uint32_t size)
{
    auto* doc = FvObject(handle);
    auto* n = doc ? doc->Node(node) : nullptr;
    return n && index < n->Props.size() && FvCopyText(n->Props[index].second, buffer, size);
}

FOLIOVIEW_API std::int32_t Folioview_FindPropertyIndex(std::uint32_t handle, std::uint32_t node, const char* name)
{
    auto* doc = FvObject(handle);
    auto* n = doc ? doc->Node(node) : nullptr;
    // A missing node or a null name gives -1; a found index can be passed on to
    // Folioview_GetPropertyValue.
    return n && name ? n->FindProp(QByteArrayView(name)) : -1;
}
