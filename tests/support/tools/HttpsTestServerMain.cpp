// A test-only command: serves the analytics service's paths on 127.0.0.1 with
// a fresh self-signed certificate, so that `play` can run against it.
//
//   https_test_server FOLDER [SECONDS]
//
// Writes FOLDER/test-ca.pem (the CA bundle to trust) and
// FOLDER/trevic_settings.json (a settings file that switches the client on
// and maps both hosts to the server's port), prints the port, answers every
// new session, and stops after SECONDS (default 60).
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/support/HttpsTestServer.h"

int main(int argc, char** argv) {
    using testing_support::HttpsTestServer;
    if (argc < 2) {
        std::cerr << "usage: https_test_server FOLDER [SECONDS]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int seconds = argc > 2 ? std::stoi(argv[2]) : 60;
    std::filesystem::create_directories(folder);
    HttpsTestServer server(folder);
    server.Answer(
        "/v1/newSession",
        {200, R"({"gaid":"ga-1","buid":"bu-1","deid":"de-1","geid":"ge-1","seid":"se-1","seno":1})"});
    server.Answer("/v1/handleRemoteConfig",
                  {200, R"({"t":false,"exid":"","exidx":"","rc":{"greeting":"hi"}})"});
    nlohmann::json connect = nlohmann::json::object();
    connect[std::string(HttpsTestServer::kApiHost) + ":8443"] = server.port();
    connect[std::string(HttpsTestServer::kEventHost) + ":8443"] = server.port();
    const nlohmann::json settings = {{"treviclytics_isEnabled", true},
                                     {"treviclytics_gameId", "test-game"},
                                     {"deployment",
                                      {{"apiHost", HttpsTestServer::kApiHost},
                                       {"eventHost", HttpsTestServer::kEventHost},
                                       {"connectTo", connect},
                                       {"caBundle", server.caBundle().string()}}}};
    std::ofstream(folder / "trevic_settings.json") << settings.dump(2) << "\n";
    std::cout << server.port() << std::endl;
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    std::cout << server.journal().size() << " requests served" << std::endl;
    return 0;
}
