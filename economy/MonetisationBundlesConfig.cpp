// The built-in bundles and the item id table.
#include "economy/MonetisationBundlesConfig.h"

#include "common/BattleTypes.h"

namespace ItemIds {
// Compares the text itself, so case matters: "bombHor" gives 6, "bombhor" gives nothing. No item
// id maps to BombConsts::Bombing.
std::optional<int> ShotTypeOf(const std::string& itemId) {
  if (itemId == Bomb1) return BombConsts::Bomb1;
  if (itemId == Bomb2) return BombConsts::Bomb2;
  if (itemId == Bomb3) return BombConsts::Bomb3;
  if (itemId == Radar) return BombConsts::Radar;
  if (itemId == BombHor) return BombConsts::HorizontalBomb;
  if (itemId == BombVert) return BombConsts::VerticalBomb;
  return std::nullopt;
}
}  // namespace ItemIds

namespace {
MonetisationBundlesConfig::Bundles Make(const char* id, int percentage, int money, int b1, int b2, int b3, int radar,
                                        int hor, int vert) {
  using Item = MonetisationBundlesConfig::BundleItems;
  // Builds all seven items whatever the amounts, so an amount of 0 still leaves an entry in the
  // list.
  return {id,
          percentage,
          {Item(ItemIds::Money, money), Item(ItemIds::Bomb1, b1), Item(ItemIds::Bomb2, b2), Item(ItemIds::Bomb3, b3),
           Item(ItemIds::Radar, radar), Item(ItemIds::BombHor, hor), Item(ItemIds::BombVert, vert)}};
}
}  // namespace

MonetisationBundlesConfig MonetisationBundlesConfig::GetDefault() {
  MonetisationBundlesConfig c;
  // The amounts go by position: bundle1 holds 4400 money, 5 each of bomb1 and bomb2, and 4 each of
  // the other four weapons.
  c.bundles = {
      Make("bundle1", 30, 4400, 5, 5, 4, 4, 4, 4),
      Make("bundle2", 40, 8200, 8, 8, 7, 7, 7, 7),
      Make("bundle3", 50, 15600, 13, 13, 13, 12, 13, 12),
  };
  return c;
}

// The pointer aims into the bundles vector, so it dangles once that vector is reassigned or
// reallocates. With duplicate ids the first one wins.
const MonetisationBundlesConfig::Bundles* MonetisationBundlesConfig::Find(const std::string& id) const {
  for (auto& b : bundles)
    if (b.bundle_id == id) return &b;
  return nullptr;
}
