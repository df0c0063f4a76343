// The platform's store: connect once, buy products by id, read their prices.
#pragma once

#include <optional>
#include <string>

#include "platform/store/StoreTypes.h"

namespace platform {

// The game connects once at start and keeps the listener for the whole run. Completed purchases
// reach the listener also when they were paid in an earlier run and never handed to the game (the
// game quit in between). Prices are unknown until the store has answered the connection.
class IStore {
 public:
  virtual ~IStore() = default;

  // Only the first call connects; later ones are ignored.
  virtual void Initialize(StoreListener listener) = 0;
  // Ends in the listener's onPurchased or onPurchaseFailed with this id.
  virtual void Buy(const std::string& productId) = 0;
  virtual std::optional<StorePrice> Price(const std::string& productId) const = 0;
};

}  // namespace platform
