// A balance table that a developer can refill from the balance spreadsheet.
#pragma once

namespace UserStats::Common {

class IUpdatableStorage {
 public:
  virtual ~IUpdatableStorage() = default;
  virtual void UpdateConfigs() = 0;
};

}  // namespace UserStats::Common
