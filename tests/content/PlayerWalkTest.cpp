// The base scene's player walked by a scripted drag, its definitions, and
// the play summary.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/camera/CameraManager.h"
#include "app/input/JoystickManager.h"
#include "apps/play/Runner.h"
#include "content/Game.h"
#include "game/economy/ResourceManager.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerInventory.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerStatManager.h"
#include "game/player/PlayerUnit.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/scene/Camera.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;

// Walk tests call Load and then WaitForLevel before they touch the screen. Tests that only look at
// the scene's objects or its log skip the wait and step a few frames at most.
class BaseSceneTest : public testing_support::EngineTest {
  protected:
    void Load(content::GameSetup setup = {}) {
        content::RegisterGame(*engine, setup);
        engine->LoadScene(content::kBaseScene);
    }
    // Steps until the level has started, the joystick takes touches and the
    // player is back from the first entry's crash landing.
    void WaitForLevel() {
        // Each instance is tested before it is used, because the early frames may have neither a
        // joystick nor a player.
        const auto ready = [] {
            return ovrel::JoystickManager::instance && ovrel::JoystickManager::instance->isActive &&
                   game::PlayerAccessor::instance &&
                   game::PlayerAccessor::instance->gameObject()->activeInHierarchy();
        };
        // Gives up after 600 frames, 10 s of game time, so a level that never starts fails instead
        // of hanging.
        for (int i = 0; i < 600 && !ready(); ++i) Step();
        ASSERT_TRUE(ready());
    }
    Vector3 PlayerPosition() const {
        return game::PlayerAccessor::instance->movement->transform().position();
    }
    float MoveSpeed() const {
        return game::PlayerStatManager::instance->GetStat(game::Stat::Type::MoveSpeed)->GetValue();
    }
};

TEST_F(BaseSceneTest, ADragBeyondFullDeflectionWalksAtTheMoveSpeedAlongTheCameraRight) {
    Load();
    WaitForLevel();
    // A touch script, timed from now: down, a drag to the right far beyond the
    // stick's range, held, then lifted.
    const double t0 = engine::Time::unscaledTime();
    // Leaves room for the whole measurement: the last move comes at 0.3 s, then 60 frames of
    // settling and ten windows of six frames take 2 s, which ends near 2.3 s.
    const double liftAt = t0 + 3.0;
    std::ostringstream text;
    // The finger rests at 540 for 0.1 s before it moves, so the joystick takes its origin there
    // and not somewhere along the drag.
    text << "at " << t0 + 0.1 << "s down 0 540 500\n"
         << "at " << t0 + 0.2 << "s move 0 690 500\n"
         << "at " << t0 + 0.3 << "s move 0 940 500\n"
         << "at " << liftAt << "s up 0\n";
    const engine::TouchScript script = engine::TouchScript::Parse(text.str());
    ASSERT_TRUE(script.ok()) << ::testing::PrintToString(script.ErrorLines());
    script.ScheduleOn(engine::Touchscreen::current());

    const ovrel::JoystickManager& joystick = *ovrel::JoystickManager::instance;
    // Bounds the loop below to 120 steps, so a drag that stays short of full deflection ends in
    // the assertion after it.
    int frames = 0;
    while (joystick.screenDelta.magnitude() < 0.999f && frames++ < 120) Step();
    ASSERT_GE(joystick.screenDelta.magnitude(), 0.999f) << "never reached full deflection";
    Steps(60);  // 1 s after full deflection

    const engine::Camera& cam = *ovrel::CameraManager::instance->mainCam;
    // The player walks on the ground plane, so the camera's right is flattened and brought back to
    // length 1 before it is compared with the movement.
    Vector3 right = cam.transform().right();
    right.y = 0;
    right = right.normalized();
    // Physics moves the body in fixed steps of 0.02 s while frames last 1/60 s,
    // so the speed is the displacement over the frame time of windows of six
    // frames (five fixed steps).
    const float stat = MoveSpeed();
    // A single frame holds either no physics step or one, and would read as 0 or 0.02 / (1/60) =
    // 1.2 times the real speed. Ten windows in a row show that the speed holds.
    for (int window = 0; window < 10; ++window) {
        const Vector3 before = PlayerPosition();
        double frameTime = 0;
        for (int i = 0; i < 6; ++i) {
            Step();
            frameTime += engine::Time::deltaTime();
        }
        const Vector3 moved = PlayerPosition() - before;
        // The speed may be off by 5 percent, and a dot product above 0.999 keeps the direction
        // within about 2.6 degrees.
        ASSERT_NEAR(moved.magnitude() / frameTime, stat, 0.05f * stat) << "window " << window;
        ASSERT_GT(Vector3::Dot(moved.normalized(), right), 0.999f) << "window " << window;
    }
    // Had the finger been lifted during the windows, they would have measured a player slowing
    // down.
    ASSERT_LT(engine::Time::unscaledTime(), liftAt) << "the script lifted the finger too early";

    while (engine::Time::unscaledTime() + 1e-6 < liftAt) Step();
    ASSERT_EQ(joystick.screenDelta, engine::Vector2{}) << "the finger is still down";
    const double lifted = engine::Time::time();
    // With the six frames measured next this makes 119 frames, about 1.98 s, so the stop is
    // checked just inside two seconds after the lift.
    Steps(113);
    const Vector3 before = PlayerPosition();
    Steps(6);
    EXPECT_LE(engine::Time::time() - lifted, 2.0 + 1e-6);
    // Six frames last 0.1 s; in that time the player may cover at most 1 percent of the distance
    // it walks at full speed.
    EXPECT_LT((PlayerPosition() - before).magnitude() / 0.1f, 0.01f * stat);
}

