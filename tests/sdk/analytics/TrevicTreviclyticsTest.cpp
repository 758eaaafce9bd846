// The analytics client against a local HTTPS server: its states, the events
// each handler sends, consent, sessions across pauses, and remote values.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "platform/engine/io/Json.h"
#include "platform/engine/io/SystemInfo.h"
#include "platform/engine/io/WebClient.h"
#include "platform/partners/AdvertisingId.h"
#include "sdk/Trevic.h"
#include "sdk/analytics/TrevicTreviclytics.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HttpsTestServer.h"

namespace {

using namespace std::chrono_literals;
using namespace Orv::TrevicSDK::Runtime::_Treviclytics;
using Orv::TrevicSDK::Runtime::_Trevic::Trevic;
using Orv::TrevicSDK::Runtime::_Trevic::TrevicConfigObject;
using Orv::TrevicSDK::Runtime::_Trevic::TrevicParameters;
using testing_support::HttpsTestServer;
using testing_support::ScriptedAnswer;
using State = TrevicTreviclytics::State;

// The answer that opens a session by default. Its sequence number is a JSON number here, while the
// client sends it back as the string "12".
constexpr const char* kSession =
    R"({"gaid":"GA","buid":"BU","deid":"DE","geid":"GE","seid":"SE1","seno":12})";

// Wraps a routine so that a test can see when it has run to its end. The flag is set after the
// inner routine returns and has to be cleared before each new run.
class Starter : public engine::MonoBehaviour {
  public:
    bool ended = false;
    engine::Routine Run(engine::Routine inner) {
        co_await inner;
        ended = true;
    }
};

// Runs the analytics client against a server in the same process. Tests create the client, run its
// start routine, fire hooks of the facade and then read from the server's journal what was sent.
// The engine's clock is virtual but the network is real, so answers are awaited by stepping frames
// until a condition holds.
class ClientTest : public testing_support::EngineTest {
  protected:
    testing_support::TempDir certs;
    std::optional<HttpsTestServer> server;
    TrevicTreviclytics* client = nullptr;
    Starter* starter = nullptr;
    bool consent = true;

    ClientTest() {
        // The platform is set before the restart, so that the engine used by the tests begins with
        // it.
        settings.android = true;
        Restart();
        server.emplace(certs.path());
        auto& web = engine->service<engine::WebClient>();
        web.SetCaBundle(server->caBundle());
        // Both host names on port 8443 lead to the local server, whatever port it was given, and
        // the CA bundle lets its certificate be verified.
        web.SetConnectTo({{HttpsTestServer::kApiHost, 8443, server->port()},
                          {HttpsTestServer::kEventHost, 8443, server->port()}});
        TreviclyticsApi::SetDeployment({HttpsTestServer::kApiHost, HttpsTestServer::kEventHost});
        engine::partners::AdvertisingId::Register();
        server->Answer("/v1/newSession", {200, kSession});
        starter = engine::GameObject::Create("starter")->AddComponent<Starter>();
    }
    // Members of this class are destroyed before those of the base, which owns the engine.
    // Resetting the engine here ends its work while the server and the certificate folder still
    // exist.
    ~ClientTest() override { engine.reset(); }

