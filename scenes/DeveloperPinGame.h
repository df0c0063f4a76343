// The developer pin game: two runs meet in one relay room without the lobby screens.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Runtime;
}

namespace scenes {

struct DeveloperRun;

// With --pin CODE the run plays a network game in the room CODE: it asks to create the room and,
// when the room already exists, joins it instead; the room manager then loads the battle once the
// other player is in (and --autoplay plays it). A refused room, an opponent or a relay lost before
// the battle ends, or no opponent within kWaitForOpponent seconds of game time ends a headless run
// with the reason in the run (printed by main), so two scripted runs never wait on each other for
// ever. With --pin-popups the run goes the player's way instead: it taps the main menu's Online
// button, "Play with a friend" and then "Create a game" (logging the pin the popup shows) or, with a
// pin, "Join a game", and types the pin's digits into the entry. Lives the whole run.
class DeveloperPinGame : public engine::Component {
 public:
  static constexpr double kWaitForOpponent = 600;  // game seconds
  static constexpr double kMenuSettle = 2;         // game seconds before the first tap in the menu
  static constexpr double kTapGap = 0.5;           // game seconds between taps, for the popups' shows
  DeveloperRun* run = nullptr;

  std::string TypeName() const override { return "DeveloperPinGame"; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Ask(bool create);
  // One step of the popups' way, once the screen is ready for it; true when a step was taken.
  bool StepThroughPopups();
  // A finger's tap on the centre of the named element, when it is on screen.
  bool TapShown(const std::string& name);
  void Fail(const std::string& why);
  double startedAt_ = 0;
  double nextStepAt_ = 0;
  bool popupsDone_ = false;
  bool battleSeen_ = false;
};

// With --invite the run presses the network menu's invite button once the main menu is up (its
// link is shared as the run's share dialog does it); autoplayed in the main menu without a room of
// its own, the run waits for a link to be handed over. Either way a headless run that sees no
// battle within kWaitForOpponent seconds of game time, or whose network game fails before the
// battle's end, ends with the reason.
class DeveloperInvitation : public engine::Component {
 public:
  static constexpr double kWaitForOpponent = 600;  // game seconds
  static constexpr double kMenuSettle = 2;         // game seconds before the invite button is pressed
  DeveloperRun* run = nullptr;

  std::string TypeName() const override { return "DeveloperInvitation"; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Fail(const std::string& why);
  double startedAt_ = 0;
  bool pressed_ = false;
  bool battleSeen_ = false;
};

// Places the pin game when the run's developer switches ask for one; once per run.
void StartDeveloperPinGame(engine::Runtime& runtime);

}  // namespace scenes
