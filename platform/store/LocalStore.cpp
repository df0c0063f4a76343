// The local store: its product table, the confirmation, and the kept record of purchases.
#include "platform/store/LocalStore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"
#include "platform/store/IPurchaseConfirmView.h"

namespace platform {

namespace {

// The rows of the product table and of the purchases file, as they are written.
struct ProductRow {
  std::string id;
  std::string title;
  double price = -1;
  std::string currency;
};
ENGINE_RECORD(ProductRow, id, title, price, currency)

struct ProductTable {
  std::vector<ProductRow> products;
};
ENGINE_RECORD(ProductTable, products)

struct PurchaseFile {
  std::vector<LocalStore::Purchase> purchases;
};
ENGINE_RECORD(PurchaseFile, purchases)

bool IsPrintableLine(const std::string& s, std::size_t maxLength) {
  return !s.empty() && s.size() <= maxLength &&
         std::none_of(s.begin(), s.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

bool IsCurrencyCode(const std::string& s) {
  return s.size() == 3 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isupper(c); });
}

}  // namespace

LocalStore::LocalStore(engine::Runtime& runtime, const std::filesystem::path& dataDir, IPurchaseConfirmView& view,
                       LocalStoreSettings settings)
    : runtime_(runtime),
      view_(view),
      settings_(settings),
      file_(dataDir.empty() ? std::filesystem::path() : dataDir / kFileName, runtime.log()) {
  settings_.connectSeconds = std::max(0.0, settings_.connectSeconds);
  settings_.deliverSeconds = std::max(0.0, settings_.deliverSeconds);
  LoadProducts();
  LoadPurchases();
}

LocalStore::~LocalStore() {
  if (buying_) view_.Hide();
}

void LocalStore::LoadProducts() {
  const std::string table(kProductTable);
  ProductTable read;
  if (!engine::DataTables(runtime_.assetDir(), runtime_.log()).LoadRecord(table, read)) return;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < read.products.size(); ++i) {
    const ProductRow& row = read.products[i];
    std::string problem;
    if (!IsPrintableLine(row.id, 100))
      problem = "no usable id";
    else if (!seen.insert(row.id).second)
      problem = "the id \"" + row.id + "\" is given twice";
    else if (!std::isfinite(row.price) || row.price < 0)
      problem = "the price is not an amount of zero or more";
    else if (!IsCurrencyCode(row.currency))
      problem = "the currency is not a three-letter code";
    if (!problem.empty()) {
      runtime_.log().Error(table + ".json, products[" + std::to_string(i) + "]: " + problem + "; left out");
      continue;
    }
    products_.push_back(StoreProduct{row.id, row.title.empty() ? row.id : row.title, {row.price, row.currency}});
  }
}

void LocalStore::LoadPurchases() {
  std::optional<nlohmann::ordered_json> doc = file_.Load();
  if (!doc) return;
  PurchaseFile read;
  std::string error;
  if (!doc->is_object() || !engine::FromJsonValue(*doc, read, &error)) {
    file_.SetAside(error.empty() ? "not a purchase record" : error);
    return;
  }
  std::set<std::string> seen;
  for (Purchase& p : read.purchases) {
    if (p.transactionId.empty() || p.productId.empty() || !seen.insert(p.transactionId).second) {
      file_.SetAside("a purchase without a product or with a repeated transaction");
      return;
    }
  }
  purchases_ = std::move(read.purchases);
}

void LocalStore::SavePurchases() { file_.Save(engine::ToJsonValue(PurchaseFile{purchases_})); }

const StoreProduct* LocalStore::FindProduct(const std::string& id) const {
  auto it = std::find_if(products_.begin(), products_.end(), [&](const StoreProduct& p) { return p.id == id; });
  return it == products_.end() ? nullptr : &*it;
}

void LocalStore::Initialize(StoreListener listener) {
  if (initialized_) {
    runtime_.log().Warning("Store: already initialised; ignored");
    return;
  }
  initialized_ = true;
  listener_ = std::move(listener);
  connect_ = runtime_.scheduler().AfterScoped(settings_.connectSeconds, [this] {
    connected_ = true;
    runtime_.log().Log("Store: connected, " + std::to_string(products_.size()) + " products");
    for (const Purchase& p : purchases_)
      if (!p.delivered) Deliver(p.transactionId);
  });
}

std::optional<StorePrice> LocalStore::Price(const std::string& productId) const {
  if (!connected_) return std::nullopt;
  const StoreProduct* product = FindProduct(productId);
  return product ? std::optional<StorePrice>(product->price) : std::nullopt;
}

void LocalStore::Buy(const std::string& productId) {
  const StoreProduct* product = FindProduct(productId);
  if (!initialized_) return Fail(productId, "The store is not initialised");
  if (!connected_) return Fail(productId, "The store is not connected yet");
  if (!product) return Fail(productId, "Unknown product");
  if (buying_) return Fail(productId, "Another purchase is in progress");
  buying_ = true;
  view_.Show(*product, guard_.Guard([this, productId](bool confirmed) { OnAnswer(productId, confirmed); }));
}

void LocalStore::OnAnswer(const std::string& productId, bool confirmed) {
  buying_ = false;
  if (!confirmed) return Fail(productId, "Cancelled by the player");
  // The time keeps ids apart from those of a record that was set aside (its count restarts), as
  // the game refuses a transaction id it has granted once.
  const engine::DateTime now = runtime_.deviceClock().Now();
  Purchase p{"local-" + now.Format("yyyyMMddHHmmss") + "-" + std::to_string(purchases_.size() + 1), productId,
             now.Format(engine::DateTime::kStorageFormat), false};
  purchases_.push_back(p);
  SavePurchases();
  // Said once the purchase is kept: from here on a crash cannot lose it.
  runtime_.log().Log("Store: purchased " + productId + " (" + p.transactionId + ")");
  if (settings_.deliverSeconds <= 0) return Deliver(p.transactionId);
  deliveries_.push_back(runtime_.scheduler().AfterScoped(settings_.deliverSeconds,
                                                         [this, id = p.transactionId] { Deliver(id); }));
}

void LocalStore::Deliver(const std::string& transactionId) {
  runtime_.mainThread().Post([this, alive = guard_.Token(), transactionId] {
    if (alive.expired() || !listener_.onPurchased) return;
    auto find = [&] {
      return std::find_if(purchases_.begin(), purchases_.end(),
                          [&](const Purchase& p) { return p.transactionId == transactionId; });
    };
    auto it = find();
    if (it == purchases_.end() || it->delivered) return;
    const std::string productId = it->productId;
    // If the handler throws, the purchase stays undelivered and is handed over again next run.
    listener_.onPurchased(productId, transactionId);
    if (alive.expired()) return;
    it = find();  // the handler may have bought again
    if (it == purchases_.end()) return;
    it->delivered = true;
    SavePurchases();
  });
}

void LocalStore::Fail(const std::string& productId, const std::string& reason) {
  runtime_.log().Warning("Store: purchase of " + productId + " failed: " + reason);
  runtime_.mainThread().Post(guard_.Guard([this, productId, reason] {
    if (listener_.onPurchaseFailed) listener_.onPurchaseFailed(productId, reason);
  }));
}

}  // namespace platform
