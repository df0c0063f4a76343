// Copying the player's settings between the shared instance and the stored user record.
#include "shell/SettingsSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"

namespace {

// Copies the player's settings from the stored user record into the shared instance and back.
// Loading brings the bot level and the board animation into their ranges; saving writes the fields
// to the record and then has the handler store it. The profile must be handed in first, or Handler
// throws.
constexpr int kFirstBoardAnimation = static_cast<int>(BoardAnimationType::Slide);
constexpr int kLastBoardAnimation = static_cast<int>(BoardAnimationType::Classic);

}  // namespace

UserStats::Common::UserStatsHandler& SettingsSystem::Handler() const {
  if (!_statsHandler) throw std::logic_error("SettingsSystem: no profile handed in before use");
  return *_statsHandler;
}

void SettingsSystem::LoadSettings() {
  const UserStats::Data::UserData& data = Handler().UserData();
  // Any positive number loads as true, and saving writes back 1 or 0.
  FullScreen = data.FullScreen > 0;
  ScreenWidth = data.ScreenWidth;
  ScreenHeight = data.ScreenHeight;
  Language = data.Language;
  NeedTotorial = data.NeedTotorial == TutorialNeedToShow;
  // Keeps the level within 1 to 3: a stored 0 becomes 1 and a stored 7 becomes 3.
  BotAILevel = std::max(std::min(data.BotAILevel, 3), 1);
  // Clamped as a number before the cast, so the enum never holds a value outside Slide to Classic.
  // A layout added beyond these two ends needs the constants changed, or it loads as the nearest
  // end.
  const int animation = std::clamp(data.BoardAnimationType, kFirstBoardAnimation, kLastBoardAnimation);
  if (animation != data.BoardAnimationType && log_)
    log_->Warning("SettingsSystem: stored BoardAnimationType " + std::to_string(data.BoardAnimationType) +
                  " is not a known layout, using " + std::to_string(animation));
  BoardAnimationType = static_cast<::BoardAnimationType>(animation);
}

void SettingsSystem::SaveSettings() {
  UserStats::Common::UserStatsHandler& handler = Handler();
  UserStats::Data::UserData& data = handler.UserData();
  data.FullScreen = FullScreen ? 1 : 0;
  data.ScreenWidth = ScreenWidth;
  data.ScreenHeight = ScreenHeight;
  data.Language = Language;
  data.BotAILevel = BotAILevel;
  data.BoardAnimationType = static_cast<int>(BoardAnimationType);
  data.NeedTotorial = NeedTotorial ? TutorialNeedToShow : TutorialNeedToSkip;
  handler.SaveUserStats();
}

// Writes only the tutorial flag, so other changes in this instance that are not saved yet stay out
// of the record.
void SettingsSystem::TutorialPased() {
  UserStats::Common::UserStatsHandler& handler = Handler();
  handler.UserData().NeedTotorial = TutorialNeedToSkip;
  NeedTotorial = false;
  handler.SaveUserStats();
}
