#pragma once
// The records of the storage libraries' C interface (billvault's Vaultkit_ entries), shared by
// the library and qm's binding so that both sides read one layout: fields of 32 bits, in this
// order, little-endian.
#include <cstdint>

extern "C" {

struct STORLIB_QUERYPARAMS {
    const char** lpszOptions;  // ANSI option texts, the query's parameters in order
    std::uint32_t nOptionsCount;
};
using PSTORLIB_QUERYPARAMS = STORLIB_QUERYPARAMS*;

// The records of the writing entries, which billvault does not support; never read.
struct STORLIB_DUPLICATIONINFO {
    std::uint32_t nDuplicates;
    std::uint32_t nDuplicationParam;
};
using PSTORLIB_DUPLICATIONINFO = STORLIB_DUPLICATIONINFO*;

struct STORLIB_DICTSAVEINFO {
    std::uint32_t nDictSaveParam;
};
using PSTORLIB_DICTSAVEINFO = STORLIB_DICTSAVEINFO*;
}

static_assert(sizeof(STORLIB_DUPLICATIONINFO) == 8 && sizeof(STORLIB_DICTSAVEINFO) == 4);
