// One weapon kind in the pre-battle weapon selection.
#pragma once

#include <string>
#include <vector>

#include "battle/weapons/IBombButton.h"
#include "common/BattleTypes.h"
#include "engine/core/Component.h"
#include "engine/ui/UiEventHandlers.h"

class BattleController;
class BombButton;
class SelectBombPanel;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace UserStats::Common {
class UserStatsHandler;
}

// The selection popup's button of one inventory weapon kind. It shows the whole stock of its kind
// (greyed at 0). A tap while the player owns the kind takes its weapon button into the side
// panel's hand or, when already chosen, takes it out again; a fourth choice is refused silently.
// The choices are counted by the popup. Its selection events have no listener; they are raised
// as the ordinary buttons raise theirs. Its hub subscription ends with it.
class SelectBombButton : public engine::Component, public IBombButton, public engine::IPointerClickHandler {
 public:
  static constexpr int kMostChoices = 3;

  static inline IntEvent OnBombSelected;
  static inline IntEvent OnBombDeselected;

  // The button number of its kind (shot type minus one).
  int bombType = 0;
  std::vector<engine::GameObject*> OtherToggles;
  engine::Image* selectedPanel = nullptr;
  std::string selectedPanel_sprite;
  std::string notSelectedPanel_sprite;
  engine::Image* _iconImg = nullptr;
  std::string selectedIcon_sprite;
  std::string notSelectedIcon_sprite;
  SelectBombPanel* selectBombPanel = nullptr;
  bool _enabled = false;
  engine::Text* _text = nullptr;
  BattleController* _battleController = nullptr;
  // The profile facade; filled by injection when bound, or set by a scene builder.
  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;
  // The weapon button of the same kind in the side panel.
  BombButton* bombButton = nullptr;
  bool _buttonEnabled = true;
  bool isSelected = false;

  int BombType() const override { return bombType; }
  int GetAmount() const;
  void UpdateButton();
  void UpdateText();
  void OnPress();
  void MarkAsSelected();
  void EnableButtons(BattleStates state);
  void SetToBlack();
  void SetToWhite();
  void Disable() override;
  void Enable() override;

  void OnPointerClick(const engine::PointerEventData&) override { OnPress(); }

  std::string TypeName() const override { return "SelectBombButton"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;

 private:
  void ShowSelected(bool selected);
};
