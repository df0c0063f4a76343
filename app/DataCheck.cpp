// Checking the shipped tables: through their own loaders, then the rules the loaders leave out.
#include "app/DataCheck.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "battle/ai/BotNameList.h"
#include "battle/fleet/ShipTemplates.h"
#include "economy/events/EventCalendar.h"
#include "economy/quests/QuestTables.h"
#include "economy/wheel/FortuneWheelRewardConfig.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteTable.h"
#include "engine/storage/DataTables.h"
#include "engine/storage/LoadHandOver.h"
#include "engine/storage/MemoryPreferences.h"
#include "presentation/effects/HitEffectConfig.h"
#include "presentation/effects/RandomSprite.h"
#include "presentation/ships/ShipLooksLibrary.h"
#include "profile/UserStats/Data/AchivementStat/AchivementDettector.h"
#include "shell/SoundType.h"
#include "shell/sound/SoundConfigLoader.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The JSON types a rule can ask for. Integer is narrower than Number: 3 passes both, 3.0 passes
// Number only.
enum class Kind { String, Number, Integer, Bool, List };

struct FieldRule {
  const char* name;
  Kind kind;
};

// A list of rows in a table: the fields every row must hold, and the one that names a row (unique).
struct ListRule {
  const char* table;
  const char* list;
  std::vector<FieldRule> required;
  // Null means that rows of this list may repeat.
  const char* idField = nullptr;
};

// The rules, built on the first call and kept for the whole process. A table is named by its path
// under the asset folder without ".json". The "sounds" list has no id field because a row there
// may leave out its name and go by its sound type; SoundRows checks those names instead.
const std::vector<ListRule>& Rules() {
  static const std::vector<ListRule> rules = {
      {"profile/score", "rows", {{"Id", Kind::String}, {"Value", Kind::Integer}}, "Id"},
      {"profile/gold", "rows", {{"Amount", Kind::Integer}, {"Score", Kind::Integer}}},
      {"profile/win_streak", "rows", {{"Amount", Kind::Integer}, {"Score", Kind::Integer}}},
      {"profile/achievements",
       "rows",
       {{"Id", Kind::String}, {"AmountToOpen", Kind::Integer}, {"StatId", Kind::String}},
       "Id"},
      {"effects/hit_effects",
       "Effects",
       {{"Name", Kind::String},
        {"MeshAnimation", Kind::String},
        {"Particle", Kind::String},
        {"MeshSprite", Kind::String},
        {"SimpleSprite", Kind::String},
        {"CremeSprite", Kind::String},
        {"SplashSprite", Kind::String}},
       "Name"},
      {"sound/sounds", "clips", {{"name", Kind::String}}, "name"},
      {"sound/sounds", "sounds", {{"soundType", Kind::String}}},
      {"quests/catalogue",
       "questStatsElement",
       {{"questId", Kind::String}, {"actionId", Kind::Integer}, {"amountToComplete", Kind::List}},
       "questId"},
  };
  return rules;
}

bool IsKind(const Json& v, Kind kind) {
  switch (kind) {
    case Kind::String: return v.is_string();
    case Kind::Number: return v.is_number();
    case Kind::Integer: return v.is_number_integer();
    case Kind::Bool: return v.is_boolean();
    case Kind::List: return v.is_array();
  }
  // Reached only by a value outside the enumerators. With no default case above, a compiler can
  // warn when a new Kind is not handled here.
  return false;
}

// The wording completes "must be " in the messages of Apply.
const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::String: return "a string";
    case Kind::Number: return "a number";
    case Kind::Integer: return "a whole number";
    case Kind::Bool: return "true or false";
    case Kind::List: return "a list";
  }
  return "";
}

// Runs the rules over the parsed tables and gathers the faults. A fault is recorded and the check
// goes on, so one run can report many of them. Each method reads its table anew through Table and
// passes over what another check already reports.
class Checker {
 public:
  explicit Checker(const fs::path& assetDir) : assetDir_(assetDir) {}

  // Builds one message from file, row and field, for example ".../profile/score.json: rows[3]:
  // field 'Value' is missing". The problem text must therefore read on from the field's name.
  void Fault(const std::string& table, const std::string& row, const std::string& field, const std::string& problem) {
    faults_.push_back((assetDir_ / (table + ".json")).string() + ": " + row + ": field '" + field + "' " + problem);
  }

  std::shared_ptr<const Json> Table(const std::string& table) {
    // A logger without sinks keeps a read error from being listed a second time, after the
    // loaders' own report. The caller gets a null pointer then and must test for it.
    engine::Logger quiet;
    return engine::DataTables(assetDir_, quiet).Parsed(table);  // an unreadable file is the loaders' to report
  }

