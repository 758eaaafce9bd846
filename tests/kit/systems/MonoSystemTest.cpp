/*
 * Checks how a MonoSystem takes in behaviours, updates them pass by pass and frees their slots.
 * TickSystem runs a pass per frame and hands the pass number to its Tickers, which record what
 * they receive. Requests to add or remove are scheduled and take effect with a later Step, so the
 * tests make requests, step, and then compare slots, indices and recorded passes. The remaining
 * tests cover misuse messages, a full array, destroyed behaviours, exceptions and the profiling
 * marker.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/systems/MonoSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using ovrel::MonoSystem;
using ovrel::SystemBehaviour;

namespace {

// TickSystem names Ticker as a template argument before the class is defined, so it has to be
// declared first.
class Ticker;

// Runs one pass per frame; each behaviour receives the pass number.
class TickSystem : public MonoSystem<TickSystem, Ticker, int> {
  public:
    // The expected log prefix "MnSys-TickSystem" and the marker name "TickSystem.SystemUpdate"
    // both contain this text, so they have to change together with it.
    static constexpr std::string_view SystemName = "TickSystem";
    int pass = 0;
    using MonoSystem::behaviours;
    using MonoSystem::cursor;
    using MonoSystem::SystemUpdateMarker;

  protected:
    Routine SystemRoutine() override {
        for (;;) {
            // Waiting comes first in the loop, so creating the system runs no pass by itself, and
            // the endless loop gives control back once per frame. The counter rises before
            // RunPass, which makes 1 the first number a Ticker sees.
            co_await NextFrame{};
            ++pass;
            RunPass([this](int, Ticker&) { return pass; });
        }
    }
};

class Ticker : public SystemBehaviour<int> {
  public:
    std::vector<int> passes;
    std::function<void(Ticker&)> onUpdate;
    void SystemUpdate(int p) override {
        // The pass is recorded before the callback runs, so a callback that throws or removes
        // behaviours does not lose the entry.
        passes.push_back(p);
        if (onUpdate) onUpdate(*this);
    }
};

class MonoSystemTest : public testing_support::EngineTest {
  protected:
    TickSystem* system = nullptr;
    // The constructor builds the system once. A test that calls Restart must call Make again,
    // because the pointer belongs to the engine before it.
    MonoSystemTest() { Make(); }
    void Make() { system = GameObject::Create("systems")->AddComponent<TickSystem>(); }
    Ticker* T(const std::string& name) { return GameObject::Create(name)->AddComponent<Ticker>(); }
    std::vector<std::string> Slots() const {
        std::vector<std::string> out;
        for (int i = 0; i < system->cursor; ++i) out.push_back(system->At(i) ? system->At(i)->name() : "-");
        return out;
    }
};

TEST_F(MonoSystemTest, RemovalMovesTheLastBehaviourIntoTheFreedSlot) {
    Ticker *a = T("A"), *b = T("B"), *c = T("C");
    for (Ticker* t : {a, b, c}) system->AddBehaviour(t);
    Step();
    // Slots go from A, B, C to C, B: the last behaviour fills the hole and the others stay where
    // they are. Order is therefore not kept, and the moved behaviour must get its new index.
    system->RemoveBehaviour(a);
    Step();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"C", "B"}));
    EXPECT_EQ(c->GetSystemIndex(), 0);
    EXPECT_EQ(b->GetSystemIndex(), 1);
    EXPECT_EQ(a->GetSystemIndex(), -1);
    system->RemoveBehaviour(b);
    system->RemoveBehaviour(c);
    Step();
    EXPECT_EQ(system->cursor, 0);
    EXPECT_FALSE(system->behaviours[0]);
    EXPECT_EQ(c->GetSystemIndex(), -1);
}

TEST_F(MonoSystemTest, AMidPassRemovalStillUpdatesLaterSlotsInThatPassAndNeverAfter) {
    Ticker *a = T("A"), *b = T("B");
    system->AddBehaviour(a);
    system->AddBehaviour(b);
    Step();  // pass 1
    a->onUpdate = [&](Ticker& self) {
        system->RemoveBehaviour(b);  // b's slot comes later
        system->RemoveBehaviour(&self);
        self.onUpdate = nullptr;
    };
    // Both removals are requested during pass 2 from A's update. B sits in a later slot and still
    // receives pass 2, while passes 3 and 4 reach neither of them.
    Steps(3);  // passes 2-4
    EXPECT_EQ(a->passes, (std::vector<int>{1, 2}));
    EXPECT_EQ(b->passes, (std::vector<int>{1, 2}));
    EXPECT_EQ(system->cursor, 0);
}

TEST_F(MonoSystemTest, TheLastRequestBetweenPassesWins) {
    struct Case {
        const char* name;
        bool registeredBefore;
        std::vector<bool> requests;  // true = add, false = remove
        bool registeredAfter;
    };
    const std::vector<Case> cases = {
        {"add then remove", false, {true, false}, false},
        {"remove then add (pool return, then leave)", true, {false, true}, true},
        {"add twice", false, {true, true}, true},
        {"remove, add, remove", true, {false, true, false}, false},
        {"add, remove, add", false, {true, false, true}, true},
    };
    for (const Case& c : cases) {
        Ticker* t = T(c.name);
        Ticker* other = T("other");
        system->AddBehaviour(other);
        if (c.registeredBefore) system->AddBehaviour(t);
        Step();
        for (bool add : c.requests) {
            if (add) {
                system->AddBehaviour(t);
            } else {
                system->RemoveBehaviour(t);
            }
        }
        // Clearing here drops the pass from the setup step, so the size below counts just the one
        // pass that follows the requests.
        t->passes.clear();
        Step();
        int occurrences = 0;
        // Counting occupied slots reveals a behaviour that was registered twice, which its single
        // stored index could not show.
        for (int i = 0; i < system->cursor; ++i) occurrences += system->At(i) == t;
        EXPECT_EQ(occurrences, c.registeredAfter ? 1 : 0) << c.name;
        EXPECT_EQ(t->passes.size(), c.registeredAfter ? 1u : 0u) << c.name;
        EXPECT_EQ(t->GetSystemIndex() != -1, c.registeredAfter) << c.name;
        if (c.registeredAfter) {
            EXPECT_EQ(system->At(t->GetSystemIndex()), t) << c.name;
        }
        system->RemoveBehaviour(t);
        system->RemoveBehaviour(other);
        Step();
        ASSERT_EQ(system->cursor, 0) << c.name;
    }
}

TEST_F(MonoSystemTest, MisuseIsReportedInADevelopmentBuildOnly) {
    struct Case {
        const char* expected;
        std::function<void(TickSystem&, Ticker&)> misuse;
    };
    // The message depends on what is already pending. A lone removal of an unregistered behaviour
    // reports index -1, and repeating it reports that a removal is already scheduled.
    const std::vector<Case> cases = {
        {"MnSys-TickSystem | this entity is already scheduled to be added: X",
         [](TickSystem& s, Ticker& t) { s.AddBehaviour(&t), s.AddBehaviour(&t); }},
        {"MnSys-TickSystem | this entity is scheduled to be removed: X",
         [](TickSystem& s, Ticker& t) { s.RemoveBehaviour(&t), s.AddBehaviour(&t); }},
        {"MnSys-TickSystem | index is -1! X", [](TickSystem& s, Ticker& t) { s.RemoveBehaviour(&t); }},
        {"MnSys-TickSystem | this entity is already scheduled to be removed: X",
         [](TickSystem& s, Ticker& t) { s.RemoveBehaviour(&t), s.RemoveBehaviour(&t); }},
        {"MnSys-TickSystem | this entity is scheduled to be added: X",
         [](TickSystem& s, Ticker& t) { s.AddBehaviour(&t), s.RemoveBehaviour(&t); }},
    };
    for (bool development : {true, false}) {
        for (const Case& c : cases) {
            // The flag is set before Restart so that the new engine starts with it.
            settings.developmentBuild = development;
            Restart();
            Make();
            Ticker* t = T("X");
            c.misuse(*system, *t);
            EXPECT_EQ(log->Count(LogType::Error, c.expected), development ? 1 : 0) << c.expected;
        }
    }
    // Adding one already in the array.
    settings.developmentBuild = true;
    Restart();
    Make();
    Ticker* t = T("X");
    system->AddBehaviour(t);
    Step();
    system->AddBehaviour(t);
    EXPECT_EQ(log->Count(LogType::Error, "MnSys-TickSystem | index is not -1! X"), 1);
}

TEST_F(MonoSystemTest, BehavioursBeyondTheArrayAreRefusedWithAnErrorLine) {
    // Also in a shipped build (which skips the misuse checks, and is quicker here).
    settings.developmentBuild = false;
    Restart();
    Make();
    std::vector<Ticker*> all;
    engine->Build([&] {
        // The inclusive bound creates one behaviour more than the array holds. Names count from
        // t0, so the refused one is t10000, the name the error line is expected to contain.
        for (int i = 0; i <= TickSystem::MAIN_BUFFER_SIZE; ++i) all.push_back(T("t" + std::to_string(i)));
    });
    for (Ticker* t : all) system->AddBehaviour(t);
    Step();
    EXPECT_TRUE(system->IsAtMaxCapacity());
    EXPECT_EQ(system->cursor, TickSystem::MAIN_BUFFER_SIZE);
    EXPECT_EQ(all.back()->GetSystemIndex(), -1);
    EXPECT_EQ(log->Count(LogType::Error, "MnSys-TickSystem | the system is full"), 1);
    EXPECT_EQ(log->Count(LogType::Error, "t10000"), 1);
    // Room again after a removal.
    system->RemoveBehaviour(all.front());
    Step();
    system->AddBehaviour(all.back());
    Step();
    EXPECT_EQ(system->At(all.back()->GetSystemIndex()), all.back());
}

TEST_F(MonoSystemTest, DestroyedBehavioursLeaveNoDeadSlot) {
    Ticker *a = T("A"), *b = T("B"), *c = T("C"), *queued = T("Q");
    for (Ticker* t : {a, b, c}) system->AddBehaviour(t);
    Step();
    // The three destroyed behaviours are in different states: A is registered, Q waits to be added
    // and B waits to be removed. C alone must remain and move to slot 0.
    system->AddBehaviour(queued);
    system->RemoveBehaviour(b);
    Destroy(a->gameObject());
    Destroy(queued->gameObject());
    Destroy(b->gameObject());
    Step();  // destroyed at the end of this frame
    Step();  // the next rebuild compacts
    EXPECT_EQ(Slots(), (std::vector<std::string>{"C"}));
    EXPECT_EQ(c->GetSystemIndex(), 0);
    EXPECT_FALSE(system->behaviours[1]);
}

TEST_F(MonoSystemTest, AThrowingBehaviourIsLoggedAndThePassGoesOn) {
    Ticker *a = T("A"), *b = T("B");
    a->onUpdate = [](Ticker&) { throw std::runtime_error("update failed"); };
    system->AddBehaviour(a);
    system->AddBehaviour(b);
    Steps(2);
    EXPECT_EQ(log->Count(LogType::Exception, "update failed"), 2);
    EXPECT_EQ(b->passes.size(), 2u);
}

TEST_F(MonoSystemTest, TheUpdateMarkerIsNamedAfterTheSystem) {
    system->AddBehaviour(T("A"));
    // The marker is reached through the class and not through an instance, so it may already hold
    // samples from earlier tests. The difference is compared instead: three steps give three
    // samples.
    const long before = TickSystem::SystemUpdateMarker().sampleCount();
    Steps(3);
    EXPECT_EQ(TickSystem::SystemUpdateMarker().name(), "TickSystem.SystemUpdate");
    EXPECT_EQ(TickSystem::SystemUpdateMarker().sampleCount() - before, 3);
}

}  // namespace
