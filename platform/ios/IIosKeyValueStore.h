// The iOS key-value cloud store.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "platform/ios/IosTypes.h"

namespace platform {

// Small string values by key, shared by the player's devices. Writes are local until the store
// synchronises; a change made by another device (or by the account changing) is announced through
// externalChange, raised on the main thread, with the reason and the keys that changed.
class IIosKeyValueStore {
 public:
  virtual ~IIosKeyValueStore() = default;

  virtual std::optional<std::string> GetString(const std::string& key) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  // False when the values could not be handed over.
  virtual bool Synchronize() = 0;
  virtual engine::Event<const IosKeyValueChange&>& externalChange() = 0;
};

}  // namespace platform
