#pragma once
// The simulated touchscreen: fingers injected by tests and by `play`'s touch
// script, applied in the input phase of the frame (see Engine.h). Touch and
// Finger are how the screen is read and TouchInput is what is injected into
// it; they mean nothing without the Touchscreen and stay with it.
//
// Contract:
// - Injected input is applied in order in the first input phase at or after
//   its due time (seconds of real time since the engine started, which runs
//   on while the application is paused; input injected without a time is due
//   at once). The input phase runs in a paused step too (see Engine.h).
// - Every applied finger-down and finger-up (or cancel) is also queued as a
//   pointer down / up for the UI event system, which sends it in the pointer
//   phase of the same frame (of the first frame after a pause).
// - Phases: a finger reads Began in the frame it comes down; in later frames
//   Moved when it moved in the frame, else Stationary (a finger held still
//   stays down); Ended (lifted) or Canceled in the frame it leaves. It stays
//   in the list of active fingers through that frame and leaves it in the
//   next, when its touch stops being valid.
// - Finger tracking (active fingers and their touches) answers only once it
//   is switched on with EnableTracking; pointer events flow either way.
// - Misuse (a move, lift or cancel of a finger that is not down, a second
//   down of a finger that is) logs a warning and is ignored.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/input/Keyboard.h"

namespace engine {

enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

// One finger's touch as it reads in this frame.
struct Touch {
    bool valid = false;
    int fingerId = -1;
    Vector2 screenPosition;  // pixels, origin bottom-left
    TouchPhase phase = TouchPhase::None;
};

// A handle of one finger for the length of one touch: it reads that touch
// while it lasts and an invalid touch afterwards, even if the same finger
// comes down again.
class Finger {
  public:
    Finger() = default;
    int index() const { return id_; }
    Touch currentTouch() const;
    // The last known position of this touch, in pixels.
    Vector2 screenPosition() const;
    bool operator==(const Finger&) const = default;

  private:
    friend class Touchscreen;
    Finger(int id, long touch) : id_(id), touch_(touch) {}
    int id_ = -1;
    long touch_ = 0;
};

// One injected change of the screen or the application.
struct TouchInput {
    enum class Kind { Down, Move, Up, Cancel, Focus, Key, Pause, Purchase };
    Kind kind = Kind::Down;
    int finger = 0;
    Vector2 position;  // pixels, origin bottom-left (down, move)
    bool on = false;   // focus on / off; key held / released; paused / resumed; purchase ok / failed
    KeyCode key = KeyCode::Space;
    std::string text = {};  // purchase: the store's JSON text
};

class Touchscreen {
  public:
    explicit Touchscreen(Engine& engine);
    ~Touchscreen();
    Touchscreen(const Touchscreen&) = delete;
    Touchscreen& operator=(const Touchscreen&) = delete;
    static Touchscreen& current() { return Engine::Current().service<Touchscreen>(); }

    // Scripted purchase reports (ok, text), raised in the input phase; the
    // runner hands them to the purchase plugin's stand-in.
    Event<bool, const std::string&>& scriptedPurchases() { return scriptedPurchases_; }

    void EnableTracking() { tracking_ = true; }
    void DisableTracking() { tracking_ = false; }
    bool trackingEnabled() const { return tracking_; }

    // Applied in the next input phase.
    void Inject(const TouchInput& input) { Schedule(0, input); }
    void Down(int finger, Vector2 position) { Inject({TouchInput::Kind::Down, finger, position}); }
    void Move(int finger, Vector2 position) { Inject({TouchInput::Kind::Move, finger, position}); }
    void Up(int finger) { Inject({TouchInput::Kind::Up, finger, {}}); }
    void Cancel(int finger) { Inject({TouchInput::Kind::Cancel, finger, {}}); }
    void Focus(bool on) { Inject({TouchInput::Kind::Focus, 0, {}, on}); }
    // The application goes to the background (on) or comes back (off).
    void Pause(bool on) { Inject({TouchInput::Kind::Pause, 0, {}, on}); }
    // Applied in the first input phase whose real time since the engine
    // started reaches `at`; inputs due together keep the order in which they
    // were scheduled.
    void Schedule(double at, const TouchInput& input);
    // Scheduled inputs not applied yet.
    std::size_t pending() const { return scheduled_.size(); }

    // Fingers touching the screen in this frame (those lifted in this frame
    // included), in the order they came down; empty while tracking is off.
    std::vector<Finger> activeFingers() const;
    Touch TouchOf(const Finger& finger) const;
    Vector2 PositionOf(const Finger& finger) const;

  private:
    struct State {
        int id;
        long touch;
        Vector2 position;
        TouchPhase phase;
    };
    void OnInputPhase();
    void Apply(const TouchInput& input);
    State* Find(int id);
    const State* FindTouch(long touch) const;

    Engine& engine_;
    Event<>::Token token_ = 0;
    bool tracking_ = false;
    long nextTouch_ = 1;
    std::multimap<double, TouchInput> scheduled_;
    Event<bool, const std::string&> scriptedPurchases_;
    std::vector<State> fingers_;             // active, in the order they came down
    std::map<long, Vector2> lastPositions_;  // of touches that ended, by touch
};

}  // namespace engine
