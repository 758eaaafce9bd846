/*
 * Turns script text into a time-ordered list of touch inputs and hands them to a Touchscreen.
 * ParseLine splits a line into words, finds the verb in a table and lets that verb's parser fill
 * the input; a parser returns an error text or nothing. Once every line is read, the events are
 * sorted by time and CheckFingers replays them to find fingers used out of turn. Errors are
 * collected rather than thrown, so one pass reports them for the whole script.
 */
#include "platform/engine/input/TouchScript.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace engine {

namespace {

// The words are views into the given text and hold only while it lives. A carriage return counts
// as a blank, so lines ending in CR LF read the same as others.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

// The whole word must be a number: "12px" stops early and is refused, as is "+5", since from_chars
// takes no leading plus. It does read "inf" and "nan", which the finite check turns away.
std::optional<double> Number(std::string_view s) {
    double v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A value too large for an int fails here through the error code instead of wrapping.
std::optional<int> FingerId(std::string_view s) {
    int v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < 0) return std::nullopt;
    return v;
}

// Reads the words after the verb into the input; an error text when they do
// not fit. New verbs are one more entry in the table below.
using VerbParser =
    std::function<std::optional<std::string>(const std::vector<std::string_view>&, TouchInput&)>;

std::optional<std::string> FingerAndPoint(const std::vector<std::string_view>& args, TouchInput& in) {
    if (args.size() != 3) return "wants <finger> <x> <y>";
    const auto finger = FingerId(args[0]);
    if (!finger) return "finger must be a whole number of 0 or more, got '" + std::string(args[0]) + "'";
    const auto x = Number(args[1]);
    const auto y = Number(args[2]);
    if (!x || !y) return "x and y must be numbers of pixels";
    // A position is a float: a number beyond its range would become infinite.
    if (std::fabs(*x) > FLT_MAX || std::fabs(*y) > FLT_MAX)
        return "x and y must be numbers of pixels within float range";
    in.finger = *finger;
    in.position = {static_cast<float>(*x), static_cast<float>(*y)};
    return std::nullopt;
}

std::optional<std::string> FingerOnly(const std::vector<std::string_view>& args, TouchInput& in) {
    if (args.size() != 1) return "wants <finger>";
    const auto finger = FingerId(args[0]);
    if (!finger) return "finger must be a whole number of 0 or more, got '" + std::string(args[0]) + "'";
    in.finger = *finger;
    return std::nullopt;
}

std::optional<std::string> OnOff(const std::vector<std::string_view>& args, TouchInput& in) {
    if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return "wants on or off";
    in.on = args[0] == "on";
    return std::nullopt;
}

std::optional<std::string> KeyAndState(const std::vector<std::string_view>& args, TouchInput& in) {
    if (args.size() != 2 || (args[1] != "down" && args[1] != "up")) return "wants <name> down or up";
    const auto key = KeyCodeFromName(args[0]);
    if (!key) return "knows no key named '" + std::string(args[0]) + "'";
    in.key = *key;
    in.on = args[1] == "down";
    return std::nullopt;
}

// The text itself is the rest of the line, taken by ParseLine.
std::optional<std::string> PurchaseOutcome(const std::vector<std::string_view>& args, TouchInput& in) {
    // Two words at least are needed after the verb: ParseLine takes the text from the word after
    // ok or fail and indexes it without a further check.
    if (args.size() < 2 || (args[0] != "ok" && args[0] != "fail")) return "wants ok or fail and a JSON text";
    in.on = args[0] == "ok";
    return std::nullopt;
}

const std::map<std::string_view, std::pair<TouchInput::Kind, VerbParser>>& Verbs() {
    static const std::map<std::string_view, std::pair<TouchInput::Kind, VerbParser>> verbs = {
        {"down", {TouchInput::Kind::Down, FingerAndPoint}},
        {"move", {TouchInput::Kind::Move, FingerAndPoint}},
        {"up", {TouchInput::Kind::Up, FingerOnly}},
        {"cancel", {TouchInput::Kind::Cancel, FingerOnly}},
        {"focus", {TouchInput::Kind::Focus, OnOff}},
        {"key", {TouchInput::Kind::Key, KeyAndState}},
        {"pause", {TouchInput::Kind::Pause, OnOff}},
        {"purchase", {TouchInput::Kind::Purchase, PurchaseOutcome}},
    };
    return verbs;
}

}  // namespace