TEST_F(BaseSceneTest, ThePlayerWalksAgainstAWallWithoutPassingIt) {
    Load();
    WaitForLevel();
    auto& screen = engine::Touchscreen::current();
    screen.Down(0, {540, 500});
    // The joystick needs a frame after the touch to fix its origin; a move before that would
    // become the origin and give no deflection.
    Steps(2);
    screen.Move(0, {540, 900});  // up: along the camera's forward, toward the north-east corner
    // Twelve seconds is enough to reach the corner and go on pushing against it, so the upper
    // limits below test the wall and the lower one shows that the walk took place.
    Steps(60 * 12);
    const Vector3 p = PlayerPosition();
    EXPECT_LT(p.x, 24.6f);
    EXPECT_LT(p.z, 24.6f);
    EXPECT_GT(p.x, 20.0f);  // it got there
    // Pressing into the wall must neither lift the player nor push it through the floor.
    EXPECT_NEAR(p.y, 0, 0.05f);
}

TEST_F(BaseSceneTest, TheSceneHoldsThePlayerCamerasCountersAndManagers) {
    Load();
    Steps(5);
    ASSERT_TRUE(game::PlayerAccessor::instance);
    EXPECT_TRUE(game::PlayerAccessor::instance->unit);
    EXPECT_FLOAT_EQ(game::PlayerAccessor::instance->unit->GetCurrentHealth(), 100);
    ASSERT_TRUE(game::ResourceManager::instance);
    EXPECT_EQ(game::ResourceManager::instance->resourceControllers.size(), 3u);
    EXPECT_EQ(log->CountOf(engine::LogType::Error), 0);
    EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0);
}

TEST_F(BaseSceneTest, HealthItemsAndCountsSurviveASecondRunInTheSameDataFolder) {
    Load();
    Steps(5);
    // This reference belongs to the first run and must not be used after Restart; the checks below
    // fetch the unit again.
    game::PlayerUnit& unit = *game::PlayerAccessor::instance->unit;
    // Health goes 100 - 30 = 70, then the item raises the maximum from 100 to 120 and heals 20, so
    // the second run has to find 90 of 120.
    unit.TakeDamage(30);
    game::PlayerAccessor::instance->inventory->AddItem(game::Stat::Type::MaxHealth, 20);  // heals by 20
    game::ResourceManager::instance->GetResource(game::ResourceType::Gem)->AddResource(12, true);
    Steps(30);
    engine->Quit();

    Restart();  // a second run over the same data folder
    Load();
    Steps(5);
    EXPECT_FLOAT_EQ(game::PlayerStatManager::instance->GetStat(game::Stat::Type::MaxHealth)->GetValue(), 120);
    EXPECT_FLOAT_EQ(game::PlayerAccessor::instance->unit->GetCurrentHealth(), 90);
    EXPECT_EQ(game::ResourceManager::instance->GetResource(game::ResourceType::Gem)->GetResource(), 12);
}

// One way to spoil a definition file: `text` replaces the content of `file`, and a null `text`
// removes the file.
struct BrokenDefinition {
    const char* file;
    const char* text;
    const char* expected;  // the file and the member in the error line
};

// BaseSceneTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BrokenDefinitionTest : public BaseSceneTest, public ::testing::WithParamInterface<BrokenDefinition> {};

TEST_P(BrokenDefinitionTest, IsAClearErrorNamingTheFileAndTheMember) {
    const BrokenDefinition c = GetParam();
    testing_support::TempDir folder;
    // Starts from the authored files, so the single file changed below is the only thing that can
    // cause the error.
    for (const char* name : {"player.json", "resources.json", "TrevicConfigObject.json"})
        std::filesystem::copy_file(std::filesystem::path(OVREL_CONTENT_DATA_DIR) / name,
                                   folder.path() / name);
    if (c.text) {
        std::ofstream(folder.path() / c.file, std::ios::trunc) << c.text;
    } else {
        std::filesystem::remove(folder.path() / c.file);
    }
    content::GameSetup setup;
    setup.dataFolder = folder.path();
    Load(setup);
    Steps(3);
    // Exactly one matching line is wanted: a defect that is reported twice fails as well as one
    // that is not reported.
    EXPECT_EQ(log->Count(engine::LogType::Error, c.expected), 1) << ::testing::PrintToString(log->Messages());
}

