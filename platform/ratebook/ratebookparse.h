#pragma once
// The reader of one of the bank's table files, apart from the download: what the library
// keeps of a table, and the parser that makes it from the file's bytes.
#include <QByteArray>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Ratebook {

struct TRatebookCurrency {
    QByteArray Code;     // ISO 4217, as the file gives it
    QByteArray Name;     // UTF-8
    QByteArray Country;  // UTF-8; only older table B files name it
    double Rate = 0;
    std::uint32_t Denominator = 1;
};

struct TRatebookTable {
    QByteArray No;
    double Date = 0;
    std::vector<TRatebookCurrency> Currencies;
};

class ERatebookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The table the file holds; ERatebookError, with the reason, when it is not a table file.
TRatebookTable RatebookParse(const QByteArray& file);

} // namespace Ratebook
