/*
 * Keeps a list of resource modules and finds embedded bytes and texts in them. A ResourceRegistrar
 * adds its module when built and removes and deletes it when destroyed, so a module pointer is
 * good only for that long. RcData searches the module's table directly, while LoadStringResource
 * parses the string tables once, on the first request, and then answers from a hash.
 */
#include "platform/os/resources.h"

#include <QHash>
#include <QList>

namespace Platform {

class ResourceModule {
public:
    QString name;
    const EmbeddedResource* table = nullptr;
    mutable bool stringsParsed = false;
    mutable QHash<int, QString> strings;
};

namespace {

QList<ResourceModule*>& Modules()
{
    // Built at the first call, so a registrar that runs during static initialization finds the
    // list ready.
    static QList<ResourceModule*> modules;
    return modules;
}

} // namespace

ResourceRegistrar::ResourceRegistrar(const char* module, const EmbeddedResource* table)
    : FModule(new ResourceModule) // lives as long as the embedded bytes
{
    FModule->name = QString::fromUtf8(module);
    FModule->table = table;
    Modules().append(FModule);
}

ResourceRegistrar::~ResourceRegistrar()
{
    Modules().removeOne(FModule);
    delete FModule;
}

const ResourceModule* FindResourceModule(const QString& name)
{
    for (const ResourceModule* m : Modules()) {
        if (m->name == name)
            return m;
    }
    return nullptr;
}

QString ResourceModuleName(const ResourceModule* module)
{
    return module ? module->name : QString();
}

QByteArray RcData(const ResourceModule* module, const QString& key, bool* found)
{
    if (found)
        *found = false;
    if (!module)
        return QByteArray();
    const QByteArray wanted = key.toUtf8();
    // An entry with a null key ends the table.
    for (const EmbeddedResource* r = module->table; r->key; ++r) {
        if (r->kind == ResourceKind::RcData && qstricmp(r->key, wanted.constData()) == 0) {
            if (found)
                *found = true;
            // The array points at the embedded bytes without copying them, so it must not outlive
            // them.
            return QByteArray::fromRawData(r->data, qsizetype(r->size));
        }
    }
    return QByteArray();
}

QString LoadStringResource(const ResourceModule* module, int id)
{
    if (!module)
        return QString();
    if (!module->stringsParsed) {
        module->stringsParsed = true;
        for (const EmbeddedResource* r = module->table; r->key; ++r) {
            if (r->kind != ResourceKind::StringTable)
                continue;
            const QList<QByteArray> lines = QByteArray::fromRawData(r->data, qsizetype(r->size)).split('\n');
            for (QByteArray line : lines) {
                if (line.endsWith('\r'))
                    line.chop(1);
                const qsizetype tab = line.indexOf('\t');
                bool ok = false;
                const int key = tab > 0 ? line.left(tab).trimmed().toInt(&ok) : 0;
                // A line without a tab, or with no number before it, is skipped. When an id occurs
                // twice, the later line replaces the earlier one.
                if (ok)
                    module->strings.insert(key, QString::fromUtf8(line.mid(tab + 1)));
            }
        }
    }
    return module->strings.value(id);
}

} // namespace Platform
