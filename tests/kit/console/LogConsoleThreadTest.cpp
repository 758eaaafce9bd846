// The log console under worker threads: every line arrives once, in order per
// thread, and is printed on the main thread; a worker logging while the main
// thread prints does not deadlock; the console can go while workers log.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <thread>
#include <vector>

#include "tests/kit/console/ConsoleFixture.h"

namespace {

using console_test::ConsoleTest;

constexpr int kThreads = 8;
constexpr int kLines = 40;

// Records the thread each entry is made on; optionally logs while it is made.
struct Witness : engine::MonoBehaviour {
    // Static because a prefab factory makes the witnesses and the test holds no pointer to them;
    // atomic because an Awake on the wrong thread would count here from a worker. Statics outlive
    // a test, so the fixture's constructor resets both.
    static inline std::atomic<int> offMain{0};
    static inline bool logs = false;
    void Awake() override {
        if (!engine::IsMainThread()) ++offMain;
        // Logging from inside Awake sends a new line into the console while it is still making an
        // entry, so the printing path is re-entered on the same thread.
        if (logs) engine::Debug::Log("printed");
    }
};

class ConsoleThreads : public ConsoleTest {
  protected:
    ConsoleThreads() {
        Build();
        Witness::offMain = 0;
        Witness::logs = false;
        engine->RegisterPrefab("Witnessed", [](engine::Transform* parent) {
            auto* g = engine::GameObject::Create("Witnessed", parent);
            g->AddComponent<ovrel::LogElementController>();
            g->AddComponent<Witness>();
            return g;
        });
        manager->logElementPrefab = "Witnessed";
        // 8 * 40 + 10 = 330, which leaves room for the 320 lines of the first test, so a missing
        // line there cannot be blamed on the limit.
        manager->maxElementCount = kThreads * kLines + 10;
    }

    // Each thread gets its own copy of the function object, but what a lambda captured by
    // reference still lives in the test body. The caller must join before those locals go, and a
    // std::thread destroyed unjoined ends the program.
    static std::vector<std::thread> Workers(const std::function<void(int)>& work) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) threads.emplace_back(work, t);
        return threads;
    }
};

TEST_F(ConsoleThreads, EveryLineArrivesOnceInOrderPerThreadAndIsPrintedOnTheMainThread) {
    auto threads = Workers([](int t) {
        for (int i = 0; i < kLines; ++i)
            engine::Debug::Log("worker " + std::to_string(t) + " line " + std::to_string(i));
    });
    // Joining first means the 320 lines have been logged before the one Step that has to print
    // them.
    for (auto& th : threads) th.join();
    Step();
    std::map<int, std::vector<int>> seen;
    for (const auto& element : manager->logStringElements) {
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(element->fullLog.c_str(), "[Log] : worker %d line %d", &t, &i), 2)
            << element->fullLog;
        // The 320 texts differ from one another, so a count of 2 would mean one line arrived
        // twice.
        EXPECT_EQ(element->stackCount, 1);
        seen[t].push_back(i);
    }
    // The loop below walks just the workers that were found, so a worker whose lines were all lost
    // has to be caught here.
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kThreads));
    for (const auto& [t, lines] : seen) {
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines)) << "worker " << t;
        // The numbers were collected in element order, so lines[i] == i rules out gaps, repeats
        // and swaps within a worker. How the workers interleave is left open.
        for (int i = 0; i < kLines; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], i) << "worker " << t;
    }
    EXPECT_EQ(Witness::offMain, 0);
}

TEST_F(ConsoleThreads, WorkersLoggingWhileTheMainThreadPrintsAndLogsDoNotDeadlock) {
    Witness::logs = true;
    std::atomic<bool> stop{false};
    auto threads = Workers([&](int t) {
        // The remainder keeps this to 8 * 8 = 64 different texts however long the loop runs. A
        // deadlock shows up as a test that hangs, not as a failed expectation.
        for (int i = 0; !stop; ++i)
            engine::Debug::Log("worker " + std::to_string(t) + " " + std::to_string(i % 8));
    });
    for (int frame = 0; frame < 30; ++frame) {
        engine::Debug::Log("main " + std::to_string(frame));
        Step();
    }
    // The workers loop until they see this flag, so it has to be set before join. Checks made
    // while workers run must be EXPECT: an ASSERT would return from the test with unjoined
    // threads.
    stop = true;
    for (auto& th : threads) th.join();
    Step();
    EXPECT_GT(manager->liveEntryCount(), kThreads);
    EXPECT_EQ(Witness::offMain, 0);
}

