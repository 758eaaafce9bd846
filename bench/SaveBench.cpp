// Saving and loading a 1,000-entry value database, against writing the same
// JSON text with a plain std::ofstream.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "kit/saves/SaveUtility.h"
#include "kit/saves/ValueDatabase.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/io/Files.h"

namespace {

namespace fs = std::filesystem;
constexpr int kEntries = 1000;

// An engine on a data folder of its own, removed afterwards.
class SaveBenchEnv {
  public:
    SaveBenchEnv() : folder_(fs::temp_directory_path() / ("ovrel-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::EngineSettings settings;
        settings.dataPath = folder_;
        engine_ = std::make_unique<engine::Engine>(settings);
    }
    ~SaveBenchEnv() {
        engine_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    const fs::path& folder() const { return folder_; }

    // A database of kEntries keys, saved once.
    static std::unique_ptr<ovrel::ValueDatabase<bool>> Filled() {
        auto db = std::make_unique<ovrel::ValueDatabase<bool>>("Bench");
        db->autoSave = false;
        for (int i = 0; i < kEntries; ++i) db->Set("quest_" + std::to_string(i), i % 3 == 0);
        db->SaveToDisk();
        return db;
    }

  private:
    fs::path folder_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_ValueDatabaseSave1k(benchmark::State& state) {
    SaveBenchEnv env;
    const auto db = SaveBenchEnv::Filled();
    for (auto _ : state) db->SaveToDisk();
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ValueDatabaseSave1k);

void BM_ValueDatabaseLoad1k(benchmark::State& state) {
    SaveBenchEnv env;
    SaveBenchEnv::Filled();
    for (auto _ : state) {
        ovrel::ValueDatabase<bool> db("Bench");
        benchmark::DoNotOptimize(db.database().size());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ValueDatabaseLoad1k);

// The serialisation alone: the record built from the dictionary and written
// to compact text, no file.
void BM_ValueDatabaseSerialize1k(benchmark::State& state) {
    SaveBenchEnv env;
    const auto db = SaveBenchEnv::Filled();
    for (auto _ : state) {
        ovrel::ValueDatabase<bool>::SerializedData record;
        record.data.reserve(db->database().size());
        for (const auto& [key, value] : db->database()) {
            ovrel::ValueDatabase<bool>::DataPair pair;
            pair.value = value;
            pair.key = key;
            record.data.push_back(std::move(pair));
        }
        benchmark::DoNotOptimize(engine::json::Write(record, false));
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ValueDatabaseSerialize1k);

// The baseline: the very same text written with a plain std::ofstream (no
// temporary file, no sync).
void BM_PlainOfstreamWrite1k(benchmark::State& state) {
    SaveBenchEnv env;
    SaveBenchEnv::Filled();
    const std::string text = engine::files::ReadAll(env.folder() / "Bench.ovrel").value();
    const fs::path target = env.folder() / "Plain.ovrel";
    for (auto _ : state) {
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        benchmark::DoNotOptimize(out.good());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}
BENCHMARK(BM_PlainOfstreamWrite1k);

}  // namespace