TouchScript TouchScript::Parse(std::string_view text) {
    std::istringstream in{std::string(text)};
    return Parse(in);
}

TouchScript TouchScript::Parse(std::istream& in) {
    TouchScript script;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) script.ParseLine(text, ++line);
    // The sort is stable so that events with equal times stay in line order; a down and a move
    // both at 1s must not swap.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const TouchScriptEvent& a, const TouchScriptEvent& b) { return a.at < b.at; });
    // Needs the events in time order, since it follows which fingers are down. A down line that
    // could not be read left no event, so a later up of that finger is reported as well. These
    // errors come after the parse errors, hence the second sort.
    script.CheckFingers();
    std::stable_sort(script.errors_.begin(), script.errors_.end(),
                     [](const TouchScriptError& a, const TouchScriptError& b) { return a.line < b.line; });
    // One error empties the whole script, so a partly read one is never scheduled.
    if (!script.errors_.empty()) script.events_.clear();
    return script;
}

void TouchScript::ParseLine(std::string_view text, int line) {
    if (const auto hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
    const auto words = Words(text);
    if (words.empty()) return;
    auto fail = [&](std::string message) { errors_.push_back({line, std::move(message)}); };
    if (words[0] != "at" || words.size() < 3) return fail("expected 'at <seconds>s <what>'");
    const std::string_view time = words[1];
    // The trailing s is required and cut off before reading: "2.5s" gives 2.5, while "2.5" and a
    // lone "s" give nothing.
    const auto seconds = time.size() > 1 && time.back() == 's' ? Number(time.substr(0, time.size() - 1))
                                                               : std::optional<double>{};
    if (!seconds || *seconds < 0)
        return fail("time must be seconds of 0 or more written like 2.5s, got '" + std::string(time) + "'");
    const auto verb = Verbs().find(words[2]);
    if (verb == Verbs().end()) return fail("unknown event '" + std::string(words[2]) + "'");
    TouchScriptEvent event;
    event.at = *seconds;
    event.line = line;
    event.input.kind = verb->second.first;
    const std::vector<std::string_view> args(words.begin() + 3, words.end());
    if (auto error = verb->second.second(args, event.input))
        return fail(std::string(words[2]) + " " + *error);
    if (event.input.kind == TouchInput::Kind::Purchase) {
        // The words view the line: the text runs from the fifth word to the last one's end.
        const char* from = words[4].data();
        const char* to = words.back().data() + words.back().size();
        event.input.text.assign(from, to);
    }
    events_.push_back(event);
}

void TouchScript::CheckFingers() {
    // Fingers down at this point of the replay. A misuse leaves the set as it was: after a second
    // down the finger is still down, and its next up is accepted.
    std::set<int> down;
    for (const TouchScriptEvent& e : events_) {
        const int f = e.input.finger;
        switch (e.input.kind) {
            case TouchInput::Kind::Down:
                if (!down.insert(f).second)
                    errors_.push_back(
                        {e.line, "down of finger " + std::to_string(f) + ", which is already down"});
                break;
            case TouchInput::Kind::Move:
                if (!down.count(f))
                    errors_.push_back(
                        {e.line, "move of finger " + std::to_string(f) + ", which is not down"});
                break;
            case TouchInput::Kind::Up:
            case TouchInput::Kind::Cancel:
                if (!down.erase(f))
                    errors_.push_back(
                        {e.line, std::string(e.input.kind == TouchInput::Kind::Up ? "up" : "cancel") +
                                     " of finger " + std::to_string(f) + ", which is not down"});
                break;
            default:
                break;
        }
    }
}

std::vector<std::string> TouchScript::ErrorLines() const {
    std::vector<std::string> out;
    for (const auto& e : errors_) out.push_back("line " + std::to_string(e.line) + ": " + e.message);
    return out;
}

void TouchScript::ScheduleOn(Touchscreen& screen) const {
    // Events go in by time and, at equal times, in line order, which Touchscreen::Schedule
    // preserves. A script with errors has no events and schedules nothing.
    for (const auto& e : events_) screen.Schedule(e.at, e.input);
}

}  // namespace engine
