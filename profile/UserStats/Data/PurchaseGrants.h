// What a completed store purchase grants, granted exactly once per store transaction.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/MonetisationBundlesConfig.h"

namespace engine {
class Runtime;
}

namespace UserStats::Data {

class IUserStatsData;

// The grant table of the shop's six store products: three coin packs (the coins of
// MonetisationConfig.GoldSet1..3) and three bundles (the items of "bundle1".."bundle3" of the
// bundles record), each raised on the back-end's statistics, then shown on the claim popup when
// one exists and reported to analytics.
//
// The store hands a purchase over again when the game did not acknowledge it (it quit or was
// killed in between), so a transaction id once granted is never granted twice, and a grant is
// written so that a kill at any point of it ends in exactly one grant: first the absolute values
// the statistics will reach are written as the pending grant, then the statistics rise to them,
// then one write records the transaction as granted and clears the pending grant. A pending grant
// found at the next start is finished before the store reports anything (FinishInterrupted);
// raising a statistic to a value it has reached changes nothing, so finishing twice is harmless.
// Kept in the preference "purchaseGrants".
//
// An id outside the table grants nothing (only the log line). A bundle the configuration does not
// hold is reported as an error and grants nothing.
class PurchaseGrants {
 public:
  static constexpr const char* kPreferenceKey = "purchaseGrants";

  enum class Kind { Coins, Bundle };
  struct Product {
    const char* productId;
    Kind kind;
    int index;  // coin pack or bundle 1..3
    const char* analyticsId;
  };
  static const std::vector<Product>& Table();
  static const Product* Find(const std::string& productId);
  // The ids the back-end buys coin packs and bundles by, in pack order.
  static std::vector<std::string> CoinProductIds();
  static std::vector<std::string> BundleProductIds();

  PurchaseGrants(engine::Runtime& runtime, IUserStatsData& backEnd);

  // Grants what `productId` holds unless `transactionId` was granted before (an empty id is never
  // taken for one granted before).
  void OnPurchaseItem(const std::string& productId, const std::string& transactionId = {});
  // Finishes a grant that a killed run left half done.
  void FinishInterrupted();

  // The first bundle of the configuration with this id, or null.
  static const MonetisationBundlesConfig::Bundles* GetCorrectBundle(const std::string& bundleId);
  // Raises each item's statistic by its value, in item order; unknown ids and values of 0 or
  // less grant nothing.
  void AddBundleItems(const MonetisationBundlesConfig::Bundles& bundle);

  bool WasGranted(const std::string& transactionId) const;

 private:
  using Targets = std::vector<std::pair<std::string, int>>;  // statistic, value to reach
  void Apply(const Targets& targets);
  // The values the statistics reach after adding each (statistic, amount); amounts of 0 or less
  // are left out.
  Targets TargetsFor(const Targets& grants);
  void Grant(const std::string& transactionId, const Targets& grants);

  engine::Runtime& runtime_;
  IUserStatsData& backEnd_;
};

}  // namespace UserStats::Data
