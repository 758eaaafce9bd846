/*
 * Checks how GameVersionHandler compares the stored save version with the current one, runs
 * converters for older saves and records the install date. Preferences are the state that passes
 * from one start of the app to the next, so tests write keys, create a handler and then read back
 * keys, info and log lines. Creating the handler object switched off lets a test replace its
 * converters before activation triggers the work. Because NextStart builds a new engine on the
 * same stored data, effects across restarts can be checked as well.
 */
#include "kit/version/GameVersionHandler.h"
#include "platform/engine/core/Engine.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "platform/engine/io/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace {

using ovrel::GameVersionHandler;
using Info = GameVersionHandler::Info;
namespace prefs = engine::PlayerPrefs;

const engine::DateTime kInstallTime{2026, 12, 30, 6, 16, 54};

class GameVersionHandlerTest : public testing_support::EngineTest {
  protected:
    GameVersionHandlerTest() { Boot(); }

    // A fresh engine on the same data folder, as at the next start of the app.
    void NextStart() {
        // The engine is shut down before the new one boots, and the stored preferences have to
        // survive this for the tests of a second start.
        engine->Quit();
        Boot();
    }
    void Boot() {
        Restart();
        // The clock is injected after each Restart and reads the member when asked, so a test can
        // move time by assigning to now, even after booting.
        engine::WallClock::Inject([this] { return now; });
        AddScene(0, "Entry", [] {});
        AddScene(1, "Next", [] {});
        engine->LoadScene(0);
    }
    // Creates the handler; `prepare` may change its converters before it wakes.
    GameVersionHandler* Create(const std::function<void(GameVersionHandler&)>& prepare = nullptr) {
        auto* object = engine::GameObject::Create("GameVersionHandler");
        // Adding the component to an inactive object delays its wake-up until SetActive(true).
        // Without this, prepare would run after the conversion had already taken place.
        object->SetActive(false);
        auto* handler = object->AddComponent<GameVersionHandler>();
        if (prepare) prepare(*handler);
        object->SetActive(true);
        return handler;
    }
    std::vector<std::string> Warnings() const { return log->Messages(engine::LogType::Warning); }

    engine::DateTime now = kInstallTime;
};

void ExpectInfo(const Info& info, bool wasUpdated, bool firstInstall, int loaded) {
    EXPECT_EQ(info.wasUpdated, wasUpdated);
    EXPECT_EQ(info.firstInstall, firstInstall);
    EXPECT_EQ(info.loadedVersion, loaded);
    EXPECT_EQ(info.currentVersion, GameVersionHandler::CURRENT_VERSION);
}

TEST_F(GameVersionHandlerTest, WithoutAHandlerTheInfoIsAllFalseAndZero) {
    // The helper also compares currentVersion with CURRENT_VERSION, which is 0 here, so the info
    // matches even though no handler has filled it in.
    ExpectInfo(GameVersionHandler::GetVersionInfo(), false, false, 0);
}

TEST_F(GameVersionHandlerTest, TheGameRegistersTwoConvertersThatDoNothing) {
    auto* handler = Create();
    ASSERT_EQ(handler->converterDict.size(), 2u);
    EXPECT_TRUE(handler->converterDict.count(0));
    EXPECT_TRUE(handler->converterDict.count(1));
}

TEST_F(GameVersionHandlerTest, TheFirstRunIsAFirstInstallAndStoresBothKeys) {
    Create();
    ExpectInfo(GameVersionHandler::GetVersionInfo(), false, true, 0);
    // The fallback of -99 separates a key that was stored as 0 from one that was not stored at
    // all.
    EXPECT_EQ(prefs::GetInt(GameVersionHandler::VERSION_KEY, -99), 0);
    EXPECT_EQ(prefs::GetString(GameVersionHandler::INSTALL_DATE_KEY), "2026-12-30T06:16:54");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GameVersionHandlerTest, TheSecondRunKeepsTheInstallDate) {
    Create();
    NextStart();
    // Time moves on before the second handler is created, so a handler that rewrote the date would
    // store March 2027 and fail the check.
    now = {2027, 3, 1, 12, 0, 0};
    Create();
    ExpectInfo(GameVersionHandler::GetVersionInfo(), false, false, 0);
    EXPECT_EQ(prefs::GetString(GameVersionHandler::INSTALL_DATE_KEY), "2026-12-30T06:16:54");
    EXPECT_EQ(GameVersionHandler::GetInstallDate(), kInstallTime);
}

