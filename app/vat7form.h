#pragma once
// The VAT-7 form edition a new declaration takes: chosen by the first day of its period, as
// the tax office accepts each edition for the periods from its introduction on.
#include "foundation/datetime.h"

#include <memory>

namespace Qmdataspace {
class TDeclaration;
}

enum class TVat7Form { Vat7, Vat7_v15, Vat7_v16, Vat7_v17 };

// Before 2016-01-01 the first edition; from 2016-01-01 edition 15, from 2016-07-01 edition
// 16, from 2017-01-01 edition 17.
TVat7Form Vat7FormFor(TDateTime periodStart);
// A new, empty declaration of the edition, owned by the caller.
std::unique_ptr<Qmdataspace::TDeclaration> NewVat7Declaration(TVat7Form form);
