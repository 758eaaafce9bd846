#pragma once
// An animation controller with named parameters (float, int, bool, trigger).
// Nothing is animated headless; parameters are stored and readable.
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/Component.h"

namespace engine {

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

    float speed = 1;

  private:
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, int> ints_;
    std::unordered_map<int, bool> bools_;
    std::unordered_map<int, bool> triggers_;
};

}  // namespace engine