// The cases go from the file as a whole to single members: absent, cut off in the middle, an empty
// list, a value of the wrong type, an unknown name and a missing entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenDefinitionTest,
    ::testing::Values(
        BrokenDefinition{"player.json", nullptr, "player.json: cannot be read"},
        BrokenDefinition{"player.json", "{\"stats\": [", "player.json: is not JSON"},
        BrokenDefinition{"player.json", R"({"stats": []})", "player.json: stats: has no stat of type"},
        BrokenDefinition{"player.json",
                         R"({"stats": [{"type": "MaxHealth", "startingValue": "high", "minValue": 1}]})",
                         "player.json: stats[0].startingValue: expected a number"},
        BrokenDefinition{"player.json", R"({"stats": [{"type": "Speed"}]})",
                         "player.json: stats[0].type: 'Speed' is not a stat type"},
        BrokenDefinition{"resources.json", R"({"Gem": {"startingCount": 0, "sprite": "Gem"}})",
                         "resources.json: Ingot: is missing"},
        BrokenDefinition{"resources.json", nullptr, "resources.json: cannot be read"}));

TEST_F(BaseSceneTest, AStatListLackingATypeIsAnErrorAtSceneBuild) {
    testing_support::TempDir folder;
    // player.json is left out here because an edited copy of it is written further down.
    for (const char* name : {"resources.json", "TrevicConfigObject.json"})
        std::filesystem::copy_file(std::filesystem::path(OVREL_CONTENT_DATA_DIR) / name,
                                   folder.path() / name);
    std::ifstream in(std::filesystem::path(OVREL_CONTENT_DATA_DIR) / "player.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    const auto at = json.find("{\"type\": \"FireRate\"");
    // The search is for exact text, so changing the spacing of this entry in player.json stops the
    // test here.
    ASSERT_NE(at, std::string::npos);
    // Cuts from the comma before the entry to its closing brace, so the list stays valid JSON: in
    // "a, {b}" the comma is at 1 and the brace at 5, which removes 5 characters and leaves "a".
    // The entry must therefore not be the first in the list, nor hold a brace of its own.
    json.erase(json.rfind(',', at), json.find('}', at) + 1 - json.rfind(',', at));
    std::ofstream(folder.path() / "player.json") << json;
    content::GameSetup setup;
    setup.dataFolder = folder.path();
    Load(setup);
    EXPECT_EQ(log->Count(engine::LogType::Error, "player.json: stats: has no stat of type FireRate"), 1);
    // The error has to stop the build before a player exists, not leave one that lacks a stat.
    EXPECT_FALSE(game::PlayerAccessor::instance);
}

}  // namespace

namespace {

TEST(PlayWalkTest, ATouchScriptWalksThePlayerAroundTheBase) {
    testing_support::TempDir data;
    const std::string script = std::string(OVREL_CONTENT_DATA_DIR) + "/touch/walk-around.touch";
    // Holds raw pointers into strings, so `script` has to outlive the parse. The 7 passed below is
    // the number of entries here.
    const char* argv[] = {"play",       "--seconds",        "16", "--touch", script.c_str(),
                          "--data-dir", data.path().c_str()};
    std::ostringstream out, err;
    int code = -1;
    const auto options = play::ParseOptions(7, argv, out, err, code);
    ASSERT_TRUE(options) << err.str();
    std::ostringstream run;
    ASSERT_EQ(play::Run(*options, run), 0);
    const std::string output = run.str();
    // Takes the text from the last "summary:" on, so trace or log lines before it cannot satisfy
    // the checks.
    const std::string summary = output.substr(output.rfind("summary:"));
    EXPECT_NE(summary.find(" health=100 gems=0 ingots=0 tickets=1"), std::string::npos) << summary;
    // The player must have left the origin. A summary without a player would pass this check too,
    // so the next one rules that out.
    EXPECT_EQ(summary.find(" player=0,0,0 "), std::string::npos) << summary;
    EXPECT_EQ(summary.find("player=none"), std::string::npos) << summary;
    EXPECT_EQ(output.find("warning:"), std::string::npos) << output;
    EXPECT_EQ(output.find("error:"), std::string::npos) << output;
    // A plain TEST has no fixture to do this, so the run's statics are cleared here.
    engine::ResetStatics();
}

}  // namespace