  // Checks from the outside in: the table, the list, then each row. A wrong table or list ends
  // this rule, since there are no rows to go through, while a wrong row only skips to the next
  // one.
  void Apply(const ListRule& rule) {
    std::shared_ptr<const Json> json = Table(rule.table);
    if (!json) return;
    if (!json->is_object()) {
      Fault(rule.table, "the table", rule.list, "cannot be read: the table is not a JSON object");
      return;
    }
    auto list = json->find(rule.list);
    if (list == json->end() || !list->is_array()) {
      Fault(rule.table, "the table", rule.list, "must be a list of rows");
      return;
    }
    // The ids as the table holds them, which stays read while the check runs.
    std::map<std::string_view, std::size_t> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
      const Json& row = (*list)[i];
      // Named only for a fault: the shipped tables have none.
      const auto where = [&] { return std::string(rule.list) + "[" + std::to_string(i) + "]"; };
      if (!row.is_object()) {
        Fault(rule.table, where(), "(row)", "must be an object");
        continue;
      }
      for (const FieldRule& field : rule.required) {
        auto it = row.find(field.name);
        // A missing field and a wrong type exclude each other, as the iterator may be read only
        // when the field was found.
        if (it == row.end())
          Fault(rule.table, where(), field.name, "is missing");
        else if (!IsKind(*it, field.kind))
          Fault(rule.table, where(), field.name, std::string("must be ") + KindName(field.kind));
      }
      if (!rule.idField) continue;
      auto id = row.find(rule.idField);
      // Nothing is reported here because every id field in Rules is also a required string, so the
      // loop above has already named the fault.
      if (id == row.end() || !id->is_string()) continue;
      // The map's keys are views, so the name must be a reference to the string inside the table;
      // a copy would die at the end of this round and leave its key dangling.
      const std::string& name = id->get_ref<const std::string&>();
      // emplace keeps the first row of an id. With the ids a, b, a the third row is reported as
      // rows[2], first used in rows[0], and a further a would point to rows[0] too.
      auto [first, added] = seen.emplace(name, i);
      if (!added)
        Fault(rule.table, where(), rule.idField,
              "'" + name + "' is used twice (first in " + rule.list + "[" + std::to_string(first->second) + "])");
    }
  }

  // Every sound the game plays needs its row, or the first tap that plays it fails.
  void SoundRows() {
    std::shared_ptr<const Json> json = Table("sound/sounds");
    // The rule for the "sounds" list already reports a list that is absent or of the wrong type.
    if (!json || !json->is_object() || !json->contains("sounds") || !(*json)["sounds"].is_array()) return;
    std::set<std::string> names, types;
    const Json& sounds = (*json)["sounds"];
    for (std::size_t i = 0; i < sounds.size(); ++i) {
      const Json& row = sounds[i];
      if (!row.is_object() || !row.contains("soundType") || !row["soundType"].is_string()) continue;
      const std::string type = row["soundType"].get<std::string>();
      // A row without a name, or with an empty one, goes by its sound type. Two rows of one type
      // therefore pass only when their names differ: a second unnamed row of the same type counts
      // as a duplicate.
      const std::string name = row.contains("name") && row["name"].is_string() && !row["name"].get<std::string>().empty()
                                   ? row["name"].get<std::string>()
                                   : type;
      types.insert(type);
      if (!names.insert(name).second)
        Fault("sound/sounds", "sounds[" + std::to_string(i) + "]", "name", "'" + name + "' is used twice");
    }
    // Walks the enum by number, so the sound types must run from 0 to kSoundTypeCount - 1 without
    // gaps.
    for (int t = 0; t < kSoundTypeCount; ++t) {
      const std::string type = SoundTypeName(static_cast<SoundType>(t));
      if (!types.contains(type)) Fault("sound/sounds", "sounds", "soundType", "has no row for '" + type + "'");
    }
  }

  // The shot looks name shapes of the sprite table; a missing one would draw as nothing.
  void EffectSprites(const engine::SpriteTable& sprites) {
    std::shared_ptr<const Json> json = Table("effects/hit_effects");
    if (!json || !json->is_object()) return;
    // Looks up one sprite name. A field that is absent or not a string is passed over; in the
    // effect rows Apply has reported it by then.
    auto require = [&](const std::string& row, const Json& object, const char* field) {
      auto it = object.find(field);
      if (it == object.end() || !it->is_string()) return;
      const std::string name = it->get<std::string>();
      if (!sprites.Has(name)) Fault("effects/hit_effects", row, field, "names the unknown sprite '" + name + "'");
    };
    if (auto list = json->find("Effects"); list != json->end() && list->is_array())
      for (std::size_t i = 0; i < list->size(); ++i)
        for (const char* field : {"MeshSprite", "SimpleSprite", "CremeSprite", "SplashSprite"})
          if ((*list)[i].is_object()) require("Effects[" + std::to_string(i) + "]", (*list)[i], field);
    // These two names stand at the top of the table, not in an effect row.
    for (const char* field : {"ExplosionSprite", "ExplosionCaptionSprite"}) require("the table", *json, field);
  }

  // Public, since CheckShippedData copies the faults out at the end.
  std::vector<std::string> faults_;

 private:
  fs::path assetDir_;
};

