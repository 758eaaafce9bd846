/*
 * Keeps one table from path to resource, where a loader runs at the first matching load and its
 * result is shared afterward. The stored type must equal the requested one, since Load casts the
 * void pointer back without a check.
 */
#include "platform/engine/scene/Assets.h"

#include <atomic>
#include <unordered_map>

#include "platform/engine/core/StaticReset.h"

namespace engine {

namespace {
struct Entry {
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<void>()> loader;
    std::shared_ptr<void> loaded;
};
// Built on first use, so static initializers elsewhere can register before this file's own have
// run.
std::unordered_map<std::string, Entry>& Entries() {
    static std::unordered_map<std::string, Entry> entries;
    return entries;
}
const bool resetRegistered = [] {
    RegisterStaticReset([] { Entries().clear(); });
    return true;
}();
std::atomic<int> nextAssetId{1};
}  // namespace

// Negative ids keep assets apart from scene objects.
Asset::Asset(std::string name) : name_(std::move(name)), id_(-nextAssetId.fetch_add(1)) {}

void AssetRegistry::RegisterLoader(const std::string& path, std::type_index type,
                                   std::function<std::shared_ptr<void>()> loader) {
    // Registering a path again replaces its entry; holders of the old object keep it.
    Entries()[path] = Entry{type, std::move(loader), nullptr};
}

void AssetRegistry::RegisterLoaded(const std::string& path, std::type_index type,
                                   std::shared_ptr<void> resource) {
    Entries()[path] = Entry{type, nullptr, std::move(resource)};
}

std::shared_ptr<void> AssetRegistry::LoadErased(const std::string& path, std::type_index type) {
    auto it = Entries().find(path);
    if (it == Entries().end() || it->second.type != type) return nullptr;
    Entry& e = it->second;
    // A loader that returned null is called again at the next load.
    if (!e.loaded && e.loader) e.loaded = e.loader();
    return e.loaded;
}

}  // namespace engine
