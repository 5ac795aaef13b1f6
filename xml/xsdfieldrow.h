#pragma once
#include "xml/xsdelement.h"
#include "xml/xsdmultivar.h"

#include <QByteArray>
#include <QtGlobal>

#include <memory>
#include <span>
#include <vector>

class TXsdStructure;
class TXsdValue;

// One fixed field of a row: a simple element that every row of the kind has, in the row's order.
struct TXsdRowField {
    QString Name;
    int TypeCode;
    bool Optional; // may be left out when absent
};

// A required attribute that every row of the kind has, with the same value on every row.
struct TXsdRowAttribute {
    QString Name;
    int TypeCode;
    QString Value;
};

// What the rows of one list share for their fixed fields. For each field a value of its type,
// detached from the tree: it checks a value set on a row that has not made the field's element,
// and writes what such a row holds. Its owner belongs to no structure, so a failed check throws
// at once instead of reaching the event; the row then makes the field's element and sets the
// value again there, where the event sees the rejected text and its owner. The rows' fixed
// attributes are written from their text, made once. Checking goes through the detached values:
// the rows of a list are filled by one thread at a time.
class TXsdRowFields {
public:
    // The tables outlive the fields (they are the row class's own). An attribute's value
    // is checked as it is set here, and again on each row that makes its attributes.
    TXsdRowFields(TXsdStructure* structure, std::span<const TXsdRowField> table,
                  std::span<const TXsdRowAttribute> attributes = {});
    ~TXsdRowFields();
    TXsdRowFields(const TXsdRowFields&) = delete;
    TXsdRowFields& operator=(const TXsdRowFields&) = delete;

    int Count() const { return int(FTable.size()); }
    const TXsdRowField& Entry(int field) const { return FTable[std::size_t(field)]; }
    // What a new value of the field's type held when the list was made, before anything is set
    // (a date: the day the list was made).
    const Xsd::TMultiVar& Initial(int field) const { return FInitial[std::size_t(field)]; }
    // The value whose facets the field's checks follow.
    const TXsdValue& Type(int field) const;
    // True with `held` as the field's type stores `value`; false, with `held` unchanged and
    // nothing reported, when a check fails.
    bool TryStore(int field, const Xsd::TMultiVar& value, Xsd::TMultiVar& held);
    // The field's line as its element holding `held` writes it (left out when absent and optional).
    void WriteField(TXsdLines& lines, int field, const Xsd::TMultiVar& held, bool absent) const;
    std::span<const TXsdRowAttribute> Attributes() const { return FAttributes; }
    // The attributes as a start tag of a row carries them, each with its leading space.
    const QByteArray& AttributesText() const { return FAttributesText; }
    // The start line of a row of that name whose attributes are not made, and its end line.
    // Every row of a list has the same two, made once.
    const QByteArray& RowStartLine(const QString& name) const;
    const QByteArray& RowEndLine(const QString& name) const;

    // Makes the attributes on the element, in order, their values set through their checks.
    static void AddAttributes(TXsdElement& element, std::span<const TXsdRowAttribute> attributes);

private:
    std::span<const TXsdRowField> FTable;
    std::span<const TXsdRowAttribute> FAttributes;
    QByteArray FAttributesText;
    // Each field's start and end tag: written for every row.
    std::vector<QByteArray> FStartTags;
    std::vector<QByteArray> FEndTags;
    std::vector<std::unique_ptr<TXsdElement>> FTypes;
    std::vector<Xsd::TMultiVar> FInitial;
    // For each field the value last stored through its checks and what it was stored as: rows
    // repeat their values field by field (amounts of nothing, one description), and a value
    // identical to the last one is stored as it was without the checks.
    struct TLastStored {
        bool Valid = false;
        Xsd::TMultiVar Value;
        Xsd::TMultiVar Held;
    };
    std::vector<TLastStored> FLastStored;
    // For each field the value last written and its line: rows repeat their values, and a
    // line written again is appended as the same bytes, not made anew.
    struct TLastWritten {
        bool Valid = false;
        Xsd::TMultiVar Held;
        QByteArray Line;
    };
    mutable std::vector<TLastWritten> FLastWritten;
    mutable QString FRowName;
    mutable QByteArray FRowStartLine;
    mutable QByteArray FRowEndLine;
};

