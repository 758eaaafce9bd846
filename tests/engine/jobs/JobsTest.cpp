/*
 * Runs small jobs and checks what they leave in shared buffers, then checks the buffers' own
 * rules. The parameterised tests run once on workers and once synchronously, so their expectations
 * may not depend on when a job really ran. A job names the storage it reads and writes in its
 * JobAccess, and the main thread gets full use of that storage back through Complete. The array
 * tests take no mode and cover disposal, bounds, leaks and reused memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/engine/jobs/Jobs.h"
#include "platform/engine/jobs/NativeArray.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Runs each test in both job modes.
class JobsTest : public testing_support::EngineTest, public ::testing::WithParamInterface<bool> {
  protected:
    JobsTest() { Jobs::SetSynchronous(GetParam()); }
    // The mode is static and outlives the fixture, so without this reset the tests after a
    // synchronous run would inherit it.
    ~JobsTest() override { Jobs::SetSynchronous(false); }
};

INSTANTIATE_TEST_SUITE_P(Modes, JobsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Synchronous" : "Workers"; });

TEST_P(JobsTest, ParallelForVisitsEveryIndexExactlyOnce) {
    struct Case {
        int length, batch;
    };
    // Covers an empty loop, a single index, a batch longer than the loop, and lengths that leave a
    // remainder: 999 is 31 batches of 32 and 7 over.
    for (const Case c :
         {Case{0, 1}, Case{1, 1}, Case{7, 64}, Case{1000, 1}, Case{10000, 64}, Case{999, 32}}) {
        NativeArray<int> visits(c.length, Allocator::TempJob);
        // The lambda's copy shares storage with visits, which starts cleared, so a skipped index
        // would stay 0 and a repeated one would read 2.
        auto h = Jobs::ScheduleParallelFor(
            c.length, c.batch, [=](int i) { visits[i] += 1; }, {}, JobAccess{{}, {visits.storage()}});
        h.Complete();
        for (int i = 0; i < c.length; ++i) ASSERT_EQ(visits[i], 1) << "length " << c.length << " index " << i;
        visits.Dispose();
    }
}

TEST_P(JobsTest, RangesHaveAtLeastTheMinimumExceptTheLast) {
    std::mutex m;
    std::vector<std::pair<int, int>> ranges;
    // Ranges may arrive from several workers at once and in any order, hence the lock and the
    // sort. Capturing locals by reference works because Complete waits before they leave scope.
    Jobs::ScheduleRanges(1000, 32, [&](int b, int e) {
        std::lock_guard lock(m);
        ranges.emplace_back(b, e);
    }).Complete();
    std::sort(ranges.begin(), ranges.end());
    int next = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        EXPECT_EQ(ranges[i].first, next);
        // Only the last range may be short, since 1000 is 31 times 32 plus 8.
        if (i + 1 < ranges.size()) {
            EXPECT_GE(ranges[i].second - ranges[i].first, 32);
        }
        next = ranges[i].second;
    }
    EXPECT_EQ(next, 1000);
}

TEST_P(JobsTest, ADependentJobSeesTheResultsOfItsDependency) {
    const int n = 5000;
    NativeArray<int> a(n, Allocator::TempJob), b(n, Allocator::TempJob), c(n, Allocator::TempJob);
    auto first = Jobs::ScheduleParallelFor(
        n, 16, [=](int i) { a[i] = i; }, {}, JobAccess{{}, {a.storage()}});
    // Reads a from the opposite end, so b[0] needs a[4999]; matching batches alone would not do,
    // the whole first job has to be finished.
    auto second = Jobs::ScheduleParallelFor(
        n, 16, [=](int i) { b[i] = a[n - 1 - i] * 2; }, first, JobAccess{{a.storage()}, {b.storage()}});
    auto third = Jobs::ScheduleParallelFor(
        n, 16, [=](int i) { c[i] = b[i] + a[i]; }, JobHandle::CombineDependencies({first, second}),
        JobAccess{{a.storage(), b.storage()}, {c.storage()}});
    // Finishing the third job implies the other two, so all three arrays can be disposed of
    // afterwards.
    third.Complete();
    for (int i = 0; i < n; ++i) ASSERT_EQ(c[i], 2 * (n - 1 - i) + i);
    a.Dispose();
    b.Dispose();
    c.Dispose();
}

TEST_P(JobsTest, CompleteRethrowsWhatTheJobThrew) {
    auto h = Jobs::Schedule([] { throw std::runtime_error("job failed"); });
    EXPECT_THROW(h.Complete(), std::runtime_error);
    EXPECT_NO_THROW(h.Complete());  // reported once
    EXPECT_TRUE(h.IsCompleted());
}

TEST_P(JobsTest, AFailedDependencyKeepsItsExceptionToItself) {
    bool ran = false;
    auto failing = Jobs::Schedule([] { throw std::runtime_error("first failed"); });
    auto next = Jobs::Schedule([&] { ran = true; }, failing);
    // Completed before the failing job, while that exception is still unreported. A dependency
    // gives order only: its failure neither cancels this job nor surfaces here.
    EXPECT_NO_THROW(next.Complete());
    EXPECT_TRUE(ran);
    EXPECT_THROW(failing.Complete(), std::runtime_error);
}

TEST_P(JobsTest, AccessWhileAWriterIsNotCompletedIsCaught) {
    NativeArray<int> out(100, Allocator::Persistent);
    auto h = Jobs::ScheduleParallelFor(
        100, 10, [=](int i) { out[i] = i; }, {}, JobAccess{{}, {out.storage()}});
    // The check goes by Complete, not by whether the loop has ended, so it throws in both modes.
    EXPECT_THROW(out[3], NativeBufferError);
    EXPECT_THROW(out.Dispose(), NativeBufferError);
    h.Complete();
    EXPECT_EQ(out[3], 3);
    out.Dispose();
}

TEST_P(JobsTest, DisposingABufferAReaderStillUsesIsCaught) {
    NativeArray<int> in(10, Allocator::TempJob);
    auto h = Jobs::ScheduleParallelFor(
        10, 1, [=](int i) { (void)in[i]; }, {}, JobAccess{{in.storage()}, {}});
    EXPECT_NO_THROW(in[0]);  // reading alongside a reader is fine
    // Disposal is stricter than reading and is refused even for a reader. The refused call leaves
    // the array intact, as the later Dispose succeeds.
    EXPECT_THROW(in.Dispose(), NativeBufferError);
    h.Complete();
    EXPECT_NO_THROW(in.Dispose());
}

}  // namespace

class NativeArrayTest : public testing_support::EngineTest {};

TEST_F(NativeArrayTest, UseAfterDisposeAndOutOfRangeAreCaught) {
    NativeArray<float> a(4, Allocator::Persistent);
    // A copy is another handle to the same storage, so disposing of one ends both.
    NativeArray<float> copy = a;
    EXPECT_EQ(a[0], 0.0f);  // cleared
    EXPECT_THROW(a[4], NativeBufferError);
    EXPECT_THROW(a[-1], NativeBufferError);
    a.Dispose();
    EXPECT_FALSE(copy.IsCreated());
    EXPECT_THROW(copy[0], NativeBufferError);
    EXPECT_THROW(copy.Dispose(), NativeBufferError);
}

TEST_F(NativeArrayTest, ABufferDroppedWithoutDisposeIsReported) {
    { NativeArray<int> leak(8, Allocator::TempJob); }
    EXPECT_EQ(log->Count(LogType::Error, "without Dispose"), 1);
}

TEST_F(NativeArrayTest, AShippedBuildDoesNotCheck) {
    // Set before Restart, and the arrays are created after it, so that they live under the changed
    // setting.
    settings.developmentBuild = false;
    Restart();
    NativeArray<int> out(10, Allocator::Persistent);
    auto h = Jobs::Schedule([=] { out[0] = 1; }, {}, JobAccess{{}, {out.storage()}});
    h.Complete();
    { NativeArray<int> leak(8, Allocator::TempJob); }
    out.Dispose();
    EXPECT_EQ(log->CountOf(LogType::Error), 0);
}

TEST_F(NativeArrayTest, RecycledTempJobMemoryStartsCleared) {
    for (int round = 0; round < 3; ++round) {
        NativeArray<int> a(1000, Allocator::TempJob);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(a[i], 0);
        // Dirties the block before giving it back, so a later round that reuses it uncleared would
        // read 7.
        a.Fill(7);
        a.Dispose();
    }
}
