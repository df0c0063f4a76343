// A weapon button of the battle, and the per-battle counters of every inventory weapon.
#pragma once

#include "battle/weapons/WeaponButton.h"
#include "common/BattleTypes.h"

namespace engine {
class Text;
}
namespace UserStats::Common {
class UserStatsHandler;
}

// One of the six inventory weapons (plus, X and square bomb, radar, row and column bomb) in the
// side panel. It shows how many shots of its weapon this battle still allows: the smaller of the
// stock in the profile and the weapon's per-battle counter. A tap or a drag during the player's
// turn selects the weapon and sets the driver's shot type; the start of every turn switch and every
// shot of the player deselect it. An empty button (stock 0) is greyed and ignores the pointer.
//
// The counters are process-wide. Every button sets all six back to their caps when it starts, so
// each battle begins at the caps; the profile lowers a counter when a shot of that weapon is fired.
// The selection events carry the button number (shot type minus one); they belong to the class,
// so listeners subscribe through their own component (Component::Listen) and are gone with it.
// The button's hub and gate subscriptions end with it too.
class BombButton : public WeaponButton {
 public:
  static constexpr int kCap = 2;
  static constexpr int kRadarCap = 1;

  static inline int bomb1Count = 0;
  static inline int bomb2Count = 0;
  static inline int bomb3Count = 0;
  static inline int radarCount = 0;
  static inline int bomb5Count = 0;  // row bomb
  static inline int bomb6Count = 0;  // column bomb

  static inline IntEvent OnBombSelected;
  static inline IntEvent OnBombDeselected;

  // Puts all six counters at their caps (2, 2, 2, 1, 2, 2).
  static void ResetBattleCounters();
  // The per-battle counter of a button number, or null for a number outside the table (also 4).
  static int* CounterOf(int buttonNumber);
  // Sets the driver's shot type to the weapon of a button number; other numbers leave it alone.
  static void SelectShotType(BattleController& driver, int buttonNumber);
  // One frame of the brightness pulse of a selected weapon's face.
  static void Pulse(engine::Image* face, float& power, float& sign, float deltaTime);

  // The button number: 0, 1, 2, 3, 5 or 6.
  int bombType = 0;
  // The usable count.
  engine::Text* _text = nullptr;
  // The profile facade; filled by injection when bound, or set by a scene builder.
  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;
  // Set by the pre-battle selection; nothing reads it.
  bool isSelected = false;
  // The brightness pulse while selected.
  float power = 1;
  float sign = 1;

  int BombType() const override { return bombType; }

  // The stock of the weapon in the profile; 0 for any other number.
  int GetAmount() const { return StockOf(_userStatsHandler, bombType); }
  // The stock of a button number's weapon; 0 without a profile or for a number outside the table.
  static int StockOf(const UserStats::Common::UserStatsHandler* stats, int buttonNumber);
  // min(stock, this battle's counter); 0 for a number outside the table.
  int GetAmountForBattle() const;
  void UpdateButton() override;
  void UpdateText();
  void SetToBlack();
  void SetToWhite();

  void EnableButtons(BattleStates state);

  std::string TypeName() const override { return "BombButton"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;
  void Update() override;
  // Some shots of the weapon are left for this battle.
  bool Usable() override { return GetAmountForBattle() > 0; }
  void SetDriverShotType(BattleController& driver) override;
  void RaiseSelected(int buttonNumber) override { OnBombSelected.Raise(buttonNumber); }
  void RaiseDeselected(int buttonNumber) override { OnBombDeselected.Raise(buttonNumber); }
};
