// The one sender of every custom analytics event of the game.
#pragma once

#include <string>

#include "platform/analytics/AnalyticsTypes.h"

namespace engine {
class Runtime;
}

// Every event, whoever raises it, passes through SendAnalyticsEvents so that names and parameters
// reach the engine's analytics service in one shape and each answer is logged the same way: "True"
// when the service took the event, "False" otherwise. Nothing is retried or queued: analytics must
// never hold up play, and a refused event is only worth a log line. A run without the service bound
// (a headless tool) logs "False" too rather than failing the caller. The consent switch of the
// mobile analytics does not apply here; these events go out whatever it says. The named senders
// below are what the battle and weapon code calls, so the event names live in one place.
class AnalyticsHandler {
 public:
  static void SendAnalyticsEvents(engine::Runtime& runtime, const std::string& id,
                                  const platform::AnalyticsParameters& parameters = {});

  // A weapon button, the golden bomb button or the bombing-run button was pressed.
  static void PressBomb(engine::Runtime& runtime);
  // A drag started on one of those buttons.
  static void DragBomb(engine::Runtime& runtime);
  // The bombing run was spent.
  static void BombingUsed(engine::Runtime& runtime);
  // The bombing run flies to its first cell.
  static void BombingSelected(engine::Runtime& runtime);
};
