#include "fuzz/support/Tables.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>

#include "app/ads/InterstitialManager.h"
#include "content/Game.h"
#include "content/arena/Arena.h"
#include "content/definitions/Definition.h"
#include "content/economy/EconomyPrefabs.h"
#include "content/enemies/CombatPrefabs.h"
#include "content/scenes/Scenes.h"
#include "fuzz/support/Check.h"
#include "fuzz/support/Sandbox.h"
#include "game/economy/ResourceController.h"
#include "game/enemies/EnemyMovementSystem.h"
#include "game/player/PlayerUnit.h"
#include "kit/pooling/PoolRecipe.h"
#include "platform/engine/io/Files.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// True when the line names the file and then a member ("file: member: what"
// or the SDK's "file: member ..."), or says the file is no JSON.
bool NamesFileAndMember(const std::string& line, const std::string& file) {
    const std::size_t at = line.find(file);
    if (at == std::string::npos) return false;
    const std::string rest = line.substr(at + file.size());
    if (rest.rfind(": is not JSON: ", 0) == 0 || rest.rfind(" is not valid JSON (", 0) == 0 ||
        rest.rfind(" is not a JSON object", 0) == 0)
        return true;
    if (rest.rfind(": member \"", 0) == 0 || rest.rfind(": unknown member ", 0) == 0) return true;
    const std::size_t end = rest.find(": ", 2);
    return rest.rfind(": ", 0) == 0 && end != std::string::npos && end > 2;
}

// The line of a size above its limit: "file: member: 200000 is above the
// limit of 100000; 100000 is used". Matched whole, as a parse error's line
// quotes the text and so may hold any words.
bool IsLimitLine(const std::string& line) {
    static const std::regex limit(
        R"(^[^ :]+\.json: [^ ]+: [0-9]+ is above the limit of [0-9]+; [0-9]+ is used$)");
    return std::regex_match(line, limit);
}

// The lines of `type` (sizes capped apart); when there are any, one names
// `file` and a member. Others may follow from it (a scene piece left out
// because a prefab of the table is not registered).
int Lines(const engine::LogCapture& log, engine::LogType type, const std::string& file) {
    int lines = 0;
    bool named = false;
    for (const std::string& line : log.Messages(type)) {
        if (IsLimitLine(line)) continue;  // a size capped, which builds all the same
        named = named || NamesFileAndMember(line, file);
        ++lines;
    }
    if (lines > 0 && !named)
        for (const std::string& line : log.Messages(type))
            std::fprintf(stderr, "the line: %s\n", line.c_str());
    FUZZ_CHECK(lines == 0 || named);
    return lines;
}

content::GameSetup Folder(Sandbox& box, const std::string& fileName, std::string_view text) {
    const fs::path folder = box.folder() / "data";
    fs::create_directories(folder);
    // Every authored table, whichever the scenes read. Copied through streams,
    // which retry an interrupted call: fs::copy_file fails when a signal lands
    // in it, and libFuzzer's timeout alarm is one.
    for (const fs::directory_entry& table : fs::directory_iterator(OVREL_CONTENT_DATA_DIR))
        if (table.is_regular_file() && table.path().extension() == ".json") {
            const std::optional<std::string> authored = engine::files::ReadAll(table.path());
            FUZZ_CHECK(authored.has_value());
            box.Write("data/" + table.path().filename().string(), *authored);
        }
    box.Write("data/" + fileName, text);
    content::GameSetup setup;
    setup.dataFolder = folder;
    return setup;
}

// The objects the authored pools start with: the arena's (enemies and
// bullets) and the base scene's (pick-ups).
struct Pooled {
    long combat = 0, pickups = 0;
};

// Every authored pool within its limit, and what they start with.
Pooled CheckLimits() {
    Pooled pooled;
    const auto check = [](const std::shared_ptr<ovrel::PoolRecipe>& recipe, long& total) {
        if (!recipe) return;
        FUZZ_CHECK(recipe->startingPoolSize <= ovrel::PoolRecipe::kMaxStartingPoolSize);
        total += std::max(0, recipe->startingPoolSize);
    };
    for (const char* kind : content::kEnemyKinds)
        check(content::CombatRecipe(std::string("Enemy.") + kind), pooled.combat);
    check(content::CombatRecipe("PlayerBullet"), pooled.combat);
    for (const char* kind : {"Gem", "Ingot", "Ticket", "Health"})
        check(content::PickupRecipe(std::string("Pickup.") + kind), pooled.pickups);
    return pooled;
}

// A scene or the arena is built when its pools start with at most this many
// objects: pools at their limits build hundreds of thousands of objects, far
// too slow for one fuzz input, and the limits themselves are checked above.
constexpr long kPooledObjects = 2000;

}  // namespace

void CheckTable(const std::string& fileName, std::string_view text) {
    Sandbox box;
    const content::GameSetup setup = Folder(box, fileName, text);
    box.Restart();
    engine::Engine& engine = box.engine();
    try {
        content::RegisterGame(engine, setup);
        content::LoadSdkConfiguration(setup);
    } catch (...) {
        FUZZ_CHECK(!"registering the game threw");
    }
    const Pooled pooled = CheckLimits();
    const bool scene = pooled.pickups <= kPooledObjects;
    if (scene) {
        try {
            engine.LoadScene(content::kBaseScene);
            engine.StepFrame(1.0 / 60);
        } catch (...) {
            FUZZ_CHECK(!"building the base scene threw");
        }
    }
    FUZZ_CHECK(box.log().CountOf(engine::LogType::Exception) == 0);
    const int errors = Lines(box.log(), engine::LogType::Error, fileName);
    Lines(box.log(), engine::LogType::Warning, fileName);
    if (errors == 0) {
        if (fileName == "enemies.json") FUZZ_CHECK(engine.HasPrefab("PlayerBullet"));
        if (fileName == "pickups.json") FUZZ_CHECK(engine.HasPrefab("Pickup.Gem"));
    }
    if (errors == 0 && scene) {
        // The player is built, though the first entry's crash landing keeps it inactive for a while.
        if (fileName == "player.json") FUZZ_CHECK(engine.FindObjectOfType<game::PlayerUnit>(true) != nullptr);
        if (fileName == "ads.json")
            FUZZ_CHECK(engine.FindObjectOfType<ovrel::AdsIntegration::InterstitialManager>() != nullptr);
        if (fileName == "resources.json")
            FUZZ_CHECK(engine.FindObjectOfType<game::ResourceController>() != nullptr);
    }
    if (errors != 0 || fileName == content::kSdkConfigFile || pooled.combat > kPooledObjects) return;

    // An arena from these tables: a few enemies, a few steps.
    box.Restart();
    content::RegisterGame(box.engine(), setup);
    content::ArenaOptions options;
    options.enemies = 24;
    options.obstacles = 4;
    content::Arena arena;
    try {
        arena = content::BuildArena(setup, options);
    } catch (const content::DefinitionError& e) {
        // The movement system's settings, which only the arena reads.
        FUZZ_CHECK(NamesFileAndMember(e.what(), fileName));
        return;
    }
    FUZZ_CHECK(arena.system != nullptr);
    FUZZ_CHECK(arena.system->castsPerEnemy >= 2 &&
               arena.system->castsPerEnemy <= game::EnemyMovementSystem::kMaxCastsPerEnemy);
    box.engine().StepFrames(3, 1.0 / 60);
    FUZZ_CHECK(box.log().CountOf(engine::LogType::Exception) == 0);
}

}  // namespace fuzz
