// The bootstrap scene's loading display: rounding, subscription while enabled,
// missing widgets.
#include <cfenv>
#include <cmath>
#include <limits>

#include "platform/engine/core/GameObject.h"
#include "sdk/TrevicBootstrapSceneLoadingHandler.h"
#include "tests/sdk/SdkFixture.h"

namespace sdk_tests {
namespace {

class LoadingDisplayTest : public SdkTest {
  protected:
    LoadingDisplayTest() {
        auto* root = engine::GameObject::Create("LoadingScreen");
        slider = engine::GameObject::Create("Slider", &root->transform())->AddComponent<engine::Slider>();
        slider->SetMaxValue(100);
        details = engine::GameObject::Create("Details", &root->transform())->AddComponent<engine::Text>();
        progress = engine::GameObject::Create("Progress", &root->transform())->AddComponent<engine::Text>();
        handler = root->AddComponent<TrevicBootstrapSceneLoadingHandler>();
        handler->slider = slider;
        handler->textDetails = details;
        handler->textProgress = progress;
    }

    engine::Slider* slider;
    engine::Text* details;
    engine::Text* progress;
    TrevicBootstrapSceneLoadingHandler* handler;
};

TEST(LoadingDisplayRounding, HalvesGoToTheEvenNeighbourAndOddValuesAreTamed) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const struct {
        float progress;
        int shown;
    } cases[] = {
        {48.5f, 48},
        {49.5f, 50},
        {2.5f, 2},
        {3.5f, 4},
        {0.5f, 0},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {48.49f, 48},
        {48.51f, 49},
        {100.0f, 100},
        {nan, 0},
        {inf, std::numeric_limits<int>::max()},
        {-inf, std::numeric_limits<int>::min()},
        {3e9f, std::numeric_limits<int>::max()},
        {-3e9f, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrevicBootstrapSceneLoadingHandler::RoundPercent(c.progress), c.shown) << c.progress;
    }
}

TEST(LoadingDisplayRounding, DoesNotDependOnTheRoundingMode) {
    const int saved = std::fegetround();
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO, FE_TONEAREST}) {
        std::fesetround(mode);
        EXPECT_EQ(TrevicBootstrapSceneLoadingHandler::RoundPercent(48.5f), 48) << mode;
        EXPECT_EQ(TrevicBootstrapSceneLoadingHandler::RoundPercent(49.5f), 50) << mode;
        EXPECT_EQ(TrevicBootstrapSceneLoadingHandler::RoundPercent(48.7f), 49) << mode;
    }
    std::fesetround(saved);
}

TEST_F(LoadingDisplayTest, EachCallbackReplacesTextBarAndPercentage) {
    Trevic::OnPrivacyGdprStart.Raise(48.5f, "GDPR - Start");
    EXPECT_EQ(details->text, "GDPR - Start");
    EXPECT_EQ(slider->value(), 48);
    EXPECT_EQ(progress->text, "48%");
    Trevic::OnMediationInitializationEnd.Raise(49.5f, "Mediation - End");
    EXPECT_EQ(details->text, "Mediation - End");
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(progress->text, "50%");
}

TEST_F(LoadingDisplayTest, ListensOnlyWhileEnabled) {
    handler->SetEnabled(false);
    Trevic::OnSdkInitializationStart.Raise(5, "Initialization - Start");
    EXPECT_EQ(details->text, "");
    EXPECT_EQ(progress->text, "");
    handler->SetEnabled(true);
    EXPECT_EQ(details->text, "");  // nothing replayed: the next callback shows
    Trevic::OnPrivacyInitializationStart.Raise(10, "Privacy - Start");
    EXPECT_EQ(details->text, "Privacy - Start");
    EXPECT_EQ(progress->text, "10%");
}

TEST_F(LoadingDisplayTest, TheWholeSequenceEndsOnOneHundredPercent) {
    int shown = 0;
    Trevic::OnSdkInitializationEnd.Add([&](float, const std::string&) { shown = slider->value(); });
    Trevic::Instance();
    for (int i = 0; i < 2000 && shown == 0; ++i) Step();
    EXPECT_EQ(shown, 100);
    EXPECT_EQ(progress->text, "100%");
    EXPECT_EQ(details->text, "Initialization - End");
}

TEST_F(LoadingDisplayTest, OnceDestroyedWhileEnabledNoCallbackHoldsIt) {
    engine::Destroy(handler->gameObject());
    Step();
    for (Trevic::StepCallback* callback : TrevicBootstrapSceneLoadingHandler::Callbacks())
        EXPECT_EQ(callback->size(), 0u);
}

TEST_F(LoadingDisplayTest, MissingWidgetsAreSkippedAndLaterSubscribersStillRun) {
    bool laterReached = false;
    Trevic::OnSdkInitializationEnd.Add([&](float, const std::string&) { laterReached = true; });
    engine::Destroy(slider->gameObject());
    Step();
    handler->textProgress = nullptr;
    Trevic::OnSdkInitializationEnd.Raise(100, "Initialization - End");
    EXPECT_EQ(details->text, "Initialization - End");
    EXPECT_TRUE(laterReached);
}

}  // namespace
}  // namespace sdk_tests
