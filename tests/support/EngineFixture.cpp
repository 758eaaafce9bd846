/*
 * Gives each test its own data folder and engine. The fixture's constructor fills in the settings
 * and hands over to Restart, which tests can call again after changing them.
 */
#include "tests/support/EngineFixture.h"

#include "platform/engine/core/StaticReset.h"

#include <unistd.h>
#include <atomic>
#include <random>

namespace testing_support {

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    // The process id keeps parallel test processes apart, the counter keeps folders within one
    // process apart.
    path_ = std::filesystem::temp_directory_path() /
            ("ovrel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal without throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

EngineTest::EngineTest() {
    settings.dataPath = data.path();
    settings.developmentBuild = true;
    Restart();
}

EngineTest::~EngineTest() {
    engine.reset();
    log.reset();
    engine::ResetStatics();
}

void EngineTest::Restart() {
    // The old engine goes before the statics are reset, and the new one is built on the reset
    // state.
    engine.reset();
    engine::ResetStatics();
    engine = std::make_unique<engine::Engine>(settings);
    log = std::make_unique<engine::LogCapture>();
}

void EngineTest::AddScene(int index, const std::string& name, std::function<void()> builder) {
    engine->RegisterScene(index, name, std::move(builder));
}

}  // namespace testing_support
