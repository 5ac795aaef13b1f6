#pragma once
// The C interface of folioview, the document renderer library. Only these entries are its
// ABI; everything else in the library stays private.
//
// Today it holds the block scrambler that the settings code uses: a key, then buffers whose
// length is a multiple of 8 bytes, transformed block by block into an output buffer of the
// same length, and back. The input and output buffers may be the same.

#ifdef __cplusplus
extern "C" {
#endif

void Folioview_SetKey(const char* key, int length);
void Folioview_Encode(const void* input, void* output, int length);
void Folioview_Decode(const void* input, void* output, int length);

#ifdef __cplusplus
}
#endif

// The entries' types, for bindings that resolve them by name.
using Folioview_SetKeyFn = void (*)(const char* key, int length);
using Folioview_EncodeFn = void (*)(const void* input, void* output, int length);
using Folioview_DecodeFn = void (*)(const void* input, void* output, int length);
