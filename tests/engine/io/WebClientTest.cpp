// Web requests against a local HTTPS server: what goes on the wire, one
// completion per outcome, certificate checks, kept-alive connections, the
// routine wait and shutdown.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/io/WebClient.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HttpsTestServer.h"

namespace {

using namespace std::chrono_literals;
using testing_support::HttpsTestServer;
using testing_support::ScriptedAnswer;

// Awaits an operation in a routine and records its result and the frame in which the routine went
// on.
class Waiter : public engine::MonoBehaviour {
  public:
    std::optional<engine::WebResult> result;
    // No frame has the number -1, so a routine that never resumed cannot match a real frame.
    long resumedFrame = -1;
    // The shared pointer is taken by value: it is copied into the coroutine's frame and keeps the
    // operation alive while the routine is suspended.
    engine::Routine Await(std::shared_ptr<engine::WebOperation> op) {
        const engine::WaitForWebRequest completion(op);
        co_await completion;
        result = op->result();
        resumedFrame = engine::Time::frameCount();
    }
};

class WebClientTest : public testing_support::EngineTest {
  protected:
    testing_support::TempDir certs;
    // Declared after `certs`, so it is destroyed first and its certificate folder outlives it.
    std::optional<HttpsTestServer> server;

    // The server has to exist before the client is configured, because the bundle and the port
    // come from it.
    WebClientTest() {
        server.emplace(certs.path());
        Client().SetCaBundle(server->caBundle());
        MapHosts(server->port());
    }
    // The client's kept-alive connections close first, so the server need not wait them out.
    ~WebClientTest() override { engine.reset(); }
    engine::WebClient& Client() { return engine->service<engine::WebClient>(); }
    // Connections to these names at port 8443 go to the local port instead, while the URL and the
    // Host header keep the name. The third name leads to the same server, so a request to it can
    // fail on the certificate's name alone.
    void MapHosts(int port) {
        Client().SetConnectTo({{HttpsTestServer::kApiHost, 8443, port},
                               {HttpsTestServer::kEventHost, 8443, port},
                               {"wrong.host.test", 8443, port}});
    }
    static engine::WebRequest Post(const std::string& path, int timeout = 10,
                                   const std::string& host = HttpsTestServer::kApiHost) {
        engine::WebRequest r;
        r.url = "https://" + host + ":8443" + path;
        r.body = R"({"a":"b"})";
        r.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
        r.timeoutSeconds = timeout;
        return r;
    }
    // Steps frames (with a little real time between them) until `done`, at most 15 s.
    template <class F>
    bool StepUntil(const F& done) {
        // The steady clock is used because a change of the system time cannot shorten or stretch
        // the limit.
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Steps frames until the operation ends. If it is still pending after the limit, the failure
    // is recorded and the test goes on with whatever result the operation holds.
    engine::WebResult Run(engine::WebRequest request) {
        auto op = Client().Send(std::move(request));
        EXPECT_TRUE(StepUntil([&] { return op->done(); }));
        return op->result();
    }
};

TEST_F(WebClientTest, SendsPathHostHeadersAndBodyAsGiven) {
    const auto result = Run(Post("/v1/newSession"));
    EXPECT_TRUE(result.completed()) << result.error;
    const auto journal = server->journal();
    // A single entry also shows that the request was not sent twice.
    ASSERT_EQ(journal.size(), 1u);
    const auto& served = journal.front();
    EXPECT_EQ(served.path, "/v1/newSession");
    EXPECT_EQ(served.host, "api.treviclytics.test:8443");
    EXPECT_EQ(served.header("Content-Type"), "application/json");
    EXPECT_EQ(served.header("Accept"), "application/json");
    // With "Expect: 100-continue" a client may hold back the body until the server agrees, so the
    // header must not go out.
    EXPECT_EQ(served.header("Expect"), "");
    EXPECT_EQ(served.body, R"({"a":"b"})");
}

TEST_F(WebClientTest, EachOutcomeCompletesOnce) {
    // `completed` means that an HTTP answer arrived, whatever its status: 404 and 500 complete,
    // with the body left empty. A connection cut mid-body or a stall ends without completion, and
    // status and body are then not compared.
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        int timeout;
        bool completed;
        long status;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"ok", {200, R"({"x":1})"}, 10, true, 200, R"({"x":1})"},
        {"created, empty body", {201, ""}, 10, true, 201, ""},
        {"client error: body unread", {404, "not here"}, 10, true, 404, ""},
        {"server error: body unread", {500, "boom"}, 10, true, 500, ""},
        {"closed mid-body", {200, R"({"long":"answer text"})", 0ms, false, true}, 10, false, 0, ""},
        {"stall past the time-out", {200, "{}", 0ms, true}, 1, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop variable is a reference into the vector, so the pointer difference is the
        // case's index: the first case gets /case/0. A path of its own keeps each scripted answer
        // apart.
        const std::string path = std::string("/case/") + std::to_string(&c - cases.data());
        server->Answer(path, c.answer);
        int calls = 0;
        engine::WebResult seen;
        auto op = Client().Send(Post(path, c.timeout), [&](const engine::WebResult& r) {
            ++calls;
            seen = r;
        });
        ASSERT_TRUE(StepUntil([&] { return op->done(); }));
        // The extra frames give a second, unwanted callback the chance to show up in the count.
        Steps(3);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(seen.completed(), c.completed) << seen.error;
        // An error text is present exactly when the request did not complete.
        EXPECT_EQ(!seen.error.empty(), !c.completed);
        if (c.completed) {
            EXPECT_EQ(seen.status, c.status);
            EXPECT_EQ(seen.body, c.body);
        }
        EXPECT_EQ(Client().inFlight(), 0u);
    }
}

TEST_F(WebClientTest, TimeOutCountsRealTimeAndNamesIt) {
    server->Answer("/stall", {200, "{}", 0ms, true});
    const auto started = std::chrono::steady_clock::now();
    const auto result = Run(Post("/stall", 1));
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_FALSE(result.completed());
    // The first letter is left out so that "Timed out" and "timed out" both match.
    EXPECT_NE(result.error.find("imed out"), std::string::npos) << result.error;
    // The lower bound leaves a little slack under the one-second time-out. The upper one is well
    // below the 15 s limit of StepUntil, so the request must have ended by its own time-out.
    EXPECT_GE(took, 900ms);
    EXPECT_LT(took, 8s);
}

TEST_F(WebClientTest, CertificateMustBeTrustedAndNameTheHost) {
    Client().SetCaBundle({});  // the system's bundle does not know the test authority
    EXPECT_FALSE(Run(Post("/v1/x")).completed());
    Client().SetCaBundle(server->caBundle());
    // The same request succeeds once the bundle is back, which puts the earlier failure down to
    // trust and not to the connection.
    EXPECT_TRUE(Run(Post("/v1/x")).completed());
    const auto wrongHost = Run(Post("/v1/x", 10, "wrong.host.test"));
    EXPECT_FALSE(wrongHost.completed());
    EXPECT_FALSE(wrongHost.error.empty());
}

TEST_F(WebClientTest, OnlyHttpsIsSpoken) {
    auto request = Post("/v1/x");
    // Host and port still match the mapping to the live server, so the scheme is what stops the
    // request, and the empty journal shows that none was served.
    request.url = "http://api.treviclytics.test:8443/v1/x";
    EXPECT_FALSE(Run(request).completed());
    EXPECT_TRUE(server->journal().empty());
}

TEST_F(WebClientTest, ClosedPortFailsWithTheTransportText) {
    // The port mapping stays in place, so the request goes to a port where nothing listens any
    // more.
    server->Stop();
    const auto result = Run(Post("/v1/x"));
    EXPECT_FALSE(result.completed());
    EXPECT_FALSE(result.error.empty());
}

TEST_F(WebClientTest, SecondRequestReusesTheConnection) {
    ASSERT_TRUE(Run(Post("/one")).completed());
    ASSERT_TRUE(Run(Post("/two")).completed());
    const auto journal = server->journal();
    ASSERT_EQ(journal.size(), 2u);
    // Each new TCP connection would normally come from another client port; the same port on both
    // entries means one connection served both.
    EXPECT_EQ(journal[0].clientPort, journal[1].clientPort);
}

TEST_F(WebClientTest, RoutineResumesInTheFrameTheRequestEnds) {
    auto* waiter = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
    Step();
    long callbackFrame = -1;
    // The callback notes its frame and the routine notes its own; equal numbers show that the
    // routine does not lag a frame behind.
    auto op = Client().Send(Post("/v1/x"), [&](const engine::WebResult&) { callbackFrame = frame(); });
    waiter->StartRoutine(waiter->Await(op));
    ASSERT_TRUE(StepUntil([&] { return waiter->result.has_value(); }));
    EXPECT_EQ(waiter->resumedFrame, callbackFrame);
    EXPECT_EQ(waiter->result->status, 200);
}

TEST_F(WebClientTest, AwaitingAFinishedRequestGoesOnAtOnce) {
    auto* waiter = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
    Step();
    auto op = Client().Send(Post("/v1/x"));
    ASSERT_TRUE(StepUntil([&] { return op->done(); }));
    // The operation is already done, so the routine has to run to its end inside this call: no
    // Step comes between it and the check.
    waiter->StartRoutine(waiter->Await(op));
    EXPECT_EQ(waiter->resumedFrame, frame());
}

TEST_F(WebClientTest, ThrowingCallbackIsLogged) {
    // The exception must not escape into the frame loop, and the operation still has to reach
    // done.
    auto op = Client().Send(Post("/v1/x"), [](const engine::WebResult&) { throw std::runtime_error("cb"); });
    ASSERT_TRUE(StepUntil([&] { return op->done(); }));
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 1);
}

