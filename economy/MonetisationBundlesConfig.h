// The paid weapon bundles (and every other table of items: the wheel's chest, gifts, claims).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

// The item ids every reward, bundle and claim table uses.
namespace ItemIds {
inline constexpr const char* Money = "money";
inline constexpr const char* Bomb1 = "bomb1";
inline constexpr const char* Bomb2 = "bomb2";
inline constexpr const char* Bomb3 = "bomb3";
inline constexpr const char* Radar = "radar";
inline constexpr const char* BombHor = "bombHor";
inline constexpr const char* BombVert = "bombVert";
inline constexpr const char* Chest = "chest";
// The shot type a weapon item grants, or nothing for coins, the chest and unknown ids.
std::optional<int> ShotTypeOf(const std::string& itemId);
}  // namespace ItemIds

// Bundles of items with the discount their tile prints. The parameterless record has no bundles;
// GetDefault gives the three built-in bundles.
struct MonetisationBundlesConfig {
  struct BundleItems {
    std::string item_id;
    int item_value = 0;
    BundleItems() = default;
    BundleItems(std::string id, int value) : item_id(std::move(id)), item_value(value) {}
    bool operator==(const BundleItems&) const = default;
  };
  struct Bundles {
    std::string bundle_id;
    int bundle_percentage = 0;
    std::vector<BundleItems> bundle_items;
    Bundles() = default;
    Bundles(std::string id, int percentage, std::vector<BundleItems> items)
        : bundle_id(std::move(id)), bundle_percentage(percentage), bundle_items(std::move(items)) {}
    bool operator==(const Bundles&) const = default;
  };

  std::vector<Bundles> bundles;

  static MonetisationBundlesConfig GetDefault();
  // The bundle with this id, or nothing.
  const Bundles* Find(const std::string& id) const;
  bool operator==(const MonetisationBundlesConfig&) const = default;
};

ENGINE_RECORD(MonetisationBundlesConfig::BundleItems, item_id, item_value)
ENGINE_RECORD(MonetisationBundlesConfig::Bundles, bundle_id, bundle_percentage, bundle_items)
ENGINE_RECORD(MonetisationBundlesConfig, bundles)