TEST_F(ConsoleThreads, DestroyingTheConsoleWhileWorkersLogIsSafeAndDropsLaterLines) {
    // Taken before the console goes, because the test reads the queue after its manager has been
    // destroyed.
    const auto queue = manager->entryQueue;
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    auto threads = Workers([&](int t) {
        while (!stop) {
            engine::Debug::LogWarning("worker " + std::to_string(t));
            ++written;
        }
    });
    Steps(3);
    engine::Destroy(manager->gameObject());
    Step();
    EXPECT_FALSE(manager);
    std::size_t queued = 0;
    {
        // Workers are still logging, so the size is read under the queue's own lock. The block
        // ends before the wait below; a worker in need of that lock could otherwise not advance
        // the counter.
        std::lock_guard lock(queue->lockingObject);
        EXPECT_TRUE(queue->closed);
        queued = queue->entries.size();
    }
    // At most one call per worker was under way at this point, so of the next 200 counted writes
    // at least 192 began after the queue was seen closed.
    const int before = written;
    while (written < before + 200) std::this_thread::yield();
    stop = true;
    for (auto& th : threads) th.join();
    std::lock_guard lock(queue->lockingObject);
    EXPECT_EQ(queue->entries.size(), queued) << "nothing enqueued once the console is gone";
}

TEST(ThreadedListenersTest, RemoveWaitsForCallsOnOtherThreadsButNotForItsOwn) {
    engine::ThreadedListeners listeners;
    std::atomic<bool> inside{false}, release{false}, removed{false};
    const auto token = listeners.Add([&](const engine::LogEntry&) {
        inside = true;
        while (!release) std::this_thread::yield();
    });
    std::thread worker([&] { listeners.Raise({}); });
    while (!inside) std::this_thread::yield();
    std::thread remover([&] {
        listeners.Remove(token);
        removed = true;
    });
    // Gives the remover time to return too early. A slow remover thread cannot make the check
    // below fail, since removed is set after Remove returns.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(removed) << "the handler still runs on the worker";
    release = true;
    worker.join();
    remover.join();
    EXPECT_TRUE(removed);
    int calls = 0;
    // Declared ahead of the handler, which captures it by reference: the token exists once Add has
    // returned, and the handler first reads it during Raise.
    engine::ThreadedListeners::Token self = 0;
    self = listeners.Add([&](const engine::LogEntry&) {
        ++calls;
        listeners.Remove(self);  // returns at once from inside its own call
    });
    listeners.Raise({});
    listeners.Raise({});
    EXPECT_EQ(calls, 1);
}

TEST(ThreadedListenersTest, HandlerMayWaitForALockWhoseHolderLogs) {
    engine::ThreadedListeners listeners;
    std::recursive_mutex held;  // re-entrant for its holder, as the console's
    std::atomic<bool> waiting{false};
    std::atomic<int> calls{0};
    listeners.Add([&](const engine::LogEntry&) {
        waiting = true;
        std::lock_guard lock(held);
        ++calls;
    });
    // Locked before the worker starts, so the worker is sure to block inside the handler.
    std::unique_lock lock(held);
    std::thread worker([&] { listeners.Raise({}); });
    while (!waiting) std::this_thread::yield();
    // If Raise kept other callers out while a handler runs, this call would wait for the worker
    // and the worker for this thread's lock. The recursive mutex lets the handler lock it again
    // here, so the count reaches 1 while the worker still waits.
    listeners.Raise({});  // the holder logs while the worker waits inside the handler
    EXPECT_EQ(calls, 1);
    lock.unlock();
    worker.join();
    EXPECT_EQ(calls, 2);
}

}  // namespace
