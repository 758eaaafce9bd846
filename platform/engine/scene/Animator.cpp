/*
 * Plays named states on layers by time alone and sends the events that playback passes.
 * AnimatorSystem calls Advance on the active animators in the animation phase; Advance works out a
 * layer's rate, and AdvanceLayer moves its time, gathers the due event names and hands them to
 * Send. Play, CrossFade and the first AddState of a layer go through Switch, which bumps the
 * layer's generation so that AdvanceLayer notices when a receiver has changed the state. A state
 * must exist before events or a speed parameter can be attached to it.
 */
#include "platform/engine/scene/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/NameHash.h"

namespace engine {

namespace detail {

// Every animator of an engine, advanced once a frame in the animation phase.
class AnimatorSystem {
  public:
    explicit AnimatorSystem(Engine& engine) : engine_(engine) {
        engine_.phase(Engine::Phase::Animation).Add<&AnimatorSystem::Advance>(this);
    }
    ~AnimatorSystem() { engine_.phase(Engine::Phase::Animation).Remove<&AnimatorSystem::Advance>(this); }
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Add(Animator* a) { animators_.push_back(a); }
    void Remove(Animator* a) { std::erase(animators_, a); }

  private:
    void Advance() {
        // Event receivers may create or destroy animators: walk a snapshot.
        snapshot_.assign(animators_.begin(), animators_.end());
        const TimeState& t = engine_.time();
        for (const Ref<Animator>& ref : snapshot_) {
            // Null when a receiver run earlier in this walk destroyed the animator. One created
            // during the walk is not in the snapshot and first advances next frame.
            Animator* a = ref.get();
            if (!a || !a->isActiveAndEnabled()) continue;
            a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
        }
        // Holds no references between frames, while the vector's storage is kept for the next
        // snapshot.
        snapshot_.clear();
    }

    Engine& engine_;
    std::vector<Animator*> animators_;
    std::vector<Ref<Animator>> snapshot_;
};

}  // namespace detail

namespace {

// A state whose clip is this short wraps no more than this many times in one
// advance; the loops beyond send no events (a near-zero clip would never end).
constexpr double kMaxLoopsPerAdvance = 1000;

}  // namespace

Animator::Animator() {
    Engine::Current().service<detail::AnimatorSystem>().Add(this);
}

Animator::~Animator() {
    // An animator can outlive the current engine, and then there is no system left to leave.
    if (Engine::HasCurrent()) Engine::Current().service<detail::AnimatorSystem>().Remove(this);
}

int Animator::StringToHash(std::string_view name) {
    return NameHash(name);
}

// A parameter that was never set reads as 0, and the lookup does not create it.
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

// Skipped layers are made empty: a first state on layer 2 also creates layers 0 and 1, which
// Advance passes over. A repeated name is stored again, but FindState returns the earlier one, so
// the later state is never played.
void Animator::AddState(int layer, std::string_view name, float length, bool loop,
                        std::string_view speedParameter) {
    if (layer < 0) return;
    if (static_cast<std::size_t>(layer) >= layers_.size())
        layers_.resize(static_cast<std::size_t>(layer) + 1);
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    State s;
    // A negative or non-finite length becomes 0; such a state does not wrap, even with loop set,
    // and reports a normalized time of 1.
    s.info =
        AnimatorStateInfo{StringToHash(name), std::isfinite(length) ? std::max(length, 0.0f) : 0.0f, loop, 0};
    s.name = std::string(name);
    if (!speedParameter.empty()) {
        s.speedParameter = StringToHash(speedParameter);
        floats_.try_emplace(s.speedParameter, 1.0f);
    }
    l.states.push_back(std::move(s));
    // Only the first state finds current still at -1, so authoring more states later does not
    // disturb playback.
    if (l.current < 0) Switch(layer, 0, 0, 0);
}

void Animator::SetStateSpeedParameter(int layer, std::string_view state, std::string_view parameter) {
    const int index = FindState(layer, StringToHash(state));
    if (index < 0) {
        Debug::LogError("Animator.SetStateSpeedParameter: state \"" + std::string(state) +
                            "\" not found on layer " + std::to_string(layer),
                        this);
        return;
    }
    State& s = layers_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(index)];
    // An empty name takes the multiplier away, and Advance then uses 1.
    s.speedParameter = parameter.empty() ? 0 : StringToHash(parameter);
    if (s.speedParameter) floats_.try_emplace(s.speedParameter, 1.0f);
}

