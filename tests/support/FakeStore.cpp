// The fake store.
#include "tests/support/FakeStore.h"

namespace testing_support {

// Plays a store whose purchases reach the listener through scripted answers. Initialize keeps the
// listener and asks for the connection; once that succeeds, prices can be read and the purchases
// queued by CompleteLater are handed over. Buy does not wait for the connection.
FakeStore::FakeStore(engine::Runtime& runtime) : responder_(runtime, FakeResponder::ThreadRule::MainThreadOnly) {}

void FakeStore::Initialize(platform::StoreListener listener) {
  calls_.Record("Initialize");
  // A repeated call is recorded but keeps the first listener and does not connect again.
  if (initialized_) return;
  initialized_ = true;
  listener_ = std::move(listener);
  responder_.Respond(initializeAnswer, [this] {
    connected_ = true;
    // The queue is emptied before the callbacks run, so a listener that calls CompleteLater does
    // not change the list being walked.
    std::vector<std::pair<std::string, std::string>> unfinished;
    unfinished.swap(unfinished_);
    for (const auto& [id, transaction] : unfinished)
      if (listener_.onPurchased) listener_.onPurchased(id, transaction);
  });
}

void FakeStore::Buy(const std::string& productId) {
  calls_.Record("Buy", {productId});
  // Numbered at the request, so ids follow the order of the Buy calls even when answers arrive
  // later or fail.
  const std::string transaction = "fake-" + std::to_string(++transactions_);
  responder_.Respond(
      buyAnswer,
      [this, productId, transaction] {
        if (listener_.onPurchased) listener_.onPurchased(productId, transaction);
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

std::string FakeStore::CompleteLater(const std::string& productId, std::string transactionId) {
  if (transactionId.empty()) transactionId = "fake-" + std::to_string(++transactions_);
  unfinished_.emplace_back(productId, transactionId);
  return transactionId;
}

}  // namespace testing_support
