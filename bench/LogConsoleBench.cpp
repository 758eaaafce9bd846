// The log console's cost: a line written through the threaded notification
// with the console subscribed, on 1 and 8 threads, against the same logging
// with no subscriber; and one drain of 10,000 distinct queued lines into a
// list of 100 entries.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "kit/console/LogDisplayManager.h"
#include "kit/console/LogElementController.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Graphic.h"

namespace {

constexpr int kDrainLines = 10000;
constexpr int kListSize = 100;

// A development-build engine with a console whose entries are plain labels.
class ConsoleEnv {
  public:
    ConsoleEnv() {
        engine::EngineSettings settings;
        settings.developmentBuild = true;
        engine_ = std::make_unique<engine::Engine>(settings);
        engine_->RegisterPrefab("LogElement", [](engine::Transform* parent) {
            auto* g = engine::GameObject::Create("LogElement", parent);
            auto* e = g->AddComponent<ovrel::LogElementController>();
            e->logText = engine::GameObject::Create("Text", &g->transform())->AddComponent<engine::Text>();
            e->stackText = engine::GameObject::Create("Count", &g->transform())->AddComponent<engine::Text>();
            return g;
        });
        auto* m = engine::GameObject::Create("LogConsole")->AddComponent<ovrel::LogDisplayManager>();
        m->logElementPrefab = "LogElement";
        m->maxElementCount = kListSize;
        manager_ = m;
    }
    engine::Engine& engine() { return *engine_; }
    ovrel::LogDisplayManager& manager() { return *manager_; }

  private:
    std::unique_ptr<engine::Engine> engine_;
    ovrel::LogDisplayManager* manager_ = nullptr;
};

// The lines other threads wrote wait for the main thread's next frame; the
// first thread hands them on now and then, as a frame would, so that memory
// stays flat. With a console it also empties the console's queue.
void Logging(benchmark::State& state, ovrel::LogDisplayManager::EntryQueue* queue) {
    const std::string text = "enemy 17 reached its target";
    long n = 0;
    for (auto _ : state) {
        engine::Debug::Log(text);
        if (state.thread_index() == 0 && (++n & 1023) == 0) {
            engine::Debug::FlushPending();
            if (queue) {
                std::deque<ovrel::LogDisplayManager::LogEntry> taken;
                {
                    std::lock_guard lock(queue->lockingObject);
                    taken.swap(queue->entries);
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// One console for the benchmarks that need it, made by whichever thread
// comes first and kept to the end of the run.
ConsoleEnv& Shared() {
    static std::once_flag once;
    static ConsoleEnv* env = nullptr;
    std::call_once(once, [] { env = new ConsoleEnv(); });
    return *env;
}

void BM_LogNoSubscriber(benchmark::State& state) {
    Logging(state, nullptr);
}
BENCHMARK(BM_LogNoSubscriber)->Threads(1)->Threads(8)->UseRealTime();

void BM_LogConsoleSubscribed(benchmark::State& state) {
    Logging(state, Shared().manager().entryQueue.get());
}
BENCHMARK(BM_LogConsoleSubscribed)->Threads(1)->Threads(8)->UseRealTime();

void BM_DrainDistinctLines(benchmark::State& state) {
    ConsoleEnv& console = Shared();
    auto& queue = *console.manager().entryQueue;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            std::lock_guard lock(queue.lockingObject);
            for (int i = 0; i < kDrainLines; ++i)
                queue.entries.push_back({"line " + std::to_string(round) + "/" + std::to_string(i),
                                         "Bench.cpp:1 f", engine::LogType::Log});
        }
        ++round;
        state.ResumeTiming();
        console.manager().Update();
        state.PauseTiming();
        console.engine().StepFrame(0.2);  // the pushed-out entries go
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kDrainLines);
}
BENCHMARK(BM_DrainDistinctLines)->Unit(benchmark::kMillisecond);

}  // namespace
