/*
 * Builds a certificate, starts an HTTPS server on a background thread and answers POST requests
 * from a table of scripts. The handler runs on pool threads while the test calls Answer, journal
 * or WaitForRequests from its own, so scripts, journal and the stop flag share one mutex. One
 * condition variable announces both new journal entries and the stop, and each waiter checks its
 * own predicate.
 */
#include "tests/support/HttpsTestServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <strings.h>
#include <cstdio>
#include <stdexcept>

namespace testing_support {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
    void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

void AddExtension(X509* cert, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is passed as both issuer and subject because it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (!ext) throw std::runtime_error("test certificate: bad extension " + value);
    X509_add_ext(cert, ext, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(ext);
}

// A self-signed certificate that is its own authority, for `hosts`.
Cert MakeCertificate(EVP_PKEY* key, const std::vector<std::string>& hosts) {
    Cert cert(X509_new());
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Validity starts an hour in the past, so a clock slightly behind does not reject the
    // certificate.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    // Needs at least one host; front() on an empty list is undefined.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(hosts.front().c_str()), -1, -1, 0);
    // Copies the subject, so it has to follow the CN entry for the two names to match.
    X509_set_issuer_name(cert.get(), name);
    std::string san;
    // Hosts a.test and b.test give "DNS:a.test,DNS:b.test".
    for (const auto& h : hosts) san += (san.empty() ? "DNS:" : ",DNS:") + h;
    AddExtension(cert.get(), NID_subject_alt_name, san);
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(cert.get(), NID_ext_key_usage, "serverAuth");
    // Signing comes last because the signature covers the fields and extensions set above.
    if (!X509_sign(cert.get(), key, EVP_sha256()))
        throw std::runtime_error("test certificate: signing failed");
    return cert;
}

}  // namespace

std::string ServedRequest::header(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
    return "";
}

HttpsTestServer::HttpsTestServer(const std::filesystem::path& folder, std::vector<std::string> hostNames,
                                 std::size_t threads) {
    Key key(EVP_EC_gen("P-256"));
    if (!key) throw std::runtime_error("test certificate: no key");
    Cert cert = MakeCertificate(key.get(), hostNames);
    caBundle_ = folder / "test-ca.pem";
    FILE* out = std::fopen(caBundle_.c_str(), "w");
    if (!out) throw std::runtime_error("test certificate: cannot write " + caBundle_.string());
    PEM_write_X509(out, cert.get());
    std::fclose(out);

    server_ = std::make_unique<httplib::SSLServer>(cert.get(), key.get());
    if (!server_->is_valid()) throw std::runtime_error("test server: TLS set-up failed");
    // A client's idle kept-alive connection holds the server's stop at most this long.
    server_->set_keep_alive_timeout(2);
    server_->set_keep_alive_max_count(100000);  // a kept-alive connection is not cut after a few requests
    server_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
        ServedRequest served{req.path, req.get_header_value("Host"), {}, req.body, req.remote_port};
        for (const auto& [k, v] : req.headers) served.headers.emplace(k, v);
        {
            // Journaled before the answer is chosen, so WaitForRequests also sees requests that
            // are delayed or stalled. The lock ends before any waiting.
            std::lock_guard lock(mutex_);
            journal_.push_back(std::move(served));
        }
        changed_.notify_all();
        const ScriptedAnswer answer = AnswerFor(req.path);
        if (answer.stall) {
            std::unique_lock lock(mutex_);
            changed_.wait_for(lock, std::chrono::seconds(30), [this] { return stopping_; });
            res.status = 503;
            return;
        }
        if (answer.delay.count() > 0) std::this_thread::sleep_for(answer.delay);
        res.status = answer.status;
        if (answer.closeMidBody) {
            const std::string body = answer.body;
            // Announces the full length, then sends half; the second call, at a non-zero offset,
            // returns false and breaks the connection off. For "{}" the client is promised 2 bytes
            // and gets 1. The body is captured by value because the provider runs after this
            // handler has returned.
            res.set_content_provider(body.size(), "application/json",
                                     [body](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;
                                         sink.write(body.data(), body.size() / 2);
                                         return true;
                                     });
            return;
        }
        res.set_content(answer.body, "application/json");
    });
    // Binding here, before the thread starts, makes the port known to the constructor.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test server: cannot bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            // A throwing constructor does not run the destructor, and destroying a joinable thread
            // would terminate the process, so the thread is joined first.
            Stop();
            throw std::runtime_error("test server: did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

HttpsTestServer::~HttpsTestServer() {
    Stop();
}

void HttpsTestServer::Stop() {
    {
        // Set under the mutex so that a stalled handler cannot miss it between testing the flag
        // and going to sleep. Those handlers must be released before the join below can finish.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (server_) server_->stop();
    // The check lets the destructor call Stop again after a test already has.
    if (thread_.joinable()) thread_.join();
}

void HttpsTestServer::Answer(const std::string& path, ScriptedAnswer answer) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
}

ScriptedAnswer HttpsTestServer::AnswerFor(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto it = answers_.find(path);
    // Paths match exactly; the copy stays valid if the script is replaced meanwhile.
    return it == answers_.end() ? ScriptedAnswer{} : it->second;
}

std::vector<ServedRequest> HttpsTestServer::journal() const {
    std::lock_guard lock(mutex_);
    return journal_;
}

bool HttpsTestServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // Returns false if the count is still short at the timeout.
    return changed_.wait_for(lock, timeout, [&] { return journal_.size() >= count; });
}

}  // namespace testing_support
