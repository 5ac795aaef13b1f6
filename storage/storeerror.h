#pragma once
// The store reports a failed object operation by raising a bare unsigned error code, not an
// exception object: the data server catches the code and answers it with its failure reply
// (or, on the direct road, raises EDatabaseError with the code's text). Any other exception
// passes through the server unchanged.
#include <cstdint>

namespace Dbstorage {

enum : uint32_t {
    ErrorNoTable = 5, // no table is registered for the object type
    ErrorInvalidRequest = 7, // the generic child-list query has no parameter
    ErrorObjectNotStored = 14, // the object to load or update is not stored
    ErrorDuplicatedObject = 23, // a duplicate was found while duplicates are refused
    ErrorInvalidQueryParameters = 28, // a select query with invalid parameters
};

[[noreturn]] inline void RaiseStoreError(uint32_t code)
{
    throw code;
}

} // namespace Dbstorage
