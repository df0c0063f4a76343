// The names and parameter keys of the game's analytics events, as the dashboards know them.
#pragma once

// The spellings ("UmknownBoard", "AchievmentsButtonClick") are what the reports are keyed on and
// must not be corrected.
struct AnalyticsEvents {
  static constexpr const char* MPGameSelected = "MPGameSelected";
  static constexpr const char* MPGameStarted = "MPGameStarted";
  static constexpr const char* MPGameFinished = "MPGameFinished";
  static constexpr const char* AndroidCenter = "AndroidCenter";
  static constexpr const char* Quick = "Quick";
  static constexpr const char* Bluetooth = "Bluetooth";
  static constexpr const char* Local = "Local";
  static constexpr const char* BoardAnimPrefix = "BoardAnim";
  static constexpr const char* UnknownBoard = "UmknownBoard";
  static constexpr const char* LeaderBoardButtonClick = "LeaderBoardButtonClick";
  static constexpr const char* AchievmentsButtonClick = "AchievmentsButtonClick";
  static constexpr const char* PressBomb = "Press bomb";
  static constexpr const char* DragBomb = "Drag bomb";
  static constexpr const char* BombingUsed = "BombingUsed";
  static constexpr const char* BombingSelected = "BombingSelected";

  // The platform every device event claims, kept as the reports expect it.
  static constexpr const char* UserPlatform = "Android";
};
