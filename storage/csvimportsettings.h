#pragma once
// The CSV settings of one import (action 15) as the import's hooks see them.
#include <cstdint>

namespace Network {

struct TCsvImportSettings {
    char FieldSeparator = ',';
    char DecimalSeparator = ',';
    bool IncludesHeaders = false;
    // 1-based positions of the first "YY", "MM" and "DD" of the date format; 0 when absent.
    int32_t YearPos = 0;
    int32_t MonthPos = 0;
    int32_t DayPos = 0;
    // 4 when the format holds "YYYY", otherwise 2.
    int32_t YearLength = 2;
};

} // namespace Network
