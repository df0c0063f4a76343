// The character table's picks and its check at load.
#include "presentation/ships/SpineAnimationConfig.h"

#include <stdexcept>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "engine/storage/DataTables.h"

// Loads the character table, keeps the entries their skeletons can play and answers picks from
// those. Load reads the record and the skeletons it names, then Resolve stores the skeletons and
// filters Characters; a config is handed out only if an entry survives. Picks that return an entry
// give a reference into Characters, so it holds only while the table stays alive and unchanged.
const std::string& SpineAnimationStateNames::GetRandomMiss(engine::Random& random) const {
  if (Misses.empty()) return Miss;
  return Misses[static_cast<std::size_t>(random.Range(0, static_cast<int>(Misses.size())))];
}

namespace {

// Runs before the picks touch the vector, since front() or an index on an empty one is undefined
// behaviour.
void RequireEntries(const std::vector<SpineAnimationSettings>& entries) {
  if (entries.empty()) throw std::out_of_range("The character table is empty");
}

}  // namespace

const SpineAnimationSettings& SpineAnimationConfig::GetSkinForShip(int numberOfCells) const {
  RequireEntries(Characters);
  for (const SpineAnimationSettings& s : Characters)
    if (s.numOfCells == numberOfCells) return s;
  return Characters.front();
}

// With five entries the draw covers 0 to 3, so entry 4 never comes up.
const SpineAnimationSettings& SpineAnimationConfig::GetRandomSkinWithoutWorried(engine::Random& random) const {
  RequireEntries(Characters);
  // Range returns its minimum for an empty range, so a one-entry table gives entry 0.
  return Characters[static_cast<std::size_t>(random.Range(0, size() - 1))];
}

const SpineAnimationSettings& SpineAnimationConfig::GetRandomSkin(engine::Random& random) const {
  RequireEntries(Characters);
  return Characters[static_cast<std::size_t>(random.Range(0, size()))];
}

int SpineAnimationConfig::GetRandomIdExcept(engine::Random& random, int except) const {
  RequireEntries(Characters);
  // Listing the allowed ids first keeps the draw uniform: four entries with except 2 give 0, 1 and
  // 3, equally likely. An except outside the table, such as -1, removes nothing.
  std::vector<int> candidates;
  for (int id = 0; id < size(); ++id)
    if (id != except) candidates.push_back(id);
  if (candidates.empty()) return 0;
  return candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

std::shared_ptr<const engine::SkeletonData> SpineAnimationConfig::Skeleton(std::string_view assetPath) const {
  // The map's std::less<> lets find take the string_view without building a std::string.
  auto it = skeletons_.find(assetPath);
  return it == skeletons_.end() ? nullptr : it->second;
}

namespace {

// Why the part cannot be played on its skeleton, or empty when it can.
std::string CheckPart(const SpineAnimationBodyPart& part, const engine::SkeletonData* data) {
  if (!data) return "skeleton '" + part.AssetData + "' not loaded";
  // An empty skin name is accepted, while an empty animation name below counts as a fault.
  if (!part.AnimationSkinName.empty() && !data->FindSkin(part.AnimationSkinName))
    return "unknown skin '" + part.AnimationSkinName + "'";
  const SpineAnimationStateNames& s = part.States;
  // Miss is checked even beside a filled Misses list, so falling back to it never names an absent
  // animation.
  std::vector<const std::string*> names = {&s.Hit, &s.Idle, &s.Miss, &s.Out, &s.MissAll, &s.Click, &s.AvatarMiss};
  for (const std::string& m : s.Misses) names.push_back(&m);
  for (const std::string* n : names)
    if (n->empty() || !data->FindAnimation(*n)) return "unknown animation '" + *n + "'";
  return {};
}

}  // namespace

bool SpineAnimationConfig::Resolve(
    std::map<std::string, std::shared_ptr<const engine::SkeletonData>, std::less<>> skeletons, std::string_view source,
    engine::Logger& log) {
  // Must be stored before the loop, because Skeleton() looks the parts up in skeletons_.
  skeletons_ = std::move(skeletons);
  std::vector<SpineAnimationSettings> kept;
  for (SpineAnimationSettings& entry : Characters) {
    // Holds the first fault found; the later checks run only while it is empty, so a dropped entry
    // is logged with one reason.
    std::string fault;
    if (entry.numOfCells < 1 || entry.numOfCells > 4) fault = "numOfCells outside 1-4";
    if (fault.empty()) fault = CheckPart(entry.Eyes, Skeleton(entry.Eyes.AssetData).get());
    if (fault.empty()) fault = CheckPart(entry.Body, Skeleton(entry.Body.AssetData).get());
    if (!fault.empty()) {
      log.Error(std::string(source) + ": character '" + entry.name + "' dropped: " + fault);
      continue;
    }
    // Three eye misses against two body misses pass with a warning, and PlayMiss then draws from
    // the first two.
    if (entry.Eyes.States.Misses.size() != entry.Body.States.Misses.size() || entry.Eyes.States.Misses.empty())
      log.Warning(std::string(source) + ": character '" + entry.name +
                  "' has uneven or empty miss lists; misses use the common part or the single Miss");
    kept.push_back(std::move(entry));
  }
  Characters = std::move(kept);
  if (Characters.empty()) log.Error(std::string(source) + ": no usable character");
  return !Characters.empty();
}

std::optional<SpineAnimationConfig> SpineAnimationConfig::Load(const engine::DataTables& tables, std::string_view path,
                                                               engine::Logger& log) {
  SpineAnimationConfig config;
  if (!tables.LoadRecord(path, config)) return std::nullopt;
  // Parts that share a path share one loaded skeleton. A skeleton that fails to load is simply
  // left out, and CheckPart then reports it as not loaded.
  std::map<std::string, std::shared_ptr<const engine::SkeletonData>, std::less<>> skeletons;
  for (const SpineAnimationSettings& entry : config.Characters)
    for (const std::string* asset : {&entry.Eyes.AssetData, &entry.Body.AssetData})
      if (!asset->empty() && !skeletons.count(*asset))
        if (auto data = engine::SkeletonData::Load(tables, *asset, log)) skeletons.emplace(*asset, std::move(data));
  if (!config.Resolve(std::move(skeletons), std::string(path) + ".json", log)) return std::nullopt;
  return config;
}
