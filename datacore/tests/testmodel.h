#pragma once
// A small data model for the data core's tests: a factory with an ordered list of data signs
// (as the ledger's has) and a few object types built from every kind of property.
#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"
#include "datacore/integerproperty.h"

#include <QByteArray>

namespace Testmodel {

// Data signs, oldest first.
inline const char* const Signs[] = {"TST100", "TST200", "TST300"};

class TTestFactory : public TDataObjectFactory {
public:
    TBasicDataObject* CreateObject(uint16_t typeId, bool flat) override;
    // Empty: every version; "TMP": never; otherwise the column's sign is not newer.
    bool ColumnExistsInVersion(const QByteArray& columnSign, const QByteArray& storedSign) override;
    bool IsKnownSignature(const QByteArray& sign) override;
};

// Registers the test factory (once) and makes it current.
TTestFactory* UseTestFactory();

enum : uint16_t { RecordType = 200, PartType = 201, ListType = 202, OtherType = 203 };

// A record with a one-line name, long notes, an empty one-line text, a count added in TST200
// and a link column to its part.
class TTestRecord : public TBasicDataObject {
public:
    explicit TTestRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                         bool referential = false);

    TVarcharProperty Name{this, QString(), 3001};
    TTextProperty Notes{this, QString(), 3002};
    TVarcharProperty Empty{this, QString(), 3003};
    TIntegerProperty Count{this, 7, 3004, "TST200"};
    TUnsignedIntegerProperty PartId{this, 0, 3005};
    TUnsignedIntegerProperty RefId{this, 0, 3006};
};

// A part owned by a record through the record's column 3005.
class TTestPart : public TBasicDataObject {
public:
    explicit TTestPart(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool referential = false);

    TVarcharProperty Label{this, QString(), 3101};
    TUnsignedIntegerProperty OwnerId{this, 0, 3102};
};

// The smallest object list: listed items are sub-objects of the list, linked to the list's
// owner through the items' column 3102.
class TTestList : public TBasicDataObject {
public:
    TTestList(TBasicDataObject* parent, uint16_t linkColumn);

    bool IsObjectList() const override { return true; }
    unsigned GetListedCount() const override { return Items.size(); }
    TBasicDataObject* GetListedItem(unsigned index) const override { return Items[index]; }

    TTestPart* AddItem();
    std::vector<TBasicDataObject*> Items;
};

} // namespace Testmodel
