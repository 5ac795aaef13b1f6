#pragma once
// The writing of one table's section of the archive, shared by the table (its own section
// alone) and the store's save, which sends the finished part of the archive to the disk while
// the rest is still being written.
#include <QByteArray>
#include <QtGlobal>

#include <functional>

namespace Datacore {
class TBinaryWriter;
} // namespace Datacore

namespace Dbstorage {

class TGlobalContainer;

// The table's section under `dataSign` (its header, then every record), exactly as
// TGlobalContainer::WriteSection writes it. `written`, when given, is called between records
// now and then with the writer's position: the bytes before it are final.
void WriteTableSection(const TGlobalContainer& table, const QByteArray& dataSign, Datacore::TBinaryWriter& out,
                       const std::function<void(qint64)>& written);

} // namespace Dbstorage
