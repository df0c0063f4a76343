// Reports the start of a battle and, for network games, the kind of connection it runs over.
#include "shell/analytics/AnalyseGameTypePlay.h"

#include "engine/services/Injector.h"
#include "shell/GameSettingsSystem.h"
#include "shell/analytics/AnalyticsEvents.h"
#include "shell/analytics/AnalyticsHandler.h"
#include "shell/analytics/TimeAnalitics.h"

// Reports a battle each time the component is enabled, first as a match start and then, for
// network games, by connection kind. The game settings supply both the rematch flag and the
// Bluetooth flag, so injection must precede enabling.
void AnalyseGameTypePlay::Inject(engine::Injector& injector) { gameSettings_ = &injector.Resolve<GameSettingsSystem>(); }

void AnalyseGameTypePlay::OnEnable() {
  TimeAnalitics::Instance(runtime()).StartGame(gameSettings_->RevengeRestart);
  const int lastGame = lastGame_ ? lastGame_() : 0;
  if (const char* type = GameTypeFor(lastGame, gameSettings_->IsBlueTooth)) SendGameType(type);
}

void AnalyseGameTypePlay::SendGameType(const std::string& type) {
  AnalyticsHandler::SendAnalyticsEvents(runtime(), type,
                                        {{"GameType", type}, {"UserPlatform", std::string(AnalyticsEvents::UserPlatform)}});
}

const char* AnalyseGameTypePlay::GameTypeFor(int lastGame, bool isBlueTooth) {
  switch (lastGame) {
    case 3:
      return AnalyticsEvents::AndroidCenter;
    case 2:
      return AnalyticsEvents::Quick;
    case 1:
      // The Bluetooth flag counts for kind 1 only; with kind 2 it is ignored and the event stays
      // Quick. The null of the default case is what makes OnEnable send nothing.
      return isBlueTooth ? AnalyticsEvents::Bluetooth : AnalyticsEvents::Local;
    default:
      return nullptr;
  }
}
