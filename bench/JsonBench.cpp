// JSON costs: parsing the shipped tables and writing the statistics record, nlohmann's way and
// ours, and reading the sound table's clips as records.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/storage/DataTables.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/JsonText.h"
#include "profile/UserStats/Data/AchivementStat/UserStatsData.h"
#include "shell/sound/SoundTableData.h"

namespace {

using Json = nlohmann::ordered_json;

// Every table the game ships, as text.
const std::vector<std::string>& ShippedTables() {
  static const std::vector<std::string> tables = [] {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::DataTables::ShippedAssetDir())) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return texts;
  }();
  return tables;
}

// One shipped table, as text.
std::string ShippedTable(const char* path) {
  std::ifstream in(engine::DataTables::ShippedAssetDir() / path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The statistics after a battle: 22 entries, 712 bytes of JSON.
UserStats::Data::AchivementStat::UserStatsData StatsAfterABattle() {
  UserStats::Data::AchivementStat::UserStatsData stats;
  const char* ids[] = {"TotalGold",
                       "TotalScore",
                       "TotalBombs1",
                       "TotalBombs2",
                       "TotalBombs3",
                       "TotalRadars",
                       "TotalHorizontalBombs",
                       "TotalVerticalBombs",
                       "HitRow",
                       "MissRow",
                       "KillRow",
                       "UnlockAchvAmount",
                       "ComeBack",
                       "FirstShootHit",
                       "TotalKill",
                       "TotalShots",
                       "TotalLose",
                       "WinInRow",
                       "LoseInRow",
                       "LoseInRowBot",
                       "TotalBotGames",
                       "FastPlayGames"};
  int value = 0;
  for (const char* id : ids) stats.Datas.push_back({id, value++ * 7});
  stats.Revision = 158;
  return stats;
}

void ParseTables(benchmark::State& state, Json (*parse)(const std::string&)) {
  std::size_t bytes = 0;
  for (const std::string& text : ShippedTables()) bytes += text.size();
  for (auto _ : state) {
    for (const std::string& text : ShippedTables()) benchmark::DoNotOptimize(parse(text));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// All the shipped tables through nlohmann's parser, as every table was read before.
void BM_ParseShippedTablesNlohmann(benchmark::State& state) {
  ParseTables(state, [](const std::string& text) { return Json::parse(text.begin(), text.end()); });
}
BENCHMARK(BM_ParseShippedTablesNlohmann)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// All the shipped tables through the game's reader, to the same values.
void BM_ParseShippedTables(benchmark::State& state) {
  ParseTables(state, [](const std::string& text) { return engine::ParseJson(text); });
}
BENCHMARK(BM_ParseShippedTables)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The shipped sound table's clips read as records, the way the sound loader reads them.
void BM_ReadSoundClipRecords(benchmark::State& state) {
  const Json table = engine::ParseJson(ShippedTable("sound/sounds.json"));
  const Json& clips = table.at("clips");
  for (auto _ : state) {
    for (const Json& clip : clips) {
      sound_data::ClipData data;
      benchmark::DoNotOptimize(engine::FromJsonValue(clip, data));
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * clips.size()));
}
BENCHMARK(BM_ReadSoundClipRecords)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The statistics record as a tree, then dumped: how every record was written before.
void BM_WriteStatsRecordTreeAndDump(benchmark::State& state) {
  const auto stats = StatsAfterABattle();
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::ToJsonValue(stats).dump(-1, ' ', false, Json::error_handler_t::replace));
}
BENCHMARK(BM_WriteStatsRecordTreeAndDump)->Unit(benchmark::kNanosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The statistics record written straight from its fields.
void BM_WriteStatsRecord(benchmark::State& state) {
  const auto stats = StatsAfterABattle();
  for (auto _ : state) benchmark::DoNotOptimize(engine::ToJson(stats));
}
BENCHMARK(BM_WriteStatsRecord)->Unit(benchmark::kNanosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The statistics record's text quoted as a string value, as the preferences' journal line for
// each change of it holds it: mostly plain bytes with a quote every few.
void BM_QuoteStatsRecordText(benchmark::State& state) {
  const std::string text = engine::ToJson(StatsAfterABattle());
  std::string line;
  for (auto _ : state) {
    line = "{\"set\":\"userStats\",\"string\":";
    engine::AppendJsonString(line, text);
    benchmark::DoNotOptimize(line.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_QuoteStatsRecordText)->Unit(benchmark::kNanosecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
