#pragma once
// A material: the values a shader draws with, by shader property id
// (Shader::PropertyToID), with override tags, keywords and a render queue.
//
// A material is an engine object: a Ref<Material> reads as null once it is
// destroyed (engine::Destroy, deferred to the end of the frame and
// idempotent). Its memory belongs to the shared pointers that hold it: the
// renderers it is set on and the content that made it. A copy is a new
// material with the same values and its own identity.
//
// Values never set read as the default: 0 for floats and ints, clear black
// for colours, the plain white texture for textures.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/scene/Shader.h"
#include "platform/engine/scene/Texture.h"

namespace engine {

class Material : public Object {
  public:
    static constexpr int kGeometryQueue = 2000;

    explicit Material(std::string name = "Material");
    Material(const Material& other) = default;
    Material& operator=(const Material&) = delete;

    const std::string& name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void SetFloat(int id, float value) { floats_[id] = value; }
    float GetFloat(int id) const;
    bool HasFloat(int id) const { return floats_.count(id) != 0; }
    void SetInt(int id, int value) { ints_[id] = value; }
    int GetInt(int id) const;
    void SetColor(int id, Color value) { colors_[id] = value; }
    Color GetColor(int id) const;
    bool HasColor(int id) const { return colors_.count(id) != 0; }
    // None sets the plain white texture.
    void SetTexture(int id, std::shared_ptr<const Texture> texture);
    std::shared_ptr<const Texture> GetTexture(int id) const;

    // By property name, for authoring.
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
    int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }

    // Override tags ("RenderType"); an empty value removes the tag.
    void SetOverrideTag(std::string_view tag, std::string_view value);
    // The tag's value, or `fallback` when it has none.
    std::string GetTag(std::string_view tag, std::string_view fallback = {}) const;

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

  private:
    std::string name_;
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, int> ints_;
    std::unordered_map<int, Color> colors_;
    std::unordered_map<int, std::shared_ptr<const Texture>> textures_;
    std::unordered_map<std::string, std::string> tags_;
    std::set<std::string, std::less<>> keywords_;
    int renderQueue_ = kGeometryQueue;
};

}  // namespace engine
