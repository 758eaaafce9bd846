// Web requests to a local HTTPS server: the main thread's CPU time per
// request on a warm connection (from building the request to its callback),
// 1 and 64 in flight, beside a blocking libcurl loop on one reused handle; an
// idle poll beside an empty call; a fresh TLS connection; and building the
// analytics bodies beside dumping the same map with nlohmann.
//
// The request benchmarks use manual time: the main thread's CPU time
// (CLOCK_THREAD_CPUTIME_ID), so the server's thread and the waits between
// polls do not count.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/engine/core/Engine.h"
#include "platform/engine/io/Json.h"
#include "platform/engine/io/WebClient.h"
#include "sdk/analytics/TreviclyticsApi.h"
#include "tests/support/HttpsTestServer.h"

namespace {

namespace fs = std::filesystem;
using Orv::TrevicSDK::Runtime::_Treviclytics::TreviclyticsApi;
using testing_support::HttpsTestServer;

// Seconds of CPU time used by the calling thread, so both readings of an interval must come from
// the same thread. 2 s and 500,000,000 ns give 2.5.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// One server and one engine for the whole run.
class WebBenchEnv {
  public:
    // The process id in the name keeps two runs at once out of each other's folder. The server has
    // to exist before Configure, which reads its certificate bundle and port.
    WebBenchEnv() : folder_(fs::temp_directory_path() / ("ovrel-web-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
        server_ = std::make_unique<HttpsTestServer>(
            folder_, std::vector<std::string>{HttpsTestServer::kApiHost, HttpsTestServer::kEventHost}, 80);
        server_->Answer("/v1/customEvent", {200, R"({})"});
        engine_ = std::make_unique<engine::Engine>();
        Configure(client());
    }
    // The engine, and its client with it, goes while the server is still up, and the folder goes
    // last. The error_code overload keeps a failed removal from throwing out of the destructor.
    ~WebBenchEnv() {
        engine_.reset();
        server_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    engine::WebClient& client() { return engine_->service<engine::WebClient>(); }
    engine::Engine& engine() { return *engine_; }
    // Used for the engine's own client and for each client a benchmark makes itself, since both
    // need the test certificate and the redirect.
    void Configure(engine::WebClient& c) const {
        c.SetCaBundle(server_->caBundle());
        // URLs name port 8443, but the connection goes to the port the server really has, so url()
        // stays the same whatever that port is.
        c.SetConnectTo({{HttpsTestServer::kEventHost, 8443, server_->port()}});
    }
    std::string url() const {
        return "https://" + std::string(HttpsTestServer::kEventHost) + ":8443/v1/customEvent";
    }
    int port() const { return server_->port(); }
    const fs::path& ca() const { return server_->caBundle(); }

    // Built on the first call and kept until the program exits, so connections warmed by one
    // benchmark can serve a later one.
    static WebBenchEnv& Get() {
        static WebBenchEnv env;
        return env;
    }

  private:
    fs::path folder_;
    std::unique_ptr<HttpsTestServer> server_;
    std::unique_ptr<engine::Engine> engine_;
};

engine::WebRequest Request(const std::string& url) {
    engine::WebRequest r;
    r.url = url;
    // event_data is a string that holds JSON text, not a nested object.
    r.body = R"({"gaid":"g","seid":"s","event_name":"Trevic_Custom:bench","event_data":"{}"})";
    r.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    return r;
}

// Sends `count` requests and polls (with short sleeps) until every callback has run.
void RunBatch(engine::WebClient& client, const std::string& url, int count) {
    int done = 0;
    // The callbacks hold a reference to the local counter, which is why this function must not
    // return before all of them have run. The result is ignored: a callback reporting a failure
    // counts as done too.
    for (int i = 0; i < count; ++i) client.Send(Request(url), [&done](const engine::WebResult&) { ++done; });
    while (done < count) {
        // Sleeping uses almost no CPU time, so the wait hardly shows in ThreadSeconds; the
        // wake-ups and the polls do.
        std::this_thread::sleep_for(std::chrono::microseconds(20));
        client.Poll();
    }
}

void BM_WarmRequests(benchmark::State& state) {
    auto& env = WebBenchEnv::Get();
    const int count = static_cast<int>(state.range(0));
    // As many requests as in a timed batch, so that handshakes needed for 64 at once are over
    // before the clock starts.
    RunBatch(env.client(), env.url(), count);  // warm the connections
    double total = 0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        RunBatch(env.client(), env.url(), count);
        const double spent = ThreadSeconds() - start;
        total += spent;
        state.SetIterationTime(spent);
    }
    // The iteration time covers a whole batch, so this divides by the requests too: 0.128 s over
    // 20 iterations of 64 is 0.128 s / 1280, or 100 us each.
    state.counters["cpu_us_per_request"] = total * 1e6 / (static_cast<double>(state.iterations()) * count);
}
// The iteration count is fixed because manual time leaves out the waits: a run sized by measured
// time would last far longer on the wall clock.
BENCHMARK(BM_WarmRequests)->Arg(1)->Iterations(400)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WarmRequests)->Arg(64)->Iterations(20)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The peer: one reused easy handle, blocking, on the same thread.
void BM_BlockingCurlLoop(benchmark::State& state) {
    auto& env = WebBenchEnv::Get();
    CURL* easy = curl_easy_init();
    // The entry reads host:port:connect-host:connect-port. Only the connection is redirected; the
    // certificate is still checked against the host name in the URL.
    curl_slist* connect = curl_slist_append(
        nullptr,
        (std::string(HttpsTestServer::kEventHost) + ":8443:127.0.0.1:" + std::to_string(env.port())).c_str());
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    // libcurl does not copy CURLOPT_POSTFIELDS, so this string has to outlive every transfer on
    // the handle.
    const std::string body = Request(env.url()).body;
    const std::string url = env.url();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connect);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_CAINFO, env.ca().c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
    // Returning the full size tells libcurl the data was taken; another count would abort the
    // transfer, and with no callback the reply would be printed to stdout. The plus turns the
    // lambda into the plain function pointer that a variadic call needs.
    curl_easy_setopt(
        easy, CURLOPT_WRITEFUNCTION, +[](char*, size_t s, size_t n, void*) { return s * n; });
    // The untimed first transfer pays for the TLS handshake; the handle then keeps the connection
    // for the loop.
    curl_easy_perform(easy);
    for (auto _ : state) {
        const double start = ThreadSeconds();
        curl_easy_perform(easy);
        state.SetIterationTime(ThreadSeconds() - start);
    }
    // libcurl uses the lists in place, so they are freed only after the last transfer.
    curl_slist_free_all(headers);
    curl_slist_free_all(connect);
    curl_easy_cleanup(easy);
}
BENCHMARK(BM_BlockingCurlLoop)->Iterations(400)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FreshTlsConnection(benchmark::State& state) {
    auto& env = WebBenchEnv::Get();
    for (auto _ : state) {
        const double start = ThreadSeconds();
        {
            // The inner block ends before the clock is read, so creating, configuring and
            // destroying the client count along with the handshake.
            engine::WebClient fresh(env.engine());  // its own, empty connection cache
            env.Configure(fresh);
            RunBatch(fresh, env.url(), 1);
        }
        state.SetIterationTime(ThreadSeconds() - start);
    }
}
BENCHMARK(BM_FreshTlsConnection)->Iterations(40)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_IdlePoll(benchmark::State& state) {
    // RunBatch returns only after its callbacks have run, so the earlier benchmarks leave no
    // request of theirs waiting here.
    auto& client = WebBenchEnv::Get().client();
    for (auto _ : state) client.Poll();
}
BENCHMARK(BM_IdlePoll);

