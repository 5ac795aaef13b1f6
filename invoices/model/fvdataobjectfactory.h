#pragma once
// The Ordwell model's object factory: makes the model's objects from their type ids and
// answers the stored-version questions from the model's data signs. In qm the ledger's
// factory is current; the invoice import makes this one current only while it rebuilds an
// Ordwell document.
#include "datacore/dataobjectfactory.h"

namespace Zoreradarod {

class TFvDataObjectFactory : public TDataObjectFactory {
public:
    // A new top-level object (no owner, link column 0, not referential) of a class the model
    // has, or null; the abstract bases' ids (21, 23, 26, 41) make nothing. 78 makes the
    // inventory notes' base, which carries its base's id 21.
    TBasicDataObject* CreateObject(uint16_t typeId, bool shallow) override;
    // "TMP" is never stored; an empty stored sign holds every column; otherwise the stored
    // sign's rank is not below the column's (an unknown sign has rank 0).
    bool ColumnExistsInVersion(const QByteArray& columnSign, const QByteArray& storedSign) override;
    // One of the 21 data signs, compared exactly.
    bool IsKnownSignature(const QByteArray& sign) override;
};

// The one process-wide instance; it holds no state.
TFvDataObjectFactory* GetFvDataObjectFactory();

} // namespace Zoreradarod
