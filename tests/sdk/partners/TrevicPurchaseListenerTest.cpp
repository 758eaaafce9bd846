// The purchase listener: reports from the plugin become the first-purchase
// and monetization events, once a session for the first; texts that are no
// JSON object; the token kept out of the log; the plugin's start on
// Android, off Android, without its class and when it throws.
#include "platform/engine/core/ObjectMessages.h"
#include "platform/partners/PurchasePlugin.h"
#include "sdk/partners/TrevicPurchaseListener.h"
#include "tests/sdk/partners/PartnerFixture.h"

namespace partner_tests {
namespace {

using engine::ObjectMessages;
using engine::partners::PurchasePlugin;
using Orv::TrevicSDK::Runtime::_Trevic::TrevicPurchaseListener;

constexpr const char* kName = "TrevicPurchaseListener";

class PurchaseListenerTest : public PartnerTest {
  protected:
    // Records what reaches the partners (after any restart of the engine).
    void Record() {
        Trevic::ActionsAnalyticsFirstPurchase.Add(
            [this](const std::string& id) { reports.push_back("first|" + id); });
        Trevic::ActionsAnalyticsCustomEventDictionary.Add(
            [this](const std::string& key, const TrevicParameters& map) {
                reports.push_back(key + "|" + map.dump());
            });
    }
    void Create() {
        if (!recording) Record();
        recording = true;
        listener = Add<TrevicPurchaseListener>(kName);
    }
    bool recording = false;
    // A message from the plugin, delivered in the next frame.
    void Deliver(const char* method, const std::string& text) {
        ObjectMessages::Send(kName, method, text);
        Step();
    }
    TrevicPurchaseListener* listener = nullptr;
    std::vector<std::string> reports;
};

TEST_F(PurchaseListenerTest, TheFirstSuccessOfEachSessionIsTheFirstPurchase) {
    Create();
    Deliver("OnPurchaseSuccess", R"({"productId":"gems_100"})");
    Deliver("OnPurchaseSuccess", R"({"productId":"gems_500"})");
    Trevic::ActionOnSessionRestart.Invoke();
    Deliver("OnPurchaseSuccess", R"({"productId":"gems_900"})");
    EXPECT_EQ(reports,
              (std::vector<std::string>{
                  "first|gems_100", R"(Trevic_Monetization:PurchaseSuccess|{"productId":"gems_100"})",
                  R"(Trevic_Monetization:PurchaseSuccess|{"productId":"gems_500"})", "first|gems_900",
                  R"(Trevic_Monetization:PurchaseSuccess|{"productId":"gems_900"})"}));
    EXPECT_TRUE(log->Contains(R"(TrevicPurchaseListener : Purchase Success: {"productId":"gems_100"})"));
}

TEST_F(PurchaseListenerTest, AFailureIsReportedWithItsMembers) {
    Create();
    Deliver("OnPurchaseFailure", R"({"productId":"gems_100","errorCode":6})");
    EXPECT_EQ(reports, std::vector<std::string>{
                           R"(Trevic_Monetization:PurchaseFailure|{"productId":"gems_100","errorCode":6})"});
    EXPECT_TRUE(
        log->Contains(R"(TrevicPurchaseListener : Purchase Failed: {"productId":"gems_100","errorCode":6})"));
    EXPECT_TRUE(listener->isFirstPurchase()) << "a failure is no purchase";
}

TEST_F(PurchaseListenerTest, ProductIdsThatAreMissingOrNoTextReachPartnersEmpty) {
    Create();
    struct Case {
        std::string text;
        std::string map;
        bool malformed;
    };
    // Nested far too deep to copy or print by recursion.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::vector<Case> cases = {
        {R"({"orderId":"o-1"})", R"({"orderId":"o-1"})", false},
        {R"({"productId":7})", R"({"productId":7})", false},
        {"not json at all", "{}", true},
        {"[1,2]", "{}", true},
        {R"("gems")", "{}", true},
        {"", "{}", true},
        {deep, "{}", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        reports.clear();
        log->Clear();
        Trevic::ActionOnSessionRestart.Invoke();
        Deliver("OnPurchaseSuccess", c.text);
        EXPECT_EQ(reports,
                  (std::vector<std::string>{"first|", "Trevic_Monetization:PurchaseSuccess|" + c.map}));
        EXPECT_EQ(log->CountOf(engine::LogType::Error), c.malformed ? 1 : 0);
        if (c.malformed) {
            EXPECT_EQ(log->Messages(engine::LogType::Error),
                      std::vector<std::string>{"TrevicPurchaseListener : Purchase Success text is not a JSON "
                                               "object of at most 32 levels; reported with no members"});
        }
    }
}

TEST_F(PurchaseListenerTest, TokensAndSignaturesStayOutOfTheLogButReachTheFacade) {
    Create();
    const std::string success =
        R"({"productId":"gems_100","purchaseToken":"tok-SECRET-1","receipt":{"signature":"sig-SECRET-2"}})";
    const std::string failure =
        R"({"purchaseToken":"tok-SECRET-3","signature":"sig-SECRET-4","errorCode":1})";
    Deliver("OnPurchaseSuccess", success);
    Deliver("OnPurchaseFailure", failure);
    EXPECT_TRUE(log->Contains(
        R"(TrevicPurchaseListener : Purchase Success: {"productId":"gems_100","purchaseToken":"<redacted>","receipt":{"signature":"<redacted>"}})"));
    EXPECT_TRUE(log->Contains(
        R"(TrevicPurchaseListener : Purchase Failed: {"purchaseToken":"<redacted>","signature":"<redacted>","errorCode":1})"));
    for (const auto& m : log->Messages()) EXPECT_EQ(m.find("SECRET"), std::string::npos) << m;
    EXPECT_EQ(reports.back(), "Trevic_Monetization:PurchaseFailure|" + failure);
    EXPECT_EQ(reports[1], "Trevic_Monetization:PurchaseSuccess|" + success);
}

TEST_F(PurchaseListenerTest, OffAndroidThePluginIsNeverContactedButMessagesAreHandled) {
    PurchasePlugin::Register();
    Create();
    Step();
    EXPECT_TRUE(PurchasePlugin::journal().empty());
    Deliver("OnPurchaseSuccess", R"({"productId":"p"})");
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(PurchaseListenerTest, TheRestartCallbackIsSkippedOnceTheListenerIsGone) {
    Create();
    Deliver("OnPurchaseSuccess", R"({"productId":"p"})");
    engine::Destroy(listener->gameObject());
    Step();
    Trevic::ActionOnSessionRestart.Invoke();  // would touch the destroyed listener
    reports.clear();
    log->Clear();
    Deliver("OnPurchaseSuccess", R"({"productId":"p"})");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(
        log->Messages(engine::LogType::Warning),
        std::vector<std::string>{
            "SendMessage: no object \"TrevicPurchaseListener\" has a handler \"OnPurchaseSuccess\"; the "
            "message is dropped"});
}

class PurchaseListenerOnAndroidTest : public PurchaseListenerTest {
  protected:
    PurchaseListenerOnAndroidTest() {
        settings.android = true;
        Restart();
        PurchasePlugin::Register();
    }
};

TEST_F(PurchaseListenerOnAndroidTest, StartHandsThePluginTheActivityAndItsReportsArrive) {
    Create();
    Step();
    EXPECT_EQ(PurchasePlugin::journal(),
              (std::vector<std::string>{"getInstance", "initializePlugin activity", "testEngineMessage"}));
    EXPECT_TRUE(listener->plugin());
    EXPECT_EQ(engine::android::AndroidBridge::OpenHandles(PurchasePlugin::kClassName), 0);
    EXPECT_TRUE(log->Contains("TrevicPurchaseListener : initializePlugin called"));
    EXPECT_TRUE(log->Contains("TrevicPurchaseListener : testEngineMessage requested"));
    EXPECT_TRUE(
        log->Contains("TrevicPurchaseListener : test message: test message from the purchase plugin"));
    PurchasePlugin::EmitSuccess(PurchasePlugin::SuccessText("gems_100"));
    PurchasePlugin::EmitFailure(PurchasePlugin::FailureText("gems_500", 3));
    Step();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0], "first|gems_100");
    EXPECT_EQ(reports[2].rfind("Trevic_Monetization:PurchaseFailure|", 0), 0u);
}

TEST_F(PurchaseListenerOnAndroidTest, AStartFailureIsLoggedByTheEngineAndNothingElseHappens) {
    struct Case {
        const char* name;
        std::function<void()> script;
        std::vector<std::string> journal;
    };
    const std::vector<Case> cases = {
        {"no class", [] { PurchasePlugin::Unregister(); }, {}},
        {"initializePlugin throws",
         [] { PurchasePlugin::SetInitializeThrows(true); },
         {"getInstance", "initializePlugin activity"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PurchasePlugin::Reset();
        PurchasePlugin::Register();
        c.script();
        log->Clear();
        Create();
        Step();
        EXPECT_EQ(PurchasePlugin::journal(), c.journal);
        EXPECT_EQ(log->CountOf(engine::LogType::Exception), 1);
        EXPECT_FALSE(log->Contains("initializePlugin called"));
        EXPECT_FALSE(PurchasePlugin::started());
        EXPECT_EQ(engine::android::AndroidBridge::OpenHandles(PurchasePlugin::kClassName), 0)
            << "the class handle is released";
        engine::Destroy(listener->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace partner_tests
