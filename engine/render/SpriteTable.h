// The sprite table: every named sprite of the game, loaded from data/sprites.json.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"

namespace engine {

class Logger;
class Runtime;

// Owns the sprite definitions and the named colours (a runtime module). The shipped table is read from
// "<assetDir>/sprites.json" on first use; each entry is checked as it loads and a bad one is
// logged with the file and entry name and skipped, so one typo costs one sprite, not the game.
// A name the table lacks resolves to a magenta placeholder (logged once per name): a missing
// sprite shows on screen instead of crashing. Definitions never move once added, so draw
// commands may keep pointers to them for the life of the table. The named colours ("colors": {name:
// colour}) are the tints and text colours a scene gives its parts, kept here beside the shapes so
// the look of the game lives in one file; a missing name reads as magenta (logged once per name).
class SpriteTable {
 public:
  explicit SpriteTable(Runtime& runtime);
  // A table without the runtime's file, for tools and tests.
  SpriteTable(std::filesystem::path assetDir, Logger& log);

  // Adds the valid entries of a JSON file ({"sprites": {name: definition, ...}, "colors": {name:
  // colour, ...}}); returns how many sprites. An empty table takes the sprites and colours the
  // start-up check's table read from the same file (LoadHandOver).
  int LoadFile(const std::filesystem::path& file);
  // Same, from already-parsed JSON; `source` names the file in log lines.
  int LoadJson(const nlohmann::ordered_json& json, const std::string& source);
  // Replaces a definition of the same name (in place: pointers to it stay valid).
  const SpriteDef& Add(SpriteDef def);

  // The named sprite, or nothing.
  const SpriteDef* Find(const std::string& name) const;
  // The named sprite, or the placeholder (and one log line per missing name).
  const SpriteDef& Get(const std::string& name);
  bool Has(const std::string& name) const { return Find(name) != nullptr; }
  // The named colour, or nothing.
  const Color* FindColor(const std::string& name) const;
  // The named colour, or magenta (and one log line per missing name).
  Color GetColor(const std::string& name);
  std::size_t size() const { return sprites_.size(); }

  // Checks one entry; nothing and a reason when it is malformed. Image paths are resolved
  // against `assetDir` and must stay below it.
  static std::optional<SpriteDef> Parse(const std::string& name, const nlohmann::ordered_json& entry,
                                        const std::filesystem::path& assetDir, std::string* error);

 private:
  int ReadFile(const std::filesystem::path& file);

  std::filesystem::path assetDir_;
  Logger* log_;
  std::map<std::string, SpriteDef, std::less<>> sprites_;  // nodes stay put: pointers to them hold
  std::map<std::string, std::unique_ptr<SpriteDef>, std::less<>> placeholders_;
  std::map<std::string, Color, std::less<>> colors_;
  std::set<std::string, std::less<>> missingColors_;
};

}  // namespace engine
