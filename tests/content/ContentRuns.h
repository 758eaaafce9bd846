#pragma once
// What the content tests share: a `play` command line parsed, a play of one
// on a fresh data folder, a traced play run over a data folder, its summary
// line, the lines of an output that hold a part, and a fixture that builds
// one authored definition changed by an edit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "apps/play/Runner.h"
#include "content/definitions/Definition.h"
#include "content/economy/EconomyPrefabs.h"
#include "content/scenes/Scenes.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/support/EngineFixture.h"

namespace content_runs {

// The command line `play <args>` as play parses it: the options (none on a
// bad line), the exit code and what it printed.
struct ParsedArgs {
    std::optional<play::Options> options;
    int code = -1;
    std::string out, err;
};

inline ParsedArgs ParseArgs(std::vector<std::string> args) {
    args.insert(args.begin(), "play");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    ParsedArgs p;
    p.options = play::ParseOptions(static_cast<int>(argv.size()), argv.data(), out, err, p.code);
    p.out = out.str();
    p.err = err.str();
    return p;
}

// A play of `play <args>` on a fresh data folder, `afterStep` called after
// every step; its output, empty on a bad line. The statics are reset after.
inline std::string PlayFresh(std::vector<std::string> args,
                             const std::function<void(engine::Engine&)>& afterStep = {}) {
    testing_support::TempDir data;
    args.insert(args.end(), {"--data-dir", data.path().string()});
    const ParsedArgs parsed = ParseArgs(std::move(args));
    EXPECT_TRUE(parsed.options) << parsed.err;
    if (!parsed.options) return {};
    std::ostringstream run;
    EXPECT_EQ(play::Run(*parsed.options, run, afterStep), 0);
    engine::ResetStatics();
    return run.str();
}

// A traced play of `seconds` over `dataDir`, driven by the touch script at
// `touch` when one is named; its output. The statics are reset after.
inline std::string TracedRun(const std::filesystem::path& dataDir, double seconds,
                             const std::filesystem::path& touch = {}) {
    play::Options o;
    o.seconds = seconds;
    o.trace = true;
    o.dataDir = dataDir;
    if (!touch.empty()) {
        std::ifstream in(touch);
        const auto script = engine::TouchScript::Parse(in);
        EXPECT_TRUE(script.ok()) << touch;
        o.touches = script.events();
    }
    std::ostringstream out;
    EXPECT_EQ(play::Run(o, out), 0);
    engine::ResetStatics();
    return out.str();
}

// The output from its last "summary:" on; empty without one.
inline std::string SummaryOf(const std::string& output) {
    const auto at = output.rfind("summary:");
    return at == std::string::npos ? "" : output.substr(at);
}

// From every line of `text` that holds `part`: the line from `part` on.
inline std::vector<std::string> LinesWith(const std::string& text, const std::string& part) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos) out.push_back(line.substr(line.find(part)));
    return out;
}

using JsonEdit = std::function<void(nlohmann::ordered_json&)>;

class DefinitionTest : public testing_support::EngineTest {
  protected:
    testing_support::TempDir folder;

    // `build` on the authored `file` changed by `edit`, with the authored
    // pickups.json beside it; the error's text, empty when none.
    std::string BuildEdited(const char* file, const JsonEdit& edit,
                            void (*build)(const content::GameSetup&)) {
        const std::filesystem::path authored = OVREL_CONTENT_DATA_DIR;
        std::ifstream in(authored / file);
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(in);
        edit(j);
        std::ofstream(folder.path() / file, std::ios::trunc) << j.dump(2);
        std::filesystem::copy_file(authored / "pickups.json", folder.path() / "pickups.json",
                                   std::filesystem::copy_options::overwrite_existing);
        content::GameSetup setup;
        setup.dataFolder = folder.path();
        content::RegisterEconomyPrefabs(*engine, setup);
        std::string error;
        engine->Build([&] {
            try {
                build(setup);
            } catch (const content::DefinitionError& e) {
                error = e.what();
            }
        });
        return error;
    }
};

}  // namespace content_runs