// The sink holds a reference to the list, so the list must live as long as the sink can be called.
// Entries below or above the Error level are ignored.
engine::Logger::Sink CollectErrors(std::vector<std::string>& errors) {
  return [&errors](const engine::LogEntry& e) {
    if (e.level == engine::LogLevel::Error) errors.push_back(e.message);
  };
}

// Every loader of the game, over a throwaway runtime whose log collects their errors into errors;
// the sprite table is the caller's (its log collects into the same list), for the rules after.
void LoaderErrors(const fs::path& assetDir, engine::SpriteTable& sprites, std::vector<std::string>& errors) {
  engine::RuntimeOptions ro;
  ro.assetDir = assetDir;
  ro.preferences = std::make_unique<engine::MemoryPreferences>();
  engine::Runtime probe(std::move(ro));
  // The id is kept so that the sink can be removed at the end, before the runtime is torn down; an
  // error logged during the teardown would otherwise be listed as a data fault.
  const int sink = probe.log().AddSink(CollectErrors(errors));
  engine::Logger& log = probe.log();
  const engine::DataTables tables(assetDir, log);
  // The returned objects are dropped here: the calls are made for the errors they log and for what
  // they offer to later loads.
  SoundConfigLoader::Load(tables, log);
  HitEffectConfig::Load(tables, "effects/hit_effects", log);
  RandomSprite::Load(tables, "effects/cell_tiles", log);
  RandomSprite::Load(tables, "effects/cell_cracks", log);
  QuestTables::Load(tables, log);
  FortuneWheelRewardConfig::Load(tables, log);
  EventCalendar::Load(tables, log);
  UserStats::Data::AchivementStat::AchivementDettector::Load(tables, log);
  BotNameList::Load(tables, BotNameList::kDefaultPath, log);
  for (const char* path : {"animators/weapon_scout", "animators/weapon_smoke", "animators/weapon_bee"})
    engine::AnimatorController::Load(tables, path, log);
  engine::SkeletonData::Load(tables, "skeletons/character", log);
  // These tables are only parsed, so that an unreadable file is logged. The three profile tables
  // get their field checks from Rules; store_products gets no more than this.
  for (const char* table : {"profile/score", "profile/gold", "profile/win_streak", "store_products"})
    tables.Parsed(table);
  // Must be done before EffectSprites runs, which looks names up in this table.
  sprites.LoadFile(assetDir / "sprites.json");
  probe.Module<ShipTemplates>().Load();
  ShipLooksLibrary& looks = probe.Module<ShipLooksLibrary>();
  looks.Install();
  looks.ShipAnimator();
  probe.log().RemoveSink(sink);
}

}  // namespace

// Loader and sprite errors come first in the result, then the rule faults. The loaders must run
// before the checker, which relies on them to report unreadable files and to fill the sprite
// table.
std::vector<std::string> CheckShippedData(const fs::path& assetDir) {
  // What the loaders make here is what the game's own loads would make next.
  const engine::LoadHandOver::Offering offering;
  std::vector<std::string> faults;
  // Declared after faults and so destroyed before it, which keeps the sink's reference to the list
  // valid to the end.
  engine::Logger spriteLog;
  spriteLog.AddSink(CollectErrors(faults));
  engine::SpriteTable sprites(assetDir, spriteLog);
  LoaderErrors(assetDir, sprites, faults);
  Checker checker(assetDir);
  for (const ListRule& rule : Rules()) checker.Apply(rule);
  checker.SoundRows();
  checker.EffectSprites(sprites);
  faults.insert(faults.end(), checker.faults_.begin(), checker.faults_.end());
  return faults;
}

}  // namespace app
