#pragma once
// The builders of the statutory audit files. Each fills a freshly built binding from the books
// the workflow loaded; they only read the ledger. A value that fails its facets goes to the
// structure's invalid-value event and the build goes on; they throw nothing of their own.
#include "jpk/jpkpkpirparams.h"
#include "jpk/jpkvatparams.h"

namespace Qmdataspace {
class TBook;
}

namespace Qmjpk {

// The JPK_VAT(3) file of a period from the VAT records of the VAT-taxable books.
void BuildJpkVat(const Qmdataspace::TJpkVatParams& params);

// The JPK_PKPIR(2) file of one book for a range of dates: the header and the taxpayer, then the
// book's part (FillJpkPkpir).
void BuildJpkPkpir(const Qmdataspace::TJpkPkpirParams& params);

// The book's part of a JPK_PKPIR file, below the header: the year's stock-taking information,
// the stock-takings during the year, one row per numbered entry of the range and the control
// values. It lives here rather than in the book because the ledger model stands below the
// bindings.
void FillJpkPkpir(const Qmdataspace::TBook& book, const Qmdataspace::TJpkPkpirParams& params);

} // namespace Qmjpk
