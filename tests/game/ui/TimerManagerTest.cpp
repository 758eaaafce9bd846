// The counted pause of the game clock.
#include <gtest/gtest.h>

#include "game/ui/TimerManager.h"
#include "platform/engine/audio/AudioListener.h"
#include "tests/support/EngineFixture.h"

namespace {

class TimerManagerTest : public testing_support::EngineTest {
  protected:
    game::TimerManager* Make() {
        return engine::GameObject::Create("Timer")->AddComponent<game::TimerManager>();
    }
};

TEST_F(TimerManagerTest, CreationStartsTheClockAndTheSound) {
    // Both globals are put in the stopped state first, so the checks below pass only if creating
    // the component resets them.
    engine::Time::SetTimeScale(0);
    engine::AudioListener::SetPause(true);
    Make();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(TimerManagerTest, NestedPausesNeedAsManyResumes) {
    game::TimerManager* timer = Make();
    timer->Pause();
    timer->Pause();
    EXPECT_EQ(timer->timerBlockers, 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(engine::AudioListener::pause());
    // Read after both pauses, so one step at time scale 0 must add nothing to it.
    const double before = engine::Time::time();
    Step();
    EXPECT_DOUBLE_EQ(engine::Time::time(), before);  // the clock stands still
    // The count goes 2, 1, 0. The first resume just lowers it; the clock and the sound start again
    // at the second.
    timer->Resume();
    EXPECT_EQ(timer->timerBlockers, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(engine::AudioListener::pause());
    timer->Resume();
    EXPECT_EQ(timer->timerBlockers, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(TimerManagerTest, ResumeWithNothingPausedKeepsTheCountAtZero) {
    game::TimerManager* timer = Make();
    // Stopped by hand while the count is 0, so the scale of 1 checked below must come from Resume
    // itself.
    engine::Time::SetTimeScale(0);
    timer->Resume();
    timer->Resume();
    // A count of -2 here would still be below zero after the next Pause.
    EXPECT_EQ(timer->timerBlockers, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    timer->Pause();  // one pause after the extra resumes still stops the clock
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(TimerManagerTest, SetPauseStateLeavesTheCountAlone) {
    game::TimerManager* timer = Make();
    timer->Pause();
    // Restarts the clock although one pause is still counted, so after a direct call the clock and
    // the count can disagree.
    timer->SetPauseState(false);
    EXPECT_EQ(timer->timerBlockers, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
