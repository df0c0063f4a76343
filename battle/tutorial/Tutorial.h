// The lesson of the first battle: how to lay the fleet.
#pragma once

#include <functional>

#include "battle/BattleController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

class BoardSystem;
class Cell;
class SelectBombPanel;
class SettingsSystem;
class ShipKeeper;
class ShipPlacer;
class TutorialCursor;
namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

// The scripted lesson on the placement screen of the first battle against the computer. A hand
// shows how to drag the largest ship onto the board, then points at the rotate button, at the
// automatic placement button and at the start button; each step waits for the player to do what
// the hand shows, and the buttons keep their own effect. While it runs only the lesson ship can
// be picked up and the taught ship is kept standing vertically until it is on the board. The
// lesson is stored as passed once the ship is on the board. The skip button ends it at any step:
// every ship and button is made usable again and the finish action runs, once. The weapon
// selection's own demonstration starts with it.
class Tutorial : public engine::Component, public IPlacementTutorial {
 public:
  static constexpr float kFirstWait = 1;       // seconds before the hand shows
  static constexpr float kAfterRotate = 0.5f;  // seconds
  static constexpr float kAfterAuto = 1;       // seconds
  static constexpr float kSlideTime = 2;       // seconds of the hand's slide to the board
  static constexpr float kSlideLength = 10;    // board units
  static constexpr float kToRotateTime = 1;    // seconds
  static constexpr float kToButtonTime = 0.5f; // seconds
  static constexpr float kAboveStart = 20;     // interface units over the start button
  static constexpr int kRightmostAnchor = 7;
  static constexpr int kLeftmostAnchor = 1;

  std::function<void()> _onFinish;
  SelectBombPanel* selectBombPanel = nullptr;
  TutorialCursor* _cursorIn3d = nullptr;
  TutorialCursor* _cursorInUI = nullptr;
  ShipPlacer* _shipPlacer = nullptr;
  engine::Transform* _rotateBtn = nullptr;
  engine::Transform* _autoBtn = nullptr;
  engine::Transform* _start = nullptr;
  engine::GameObject* _skipTutorialButton = nullptr;
  BoardSystem* _board = nullptr;
  ::SettingsSystem* SettingsSystem = nullptr;
  ShipKeeper* _targetToDrag = nullptr;
  bool _wasTrigger = false;

  void StartTutorial(std::function<void()> onFinishTutorial, ::SettingsSystem* settingsSystem) override;
  void SkipTutorial();
  // The listener the lesson hangs on the button it waits for.
  void OnTriggerPressed() { _wasTrigger = true; }

  bool running() const { return running_; }

  std::string TypeName() const override { return "Tutorial"; }

 protected:
  void OnDestroy() override { StopWaiting(); }

 private:
  engine::Routine Lesson();
  void Finish();
  void SetAllShipsTouchable(bool on);
  void SetLessonShipTouchable(bool on);
  void KeepVertical();
  bool FullyOnBoard() const;
  bool AnyCellOnBoard() const;
  void PullBackOntoBoard();
  void ReLay(Cell* anchor);
  Cell* BoardCell(int x, int y) const;
  void SetInteractable(engine::Transform* button, bool on);
  void WaitFor(engine::Transform* button);
  void StopWaiting();
  void PointUiHandAt(engine::Transform& target, engine::Vec3 offset, float time);

  bool running_ = false;
  engine::Handle<engine::Button> listened_;
  engine::ListenerId listener_{};
};