TEST_F(GameVersionHandlerTest, TheInfoDoesNotChangeDuringTheRun) {
    Create();
    engine::DontDestroyOnLoad(GameVersionHandler::instance->gameObject());
    engine->LoadScene(1);
    Steps(3);
    ASSERT_TRUE(GameVersionHandler::instance.get());
    // Both keys are stored by now, yet firstInstall is still true: the info is a snapshot taken
    // when the handler woke and is not worked out again.
    ExpectInfo(GameVersionHandler::GetVersionInfo(), false, true, 0);
}

TEST_F(GameVersionHandlerTest, ItPersistsAcrossSceneLoads) {
    Create();
    engine->LoadScene(1);
    Step();
    EXPECT_TRUE(GameVersionHandler::instance.get());
}

TEST_F(GameVersionHandlerTest, AnOlderStoredVersionIsConvertedAndLogged) {
    prefs::SetInt(GameVersionHandler::VERSION_KEY, -2);
    Create();
    // Both flags are true together because they have separate sources: the stored -2 is older than
    // 0, and no install date is stored yet.
    ExpectInfo(GameVersionHandler::GetVersionInfo(), true, true, -2);
    const std::vector<std::string> expected{
        "GameVersionHandler | Update detected, we'll try to convert saves...",
        "GameVersionHandler | Saves converted from -2 to 0."};
    EXPECT_EQ(Warnings(), expected);
    EXPECT_EQ(prefs::GetInt(GameVersionHandler::VERSION_KEY, -99), 0);
}

TEST_F(GameVersionHandlerTest, ConvertersRunInAscendingOrderForEachStep) {
    prefs::SetInt(GameVersionHandler::VERSION_KEY, -3);
    std::vector<int> ran;
    // Converters run from the stored version up to, but not including, the current one. With -3
    // stored and 0 current, -3 and -1 run, -7 and 0 do not, and -2 is passed over without a log
    // line because nothing is registered for it.
    Create([&](GameVersionHandler& h) {
        h.converterDict[-1] = [&] { ran.push_back(-1); };
        h.converterDict[-3] = [&] { ran.push_back(-3); };
        h.converterDict[-7] = [&] { ran.push_back(-7); };  // older than the stored version
        h.converterDict[0] = [&] { ran.push_back(0); };    // the current version
    });
    EXPECT_EQ(ran, (std::vector<int>{-3, -1}));
    const std::vector<std::string> expected{
        "GameVersionHandler | Update detected, we'll try to convert saves...",
        "GameVersionHandler | Running converter for version -3...",
        "GameVersionHandler | Running converter for version -1...",
        "GameVersionHandler | Saves converted from -3 to 0."};
    EXPECT_EQ(Warnings(), expected);
}

