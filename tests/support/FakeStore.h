// A scriptable store for tests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/IStore.h"
#include "tests/support/FakeAnswer.h"
#include "tests/support/FakeCallLog.h"
#include "tests/support/FakeResponder.h"

namespace engine {
class Runtime;
}

namespace testing_support {

// Prices (SetPrice) become known when the connection answers, as initializeAnswer says (a failing
// or never answering connection leaves every price unknown). Each Buy answers as buyAnswer says:
// completed (onPurchased with the id) or failed (onPurchaseFailed with the id and the reason).
// CompleteLater hands over a purchase made in an earlier run, as the real store does after the
// next connection. Records "Initialize", "Buy" (id) and "Price" (id).
class FakeStore final : public platform::IStore {
 public:
  explicit FakeStore(engine::Runtime& runtime);

  void Initialize(platform::StoreListener listener) override;
  void Buy(const std::string& productId) override;
  std::optional<platform::StorePrice> Price(const std::string& productId) const override;

  void SetPrice(const std::string& productId, double amount, std::string currency = "USD");
  // An unfinished purchase of an earlier run: handed to the listener once connected. Returns its
  // transaction id (a new one unless given: the same id again is a purchase handed over twice).
  std::string CompleteLater(const std::string& productId, std::string transactionId = {});

  Answer initializeAnswer = Answer::Now();
  Answer buyAnswer = Answer::Now();

  bool connected() const { return connected_; }
  FakeCallLog& calls() const { return calls_; }
  FakeResponder& responder() { return responder_; }

 private:
  std::map<std::string, platform::StorePrice> prices_;
  std::vector<std::pair<std::string, std::string>> unfinished_;  // product, transaction
  int transactions_ = 0;
  platform::StoreListener listener_;
  bool initialized_ = false;
  bool connected_ = false;
  mutable FakeCallLog calls_;
  FakeResponder responder_;
};

}  // namespace testing_support
