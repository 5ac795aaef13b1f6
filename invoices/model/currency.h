#pragma once
// One currency of the invoicing program's currency table: its Polish names (with the two
// plural forms that amounts in words need) and English name, ISO code and sign, the National
// Bank of Poland table it is quoted in, and its current rate with the rate's date.
#include "datacore/basicdataobject.h"
#include "datacore/dateproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Zoreradarod {

class TCurrency : public TBasicDataObject {
public:
    // A currency record stands alone: no owner, no link column.
    TCurrency();

    TVarcharProperty NamePl{this, QString(), 322, {}, "CURRENCY_NAME_PL"};
    TVarcharProperty NamePlPlural24{this, QString(), 323, {}, "CURRENCY_NAME_PL_PLURAL_24"};
    TVarcharProperty NamePlPlural59{this, QString(), 324, {}, "CURRENCY_NAME_PL_PLURAL_59"};
    TVarcharProperty NameEn{this, QString(), 325, {}, "CURRENCY_NAME_EN"};
    TVarcharProperty Iso{this, QString(), 326, {}, "CURRENCY_ISO"};
    TVarcharProperty Sign{this, QString(), 327, {}, "CURRENCY_SIGN"};
    TVarcharProperty NbpTable{this, QString(), 328, {}, "CURRENCY_NBP_TABLE"};
    TUnsignedIntegerProperty Denominator{this, 1, 329, {}, "CURRENCY_DENOMINATOR"};
    TDoubleProperty CurrentRate{this, 1.0, 330, {}, "CURRENCY_CURRENT_RATE"};
    TDateProperty RateDate{this, TDateTime(EmptyDate), 331, {}, "CURRENCY_RATE_DATE"};
};

} // namespace Zoreradarod
