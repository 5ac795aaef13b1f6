#pragma once
// The ledger model's object factory: makes the ledger's object types 16 to 60 by id and
// answers for the versions of the ledger's stored data. The ordered sign lists are kept here
// as data, so that the store and the container files compare against the same texts.
#include "datacore/dataobjectfactory.h"

#include <QByteArray>
#include <QByteArrayList>

namespace Qmdataspace {

class TQmDataObjectFactory : public TDataObjectFactory {
public:
    // None for an id outside 16 to 60 or a type this build of the model does not have.
    TBasicDataObject* CreateObject(uint16_t typeId, bool flat) override;
    // "TMP" never; otherwise the column's sign is not newer than the stored data's.
    bool ColumnExistsInVersion(const QByteArray& columnSign, const QByteArray& storedSign) override;
    // One of the thirteen container signs, compared exactly.
    bool IsKnownSignature(const QByteArray& sign) override;
    // The ledger model defines no public lists.
    TBasicDataObject* CreatePublicList(int listNumber);
};

// The process-wide instance; never null.
TQmDataObjectFactory* GetQmDataObjectFactory();
// Makes the instance's CreatePublicList the hook the framework's public lists ask for their
// lists.
void InstallPublicListHook();

// Data signs of the ledger's tables, oldest first; the last one heads every section written.
const QByteArrayList& ContainerSigns();
// Archive signs, oldest first; the last one heads every archive written.
const QByteArrayList& ArchiveSigns();
// 1-based place in the list; 0 for any other text.
int ContainerSignOrdinal(const QByteArray& sign);
int ArchiveSignOrdinal(const QByteArray& sign);
QByteArray CurrentContainerSign();
QByteArray CurrentArchiveSign();

// The column sign that is never read from stored data.
inline const char* const TemporaryColumnSign = "TMP";

} // namespace Qmdataspace
