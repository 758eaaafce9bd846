/*
 * Runs HTTPS requests through libcurl's multi interface, driven from the engine's web phase. Send
 * sets up a Transfer, starts it and returns the shared operation; Poll moves the transfers on,
 * collects those that ended, marks them done and calls their callbacks. Callbacks therefore run
 * from Poll and never inside Send. The client owns the transfers, and destroying it drops the
 * unfinished ones without completing them.
 */
#include "platform/engine/io/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Trace.h"

namespace engine {

namespace {

void GlobalInit() {
    // A static initialiser runs once, however many clients are made, and the constructor calls
    // this before it creates its multi handle.
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

CURLM* Multi(void* m) {
    return static_cast<CURLM*>(m);
}

}  // namespace

// Owns the curl handle and lists of one request. Curl is given this object's address and that of
// its error buffer, so it must stay where it is; the list holds it by unique_ptr for that reason.
struct WebClient::Transfer {
    std::shared_ptr<WebOperation> operation;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_slist* connectTo = nullptr;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The handle goes first because it still refers to the two lists.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        curl_slist_free_all(connectTo);
    }

    // Keeps the answer's bytes unless the status says it failed: a failed
    // status's body is not read.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        if (status < 400) t.operation->result_.body.append(data, size * count);
        // Dropped bytes are reported as taken too: a smaller count would make curl abort the
        // transfer with a write error.
        return size * count;
    }
};

WebClient::WebClient(Engine& engine) : engine_(engine) {
    GlobalInit();
    multi_ = curl_multi_init();
    phaseToken_ = engine_.phase(Engine::Phase::Web).Add([this] { Poll(); });
}

WebClient::~WebClient() {
    // Unhooked first, so the phase cannot call Poll on a client that is being destroyed.
    engine_.phase(Engine::Phase::Web).Remove(phaseToken_);
    // Aborted: no callback, no completion.
    for (auto& t : transfers_) curl_multi_remove_handle(Multi(multi_), t->easy);
    // Frees the easy handles after they have left the multi handle and before that handle is
    // cleaned up, the order curl asks for.
    transfers_.clear();
    curl_multi_cleanup(Multi(multi_));
}

WebClient& WebClient::Current() {
    return Engine::Current().service<WebClient>();
}

std::shared_ptr<WebOperation> WebClient::Send(WebRequest request, Callback callback) {
    auto op = std::make_shared<WebOperation>();
    op->request_ = std::move(request);
    op->callback_ = std::move(callback);
    op->startFrame_ = engine_.time().frameCount;

    auto t = std::make_unique<Transfer>();
    t->operation = op;
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    // Refers to the operation's copy, as the parameter has been moved from. Curl does not copy the
    // POST body, so these bytes must live until the transfer ends; the Transfer's share of the
    // operation sees to that.
    const WebRequest& r = op->request_;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
    // A redirect is not followed; its 3xx status is handed back as the answer.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caBundle_.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, caBundle_.c_str());
    // Keeps curl from using signals for time-outs, which do not mix with threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    // The body is sent for POST alone. Its size is given explicitly, so it may contain zero bytes.
    if (r.method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    }
    // With zero or less, curl's default stands: no limit on the whole transfer.
    if (r.timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(r.timeoutSeconds));
    for (const auto& [name, value] : r.headers)
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    // A name with nothing after the colon removes that header. Otherwise curl may announce a
    // larger POST with "Expect: 100-continue" and wait for the server's go-ahead.
    t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    // Redirects the connection, not the request. With port 443 and loopbackPort 8443, a request to
    // that host on 443 connects to 8443 on this machine, while the certificate is still checked
    // against the host's name.
    for (const WebConnectTo& c : connectTo_) {
        const std::string entry =
            c.host + ":" + std::to_string(c.port) + ":127.0.0.1:" + std::to_string(c.loopbackPort);
        t->connectTo = curl_slist_append(t->connectTo, entry.c_str());
    }
    if (t->connectTo) curl_easy_setopt(e, CURLOPT_CONNECT_TO, t->connectTo);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // Lets Poll find the Transfer again from the bare handle in curl's message.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());

    const CURLMcode added = curl_multi_add_handle(Multi(multi_), e);
    transfers_.push_back(std::move(t));
    if (added != CURLM_OK) {
        // Completed in the next web phase like any failure.
        Transfer& failed = *transfers_.back();
        curl_multi_remove_handle(Multi(multi_), failed.easy);
        // The non-empty error is the mark by which Poll recognises this transfer, since curl will
        // send no message for it.
        failed.operation->result_.error = curl_multi_strerror(added);
        return op;
    }
    int running = 0;
    // Starts the transfer now instead of at the next web phase. Even if it ends here, Poll reports
    // it.
    curl_multi_perform(Multi(multi_), &running);
    return op;
}

