#pragma once
// A property joining its object's list, inline in the constructors of the property classes
// (the only callers): a load of a large store constructs millions of properties.
#include "datacore/basicdataobject.h"
#include "datacore/objectproperty.h"

inline void TObjectProperty::AttachTo(TBasicDataObject* owner)
{
    owner->AddProperty(this);
}
