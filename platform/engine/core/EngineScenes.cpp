// The engine's scenes: the build-index registry, synchronous and asynchronous
// loads, and the switch that replaces the loaded scenes.
#include <algorithm>

#include "platform/engine/core/Engine.h"

namespace engine {

// Registering a build index again replaces its entry, so the scene count does not grow.
void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    sceneRegistry_[buildIndex] = SceneEntry{std::move(name), std::move(builder)};
}

bool Engine::HasScene(int buildIndex) const {
    return sceneRegistry_.count(buildIndex) != 0;
}

int Engine::sceneCountInBuildSettings() const {
    return static_cast<int>(sceneRegistry_.size());
}

Engine::SceneRecord* Engine::FindScene(int handle) {
    for (auto& s : scenes_)
        if (s.handle == handle) return &s;
    return nullptr;
}

const Engine::SceneRecord* Engine::FindScene(int handle) const {
    for (const auto& s : scenes_)
        if (s.handle == handle) return &s;
    return nullptr;
}

Scene Engine::activeScene() const {
    const SceneRecord* s = FindScene(activeSceneHandle_);
    if (!s) return {};
    return Scene{s->handle, s->buildIndex, s->name};
}

// The list is returned as a copy, so a caller can create or destroy roots while going through it.
// An unknown handle gives an empty list.
std::vector<GameObject*> Engine::RootObjects(const Scene& scene) const {
    const SceneRecord* s = FindScene(scene.handle);
    return s ? s->roots : std::vector<GameObject*>{};
}

namespace {
std::string MissingSceneMessage(int buildIndex) {
    return "Scene with build index " + std::to_string(buildIndex) +
           " couldn't be loaded because it has not been added to the build settings.";
}
}  // namespace

bool Engine::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Debug::LogError(MissingSceneMessage(buildIndex));
        return false;
    }
    SwitchScene(buildIndex);
    return true;
}

// The load is just recorded here with its starting frame, and AdvanceAsyncLoads moves it on. A
// missing scene gives null, which callers must check for.
std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Debug::LogError(MissingSceneMessage(buildIndex));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    asyncLoads_.push_back(AsyncLoad{op, buildIndex, time_.frameCount});
    return op;
}

std::shared_ptr<AsyncOperation> Engine::UnloadUnusedAssets() {
    ++app_.unloadUnusedAssetsCalls;
    auto op = std::make_shared<AsyncOperation>();
    // The operation is marked done by AdvanceAsyncLoads once the frame count has passed this one,
    // so not within the same frame.
    assetUnloads_.emplace_back(op, time_.frameCount);
    return op;
}

void Engine::SwitchScene(int buildIndex) {
    const SceneEntry& entry = sceneRegistry_.at(buildIndex);
    // Record 0 holds the persistent objects and stays. The others are moved out, and their emptied
    // shells are erased.
    std::vector<SceneRecord> old(std::make_move_iterator(scenes_.begin() + 1),
                                 std::make_move_iterator(scenes_.end()));
    scenes_.erase(scenes_.begin() + 1, scenes_.end());
    // Each switch takes a new handle, even for the same build index, so a Scene kept from an
    // earlier load no longer matches a record.
    const int handle = nextSceneHandle_++;
    scenes_.push_back(SceneRecord{handle, buildIndex, entry.name, {}});
    activeSceneHandle_ = handle;
    // The new scene exists first, so objects that the old scene's destroy hooks
    // create belong to it rather than outliving every load.
    // Room for every object of the old scenes at once: the graveyard does not
    // regrow (and copy itself) over and over while a large scene goes.
    graveyard_.reserve(graveyard_.size() + objectCount());
    // The old records have left scenes_, so RemoveRoot finds no list for their handles and s.roots
    // is not changed while this loop reads it.
    for (auto& s : old)
        for (GameObject* g : s.roots) DestroyObjectTree(g);
    Guard([&] { sceneSwitching_.Raise(buildIndex); }, nullptr);
    // Saved and restored so that a switch made from inside another scene's builder hands the outer
    // scene back its place.
    const int previousBuilding = buildingSceneHandle_;
    buildingSceneHandle_ = handle;
    Debug::Log("Scene " + std::to_string(buildIndex) + " (" + entry.name + ") is active");
    // The building handle stays set through the flush that ends an outermost build, so roots
    // created in Awake join this scene too. In that case sceneLoaded_ is raised after those
    // Awakes.
    Build([&] { Guard([&] { entry.builder(); }, nullptr); });
    buildingSceneHandle_ = previousBuilding;
    Guard([&] { sceneLoaded_.Raise(activeScene()); }, nullptr);
}

void Engine::AdvanceAsyncLoads() {
    for (auto& u : assetUnloads_) {
        if (time_.frameCount > u.second) {
            u.first->progress = 1;
            u.first->isDone = true;
        }
    }
    std::erase_if(assetUnloads_, [](const auto& u) { return u.first->isDone; });

    for (auto it = asyncLoads_.begin(); it != asyncLoads_.end(); ++it) {
        const long elapsed = time_.frameCount - it->startFrame;
        const int frames = std::max(1, settings_.asyncLoadFrames);
        // With 3 frames the progress reads 0.3, 0.6 and 0.9, and it waits there until activation
        // is allowed. The minimum of one frame avoids a division by zero.
        it->op->progress = std::min(0.9f, 0.9f * static_cast<float>(elapsed) / static_cast<float>(frames));
        // One switch can be pending at a time, and a negative index means none; other finished
        // loads wait for a later call.
        if (elapsed >= frames && it->op->allowSceneActivation && pendingSwitch_ < 0) {
            pendingSwitch_ = it->buildIndex;
            pendingSwitchOp_ = it->op;
            // Erasing invalidates the iterator, so the loop must end here, and the operation has
            // to be saved first.
            asyncLoads_.erase(it);
            break;
        }
    }
}

}  // namespace engine
