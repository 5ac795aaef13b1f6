#pragma once
#include <cstdint>

namespace Dbstorage {

// How inserts and updates treat duplicates (TBasicDataObject::IsDuplicateOf), filled by the
// data server from the request fields "duplicates" and "duplicationparam".
struct TDuplicationInfo {
    enum : int32_t { AllowDuplicates = 0, RefuseDuplicates = 1, DeleteDuplicates = 2, OverwriteDuplicates = 3 };
    int32_t Duplicates = AllowDuplicates;
    // 1: look only among the objects the type's directory lists; otherwise the whole table.
    int32_t DuplicationParam = 0;
};

} // namespace Dbstorage
