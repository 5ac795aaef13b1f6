#pragma once
#include <QByteArray>

#include <cstdint>

class TObjectMetaProperty;

// The process-wide table of column metadata, one entry per column number 0 to 4096. The first
// property constructed for a column fixes the entry for the life of the process, so a property
// stores only its column number.
class TObjectPropertiesIndex {
public:
    static constexpr unsigned MaxColumn = 4096;

    TObjectPropertiesIndex();
    static TObjectPropertiesIndex* Instance();

    // The column's record; made from the arguments when the column has none yet. A column
    // number above 4096 is a programming error and raises Exception.
    TObjectMetaProperty* Register(uint16_t column, int typeCode, QByteArrayView versionSign,
                                  QByteArrayView caption, QByteArrayView siblingSign = {});
    // Null when no property of the column was constructed yet (or the number is out of range).
    TObjectMetaProperty* GetMeta(unsigned column) const { return Known(column); }
    // The same without the instance: every object of a type constructs the same properties, so
    // each property but the first of its column finds its record here, without a call.
    static TObjectMetaProperty* Known(unsigned column) { return column <= MaxColumn ? FRecords[column] : nullptr; }

private:
    // Empty from program start, filled as columns are registered; records are never replaced.
    static inline TObjectMetaProperty* FRecords[MaxColumn + 1] = {};
};
