#pragma once
// A scripted mediation partner for the SDK facade's six mediation hooks.
//
// Each operation answers as scripted: success or failure (with a text), at
// once (inside the call) or after N frames (in the web-completions phase of
// the frame N after the call), never, twice (the same callback again right
// after the first), or by throwing (nothing answered). Unscripted operations
// succeed at once. Every call is journaled: "ShowBanner", "DestroyBanner",
// "HasInterstitial", "ShowInterstitial", "HasRewarded", "ShowRewarded
// <placement>". An empty callback is never called.
//
// The support library stands on the engine alone, so the facade is a
// template argument: Install<Trevic>() sets its hooks to this object, which
// must outlive them (the facade's static reset empties them).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"

namespace testing_support {

class ScriptedMediation {
  public:
    using Success = std::function<void()>;
    using Failure = std::function<void(const std::string&)>;

    enum class Op { HasInterstitial, ShowInterstitial, HasRewarded, ShowRewarded };
    enum class When { AtOnce, AfterFrames, Never, Twice, Throw };

    struct Answer {
        bool success = true;
        std::string text;  // the failure reason, or the thrown error's message
        When when = When::AtOnce;
        int frames = 0;  // for AfterFrames
    };
    static Answer Succeeds() { return {}; }
    static Answer Fails(std::string text) { return {false, std::move(text)}; }

    // A call left unanswered (When::Never), kept so a test can answer it late.
    struct Call {
        Op op;
        Success onSuccess;
        Failure onFail;
    };

    ScriptedMediation() = default;
    ScriptedMediation(const ScriptedMediation&) = delete;
    ScriptedMediation& operator=(const ScriptedMediation&) = delete;
    ~ScriptedMediation();

    // The answer every later call of `op` gets.
    void Script(Op op, Answer answer) { scripts_[op] = std::move(answer); }

    template <class Facade>
    void Install() {
        Facade::ActionMediationShowBanner.Set([this] { journal_.push_back("ShowBanner"); });
        Facade::ActionMediationDestroyBanner.Set([this] { journal_.push_back("DestroyBanner"); });
        Facade::ActionMediationHasInterstitial.Set(
            [this](Success s, Failure f) { Handle(Op::HasInterstitial, "HasInterstitial", s, f); });
        Facade::ActionMediationShowInterstitial.Set(
            [this](Success s, Failure f) { Handle(Op::ShowInterstitial, "ShowInterstitial", s, f); });
        Facade::ActionMediationHasRewarded.Set(
            [this](Success s, Failure f) { Handle(Op::HasRewarded, "HasRewarded", s, f); });
        Facade::ActionMediationShowRewarded.Set([this](const std::string& placement, Success s, Failure f) {
            Handle(Op::ShowRewarded, "ShowRewarded " + placement, s, f);
        });
    }

    const std::vector<std::string>& journal() const { return journal_; }
    std::vector<Call>& unanswered() { return unanswered_; }
    // Answers waiting for their frame.
    std::size_t delayed() const { return delayed_.size(); }

  private:
    struct Delayed {
        long frame;
        bool success;
        std::string text;
        Success onSuccess;
        Failure onFail;
    };
    void Handle(Op op, std::string entry, const Success& onSuccess, const Failure& onFail);
    static void Deliver(bool success, const std::string& text, const Success& onSuccess,
                        const Failure& onFail);
    void DeliverDue();

    std::map<Op, Answer> scripts_;
    std::vector<std::string> journal_;
    std::vector<Call> unanswered_;
    std::vector<Delayed> delayed_;
    engine::Engine* engine_ = nullptr;  // whose web phase delivers the delayed answers
    engine::Event<>::Token token_ = 0;
};

}  // namespace testing_support
