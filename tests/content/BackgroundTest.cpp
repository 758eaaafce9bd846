// The game in the background: while the app is paused nothing of it moves
// (the player on a held stick, tweens, routines, bodies, the frame count);
// real time runs on, so the SDK's session timeout still sees a long absence;
// and `play` runs through a pause as if it had not been there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "app/analytics/Analytics.h"
#include "app/input/JoystickManager.h"
#include "content/Game.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerMovementController.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/physics/Physics.h"
#include "platform/tween/Tweens.h"
#include "sdk/Trevic.h"
#include "tests/content/ContentRuns.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;
using Orv::TrevicSDK::Runtime::_Trevic::Trevic;

const std::string kTouch = std::string(OVREL_CONTENT_DATA_DIR) + "/touch/";

// A routine that counts the frames it is resumed in.
struct Ticker : engine::MonoBehaviour {
    int ticks = 0;
    void Start() override { StartRoutine(Tick()); }
    engine::Routine Tick() {
        for (;;) {
            co_await engine::NextFrame{};
            ++ticks;
        }
    }
};

class BackgroundTest : public testing_support::EngineTest {
  protected:
    Vector3 Player() const { return game::PlayerAccessor::instance->movement->transform().position(); }
};

TEST_F(BackgroundTest, AHeldStickATweenARoutineAndABodyStandStillWhileTheAppIsAway) {
    content::RegisterGame(*engine);
    engine->LoadScene(content::kBaseScene);
    for (int i = 0;
         i < 600 && !(ovrel::JoystickManager::instance && ovrel::JoystickManager::instance->isActive); ++i)
        Step();
    ASSERT_TRUE(ovrel::JoystickManager::instance->isActive);

    float value = 0;
    auto tween = engine::tween::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 100, 100);
    tween->SetEase(engine::tween::Ease::Linear);
    auto* ticker = engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->transform().SetPosition({500, 50, 500});
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 1});

    // The stick held at full deflection from t0 (a whole second), the app
    // away from t0 + 1 s to t0 + 5 s.
    const double t0 = std::ceil(engine->realtimeSinceStartup());
    std::ostringstream text;
    text << "at " << t0 + 0.1 << "s down 0 540 500\n"
         << "at " << t0 + 0.2 << "s move 0 540 800\n"
         << "at " << t0 + 1 << "s pause on\n"
         << "at " << t0 + 5 << "s pause off\n";
    const auto script = engine::TouchScript::Parse(text.str());
    ASSERT_TRUE(script.ok()) << ::testing::PrintToString(script.ErrorLines());
    script.ScheduleOn(engine::Touchscreen::current());
    while (!engine->app().paused && engine->realtimeSinceStartup() < t0 + 2) Step();
    ASSERT_TRUE(engine->app().paused);
    const ovrel::JoystickManager& joystick = *ovrel::JoystickManager::instance;
    ASSERT_GT(joystick.screenDelta.magnitude(), 0.99f) << "the stick is held";

    const Vector3 player = Player(), ballAt = body->position();
    const float tweened = value;
    const int ticks = ticker->ticks;
    const long frame = engine->time().frameCount;
    const double real = engine->realtimeSinceStartup(), time = engine->time().time;
    ASSERT_GT(tweened, 0);
    for (int i = 0; i < 300 && engine->app().paused; ++i) {
        Step();
        ASSERT_EQ(Player(), player) << "step " << i;
        ASSERT_EQ(value, tweened) << "step " << i;
        ASSERT_EQ(ticker->ticks, ticks) << "step " << i;
        ASSERT_EQ(body->position(), ballAt) << "step " << i;
        ASSERT_EQ(engine->time().frameCount, frame) << "step " << i;
        ASSERT_EQ(engine->time().time, time) << "step " << i;
    }
    ASSERT_FALSE(engine->app().paused);
    EXPECT_NEAR(engine->realtimeSinceStartup() - real, 4.0, 1e-6);

    // Back: everything goes on from where it stopped, one frame at a time.
    Steps(60);
    EXPECT_EQ(engine->time().frameCount, frame + 60);
    EXPECT_NEAR(engine->time().time, time + 1.0, 1e-6);
    EXPECT_NEAR(value, tweened + 1.0f, 1e-3f);
    EXPECT_EQ(ticker->ticks, ticks + 60);
    EXPECT_NEAR(body->position().z, ballAt.z + 1.0f, 0.021f);
    const float walked = (Player() - player).magnitude();
    EXPECT_GT(walked, 0.5f) << "the held stick walks the player again";
    EXPECT_LT(walked, 10.0f);
}

struct PlayRun {
    std::string output;
    std::string summary;
};

PlayRun Play(std::vector<std::string> args, const std::function<void(engine::Engine&)>& afterStep = {}) {
    std::string output = content_runs::PlayFresh(std::move(args), afterStep);
    std::string summary = content_runs::SummaryOf(output);
    return {std::move(output), std::move(summary)};
}

