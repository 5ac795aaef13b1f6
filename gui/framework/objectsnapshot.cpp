/*
 * Serialises the object to XML lines and joins them with newlines.
 */
#include "gui/framework/objectsnapshot.h"

#include "datacore/basicdataobject.h"

#include <QList>

QByteArray ObjectSnapshot(const TBasicDataObject& object)
{
    QList<QByteArray> lines;
    object.WriteXml(lines, true, true);
    return lines.join('\n');
}