void WebClient::Poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    // Transfers that could not be added carry their error already.
    std::vector<Transfer*> ended;
    for (auto& t : transfers_)
        if (!t->operation->result_.error.empty()) ended.push_back(t.get());
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // Read before the handle is removed, because removal invalidates the message.
        const int code = msg->data.result;
        curl_multi_remove_handle(Multi(multi_), msg->easy_handle);
        if (t) {
            Complete(*t, code);
            ended.push_back(t);
        }
    }
    if (ended.empty()) return;
    // Taken out of the list first: a callback may send new requests.
    std::vector<std::unique_ptr<Transfer>> finished;
    // Walks the list in sending order, so requests that end in the same phase are reported in that
    // order, whichever ended first. `finished` keeps them alive until their callbacks have run.
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        if (std::find(ended.begin(), ended.end(), it->get()) != ended.end()) {
            finished.push_back(std::move(*it));
            it = transfers_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : finished) {
        WebOperation& op = *t->operation;
        // Set one operation at a time, just before its callback; those later in the batch still
        // read as not done.
        op.done_ = true;
        WebResult& r = op.result_;
        Trace::Write("web " + op.request_.method + " " + op.request_.url + " -> " +
                     (r.completed() ? std::to_string(r.status) : r.error) + " (" +
                     std::to_string(engine_.time().frameCount - op.startFrame_) + " frames)");
        if (!op.callback_) continue;
        // An exception is logged here so that the remaining callbacks still run.
        try {
            op.callback_(r);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

// Drives the network until nothing is running or the limit passes. It completes nothing itself:
// done flags and callbacks wait for the next Poll.
void WebClient::WaitForTransfers(std::chrono::milliseconds limit) {
    if (transfers_.empty()) return;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        if (running == 0) return;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        // Sleeps until there is network activity, but at most 50 ms at a time and never past the
        // deadline: with 20 ms left it waits no more than 20.
        curl_multi_poll(Multi(multi_), nullptr, 0, static_cast<int>(std::min<long long>(left.count(), 50)),
                        nullptr);
    }
}

void WebClient::Complete(Transfer& t, int code) {
    WebResult& r = t.operation->result_;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    if (code != CURLE_OK) {
        // Curl's buffer holds the more detailed text when it was filled; otherwise the general
        // text for the code is used. Part of a body may have arrived before the failure, so it is
        // cleared.
        r.error = t.error[0] ? t.error : curl_easy_strerror(static_cast<CURLcode>(code));
        r.body.clear();
    } else if (r.status >= 400) {
        r.body.clear();
    }
}

void WaitForWebRequest::await_suspend(Routine::Handle h) const {
    // Suspends the routine on a condition that turns true once Poll has marked the operation done.
    // The lambda carries its own copy of `operation` and so does not depend on this awaiter.
    detail::Suspend(h, {detail::WaitKind::Web, 0, 0, false, [op = operation] { return op->done(); }});
}

}  // namespace engine
