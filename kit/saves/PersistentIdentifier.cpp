/*
 * Builds an object's save name from its stored identifier and an optional prefix, and draws new
 * random identifiers in the editor.
 */
#include "kit/saves/PersistentIdentifier.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/io/Application.h"
#include "platform/engine/scene/SceneManager.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace ovrel {

std::string PersistentIdentifier::GetIdentifier() const {
    switch (prependType) {
        case PrependType::Custom:
            return customPrefix + "_" + identifier;
        case PrependType::SceneName:
            // The active scene is read at each call, so the same identifier gives another name
            // once a different scene is active.
            return engine::SceneManager::GetActiveScene().name + "_" + identifier;
        default:
            return identifier;
    }
}

void PersistentIdentifier::GenerateRandomIdentifier() {
    if (!engine::Application::isEditor() || lockIdentifier) return;
    std::vector<std::string> taken;
    for (const PersistentIdentifier* other : engine::FindObjectsOfType<PersistentIdentifier>(true))
        taken.push_back(other->GetIdentifier());
    const std::string_view chars = validIdentifierChars;
    // Ten letters out of 26 give about 1.4e14 identifiers, so a second draw is rarely needed.
    do {
        std::string drawn(idLength, ' ');
        for (char& c : drawn) c = chars[engine::Random::Range(0, static_cast<int>(chars.size()))];
        identifier = std::move(drawn);
    } while (std::find(taken.begin(), taken.end(), identifier) != taken.end());
}

}  // namespace ovrel
