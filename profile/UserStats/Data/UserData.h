// The persisted user record and one leaderboard row.
#pragma once

#include <string>

#include "engine/storage/JsonRecord.h"

namespace UserStats::Data {

// The player's settings and identity, stored as "user_config.data". Callers change the fields of
// the one shared record in place and then save through the profile facade.
struct UserData {
  int FullScreen = 1;
  int ScreenWidth = -1;
  int ScreenHeight = -1;
  std::string Language;
  int NeedTotorial = 0;
  int BotAILevel = 2;
  int BoardAnimationType = 2;
  std::string UserName = "Player";
  int SkinID = 0;
  int EnemySkinID = 0;
  float PrematchCountdownTime = 1.0f;
  std::string LastTimeVisited;  // not used by the game
  float MusicVolume = 0;        // decibels: 0 on, -80 off
  float SfxVolume = 0;

  bool operator==(const UserData&) const = default;
};

// One row of the leaderboard as the back-ends deliver it.
struct LeaderboardUsers {
  std::string Id;
  int Rank = 0;
  std::string Name;
  int Score = 0;
  bool IsMe = false;
  std::string Icon;  // never filled by the back-ends
};

ENGINE_RECORD(UserData, FullScreen, ScreenWidth, ScreenHeight, Language, NeedTotorial, BotAILevel, BoardAnimationType,
              UserName, SkinID, EnemySkinID, PrematchCountdownTime, LastTimeVisited, MusicVolume, SfxVolume)

}  // namespace UserStats::Data
