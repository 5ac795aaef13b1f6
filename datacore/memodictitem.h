#pragma once
// The stored object of type 11: one remembered text of a numbered memo dictionary.
#include "datacore/basicdataobject.h"
#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"

class TMemoDictItem : public TBasicDataObject {
public:
    TMemoDictItem();
    ~TMemoDictItem() override;

    TUnsignedIntegerProperty FDictionary;
    TTextProperty FText;
};
