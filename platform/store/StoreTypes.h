// What the store tells about its products, and where it reports purchases.
#pragma once

#include <functional>
#include <string>

namespace platform {

// A product's price as the store shows it to this player.
struct StorePrice {
  double amount = 0;
  std::string currency;  // ISO 4217 code, "USD"
};

// A product of the store's table: the id the game buys it by, a title and its price.
struct StoreProduct {
  std::string id;
  std::string title;
  StorePrice price;
};

// Where the store reports the end of every purchase, on the main thread. A completed purchase
// hands back its product id and the store's transaction id: the game grants it then. One
// transaction may be handed over again (after a restart, when the game never acknowledged it by
// returning), so the game grants a transaction id it has granted before no second time.
struct StoreListener {
  std::function<void(const std::string& productId, const std::string& transactionId)> onPurchased;
  std::function<void(const std::string& productId, const std::string& reason)> onPurchaseFailed;
};

}  // namespace platform
