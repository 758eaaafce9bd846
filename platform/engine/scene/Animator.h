#pragma once
// An animation controller with named parameters (float, int, bool, trigger)
// and layers of named states, played in time.
//
// Nothing is drawn headless, but playback is: each layer plays one state
// (authored with its clip length in seconds, whether it loops, an optional
// float parameter that multiplies its rate, and named events at times in the
// clip). Once a frame, in the engine's animation phase, every active animator
// advances each layer by the frame time of its update mode (scaled, or
// unscaled so it plays while the game is paused) times `speed` times the
// state's multiplier; a looping state wraps, any other holds at its end.
//
// A cross-fade switches the layer to its target state at once, starting it
// at the asked normalized time, and records the transition's length in
// seconds (the fraction given times the target state's length). Play starts
// the state from its beginning with no transition.
//
// Animation events: as playback passes an event's time, the event's name is
// sent to every AnimationEventReceiver on the animator's object (enabled or
// not), in time order: several in one long frame, once per loop, once at a
// held state's end. Playback passes the start point of a state (where Play or
// a cross-fade put it) and everything after it, never what lies before a
// cross-fade's start offset; a state switched away from sends nothing more.
// A receiver that switches the layer's state ends the frame's events of the
// old state.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float length = 0;  // seconds
    bool loop = false;
    // Elapsed time ÷ length: the whole loops played in the integer part; a
    // held state stops at 1 (so does a state of no length).
    float normalizedTime = 0;
    bool IsName(std::string_view name) const;
};

// A component that takes the animation events of the animator on its object.
class AnimationEventReceiver {
  public:
    virtual void OnAnimationEvent(std::string_view name) = 0;

  protected:
    ~AnimationEventReceiver() = default;
};

class Animator : public Behaviour {
  public:
    Animator();
    ~Animator() override;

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
    // state of a layer is the one it plays at first. `speedParameter` names a
    // float parameter that multiplies the state's rate (set to 1 unless it
    // already has a value); empty for none.
    void AddState(int layer, std::string_view name, float length, bool loop = true,
                  std::string_view speedParameter = {});
    // Makes a float parameter multiply an authored state's rate (set to 1
    // unless it already has a value); an unknown state or layer logs an error.
    void SetStateSpeedParameter(int layer, std::string_view state, std::string_view parameter);
    // Authors an event `time` seconds into a state's clip (clamped to the
    // clip); an unknown state or layer logs an error.
    void AddEvent(int layer, std::string_view state, std::string_view event, float time);
    int layerCount() const { return static_cast<int>(layers_.size()); }
    bool HasState(int layer, int stateHash) const;

    // Plays the state on `layer` from its beginning. Layer -1 picks the first
    // layer that has the state. An unknown state or layer logs an error and
    // changes nothing.
    void Play(int stateHash, int layer = -1);
    void Play(std::string_view state, int layer = -1) { Play(StringToHash(state), layer); }
    // Cross-fades `layer` to the state over normalizedTransitionDuration x the
    // state's length, starting it at normalizedTimeOffset (clamped to 0..1).
    // Layer -1 and unknown states as for Play.
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0);
    void CrossFade(std::string_view state, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0) {
        CrossFade(StringToHash(state), normalizedTransitionDuration, layer, normalizedTimeOffset);
    }
    // The state the layer plays; empty for a layer without states.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The name of the state the layer plays; empty for a layer without states.
    const std::string& GetCurrentStateName(int layer) const;
    // Seconds of the layer's last cross-fade; 0 before any and after a Play.
    float GetLastTransitionDuration(int layer) const;

    // Advances every layer by `seconds` of clip time before the rates of
    // `speed` and the states' multipliers. The engine calls it once a frame
    // with the frame time of `updateMode`; a negative or non-finite amount
    // advances nothing.
    void Advance(float seconds);

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1;

  private:
    struct Event {
        std::string name;
        float time = 0;
    };
    struct State {
        AnimatorStateInfo info;
        std::string name;
        int speedParameter = 0;     // 0: none
        std::vector<Event> events;  // by time
    };
    struct Layer {
        std::vector<State> states;
        int current = -1;
        double time = 0;            // seconds into the current state
        bool startPending = false;  // the start point's events are still to send
        unsigned generation = 0;    // changes with every switch of state
        float lastTransition = 0;
    };
    int FindState(int layer, int stateHash) const;
    int ResolveLayer(int stateHash, int layer, const char* operation) const;
    void Switch(int layer, int state, double time, float transition);
    void AdvanceLayer(int layer, double seconds);
    void Send(const std::string& event);

    std::vector<Layer> layers_;
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, int> ints_;
    std::unordered_map<int, bool> bools_;
    std::unordered_map<int, bool> triggers_;
};

}  // namespace engine