    // Has to run before the client is created, because the client looks at the configuration as it
    // comes up and decides then whether to bind its hooks.
    void Configure(bool enabled) {
        auto config = std::make_shared<TrevicConfigObject>();
        config->treviclytics_isEnabled(enabled);
        config->treviclytics_gameId("game-7");
        Trevic::TrevicConfigObject = config;
    }
    void CreateClient(bool enabled = true) {
        Configure(enabled);
        client = engine::GameObject::Create("Client")->AddComponent<TrevicTreviclytics>();
        Step();
    }
    // The limit is in host time, since the server answers in real time while each step moves only
    // the virtual clock. The condition is checked before the first step, so one that already holds
    // costs no frame. The short sleep gives the server's thread time to work.
    template <class F>
    bool StepUntil(const F& done, std::chrono::seconds limit = 15s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Runs the start routine to its end.
    void Start() {
        // Consent is granted only to the client's own name; an empty optional compares unequal to
        // it and is refused. The member is read at the time of the call, so a test can change it
        // before starting.
        auto consentQuery = [this](const std::optional<std::string>& name) {
            return consent && name == std::string("Treviclytics");
        };
        starter->ended = false;
        starter->StartRoutine(starter->Run(client->InitializeAsync({}, consentQuery, {}, {}, {}, nullptr)));
        // A routine that never ends makes the assertion fail at the time limit instead of hanging
        // the run.
        ASSERT_TRUE(StepUntil([&] { return starter->ended; }));
    }
    void CreateAndStart() {
        CreateClient();
        Start();
    }
    std::vector<testing_support::ServedRequest> Requests(const std::string& path) {
        std::vector<testing_support::ServedRequest> out;
        for (auto& r : server->journal())
            if (r.path == path) out.push_back(r);
        return out;
    }
    // Waits until `count` custom events have arrived; their bodies.
    std::vector<engine::json::Value> Events(std::size_t count) {
        EXPECT_TRUE(StepUntil([&] { return Requests("/v1/customEvent").size() >= count; }));
        Steps(3);
        std::vector<engine::json::Value> out;
        for (auto& r : Requests("/v1/customEvent")) out.push_back(engine::json::Parse(r.body));
        return out;
    }
    // The event data travels as JSON text inside the JSON body, so it is parsed a second time.
    static engine::json::Value Data(const engine::json::Value& body) {
        return engine::json::Parse(body["event_data"].get<std::string>());
    }
    // Sessions are numbered in order of arrival, and an index without a request throws instead of
    // reading past the end.
    engine::json::Value SessionBody(std::size_t index = 0) {
        return engine::json::Parse(Requests("/v1/newSession").at(index).body);
    }
};

TEST_F(ClientTest, SwitchedOffStaysSilentAndWiresNothing) {
    CreateClient(false);
    EXPECT_EQ(client->state(), State::Silent);
    // The start hook stays unbound as well, so the facade has nothing to call for a client that is
    // switched off.
    EXPECT_FALSE(Trevic::Treviclytics::ActionAnalyticsInitTreviclyticsAsync.IsSet());
    EXPECT_EQ(Trevic::ActionsAnalyticsLevelStart.size(), 0u);
}

TEST_F(ClientTest, NoConfigurationIsAnErrorAndWiresNothing) {
    Trevic::TrevicConfigObject.reset();
    client = engine::GameObject::Create("Client")->AddComponent<TrevicTreviclytics>();
    EXPECT_EQ(log->CountOf(engine::LogType::Error), 1);
    EXPECT_FALSE(Trevic::Treviclytics::FunctionRemoteConfigsGet.IsSet());
    EXPECT_EQ(client->state(), State::Silent);
}

TEST_F(ClientTest, WiresEveryHookOnceBoundToItself) {
    CreateClient();
    EXPECT_TRUE(Trevic::Treviclytics::ActionAnalyticsInitTreviclyticsAsync.IsSet());
    EXPECT_TRUE(Trevic::Treviclytics::FunctionRemoteConfigsRefresh.IsSet());
    EXPECT_TRUE(Trevic::Treviclytics::ActionTreviclyticsOnAdDisplayFailMax.IsSet());
    EXPECT_TRUE(Trevic::ActionsAnalyticSessionTimeout.IsSet());
    // A size of one shows that the handler was added, and not added twice.
    EXPECT_EQ(Trevic::ActionsAnalyticsCustomEvent.size(), 1u);
    EXPECT_EQ(Trevic::ActionAnalyticsPerformance.size(), 1u);
    EXPECT_EQ(client->state(), State::Waiting);
    // The hooks refer to the client, so they must be released when it is destroyed, or a later
    // read of a remote value would reach a dead object.
    engine::Destroy(client->gameObject());
    Step();
    EXPECT_FALSE(Trevic::Treviclytics::FunctionRemoteConfigsGet.IsSet());
}

TEST_F(ClientTest, NothingIsSentOrLoggedBeforeTheSessionAnswer) {
    CreateClient();
    // Creation may log, so the log is emptied first and what remains can come only from the event.
    log->Clear();
    // The client is still waiting for its session, so the event leaves no trace, neither a request
    // nor a line in the log.
    Trevic::ActionsAnalyticsLevelStart.Invoke(3);
    Steps(5);
    EXPECT_TRUE(server->journal().empty());
    EXPECT_TRUE(log->Messages().empty());
}

TEST_F(ClientTest, FirstSessionOpensWithDeviceFactsAndActivates) {
    // The profile is copied, changed in three fields and set back before the start, because the
    // session request is what carries these facts.
    engine::DeviceProfile device = engine::SystemInfo::deviceProfile();
    device.deviceModel = "Pixel Test";
    device.systemMemorySize = 7680;
    device.installerName = "com.android.vending";
    engine::SystemInfo::SetDeviceProfile(device);
    CreateAndStart();
    EXPECT_EQ(client->state(), State::Active);
    EXPECT_EQ(client->seid(), "SE1");
    const auto body = SessionBody();
    EXPECT_EQ(body.size(), 29u);
    EXPECT_EQ(body["event_data"], R"({"appStatus":"first_open"})");
    EXPECT_EQ(body["game_id"], "game-7");
    EXPECT_EQ(body["platform"], "Android");
    EXPECT_EQ(body["device_model"], "Pixel Test");
    // The memory size is a number in the profile but a string in the request.
    EXPECT_EQ(body["system_memory_size"], "7680");
    EXPECT_EQ(body["installer_name"], "com.android.vending");
    EXPECT_EQ(body["device_unique_identifier"].get<std::string>().size(), 32u);
    EXPECT_TRUE(
        log->Contains("Client.InitializeAsync NewSession GaID: GA , BuID: BU , DeID: DE , GeID: GE , "
                      "SeID: SE1 , SeNo: 12"));
    EXPECT_TRUE(log->Contains("Client.InitializeAsync end"));
}

TEST_F(ClientTest, ConsentGatesTheIdentifiers) {
    struct Case {
        const char* name;
        bool consent;
        bool limited;
        bool throws;
        const char* trackingEnabled;
        bool hasAdvertisingId;
        bool hasDeviceIds;
    };
    // A limited user loses only the advertising id and the tracking flag. A failing service also
    // costs the id, but the flag stays "true" and the session still opens. Without consent the
    // device ids are withheld too, although the flag remains "true".
    const std::vector<Case> cases = {
        {"consent, not limited", true, false, false, "true", true, true},
        {"consent, limited", true, true, false, "false", false, true},
        {"consent, service failing", true, false, true, "true", false, true},
        {"no consent", false, false, false, "true", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The restart replaced the engine and its services, so the new web client has to be
        // pointed at the server again.
        engine->service<engine::WebClient>().SetCaBundle(server->caBundle());
        engine->service<engine::WebClient>().SetConnectTo(
            {{HttpsTestServer::kApiHost, 8443, server->port()}});
        TreviclyticsApi::SetDeployment({HttpsTestServer::kApiHost, HttpsTestServer::kEventHost});
        engine::partners::AdvertisingId::SetLimited(c.limited);
        engine::partners::AdvertisingId::SetThrows(c.throws);
        // The former starter went with the former engine.
        starter = engine::GameObject::Create("starter")->AddComponent<Starter>();
        consent = c.consent;
        // The server lives through the restarts and its journal keeps growing, so the count before
        // the start is the index of this round's request.
        const std::size_t before = Requests("/v1/newSession").size();
        CreateAndStart();
        const auto body = SessionBody(before);
        // The number of fields is the same in every case: an identifier that is withheld is not a
        // string, but its key is still sent.
        EXPECT_EQ(body.size(), 29u);
        EXPECT_EQ(body["advertising_tracking_enabled"], c.trackingEnabled);
        EXPECT_EQ(body["advertising_id"].is_string(), c.hasAdvertisingId);
        EXPECT_EQ(body["device_unique_identifier"].is_string(), c.hasDeviceIds);
        EXPECT_EQ(body["device_name"].is_string(), c.hasDeviceIds);
    }
}

TEST_F(ClientTest, HandlersSendTheirNamesAndParametersInOrder) {
    CreateAndStart();
    struct Case {
        std::function<void()> call;
        std::string name;
        // The key order is part of the expected text, because the strings are compared as they
        // are.
        std::string data;  // event_data with "time" replaced by T
    };
    const std::vector<Case> cases = {
        {[] { Trevic::ActionsAnalyticsLevelStart.Invoke(3); }, "Trevic_Progression:Level_Start",
         R"({"level":3,"time":T})"},
        {[] { Trevic::ActionsAnalyticsLevelComplete.Invoke(4); }, "Trevic_Progression:Level_Complete",
         R"({"level":4,"time":T})"},
        {[] { Trevic::ActionsAnalyticsLevelFail.Invoke(5); }, "Trevic_Progression:Level_Fail",
         R"({"level":5,"time":T})"},
        {[] { Trevic::ActionsAnalyticsMinutePlayed.Invoke(5); }, "Trevic_Progression:5_Min_Played",
         R"({"minutes":5,"time":T})"},
        {[] { Trevic::ActionsAnalyticsTutorialStart.Invoke("intro"); }, "Trevic_Progression:Tutorial_Start",
         R"({"tutorialName":"intro","time":T})"},
        {[] { Trevic::ActionsAnalyticsTutorialComplete.Invoke("intro"); },
         "Trevic_Progression:Tutorial_Complete", R"({"tutorialName":"intro","time":T})"},
        {[] { Trevic::ActionsAnalyticsFirstInterstitial.Invoke(); }, "Trevic_Progression:First_Inter",
         R"({"time":T})"},
        {[] { Trevic::ActionsAnalyticsFirstBanner.Invoke(); }, "Trevic_Progression:First_Banner",
         R"({"time":T})"},
        {[] { Trevic::ActionsAnalyticsFirstRewarded.Invoke("shop"); }, "Trevic_Progression:First_Rewarded",
         R"({"placement":"shop","time":T})"},
        {[] { Trevic::ActionsAnalyticsFirstPurchase.Invoke("gems"); }, "Trevic_Progression:First_Purchase",
         R"({"productId":"gems","time":T})"},
        {[] { Trevic::ActionsAnalyticsAreaUnlocked.Invoke("lab"); }, "Trevic_Progression:Area_Unlocked",
         R"({"areaName":"lab","time":T})"},
        {[] { Trevic::ActionsAnalyticsFeatureUnlocked.Invoke("farm"); },
         "Trevic_Progression:Feature_Unlocked", R"({"featureName":"farm","time":T})"},
        {[] { Trevic::ActionsAnalyticsCharacterUnlocked.Invoke("bot"); },
         "Trevic_Progression:Character_Unlocked", R"({"characterName":"bot","time":T})"},
        {[] {
             // The key is appended to the group's name, so it brings its own colon. Economy events
             // carry no time.
             Trevic::ActionsAnalyticsGameEconomyChanged.Invoke(":Earned_Soft_Currency", 20, "gem", "farm");
         },
         "Trevic_GameEconomy:Earned_Soft_Currency", R"({"amount":20,"type":"gem","where":"farm"})"},
        {[] { Trevic::ActionsAnalyticsCustomEvent.Invoke("Trevic_Custom:k", std::nanf("")); },
         "Trevic_Custom:k", R"({})"},
        {[] { Trevic::ActionsAnalyticsCustomEvent.Invoke("Trevic_Custom:k", 1.5f); }, "Trevic_Custom:k",
         R"({"value":1.5})"},
        {[] { Trevic::ActionsAnalyticsCustomEvent.Invoke("Trevic_Custom:k", 0.1f); }, "Trevic_Custom:k",
         R"({"value":0.1})"},
        {[] {
             // A metric without a value stays in the record as null and is not left out.
             Trevic::ActionAnalyticsPerformance.Invoke("Fps", "Level1_FPS",
                                                       {{{"fps", 60}}, {{"fps", nullptr}}});
         },
         "Trevic_Performance:Fps", R"({"TrackerName":"Level1_FPS","Values":[{"fps":60},{"fps":null}]})"},
        {[] {
             // The revenue event has one fixed name; the ad type appears only in its data.
             Trevic::Treviclytics::ActionTreviclyticsOnAdRevenueEarnedMax(
                 "Android", "REWARDED", "unit", "shop", 0.25, "exact", "net", "np", "dsp", "cr", "wf", "test",
                 120, {{"a", 5}});
         },
         "Trevic_Monetization:ad_revenue_max",
         R"({"platform":"Android","adType":"REWARDED","adUnitId":"unit","placement":"shop","revenue":0.25,)"
         R"("precision":"exact","network":"net","networkPlacement":"np","dspName":"dsp","creativeId":"cr",)"
         R"("waterfallName":"wf","testName":"test","latency":120,"latencyNetwork":{"a":5}})"},
        {[] {
             // Here the ad type becomes part of the event name, so INTER gives
             // INTER_Display:Success.
             Trevic::Treviclytics::ActionTreviclyticsOnAdDisplaySuccessMax(
                 "Android", "INTER", "u", "p", 1.0, "e", "n", "np", "d", "c", "w", "t", 1, {});
         },
         "Trevic_Monetization:INTER_Display:Success",
         R"({"platform":"Android","adType":"INTER","adUnitId":"u","placement":"p","revenue":1.0,)"
         R"("precision":"e","network":"n","networkPlacement":"np","dspName":"d","creativeId":"c",)"
         R"("waterfallName":"w","testName":"t","latency":1,"latencyNetwork":{}})"},
        {[] {
             // A failed display has no revenue, precision or latency per network, and carries the
             // error code and description instead.
             Trevic::Treviclytics::ActionTreviclyticsOnAdDisplayFailMax(
                 "Android", "BANNER", "u", "p", "n", "np", "d", "c", "w", "t", 9, "E1", "no fill");
         },
         "Trevic_Monetization:BANNER_Display:Failed",
         R"({"platform":"Android","adType":"BANNER","adUnitId":"u","placement":"p","network":"n",)"
         R"("networkPlacement":"np","dspName":"d","creativeId":"c","waterfallName":"w","testName":"t",)"
         R"("latency":9,"errorCode":"E1","errorDescription":"no fill"})"},
    };
    // The cases share one session, and each waits for its own event before the next is fired, so
    // event i belongs to case i. Among the custom events, NaN gives an empty object, and the float
    // 0.1 must arrive as 0.1 and not as its longer double form.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        c.call();
        const auto events = Events(i + 1);
        // The exact size catches a handler that sends twice.
        ASSERT_EQ(events.size(), i + 1);
        const auto& body = events[i];
        EXPECT_EQ(body["event_name"], c.name);
        EXPECT_EQ(body["gaid"], "GA");
        EXPECT_EQ(body["seid"], "SE1");
        std::string data = body["event_data"].get<std::string>();
        const auto at = data.find("\"time\":");
        if (at != std::string::npos) {
            // The offset of 7 is the length of "time": with its quotes and colon. The digits up to
            // the next other character become T, so "time":1234} turns into "time":T}. A time sent
            // as a string would not match.
            const auto end = data.find_first_not_of("0123456789", at + 7);
            data.replace(at + 7, end - (at + 7), "T");
        }
        EXPECT_EQ(data, c.data);
    }
}

TEST_F(ClientTest, AttributionTakesJsonOrPlainText) {
    CreateAndStart();
    Trevic::Treviclytics::ActionTreviclyticsOnAttributionChangedAppsflyer("k", R"({"media_source":"x"})",
                                                                          "onConversionDataSuccess");
    Trevic::Treviclytics::ActionTreviclyticsOnAttributionChangedAppsflyer("k", "network error",
                                                                          "onConversionDataFail");
    // The two requests may arrive in either order, so the test waits for both and sorts the data
    // before comparing.
    ASSERT_TRUE(StepUntil([&] { return Requests("/v1/handleAttribution").size() >= 2; }));
    const auto requests = Requests("/v1/handleAttribution");
    std::vector<std::string> data;
    for (const auto& r : requests)
        data.push_back(engine::json::Parse(r.body)["event_data"].get<std::string>());
    std::sort(data.begin(), data.end());
    // Both texts agree up to the value, where a quote sorts before a brace. The plain text
    // therefore comes first, kept as a string, while valid JSON is embedded as an object.
    EXPECT_EQ(data[0], R"({"value":"network error","type":"onConversionDataFail"})");
    EXPECT_EQ(data[1], R"({"value":{"media_source":"x"},"type":"onConversionDataSuccess"})");
    // Either request will do here, as attribution bodies of both kinds leave out these two fields.
    const auto body = engine::json::Parse(requests[0].body);
    EXPECT_FALSE(body.contains("geid"));
    EXPECT_FALSE(body.contains("seno"));
}

TEST_F(ClientTest, PauseHoldsAtOnceAndResumeFollowsASecondLater) {
    CreateAndStart();
    Trevic::ActionsAnalyticsOnPauseStateChange.Invoke(true);
    auto events = Events(1);
    EXPECT_EQ(events[0]["event_name"], "Trevic_App:Session_Hold");
    // The hold event names the session that is being paused.
    EXPECT_EQ(Data(events[0])["sessionId"], "SE1");
    Trevic::ActionsAnalyticsOnPauseStateChange.Invoke(false);
    Steps(50);  // 0.83 s of unscaled time
    // Only the hold has arrived so far; the resume event waits for a full second, and the next
    // call steps on until it comes.
    EXPECT_EQ(Requests("/v1/customEvent").size(), 1u);
    events = Events(2);
    EXPECT_EQ(events[1]["event_name"], "Trevic_App:Session_Resume");
}

TEST_F(ClientTest, TimeoutRestartReopensAndRunsTheRestartHooks) {
    CreateAndStart();
    int restarts = 0;
    Trevic::ActionOnSessionRestart.Add([&] { ++restarts; });
    // The new answer has to be in place before the timeout, since the restart asks the same path
    // again.
    server->Answer("/v1/newSession", {200, R"({"gaid":"GA2","seid":"SE2","seno":13})"});
    Trevic::ActionsAnalyticSessionTimeout();
    Steps(6);  // 0.1 s: not yet sent
    EXPECT_EQ(Requests("/v1/newSession").size(), 1u);
    // The hooks run after the new session has been answered, which is why the ids below can be
    // read at once.
    ASSERT_TRUE(StepUntil([&] { return restarts == 1; }));
    // A session opened by a timeout reports itself as reopened, unlike the first one of a run.
    EXPECT_EQ(SessionBody(1)["event_data"], R"({"appStatus":"re_open"})");
    EXPECT_EQ(client->seid(), "SE2");
    EXPECT_EQ(client->seno(), 13);
}

TEST_F(ClientTest, FailedSessionSilencesTheRun) {
    // Set before the start, so the very first session request fails.
    server->Answer("/v1/newSession", {500, ""});
    CreateAndStart();
    EXPECT_EQ(client->state(), State::Failed);
    EXPECT_TRUE(log->Contains("Client.InitializeAsync NewSession GaID: Error: HTTP 500"));
    Trevic::ActionsAnalyticsLevelStart.Invoke(1);
    Trevic::ActionsAnalyticSessionTimeout();
    starter->ended = false;
    // The refresh is still bound after the failure. It must end without a request, so that a
    // caller awaiting it is not left hanging.
    starter->StartRoutine(starter->Run(Trevic::Treviclytics::FunctionRemoteConfigsRefresh()));
    Steps(60);
    EXPECT_TRUE(starter->ended);
    // The failed session request remains the only one: neither the event, the timeout nor the
    // refresh reached the server.
    EXPECT_EQ(server->journal().size(), 1u);
}

TEST_F(ClientTest, RemoteValuesAroundAFetch) {
    // The values are chosen for their types: 5000000000 does not fit 32 bits, -2 does not fit an
    // unsigned type, 0.5 is no whole number, and null is present but empty.
    server->Answer(
        "/v1/handleRemoteConfig",
        {200, R"({"t":true,"exid":"E","exidx":"X","rc":{"text":"hello","whole":7,"big":5000000000,)"
              R"("neg":-2,"frac":0.5,"flag":true,"none":null}})"});
    CreateAndStart();
    Trevic& facade = Trevic::Instance();
    // Before the first fetch every read falls back to the default that the caller passed.
    EXPECT_EQ(facade.REMOTECONFIG_Get<std::optional<std::string>>("text", "value"), "value");
    EXPECT_EQ(facade.REMOTECONFIG_Get<int>("whole", -1), -1);
    starter->ended = false;
    starter->StartRoutine(starter->Run(Trevic::Treviclytics::FunctionRemoteConfigsRefresh()));
    ASSERT_TRUE(StepUntil([&] { return starter->ended; }));
    const auto body = engine::json::Parse(Requests("/v1/handleRemoteConfig").at(0).body);
    // The sequence number came as the number 12 and goes out as text.
    EXPECT_EQ(body["seno"], "12");
    EXPECT_EQ(body["geid"], "GE");
    EXPECT_TRUE(log->Contains("Client.RefreshRemoteConfigs success T: True , ExID: E , ExIDX: X , Rc: "));

    using Text = std::optional<std::string>;
    EXPECT_EQ(facade.REMOTECONFIG_Get<Text>("text", "value"), "hello");
    EXPECT_EQ(facade.REMOTECONFIG_Get<Text>("missing", "value"), "value");
    // A null that was sent counts as a value and gives an empty optional, whereas a missing key
    // gives the default.
    EXPECT_EQ(facade.REMOTECONFIG_Get<Text>("none", "value"), std::nullopt);
    // Numbers are not turned into text, nor text into numbers; a mismatch of types gives the
    // default.
    EXPECT_EQ(facade.REMOTECONFIG_Get<Text>("whole", "value"), "value");
    EXPECT_EQ(facade.REMOTECONFIG_Get<int>("text", -1), -1);
    EXPECT_EQ(facade.REMOTECONFIG_Get<int>("whole", -1), 7);
    EXPECT_EQ(facade.REMOTECONFIG_Get<unsigned>("whole", 0u), 7u);
    EXPECT_EQ(facade.REMOTECONFIG_Get<std::uint8_t>("whole", std::uint8_t{1}), 7);
    // 5000000000 is above the int limit of 2147483647, so the default is returned rather than a
    // truncated number. The 64-bit read below gets the full value.
    EXPECT_EQ(facade.REMOTECONFIG_Get<int>("big", -1), -1);
    EXPECT_EQ(facade.REMOTECONFIG_Get<std::int64_t>("big", -1), 5000000000);
    // A negative value would wrap around in an unsigned type, so the default 3 is returned.
    EXPECT_EQ(facade.REMOTECONFIG_Get<unsigned>("neg", 3u), 3u);
    EXPECT_EQ(facade.REMOTECONFIG_Get<int>("neg", 0), -2);
    // A fraction is not rounded to fit an int.
    EXPECT_EQ(facade.REMOTECONFIG_Get<int>("frac", 9), 9);
    EXPECT_DOUBLE_EQ(facade.REMOTECONFIG_Get<double>("frac", 0), 0.5);
    // A whole number is accepted where a float is asked for, as nothing is lost.
    EXPECT_FLOAT_EQ(facade.REMOTECONFIG_Get<float>("whole", 0), 7.0f);
    EXPECT_TRUE(facade.REMOTECONFIG_Get<bool>("flag", false));
    // A nonzero number converted to bool would be true, so false shows that it was refused and the
    // default used.
    EXPECT_FALSE(facade.REMOTECONFIG_Get<bool>("whole", false));
}

TEST_F(ClientTest, FailedFetchKeepsDefaults) {
    server->Answer("/v1/handleRemoteConfig", {404, ""});
    CreateAndStart();
    starter->ended = false;
    starter->StartRoutine(starter->Run(Trevic::Treviclytics::FunctionRemoteConfigsRefresh()));
    // The routine ends on an HTTP error as well; the failure shows only in the log and in the
    // defaults.
    ASSERT_TRUE(StepUntil([&] { return starter->ended; }));
    EXPECT_TRUE(log->Contains("Client.RefreshRemoteConfigs error error: HTTP 404"));
    EXPECT_EQ(Trevic::Instance().REMOTECONFIG_Get<std::optional<std::string>>("k", "value"), "value");
}

TEST_F(ClientTest, WithoutTheGetterEveryReadIsItsDefault) {
    // No client has been created here, so the getter is unbound and the facade has to answer by
    // itself.
    EXPECT_EQ(Trevic::Instance().REMOTECONFIG_Get<std::optional<std::string>>("k", "value"), "value");
    EXPECT_EQ(Trevic::Instance().REMOTECONFIG_Get<int>("k", 4), 4);
}

TEST_F(ClientTest, InitializeIsNotSupported) {
    CreateClient();
    // This client starts only through its asynchronous routine, and the synchronous call throws
    // instead of doing nothing silently.
    EXPECT_THROW(client->Initialize({}, {}, {}, {}, {}, nullptr), std::logic_error);
    EXPECT_EQ(client->DpsTemplateIdOrName(), "Treviclytics");
}

}  // namespace
