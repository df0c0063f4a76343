// The match settings: timings of a match and the flags of the one being played.
#pragma once

#include <string>

namespace engine {
class Logger;
}

// Describes the current match: how long a network turn and the ship placement may take, how many
// turns may run out, a few input and connection timings, and the flags that say what kind of match
// is being played and whether it is over. One instance is shared by the menus, the lobby and the
// battle; its flags are run-time state, never stored, and nothing resets them between matches.
class GameSettingsSystem {
 public:
  explicit GameSettingsSystem(engine::Logger* log = nullptr) : log_(log) {}

  float NetworkMoveTime = 15;
  float ShipPlaceTime = 90;
  int MaxTurnsSkip = 3;
  float shortKlickTime = 0.1f;
  float MaxTimerConnectionWait = 120;
  float MaxTimerConnectionWaitForQuickStart = 3;
  float FlyTimeToAnimationPos = 0.75f;
  bool IsBlueTooth = false;
  std::string InvitationArg;
  bool GameFinish = false;
  bool RevengeRestart = false;
  bool IsRuningTutorial = false;
  bool IsFakeMulitplayer = false;

  // Against the computer on this device. Every write is logged.
  bool LocalGame() const { return _localGame; }
  void SetLocalGame(bool value);
  bool IsInvitation() const { return _isInvitation; }
  void SetIsInvitation(bool value) { _isInvitation = value; }

 private:
  engine::Logger* log_;
  bool _localGame = false;
  bool _isInvitation = false;
};
