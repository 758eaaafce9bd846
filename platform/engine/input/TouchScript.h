#pragma once
// A touch script: timed touchscreen input, one event a line, for `play` and
// for tests.
//
//   at <seconds>s <what>
//
// where <what> is `down <finger> <x> <y>`, `move <finger> <x> <y>` (pixels,
// origin bottom-left), `up <finger>`, `cancel <finger>`, `focus on|off`,
// `pause on|off` (the application goes to the background and comes back) or
// `key <name> down|up` (a keyboard key held or released; see Keyboard.h) or
// `purchase ok|fail <text>` (the store reports a purchase with that JSON
// text, the rest of the line; Touchscreen::scriptedPurchases).
// `#` starts a comment; blank lines are skipped. Times count real time from
// launch (time in the background included) and need not be sorted (events at
// the same time keep their order). A line that cannot be read, or that moves,
// lifts or cancels a finger that is not down at that time (or puts down one
// that is), is an error with its line number.
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/input/Touchscreen.h"

namespace engine {

struct TouchScriptEvent {
    double at = 0;  // seconds of real time since launch
    TouchInput input;
    int line = 0;
};

struct TouchScriptError {
    int line = 0;
    std::string message;
};

class TouchScript {
  public:
    static TouchScript Parse(std::istream& in);
    static TouchScript Parse(std::string_view text);

    // Events in time order; empty when there are errors.
    const std::vector<TouchScriptEvent>& events() const { return events_; }
    // Errors in line order.
    const std::vector<TouchScriptError>& errors() const { return errors_; }
    bool ok() const { return errors_.empty(); }
    // "line N: message" for each error.
    std::vector<std::string> ErrorLines() const;

    // Schedules every event on the touchscreen.
    void ScheduleOn(Touchscreen& screen) const;

  private:
    void ParseLine(std::string_view text, int line);
    void CheckFingers();
    std::vector<TouchScriptEvent> events_;
    std::vector<TouchScriptError> errors_;
};

}  // namespace engine
