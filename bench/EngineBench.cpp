// The engine's per-frame costs against plain C++ baselines.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/engine/core/Engine.h"

namespace {

class Spinner : public engine::MonoBehaviour {
  public:
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

// 10,000 behaviours updated by the engine's frame, one virtual call each.
void BM_EngineUpdate10k(benchmark::State& state) {
    engine::EngineSettings settings;
    settings.fixedDeltaTime = 0;  // updates only: no fixed steps
    engine::Engine e(settings);
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("s")->AddComponent<Spinner>();
    e.StepFrames(2, 1.0 / 60);
    for (auto _ : state) e.StepFrame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_EngineUpdate10k);

// The same objects in a plain loop of virtual calls.
void BM_PlainVirtualLoop10k(benchmark::State& state) {
    engine::Engine e;
    std::vector<engine::MonoBehaviour*> items;
    for (int i = 0; i < 10000; ++i) items.push_back(engine::GameObject::Create("s")->AddComponent<Spinner>());
    for (auto _ : state) {
        for (auto* b : items) b->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_PlainVirtualLoop10k);

class Waiter : public engine::MonoBehaviour {
  public:
    long ticks = 0;
    void Start() override { StartRoutine(Loop()); }
    engine::Routine Loop() {
        for (;;) {
            co_await engine::NextFrame{};
            ++ticks;
        }
    }
};

// 10,000 routines each resumed once a frame (time per routine = time / 10000).
void BM_Resume10kRoutines(benchmark::State& state) {
    engine::EngineSettings settings;
    settings.fixedDeltaTime = 0;
    engine::Engine e(settings);
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("w")->AddComponent<Waiter>();
    e.StepFrames(2, 1.0 / 60);
    for (auto _ : state) e.StepFrame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Resume10kRoutines);

struct Counter {
    long n = 0;
    void Hit(int v) { n += v; }
};

void BM_EventRaise8(benchmark::State& state) {
    std::vector<Counter> counters(8);
    engine::Event<int> e;
    for (auto& c : counters) e.Add<&Counter::Hit>(&c);
    for (auto _ : state) {
        e.Raise(1);
        benchmark::DoNotOptimize(counters.data());
    }
}
BENCHMARK(BM_EventRaise8);

// A raise off the main thread takes a snapshot of its own each time: the
// timed loop runs on a thread of its own.
void BM_EventRaise8_OtherThread(benchmark::State& state) {
    std::vector<Counter> counters(8);
    engine::Event<int> e;
    for (auto& c : counters) e.Add<&Counter::Hit>(&c);
    std::thread([&] {
        for (auto _ : state) {
            e.Raise(1);
            benchmark::DoNotOptimize(counters.data());
        }
    }).join();
}
BENCHMARK(BM_EventRaise8_OtherThread)->UseRealTime();

void BM_FunctionVector8(benchmark::State& state) {
    std::vector<Counter> counters(8);
    std::vector<std::function<void(int)>> handlers;
    for (auto& c : counters) handlers.emplace_back([&c](int v) { c.Hit(v); });
    for (auto _ : state) {
        for (const auto& h : handlers) h(1);
        benchmark::DoNotOptimize(counters.data());
    }
}
BENCHMARK(BM_FunctionVector8);

}  // namespace
