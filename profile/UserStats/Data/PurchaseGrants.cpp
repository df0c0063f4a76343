// The grant table of the store products and its once-only record.
#include "profile/UserStats/Data/PurchaseGrants.h"

#include <algorithm>

#include "economy/rewards/PurchaseAnimation.h"
#include "economy/shop/ShopHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/JsonRecord.h"
#include "profile/UserStats/Common/UserStatsConsts.h"
#include "profile/UserStats/Data/IUserStatsData.h"
#include "shell/RemoteConfig.h"

namespace UserStats::Data {

namespace {

using Consts = Common::UserStatsConsts;

// Turns a product id and a transaction id into raised statistics, with a JSON record in the
// preferences as the guard against a second grant. OnPurchaseItem looks the product up, asks
// WasGranted, collects the amounts and hands them to Grant, which works through TargetsFor and
// Apply. The record is read afresh for each check or change and written back whole, so no copy of
// it lives between calls. FinishInterrupted replays the pending part and belongs before any new
// purchase, because Grant overwrites the pending fields.
struct TargetRow {
  std::string Id;
  int value = 0;
};
ENGINE_RECORD(TargetRow, Id, value)

// The kept record: every transaction granted, and the grant under way (if a run died in it).
struct GrantRecord {
  std::vector<std::string> granted;
  // Empty means no grant is under way. FinishInterrupted tests this field alone, so the rows in
  // `pending` count only while it is set.
  std::string pendingTransaction;
  std::vector<TargetRow> pending;
};
ENGINE_RECORD(GrantRecord, granted, pendingTransaction, pending)

const char* StatOfItem(const std::string& itemId) {
  // Ids are compared exactly; null marks an item without a statistic, which ItemGrants then leaves
  // out.
  if (itemId == ItemIds::Money) return Consts::TotalGold;
  if (itemId == ItemIds::Bomb1) return "TotalBombs1";
  if (itemId == ItemIds::Bomb2) return "TotalBombs2";
  if (itemId == ItemIds::Bomb3) return "TotalBombs3";
  if (itemId == ItemIds::Radar) return "TotalRadars";
  if (itemId == ItemIds::BombHor) return "TotalHorizontalBombs";
  if (itemId == ItemIds::BombVert) return "TotalVerticalBombs";
  return nullptr;
}

GrantRecord LoadRecord(engine::Runtime& runtime) {
  GrantRecord record;
  const std::string text = runtime.preferences().GetString(PurchaseGrants::kPreferenceKey);
  // Empty text stands for a record not written yet and gives the empty record without an error.
  if (text.empty()) return record;
  std::string error;
  if (!engine::FromJson(text, record, &error)) {
    // Kept aside rather than dropped: the granted ids are what stops a second grant.
    runtime.log().Error(std::string(PurchaseGrants::kPreferenceKey) + " is damaged (" + error + "): " + text);
    // The next StoreRecord overwrites the main key, so the unreadable text is first copied to a
    // key of its own.
    runtime.preferences().SetString(std::string(PurchaseGrants::kPreferenceKey) + ".damaged", text);
    // Drops whatever the failed parse may have put into the fields, so callers start from an empty
    // record.
    record = {};
  }
  return record;
}

void StoreRecord(engine::Runtime& runtime, const GrantRecord& record) {
  runtime.preferences().SetString(PurchaseGrants::kPreferenceKey, engine::ToJson(record));
}

// Each item that maps to a statistic, with its value, in item order.
std::vector<std::pair<std::string, int>> ItemGrants(const MonetisationBundlesConfig::Bundles& bundle) {
  std::vector<std::pair<std::string, int>> grants;
  for (const auto& item : bundle.bundle_items)
    if (const char* stat = StatOfItem(item.item_id)) grants.emplace_back(stat, item.item_value);
  return grants;
}

// The index is the product's 1..3; anything other than 1 and 2 gives the third set.
int GoldSet(int index) {
  const MonetisationConfig& c = RemoteConfig::MonetisationConfig();
  return index == 1 ? c.GoldSet1 : index == 2 ? c.GoldSet2 : c.GoldSet3;
}

}  // namespace

const std::vector<PurchaseGrants::Product>& PurchaseGrants::Table() {
  // Built on first use and kept for the run, so the pointers that Find returns into it stay valid.
  static const std::vector<Product> table = {
      {"com.zantrow.tuvrik.handfulofcoins", Kind::Coins, 1, "PurchaseGold1"},
      {"com.zantrow.tuvrik.starterpack", Kind::Coins, 2, "PurchaseGold2"},
      {"com.zantrow.tuvrik.purseofcoins", Kind::Coins, 3, "PurchaseGold3"},
      {"com.zantrow.tuvrik.thecaramelbundle", Kind::Bundle, 1, "PurchaseBundle1"},
      {"com.zantrow.tuvrik.thechocolatebundle", Kind::Bundle, 2, "PurchaseBundle2"},
      {"com.zantrow.tuvrik.thevanillabundle", Kind::Bundle, 3, "PurchaseBundle3"},
  };
  return table;
}

const PurchaseGrants::Product* PurchaseGrants::Find(const std::string& productId) {
  for (const Product& p : Table())
    if (productId == p.productId) return &p;
  return nullptr;
}

std::vector<std::string> PurchaseGrants::CoinProductIds() {
  std::vector<std::string> ids;
  for (const Product& p : Table())
    if (p.kind == Kind::Coins) ids.emplace_back(p.productId);
  return ids;
}

std::vector<std::string> PurchaseGrants::BundleProductIds() {
  std::vector<std::string> ids;
  for (const Product& p : Table())
    if (p.kind == Kind::Bundle) ids.emplace_back(p.productId);
  return ids;
}

PurchaseGrants::PurchaseGrants(engine::Runtime& runtime, IUserStatsData& backEnd)
    : runtime_(runtime), backEnd_(backEnd) {}

const MonetisationBundlesConfig::Bundles* PurchaseGrants::GetCorrectBundle(const std::string& bundleId) {
  return RemoteConfig::MonetisationBundlesConfig().Find(bundleId);
}

bool PurchaseGrants::WasGranted(const std::string& transactionId) const {
  if (transactionId.empty()) return false;
  const GrantRecord record = LoadRecord(runtime_);
  return std::find(record.granted.begin(), record.granted.end(), transactionId) != record.granted.end();
}

// The input holds amounts, the result absolute values. The back-end is read once per statistic, at
// its first positive amount; later amounts are added to the target already made, because nothing
// has been raised yet. With TotalRadars at 5 and amounts of 2 and 3, the target becomes 7 and then
// 10, where a second read would give 8.
PurchaseGrants::Targets PurchaseGrants::TargetsFor(const Targets& grants) {
  Targets targets;
  for (const auto& [stat, amount] : grants) {
    if (amount <= 0) continue;
    auto it = std::find_if(targets.begin(), targets.end(), [&](const auto& t) { return t.first == stat; });
    if (it == targets.end())
      targets.emplace_back(stat, backEnd_.GetCurrentStat(stat) + amount);
    else
      it->second += amount;
  }
  return targets;
}

void PurchaseGrants::Apply(const Targets& targets) {
  for (const auto& [stat, value] : targets) backEnd_.SetCurrentStat(stat, value);
}

void PurchaseGrants::Grant(const std::string& transactionId, const Targets& grants) {
  const Targets targets = TargetsFor(grants);
  GrantRecord record = LoadRecord(runtime_);
  // Without an id there is nothing to recognise a repeat by, so such a grant is applied directly
  // and leaves the record alone.
  if (!transactionId.empty()) {
    record.pendingTransaction = transactionId;
    record.pending.clear();
    for (const auto& [stat, value] : targets) record.pending.push_back({stat, value});
    // This write has to come before Apply. 50 coins on top of 100 are stored as the target 150, so
    // a run killed before or after the statistic rose can set 150 again and end at the same total.
    StoreRecord(runtime_, record);
  }
  Apply(targets);
  if (transactionId.empty()) return;
  record.granted.push_back(transactionId);
  record.pendingTransaction.clear();
  record.pending.clear();
  StoreRecord(runtime_, record);
}

void PurchaseGrants::AddBundleItems(const MonetisationBundlesConfig::Bundles& bundle) {
  // Nothing is recorded here, so each call adds the items once more.
  Apply(TargetsFor(ItemGrants(bundle)));
}

void PurchaseGrants::FinishInterrupted() {
  GrantRecord record = LoadRecord(runtime_);
  if (record.pendingTransaction.empty()) return;
  runtime_.log().Warning("Finishing the grant of purchase " + record.pendingTransaction +
                         ", which the last run left unfinished");
  Targets targets;
  // The rows already hold absolute values and go straight to Apply; TargetsFor would add them on
  // top of the current ones.
  for (const TargetRow& t : record.pending) targets.emplace_back(t.Id, t.value);
  Apply(targets);
  // Once stored, this makes WasGranted answer true, so the same purchase handed over again by the
  // store is not granted a second time.
  record.granted.push_back(record.pendingTransaction);
  record.pendingTransaction.clear();
  record.pending.clear();
  StoreRecord(runtime_, record);
}

void PurchaseGrants::OnPurchaseItem(const std::string& productId, const std::string& transactionId) {
  engine::Logger& log = runtime_.log();
  log.Log("Purchase item: " + productId);
  const Product* product = Find(productId);
  if (!product) return;
  if (WasGranted(transactionId)) {
    log.Log("Purchase " + transactionId + " was granted before; acknowledged without a second grant");
    return;
  }
  // May be null; the grant does not depend on it, only the display does.
  PurchaseAnimation* popup = PurchaseAnimation::InstanceOf(runtime_);
  if (product->kind == Kind::Coins) {
    const int coins = GoldSet(product->index);
    Grant(transactionId, {{Consts::TotalGold, coins}});
    if (popup) popup->ShowPurchasedCoins(coins);
  } else {
    const std::string bundleId = "bundle" + std::to_string(product->index);
    const MonetisationBundlesConfig::Bundles* found = GetCorrectBundle(bundleId);
    if (!found) {
      log.Error("Purchase " + productId + ": the configuration holds no bundle \"" + bundleId +
                "\"; nothing is granted");
      // Leaving before Grant keeps the transaction out of the record, so the same id can still be
      // granted later, when the configuration holds the bundle.
      return;
    }
    // A copy: the popup keeps showing it while the configuration stays the run's own.
    const MonetisationBundlesConfig::Bundles bundle = *found;
    Grant(transactionId, ItemGrants(bundle));
    // The table counts bundles from 1 and the cast takes 0 to 2, so bundle 3 is passed as 2.
    if (popup) popup->PlayBundleAnimation(bundle, static_cast<PurchaseAnimation::BundleType>(product->index - 1));
  }
  // Reached only after a grant: unknown products, repeats and missing bundles have returned above
  // and report nothing.
  ShopHandler::CoinAnalyticsBought(runtime_, product->analyticsId);
}

}  // namespace UserStats::Data
