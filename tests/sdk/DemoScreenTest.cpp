// The SDK's demo screen: its start events, its layout, both ad flows and the
// remote configuration lookup.
#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Touchscreen.h"
#include "platform/engine/ui/DebugGui.h"
#include "sdk/TrevicDemoScript.h"
#include "tests/sdk/SdkFixture.h"
#include "tests/support/ScriptedMediation.h"

namespace sdk_tests {
namespace {

using Orv::TrevicSDK::Runtime::_Trevic::Demo::TrevicDemoScript;
using testing_support::ScriptedMediation;
using Op = ScriptedMediation::Op;

class DemoScreenTest : public SdkTest {
  protected:
    void Open() {
        Trevic::Instance();
        mediation.Install<Trevic>();
        demo = engine::GameObject::Create("TrevicDemo")->AddComponent<TrevicDemoScript>();
        Step();
    }
    // A tap on the middle of the control labelled `label` in the last frame.
    void Tap(const std::string& label) {
        const auto& journal = engine::DebugGui::current().journal();
        const auto it =
            std::find_if(journal.begin(), journal.end(), [&](const auto& c) { return c.text == label; });
        ASSERT_NE(it, journal.end()) << label;
        const engine::Vector2 center{
            it->rect.x + it->rect.width / 2,
            static_cast<float>(settings.screenHeight) - (it->rect.y + it->rect.height / 2)};
        auto& screen = engine::Touchscreen::current();
        screen.Down(0, center);
        Step();
        screen.Up(0);
        Step();
    }
    int Logged(const std::string& text) const { return log->Count(engine::LogType::Log, text); }

