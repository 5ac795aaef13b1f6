#pragma once
// One incidental component of a month's salary (sick pay, a bonus...), with the bases of the
// contributions and of the tax it belongs to.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Qmdataspace {

class TIncidentalSalaryItem : public TBasicDataObject {
public:
    static constexpr uint16_t TypeId = 49;

    explicit TIncidentalSalaryItem(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                                   bool referential = false);

    TVarcharProperty Name{this, QString(), 1052};
    TCurrencyProperty Amount{this, Currency(), 1053}; // may be negative
    // Retirement basis, and with it the social insurance basis.
    TBooleanProperty InRetirementBasis{this, true, 1054};
    TBooleanProperty InDisabilityBasis{this, true, 1055};
    TBooleanProperty InHealthBasis{this, true, 1056};
    TBooleanProperty Taxable{this, true, 1057};
    TUnsignedIntegerProperty MonthId{this, 0, 1058}; // link column of the month's list
};

} // namespace Qmdataspace
