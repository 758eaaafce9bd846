#pragma once
// A fresh engine for each test: virtual clock, a temporary data folder, a log
// capture, and the static state reset afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace testing_support {

// A temporary folder removed when the object dies.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

class EngineTest : public ::testing::Test {
  protected:
    EngineTest();
    ~EngineTest() override;

    // Settings used when the engine is (re)created; change before Restart().
    engine::EngineSettings settings;
    TempDir data;
    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<engine::Engine> engine;

    // Replaces the engine with a new one built from `settings`.
    void Restart();
    // Registers a scene built by `builder`.
    void AddScene(int index, const std::string& name, std::function<void()> builder);
    // Steps one frame of dt seconds (default 1/60).
    void Step(double dt = 1.0 / 60.0) { engine->StepFrame(dt); }
    void Steps(int n, double dt = 1.0 / 60.0) { engine->StepFrames(n, dt); }
    long frame() const { return engine->time().frameCount; }
};

}  // namespace testing_support
