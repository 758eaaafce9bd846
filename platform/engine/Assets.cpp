/*
 * Keeps loaders and built assets in two tables keyed by path, and numbers the assets. Registering
 * a path replaces what it held in either table. A load looks among the built assets first and runs
 * the loader only when none is there.
 */
#include "platform/engine/Assets.h"

#include <atomic>
#include <unordered_map>

#include "platform/engine/Engine.h"

namespace engine {

namespace {
struct Registry {
    std::unordered_map<std::string, AssetRegistry::Loader> loaders;
    std::unordered_map<std::string, std::shared_ptr<Asset>> loaded;
};
Registry& State() {
    static Registry r;
    return r;
}
const bool resetRegistered = [] {
    // The id counter is not part of this state, so ids go on rising across resets.
    Engine::RegisterStaticReset([] { State() = Registry{}; });
    return true;
}();
std::atomic<int> nextAssetId{1};
}  // namespace

// Negative ids keep assets apart from scene objects.
Asset::Asset(std::string name) : name_(std::move(name)), id_(-nextAssetId.fetch_add(1)) {}

void AssetRegistry::Register(const std::string& path, Loader loader) {
    // Otherwise the next load would return the old object and skip the new loader.
    State().loaded.erase(path);
    State().loaders[path] = std::move(loader);
}

void AssetRegistry::Register(const std::string& path, std::shared_ptr<Asset> asset) {
    State().loaders.erase(path);
    State().loaded[path] = std::move(asset);
}

std::shared_ptr<Asset> AssetRegistry::LoadAsset(const std::string& path) {
    Registry& r = State();
    if (auto it = r.loaded.find(path); it != r.loaded.end()) return it->second;
    auto it = r.loaders.find(path);
    if (it == r.loaders.end()) return nullptr;
    std::shared_ptr<Asset> asset = it->second();
    // A null result is not stored, so the loader runs again next time.
    if (asset) r.loaded[path] = asset;
    return asset;
}

}  // namespace engine
