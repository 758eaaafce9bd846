/*
 * Keeps the list of fingers on the screen and changes it once per frame, when the engine's input
 * phase calls OnInputPhase. That call first clears out fingers that left in the previous frame,
 * then applies the scheduled inputs that are due. Downs, ups and cancels are passed on to the
 * EventSystem and the DebugGui as well. Finger handles are looked up by touch number rather than
 * finger id, so an old handle does not pick up a later touch of the same finger.
 */
#include "platform/engine/input/Touchscreen.h"

#include <algorithm>
#include <string>

#include "platform/engine/ui/DebugGui.h"
#include "platform/engine/ui/EventSystem.h"

namespace engine {

namespace {
// Ended touches whose last position stays readable.
constexpr std::size_t kRememberedTouches = 64;
// Slack on due times, so that a script time written as a frame boundary is
// met in that frame despite rounding of the summed frame times.
constexpr double kTimeSlack = 1e-6;

const char* VerbOf(TouchInput::Kind kind) {
    switch (kind) {
        case TouchInput::Kind::Down:
            return "down";
        case TouchInput::Kind::Move:
            return "move";
        case TouchInput::Kind::Up:
            return "up";
        case TouchInput::Kind::Cancel:
            return "cancel";
        case TouchInput::Kind::Focus:
            return "focus";
        case TouchInput::Kind::Key:
            return "key";
        case TouchInput::Kind::Pause:
            return "pause";
        case TouchInput::Kind::Purchase:
            return "purchase";
    }
    return "?";
}
}  // namespace

Touch Finger::currentTouch() const {
    if (!Engine::HasCurrent()) return {};
    return Touchscreen::current().TouchOf(*this);
}

Vector2 Finger::screenPosition() const {
    if (!Engine::HasCurrent()) return {};
    return Touchscreen::current().PositionOf(*this);
}

Touchscreen::Touchscreen(Engine& engine) : engine_(engine) {
    token_ = engine_.phase(Engine::Phase::Input).Add([this] { OnInputPhase(); });
}

Touchscreen::~Touchscreen() {
    // The registered callback captures this, so it must not outlive the object.
    engine_.phase(Engine::Phase::Input).Remove(token_);
}

void Touchscreen::Schedule(double at, const TouchInput& input) {
    // A multimap puts equal keys in insertion order, so inputs due together are applied as they
    // were scheduled. Injected ones have time 0 and go ahead of later times.
    scheduled_.emplace(at, input);
}

Touchscreen::State* Touchscreen::Find(int id) {
    for (State& s : fingers_)
        if (s.id == id) return &s;
    return nullptr;
}

const Touchscreen::State* Touchscreen::FindTouch(long touch) const {
    for (const State& s : fingers_)
        if (s.touch == touch) return &s;
    return nullptr;
}

void Touchscreen::OnInputPhase() {
    // Fingers that left in the last frame are gone; the others hold still
    // unless a move arrives now.
    for (const State& s : fingers_) {
        if (s.phase == TouchPhase::Ended || s.phase == TouchPhase::Canceled)
            lastPositions_[s.touch] = s.position;
    }
    std::erase_if(fingers_, [](const State& s) {
        return s.phase == TouchPhase::Ended || s.phase == TouchPhase::Canceled;
    });
    while (lastPositions_.size() > kRememberedTouches) lastPositions_.erase(lastPositions_.begin());
    // Set before the inputs are applied, so that Began, Moved, Ended and Canceled describe this
    // frame only.
    for (State& s : fingers_) s.phase = TouchPhase::Stationary;

    // Real time, which runs on while the application is paused.
    const double now = engine_.realtimeSinceStartup() + kTimeSlack;
    // With the slack, an input due at 0.5 is met when the summed time reads 0.4999999.
    while (!scheduled_.empty() && scheduled_.begin()->first <= now) {
        const TouchInput input = scheduled_.begin()->second;
        // Copied and removed before Apply, so that a handler which schedules more input cannot
        // disturb the entry in use; the loop reads the front afresh each time.
        scheduled_.erase(scheduled_.begin());
        Apply(input);
    }
}

void Touchscreen::Apply(const TouchInput& input) {
    auto misuse = [&](const char* what) {
        Debug::LogWarning(std::string("Touchscreen: ") + VerbOf(input.kind) + " of finger " +
                          std::to_string(input.finger) + ", which " + what);
    };
    if (input.kind == TouchInput::Kind::Key) {
        engine_.service<Keyboard>().SetHeld(input.key, input.on);
        return;
    }
    if (input.kind == TouchInput::Kind::Pause) {
        engine_.SetPaused(input.on);
        return;
    }
    if (input.kind == TouchInput::Kind::Purchase) {
        scriptedPurchases_.Raise(input.on, input.text);
        return;
    }
    State* s = input.kind == TouchInput::Kind::Focus ? nullptr : Find(input.finger);
    // A lifted finger stays listed until the next frame but no longer counts as down: a further
    // move or up is misuse, while a down starts a new touch.
    const bool leaving = s && (s->phase == TouchPhase::Ended || s->phase == TouchPhase::Canceled);
    switch (input.kind) {
        case TouchInput::Kind::Down:
            if (s && !leaving) return misuse("is already down");
            if (s) {  // lifted and down again within one frame: the new touch replaces it
                // The old touch is removed here, so OnInputPhase will not see it; its position has
                // to be saved now for handles that still refer to it.
                lastPositions_[s->touch] = s->position;
                std::erase_if(fingers_, [&](const State& f) { return f.id == input.finger; });
            }
            fingers_.push_back(State{input.finger, nextTouch_++, input.position, TouchPhase::Began});
            engine_.service<EventSystem>().PointerDown(input.finger, input.position);
            engine_.service<DebugGui>().PointerDown(input.finger, input.position);
            break;
        case TouchInput::Kind::Move:
            if (!s || leaving) return misuse("is not down");
            // A finger that came down in this frame keeps Began even when it moves, though its
            // position is updated. A move to the same position leaves the phase alone.
            if (s->position != input.position && s->phase != TouchPhase::Began) s->phase = TouchPhase::Moved;
            s->position = input.position;
            break;
        case TouchInput::Kind::Up:
        case TouchInput::Kind::Cancel:
            if (!s || leaving) return misuse("is not down");
            s->phase = input.kind == TouchInput::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            // An up or cancel carries no position of its own, so the finger's last one is sent.
            engine_.service<EventSystem>().PointerUp(input.finger, s->position);
            engine_.service<DebugGui>().PointerUp(input.finger, s->position);
            break;
        case TouchInput::Kind::Focus:
            engine_.SetFocused(input.on);
            break;
        case TouchInput::Kind::Key:
        case TouchInput::Kind::Pause:
        case TouchInput::Kind::Purchase:
            break;
    }
}

std::vector<Finger> Touchscreen::activeFingers() const {
    std::vector<Finger> out;
    if (!tracking_) return out;
    for (const State& s : fingers_) out.push_back(Finger(s.id, s.touch));
    return out;
}

Touch Touchscreen::TouchOf(const Finger& finger) const {
    if (!tracking_) return {};
    const State* s = FindTouch(finger.touch_);
    // The touch is over: the result is invalid with phase None, but still gives the last known
    // position.
    if (!s) return Touch{false, finger.id_, PositionOf(finger), TouchPhase::None};
    return Touch{true, s->id, s->position, s->phase};
}

Vector2 Touchscreen::PositionOf(const Finger& finger) const {
    // A live touch comes first, then the remembered ones; a touch found in neither reads as a
    // default Vector2. Tracking does not matter here.
    if (const State* s = FindTouch(finger.touch_)) return s->position;
    const auto it = lastPositions_.find(finger.touch_);
    return it == lastPositions_.end() ? Vector2{} : it->second;
}

}  // namespace engine
