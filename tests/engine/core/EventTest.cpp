// Event<Args...>: order, identity and token removal, RemoveAll, snapshots during
// a raise, exceptions, threads.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/core/Event.h"
#include "platform/engine/core/Log.h"

namespace {

using E = engine::Event<int>;

// Writes numbers that tell who ran, through which function and with what value: for id 1 and value
// 7, On gives 107, Other gives -107 and Peek gives 1007. The output vector is borrowed and must
// outlive the listener's calls.
struct Listener {
    std::vector<int>* out;
    int id;
    void On(int v) { out->push_back(id * 100 + v); }
    void Other(int v) { out->push_back(-(id * 100 + v)); }
    void Peek(int v) const { out->push_back(id * 1000 + v); }
    // Leaves no trace in the output, so its presence in a list shows in the event's size alone.
    void Nop(int) {}
    void OtherNop(int) {}  // the same body: still another function
};

// Inherits its handlers, so a pointer to a base member can be bound to an object of the derived
// type.
struct Derived : Listener {
    Derived(std::vector<int>* o, int i) : Listener{o, i} {}
};

// Plain functions have no object to hold the output, so they write through this pointer. A test
// that raises an event with FreeA or FreeB in it must first point this at its own vector. It keeps
// its old value after a test ends.
std::vector<int>* gFreeOut = nullptr;
void FreeA(int v) {
    gFreeOut->push_back(10000 + v);
}
void FreeB(int v) {
    gFreeOut->push_back(20000 + v);
}

// Three ways to have no handlers: never added, added and removed, and cleared. None of them may
// call anything when raised, and the shared output proves it for all three at once.
TEST(Event, EmptyRaiseDoesNothing) {
    std::vector<int> out;
    Listener a{&out, 1};
    engine::Event<int> never;
    EXPECT_TRUE(never.empty());
    never.Raise(1);

    engine::Event<int> emptied;  // edited, then empty again
    emptied.Add<&Listener::On>(&a);
    emptied.Remove<&Listener::On>(&a);
    EXPECT_TRUE(emptied.empty());
    emptied.Raise(1);

    engine::Event<int> cleared;
    cleared.Add<&Listener::On>(&a);
    cleared.Add([&](int) { out.push_back(0); });
    cleared.Clear();
    EXPECT_EQ(cleared.size(), 0u);
    cleared.Raise(1);
    EXPECT_TRUE(out.empty());
}

// Member pairs, a lambda, a plain function and a const member are mixed on purpose: order is kept
// across all kinds, not per kind. The ids in the output, 207 before 107, show that b was added
// before a.
TEST(Event, HandlersRunInTheOrderAdded) {
    std::vector<int> out;
    gFreeOut = &out;
    Listener a{&out, 1}, b{&out, 2};
    engine::Event<int> e;
    e.Add<&Listener::On>(&b);
    e.Add([&](int v) { out.push_back(v); });
    e.Add<&FreeA>();
    e.Add<&Listener::On>(&a);
    e.Add<&Listener::Peek>(static_cast<const Listener*>(&a));
    e.Raise(7);
    EXPECT_EQ(out, (std::vector<int>{207, 7, 10007, 107, 1007}));
    out.clear();
    e(8);  // the call operator raises too
    EXPECT_EQ(out, (std::vector<int>{208, 8, 10008, 108, 1008}));
}

TEST(Event, EveryAddReturnsItsOwnToken) {
    std::vector<int> out;
    gFreeOut = &out;
    Listener a{&out, 1};
    engine::Event<int> e;
    // The same member pair is added twice, to show that equal handlers still get tokens of their
    // own. A braced list is evaluated from left to right, so the tokens stand in the order of the
    // adds.
    const std::vector<engine::Event<int>::Token> tokens{e.Add<&Listener::On>(&a), e.Add<&Listener::On>(&a),
                                                        e.Add<&FreeA>(), e.Add([](int) {})};
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // No handler gets 0, which leaves it free as a value for "no token". Other tests here
        // start their token variables with it.
        EXPECT_NE(tokens[i], 0u);
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(tokens[i], tokens[j]);
    }
    engine::Event<int> other;  // tokens are unique across events too
    EXPECT_NE(other.Add([](int) {}), tokens.back());
}

