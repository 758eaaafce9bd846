#pragma once
// Authored assets and resources by path.
//
// An Asset is a definition made with the game (a pool recipe, a mesh, a quest
// definition) shared by everything that uses it: code holds it by
// std::shared_ptr and its identity is the object itself, stable for the whole
// run, so an asset can key a dictionary. Assets are registered under a path
// by the game's content; Load gives the same object for the same path every
// time (built on first use), or nullptr when no asset of that path and type
// exists. The registry is reset between runs.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Asset {
  public:
    explicit Asset(std::string name = {});
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return id_; }

  private:
    std::string name_;
    int id_;
};

// A mesh resource (no geometry is kept headless).
class Mesh final : public Asset {
  public:
    using Asset::Asset;
};

class AssetRegistry {
  public:
    using Loader = std::function<std::shared_ptr<Asset>()>;
    static void Register(const std::string& path, Loader loader);
    static void Register(const std::string& path, std::shared_ptr<Asset> asset);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path));
    }

  private:
    static std::shared_ptr<Asset> LoadAsset(const std::string& path);
};

}  // namespace engine
