#pragma once
// One row of the multilingual dictionary editor: the text of a dictionary object in one
// language. Never stored.
#include "datacore/basicdataobject.h"
#include "datacore/integerproperty.h"
#include "datacore/varcharproperty.h"

class TLanguageColumn : public TBasicDataObject {
public:
    TLanguageColumn();

    // The index into the registered languages; -1 marks the default text.
    TIntegerProperty LanguageIndex;
    TVarcharProperty Text;
};
