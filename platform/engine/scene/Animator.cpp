#include "platform/engine/scene/Animator.h"

#include <cstdint>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/NameHash.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
    return NameHash(name);
}

float Animator::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}
int Animator::GetInteger(int id) const {
    auto it = ints_.find(id);
    return it == ints_.end() ? 0 : it->second;
}
bool Animator::GetBool(int id) const {
    auto it = bools_.find(id);
    return it != bools_.end() && it->second;
}
bool Animator::IsTriggerSet(int id) const {
    auto it = triggers_.find(id);
    return it != triggers_.end() && it->second;
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return shortNameHash == Animator::StringToHash(name);
}

void Animator::AddState(int layer, std::string_view name, float length) {
    if (layer < 0) return;
    if (static_cast<std::size_t>(layer) >= layers_.size())
        layers_.resize(static_cast<std::size_t>(layer) + 1);
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    AnimatorStateInfo info{StringToHash(name), length, 0};
    if (l.states.empty()) l.current = info;
    l.states.push_back(info);
}

const AnimatorStateInfo* Animator::FindState(int layer, int stateHash) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return nullptr;
    for (const AnimatorStateInfo& s : layers_[static_cast<std::size_t>(layer)].states)
        if (s.shortNameHash == stateHash) return &s;
    return nullptr;
}

bool Animator::HasState(int layer, int stateHash) const {
    return FindState(layer, stateHash) != nullptr;
}

void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    if (layer < 0) {
        for (int i = 0; i < layerCount(); ++i) {
            if (HasState(i, stateHash)) {
                layer = i;
                break;
            }
        }
    }
    const AnimatorStateInfo* state = FindState(layer, stateHash);
    if (!state) {
        Debug::LogError("Animator.CrossFade: state " + std::to_string(stateHash) + " not found on layer " +
                            std::to_string(layer),
                        this);
        return;
    }
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    l.current = *state;
    l.current.normalizedTime = normalizedTimeOffset;
    l.lastTransition = normalizedTransitionDuration * state->length;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return {};
    return layers_[static_cast<std::size_t>(layer)].current;
}

float Animator::GetLastTransitionDuration(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return 0;
    return layers_[static_cast<std::size_t>(layer)].lastTransition;
}

}  // namespace engine
