// An error escaping a nested routine reaches the routine that awaits it.
#include <stdexcept>

#include "platform/engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// Uses the fixture's log to tell a handled error, which leaves no entry, from one that escapes.
class RoutineErrorTest : public testing_support::EngineTest {};

struct Runner : engine::MonoBehaviour {
    std::vector<std::string> trace;

    // With false the error is thrown while the caller is still starting the routine. With true it
    // is thrown a frame later, when the engine resumes it. Both must reach the awaiting routine
    // alike.
    engine::Routine Failing(bool waitFirst) {
        if (waitFirst) co_await engine::NextFrame{};
        throw std::runtime_error("nested failed");
    }
    engine::Routine Catching(bool waitFirst) {
        try {
            co_await Failing(waitFirst);
            trace.push_back("not reached");
        } catch (const std::runtime_error& e) {
            trace.push_back(std::string("caught ") + e.what());
        }
        // A further wait after the catch shows that the routine is still scheduled and not merely
        // finishing its current run.
        co_await engine::NextFrame{};
        trace.push_back("went on");
    }
    engine::Routine NotCatching() {
        co_await Failing(true);
        trace.push_back("not reached");
    }
};

TEST_F(RoutineErrorTest, TheAwaitingRoutineCatchesAnErrorRaisedBeforeOrAfterAWait) {
    for (bool waitFirst : {false, true}) {
        SCOPED_TRACE(waitFirst);
        auto* r = engine::GameObject::Create("R")->AddComponent<Runner>();
        r->StartRoutine(r->Catching(waitFirst));
        // The slower case needs two frames, one for the nested wait and one for the wait after the
        // catch, so three steps cover both.
        Steps(3);
        EXPECT_EQ(r->trace, (std::vector<std::string>{"caught nested failed", "went on"}));
        EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
    }
}

TEST_F(RoutineErrorTest, AnUncaughtErrorIsLoggedOnceAndEndsTheWholeRoutine) {
    auto* r = engine::GameObject::Create("R")->AddComponent<Runner>();
    const engine::RoutineHandle h = r->StartRoutine(r->NotCatching());
    Steps(3);
    // The line after the await must be skipped, as the error passes through NotCatching and ends
    // it.
    EXPECT_TRUE(r->trace.empty());
    EXPECT_FALSE(h.running());
    EXPECT_EQ(log->Count(engine::LogType::Exception, "nested failed"), 1);
}

}  // namespace
