/*
 * Checks the preference store within one run and across runs, through both the engine's own
 * instance and the static PlayerPrefs calls. Restart() begins a new run on the same data folder,
 * so a key seen after it was read from prefs.json. Some tests write that file by hand first, to
 * see which entries the store accepts.
 */
#include "platform/engine/io/Prefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "platform/engine/io/Files.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

class PrefsTest : public EngineTest {};

TEST_F(PrefsTest, TypedValuesWithDefaultsPresenceAndDelete) {
    auto& p = engine->prefs();
    EXPECT_EQ(p.GetInt("n", 7), 7);
    // Asking with a default must not store it: the key is still absent after the read above.
    EXPECT_FALSE(p.HasKey("n"));
    p.SetInt("n", -3);
    p.SetFloat("f", 0.25f);
    p.SetString("s", "text");
    EXPECT_TRUE(p.HasKey("n"));
    EXPECT_EQ(p.GetInt("n", 7), -3);
    EXPECT_EQ(p.GetFloat("f"), 0.25f);
    EXPECT_EQ(p.GetString("s"), "text");
    // Another type under the key gives the default.
    EXPECT_EQ(p.GetInt("s", 11), 11);
    EXPECT_EQ(p.GetString("n", "d"), "d");
    p.DeleteKey("n");
    EXPECT_FALSE(p.HasKey("n"));
    EXPECT_EQ(p.GetInt("n", 7), 7);
}

TEST_F(PrefsTest, QuitSavesSoTheNextRunSeesTheKeys) {
    engine::PlayerPrefs::SetInt("ovrel_game_version", 4);
    engine::PlayerPrefs::SetFloat("volume", 0.1f);
    engine::PlayerPrefs::SetString("date", "2026-12-30T06:16:54");
    // No Save is called here, so the keys can reach the disk only through Quit.
    engine->Quit();
    Restart();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ovrel_game_version"), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("date"), "2026-12-30T06:16:54");
}

TEST_F(PrefsTest, WithoutSaveNothingReachesTheDisk) {
    engine::PlayerPrefs::SetInt("k", 1);
    // Neither Quit nor Save came before, so the key was held in memory only and ends with the run.
    Restart();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("k"));
}

TEST_F(PrefsTest, ACorruptFileIsLoggedAndIgnored) {
    { std::ofstream(data.path() / "prefs.json") << "{ not json"; }
    Restart();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("anything"));
    EXPECT_TRUE(log->Contains("Preferences file is not valid"));
}

TEST_F(PrefsTest, NumbersThatDoNotFitTheirTypeAreDroppedNotNarrowed) {
    {
        // Narrowing would turn these into plausible values: 4294967296 is 2^32 and would become 0,
        // and -2147483649 would wrap to 2147483647. "ok" is the lowest int itself and has to be
        // kept.
        std::ofstream(data.path() / "prefs.json")
            << R"({"big":{"int":4294967296},"huge":{"int":18446744073709551615},"low":{"int":-2147483649},)"
            << R"("far":{"float":1e300},"ok":{"int":-2147483648},"fine":{"float":3.5},"text":{"string":"s"}})";
    }
    Restart();
    for (const char* dropped : {"big", "huge", "low", "far"})
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(dropped));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ok"), INT_MIN);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("fine"), 3.5f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("text"), "s");
}

TEST_F(PrefsTest, AFailedSaveIsLoggedAndKeepsTheOldFile) {
    engine::PlayerPrefs::SetInt("k", 1);
    engine::PlayerPrefs::Save();
    const auto before = engine::files::ReadAll(data.path() / "prefs.json");
    // The hook ignores its stage and always answers with a reason, so the save fails at the first
    // stage that asks. It is set after the first Save, which has to succeed to provide the old
    // file.
    engine::files::SetWriteFault([](engine::files::WriteStage, const std::filesystem::path&) {
        return std::optional<std::string>("injected");
    });
    engine::PlayerPrefs::SetInt("k", 2);
    EXPECT_FALSE(engine->prefs().Save());
    EXPECT_TRUE(log->Contains("Preferences could not be saved"));
    EXPECT_EQ(engine::files::ReadAll(data.path() / "prefs.json"), before);
}

TEST_F(PrefsTest, InvalidUtf8InAStringDoesNotStopTheSave) {
    // The byte ff cannot occur in valid UTF-8, so Save has to cope with text that JSON cannot
    // carry unchanged.
    engine::PlayerPrefs::SetString("bad", std::string("a\xff"));
    EXPECT_TRUE(engine->prefs().Save());
}

}  // namespace
