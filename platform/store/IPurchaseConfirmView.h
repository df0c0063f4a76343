// The local store's confirmation panel: the player confirms or cancels one purchase.
#pragma once

#include <functional>

#include "platform/store/StoreTypes.h"

namespace platform {

// Shows the product and its price with a buy and a cancel button. `onAnswer` runs once, on the
// main thread, with true when the player confirmed; Hide takes the panel away without an answer.
class IPurchaseConfirmView {
 public:
  virtual ~IPurchaseConfirmView() = default;

  virtual void Show(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer) = 0;
  virtual void Hide() = 0;
};

}  // namespace platform
