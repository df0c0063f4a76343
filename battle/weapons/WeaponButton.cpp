// The shared part of the weapon buttons.
#include "battle/weapons/WeaponButton.h"

#include <utility>

#include "battle/BattleController.h"
#include "battle/BoardAnimationEventHandler.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/analytics/AnalyticsHandler.h"

// Holds the selection and icon dragging that the weapon buttons share. Presses, drags, shots and
// turn changes set _enabled first and then call UpdateButton; ApplySelection turns that flag into
// the selection event, the glow and the battle's shot type. Dragging moves only the icon, whose
// home is recorded here before it can be lifted. The hub is returned for further subscriptions and
// is null without a battle controller.
BattleSystemNotofier* WeaponButton::StartButton(std::function<void(BattleStates)> onStateChange) {
  _enabled = false;
  UpdateButton();
  BattleSystemNotofier* hub = _battleController ? _battleController->m_battleSystem : nullptr;
  if (hub) {
    Listen(hub->OnPlayerShoot, [this](int cell, int type) { OnPlayerShoot(cell, type); });
    Listen(hub->OnPlayerStateChange, std::move(onStateChange));
  }
  if (BoardAnimationEventHandler* gate = BoardAnimationEventHandler::Instance) {
    Listen(gate->OnPlayerTurnBeforeAnimation, [this] { OnPlayerReset(); });
    Listen(gate->OnEnemyTurnBeforeAnimation, [this] { OnPlayerReset(); });
  }
  RememberIconHome();
  return hub;
}

void WeaponButton::ApplySelection() {
  if (_enabled) {
    RaiseSelected(BombType());
    Enable();
  } else {
    RaiseDeselected(BombType());
    Disable();
  }
}

// The shot type is set last, because the other buttons' Disable may reset it while ResetToggles
// runs.
void WeaponButton::Enable() {
  ResetToggles();
  ShowGlow(true);
  if (_battleController) SetDriverShotType(*_battleController);
}

// Other buttons also call this through ResetToggles, so it clears _enabled itself and leaves the
// deselection event to the caller.
void WeaponButton::Disable() {
  _enabled = false;
  ShowGlow(false);
  if (_battleController) _battleController->SetNonBombState();
}

void WeaponButton::OnPress() {
  if (!_buttonEnabled || !Usable()) return;
  _enabled = !_enabled;
  if (_enabled) AnalyticsHandler::PressBomb(runtime());
  UpdateButton();
}

void WeaponButton::BeginDrag() {
  if (!_buttonEnabled || !Usable()) return;
  AnalyticsHandler::DragBomb(runtime());
  _stopDrag = false;
  LiftIcon();
  // A drag selects and does not toggle, so dragging a button that is already selected keeps it
  // selected.
  _enabled = true;
  UpdateButton();
}

void WeaponButton::Drag() {
  if (!_buttonEnabled || !Usable() || _stopDrag) return;
  FollowPointer();
}

void WeaponButton::EndDrag() {
  // A lifted icon goes home even if the button stopped being usable during the drag.
  if (Usable() || iconLifted()) ReturnIcon();
}

void WeaponButton::OnPlayerReset() {
  _enabled = false;
  UpdateButton();
  if (_battleController) _battleController->SetNonBombState();
  // The pointer may still be held down when the turn changes; this makes Drag ignore its further
  // moves, so the icon stays home.
  _stopDrag = true;
  EndDrag();
}

void WeaponButton::OnPlayerShoot(int, int) {
  _enabled = false;
  UpdateButton();
  if (_battleController) _battleController->SetNonBombState();
}

void WeaponButton::ResetToggles() {
  for (engine::GameObject* other : OtherToggles) {
    if (!other) continue;
    auto* button = other->GetComponent<IBombButton>();
    if (!button) continue;
    button->Disable();
    RaiseDeselected(button->BombType());
  }
}

void WeaponButton::ShowGlow(bool show) {
  for (engine::Image* glow : Glow)
    if (glow) glow->gameObject().SetActive(show);
}

void WeaponButton::RememberIconHome() {
  _newParent = transform().parent();
  if (!_iconImg) return;
  engine::Transform& icon = _iconImg->transform();
  _parent = icon.parent();
  _iconTransformIndex = icon.GetSiblingIndex();
  if (auto* rect = _iconImg->gameObject().GetComponent<engine::RectTransform>())
    _startPosition = rect->anchoredPosition();
}

void WeaponButton::LiftIcon() {
  if (!_iconImg) return;
  // The icon goes one level above the button's parent, or into that parent if it is the top.
  engine::Transform* layer = _newParent ? (_newParent->parent() ? _newParent->parent() : _newParent) : nullptr;
  if (!layer) return;
  engine::Transform& icon = _iconImg->transform();
  icon.SetParent(layer, true);
  icon.SetAsLastSibling();
  // The icon under the pointer must not hide the board from the battle input's release.
  if (!iconLifted_) iconTookPointer_ = _iconImg->raycastTarget;
  // The former value is saved on the first lift only; a second lift before the return would save
  // this false, and the icon would stay closed to the pointer.
  _iconImg->raycastTarget = false;
  iconLifted_ = true;
}

void WeaponButton::FollowPointer() {
  if (!_iconImg) return;
  const engine::Vec2 p = runtime().Module<engine::Input>().pointerPosition();
  engine::Transform& icon = _iconImg->transform();
  // Under a screen-space canvas a UI element's world position is its pivot in screen pixels.
  icon.SetPosition({p.x, p.y, icon.position().z});
}

void WeaponButton::ReturnIcon() {
  if (!_iconImg || !_parent) return;
  engine::Transform& icon = _iconImg->transform();
  // The parent comes first, since the sibling index and the anchored position both count relative
  // to it.
  icon.SetParent(_parent, true);
  icon.SetSiblingIndex(_iconTransformIndex);
  if (auto* rect = _iconImg->gameObject().GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition(_startPosition);
  // Without a lift there is no saved value to restore.
  if (iconLifted_) _iconImg->raycastTarget = iconTookPointer_;
  iconLifted_ = false;
}
