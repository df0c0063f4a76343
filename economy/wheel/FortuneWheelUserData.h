// The fortune wheel's saved state, stored under "wheelProgressSaveID".
#pragma once

#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

// The JSON members are the fields below, in this order; stored records rely on them. The dates
// are the device culture's general date-time text; NextSpinDate stays empty until the second
// spin of a day.
struct FortuneWheelUserData {
  struct SectorRewardData {
    int SectorID = 0;
    bool SectorClaimed = false;
    int DropPercentage = 0;
    std::string RewardItem;
    int RewardAmount = 0;
    bool operator==(const SectorRewardData&) const = default;
  };

  int SpinRefreshPrice = 0;
  int SpinUsedAmount = 0;
  std::string NextSpinDate;
  std::string NextWheelRefreshDate;
  std::vector<SectorRewardData> SectorRewards;
  bool operator==(const FortuneWheelUserData&) const = default;
};

ENGINE_RECORD(FortuneWheelUserData::SectorRewardData, SectorID, SectorClaimed, DropPercentage, RewardItem,
              RewardAmount)
ENGINE_RECORD(FortuneWheelUserData, SpinRefreshPrice, SpinUsedAmount, NextSpinDate, NextWheelRefreshDate,
              SectorRewards)
