// Routines: exact frame counts of every wait, nesting, stopping and failures.
#include <gtest/gtest.h>

#include <functional>
#include <list>

#include "tests/support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

// Runs a routine given by the test and records the frame it ends in.
// The bodies are kept for the host's lifetime: a lambda coroutine reads its
// captures through the closure, which must outlive the routine.
class Host : public engine::MonoBehaviour {
  public:
    // -1 means the routine has not ended. Mark writes the frame number here, and frame numbers are
    // never negative.
    long resumedAt = -1;
    engine::RoutineHandle handle;
    void Run(std::function<engine::Routine(Host&)> body) {
        // Stored before it is called, because the closure has to be at its final address when the
        // coroutine starts. A std::list keeps that address when more bodies are added, where a
        // growing vector would move them.
        bodies_.push_back(std::move(body));
        // The routine runs at once up to its first wait, inside this call. Only the newest handle
        // is kept, so a test with several routines must copy the earlier ones.
        handle = StartRoutine(bodies_.back()(*this));
    }

  private:
    std::list<std::function<engine::Routine(Host&)>> bodies_;
};

class Routines : public EngineTest {
  protected:
    Host* host = nullptr;
    Routines() {
        host = engine::GameObject::Create("host")->AddComponent<Host>();
        Step();  // frame 1: the host has started
    }
    // Starts `body` now (frame n) and returns the frame in which it ended.
    long FrameItEnds(std::function<engine::Routine(Host&)> body, int maxFrames = 200) {
        host->resumedAt = -1;
        host->Run(std::move(body));
        // Steps of 0.1 s make the waits in seconds easy to count in frames. The loop stops as soon
        // as a frame number is recorded.
        for (int i = 0; i < maxFrames && host->resumedAt < 0; ++i) Step(0.1);
        // Still -1 if the routine did not end within maxFrames, which a test can use to expect
        // that a wait never finishes.
        return host->resumedAt;
    }
};

// Awaited as the last act of a body. It has no wait of its own, so it ends in the frame that
// reached it and adds nothing to the count.
engine::Routine Mark(Host& h) {
    h.resumedAt = engine::Time::frameCount();
    co_return;
}

TEST_F(Routines, WaitsResumeOnExactFrames) {
    struct Case {
        const char* name;
        std::function<engine::Routine(Host&)> body;
        long framesLater;
    };
    const std::vector<Case> cases = {
        {"next frame",
         [](Host& h) -> engine::Routine {
             co_await engine::NextFrame{};
             co_await Mark(h);
         },
         1},
        {"three frames",
         [](Host& h) -> engine::Routine {
             co_await engine::WaitFrames{3};
             co_await Mark(h);
         },
         3},
        {"two next frames",
         [](Host& h) -> engine::Routine {
             co_await engine::NextFrame{};
             co_await engine::NextFrame{};
             co_await Mark(h);
         },
         2},
        // Frames of 0.1 s: 0.25 s has passed after the third.
        {"scaled seconds",
         [](Host& h) -> engine::Routine {
             co_await engine::WaitForSeconds{0.25f};
             co_await Mark(h);
         },
         3},
        {"unscaled seconds",
         [](Host& h) -> engine::Routine {
             co_await engine::WaitForSecondsRealtime{0.25f};
             co_await Mark(h);
         },
         3},
        // Started between frames: the end of the next frame.
        {"end of frame",
         [](Host& h) -> engine::Routine {
             co_await engine::WaitForEndOfFrame{};
             co_await Mark(h);
         },
         1},
        {"no wait", [](Host& h) -> engine::Routine { co_await Mark(h); }, 0},
    };
    for (const auto& c : cases) {
        // Read before the body starts, so the difference is the number of frames the wait took. A
        // body without a wait gives 0, as it ends before any step.
        const long start = frame();
        EXPECT_EQ(FrameItEnds(c.body) - start, c.framesLater) << c.name;
    }
}

TEST_F(Routines, ScaledWaitStopsAtTimeScaleZeroAndUnscaledGoesOn) {
    engine::Time::SetTimeScale(0);
    // Twenty steps of 0.1 s are 2 s of unscaled time, far more than the 0.1 s asked for, yet the
    // scaled clock never moves and the result stays -1.
    EXPECT_EQ(FrameItEnds(
                  [](Host& h) -> engine::Routine {
                      co_await engine::WaitForSeconds{0.1f};
                      co_await Mark(h);
                  },
                  20),
              -1);
    // The first routine is still waiting here. With the time scale at zero it cannot finish and
    // overwrite the frame recorded by the second one.
    const long start = frame();
    EXPECT_EQ(FrameItEnds([](Host& h) -> engine::Routine {
                  co_await engine::WaitForSecondsRealtime{0.3f};
                  co_await Mark(h);
              }) - start,
              3);
}