// A token removes exactly the handler it was returned for, whatever its kind.
TEST(Event, RemoveByTokenTakesThatHandlerOnly) {
    struct Case {
        const char* name;
        int removeIndex;  // which of the four handlers' tokens goes
        std::vector<int> expected;
    };
    // The full list would give 101, 101, 10001, 1 when raised with 1, and each case lacks one
    // entry. The first two cases expect the same output because the two equal pairs write the same
    // number.
    const Case cases[] = {
        {"first member pair of two equal ones", 0, {101, 10001, 1}},
        {"second member pair of two equal ones", 1, {101, 10001, 1}},
        {"plain function", 2, {101, 101, 1}},
        {"lambda", 3, {101, 101, 10001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> out;
        gFreeOut = &out;
        Listener a{&out, 1};
        engine::Event<int> e;
        const engine::Event<int>::Token tokens[] = {e.Add<&Listener::On>(&a), e.Add<&Listener::On>(&a),
                                                    e.Add<&FreeA>(), e.Add([&](int v) { out.push_back(v); })};
        EXPECT_TRUE(e.Remove(tokens[c.removeIndex]));
        // A repeated removal must report false even when an equal handler is still in the list,
        // since the token stands for one add and not for the function and object.
        EXPECT_FALSE(e.Remove(tokens[c.removeIndex]));  // already gone
        e.Raise(1);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(Event, RemovingAnUnknownTokenChangesNothing) {
    std::vector<int> out;
    Listener a{&out, 1};
    engine::Event<int> e;
    e.Add<&Listener::On>(&a);
    EXPECT_FALSE(e.Remove(engine::Event<int>::Token{0}));
    engine::Event<int> other;
    // Tokens are unique across events, so one from elsewhere cannot hit a handler here by chance.
    // The size check below confirms that the list is intact.
    EXPECT_FALSE(e.Remove(other.Add([](int) {})));  // another event's token
    EXPECT_EQ(e.size(), 1u);
}

// Identity is (function, object): a removal matches both, never one alone.
TEST(Event, IdentityIsFunctionAndObject) {
    // The removal is a plain function pointer, so the lambdas in the table capture nothing and get
    // the event and both listeners as arguments.
    struct Case {
        const char* name;
        bool (*remove)(E&, Listener& a, Listener& b);
        bool removed;
        std::vector<int> expected;  // of a.On, a.Other, b.On, FreeA, a.Nop, raised with 1
    };
    // With nothing removed, a raise with 1 gives 101, -101, 201, 10001. Cases that expect a failed
    // removal list exactly that.
    const Case cases[] = {
        {"a.On",
         [](E& e, Listener& a, Listener&) { return e.Remove<&Listener::On>(&a); },
         true,
         {-101, 201, 10001}},
        {"a.Other",
         [](E& e, Listener& a, Listener&) { return e.Remove<&Listener::Other>(&a); },
         true,
         {101, 201, 10001}},
        {"b.On",
         [](E& e, Listener&, Listener& b) { return e.Remove<&Listener::On>(&b); },
         true,
         {101, -101, 10001}},
        {"FreeA", [](E& e, Listener&, Listener&) { return e.Remove<&FreeA>(); }, true, {101, -101, 201}},
        {"a.Nop",
         [](E& e, Listener& a, Listener&) { return e.Remove<&Listener::Nop>(&a); },
         true,
         {101, -101, 201, 10001}},
        {"b.Other: the function of one pair, the object of another",
         [](E& e, Listener&, Listener& b) { return e.Remove<&Listener::Other>(&b); },
         false,
         {101, -101, 201, 10001}},
        {"a.Peek: never added",
         [](E& e, Listener& a, Listener&) { return e.Remove<&Listener::Peek>(&a); },
         false,
         {101, -101, 201, 10001}},
        {"a.OtherNop: the same body as a.Nop",
         [](E& e, Listener& a, Listener&) { return e.Remove<&Listener::OtherNop>(&a); },
         false,
         {101, -101, 201, 10001}},
        {"FreeB: never added",
         [](E& e, Listener&, Listener&) { return e.Remove<&FreeB>(); },
         false,
         {101, -101, 201, 10001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> out;
        gFreeOut = &out;
        Listener a{&out, 1}, b{&out, 2};
        E e;
        e.Add<&Listener::On>(&a);
        e.Add<&Listener::Other>(&a);
        e.Add<&Listener::On>(&b);
        e.Add<&FreeA>();
        e.Add<&Listener::Nop>(&a);
        EXPECT_EQ(c.remove(e, a, b), c.removed);
        // The size is checked next to the output because a.Nop writes nothing: losing it by
        // mistake would not show in the raise.
        EXPECT_EQ(e.size(), c.removed ? 4u : 5u);
        e.Raise(1);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(Event, RemoveReportsWhetherAHandlerWent) {
    std::vector<int> out;
    Listener a{&out, 1};
    engine::Event<int> e;
    e.Add<&Listener::On>(&a);
    EXPECT_TRUE(e.Remove<&Listener::On>(&a));
    EXPECT_FALSE(e.Remove<&Listener::On>(&a));
}

// Of a handler added twice, a removal by identity takes the one added last.
TEST(Event, EventsEmptiedByRemovalStayIndependent) {
    // Both events go back to empty and one is then used again. The new handler must not turn up in
    // the other event, and a used token stays dead, so the counts are 1 and 0.
    engine::Event<int> first, second;
    int firstCalls = 0, secondCalls = 0;
    const auto a = first.Add([&](int) { ++firstCalls; });
    const auto b = second.Add([&](int) { ++secondCalls; });
    ASSERT_TRUE(first.Remove(a));
    ASSERT_TRUE(second.Remove(b));
    EXPECT_TRUE(first.empty());
    EXPECT_FALSE(first.Remove(a));
    // This raises the list of the first event to one handler again, while the second event stays
    // empty and its raise calls nothing.
    first.Add([&](int) { ++firstCalls; });
    first.Raise(1);
    second.Raise(1);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_TRUE(second.empty());
}

TEST(Event, RemovingAHandlerAddedTwiceRemovesTheLastOne) {
    struct Case {
        const char* name;
        void (*add)(E&, Listener&);
        void (*remove)(E&, Listener&);
        std::vector<int> expected;  // raised with 5; b.On sits between the two
    };
    // The list is a, b, a. Taking the last leaves a, b, which gives 105, 205. Taking the first
    // would leave b, a and give 205, 105, so the order in the output tells the two apart.
    const Case cases[] = {
        {"member pair",
         [](E& e, Listener& a) { e.Add<&Listener::On>(&a); },
         [](E& e, Listener& a) { e.Remove<&Listener::On>(&a); },
         {105, 205}},
        {"plain function",
         [](E& e, Listener&) { e.Add<&FreeA>(); },
         [](E& e, Listener&) { e.Remove<&FreeA>(); },
         {10005, 205}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> out;
        gFreeOut = &out;
        Listener a{&out, 1}, b{&out, 2};
        engine::Event<int> e;
        c.add(e, a);
        e.Add<&Listener::On>(&b);
        c.add(e, a);
        c.remove(e, a);
        e.Raise(5);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(Event, MembersOfABaseOnADerivedObject) {
    std::vector<int> out;
    Derived d(&out, 3);
    engine::Event<int> e;
    e.Add<&Listener::On>(&d);
    e.Raise(1);
    // The handler was added through a Derived pointer and is removed through a Listener pointer.
    // Both name the same object, so the removal must match, and the second raise adds nothing to
    // 301.
    EXPECT_TRUE(e.Remove<&Listener::On>(static_cast<Listener*>(&d)));  // the same object
    e.Raise(2);
    EXPECT_EQ(out, (std::vector<int>{301}));
}

TEST(Event, RemoveAllTakesEveryHandlerOfTheOwnerOnly) {
    std::vector<int> out;
    gFreeOut = &out;
    Listener a{&out, 1}, b{&out, 2};
    engine::Event<int> e;
    e.Add<&Listener::On>(&a);
    e.Add<&Listener::On>(&b);
    e.Add<&Listener::Other>(&a);
    e.Add([&](int v) { out.push_back(v); });  // captures nothing of a, but has no object anyway
    e.Add<&FreeA>();
    e.Add<&Listener::On>(&a);
    e.Add<&Listener::Peek>(static_cast<const Listener*>(&a));
    // The four are On twice, Other and Peek. Peek was added through a const pointer and still
    // counts as belonging to the same object.
    EXPECT_EQ(e.RemoveAll(&a), 4u);
    EXPECT_EQ(e.RemoveAll(&a), 0u);
    // Handlers without an object must not be taken for handlers of a null owner, or this call
    // would drop the lambda and FreeA.
    EXPECT_EQ(e.RemoveAll(static_cast<Listener*>(nullptr)), 0u);  // not the plain function
    e.Raise(1);
    EXPECT_EQ(out, (std::vector<int>{201, 1, 10001}));
}

// A destroy hook that drops its own subscriptions, in the middle of a raise.
TEST(Event, RemoveAllDuringARaiseAppliesFromTheNextRaise) {
    std::vector<int> out;
    engine::Event<int> e;
    struct Owner {
        engine::Event<int>* e;
        std::vector<int>* out;
        // Removes both of the owner's handlers while the raise is at the first one. Second is
        // still called with 1 and writes 11, so an owner must stay alive until the raise that it
        // unsubscribes in has ended.
        void First(int v) {
            out->push_back(v);
            e->RemoveAll(this);
        }
        void Second(int v) { out->push_back(10 + v); }
    } owner{&e, &out};
    e.Add<&Owner::First>(&owner);
    e.Add<&Owner::Second>(&owner);
    e.Raise(1);
    // Nothing is left to call, so 2 does not appear in the output.
    e.Raise(2);
    EXPECT_EQ(out, (std::vector<int>{1, 11}));
    EXPECT_TRUE(e.empty());
}

// What a raise sees when the list changes under it: its own snapshot.
TEST(Event, ARaiseRunsTheSnapshotItBeganWith) {
    // Each case changes the list from inside the first handler. The first raise must look the same
    // in all of them, 1 and then 11, and the change shows in the second raise.
    struct Case {
        const char* name;
        // The first handler's change, with the raise's value.
        void (*change)(E&, Listener& late, E::Token second, int v);
        std::vector<int> firstRaise, secondRaise;
    };
    const Case cases[] = {
        {"adds a handler: not called in this raise",
         [](E& e, Listener& late, E::Token, int v) {
             if (v == 1) e.Add<&Listener::On>(&late);
         },
         {1, 11},
         {2, 12, 902}},
        {"removes the next handler: still called in this raise",
         [](E& e, Listener&, E::Token second, int) { e.Remove(second); },
         {1, 11},
         {2}},
        {"clears the list: the rest still run",
         [](E& e, Listener&, E::Token, int) { e.Clear(); },
         {1, 11},
         {}},
        {"removes the next handler, adds two: this raise runs the old list, the next the new",
         [](E& e, Listener& late, E::Token second, int v) {
             if (v != 1) return;
             e.Remove(second);
             e.Add<&Listener::On>(&late);
             e.Add<&Listener::Other>(&late);
         },
         {1, 11},
         {2, 902, -902}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> out;
        Listener late{&out, 9};
        engine::Event<int> e;
        // Declared before the first handler, which captures it by reference. The value is filled
        // in by the second add, before any raise reads it.
        engine::Event<int>::Token second = 0;
        e.Add([&](int v) {
            out.push_back(v);
            // Runs after the first handler has written its value and before the second handler is
            // reached, so the change falls in the middle of the raise.
            c.change(e, late, second, v);
        });
        second = e.Add([&](int v) { out.push_back(10 + v); });
        e.Raise(1);
        EXPECT_EQ(out, c.firstRaise);
        out.clear();
        e.Raise(2);
        EXPECT_EQ(out, c.secondRaise);
    }
}

TEST(Event, AHandlerRemovingItselfRunsToTheEndOfThisRaise) {
    std::vector<int> out;
    engine::Event<int> e;
    // The handler needs its own token, which exists only once Add has returned. It captures the
    // variable by reference and reads it during the raise, when it is set.
    engine::Event<int>::Token self = 0;
    self = e.Add([&](int v) {
        // Removal succeeds at once as far as the list goes. The second raise finds the event
        // empty, so 2 is never written.
        EXPECT_TRUE(e.Remove(self));
        out.push_back(v);  // its callable is still alive: the snapshot holds it
    });
    e.Raise(1);
    e.Raise(2);
    EXPECT_EQ(out, (std::vector<int>{1}));
}

TEST(Event, NestedRaiseSeesTheListOfItsOwnStart) {
    engine::Event<int> e;
    std::vector<int> out;
    // The outer raise with 1 holds two handlers. This one writes 1, adds a third and raises 2,
    // which runs all three: 2, 12, 102. Back in the outer raise the second handler writes 11, and
    // the third is not called with 1.
    e.Add([&](int v) {
        out.push_back(v);
        // The condition ends the recursion: the nested raise passes 2 and so starts no further
        // one.
        if (v == 1) {
            e.Add([&](int w) { out.push_back(100 + w); });  // the nested raise sees it, the outer not
            e.Raise(2);
        }
    });
    e.Add([&](int v) { out.push_back(10 + v); });
    e.Raise(1);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 12, 102, 11}));
    out.clear();
    e.Raise(3);
    EXPECT_EQ(out, (std::vector<int>{3, 13, 103}));
}

TEST(Event, HandlerExceptionReachesTheCaller) {
    engine::Event<> e;
    int before = 0, after = 0;
    bool fail = true;
    e.Add([&] { ++before; });
    e.Add([&] {
        if (fail) throw std::runtime_error("x");
    });
    e.Add([&] { ++after; });
    // The exception leaves Raise at once, so handlers after the throwing one are skipped while the
    // earlier one has already run.
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    // The list is whole afterwards, and so is the next raise.
    EXPECT_EQ(e.size(), 3u);
    // The handler reads the flag by reference, so the same three handlers now run through. The
    // first has then been called twice and the last once.
    fail = false;
    e.Raise();
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 1);
}

TEST(Event, ExceptionFromANestedRaiseLeavesTheEventWhole) {
    engine::Event<int> e;
    std::vector<int> out;
    // Raised with 1, this writes 1 and starts a raise with 2, which writes 2 before the other
    // handler throws. The catch writes -1, and the outer raise goes on to the other handler, which
    // writes 11.
    e.Add([&](int v) {
        out.push_back(v);
        if (v == 1) {
            try {
                e.Raise(2);
            } catch (const std::runtime_error&) {
                out.push_back(-1);
            }
        }
    });
    e.Add([&](int v) {
        if (v == 2) throw std::runtime_error("nested");
        out.push_back(10 + v);
    });
    e.Raise(1);
    // A raise after the caught exception runs both handlers again, which gives 3 and 13.
    e.Raise(3);
    EXPECT_EQ(out, (std::vector<int>{1, 2, -1, 11, 3, 13}));
}

TEST(Event, ARaiseOnAnotherThreadRunsTheSameHandlers) {
    std::atomic<int> sum{0};
    engine::Event<int> e;
    e.Add([&](int v) { sum += v; });
    e.Raise(1);  // the main thread's cache
    // The worker raises 10 with the first handler alone, then adds one that counts a hundredfold,
    // so 1000 adds 1000 + 100000.
    std::thread worker([&] {
        e.Raise(10);
        e.Add([&](int v) { sum += 100 * v; });
        e.Raise(1000);
    });
    // The join puts the worker's edit before the last raise, which therefore runs both handlers: 2
    // + 200.
    worker.join();
    e.Raise(2);  // sees the worker's edit
    EXPECT_EQ(sum.load(), 1 + 10 + 1000 + 100000 + 2 + 200);
}

// An edit published by another thread while a raise runs takes effect from the next raise.
TEST(Event, AnEditFromAnotherThreadDuringARaiseWaitsForTheNextRaise) {
    engine::Event<> e;
    std::vector<std::string> out;
    std::mutex m;
    std::condition_variable cv;
    bool added = false, started = false;
    std::thread adder;
    e.Add([&] {
        out.push_back("first");
        // The handler runs in both raises, but the thread may be started once only: assigning to a
        // std::thread that is still joinable would end the program.
        if (std::exchange(started, true)) return;
        adder = std::thread([&] {
            // The add has to finish while the raise is waiting in its first handler. If a raise
            // held a lock that Add needs, the two would wait for each other and the test would
            // hang here.
            e.Add([&] { out.push_back("late"); });
            std::lock_guard lock(m);
            added = true;
            cv.notify_one();
        });
        std::unique_lock lock(m);
        // The predicate covers a notification sent before the wait begins, as well as a wake-up
        // without one.
        cv.wait(lock, [&] { return added; });
    });
    e.Add([&] { out.push_back("second"); });
    e.Raise();
    // Joined before the second raise, so the thread is done with the event and the local
    // variables. The vector needs no lock, as the handlers that write to it run on the main
    // thread.
    adder.join();
    e.Raise();
    EXPECT_EQ(out, (std::vector<std::string>{"first", "second", "first", "second", "late"}));
}

TEST(Event, ConcurrentAddsLoseNothing) {
    engine::Event<> e;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            // Four threads with 250 adds each make 1000 handlers, so one lost update would show in
            // the size and in the number of calls.
            for (int i = 0; i < 250; ++i) e.Add([&] { calls.fetch_add(1); });
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(e.size(), 1000u);
    e.Raise();
    EXPECT_EQ(calls.load(), 1000);
}

TEST(Event, ConcurrentMemberAddsAndRemovesByIdentityAndOwner) {
    struct Sink {
        std::atomic<int>* calls;
        void Hit() { calls->fetch_add(1); }
        void Miss() {}
    };
    engine::Event<> e;
    std::atomic<int> calls{0};
    // Sized once before the threads start, so the pointers into it stay valid. One sink per thread
    // means that a removal by owner must not touch what the other threads have added.
    std::vector<Sink> sinks(8, Sink{&calls});
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            Sink* s = &sinks[static_cast<std::size_t>(t)];
            // An even round ends with nothing of this sink in the list. An odd round removes the
            // Hit and leaves a Miss, which the next even round clears. The last round is 199, odd,
            // so one Miss stays.
            for (int i = 0; i < 200; ++i) {
                e.Add<&Sink::Hit>(s);
                e.Add<&Sink::Miss>(s);
                if (i % 2) {
                    e.Remove<&Sink::Hit>(s);
                } else {
                    e.RemoveAll(s);
                }
            }
            e.Add<&Sink::Hit>(s);  // one left per thread
        });
    }
    for (auto& t : threads) t.join();
    // Each thread's last even round cleared its sink, its last (odd) round left a Miss.
    EXPECT_EQ(e.size(), 8u * 2);
    e.Raise();
    // Of the 16 handlers left, the 8 Hits count and the 8 Misses do not.
    EXPECT_EQ(calls.load(), 8);
}

TEST(Event, MainThreadChangesWhileWorkersAddAndRemove) {
    engine::Event<> e;
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < 3; ++t) {
        // A bounded number of edits each: an unfair mutex may not starve the
        // main thread for good on a loaded machine.
        workers.emplace_back([&] {
            for (int i = 0; i < 20000 && !stop.load(); ++i) {
                const auto token = e.Add([] {});
                e.Remove(token);
            }
        });
    }
    // A plain int will do, since the workers add and remove but never raise, so the handler runs
    // on the main thread alone.
    int calls = 0;
    for (int i = 0; i < 2000; ++i) {
        // The handler is added, raised once and removed in every round, so 2000 calls mean that no
        // raise missed it and no removed one came back.
        const auto token = e.Add([&] { ++calls; });
        e.Raise();
        e.Remove(token);
    }
    stop = true;
    for (auto& w : workers) w.join();
    EXPECT_EQ(calls, 2000);
    EXPECT_TRUE(e.empty());
}

// Raises on several threads at once while the list changes: each runs a whole snapshot.
TEST(Event, ThreadsRaiseWhileTheListChanges) {
    engine::Event<> e;
    // Atomic because the permanent handler runs on whichever thread raises, on several of them at
    // once.
    std::atomic<long> permanentCalls{0};
    e.Add([&] { permanentCalls.fetch_add(1); });
    std::atomic<long> raises{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                // These short-lived handlers keep the list changing while the other threads are in
                // the middle of a raise.
                const auto token = e.Add([] {});
                e.Raise();
                raises.fetch_add(1);
                e.Remove(token);
            }
        });
    }
    for (int i = 0; i < 2000; ++i) {
        e.Raise();
        raises.fetch_add(1);
    }
    for (auto& t : threads) t.join();
    // The permanent handler is in every snapshot, so it is called once per raise: 4 * 2000 from
    // the threads and 2000 from the main one, 10000 in all.
    EXPECT_EQ(permanentCalls.load(), raises.load());
    EXPECT_EQ(e.size(), 1u);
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
        // A new capture in each round begins and ends while the workers are logging, which is the
        // overlap under test. The main thread's own message must be in it whatever the workers
        // add.
        engine::LogCapture capture;
        engine::Debug::Log("main");
        EXPECT_GE(capture.Count(engine::LogType::Log, "main"), 1);
    }
    stop = true;
    for (auto& w : workers) w.join();
    // Flushed after the join, when no worker can add another message.
    engine::Debug::FlushPending();
}

}  // namespace
