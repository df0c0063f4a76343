// The view of one board cell: tile, crack, placement marks, aiming effects and hit confetti.
#pragma once

#include <string>
#include <vector>

#include "battle/board/ICellView.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
}
class Cell;

// Shows what the board tells it about one cell and decides nothing. Two colour channels never
// touch each other: the placement marks set the tile's "_Color" material value, the hover and
// selection effects tween the sprite's own colour. The tile and crack looks are drawn from sprite
// pools at random, so a board never repeats one tile. Projectiles that landed in the cell are
// its children tagged kProjectileTag and are cleared with RemoveAllInsideBullets.
class CellKeeper : public engine::Component, public ICellView {
 public:
  using VISUAL_EFFECT = CellVisualEffect;

  static constexpr const char* kProjectileTag = "Projectile";
  // The physics layer of the cell views: the placement screen and the battle input cast their rays
  // on it alone.
  static constexpr int kAimingLayer = 8;
  static constexpr int kAimingLayerMask = 1 << kAimingLayer;
  static constexpr engine::Color kNotAllowedColor{253 / 255.f, 123 / 255.f, 161 / 255.f, 1};
  static constexpr engine::Color kAllowedColor{193 / 255.f, 1, 124 / 255.f, 1};
  static constexpr engine::Color kHoverColor{193 / 255.f, 1, 124 / 255.f, 1};

  Cell* m_cell = nullptr;
  engine::GameObject* Crack = nullptr;
  engine::Handle<engine::GameObject> ShipHint;
  engine::Handle<engine::GameObject> ShipHintBlink;
  std::vector<std::string> randomSprites = {"cell", "cell_alt", "cell_tile_a"};
  std::vector<std::string> randomSpritesForCrack = {"crack", "crack_alt", "crack_star"};
  // The prefab of the hit confetti.
  std::string confitieOnHit = "Effects/ConfettiOnHit";

  void SetVisualEffect(VISUAL_EFFECT effect) override;
  void BindCell(Cell* cell) override { m_cell = cell; }
  Cell* cell() const override { return m_cell; }
  CellKeeper* keeper() override { return this; }
  engine::Vec3 WorldPosition() const override;
  void SetColor(engine::Color color);
  void Break();
  void SetDelayedCrackActive();
  void BlowConfitieOnHit(engine::Vec3 scale, float delay);
  void RemoveAllInsideBullets();
  void ShowSelectingAnimation();
  void OnHover();
  void OnRelease();

  engine::Color defaultColor() const { return m_defaultColor; }
  bool hover() const { return hover_; }
  engine::SpriteRenderer* spriteRenderer() const { return renderer_; }

  std::string TypeName() const override { return "CellKeeper"; }

 protected:
  void Start() override;

 private:
  void TakeRenderer();
  const std::string& Draw(const std::vector<std::string>& pool);
  void TweenSpriteColor(engine::Color to, float duration);

  engine::SpriteRenderer* renderer_ = nullptr;
  engine::Color m_defaultColor = engine::Color::White();
  engine::Vec3 scale_{1, 1, 1};
  bool hover_ = false;
  // The keeper's own tints of the tile (only it tints the tile): a white tile with neither running
  // needs no fade back to white.
  engine::TweenHandle tint_;
  engine::Sequence selectingTint_;
};
