// The fly-in of the placement board the first time it is shown.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class CellKeeper;

// Sits on the board object beside its GameBoard. At the first enable the ship box drops in from
// 15 units above while every cell view and the board background rise from 15 units below, all
// arriving together after 1.2 s; the avatar rect is hidden. It runs once per board object (later
// enables do nothing). It also offers alternative cell-by-cell intros that nothing starts.
class BoardAnimation : public engine::Component {
 public:
  static constexpr float kDistance = 15.f;
  static constexpr float kIntroTime = 1.2f;

  engine::GameObject* shipBox = nullptr;  // the placement's box of ships
  engine::Transform* _avatar = nullptr;
  engine::GameObject* BackgroundForCookies = nullptr;
  // Hides the scene's popup appearance, when there is one; optional.
  std::function<void()> hidePopupAppearance;
  float _speedOfChange = 0.1f;
  float _animationSpeed = 0.1f;
  float _speedOfCirleAnimation = 0.1f;

  bool wasEnabled() const { return _wasEnabled; }

  void VertAnim();
  void SimpleCirle();
  void CircleOf4();
  void SetActiveBackCookies();
  engine::Routine IRandomAnimation();

  std::string TypeName() const override { return "BoardAnimation"; }

 protected:
  void OnEnable() override;

 private:
  void TakeBoard();
  CellKeeper* At(int x, int y) const;
  void MoveFrom(engine::Transform& t, float dy, float duration);
  engine::Routine CircleWave(int centreX, int centreY, int steps);

  std::vector<CellKeeper*> _board;  // row by row, index x + sizeX * y
  int sizeX_ = 0;
  int sizeY_ = 0;
  bool _wasEnabled = false;
};
