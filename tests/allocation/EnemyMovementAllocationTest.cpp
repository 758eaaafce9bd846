// Heap allocations of the enemy movement system's steady frames, counted by
// this binary's own global operator new (hence a test binary of its own).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "content/Game.h"
#include "content/arena/Arena.h"
#include "game/enemies/EnemyMovementSystem.h"
#include "platform/engine/jobs/Jobs.h"
#include "tests/support/EngineFixture.h"

namespace {
// Atomic because job worker threads may allocate at the same time as the test's thread; relaxed
// order is enough, as the counter guards no other data.
std::atomic<long> allocations{0};

// A size of 0 becomes 1, since malloc(0) may return null and operator new must not. aligned_alloc
// wants a multiple of the alignment, so 100 bytes at alignment 64 become (100 + 63) / 64 * 64 =
// 128.
void* Allocate(std::size_t n, std::size_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (n == 0) n = 1;
    void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (n + align - 1) / align * align)
                                                : std::malloc(n);
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

void* operator new(std::size_t n) {
    return Allocate(n, alignof(std::max_align_t));
}
void* operator new(std::size_t n, std::align_val_t a) {
    return Allocate(n, static_cast<std::size_t>(a));
}
// free takes memory from both malloc and aligned_alloc, so the four delete forms can be the same.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

// Global so that the probe allocation has a lasting effect and cannot be optimised away.
std::unique_ptr<int> probeObject;

class EnemyMovementAllocationTest : public testing_support::EngineTest,
                                    public ::testing::WithParamInterface<bool> {
  protected:
    EnemyMovementAllocationTest() {
        content::RegisterGame(*engine);
        AddScene(10, "Arena", [] {});
        engine->LoadScene(10);
    }
    // The job mode is global; resetting it keeps one test's mode out of the next.
    ~EnemyMovementAllocationTest() override { Jobs::SetSynchronous(false); }
};

TEST_P(EnemyMovementAllocationTest, HundredSteadyFramesAllocateNothing) {
    content::ArenaOptions options;
    options.enemies = 2000;
    options.obstacles = 200;
    options.outerRadius = 50;
    options.obstacleRadius = 55;
    const content::Arena arena = content::BuildArena(content::GameSetup{}, options);
    Jobs::SetSynchronous(true);
    Steps(4);  // the system runs and everyone is registered
    Jobs::SetSynchronous(GetParam());
    game::EnemyMovementSystem& system = *arena.system;
    ASSERT_EQ(system.count(), 2000);
    // The test drives the system by hand with rising frame numbers: 100 to 109 warm it up, 110 to
    // 209 are measured.
    long frame = 100;
    for (int i = 0; i < 10; ++i) {  // warm: buffers grown, job records pooled
        ASSERT_TRUE(system.BeginIteration(frame++));
        system.EndIteration();
    }
    const long probe = allocations.load();
    probeObject = std::make_unique<int>(1);  // the counter sees allocations
    ASSERT_GT(allocations.load(), probe);
    // Read again so that the probe's own allocation is not counted.
    const long before = allocations.load();
    for (int i = 0; i < 100; ++i) {
        system.BeginIteration(frame++);
        system.EndIteration();
    }
    EXPECT_EQ(allocations.load() - before, 0);
    // Seven casts for each of 2000 enemies, 14000 in all: the last frame did its full work, so the
    // zero above does not come from an idle system.
    EXPECT_EQ(system.castsLastFrame(), 2000 * 7);
}

INSTANTIATE_TEST_SUITE_P(JobModes, EnemyMovementAllocationTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Synchronous" : "Workers"; });

}  // namespace
