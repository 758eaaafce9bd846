// The analytics service's requests against a local HTTPS server: where each
// goes, its headers, and exactly one callback (and its log line) per outcome.
#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <optional>
#include <thread>

#include "platform/engine/io/WebClient.h"
#include "sdk/analytics/TreviclyticsApi.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HttpsTestServer.h"

namespace {

using namespace std::chrono_literals;
using namespace Orv::TrevicSDK::Runtime::_Treviclytics;
using testing_support::HttpsTestServer;
using testing_support::ScriptedAnswer;

// RunToEnd starts one Run at a time on this component and polls ended to learn when the inner
// routine has finished.
class Host : public engine::MonoBehaviour {
  public:
    bool ended = false;
    engine::Routine Run(engine::Routine inner) {
        co_await inner;
        ended = true;
    }
};

class TreviclyticsApiTest : public testing_support::EngineTest {
  protected:
    // Declared before server so that it is destroyed after it: the server is built from this
    // directory's path.
    testing_support::TempDir certs;
    std::optional<HttpsTestServer> server;
    Host* host = nullptr;
    int successes = 0;
    int errors = 0;
    // Two levels of optional: the outer one is empty until the error callback has run, the inner
    // one is empty when the response carried no text.
    std::optional<TreviclyticsText> error;  // the error callback's text

    TreviclyticsApiTest() {
        server.emplace(certs.path());
        auto& client = engine->service<engine::WebClient>();
        client.SetCaBundle(server->caBundle());
        // Requests keep their real host name and port 8443, and only the connection is redirected
        // to the port the local server listens on. Both names lead to the same server, so the
        // journal has to tell them apart by host.
        client.SetConnectTo({{HttpsTestServer::kApiHost, 8443, server->port()},
                             {HttpsTestServer::kEventHost, 8443, server->port()}});
        // Set again for every test, since a test may replace it, as the one with an empty event
        // host does.
        TreviclyticsApi::SetDeployment({HttpsTestServer::kApiHost, HttpsTestServer::kEventHost});
        host = engine::GameObject::Create("host")->AddComponent<Host>();
        Step();
    }
    // This body runs before the members are destroyed, so the engine goes while the server, the
    // counters and the error text that its callbacks write to still exist.
    ~TreviclyticsApiTest() override { engine.reset(); }

    // The callback keeps the raw pointer, so out must outlive the routine. Null means that the
    // answer is only counted.
    template <class T>
    TreviclyticsApi::Success<T> CountSuccess(std::optional<T>* out = nullptr) {
        return [this, out](const T& r) {
            ++successes;
            if (out) *out = r;
        };
    }
    TreviclyticsApi::Failure CountError() {
        return [this](const TreviclyticsResponse& r) {
            ++errors;
            error = r.Error;
        };
    }
    // Runs the routine to its end (at most 15 s of real time).
    void RunToEnd(engine::Routine routine) {
        // The same host serves several runs in one test, and a flag left from the previous run
        // would end the loop at once.
        host->ended = false;
        host->StartRoutine(host->Run(std::move(routine)));
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!host->ended && std::chrono::steady_clock::now() < deadline) {
            // Routines advance only as the engine steps, while the server answers in real time,
            // hence a short sleep between steps.
            Step();
            std::this_thread::sleep_for(1ms);
        }
        // A failed ASSERT returns from this helper only; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(host->ended);
        // Further steps after the end give a surplus second callback the chance to show up in the
        // counters.
        Steps(2);
    }
    engine::Routine CustomEvent() {
        return TreviclyticsApi::CustomEvent("g", "s", "Trevic_Custom:e", {{"k", 1}},
                                            CountSuccess<TreviclyticsResponseCustomEvent>(), CountError());
    }
};

TEST_F(TreviclyticsApiTest, EachRequestGoesToItsHostAndPathWithJsonHeaders) {
    std::optional<TreviclyticsResponseNewSession> session;
    RunToEnd(TreviclyticsApi::NewSession(
        "game", "Android", "1", "c", "p", "id", "guid", "e", "uid", true, std::nullopt, std::nullopt,
        "English", "m", "n", "os", 1, 2, 3, "pt", "gd", "Vulkan", "gv", "gver", 4, false, 5, true,
        CountSuccess<TreviclyticsResponseNewSession>(&session), CountError()));
    RunToEnd(TreviclyticsApi::HandleRemoteConfig("g", "b", "d", "ge", "s", 1, "Android", "1",
                                                 CountSuccess<TreviclyticsResponseHandleRemoteConfig>(),
                                                 CountError()));
    RunToEnd(TreviclyticsApi::HandleAttribution("g", "b", "d", "s", {{"type", "t"}},
                                                CountSuccess<TreviclyticsResponseHandleAttribution>(),
                                                CountError()));
    RunToEnd(CustomEvent());
    // No answer is scripted here, so the four successes rest on the server's default answer being
    // one that decodes.
    EXPECT_EQ(successes, 4);
    EXPECT_EQ(errors, 0);
    const auto journal = server->journal();
    // Must stop the test on a mismatch, because the loop below indexes expected by the journal's
    // size.
    ASSERT_EQ(journal.size(), 4u);
    // Order matters: each RunToEnd finishes before the next starts, so the journal follows the
    // calls. Only the custom event goes to the event host, and the port is the one in the URL, not
    // the server's local one.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"/v1/newSession", "api.treviclytics.test:8443"},
        {"/v1/handleRemoteConfig", "api.treviclytics.test:8443"},
        {"/v1/handleAttribution", "api.treviclytics.test:8443"},
        {"/v1/customEvent", "events.treviclytics.test:8443"},
    };
    for (std::size_t i = 0; i < journal.size(); ++i) {
        SCOPED_TRACE(journal[i].path);
        EXPECT_EQ(journal[i].path, expected[i].first);
        EXPECT_EQ(journal[i].host, expected[i].second);
        EXPECT_EQ(journal[i].header("Content-Type"), "application/json");
        EXPECT_EQ(journal[i].header("Accept"), "application/json");
    }
    EXPECT_EQ(journal[3].body, TreviclyticsApi::CustomEventBody("g", "s", "Trevic_Custom:e", {{"k", 1}}));
}

