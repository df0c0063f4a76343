// The pre-battle weapon selection popup.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

class BombController;
class ButtonsActions;
class GetBombForAd;
class SelectBombButton;
class TutorialCursor;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Opens once as the battle scene starts: the player chooses up to three inventory weapon kinds he
// owns, and each choice hangs its weapon button in the side panel, which the popup shows inside
// itself so the player sees the hand as it will be in the battle. A player owning at most two
// kinds is offered the golden bomb of one missing kind, drawn uniformly, through the panel's
// advert slot. The game is paused while the popup is open (the placement clock of a network game
// keeps running). Closing it (the accept button, or the placement countdown) resumes the game and
// puts the panel back in the battle screen; the hand stays as chosen. During the first-battle
// lesson a hand cursor demonstrates the choice; it selects nothing and goes when the popup closes.
class SelectBombPanel : public engine::Component {
 public:
  // Waits of the cursor's demonstration, in seconds.
  static constexpr float kCursorFirstWait = 0.7f;
  static constexpr float kCursorPressTime = 1;
  static constexpr float kCursorMove = 0.5f;
  static constexpr float kCursorPoll = 0.1f;
  static constexpr int kCursorTargets = 3;

  engine::GameObject* selectBombFade = nullptr;
  engine::GameObject* selectBombPopUp = nullptr;
  GetBombForAd* getBombForAd = nullptr;
  // The side panel (it carries the BombController), its place in the battle screen and its place
  // inside the popup.
  engine::Transform* bombUi = nullptr;
  engine::Transform* bombUiOriginalHolder = nullptr;
  engine::Transform* bombUiBombSelectHolder = nullptr;
  TutorialCursor* cursorUi = nullptr;
  engine::Transform* acceptSelection = nullptr;
  std::vector<SelectBombButton*> selectBombButtons;
  // The pause of the battle; the popup's own.
  ButtonsActions* buttonsActions = nullptr;

  int bombsSelected = 0;
  int bombsToSelect = 0;
  std::vector<int> bombsToGiveForAd;
  bool isCursorAnimFinished = false;
  std::vector<engine::Transform*> cursorPath;

  void ShowSelectBombPanel();
  void HideSelectBombPanel();
  void CalculateAmountOfBombsToSelect();
  void SetRandomBombForAd();
  void StartSelectBombTutorial();
  void GetPositionsForCursor();
  void MoveCursorToPosition(engine::Transform& target);
  void DisableCursor();
  BombController* GetBombController() const;

  bool shown() const { return shown_; }

  std::string TypeName() const override { return "SelectBombPanel"; }

 protected:
  void Start() override;

 private:
  engine::Routine PlayCursorBombSelectAnim();
  void SetPause(bool paused);
  bool shown_ = false;
};
