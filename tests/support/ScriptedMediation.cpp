/*
 * Answers mediation requests from a script per operation: at once, twice, never, by throwing, or
 * some frames later. Handle journals the request and picks the case; delayed answers wait in a
 * list that DeliverDue empties from a handler on the engine's Web phase.
 */
#include "tests/support/ScriptedMediation.h"

#include <stdexcept>

namespace testing_support {

ScriptedMediation::~ScriptedMediation() {
    // The engine may be gone or replaced by now, so its pointer is only compared until it proves
    // to be the current one.
    if (token_ && engine::Engine::HasCurrent() && &engine::Engine::Current() == engine_)
        engine_->phase(engine::Engine::Phase::Web).Remove(token_);
}

void ScriptedMediation::Deliver(bool success, const std::string& text, const Success& onSuccess,
                                const Failure& onFail) {
    if (success) {
        if (onSuccess) onSuccess();
    } else if (onFail) {
        onFail(text);
    }
}

void ScriptedMediation::Handle(Op op, std::string entry, const Success& onSuccess, const Failure& onFail) {
    journal_.push_back(std::move(entry));
    const auto it = scripts_.find(op);
    // A copy, so a callback that changes the scripts cannot affect the second delivery of Twice.
    const Answer answer = it == scripts_.end() ? Answer{} : it->second;
    switch (answer.when) {
        case When::AtOnce:
            Deliver(answer.success, answer.text, onSuccess, onFail);
            return;
        case When::Twice:
            Deliver(answer.success, answer.text, onSuccess, onFail);
            Deliver(answer.success, answer.text, onSuccess, onFail);
            return;
        case When::Never:
            unanswered_.push_back({op, onSuccess, onFail});
            return;
        case When::Throw:
            throw std::runtime_error(answer.text);
        case When::AfterFrames: {
            engine::Engine& current = engine::Engine::Current();
            // Registers once per engine, and again when a different one has become current.
            if (engine_ != &current || !token_) {
                engine_ = &current;
                token_ = current.phase(engine::Engine::Phase::Web).Add([this] { DeliverDue(); });
            }
            // Asked in frame 10 with `frames` 3, the answer is due once the frame count reaches
            // 13.
            delayed_.push_back(
                {current.time().frameCount + answer.frames, answer.success, answer.text, onSuccess, onFail});
            return;
        }
    }
}

void ScriptedMediation::DeliverDue() {
    const long now = engine_->time().frameCount;
    // Due answers are moved out first, because a callback may make a new request that appends to
    // `delayed_` and would invalidate the iterator.
    std::vector<Delayed> due;
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (it->frame <= now) {
            due.push_back(std::move(*it));
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Delayed& d : due) Deliver(d.success, d.text, d.onSuccess, d.onFail);
}

}  // namespace testing_support
