// What every weapon-like button of the battle offers.
#pragma once

class IBombButton {
 public:
  virtual ~IBombButton() = default;
  // The button number: the weapon's shot type minus one.
  virtual int BombType() const = 0;
  // Deselects the button and returns the driver to the plain shot.
  virtual void Disable() = 0;
  // Selects the button and sets the driver's shot type to its weapon.
  virtual void Enable() = 0;
};