TEST_F(WebClientTest, ShutdownAbortsAndCallsNothing) {
    server->Answer("/stall", {200, "{}", 0ms, true});
    int calls = 0;
    auto op = Client().Send(Post("/stall", 0), [&](const engine::WebResult&) { ++calls; });
    // Waits until the server has the request, so the shutdown interrupts a transfer that is really
    // under way.
    ASSERT_TRUE(StepUntil([&] { return !server->journal().empty(); }));
    engine.reset();
    EXPECT_EQ(calls, 0);
    // The test's shared pointer keeps the operation readable after the engine is gone; an aborted
    // request stays not done.
    EXPECT_FALSE(op->done());
}

TEST_F(WebClientTest, TraceNamesUrlOutcomeAndFrames) {
    engine::Trace::SetEnabled(true);
    server->Answer("/missing", {404, ""});
    Run(Post("/missing"));
    const auto lines = log->Messages(engine::LogType::Log);
    ASSERT_FALSE(lines.empty());
    const std::string& line = lines.back();
    // rfind with position 0 matches only at the start of the line. The expected text stops at the
    // bracket because the details after it can vary from run to run.
    EXPECT_EQ(line.rfind("trace: web POST https://api.treviclytics.test:8443/missing -> 404 (", 0), 0u)
        << line;
    // This is a piece of the request body, which must not appear in the trace.
    EXPECT_EQ(line.find("a\":\"b"), std::string::npos);
}

}  // namespace