// A child of a row kept as the row's member, named after its element. It reaches the element
// the row makes when the child is first reached (see TXsdFieldRow): a member reached is there as
// though it had always been, one never reached costs the row no element. `Child` is the row's
// own number for the child, which the row's MemberElement turns into the element. A row has
// dozens of members and a file a hundred thousand rows: a pointer to the row in each member
// would make up half the row, so a member keeps only how far it stands from the start of its
// row and finds the row from its own address.
template <class Row, int Child>
class TXsdRowMember {
public:
    explicit TXsdRowMember(const Row* row) : FDistance(quint16(Address(this) - Address(row)))
    {
        Q_ASSERT(Address(this) - Address(row) == FDistance);
    }
    TXsdRowMember(const TXsdRowMember&) = delete;
    TXsdRowMember& operator=(const TXsdRowMember&) = delete;

    TXsdElement* Get() const
    {
        return reinterpret_cast<const Row*>(Address(this) - FDistance)->MemberElement(Child);
    }
    TXsdElement* operator->() const { return Get(); }
    operator TXsdElement*() const { return Get(); }

private:
    static const char* Address(const void* object) { return static_cast<const char*>(object); }

    quint16 FDistance;
};

// A row of a large file whose fixed fields are held as bare values, their elements made only
// when asked for: a file of a hundred thousand rows would otherwise hold an element and a value
// object for each field of each row. Asked for through Field or through the row's children, a
// field is there as though it had always been made, holding what was set; from then on the
// element holds the field's value and absence. The row's fixed attributes likewise are made
// when its attributes or children are asked for. Away from a list that shares the fields'
// types, a row makes every field and attribute at once.
class TXsdFieldRow : public TXsdElement {
public:
    // The field's element, made on first use.
    TXsdElement* Field(int field) const;
    // Sets the value through the field's checks, as the element's value would.
    bool SetFieldValue(int field, const Xsd::TMultiVar& value);
    void SetFieldAbsent(int field, bool absent);
    bool FieldAbsent(int field) const;
    // The value whose facets the field's checks follow: the element's own once made.
    const TXsdValue& FieldType(int field) const;

    void WriteXml(TXsdLines& lines) const override;
    int IndexOfChild(const TXsdAtom* node) const override;
    int GetElementChildCount() const override;
    int GetChildCount() const override;
    TXsdAtom* GetChild(int index) const override;
    int GetAttributeCount() const override;
    TXsdAttribute* GetAttribute(int index) const override;
    TXsdAttribute* AddAttribute(const QString& name, int typeCode) override;
    TXsdAttribute* FindAttribute(const QString& name) const override;
    int IndexOfAttribute(const TXsdAttribute* attribute) const override;

protected:
    TXsdFieldRow(TXsdAtom* parent, const QString& name);
    // Called by the row's constructor once the children before the fields are in place. `fields`
    // is the row's list's, made with the same table (none away from such a list: every field
    // and attribute is made now); `held` has a place for each field and lives as long as the
    // row.
    void StartFields(std::span<const TXsdRowField> table, std::span<const TXsdRowAttribute> attributes,
                     TXsdRowFields* fields, Xsd::TMultiVar* held);
    TXsdRowFields* Fields() const { return FFields; }
    // Where the children after the fields start.
    qsizetype FieldsEnd() const;
    // Everything the row makes only when asked for, made; the children are then the whole row.
    virtual void MakeEverything() const;
    // Writes the children after the fields, between the fields and the end tag.
    virtual void WriteAfterFields(TXsdLines& lines) const;

private:
    void MakeAttributes() const;

    TXsdRowFields* FFields = nullptr;
    Xsd::TMultiVar* FHeld = nullptr;
    // Bit i: field i's element is made (it then stands among the children, in field order).
    mutable quint32 FFieldsMade = 0;
    quint32 FFieldsAbsent = 0; // of the fields not made
    mutable quint8 FFieldsStart = 0; // the children before the fields
    quint8 FFieldCount = 0;
    mutable bool FAttributesMade = false;
};