TEST_F(TreviclyticsApiTest, SessionAnswerIsDecoded) {
    // The names differ from the fields in letter case, and one member is unknown; neither may
    // spoil the decoding.
    server->Answer("/v1/newSession", {200, R"({"GaID":"ga","seid":"se","SeNo":12,"unknown":1})"});
    std::optional<TreviclyticsResponseNewSession> session;
    RunToEnd(TreviclyticsApi::NewSession(
        "game", "Android", "1", "c", "p", "id", "guid", "e", "uid", true, std::nullopt, std::nullopt,
        "English", "m", "n", "os", 1, 2, 3, "pt", "gd", "Vulkan", "gv", "gver", 4, false, 5, true,
        CountSuccess<TreviclyticsResponseNewSession>(&session), CountError()));
    ASSERT_TRUE(session.has_value());
    EXPECT_EQ(session->GaID, "ga");
    EXPECT_EQ(session->SeID, "se");
    EXPECT_EQ(session->SeNo, 12);
}

TEST_F(TreviclyticsApiTest, OneCallbackAndOneInfoLinePerOutcome) {
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        bool success;
        std::string errorStart;  // the error text's beginning ("" for the transport's own)
    };
    // The status is judged before the body: 503 with an empty body reports the status, not the
    // emptiness. With 200, an error member in the body still counts as a success. The last row
    // announces a body and breaks off, so its text comes from the transport and is not fixed here.
    const std::vector<Case> cases = {
        {"ok", {200, R"({})"}, true, ""},
        {"ok with an error member", {200, R"({"error":"late"})"}, true, ""},
        {"not found", {404, R"({"error":"x"})"}, false, "HTTP 404"},
        {"server error", {503, ""}, false, "HTTP 503"},
        {"empty body", {200, ""}, false, "the answer is empty"},
        {"not JSON", {200, "<html>"}, false, "the answer is not JSON"},
        {"no object", {200, "[1]"}, false, "the answer is not a JSON object"},
        {"closed mid-body", {200, R"({"error":"a long enough text"})", 0ms, false, true}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->Answer("/v1/customEvent", c.answer);
        // All rows share one fixture, so counters, text and log are cleared or an earlier row's
        // outcome would be counted again.
        successes = errors = 0;
        error.reset();
        log->Clear();
        RunToEnd(CustomEvent());
        EXPECT_EQ(successes + errors, 1);
        EXPECT_EQ(successes, c.success ? 1 : 0);
        if (c.success) {
            EXPECT_EQ(log->CountOf(engine::LogType::Log), 0);
            continue;
        }
        ASSERT_TRUE(error.has_value() && error->has_value());
        const std::string text = **error;
        // rfind with position 0 tests for a prefix. An empty errorStart matches every text, which
        // is why the next check asks for a non-empty one.
        EXPECT_EQ(text.rfind(c.errorStart, 0), 0u) << text;
        EXPECT_FALSE(text.empty());
        // Comparing the whole list demands exactly one line, equal to the text the callback
        // received.
        EXPECT_EQ(log->Messages(engine::LogType::Log), std::vector<std::string>{text});
    }
}

TEST_F(TreviclyticsApiTest, StallPastTheTimeOutFails) {
    // The fourth value makes the server stall. The final argument of HttpPost, 1, is the time-out,
    // which has to fire well within the 15 s that RunToEnd allows.
    server->Answer("/slow", {200, "{}", 0ms, true});
    RunToEnd(TreviclyticsApi::HttpPost<TreviclyticsResponseCustomEvent>(
        TreviclyticsApi::Url(HttpsTestServer::kApiHost, "/slow"), "{}",
        CountSuccess<TreviclyticsResponseCustomEvent>(), CountError(), 1));
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(errors, 1);
}

TEST_F(TreviclyticsApiTest, EmptyHostFailsThroughTheErrorCallback) {
    // Only the event host is emptied, which is the one CustomEvent uses. Url gives an empty text
    // for it, so the failure must reach the callback without any request arriving at the server.
    TreviclyticsApi::SetDeployment({HttpsTestServer::kApiHost, ""});
    RunToEnd(CustomEvent());
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(server->journal().empty());
}

TEST_F(TreviclyticsApiTest, ThrowingCallbackIsLoggedAndTheRoutineEnds) {
    // The exception is logged once and is not turned into a call of the error callback, so a
    // request never reports both outcomes. RunToEnd itself checks that the routine still ends.
    RunToEnd(TreviclyticsApi::CustomEvent(
        "g", "s", "e", nullptr,
        [](const TreviclyticsResponseCustomEvent&) { throw std::runtime_error("cb"); }, CountError()));
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 1);
    EXPECT_EQ(errors, 0);
}

}  // namespace
