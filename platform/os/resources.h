#pragma once
#include "platform/os/embeddedresource.h"

#include <QByteArray>
#include <QString>

namespace Platform {

// The module registered under that name ("qm", "glossa", "billvault"), or nullptr.
const ResourceModule* FindResourceModule(const QString& name);
QString ResourceModuleName(const ResourceModule* module);

// The bytes of an RCDATA resource; `found` (when given) tells an empty one from a missing one.
QByteArray RcData(const ResourceModule* module, const QString& key, bool* found = nullptr);
// A text of the module's string table ("<id><TAB><text>" lines, UTF-8); empty when missing.
QString LoadStringResource(const ResourceModule* module, int id);

} // namespace Platform
