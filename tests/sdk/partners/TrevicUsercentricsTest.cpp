// The consent adapter: its queries, the GDPR routine's three endings (stored
// answers, answers from the consent layer, a service error) and the editor.
#include <gtest/gtest.h>

#include "platform/partners/Usercentrics.h"
#include "sdk/Trevic.h"
#include "sdk/partners/TrevicUsercentrics.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::partners::Usercentrics;
using engine::partners::UsercentricsServiceConsent;
using Orv::TrevicSDK::Runtime::_Trevic::Trevic;
using Orv::TrevicSDK::Runtime::_Usercentrics::TrevicUsercentrics;

class ConsentTest : public testing_support::EngineTest {
  protected:
    TrevicUsercentrics* adapter = nullptr;
    engine::GameObject* facade = nullptr;

    void Create() {
        facade = engine::GameObject::Create("Facade");
        adapter = engine::GameObject::Create("Consent")->AddComponent<TrevicUsercentrics>();
        Step();
    }
    ConsentTest() { Create(); }
    // Runs the GDPR routine; true when it ended within `seconds` of game time.
    bool RunGdpr(double seconds = 2) {
        ended = false;
        adapter->StartRoutine(Wrap());
        for (int i = 0; i < seconds * 60 && !ended; ++i) Step();
        return ended;
    }
    engine::Routine Wrap() {
        co_await adapter->InitGdpr(&facade->transform());
        ended = true;
    }
    bool ended = false;
};

TEST_F(ConsentTest, QueryMatchesTemplateIdOrProcessorNameFirstWins) {
    Usercentrics::SetStoredConsents({{"idA", true, "ProcA", "1", false},
                                     {"idB", false, "ProcB", "1", false},
                                     {"idC", true, "ProcB", "1", true}});
    EXPECT_FALSE(adapter->GetConsentByTemplateIdOrName("idA")) << "no list yet";
    ASSERT_TRUE(RunGdpr());
    struct Case {
        std::optional<std::string> asked;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"idA", true},  {"ProcA", true},    {"idB", false},       {"ProcB", false}, {"idC", true},
        {"ida", false}, {"unknown", false}, {std::nullopt, true}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked.value_or("<null>"));
        EXPECT_EQ(adapter->GetConsentByTemplateIdOrName(c.asked), c.expected);
    }
    EXPECT_TRUE(log->Contains("Consent..GetConsentByTemplateIdOrName templateIdOrName: idA , result: True"));
}

TEST_F(ConsentTest, StoredAnswersEndAfterTheFirstWaitAndMoveTheServiceObject) {
    Usercentrics::SetStoredConsents({{"idA", true, "ProcA", "2.0", true}});
    const long started = frame();
    ASSERT_TRUE(RunGdpr());
    EXPECT_LE(frame() - started, 8);  // the first 0.1 s wait
    EXPECT_TRUE(adapter->initializedGdpr());
    EXPECT_TRUE(log->Contains("Consent.InitGdpr Usercentrics.Instance.Initialize end from cache"));
    EXPECT_TRUE(log->Contains("Consent.InitGdpr end"));
    EXPECT_TRUE(log->Contains(
        "dataProcessor: ProcA , templateId: idA , status: True , version: 2.0 , isEssential: True"));
    ASSERT_NE(Usercentrics::sceneObject(), nullptr);
    EXPECT_EQ(Usercentrics::sceneObject()->transform().parent(), &facade->transform());
}

TEST_F(ConsentTest, ConsentLayerAnsweredLaterByATestCall) {
    Usercentrics::SetMustCollect(true);
    Usercentrics::SetLayerAnswer(std::nullopt);
    EXPECT_FALSE(RunGdpr(1));
    EXPECT_FALSE(adapter->initializedGdpr());
    ASSERT_TRUE(Usercentrics::AnswerFirstLayer({{"Treviclytics", true, "Treviclytics", "1", false}}));
    for (int i = 0; i < 20 && !ended; ++i) Step();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(adapter->GetConsentByTemplateIdOrName("Treviclytics"));
    EXPECT_TRUE(log->Contains("Consent.InitGdpr Usercentrics.Instance.Initialize end from UI"));
}

TEST_F(ConsentTest, ServiceErrorIsLoggedAndEndsWithoutConsent) {
    Usercentrics::SetInitializeError("settings id unknown");
    ASSERT_TRUE(RunGdpr());
    EXPECT_FALSE(adapter->initializedGdpr());
    EXPECT_EQ(log->Count(engine::LogType::Error, "settings id unknown"), 1);
    EXPECT_FALSE(adapter->GetConsentByTemplateIdOrName("Treviclytics"));
    EXPECT_FALSE(log->Contains("InitGdpr end"));
}

TEST_F(ConsentTest, MissingServiceObjectSkipsTheMove) {
    ended = false;
    adapter->StartRoutine(Wrap());
    engine::Destroy(Usercentrics::sceneObject());
    for (int i = 0; i < 60 && !ended; ++i) Step();
    EXPECT_TRUE(ended);
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

TEST_F(ConsentTest, FlagsAndUserIdComeFromTheService) {
    Usercentrics::SetControllerId("ctl-7");
    Usercentrics::SetUSPrivacyOptedOut(true);
    EXPECT_EQ(adapter->GetUserId(), "ctl-7");
    EXPECT_TRUE(adapter->GetCcpaFlag());
    EXPECT_FALSE(adapter->GetCoppaFlag());
    EXPECT_FALSE(adapter->GetAttFlag());
    EXPECT_TRUE(log->Contains("Consent.GetUserId result: ctl-7"));
    EXPECT_TRUE(log->Contains("Consent.GetCcpaFlag result: True"));
    EXPECT_TRUE(log->Contains("Consent.GetCoppaFlag result: False"));
}

TEST_F(ConsentTest, PrivacyHooksAreBoundToTheAdapter) {
    ASSERT_TRUE(Trevic::FuncPrivacyGdpr.IsSet());
    EXPECT_TRUE(Trevic::FuncPrivacyGetConsentByDpsTemplateIdOrName.IsSet());
    EXPECT_TRUE(Trevic::FuncPrivacyGetUserId.IsSet());
    EXPECT_TRUE(Trevic::FuncPrivacyGetCcpaFlag.IsSet());
    EXPECT_FALSE(Trevic::FuncPrivacyAtt.IsSet());
    engine::Destroy(adapter->gameObject());
    Step();
    EXPECT_FALSE(Trevic::FuncPrivacyGdpr.IsSet());
    EXPECT_FALSE(Trevic::FuncPrivacyGetConsentByDpsTemplateIdOrName.IsSet());
}

TEST_F(ConsentTest, EditorAnswersDefaultsAndLogsNothing) {
    settings.editor = true;
    Restart();
    Create();
    log->Clear();
    EXPECT_TRUE(adapter->GetConsentByTemplateIdOrName("x"));
    EXPECT_EQ(adapter->GetUserId(), "-1");
    EXPECT_FALSE(adapter->GetCcpaFlag());
    EXPECT_FALSE(adapter->GetCoppaFlag());
    EXPECT_TRUE(adapter->GetAttFlag());
    EXPECT_TRUE(RunGdpr(0.2));
    EXPECT_TRUE(log->Messages().empty());
}

}  // namespace