TEST_F(Routines, PredicateWaitsAreCheckedFromTheNextFrame) {
    int calls = 0;
    bool open = false;
    host->Run([&](Host& h) -> engine::Routine {
        co_await engine::WaitUntil{[&] {
            ++calls;
            return open;
        }};
        co_await Mark(h);
    });
    // Starting the wait does not evaluate the predicate, even though the routine itself has
    // already run up to it.
    EXPECT_EQ(calls, 0);
    Steps(3);
    // One evaluation per frame. After the predicate turns true, the routine resumes in the very
    // next step.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(host->resumedAt, -1);
    open = true;
    Step();
    EXPECT_EQ(host->resumedAt, frame());

    bool busy = true;
    // Cleared so that the frame recorded by the first wait is not taken for the second.
    host->resumedAt = -1;
    host->Run([&](Host& h) -> engine::Routine {
        co_await engine::WaitWhile{[&] { return busy; }};
        co_await Mark(h);
    });
    Steps(2);
    EXPECT_EQ(host->resumedAt, -1);
    busy = false;
    Step();
    EXPECT_EQ(host->resumedAt, frame());
}

// Holds a reference to the caller's vector across a wait, so that vector must live until the
// routine ends.
engine::Routine Child(std::vector<int>& out) {
    out.push_back(1);
    co_await engine::NextFrame{};
    out.push_back(2);
}

TEST_F(Routines, NestedRoutineRunsToItsEndBeforeTheCallerResumes) {
    std::vector<int> order;
    const long start = frame();
    host->Run([&](Host& h) -> engine::Routine {
        order.push_back(0);
        co_await Child(order);
        order.push_back(3);
        co_await Mark(h);
    });
    // No step has run yet: both the caller and the child run straight on until the child's first
    // wait.
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    Step();
    // The child's end and the caller's continuation fall in the same frame, so returning from a
    // nested routine costs no extra frame.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(host->resumedAt, start + 1);
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    int other = 0;
    // A second object with its own routine, to show that a failure elsewhere does not disturb it.
    auto* second = engine::GameObject::Create("second")->AddComponent<Host>();
    second->Run([&](Host&) -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame{};
            ++other;
        }
    });
    bool after = false;
    // A failure inside a nested routine ends the caller too.
    auto failingChild = [](std::vector<int>&) -> engine::Routine {
        co_await engine::NextFrame{};
        throw std::logic_error("child failed");
    };
    std::vector<int> unused;
    host->Run([&](Host&) -> engine::Routine {
        co_await failingChild(unused);
        after = true;
    });
    // The child throws only after its wait, so the failure has not happened yet.
    EXPECT_TRUE(host->handle.running());
    Steps(3);
    EXPECT_FALSE(after);
    EXPECT_FALSE(host->handle.running());
    EXPECT_EQ(log->Count(engine::LogType::Exception, "child failed"), 1);
    // One tick for each of the three steps, including the one in which the other routine failed.
    EXPECT_EQ(other, 3);
}

TEST_F(Routines, RoutinesStopWithTheirBehaviourAndNeverResumeOnAFreedObject) {
    int ticks = 0;
    auto body = [&](Host&) -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame{};
            ++ticks;
        }
    };
    host->Run(body);
    Step();
    EXPECT_EQ(ticks, 1);
    host->gameObject()->SetActive(false);
    Steps(2);
    EXPECT_EQ(ticks, 1) << "deactivation stops routines";
    // The handle also reports the routine as ended, although its body was in an endless loop.
    EXPECT_FALSE(host->handle.running());
    host->gameObject()->SetActive(true);
    // Activating the object again does not bring the old routine back, so the body is started
    // anew.
    host->Run(body);
    Step();
    EXPECT_EQ(ticks, 2);
    engine::Destroy(host->gameObject());
    Steps(3);
    EXPECT_EQ(ticks, 3) << "runs in the frame of the destroy, then never again";
}

TEST_F(Routines, StopRoutineAndStopAll) {
    int a = 0, b = 0;
    host->Run([&](Host&) -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame{};
            ++a;
        }
    });
    // Copied because the next Run replaces host->handle.
    const engine::RoutineHandle first = host->handle;
    host->Run([&](Host&) -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame{};
            ++b;
        }
    });
    Step();
    host->StopRoutine(first);
    Step();
    // Both ticked in the first step. After that only b went on, which shows that stopping by
    // handle leaves the host's other routines alone.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    host->StopAllRoutines();
    Step();
    EXPECT_EQ(b, 2);
}

TEST_F(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
    int steps = 0;
    host->Run([&](Host& h) -> engine::Routine {
        ++steps;
        // Called while the routine is running, inside Run itself. The code up to the wait still
        // executes, but the second increment is never reached, so steps stays at 1.
        h.StopAllRoutines();
        co_await engine::NextFrame{};
        ++steps;
    });
    Steps(2);
    EXPECT_EQ(steps, 1);
}

TEST_F(Routines, ManyRoutinesResumeTogether) {
    int count = 0;
    for (int i = 0; i < 1000; ++i) {
        host->Run([&](Host&) -> engine::Routine {
            co_await engine::NextFrame{};
            ++count;
        });
    }
    Step();
    // All of them resume in one step, so none is put off to a later frame however many wait.
    EXPECT_EQ(count, 1000);
}

}  // namespace
