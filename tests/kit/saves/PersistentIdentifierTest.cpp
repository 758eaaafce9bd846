/*
 * Checks how a PersistentIdentifier builds its name and when it draws a new random one. The
 * fixture starts outside the editor with two scenes; tests about drawing first call InEditor,
 * which restarts the engine in editor mode, and only then create components. Drawing is refused
 * outside the editor and for a locked identifier, and is repeated when the result is already
 * taken.
 */
#include "kit/saves/PersistentIdentifier.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Random.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using ovrel::PersistentIdentifier;
using ovrel::PrependType;

class PersistentIdentifierTest : public testing_support::EngineTest {
  protected:
    PersistentIdentifierTest() {
        AddScene(0, "Home", [] {});
        AddScene(1, "Dungeon", [] {});
        engine->LoadScene(0);
    }
    PersistentIdentifier* Make(const std::string& id = "") {
        auto* pi = engine::GameObject::Create("Saved")->AddComponent<PersistentIdentifier>();
        pi->identifier = id;
        return pi;
    }
    void InEditor() {
        settings.editor = true;
        // The restart comes after the setting is changed and before any component is made; the
        // scene has to be added and loaded again afterwards.
        Restart();
        AddScene(0, "Home", [] {});
        engine->LoadScene(0);
    }
    static bool WellFormed(const std::string& id) {
        return id.size() == 10 &&
               id.find_first_not_of(PersistentIdentifier::validIdentifierChars) == std::string::npos;
    }
};

TEST_F(PersistentIdentifierTest, TheNameDependsOnThePrependType) {
    struct Case {
        PrependType type;
        std::string expected;
    };
    // The value 7 matches none of the tested types and must give the bare identifier, just as None
    // does.
    for (const Case& c :
         {Case{PrependType::None, "abcdefghij"}, Case{PrependType::Custom, "chest_abcdefghij"},
          Case{PrependType::SceneName, "Home_abcdefghij"}, Case{static_cast<PrependType>(7), "abcdefghij"}}) {
        auto* pi = Make("abcdefghij");
        pi->prependType = c.type;
        pi->customPrefix = "chest";
        EXPECT_EQ(pi->GetIdentifier(), c.expected);
    }
    auto* custom = Make("abcdefghij");
    custom->prependType = PrependType::Custom;
    custom->customPrefix = "chest";
    // Five letters of "chest", one underscore and ten of the identifier make 16.
    EXPECT_EQ(custom->GetIdentifier().size(), 16u);
}

TEST_F(PersistentIdentifierTest, TheSceneNameIsThatOfTheActiveScene) {
    auto* pi = Make("qwertyuiop");
    pi->prependType = PrependType::SceneName;
    // Without this the object would be destroyed along with the Home scene when the next one
    // loads.
    engine::DontDestroyOnLoad(pi->gameObject());
    engine->LoadScene(1);
    EXPECT_EQ(pi->GetIdentifier(), "Dungeon_qwertyuiop");
}

TEST_F(PersistentIdentifierTest, OutsideTheEditorNothingIsDrawn) {
    auto* pi = Make("handmadeid");
    pi->Reset();
    pi->GenerateRandomIdentifier();
    EXPECT_EQ(pi->identifier, "handmadeid");
}

TEST_F(PersistentIdentifierTest, TheEditorDrawsTenLowerCaseLetters) {
    InEditor();
    auto* pi = Make();
    pi->Reset();
    EXPECT_TRUE(WellFormed(pi->identifier)) << pi->identifier;
    const std::string first = pi->identifier;
    pi->Reset();
    EXPECT_NE(pi->identifier, first);
}

TEST_F(PersistentIdentifierTest, ALockedIdentifierIsNeverRedrawn) {
    InEditor();
    auto* pi = Make("lockedname");
    pi->lockIdentifier = true;
    EXPECT_TRUE(pi->IsIdentifierLocked());
    pi->Reset();
    EXPECT_EQ(pi->identifier, "lockedname");
}

TEST_F(PersistentIdentifierTest, ADrawThatMatchesAnotherIdentifierIsDrawnAgain) {
    InEditor();
    // Learn what the seeded generator draws first.
    engine::Random::InitState(42);
    auto* probe = Make();
    probe->Reset();
    const std::string firstDraw = probe->identifier;
    engine::Random::InitState(42);
    auto* taken = Make(firstDraw);
    taken->gameObject()->SetActive(false);  // inactive ones count too
    // Leaves the inactive object as the only holder of the first draw, so the test fails if the
    // search skips inactive objects.
    probe->identifier.clear();
    // The same seed makes the next draw produce firstDraw again, which forces the collision; a
    // different result proves that a second draw was made.
    engine::Random::InitState(42);
    auto* fresh = Make();
    fresh->Reset();
    EXPECT_TRUE(WellFormed(fresh->identifier));
    EXPECT_NE(fresh->identifier, firstDraw);
}

}  // namespace
