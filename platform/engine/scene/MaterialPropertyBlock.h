#pragma once
// Material values for one renderer, by shader property id, laid over its
// material: floats and colours. A block holds a handful of values, kept in
// small flat lists so writing one and applying the block stay cheap.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/scene/Shader.h"

namespace engine {

class MaterialPropertyBlock {
  public:
    void SetFloat(int id, float value) { Put(floats_, id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    // The value set for the id, or 0 when none was.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    bool HasFloat(int id) const { return Find(floats_, id) != nullptr; }

    void SetColor(int id, Color value) { Put(colors_, id, value); }
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    // The colour set for the id, or clear black when none was.
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    bool HasColor(int id) const { return Find(colors_, id) != nullptr; }

    bool isEmpty() const { return floats_.empty() && colors_.empty(); }
    void Clear() {
        floats_.clear();
        colors_.clear();
    }

  private:
    template <class T>
    static void Put(std::vector<std::pair<int, T>>& list, int id, T value) {
        for (auto& [key, v] : list) {
            if (key == id) {
                v = value;
                return;
            }
        }
        list.emplace_back(id, value);
    }
    template <class T>
    static const T* Find(const std::vector<std::pair<int, T>>& list, int id) {
        for (const auto& [key, v] : list)
            if (key == id) return &v;
        return nullptr;
    }

    std::vector<std::pair<int, float>> floats_;
    std::vector<std::pair<int, Color>> colors_;
};

}  // namespace engine
