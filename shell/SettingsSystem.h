// The player's settings: screen, language, tutorial, opponent level and board animation.
#pragma once

#include <string>

namespace engine {
class Logger;
}
namespace UserStats::Common {
class UserStatsHandler;
}

// The board turn-switch animations a player can choose; stored in the user record by number.
enum class BoardAnimationType { Slide = 0, Carousel = 1, Twin = 2, Classic = 3 };

// Holds the player's settings while the game runs. It keeps no storage of its own: LoadSettings
// copies the stored user record of the profile into the fields and SaveSettings copies them back
// and saves the profile. Loading repairs what a stored record may hold out of range: the opponent
// level is kept within 1..3 and a board animation outside the four known ones is clamped to them,
// since the turn-switch sequence cannot set up an unknown one. One instance is shared for the
// whole run; the profile facade is handed in by its first user before the first load.
class SettingsSystem {
 public:
  // The two meanings of the stored tutorial number.
  static constexpr int TutorialNeedToShow = 0;
  static constexpr int TutorialNeedToSkip = 1;

  explicit SettingsSystem(engine::Logger* log = nullptr) : log_(log) {}

  int ScreenWidth = -1;  // -1: no size chosen
  int ScreenHeight = -1;
  bool FullScreen = true;
  std::string Language;  // empty: follow the device's language
  bool NeedTotorial = true;
  int BotAILevel = 2;
  ::BoardAnimationType BoardAnimationType = ::BoardAnimationType::Twin;

  void SetStatsHandler(UserStats::Common::UserStatsHandler* handler) { _statsHandler = handler; }
  UserStats::Common::UserStatsHandler* statsHandler() const { return _statsHandler; }

  // Both throw std::logic_error when no profile was handed in: that is a wiring fault of the caller.
  void LoadSettings();
  void SaveSettings();
  // The tutorial is done: stored at once.
  void TutorialPased();

 private:
  UserStats::Common::UserStatsHandler& Handler() const;

  engine::Logger* log_;
  UserStats::Common::UserStatsHandler* _statsHandler = nullptr;
};
