// The cloud copy of the statistics on iOS: one value of the key-value cloud store.
#pragma once

#include <string>

#include "profile/UserStats/Data/ICloudSave.h"

namespace platform {
class IIosGameServices;
class IIosKeyValueStore;
}  // namespace platform

namespace UserStats::Data {

// Keeps the statistics JSON under "user_stats.data" in the key-value store, which the player's
// devices share. Reading and writing need a signed-in local player; without one a read never
// answers and a write is skipped, as on Android. The value is read straight from the store's
// local copy, so a read answers at once.
class IosCloudSave final : public ICloudSave {
 public:
  static constexpr const char* kKey = "user_stats.data";

  IosCloudSave(platform::IIosGameServices& services, platform::IIosKeyValueStore& store);

  bool Authenticated() const override;
  void SetSaveGames(const std::string& save) override;
  void LoadFromCloud(ReadCallback callBack) override;

 private:
  platform::IIosGameServices& services_;
  platform::IIosKeyValueStore& store_;
};

}  // namespace UserStats::Data
