// The iOS cloud copy.
#include "profile/UserStats/Data/IosCloudSave.h"

#include "platform/ios/IIosGameServices.h"
#include "platform/ios/IIosKeyValueStore.h"

namespace UserStats::Data {

// Passes one string between the game and the key-value store under a single key, with both
// directions gated by the sign-in state at the moment of the call.
IosCloudSave::IosCloudSave(platform::IIosGameServices& services, platform::IIosKeyValueStore& store)
    : services_(services), store_(store) {}

bool IosCloudSave::Authenticated() const { return services_.localPlayer().authenticated; }

void IosCloudSave::SetSaveGames(const std::string& save) {
  if (!Authenticated()) return;
  store_.SetString(kKey, save);
  store_.Synchronize();
}

void IosCloudSave::LoadFromCloud(ReadCallback callBack) {
  if (!Authenticated() || !callBack) return;
  const std::optional<std::string> text = store_.GetString(kKey);
  // A missing value and an empty one give the same answer, so a caller gets Found only together
  // with text.
  if (!text || text->empty())
    callBack(ReadResult::Empty, {});
  else
    callBack(ReadResult::Found, *text);
}

}  // namespace UserStats::Data
