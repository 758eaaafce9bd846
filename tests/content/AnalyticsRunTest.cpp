// Runs of `play` with the analytics client switched on: a service that cannot
// be reached, a local test service, and a run killed while its first request
// is pending.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "apps/play/Runner.h"
#include "platform/engine/io/Json.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HttpsTestServer.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn below, so the spawned
// player inherits this process's environment.
extern char** environ;

namespace {

using namespace std::chrono_literals;
using testing_support::HttpsTestServer;
using testing_support::TempDir;

constexpr const char* kSession = R"({"gaid":"GA","buid":"BU","deid":"DE","geid":"GE","seid":"SE","seno":1})";

// A settings file that switches the client on and points it at `port`.
std::filesystem::path WriteSettings(const std::filesystem::path& folder, int port,
                                    const std::filesystem::path& caBundle) {
    // Each key is a host with port 8443 and each value is the local port to use for it. The client
    // keeps asking for the 8443 address, which is why the trace lines expected below show 8443 and
    // not `port`.
    engine::json::Value connect = engine::json::Value::object();
    connect[std::string(HttpsTestServer::kApiHost) + ":8443"] = port;
    connect[std::string(HttpsTestServer::kEventHost) + ":8443"] = port;
    const engine::json::Value settings = {
        {"treviclytics_isEnabled", true},
        {"treviclytics_gameId", "game-1"},
        {"deployment",
         {{"apiHost", HttpsTestServer::kApiHost},
          {"eventHost", HttpsTestServer::kEventHost},
          {"connectTo", connect},
          {"caBundle", caBundle.string()}}},
    };
    const auto file = folder / "settings.json";
    std::ofstream(file) << settings.dump();
    return file;
}

play::Options RunOptions(const std::filesystem::path& data, const std::filesystem::path& settings,
                         double seconds) {
    play::Options o;
    o.seconds = seconds;
    o.dataDir = data;
    o.sdkSettings = settings;
    // The tests search the output for lines that begin with "trace:", so tracing has to be on.
    o.trace = true;
    return o;
}

std::string SummaryOf(const std::string& output) {
    // The last match counts. Output without a summary gives an empty string, and then a search for
    // a field that must be present fails.
    const auto at = output.rfind("summary:");
    return at == std::string::npos ? "" : output.substr(at);
}

TEST(AnalyticsRun, UnreachableServiceFailsTheSessionAndTheGameGoesOn) {
    TempDir data, certs;
    // The port is read while the server lives and used after its destructor has run, so nothing of
    // this test listens there during the run.
    int closedPort = 0;
    {
        HttpsTestServer server(certs.path());
        closedPort = server.port();
    }
    const auto settings = WriteSettings(certs.path(), closedPort, certs.path() / "test-ca.pem");
    std::ostringstream out;
    ASSERT_EQ(play::Run(RunOptions(data.path(), settings, 9), out), 0);
    const std::string output = out.str();
    EXPECT_NE(output.find("TrevicTreviclytics.InitializeAsync NewSession GaID: Error: "), std::string::npos)
        << output;
    EXPECT_NE(output.find("trace: web POST https://api.treviclytics.test:8443/v1/newSession -> "),
              std::string::npos);
    const std::string summary = SummaryOf(output);
    EXPECT_EQ(summary.find(" scene=0 "), std::string::npos) << "the game went on: " << summary;
    EXPECT_NE(summary.find(" analytics=failed "), std::string::npos) << summary;
}

TEST(AnalyticsRun, AgainstTheTestServiceTheClientIsActive) {
    TempDir data, certs;
    HttpsTestServer server(certs.path());
    server.Answer("/v1/newSession", {200, kSession});
    const auto settings = WriteSettings(certs.path(), server.port(), server.caBundle());
    std::ostringstream out;
    ASSERT_EQ(play::Run(RunOptions(data.path(), settings, 9), out), 0);
    const std::string output = out.str();
    const std::string summary = SummaryOf(output);
    EXPECT_NE(summary.find(" analytics=active "), std::string::npos) << output;
    // No space closes this pattern, unlike the one above, so a playtime with a fraction such as
    // 9.0 matches too.
    EXPECT_NE(summary.find(" playtime=9"), std::string::npos) << summary;
    EXPECT_NE(output.find("trace: web POST https://api.treviclytics.test:8443/v1/newSession -> 200 ("),
              std::string::npos);
    EXPECT_EQ(output.find("game-1"), std::string::npos) << "no body goes to the log's trace";
    const auto journal = server.journal();
    // Guards the two indexes below. Further requests may follow, but these two have to come first
    // and in this order.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0].path, "/v1/newSession");
    EXPECT_EQ(journal[1].path, "/v1/handleRemoteConfig");
}

TEST(AnalyticsRun, KilledWhileTheSessionIsPendingKeepsTheStoredTotal) {
    TempDir data, certs;
    // The optional lets the test stop this server halfway through, with reset(), while its folders
    // stay in use.
    std::optional<HttpsTestServer> server(std::in_place, certs.path());
    server->Answer("/v1/newSession", {200, kSession, 0ms, true});  // held until the server stops
    const auto settings = WriteSettings(certs.path(), server->port(), server->caBundle());

    const std::string dataDir = data.path().string();
    const std::string settingsFile = settings.string();
    // The frame count has to outlast the wait for the request and the sleep after it. A player
    // that finished by itself would make WIFSIGNALED false.
    std::vector<std::string> args = {OVREL_PLAY_BINARY, "--frames",       "2000000",   "--data-dir",
                                     dataDir.c_str(),   "--sdk-settings", settingsFile};
    std::vector<char*> argv;
    // The pointers refer to characters owned by `args`, so `args` must stay unchanged and alive
    // until posix_spawn returns. The list has to end with a null pointer.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends the child's standard output to /dev/null, which keeps it out of the test's own output.
    // Standard error is left as it is.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, OVREL_PLAY_BINARY, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The result is kept and asserted after waitpid. An ASSERT here would leave the function with
    // the child still running.
    const bool requested = server->WaitForRequests(1, 60s);
    // Some minutes of play time pass on the virtual clock while the request is held.
    std::this_thread::sleep_for(500ms);
    kill(pid, SIGKILL);
    int status = 0;
    // Reaps the child. Once this returns the player is gone, so prefs.json has no writer while it
    // is read.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(requested);
    EXPECT_TRUE(WIFSIGNALED(status));

    std::ifstream in(data.path() / "prefs.json");
    std::stringstream text;
    text << in.rdbuf();
    engine::json::Value prefs;
    // A file that the kill left half written would fail to parse here.
    ASSERT_NO_THROW(prefs = engine::json::Parse(text.str())) << text.str();
    ASSERT_TRUE(prefs.dump().find("TrevicTotalPlayTime") != std::string::npos) << text.str();

    // The next run opens a first session again and sends nothing of the last one.
    server.reset();
    HttpsTestServer next(certs.path());
    next.Answer("/v1/newSession", {200, kSession});
    // Overwrites the same settings.json with the new server's port, while the data folder keeps
    // what the killed run stored.
    const auto nextSettings = WriteSettings(certs.path(), next.port(), next.caBundle());
    std::ostringstream out;
    ASSERT_EQ(play::Run(RunOptions(data.path(), nextSettings, 6), out), 0);
    const auto journal = next.journal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal[0].path, "/v1/newSession");
    // The member is a string that itself holds JSON text, so spacing and key order count in the
    // comparison.
    EXPECT_EQ(engine::json::Parse(journal[0].body)["event_data"], R"({"appStatus":"first_open"})");
    // Starts at 1 because entry 0 is the session request checked above; a second one would be a
    // repeat.
    for (std::size_t i = 1; i < journal.size(); ++i) EXPECT_NE(journal[i].path, "/v1/newSession");
}

}  // namespace