// The `x,y,z` after "player=" in a summary.
std::optional<Vector3> PlayerIn(const std::string& summary) {
    const auto at = summary.find(" player=");
    Vector3 p;
    if (at == std::string::npos ||
        std::sscanf(summary.c_str() + at, " player=%f,%f,%f", &p.x, &p.y, &p.z) != 3)
        return std::nullopt;
    return p;
}

TEST(PlayBackgroundTest, ADragThroughAPauseEndsWhereTheSameDragWithoutOneDoes) {
    const PlayRun paused = Play({"--seconds", "20", "--touch", kTouch + "walk-through-pause.touch"});
    const PlayRun plain = Play({"--seconds", "20", "--touch", kTouch + "walk-without-pause.touch"});
    const auto a = PlayerIn(paused.summary), b = PlayerIn(plain.summary);
    ASSERT_TRUE(a && b) << paused.summary << "\n" << plain.summary;
    EXPECT_GT(b->magnitude(), 5.0f) << "the drag walked the player: " << plain.summary;
    EXPECT_LE((*a - *b).magnitude(), 0.1f) << paused.summary << "\n" << plain.summary;
    EXPECT_NE(paused.summary.find(" frame=960 "), std::string::npos)
        << "20 s of steps, 4 s of them in the background: " << paused.summary;
    EXPECT_NE(plain.summary.find(" frame=1200 "), std::string::npos) << plain.summary;
    for (const PlayRun* r : {&paused, &plain}) {
        EXPECT_EQ(r->output.find("warning:"), std::string::npos) << r->output;
        EXPECT_EQ(r->output.find("error:"), std::string::npos) << r->output;
    }
}

TEST(PlayBackgroundTest, TheSessionTimeoutFiresAfterMoreThan1800SecondsAwayOnly) {
    // Away for 12 s, then for 1801 s.
    testing_support::TempDir folder;
    const auto script = folder.path() / "away.touch";
    std::ofstream(script) << "at 8s pause on\nat 20s pause off\nat 22s pause on\nat 1823s pause off\n";
    std::vector<double> timeouts;  // real time of each
    Trevic::ActionsAnalyticSessionTimeout.Set(
        [&] { timeouts.push_back(engine::Engine::Current().realtimeSinceStartup()); });
    const PlayRun run = Play({"--seconds", "1825", "--touch", script.string()});
    ASSERT_EQ(timeouts.size(), 1u) << run.output;
    EXPECT_NEAR(timeouts[0], 1823, 1.0 / 60 + 1e-6);
    // 1825 s of steps, 12 + 1801 s of them away.
    EXPECT_NE(run.summary.find(" frame=" + std::to_string((1825 - 12 - 1801) * 60) + " "), std::string::npos)
        << run.summary;
}

// A 10 s level in `play`: the performance tracker's samples, one a second of
// the engine's clock, handed on when the level completes.
TEST(PlaySamplesTest, ATenSecondLevelAtSixtyFramesGivesTenSamplesAndTwoRunsLogAlike) {
    struct Level {
        std::vector<std::size_t> samples;  // of each tracker handed on
        long frame = 0;
        void AfterStep(engine::Engine& e) {
            if (e.time().frameCount == frame) return;  // a step in the background
            frame = e.time().frameCount;
            if (frame == 900) ovrel::Analytics::LogLevelStart(1);
            if (frame == 900 + 600) ovrel::Analytics::LogLevelCompleted(1);
        }
        PlayRun Play(const std::vector<std::string>& args) {
            Trevic::ActionAnalyticsPerformance.Add(
                [this](const std::string&, const std::string&,
                       const Orv::TrevicSDK::Runtime::_Trevic::TrevicRecords& data) {
                    samples.push_back(data.size());
                    engine::Debug::Log("samples: " + std::to_string(data.size()));
                });
            return ::Play(args, [this](engine::Engine& e) { AfterStep(e); });
        }
    };
    // 30 s of steps, 4 s of them in the background: the level runs from 19 s
    // to 29 s, after the pause.
    const std::vector<std::string> args{"--seconds", "30", "--touch", kTouch + "walk-through-pause.touch"};
    Level first, second;
    const PlayRun a = first.Play(args);
    const PlayRun b = second.Play(args);
    ASSERT_EQ(first.samples.size(), 1u) << a.output;
    EXPECT_GE(first.samples[0], 9u);
    EXPECT_LE(first.samples[0], 11u);
    EXPECT_NE(a.output.find("samples: " + std::to_string(first.samples[0])), std::string::npos) << a.output;
    EXPECT_NE(a.output.find("LevelCompleted:1"), std::string::npos) << a.output;
    EXPECT_EQ(second.samples, first.samples);
    EXPECT_EQ(a.output, b.output);
}

}  // namespace
