#pragma once
// The column layout of a record as one line: each property's column, type code and text form.
#include "datacore/basicdataobject.h"
#include "datacore/objectproperty.h"

#include <QStringList>

#include <string>
#include <vector>

namespace Ledgertest {

inline std::string TypedValuesOf(const TBasicDataObject& object)
{
    QStringList values;
    for (unsigned i = 0; i < object.GetPropertyCount(); ++i) {
        const TObjectProperty* p = object.GetProperty(i);
        values << QStringLiteral("%1:%2=%3").arg(p->GetColumn()).arg(p->GetTypeCode()).arg(p->AsString());
    }
    return values.join(' ').toStdString();
}

inline std::vector<unsigned> ColumnsOf(const TBasicDataObject& object)
{
    std::vector<unsigned> columns;
    for (unsigned i = 0; i < object.GetPropertyCount(); ++i)
        columns.push_back(object.GetProperty(i)->GetColumn());
    return columns;
}

} // namespace Ledgertest
