// A behaviour system's pass over 10,000 behaviours against a plain loop of
// the same virtual calls.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "kit/systems/MonoSystem.h"
#include "platform/engine/core/Engine.h"

namespace {

// Declared ahead because MoverSystem names Mover as a template argument, while the full class has
// to wait for MoveArgs.
class Mover;

struct MoveArgs {
    float dt;
    int slot;
};

class MoverSystem : public ovrel::MonoSystem<MoverSystem, Mover, MoveArgs> {
  public:
    static constexpr std::string_view SystemName = "MoverSystem";
    void Pass() {
        // The lambda makes the arguments from the slot alone and leaves the Mover unread, so
        // building them costs next to nothing.
        RunPass([](int slot, Mover&) { return MoveArgs{1.0f / 60, slot}; });
    }

  protected:
    engine::Routine SystemRoutine() override { co_return; }  // passes are driven by the benchmark
};

class Mover : public ovrel::SystemBehaviour<MoveArgs> {
  public:
    float travelled = 0;
    // The mask keeps the factor between 0 and 7: slot 13 gives 5 and adds 5/60, about 0.083, while
    // slot 8 adds nothing.
    void SystemUpdate(MoveArgs args) override { travelled += args.dt * static_cast<float>(args.slot & 7); }
};

struct World {
    engine::Engine engine;
    MoverSystem* system = nullptr;
    std::vector<Mover*> movers;
    World() {
        engine.Build([&] {
            system = engine::GameObject::Create("systems")->AddComponent<MoverSystem>();
            for (int i = 0; i < 10000; ++i)
                movers.push_back(engine::GameObject::Create("m")->AddComponent<Mover>());
        });
        // Registration follows Build, once all the movers exist. The pass after it runs before the
        // timed loop, so one-off work of a first pass stays out of the figure.
        for (Mover* m : movers) system->AddBehaviour(m);
        system->Pass();
    }
};

void BM_MonoSystemPass10k(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        w.system->Pass();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_MonoSystemPass10k);

void BM_PlainLoopOfSystemUpdates10k(benchmark::State& state) {
    World w;
    // Pointers to the base keep each call below a virtual one on the same kind of objects the
    // system updates.
    std::vector<ovrel::SystemBehaviour<MoveArgs>*> items(w.movers.begin(), w.movers.end());
    for (auto _ : state) {
        // Restarts with each iteration, so a behaviour gets the same slot every time: item 9
        // always multiplies by 1.
        int slot = 0;
        for (auto* b : items) b->SystemUpdate(MoveArgs{1.0f / 60, slot++});
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_PlainLoopOfSystemUpdates10k);

}  // namespace
