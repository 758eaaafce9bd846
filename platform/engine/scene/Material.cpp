/*
 * Stores and looks up material values in one map per type, so the same id can hold a float, an int
 * and a colour at once. Getters use find rather than operator[], so reading an unset id adds no
 * entry and HasFloat and HasColor still report it as unset.
 */
#include "platform/engine/scene/Material.h"

namespace engine {

Material::Material(std::string name) : name_(std::move(name)) {}

float Material::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

int Material::GetInt(int id) const {
    auto it = ints_.find(id);
    return it == ints_.end() ? 0 : it->second;
}

Color Material::GetColor(int id) const {
    auto it = colors_.find(id);
    return it == colors_.end() ? Color::clear() : it->second;
}

void Material::SetTexture(int id, std::shared_ptr<const Texture> texture) {
    // Null is replaced before storing, so setting none overwrites an earlier texture instead of
    // leaving it in place.
    textures_[id] = texture ? std::move(texture) : Texture::white();
}

std::shared_ptr<const Texture> Material::GetTexture(int id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? Texture::white() : it->second;
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
    if (value.empty()) {
        // Erasing lets GetTag return its caller's fallback again, where a stored empty string
        // would hide it.
        tags_.erase(std::string(tag));
    } else {
        tags_[std::string(tag)] = std::string(value);
    }
}

std::string Material::GetTag(std::string_view tag, std::string_view fallback) const {
    auto it = tags_.find(std::string(tag));
    return it == tags_.end() ? std::string(fallback) : it->second;
}

void Material::DisableKeyword(std::string_view keyword) {
    // The set's transparent comparator searches by string_view without building a string;
    // disabling an absent keyword does nothing.
    if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.find(keyword) != keywords_.end();
}

}  // namespace engine
