#pragma once
// The builders of the statutory audit files. Each fills a freshly built binding from the books
// the workflow loaded; they only read the ledger. A value that fails its facets goes to the
// structure's invalid-value event and the build goes on; they throw nothing of their own.
#include "jpk/jpkpkpirparams.h"
#include "jpk/jpkvatparams.h"

namespace Qmjpk {

// The JPK_VAT(3) file of a period from the VAT records of the VAT-taxable books.
void BuildJpkVat(const Qmdataspace::TJpkVatParams& params);

// The JPK_PKPIR(2) file of one book for a range of dates: the header and the taxpayer, then the
// book's part (TBook::FillJpkPkpir).
void BuildJpkPkpir(const Qmdataspace::TJpkPkpirParams& params);

} // namespace Qmjpk
