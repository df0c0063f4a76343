// What every weapon button of the side panel shares: selection glow, switching off the others,
// and the icon that can be dragged onto the board.
#pragma once

#include <functional>
#include <vector>

#include "battle/weapons/IBombButton.h"
#include "common/BattleTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiEventHandlers.h"

class BattleController;
class BattleSystemNotofier;

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

// The common part of the inventory weapon buttons and the bombing-run button. A tap selects or
// deselects the weapon; a drag lifts the icon into the drag layer (the parent of the button's
// parent) so it is drawn above the panel, follows the pointer and goes back to its slot when the
// drag ends. The shot itself is the battle input's: a release over an enemy cell fires whatever
// weapon is selected. The button takes the UI's tap and drag events itself, so a scene builder only
// needs an image that takes the pointer on the button or its icon.
//
// Presses and drags are taken during the player's turn while the weapon is usable (the derived
// class says when); the start of every turn switch and every shot of the player deselect it. Each
// derived class owns a pair of static selection events and sets the driver's shot type to its
// weapon; the icon's home (parent, sibling index and anchored position) is taken once at start.
class WeaponButton : public engine::Component,
                     public IBombButton,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  // The other weapon buttons (each object carries an IBombButton), switched off when this one is selected.
  std::vector<engine::GameObject*> OtherToggles;
  // The selection glow, shown while selected.
  std::vector<engine::Image*> Glow;
  // The button face and the weapon icon (the object that is dragged).
  engine::Image* _mainImg = nullptr;
  engine::Image* _iconImg = nullptr;
  // The button is selected.
  bool _enabled = false;
  BattleController* _battleController = nullptr;
  // Set by the turn reset: the icon no longer follows the pointer until the next drag begins.
  bool _stopDrag = false;
  // The player's side is at PlayerTurn: presses and drags are taken.
  bool _buttonEnabled = true;

  // For each button of OtherToggles, in list order: its Disable(), then this class's deselection
  // event with its number.
  void ResetToggles();

  // Deselects any other button, shows the glow and sets the driver's shot type to this weapon.
  void Enable() override;
  // Deselects this button and returns the driver to the plain shot.
  void Disable() override;
  // Refreshes what the button shows and applies its selection.
  virtual void UpdateButton() = 0;

  // A tap toggles the selection.
  virtual void OnPress();
  // A drag selects the weapon and lifts the icon; it follows the pointer until the drag ends or
  // the turn resets it.
  virtual void BeginDrag();
  virtual void Drag();
  // The icon goes home, also after a drop that used the last shot (the slot stays greyed).
  virtual void EndDrag();
  // Start of either side's turn switch: deselects and stops the drag.
  virtual void OnPlayerReset();
  virtual void OnPlayerShoot(int cellid, int type);

  void OnPointerClick(const engine::PointerEventData&) override { OnPress(); }
  void OnBeginDrag(const engine::PointerEventData&) override { BeginDrag(); }
  void OnDrag(const engine::PointerEventData&) override { Drag(); }
  void OnEndDrag(const engine::PointerEventData&) override { EndDrag(); }

  // The icon is out of its slot (lifted by a drag and not yet put back).
  bool iconLifted() const { return iconLifted_; }
  engine::Transform* iconHome() const { return _parent; }

 protected:
  // The weapon can be selected now.
  virtual bool Usable() = 0;
  // Sets the driver's shot type to this button's weapon.
  virtual void SetDriverShotType(BattleController& driver) = 0;
  // Raise the static selection events of the derived class.
  virtual void RaiseSelected(int buttonNumber) = 0;
  virtual void RaiseDeselected(int buttonNumber) = 0;

  // Raises the selection event that matches _enabled and selects or deselects the button.
  void ApplySelection();
  // The start every weapon button shares: deselected, refreshed, following the player's shots and
  // state changes (onStateChange) on the driver's hub and the turn switches on the gate, and the
  // icon's home taken. Returns the hub, null without a driver.
  BattleSystemNotofier* StartButton(std::function<void(BattleStates)> onStateChange);

  void ShowGlow(bool show);
  // Remembers the icon's parent, sibling index and anchored position, and the button's parent.
  void RememberIconHome();
  // Moves the icon under the drag layer as its last child.
  void LiftIcon();
  // Moves the icon to the pointer's screen position.
  void FollowPointer();
  // Puts the icon back under its home parent, at its place and sibling index.
  void ReturnIcon();

  engine::Transform* _parent = nullptr;
  engine::Transform* _newParent = nullptr;
  int _iconTransformIndex = 0;
  engine::Vec2 _startPosition{};

 private:
  bool iconLifted_ = false;
  bool iconTookPointer_ = true;
};
