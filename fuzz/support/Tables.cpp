#include "fuzz/support/Tables.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include "app/ads/InterstitialManager.h"
#include "content/Game.h"
#include "content/arena/Arena.h"
#include "content/definitions/Definition.h"
#include "content/enemies/CombatPrefabs.h"
#include "content/scenes/Scenes.h"
#include "fuzz/support/Check.h"
#include "fuzz/support/Sandbox.h"
#include "game/economy/ResourceController.h"
#include "game/enemies/EnemyMovementSystem.h"
#include "game/player/PlayerUnit.h"
#include "kit/pooling/PoolRecipe.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

const char* const kTables[] = {"player.json", "enemies.json", "resources.json", "ads.json",
                               content::kSdkConfigFile};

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

// The lines of `type` that name `file`; every other line of the type fails.
int Lines(const engine::LogCapture& log, engine::LogType type, const std::string& file) {
    int n = 0;
    for (const std::string& line : log.Messages(type)) {
        if (IsLimitLine(line)) continue;  // a size capped, which builds all the same
        FUZZ_CHECK(NamesFileAndMember(line, file));
        ++n;
    }
    return n;
}

content::GameSetup Folder(Sandbox& box, const std::string& fileName, std::string_view text) {
    const fs::path folder = box.folder() / "data";
    fs::create_directories(folder);
    for (const char* table : kTables)
        fs::copy_file(fs::path(OVREL_CONTENT_DATA_DIR) / table, folder / table,
                      fs::copy_options::overwrite_existing);
    box.Write("data/" + fileName, text);
    content::GameSetup setup;
    setup.dataFolder = folder;
    return setup;
}

// Every authored pool within its limit; the objects they start with, in all.
long CheckLimits() {
    long total = 0;
    const auto check = [&](const std::string& prefab) {
        if (const auto recipe = content::CombatRecipe(prefab)) {
            FUZZ_CHECK(recipe->startingPoolSize <= ovrel::PoolRecipe::kMaxStartingPoolSize);
            total += std::max(0, recipe->startingPoolSize);
        }
    };
    for (const char* kind : content::kEnemyKinds) check(std::string("Enemy.") + kind);
    check("PlayerBullet");
    return total;
}

// The arena is built when its pools start with at most this many objects:
// pools at their limits build hundreds of thousands of objects, far too slow
// for one fuzz input, and the limits themselves are checked above.
constexpr long kArenaObjects = 2000;

}  // namespace

void CheckTable(const std::string& fileName, std::string_view text) {
    Sandbox box;
    const content::GameSetup setup = Folder(box, fileName, text);
    box.Restart();
    engine::Engine& engine = box.engine();
    try {
        content::RegisterGame(engine, setup);
        content::LoadSdkConfiguration(setup);
        engine.LoadScene(content::kBaseScene);
        engine.StepFrame(1.0 / 60);
    } catch (...) {
        FUZZ_CHECK(!"building from the tables threw");
    }
    FUZZ_CHECK(box.log().CountOf(engine::LogType::Exception) == 0);
    const int errors = Lines(box.log(), engine::LogType::Error, fileName);
    Lines(box.log(), engine::LogType::Warning, fileName);
    const long pooled = CheckLimits();
    if (errors == 0) {
        if (fileName == "enemies.json") FUZZ_CHECK(engine.HasPrefab("PlayerBullet"));
        if (fileName == "player.json") FUZZ_CHECK(engine.FindObjectOfType<game::PlayerUnit>() != nullptr);
        if (fileName == "ads.json")
            FUZZ_CHECK(engine.FindObjectOfType<ovrel::AdsIntegration::InterstitialManager>() != nullptr);
        if (fileName == "resources.json")
            FUZZ_CHECK(engine.FindObjectOfType<game::ResourceController>() != nullptr);
    }
    if (errors != 0 || fileName == content::kSdkConfigFile || pooled > kArenaObjects) return;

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
