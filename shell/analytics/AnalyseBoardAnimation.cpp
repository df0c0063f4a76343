// Reports which board turn-switch animation the player uses.
#include "shell/analytics/AnalyseBoardAnimation.h"

#include "engine/services/Injector.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"
#include "shell/analytics/AnalyticsEvents.h"
#include "shell/analytics/AnalyticsHandler.h"

// Turns the stored animation number into one analytics event at start. Injection has to come
// first, because Start uses the stats handler without a null check.
void AnalyseBoardAnimation::Inject(engine::Injector& injector) {
  _userStatsHandler = &injector.Resolve<UserStats::Common::UserStatsHandler>();
}

void AnalyseBoardAnimation::Start() {
  const int boardType = _userStatsHandler->UserData().BoardAnimationType;
  AnalyticsHandler::SendAnalyticsEvents(
      runtime(), EventFor(boardType),
      {{"BoardType", boardType}, {"UserPlatform", std::string(AnalyticsEvents::UserPlatform)}});
}

std::string AnalyseBoardAnimation::EventFor(int boardType) {
  // Only the event name is folded for unknown numbers: 7 is sent as UnknownBoard, while Start
  // still passes 7 itself as "BoardType".
  if (boardType >= 0 && boardType <= 3) return AnalyticsEvents::BoardAnimPrefix + std::to_string(boardType);
  return AnalyticsEvents::UnknownBoard;
}
