// The ship view: layout switch, reactions, face motion and the sinking burst.
#include "presentation/ships/ShipController.h"

#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "presentation/ships/ShipAnimationController.h"
#include "presentation/ships/ShipSoundController.h"
#include "presentation/ships/SpineAnimationController.h"
#include "presentation/ships/SpineSkinController.h"

namespace {

// Drives one ship's view: a turn swaps the layout objects, a reaction goes to the character, the
// graph, the sound and the listeners in that order, and sinking bursts confetti before the ship is
// hidden. One index is settled before graph, sound and listeners get it, so they agree on the miss
// variant. The flag shown_ outlives a change of layout, because RotateShip applies it again to a
// hidden ship. The overloads that take board cells reduce them to their views and forward to the
// ones that take views.
void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// The same local scale goes on each level, and local scales multiply: with 0.5 the root is drawn
// at 0.5 and its child at 0.25.
void SetScaleBelow(engine::Transform& t, engine::Vec3 scale) {
  t.SetLocalScale(scale);
  for (engine::Transform* child : t.children()) SetScaleBelow(*child, scale);
}

}  // namespace

void ShipController::Start() {
  if (animationController) animationController->PlayIdleWithRandomStart();
  if (character && character->settings()) character->PlayIdle();
}

void ShipController::RotateShip(int isHorizontal) {
  // Just the value 1 means horizontal; 0 or any other number gives the vertical layout.
  bool horizontal = isHorizontal == 1;
  if (needToShiftCenter && shipAnchor)
    shipAnchor->SetLocalPosition(horizontal ? engine::Vec3{0.8f, 0.1f, 0} : engine::Vec3{0.05f, 0.9f, 0});
  SetActive(shipVerticalObj, !horizontal);
  SetActive(shipVerticalBody, !horizontal);
  SetActive(shipHorizontalObj, horizontal);
  SetActive(shipHorizontalBody, horizontal);
  if (graphicsRoot) graphicsRoot->SetLocalPosition(horizontal ? horizontalOffset : verticalOffset);
  if (skin) skin->ForceUpdate(size, horizontal, false);
  // Comes after the re-dressing, so sprites that step may have added get the same sorting layer.
  for (engine::SpriteRenderer* r : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
    r->sortingLayerName = "Default";
  // A hidden ship's new layout may have brought a prop of its own: it stays out of sight too.
  if (!shown_) ApplyShown();
}

void ShipController::SetShown(bool shown) {
  shown_ = shown;
  ApplyShown();
}

// Hides through the renderers and not by deactivating objects, so the active flags RotateShip has
// set stay as they are. Every renderer found gets the same value; what each had before is not
// remembered.
void ShipController::ApplyShown() {
  for (engine::Renderer* r : gameObject().GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(shown_);
}

void ShipController::PlayShipAnimation(ShipState state) {
  // Both tests come before any change, so a refused request draws no random number, plays no sound
  // and raises no event.
  if (animationController && !animationController->CheckIfShipInIdleSate()) return;
  if (character && !character->IsIdle()) return;
  // The upper bound is left out: an amount of 3 gives 0, 1 or 2, and the default of 1 gives 0. The
  // draw is made for every reaction, though the graph reads it just for a miss.
  int animIndex = runtime().random().Range(0, missAnimAmount);
  if (character) {
    switch (state) {
      case ShipState::Hit:
        character->PlayHit();
        break;
      case ShipState::Click:
        character->PlayClick();
        break;
      case ShipState::Out:
        character->PlayOut();
        break;
      case ShipState::All:
        character->PlayMissAll();
        break;
      case ShipState::Miss:
        // The character draws among the misses it has; graph and sound follow its pick.
        character->PlayMiss();
        animIndex = character->currentRandomEmotion();
        break;
      case ShipState::Idle:
        break;
    }
  }
  if (animationController) animationController->PlayAnimation(state, animIndex);
  if (soundController) soundController->PlaySound(state, animIndex);
  reactionSound.Raise(state, animIndex);
}

void ShipController::MoveFace(engine::Vec3 newPos, int isHorizontal, engine::Renderer* enableOnActive) {
  if (!shipFace) return;
  engine::Transform& face = *shipFace;
  // Starting from the face's present place keeps its other axis and its depth: on a horizontal
  // ship a face at (2, 5) sent to (4, 7) heads for (4, 5).
  engine::Vec3 target = face.position();
  if (isHorizontal == 1)
    target.x = newPos.x;
  else
    target.y = newPos.y;
  engine::Vec3 d = target - face.position();
  // The distance is squared, so 0.01 stands for a move of about 0.1 units; anything shorter ends
  // here, without sound, event or pop-up.
  if (d.x * d.x + d.y * d.y <= 0.01f) return;
  engine::Runtime& rt = runtime();
  rt.Module<engine::TweenManager>().Complete(&face);
  // The ship may be destroyed during the wait; the handle then tests false and its sound and event
  // are left out.
  engine::Handle<ShipController> self(this);
  // A move to where the face already is serves as a 0.2 second pause. Sound and event come after
  // it, then the real glide of 0.4 seconds, which ends about 0.6 seconds after the call.
  engine::Tween::Move(rt, face, face.position(), 0.2f).OnComplete([&rt, &face, target, self] {
    if (self) {
      if (self->soundController) self->soundController->PlayMoveFaceSound();
      self->moveFaceSound.Raise();
    }
    engine::Tween::Move(rt, face, target, 0.4f);
  });
  if (enableOnActive) {
    engine::Handle<engine::Renderer> pop(enableOnActive);
    // Read before the pop starts, because the sequence swells to 1.5 and settles at 1.0: a
    // renderer that began at 0.8 is put back to 0.8 by the callback. It stays enabled afterwards.
    engine::Vec3 scale = enableOnActive->transform().localScale();
    enableOnActive->SetEnabled(true);
    engine::Transform& t = enableOnActive->transform();
    engine::Tween::NewSequence(rt)
        .Append(engine::Tween::Scale(rt, t, 1.5f, 0.2f))
        .Append(engine::Tween::Scale(rt, t, 1.0f, 0.2f))
        .AppendCallback([pop, scale] {
          if (engine::Renderer* r = pop.get()) r->transform().SetLocalScale(scale);
        });
  }
}

void ShipController::BlowConfitie(const std::vector<CellKeeper*>& cells, const std::string& confitieEffect) {
  for (CellKeeper* cell : cells) {
    if (!cell) continue;
    engine::GameObject* burst = runtime().Instantiate(confitieEffect, nullptr, cell->transform().position());
    // The burst is made without a parent, so the cell's world scale can serve as its local scale.
    if (burst) SetScaleBelow(burst->transform(), cell->transform().lossyScale());
  }
}

void ShipController::SinkAnimation(const std::vector<engine::Handle<engine::GameObject>>& disableOnSink,
                                   const std::vector<CellKeeper*>& cells, const std::string& confitieEffect) {
  // The bursts do not hang below the ship, so hiding the ship's objects in the next steps leaves
  // them visible.
  BlowConfitie(cells, confitieEffect);
  // An object destroyed since the list was made yields null and is passed over.
  for (const auto& h : disableOnSink)
    if (engine::GameObject* go = h.get()) go->SetActive(false);
  SetActive(shipObj, false);
  // The face and the props belong to the ship's look as much as its body: none of it stays on
  // the emptied cells.
  if (graphicsRoot) graphicsRoot->gameObject().SetActive(false);
  // Reaches renderers outside the two objects switched off above. It does not touch shown_, so
  // shown() reports the last SetShown call and not the sinking.
  for (engine::Renderer* r : gameObject().GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(false);
}

namespace {

// Keeps the order of the cells; of three cells with one lacking a view, two views come back and
// two bursts follow.
std::vector<CellKeeper*> Views(const std::vector<Cell*>& cells) {
  std::vector<CellKeeper*> out;
  for (Cell* c : cells)
    if (c && c->cellKeeper) out.push_back(c->cellKeeper);
  return out;
}

}  // namespace

void ShipController::BlowConfitie(const std::vector<Cell*>& cells, const std::string& confitieEffect) {
  BlowConfitie(Views(cells), confitieEffect);
}

void ShipController::SinkAnimation(const std::vector<engine::Handle<engine::GameObject>>& disableOnSink,
                                   const std::vector<Cell*>& cells, const std::string& confitieEffect) {
  SinkAnimation(disableOnSink, Views(cells), confitieEffect);
}

engine::Transform* ShipController::GetBody() const { return shipObj ? &shipObj->transform() : nullptr; }
