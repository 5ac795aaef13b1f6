#include "ledger/model/jpkpkpirfiller.h"

namespace Qmdataspace {

namespace {

TJpkPkpirFiller* InstalledFiller = nullptr;

} // namespace

TJpkPkpirFiller* JpkPkpirFiller()
{
    return InstalledFiller;
}

void SetJpkPkpirFiller(TJpkPkpirFiller* filler)
{
    InstalledFiller = filler;
}

} // namespace Qmdataspace
