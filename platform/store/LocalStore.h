// The store on one machine: a product table from the game's data, purchases confirmed on a panel and kept in a file.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/CallbackGuard.h"
#include "engine/routines/ScopedTimer.h"
#include "engine/storage/JsonRecord.h"
#include "platform/local/StateFile.h"
#include "platform/store/IStore.h"

namespace engine {
class Runtime;
}

namespace platform {

class IPurchaseConfirmView;

// The "store" section of the platform settings file.
struct LocalStoreSettings {
  double connectSeconds = 0.5;  // game time from Initialize until prices are known
  double deliverSeconds = 0;    // game time from a confirmed payment until it reaches the game
};
ENGINE_RECORD(LocalStoreSettings, connectSeconds, deliverSeconds)

// Stands in for the platform's store. Its products and prices are the table "store_products" of
// the game's data (checked when it loads: a row without a usable id, a repeated id, a price that
// is not a finite amount of zero or more, or a currency that is not a three-letter code is
// reported and left out). The connection answers connectSeconds after Initialize; until then
// every price is unknown and Buy fails. A purchase shows the confirmation panel; a confirmed one
// is written to "<dataDir>/purchases.json" before it is handed to the game (on the next frame,
// or deliverSeconds later, as a store's server would answer) and marked delivered once the game's handler has returned, so a purchase paid just before the
// game quits (or whose handler threw) is handed over again after the next connection. The file
// is the store's record of every purchase and survives restarts; a damaged one is reported, set
// aside and a clean record started. Every answer arrives through the main-thread queue. The
// runtime and the view must outlive the store.
class LocalStore final : public IStore {
 public:
  static constexpr std::string_view kProductTable = "store_products";
  static constexpr std::string_view kFileName = "purchases.json";

  struct Purchase {
    std::string transactionId;
    std::string productId;
    std::string time;  // device time, "yyyy-MM-dd HH:mm:ss"
    bool delivered = false;
  };

  LocalStore(engine::Runtime& runtime, const std::filesystem::path& dataDir, IPurchaseConfirmView& view,
             LocalStoreSettings settings = {});
  ~LocalStore() override;
  LocalStore(const LocalStore&) = delete;
  LocalStore& operator=(const LocalStore&) = delete;

  void Initialize(StoreListener listener) override;
  void Buy(const std::string& productId) override;
  std::optional<StorePrice> Price(const std::string& productId) const override;

  bool connected() const { return connected_; }
  const std::vector<StoreProduct>& products() const { return products_; }
  const std::vector<Purchase>& purchases() const { return purchases_; }

 private:
  void LoadProducts();
  void LoadPurchases();
  void SavePurchases();
  const StoreProduct* FindProduct(const std::string& id) const;
  void OnAnswer(const std::string& productId, bool confirmed);
  void Deliver(const std::string& transactionId);
  void Fail(const std::string& productId, const std::string& reason);

  engine::Runtime& runtime_;
  IPurchaseConfirmView& view_;
  LocalStoreSettings settings_;
  StateFile file_;
  std::vector<StoreProduct> products_;
  std::vector<Purchase> purchases_;
  StoreListener listener_;
  bool initialized_ = false;
  bool connected_ = false;
  bool buying_ = false;
  engine::ScopedTimer connect_;
  std::vector<engine::ScopedTimer> deliveries_;
  engine::CallbackGuard guard_;  // the view's and the queue's answers end with the store
};

ENGINE_RECORD(LocalStore::Purchase, transactionId, productId, time, delivered)

}  // namespace platform