    ScriptedMediation mediation;
    TrevicDemoScript* demo = nullptr;
};

TEST_F(DemoScreenTest, StartSendsTheSampleEventsInOrder) {
    RecordAnalyticsHooks();
    Open();
    EXPECT_EQ(
        journal,
        (std::vector<std::string>{
            "0:CustomEvent|Trevic_Custom:TrevicDemo:WithValue|3.0",
            "0:CustomEvent|Trevic_Custom:TrevicDemo:WithoutValue|null",
            "0:CustomEventDictionary|Trevic_Custom:TrevicDemo:Dictionary|{\"placement\":\"DemoScript\"}",
            "0:LevelStart|1",
            "0:LevelFail|1",
            "0:Performance|Fps|Level1_FPS|0",  // the level's frame-rate tracker ends with it
            "0:GameEconomyChanged|:Earned_Soft_Currency|12|gold|levelComplete",
            "0:TutorialStart|BasicMovement",
            "0:CustomEventDictionary|Trevic_Custom:TrevicDemo:Dictionary|{\"placement\":\"DemoScript\"}",
        }));
}

TEST_F(DemoScreenTest, NothingArrivesInEditorMode) {
    settings.editor = true;
    Restart();
    RecordAnalyticsHooks();
    Open();
    EXPECT_TRUE(journal.empty());
}

TEST_F(DemoScreenTest, TheScreenIsLaidOutInFractionsOfItsSize) {
    Open();
    const auto& gui = engine::DebugGui::current();
    EXPECT_EQ(gui.background(), (engine::Color{0, 0, 1, 1}));
    const auto& c = gui.journal();
    ASSERT_EQ(c.size(), 7u);
    const float w = 1080, h = static_cast<float>(settings.screenHeight);
    const struct {
        const char* text;
        float x, y, width, height;
        int font;
    } rows[] = {
        {"Show Rewarded", 0.10f, 0.15f, 0.80f, 0.08f, 37},
        {"Show Interstitial", 0.10f, 0.25f, 0.80f, 0.08f, 37},
        {"Load Banner", 0.10f, 0.35f, 0.35f, 0.08f, 37},
        {"Destroy Banner", 0.55f, 0.35f, 0.35f, 0.08f, 37},
        {"key", 0.10f, 0.45f, 0.80f, 0.08f, 48},
        {"Get Remote Config", 0.10f, 0.55f, 0.80f, 0.08f, 37},
        {"...", 0.10f, 0.65f, 0.80f, 0.08f, 48},
    };
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(c[i].text, rows[i].text);
        EXPECT_FLOAT_EQ(c[i].rect.x, rows[i].x * w) << rows[i].text;
        EXPECT_FLOAT_EQ(c[i].rect.y, rows[i].y * h) << rows[i].text;
        EXPECT_FLOAT_EQ(c[i].rect.width, rows[i].width * w) << rows[i].text;
        EXPECT_FLOAT_EQ(c[i].rect.height, rows[i].height * h) << rows[i].text;
        EXPECT_EQ(c[i].fontSize, rows[i].font) << rows[i].text;
    }
}

TEST_F(DemoScreenTest, TheAdFlowsLogWhatTheMediationAnswers) {
    Open();
    Tap("Show Rewarded");
    EXPECT_EQ(Logged("isRewardedVideoAvailable - True"), 1);
    EXPECT_EQ(mediation.journal(), (std::vector<std::string>{"HasRewarded", "ShowRewarded demo"}));

    mediation.Script(Op::ShowRewarded, ScriptedMediation::Fails("closed early"));
    Tap("Show Rewarded");
    EXPECT_EQ(Logged("isRewardedVideoAvailable - False - closed early"), 1);

    mediation.Script(Op::HasRewarded, ScriptedMediation::Fails("no fill"));
    Tap("Show Rewarded");
    EXPECT_EQ(Logged("isRewardedVideoAvailable - False - no fill"), 1);

    Tap("Show Interstitial");
    EXPECT_EQ(Logged("isInterstitialVideoAvailable - True"), 1);
    mediation.Script(Op::HasInterstitial, ScriptedMediation::Fails("no fill"));
    Tap("Show Interstitial");
    EXPECT_EQ(Logged("isInterstitialVideoAvailable - False - no fill"), 1);

    Tap("Load Banner");
    Tap("Destroy Banner");
    EXPECT_EQ(mediation.journal().back(), "DestroyBanner");
    for (const char* button : {"Show Rewarded", "Show Interstitial", "Load Banner", "Destroy Banner"})
        EXPECT_GE(log->Count(engine::LogType::Log, std::string(button) + " clicked"), 1) << button;
}

TEST_F(DemoScreenTest, InEditorModeBothFlowsSucceed) {
    settings.editor = true;
    Restart();
    Open();
    Tap("Show Rewarded");
    Tap("Show Interstitial");
    EXPECT_EQ(Logged("isRewardedVideoAvailable - True"), 1);
    EXPECT_EQ(Logged("isInterstitialVideoAvailable - True"), 1);
}

TEST_F(DemoScreenTest, AnAnswerAfterTheDemoIsGoneIsHarmless) {
    mediation.Script(Op::HasRewarded, {true, "", ScriptedMediation::When::Never});
    Open();
    Tap("Show Rewarded");
    ASSERT_EQ(mediation.unanswered().size(), 1u);
    engine::Destroy(demo->gameObject());
    Step();
    mediation.unanswered().front().onSuccess();
    Step();
    EXPECT_EQ(Logged("isRewardedVideoAvailable - True"), 1);
}

TEST_F(DemoScreenTest, TheRemoteConfigLookupShowsTextOrTheDefault) {
    const struct {
        const char* key;
        TrevicValue stored;  // null object: the key is missing
        bool present;
        const char* shown;
    } cases[] = {
        {"missing", nullptr, false, "value"},
        {"number", 12, true, "value"},
        {"greeting", "hello", true, "hello"},
        {"empty", nullptr, true, ""},
    };
    Open();
    for (const auto& c : cases) {
        Trevic::Treviclytics::FunctionRemoteConfigsGet.Set(
            [&c](const std::string& key, const TrevicValue& fallback) {
                return key == c.key && c.present ? c.stored : fallback;
            });
        engine::DebugGui::current().Type(0, c.key);
        Step();
        Tap("Get Remote Config");
        EXPECT_EQ(demo->remoteConfigValue, c.shown) << c.key;
        EXPECT_EQ(Logged(std::string("remote config ") + c.key + " = " + c.shown), 1) << c.key;
    }
}

}  // namespace
}  // namespace sdk_tests
