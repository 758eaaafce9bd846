#pragma once
// Web requests over HTTPS, on libcurl's multi interface, polled once a frame
// on the main thread in the web-completions phase (Engine::Phase::Web).
//
// A request starts in the frame it is sent and completes exactly once: in a
// later web phase (or that frame's), its operation turns done, its callback
// (if any) runs, and a routine awaiting it resumes in the same phase. The
// time-out counts real time; 0 means none. Only https is spoken; the peer's
// certificate and host name are always verified against the CA bundle (the
// system's unless one is set); redirects are not followed; connections are
// kept alive between requests; the body goes without "Expect: 100-continue".
// A connect-to entry sends a host:port to a loopback port instead (tests, a
// local deployment). When the engine shuts down, transfers still running are
// aborted and nothing is called.
//
// One client per engine (Engine::service<WebClient>()); main thread only.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Event.h"
#include "platform/engine/core/Routine.h"

namespace engine {

class Engine;

struct WebRequest {
    std::string method = "POST";
    std::string url;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    int timeoutSeconds = 0;  // real time; 0: none
};

struct WebResult {
    long status = 0;    // the HTTP status; 0 when no answer came
    std::string body;   // the answer's body; empty for a status of 400 or more
    std::string error;  // the transport's description of a failure; empty on success

    // Connected, and the answer came whole (whatever its status).
    bool completed() const { return error.empty(); }
};

// host:port to 127.0.0.1:loopbackPort.
struct WebConnectTo {
    std::string host;
    int port = 0;
    int loopbackPort = 0;
};

// One request in flight, shared by its sender and the client.
class WebOperation {
  public:
    bool done() const { return done_; }
    // The outcome, once done.
    const WebResult& result() const { return result_; }
    const WebRequest& request() const { return request_; }

  private:
    friend class WebClient;
    WebRequest request_;
    WebResult result_;
    std::function<void(const WebResult&)> callback_;
    long startFrame_ = 0;
    bool done_ = false;
};

class WebClient {
  public:
    using Callback = std::function<void(const WebResult&)>;

    explicit WebClient(Engine& engine);
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // The running engine's client.
    static WebClient& Current();

    // Starts the request now; `callback` (optional) runs when it completes. A
    // callback that throws is logged as an exception.
    std::shared_ptr<WebOperation> Send(WebRequest request, Callback callback = {});

    // Settings for requests sent from now on. An empty path: the system's bundle.
    void SetCaBundle(std::filesystem::path path) { caBundle_ = std::move(path); }
    const std::filesystem::path& caBundle() const { return caBundle_; }
    void SetConnectTo(std::vector<WebConnectTo> entries) { connectTo_ = std::move(entries); }

    std::size_t inFlight() const { return transfers_.size(); }
    // Drives the transfers in flight until each has ended or `limit` of real
    // time has passed, without completing any (that stays the web phase's):
    // a runner on a virtual clock uses it between frames, so that a request
    // ends in the frame after it was sent whatever the network's speed.
    void WaitForTransfers(std::chrono::milliseconds limit);
    // Completes the requests that have ended (run by the web phase).
    void Poll();

  private:
    struct Transfer;
    void Complete(Transfer& transfer, int code);

    Engine& engine_;
    void* multi_ = nullptr;  // CURLM*
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::filesystem::path caBundle_;
    std::vector<WebConnectTo> connectTo_;
    Event<>::Token phaseToken_{};
};

// Awaits a request from a routine: resumes in the web phase of the frame it
// completes (at once when it already has); the result is the operation's.
// (GCC 12 may destroy temporaries of a co_await operand twice: await a named
// awaiter, `const WaitForWebRequest done(op); co_await done;`.)
struct WaitForWebRequest {
    explicit WaitForWebRequest(std::shared_ptr<WebOperation> op) : operation(std::move(op)) {}
    std::shared_ptr<WebOperation> operation;
    bool await_ready() const noexcept { return !operation || operation->done(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
