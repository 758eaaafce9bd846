#pragma once
// Authored assets and resources by path.
//
// An Asset is a definition made with the game (a pool recipe, a quest
// definition) shared by everything that uses it: code holds it by
// std::shared_ptr and its identity is the object itself, stable for the whole
// run, so an asset can key a dictionary.
//
// Resources of any type (assets, meshes) are registered under a path by the
// game's content. Load<T> gives the same object for the same path every time
// (built on first use), or nullptr when nothing of type T is registered there.
// The registry is reset between runs.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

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

class AssetRegistry {
  public:
    template <class T>
    static void Register(const std::string& path, std::function<std::shared_ptr<T>()> loader) {
        RegisterLoader(path, typeid(T), [loader = std::move(loader)] {
            return std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(loader()));
        });
    }
    template <class T>
    static void Register(const std::string& path, std::shared_ptr<T> resource) {
        RegisterLoaded(
            path, typeid(T),
            std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(resource)));
    }
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadErased(path, typeid(T)));
    }

  private:
    static void RegisterLoader(const std::string& path, std::type_index type,
                               std::function<std::shared_ptr<void>()> loader);
    static void RegisterLoaded(const std::string& path, std::type_index type, std::shared_ptr<void> resource);
    static std::shared_ptr<void> LoadErased(const std::string& path, std::type_index type);
};

}  // namespace engine
