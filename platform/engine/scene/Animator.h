#pragma once
// An animation controller with named parameters (float, int, bool, trigger)
// and layers of named states.
//
// Nothing is animated headless: parameters are stored and readable, and each
// layer knows its states (authored with their clip length in seconds) and
// which one it plays. A cross-fade switches the layer to its target state at
// once, at the asked normalized start time, and records the transition's
// length in seconds (the fraction given times the target state's length).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Component.h"

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float length = 0;          // seconds
    float normalizedTime = 0;  // where the state started (0 = its beginning)
    bool IsName(std::string_view name) const;
};

class Animator : public Behaviour {
  public:
    // A stable identifier of a parameter name (the same for the whole run).
    static int StringToHash(std::string_view name);

    void SetFloat(int id, float v) { floats_[id] = v; }
    void SetFloat(std::string_view name, float v) { SetFloat(StringToHash(name), v); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetInteger(int id, int v) { ints_[id] = v; }
    void SetInteger(std::string_view name, int v) { SetInteger(StringToHash(name), v); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetBool(int id, bool v) { bools_[id] = v; }
    void SetBool(std::string_view name, bool v) { SetBool(StringToHash(name), v); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetTrigger(int id) { triggers_[id] = true; }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id) { triggers_[id] = false; }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    // Whether the trigger is set (a state machine would consume it).
    bool IsTriggerSet(int id) const;
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }

    // Authors a state on a layer (layers are made as needed); the first
    // state of a layer is the one it plays at first.
    void AddState(int layer, std::string_view name, float length);
    int layerCount() const { return static_cast<int>(layers_.size()); }
    bool HasState(int layer, int stateHash) const;
    // Cross-fades `layer` to the state over normalizedTransitionDuration x the
    // state's length, starting it at normalizedTimeOffset. Layer -1 picks the
    // first layer that has the state. An unknown state or layer logs an error
    // and changes nothing.
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0);
    void CrossFade(std::string_view state, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0) {
        CrossFade(StringToHash(state), normalizedTransitionDuration, layer, normalizedTimeOffset);
    }
    // The state the layer plays; empty for a layer without states.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Seconds of the layer's last cross-fade; 0 before any.
    float GetLastTransitionDuration(int layer) const;

    float speed = 1;

  private:
    struct Layer {
        std::vector<AnimatorStateInfo> states;
        AnimatorStateInfo current;
        float lastTransition = 0;
    };
    const AnimatorStateInfo* FindState(int layer, int stateHash) const;

    std::vector<Layer> layers_;
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, int> ints_;
    std::unordered_map<int, bool> bools_;
    std::unordered_map<int, bool> triggers_;
};

}  // namespace engine
