// Reports the start of a battle and, for network games, the kind of connection it runs over.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

class GameSettingsSystem;

// Sits on the battle screen: each time it is enabled a battle begins, so it starts the match
// recorder (a rematch restart counts as a replay) and then sends the game-type event of the lobby's
// last game kind: 3 "AndroidCenter", 2 "Quick", 1 "Bluetooth" or "Local" by the Bluetooth flag,
// and none for a game against the computer (0) or a kind it does not know. The last game kind is
// read through `lastGame`, which the scene wiring points at the lobby hub; left empty it reads as a
// game against the computer, so a battle scene without a lobby reports no network game.
class AnalyseGameTypePlay : public engine::Component {
 public:
  explicit AnalyseGameTypePlay(std::function<int()> lastGame = {}) : lastGame_(std::move(lastGame)) {}

  // The game-type event, named after the type, with "GameType" and "UserPlatform".
  void SendGameType(const std::string& type);
  // The event for a last game kind, or null when none is sent.
  static const char* GameTypeFor(int lastGame, bool isBlueTooth);

 protected:
  void Inject(engine::Injector& injector) override;
  void OnEnable() override;

 private:
  std::function<int()> lastGame_;
  GameSettingsSystem* gameSettings_ = nullptr;
};