TEST_F(GameVersionHandlerTest, AStoredVersionThatIsNotOlderRunsNoConverter) {
    for (int stored : {0, 1, 5}) {
        prefs::SetInt(GameVersionHandler::VERSION_KEY, stored);
        bool ran = false;
        Create([&](GameVersionHandler& h) {
            for (auto& [v, c] : h.converterDict) c = [&] { ran = true; };
        });
        EXPECT_FALSE(ran);
        EXPECT_FALSE(GameVersionHandler::GetVersionInfo().wasUpdated);
        EXPECT_EQ(GameVersionHandler::GetVersionInfo().loadedVersion, stored);
        // The key is written back as 0 even when a newer version such as 5 was stored, while the
        // info still reports 5 as loaded.
        EXPECT_EQ(prefs::GetInt(GameVersionHandler::VERSION_KEY), 0);
        // The handler must be gone before the next round, or the next one would be a stray and
        // leave the stored version untouched.
        engine::Destroy(GameVersionHandler::instance->gameObject());
        Step();
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GameVersionHandlerTest, TheLowestStoredVersionConvertsWithoutCountingThroughTheGap) {
    // Counting from INT_MIN to 0 would take over two billion steps, so the handler has to visit
    // the registered converters instead of each number in between.
    prefs::SetInt(GameVersionHandler::VERSION_KEY, INT_MIN);
    Create();
    EXPECT_EQ(Warnings().back(), "GameVersionHandler | Saves converted from -2147483648 to 0.");
    EXPECT_EQ(prefs::GetInt(GameVersionHandler::VERSION_KEY), 0);
}

TEST_F(GameVersionHandlerTest, AFailingConverterLeavesBothKeysAndIsTriedAgainNextStart) {
    prefs::SetInt(GameVersionHandler::VERSION_KEY, -1);
    Create([](GameVersionHandler& h) {
        h.converterDict[-1] = [] { throw std::runtime_error("disk on fire"); };
    });
    // Neither key is written after a failure, so the next start finds the same old version and
    // tries again. The absent date also keeps firstInstall true for that second attempt.
    EXPECT_EQ(prefs::GetInt(GameVersionHandler::VERSION_KEY), -1);
    EXPECT_FALSE(prefs::HasKey(GameVersionHandler::INSTALL_DATE_KEY));
    EXPECT_EQ(log->Count(engine::LogType::Error, "GameVersionHandler | Save conversion failed"), 1);
    EXPECT_TRUE(log->Contains("disk on fire"));
    ExpectInfo(GameVersionHandler::GetVersionInfo(), true, true, -1);
    // The handler catches the exception itself and reports it as an error, so the engine does not
    // log an exception of its own.
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);

    NextStart();
    int runs = 0;
    Create([&](GameVersionHandler& h) { h.converterDict[-1] = [&] { ++runs; }; });
    EXPECT_EQ(runs, 1);
    ExpectInfo(GameVersionHandler::GetVersionInfo(), true, true, -1);
    EXPECT_EQ(prefs::GetInt(GameVersionHandler::VERSION_KEY), 0);
    EXPECT_TRUE(prefs::HasKey(GameVersionHandler::INSTALL_DATE_KEY));
}

TEST_F(GameVersionHandlerTest, AnUnreadableInstallDateIsKeptButReadAsAbsent) {
    prefs::SetString(GameVersionHandler::INSTALL_DATE_KEY, "30/12/2026 06:16");
    now = {2028, 1, 1, 0, 0, 0};
    Create();
    // The key exists, so this is no first install, although its text cannot be parsed.
    // GetInstallDate falls back to the current time without overwriting what is stored.
    EXPECT_FALSE(GameVersionHandler::GetVersionInfo().firstInstall);
    EXPECT_EQ(prefs::GetString(GameVersionHandler::INSTALL_DATE_KEY), "30/12/2026 06:16");
    EXPECT_EQ(GameVersionHandler::GetInstallDate(), now);
}

TEST_F(GameVersionHandlerTest, WithoutAStoredDateTheInstallDateIsNow) {
    now = {2029, 5, 6, 7, 8, 9};
    EXPECT_EQ(GameVersionHandler::GetInstallDate(), now);
}

TEST_F(GameVersionHandlerTest, ASecondHandlerIsStrayAndChangesNothing) {
    Create();
    // An active handler would convert from -5 and write 0. The key staying at -5 shows that the
    // second one did no work, and the info is still that of the first.
    prefs::SetInt(GameVersionHandler::VERSION_KEY, -5);
    auto* second = Create();
    EXPECT_TRUE(second->IsStray());
    EXPECT_EQ(prefs::GetInt(GameVersionHandler::VERSION_KEY), -5);
    ExpectInfo(GameVersionHandler::GetVersionInfo(), false, true, 0);
}

}  // namespace
