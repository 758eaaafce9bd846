// Event<Args...>: order, identity removal, changes during a raise, threads.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/engine/core/Event.h"
#include "platform/engine/core/Log.h"

namespace {

struct Listener {
    std::vector<int>* out;
    int id;
    void On(int v) { out->push_back(id * 100 + v); }
    void Other(int v) { out->push_back(-v); }
};

TEST(Event, EmptyRaiseDoesNothing) {
    engine::Event<int> e;
    EXPECT_TRUE(e.empty());
    e.Raise(1);
}

TEST(Event, HandlersRunInTheOrderAdded) {
    std::vector<int> out;
    Listener a{&out, 1}, b{&out, 2};
    engine::Event<int> e;
    e.Add(&b, &Listener::On);
    e.Add([&](int v) { out.push_back(v); });
    e.Add(&a, &Listener::On);
    e.Raise(7);
    EXPECT_EQ(out, (std::vector<int>{207, 7, 107}));
}

TEST(Event, RemovalIsByObjectAndMethodOrToken) {
    std::vector<int> out;
    Listener a{&out, 1}, b{&out, 2};
    engine::Event<int> e;
    e.Add(&a, &Listener::On);
    e.Add(&a, &Listener::Other);
    e.Add(&b, &Listener::On);
    const auto token = e.Add([&](int v) { out.push_back(1000 + v); });
    e.Remove(&a, &Listener::On);
    e.Remove(token);
    e.Remove(&b, &Listener::Other);  // never added: nothing happens
    e.Raise(1);
    EXPECT_EQ(out, (std::vector<int>{-1, 201}));
}

TEST(Event, ChangesDuringARaiseApplyFromTheNextRaise) {
    std::vector<int> out;
    engine::Event<int> e;
    Listener late{&out, 9};
    engine::Event<int>::Token self = 0;
    self = e.Add([&](int v) {
        out.push_back(v);
        e.Remove(self);               // removes itself
        e.Add(&late, &Listener::On);  // adds another
    });
    e.Add([&](int v) { out.push_back(10 + v); });
    e.Raise(1);
    EXPECT_EQ(out, (std::vector<int>{1, 11}));
    out.clear();
    e.Raise(2);
    EXPECT_EQ(out, (std::vector<int>{12, 902}));
}

TEST(Event, NestedRaiseSeesTheListOfItsOwnStart) {
    engine::Event<int> e;
    std::vector<int> out;
    e.Add([&](int v) {
        out.push_back(v);
        if (v == 1) e.Raise(2);
    });
    e.Raise(1);
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
}

TEST(Event, HandlerExceptionReachesTheCaller) {
    engine::Event<> e;
    int after = 0;
    e.Add([] { throw std::runtime_error("x"); });
    e.Add([&] { ++after; });
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
    e.Add([] {});
    EXPECT_EQ(e.size(), 3u);
}

TEST(Event, ConcurrentAddsLoseNothing) {
    engine::Event<> e;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i) e.Add([&] { calls.fetch_add(1); });
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(e.size(), 1000u);
    e.Raise();
    EXPECT_EQ(calls.load(), 1000);
}

}  // namespace

namespace {

TEST(Event, RemovingAHandlerAddedTwiceRemovesTheLastOne) {
    std::vector<int> out;
    Listener a{&out, 1}, b{&out, 2};
    engine::Event<int> e;
    e.Add(&a, &Listener::On);
    e.Add(&b, &Listener::On);
    e.Add(&a, &Listener::On);
    e.Remove(&a, &Listener::On);
    e.Raise(5);
    EXPECT_EQ(out, (std::vector<int>{105, 205}));
}

TEST(Event, MainThreadChangesWhileWorkersAddAndRemove) {
    engine::Event<> e;
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < 3; ++t) {
        workers.emplace_back([&] {
            while (!stop.load()) {
                const auto token = e.Add([] {});
                e.Remove(token);
            }
        });
    }
    int calls = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto token = e.Add([&] { ++calls; });
        e.Raise();
        e.Remove(token);
    }
    stop = true;
    for (auto& w : workers) w.join();
    EXPECT_EQ(calls, 2000);
    EXPECT_TRUE(e.empty());
}

TEST(Log, WorkersLogWhileCapturesComeAndGo) {
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < 3; ++t) {
        workers.emplace_back([&] {
            while (!stop.load()) engine::Debug::Log("from a worker");
        });
    }
    for (int i = 0; i < 200; ++i) {
        engine::LogCapture capture;
        engine::Debug::Log("main");
        EXPECT_GE(capture.Count(engine::LogType::Log, "main"), 1);
    }
    stop = true;
    for (auto& w : workers) w.join();
    engine::Debug::FlushPending();
}

}  // namespace
