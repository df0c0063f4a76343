// The golden weapon button: the one-shot weapon granted for a rewarded video.
#pragma once

#include <string>
#include <vector>

#include "battle/weapons/WeaponButton.h"
#include "common/BattleTypes.h"

class BombButtonReflec;

// One icon of the golden button: the button number of a weapon kind and its sprite.
struct BombIcon {
  int id = 0;
  std::string bombSprite;
};

// The weapon button that holds the golden bomb (GetBombForAd::goldenBombType). It behaves as an
// inventory weapon button, with these differences: its kind is the granted one; it is usable
// while a golden bomb is held and greyed otherwise; it shows no count; a light sweeps its face
// while it holds a golden bomb; and its selection events are its own, so the radar and the
// bombing run hear it apart from the ordinary buttons. Selecting it switches off the other
// buttons, but only tells the listeners about those of another kind: a golden radar selected
// over the ordinary radar keeps the radar's preview up. Once fired it stays greyed in its slot.
class GoldBombButton : public WeaponButton {
 public:
  static inline IntEvent OnBombSelected;
  static inline IntEvent OnBombDeselected;

  // The icon for each kind; a kind without an entry keeps the current icon.
  std::vector<BombIcon> bombIcons;
  // The shine on the face.
  BombButtonReflec* reflec = nullptr;
  // The brightness pulse while selected.
  float power = 1;
  float sign = 1;

  int BombType() const override { return GetBombForAdType(); }

  // After the grant: refreshes the button and shows the granted kind's icon.
  void SetUpGoldBomb();
  void UpdateButton() override;
  void UpdateText();
  void SetToBlack();
  void SetToWhite();
  void EnableButtons(BattleStates state);
  void Enable() override;
  void ResetToggles();

  std::string TypeName() const override { return "GoldBombButton"; }

 protected:
  void Start() override;
  void Update() override;
  bool Usable() override { return GetBombForAdType() >= 0; }
  void SetDriverShotType(BattleController& driver) override;
  void RaiseSelected(int buttonNumber) override { OnBombSelected.Raise(buttonNumber); }
  void RaiseDeselected(int buttonNumber) override { OnBombDeselected.Raise(buttonNumber); }

 private:
  static int GetBombForAdType();
};
