#pragma once
// The interest settings of a reminder, demand for payment or interest note: the document's own
// yearly rate, the mode that chooses where a line's rate comes from, and two free texts.
#include "invoices/model/fvsigns.h"

#include "datacore/basicdataobject.h"
#include "datacore/doubleproperty.h"
#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TVindicationDocumentData : public TBasicDataObject {
public:
    explicit TVindicationDocumentData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0,
                                      bool shallow = false, bool referential = false);

    TDoubleProperty InterestRate{this, 0.0, 1382};
    // 3 the statutory rate table, 1 the document's own rate, any other value each line's rate.
    TUnsignedIntegerProperty InterestMode{this, 3, 1383};
    TTextProperty Text{this, QString(), 1384, SignFV200MOR12};
    TTextProperty SecondText{this, QString(), 1385, SignFV200MOR12};
};

} // namespace Zoreradarod
