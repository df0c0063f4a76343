// What every weapon button of the side panel shares: selection glow, switching off the others,
// and the icon that can be dragged onto the board.
#pragma once

#include <vector>

#include "battle/weapons/IBombButton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiEventHandlers.h"

class BattleController;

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
// Each derived class owns a pair of static selection events; the icon's home (parent, sibling index
// and anchored position) is taken once at start.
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

  virtual void OnPress() = 0;
  virtual void BeginDrag() = 0;
  virtual void Drag() = 0;
  virtual void EndDrag() = 0;

  void OnPointerClick(const engine::PointerEventData&) override { OnPress(); }
  void OnBeginDrag(const engine::PointerEventData&) override { BeginDrag(); }
  void OnDrag(const engine::PointerEventData&) override { Drag(); }
  void OnEndDrag(const engine::PointerEventData&) override { EndDrag(); }

  // The icon is out of its slot (lifted by a drag and not yet put back).
  bool iconLifted() const { return iconLifted_; }
  engine::Transform* iconHome() const { return _parent; }

 protected:
  // Raises the static deselection event of the derived class.
  virtual void RaiseDeselected(int buttonNumber) = 0;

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
