// The character table: one entry per character id, with the skins and animation names of its eyes and body.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace engine {
class DataTables;
class Logger;
class Random;
class SkeletonData;
}  // namespace engine

// The animation names one skeleton of a character plays for each reaction. The eyes' and the
// body's `Misses` are used index by index together.
struct SpineAnimationStateNames {
  std::string Hit;
  std::string Idle;
  std::string Miss;
  std::string Out;
  std::string MissAll;
  std::string Click;
  std::string AvatarMiss;
  std::vector<std::string> Misses;

  // A uniformly drawn entry of `Misses`, or `Miss` when the list is empty.
  const std::string& GetRandomMiss(engine::Random& random) const;
};
ENGINE_RECORD(SpineAnimationStateNames, Hit, Idle, Miss, Out, MissAll, Click, AvatarMiss, Misses)

// One skeleton of a character: the skeleton data's path ("skeletons/ship_eyes"), the skin it wears
// and its animation names.
struct SpineAnimationBodyPart {
  std::string AssetData;
  std::string AnimationSkinName;
  SpineAnimationStateNames States;
};
ENGINE_RECORD(SpineAnimationBodyPart, AssetData, AnimationSkinName, States)

struct SpineAnimationSettings {
  std::string name;
  int numOfCells = 1;
  SpineAnimationBodyPart Eyes;
  SpineAnimationBodyPart Body;
};
ENGINE_RECORD(SpineAnimationSettings, name, numOfCells, Eyes, Body)

// The character table as loaded from data; the index of an entry is the character id the player
// record stores. Load reads the skeletons the entries name and drops (and logs) an entry whose
// skin or animation its skeleton lacks, so a reaction never asks a skeleton for a missing name.
// Uneven or empty miss lists are kept (they are legal data) and only warned about: the players
// of the table cope with them. The random picks never index an empty range: with fewer entries
// than a pick needs they fall back to the first entry, and only an empty table is an error.
class SpineAnimationConfig {
 public:
  std::vector<SpineAnimationSettings> Characters;

  int size() const { return static_cast<int>(Characters.size()); }
  // The first entry for that ship size, else the first entry; throws on an empty table.
  const SpineAnimationSettings& GetSkinForShip(int numberOfCells) const;
  // A uniform pick among all entries but the last (the last is the worried look); the first entry
  // when the table has only one.
  const SpineAnimationSettings& GetRandomSkinWithoutWorried(engine::Random& random) const;
  const SpineAnimationSettings& GetRandomSkin(engine::Random& random) const;
  // A uniform id in [0, size) other than `except`; when no other id exists, the only id there is
  // (0), since a one-character table has nothing else to offer. Throws on an empty table.
  int GetRandomIdExcept(engine::Random& random, int except) const;

  // The skeleton data an entry names by AssetData (loaded once per path), or null.
  std::shared_ptr<const engine::SkeletonData> Skeleton(std::string_view assetPath) const;

  static std::optional<SpineAnimationConfig> Load(const engine::DataTables& tables, std::string_view path,
                                                  engine::Logger& log);
  // Checks the entries against the given skeletons, dropping the faulty ones; false when none is left.
  bool Resolve(std::map<std::string, std::shared_ptr<const engine::SkeletonData>, std::less<>> skeletons,
               std::string_view source, engine::Logger& log);

 private:
  std::map<std::string, std::shared_ptr<const engine::SkeletonData>, std::less<>> skeletons_;
};
ENGINE_RECORD(SpineAnimationConfig, Characters)