void Animator::AddEvent(int layer, std::string_view state, std::string_view event, float time) {
    const int index = FindState(layer, StringToHash(state));
    if (index < 0) {
        Debug::LogError("Animator.AddEvent: state \"" + std::string(state) + "\" not found on layer " +
                            std::to_string(layer),
                        this);
        return;
    }
    State& s = layers_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(index)];
    // Keeps the event within reach of playback: in a 2 second clip a time of 5 becomes 2 and fires
    // at the end. A non-finite time becomes 0.
    const float at = std::isfinite(time) ? std::clamp(time, 0.0f, s.info.length) : 0.0f;
    // The list stays sorted, which AdvanceLayer relies on to send in time order. upper_bound puts
    // an equal time after those already there, so simultaneous events go out in the order they
    // were added.
    const auto pos = std::upper_bound(s.events.begin(), s.events.end(), at,
                                      [](float t, const Event& e) { return t < e.time; });
    s.events.insert(pos, Event{std::string(event), at});
}

int Animator::FindState(int layer, int stateHash) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return -1;
    const auto& states = layers_[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].info.shortNameHash == stateHash) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(int layer, int stateHash) const {
    return FindState(layer, stateHash) >= 0;
}

// Any negative layer searches upward from 0, so a state on layers 1 and 2 resolves to 1. Callers
// treat -1 as already logged and just return.
int Animator::ResolveLayer(int stateHash, int layer, const char* operation) const {
    if (layer < 0) {
        for (int i = 0; i < layerCount(); ++i)
            if (HasState(i, stateHash)) return i;
    } else if (HasState(layer, stateHash)) {
        return layer;
    }
    Debug::LogError(std::string("Animator.") + operation + ": state " + std::to_string(stateHash) +
                        " not found on layer " + std::to_string(layer),
                    this);
    return -1;
}

// Callers must pass a valid layer and state index. The generation changes even when the same state
// is started again, so a receiver that replays the current state also drops the remaining events
// of the old playback.
void Animator::Switch(int layer, int state, double time, float transition) {
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    l.current = state;
    l.time = time;
    l.startPending = true;
    ++l.generation;
    l.lastTransition = transition;
}

void Animator::Play(int stateHash, int layer) {
    layer = ResolveLayer(stateHash, layer, "Play");
    if (layer < 0) return;
    Switch(layer, FindState(layer, stateHash), 0, 0);
}

void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    layer = ResolveLayer(stateHash, layer, "CrossFade");
    if (layer < 0) return;
    const int index = FindState(layer, stateHash);
    const float length =
        layers_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(index)].info.length;
    const float offset =
        std::isfinite(normalizedTimeOffset) ? std::clamp(normalizedTimeOffset, 0.0f, 1.0f) : 0.0f;
    // For a 4 second state, an offset of 0.25 starts it at 1 second and a duration of 0.5 is
    // recorded as 2 seconds.
    Switch(layer, index, static_cast<double>(offset) * length, normalizedTransitionDuration * length);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return {};
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    if (l.current < 0) return {};
    AnimatorStateInfo info = l.states[static_cast<std::size_t>(l.current)].info;
    // The layer's time is never wrapped, so 5 seconds into a 2 second loop gives 2.5. Only the
    // returned copy is filled in; the stored info keeps 0.
    info.normalizedTime = info.length > 0 ? static_cast<float>(l.time / info.length) : 1.0f;
    return info;
}

