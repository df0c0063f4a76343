// The fake store.
#include "tests/support/FakeStore.h"

namespace testing_support {

FakeStore::FakeStore(engine::Runtime& runtime) : responder_(runtime, FakeResponder::ThreadRule::MainThreadOnly) {}

void FakeStore::Initialize(platform::StoreListener listener) {
  calls_.Record("Initialize");
  if (initialized_) return;
  initialized_ = true;
  listener_ = std::move(listener);
  responder_.Respond(initializeAnswer, [this] {
    connected_ = true;
    std::vector<std::string> unfinished;
    unfinished.swap(unfinished_);
    for (const std::string& id : unfinished)
      if (listener_.onPurchased) listener_.onPurchased(id);
  });
}

void FakeStore::Buy(const std::string& productId) {
  calls_.Record("Buy", {productId});
  responder_.Respond(
      buyAnswer,
      [this, productId] {
        if (listener_.onPurchased) listener_.onPurchased(productId);
      },
      [this, productId](const std::string& reason) {
        if (listener_.onPurchaseFailed) listener_.onPurchaseFailed(productId, reason);
      });
}

std::optional<platform::StorePrice> FakeStore::Price(const std::string& productId) const {
  calls_.Record("Price", {productId});
  if (!connected_) return std::nullopt;
  auto it = prices_.find(productId);
  return it == prices_.end() ? std::nullopt : std::optional<platform::StorePrice>(it->second);
}

void FakeStore::SetPrice(const std::string& productId, double amount, std::string currency) {
  prices_[productId] = platform::StorePrice{amount, std::move(currency)};
}

void FakeStore::CompleteLater(const std::string& productId) { unfinished_.push_back(productId); }

}  // namespace testing_support