void BM_EmptyCall(benchmark::State& state) {
    // ClobberMemory emits no instructions of its own, so this is the cost of the loop itself, to
    // be set against BM_IdlePoll.
    for (auto _ : state) benchmark::ClobberMemory();
}
BENCHMARK(BM_EmptyCall);

void BM_NewSessionBody(benchmark::State& state) {
    for (auto _ : state) {
        // The arguments are constants, and DoNotOptimize keeps the otherwise unused body from
        // being dropped.
        benchmark::DoNotOptimize(TreviclyticsApi::NewSessionBody(
            "game", "Android", "1.2.3", "Studio", "Product", "com.studio.game", "guid", "engine 1.0",
            "0123456789abcdef0123456789abcdef", true, "38400000-8cf0-11bd-b23e-10b96e40000d",
            "com.android.vending", "English", "Model", "Phone", "Android OS 14", 7680, 8, 2400, "ARM64",
            "GPU", "Vulkan", "Vendor", "Vulkan 1.3", 2048, true, 50, true));
    }
}
BENCHMARK(BM_NewSessionBody);

// Built afresh on each call, so both benchmarks below pay for the map as well as for the text.
// nlohmann reads a list of pairs that start with a string as an object, so latencyNetwork becomes
// {"Net":120,"Other":300}.
TreviclyticsApi::Parameters RevenueParameters() {
    return {{"platform", "Android"}, {"adType", "REWARDED"},
            {"adUnitId", "unit-1"},  {"placement", "shop"},
            {"revenue", 0.0125},     {"precision", "exact"},
            {"network", "Net"},      {"networkPlacement", "np"},
            {"dspName", "dsp"},      {"creativeId", "cr-1"},
            {"waterfallName", "wf"}, {"testName", "-"},
            {"latency", 120},        {"latencyNetwork", {{"Net", 120}, {"Other", 300}}}};
}

void BM_RevenueEventBody(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TreviclyticsApi::CustomEventBody(
            "ga", "se", "Trevic_Monetization:ad_revenue_max", RevenueParameters()));
    }
}
BENCHMARK(BM_RevenueEventBody);

// The peer: the same map dumped once by nlohmann, no outer body.
void BM_RevenueMapPlainDump(benchmark::State& state) {
    // The map is made inside the loop, as in BM_RevenueEventBody, so the difference between the
    // two is what CustomEventBody adds to one dump.
    for (auto _ : state) benchmark::DoNotOptimize(RevenueParameters().dump());
}
BENCHMARK(BM_RevenueMapPlainDump);

}  // namespace
