// The one sender of every custom analytics event of the game.
#include "shell/analytics/AnalyticsHandler.h"

#include "engine/core/Runtime.h"
#include "platform/analytics/IAnalytics.h"
#include "shell/analytics/AnalyticsEvents.h"

// Passes each event to the analytics service if one is bound and logs whether it was accepted. The
// named senders differ only in the event name and send no parameters.
void AnalyticsHandler::SendAnalyticsEvents(engine::Runtime& runtime, const std::string& id,
                                           const platform::AnalyticsParameters& parameters) {
  auto* service = runtime.injector().TryResolve<platform::IAnalytics>();
  // The service is tested first, so a missing one short-circuits to false without a call. Any
  // result other than Ok also counts as not accepted.
  const bool accepted = service && service->CustomEvent(id, parameters) == platform::AnalyticsResult::Ok;
  runtime.log().Log(accepted ? "True" : "False");
}

void AnalyticsHandler::PressBomb(engine::Runtime& runtime) { SendAnalyticsEvents(runtime, AnalyticsEvents::PressBomb); }
void AnalyticsHandler::DragBomb(engine::Runtime& runtime) { SendAnalyticsEvents(runtime, AnalyticsEvents::DragBomb); }
void AnalyticsHandler::BombingUsed(engine::Runtime& runtime) {
  SendAnalyticsEvents(runtime, AnalyticsEvents::BombingUsed);
}
void AnalyticsHandler::BombingSelected(engine::Runtime& runtime) {
  SendAnalyticsEvents(runtime, AnalyticsEvents::BombingSelected);
}