const std::string& Animator::GetCurrentStateName(int layer) const {
    // Static because the method returns a reference, which must outlive the call. A real state's
    // name lives in the layer's storage, so copy it before authoring more states.
    static const std::string none;
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return none;
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    return l.current < 0 ? none : l.states[static_cast<std::size_t>(l.current)].name;
}

float Animator::GetLastTransitionDuration(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return 0;
    return layers_[static_cast<std::size_t>(layer)].lastTransition;
}

void Animator::Advance(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    for (int i = 0; i < layerCount() && alive(); ++i) {
        // Fetched again on each pass, since a receiver on the previous layer may add layers and so
        // move the storage.
        const Layer& l = layers_[static_cast<std::size_t>(i)];
        if (l.current < 0) continue;
        const State& s = l.states[static_cast<std::size_t>(l.current)];
        double rate = static_cast<double>(speed) * (s.speedParameter ? GetFloat(s.speedParameter) : 1.0f);
        // Playback never runs backward. A rate of 0 still reaches AdvanceLayer, so events waiting
        // at a state's start point go out even while time stands still.
        if (!std::isfinite(rate) || rate < 0) rate = 0;
        AdvanceLayer(i, seconds * rate);
    }
}

void Animator::AdvanceLayer(int layer, double seconds) {
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    const unsigned generation = l.generation;
    const State& s = l.states[static_cast<std::size_t>(l.current)];
    const double length = s.info.length;
    const bool wraps = s.info.loop && length > 0;
    const double from = l.time;
    double to = from + seconds;
    // A held state stops at its length. From then on the time no longer moves, so the end event is
    // not sent again.
    if (!wraps) to = std::min(to, length);
    if (!std::isfinite(to)) to = from;
    const bool includeStart = l.startPending;
    // Stored before anything is sent: a receiver may call Play or CrossFade, and a later write
    // here would overwrite the new state's start.
    l.time = to;
    l.startPending = false;

    // The events this advance passes, in time order, copied: a receiver may
    // author states and so move the clip's storage.
    std::vector<std::string> due;
    // The start is normally excluded and the end included, so an event exactly at a frame boundary
    // fires once. Just after a switch the start counts too.
    const auto passed = [&](double at) { return (includeStart ? at >= from : at > from) && at <= to; };
    if (wraps) {
        const double first = std::floor(from / length);
        // With a 2 second loop going from 1.5 to 4.5, k runs from 0 to 2; an event at 0.5 falls at
        // 0.5, 2.5 and 4.5, and the last two are sent. The cap limits events only, as the time has
        // already moved the full amount.
        const double last = std::min(std::floor(to / length), first + kMaxLoopsPerAdvance);
        for (double k = first; k <= last; ++k)
            for (const Event& e : s.events)
                if (passed(k * length + e.time)) due.push_back(e.name);
    } else {
        for (const Event& e : s.events)
            if (passed(e.time)) due.push_back(e.name);
    }
    for (const std::string& name : due) {
        Send(name);
        // The references taken above may be stale after Send, so the layer is looked up anew by
        // index. Layers are never removed, so the index still fits.
        if (!alive() || layers_[static_cast<std::size_t>(layer)].generation != generation) return;
    }
}

// Each event goes to the receivers in turn, and one that throws is logged without stopping the
// others. A receiver that switches state does not keep this event from the remaining receivers;
// only later events are dropped.
void Animator::Send(const std::string& event) {
    bool received = false;
    for (AnimationEventReceiver* r : gameObject()->GetComponents<AnimationEventReceiver>()) {
        received = true;
        try {
            r->OnAnimationEvent(event);
        } catch (...) {
            Debug::LogException(std::current_exception(), this);
        }
        if (!alive()) return;
    }
    if (!received)
        Debug::LogError("Animator: animation event \"" + event + "\" has no receiver on " + name(), this);
}

}  // namespace engine
