#pragma once
// A local HTTPS server for tests and benchmarks (cpp-httplib with OpenSSL).
//
// At construction it makes a fresh self-signed certificate for its host
// names (and its key, which never leaves the process), writes the
// certificate's PEM into `folder` as the CA bundle clients must trust, binds
// to a free port on 127.0.0.1 and serves on a thread of its own; the
// destructor stops it and joins. Nothing of it is committed.
//
// Each path answers as scripted (by default 200 with "{}"); every request is
// journaled with its path, Host header, headers, body and client port.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace testing_support {

struct ScriptedAnswer {
    int status = 200;
    std::string body = "{}";
    std::chrono::milliseconds delay{0};
    // Holds the request open without answering until the server stops.
    bool stall = false;
    // Announces the whole body, sends half of it and closes the connection.
    bool closeMidBody = false;
};

struct ServedRequest {
    std::string path;
    std::string host;
    std::multimap<std::string, std::string> headers;
    std::string body;
    int clientPort = 0;

    // The first value of a header (names are matched without letter case); "" when absent.
    std::string header(const std::string& name) const;
};

class HttpsTestServer {
  public:
    static constexpr const char* kApiHost = "api.treviclytics.test";
    static constexpr const char* kEventHost = "events.treviclytics.test";

    // `threads`: connections served at once (a kept-alive one holds a thread).
    explicit HttpsTestServer(const std::filesystem::path& folder,
                             std::vector<std::string> hostNames = {kApiHost, kEventHost},
                             std::size_t threads = 8);
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    int port() const { return port_; }
    // The PEM of the server's certificate.
    const std::filesystem::path& caBundle() const { return caBundle_; }

    void Answer(const std::string& path, ScriptedAnswer answer);
    std::vector<ServedRequest> journal() const;
    // Waits (at most `timeout`) until `count` requests have been journaled.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    // Stops serving (stalled requests are let go) and joins the thread.
    void Stop();

  private:
    ScriptedAnswer AnswerFor(const std::string& path) const;

    std::filesystem::path caBundle_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, ScriptedAnswer> answers_;
    std::vector<ServedRequest> journal_;
    bool stopping_ = false;
};

}  // namespace testing_support
