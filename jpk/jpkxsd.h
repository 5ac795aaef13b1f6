#pragma once
// What both audit-file bindings and their builders do with the typed XML tree: make a child
// element, fix an attribute, hand a value of the ledger to an element's simple value.
#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QString>

class TXsdAtom;
class TXsdElement;
class TXsdFieldRow;

namespace Xsd {
class TMultiVar;
}

namespace Qmjpk {

// A new child of the parent with the type code; an optional one may be left out when absent.
TXsdElement* NewJpkElement(TXsdAtom* parent, const QString& name, int typeCode, bool optional = false);
// A required text attribute with its fixed value, so always written.
void AddJpkFixedAttribute(TXsdElement* element, const QString& name, const QString& value);

// The element's value set through its checks; a failure goes to the structure's event.
void SetJpkValue(TXsdElement* element, const Xsd::TMultiVar& value);
void SetJpkAmount(TXsdElement* element, Currency amount);
void SetJpkDate(TXsdElement* element, TDateTime date);
void SetJpkNumber(TXsdElement* element, qint64 number);
// The same for a fixed field of a row, through the field's checks without making its element.
void SetJpkValue(TXsdFieldRow& row, int field, const Xsd::TMultiVar& value);
void SetJpkAmount(TXsdFieldRow& row, int field, Currency amount);
void SetJpkDate(TXsdFieldRow& row, int field, TDateTime date);
void SetJpkNumber(TXsdFieldRow& row, int field, qint64 number);

} // namespace Qmjpk
