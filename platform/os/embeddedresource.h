#pragma once
#include <cstddef>

namespace Platform {

// Numeric and named resources compiled into a deliverable, as the original kept them in its
// executable: RCDATA by id ("10302") or name ("IDB_ABOUT_LOGO"), and a string table by id.
// The build embeds the files of resources/<module>/ (see cmake/EmbedResources.cmake); the
// sources it writes include this header alone, which needs nothing of Qt.
enum class ResourceKind { RcData, StringTable, File };

struct EmbeddedResource {
    ResourceKind kind;
    const char* key;
    const char* data;
    std::size_t size;
};

// One module's resources; the handle the original passed around as its resource module.
class ResourceModule;

// Registers a module's table (terminated by an entry whose key is null) at static
// initialisation and withdraws it at static finalisation: a library that is unloaded leaves
// no module behind whose bytes went with it.
class ResourceRegistrar {
public:
    ResourceRegistrar(const char* module, const EmbeddedResource* table);
    ~ResourceRegistrar();
    ResourceRegistrar(const ResourceRegistrar&) = delete;
    ResourceRegistrar& operator=(const ResourceRegistrar&) = delete;

private:
    ResourceModule* FModule;
};

} // namespace Platform
