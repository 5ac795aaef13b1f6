#pragma once
// Creation of data objects by type id, and the oracle for the versions of stored data. Each
// data model supplies one factory; all of them are registered in one process-wide registry and
// one is current. The invoice import switches the current factory to the invoicing model for
// the time of one document.
#include "platform/os/exception.h"

#include <QByteArray>

#include <cstdint>

class TBasicDataObject;

class TDataObjectFactory {
public:
    virtual ~TDataObjectFactory();

    // A new object of the type (flat: without its sub-objects and sub-lists), or null when the
    // model has no such type.
    virtual TBasicDataObject* CreateObject(uint16_t typeId, bool flat) = 0;
    // The framework's own object types, which no model factory replaces.
    virtual TBasicDataObject* CreateFrameworkObject(uint16_t typeId, bool flat);
    // Whether data stored under storedSign holds a column introduced with columnSign.
    virtual bool ColumnExistsInVersion(const QByteArray& columnSign, const QByteArray& storedSign) = 0;
    // Whether a container whose header carries the sign is one this model reads.
    virtual bool IsKnownSignature(const QByteArray& sign) = 0;

    // False when already registered; the first factory registered becomes current.
    static bool Register(TDataObjectFactory* factory);
    // False (nothing changes) for a factory that was never registered.
    static bool MakeCurrent(TDataObjectFactory* factory);
    static TDataObjectFactory* GetCurrent();
    // Null when no factory is current or the current one does not make the type.
    static TBasicDataObject* CreateByType(uint16_t typeId, bool flat);
    // As CreateByType, but an unknown type raises EUnknownObjectType instead of giving null.
    static TBasicDataObject* CreateKnownType(uint16_t typeId, bool flat);
    // The current factory's answers; without a current factory they raise Exception, since
    // no stored data can be read before the model is registered.
    static bool ColumnStored(const QByteArray& columnSign, const QByteArray& storedSign);
    static bool SignatureKnown(const QByteArray& sign);
};

// An object of a type the current factory does not make. It carries the type id and no
// message: the caller reports it in its own terms.
class EUnknownObjectType : public Exception {
public:
    explicit EUnknownObjectType(uint16_t typeId) : FTypeId(typeId) {}
    ~EUnknownObjectType() override;
    uint16_t GetTypeId() const { return FTypeId; }

private:
    uint16_t FTypeId;
};
