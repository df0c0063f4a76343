// The battle scene's hints.
#include "scenes/BattleHints.h"

#include <string>

#include "battle/BattleController.h"
#include "battle/hints/BoardHintOfEnemy.h"
#include "battle/hints/HindController.h"
#include "battle/hints/HindHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/battle/AvatarHandler.h"
#include "scenes/GameAssets.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SpritePart.h"

namespace scenes {

namespace {

namespace pw = platform::placeholder_widgets;
using engine::GameObject;
using engine::Vec2;

// The hint's bubble stands beside its avatar, the hand in it pointing across the screen.
constexpr Vec2 kBubbleSize{84, 84};
constexpr float kBubbleGap = 56;  // from the avatar's side edge to the bubble's centre
constexpr Vec2 kHandSize{44, 50};
// The panel: under the top edge, between the avatars and left of the coin counter, above the
// board's frame; each row is the picture of one size and its count.
constexpr Vec2 kPanelSize{420, 64};
// Between the player's avatar and the advert banner at the top centre, drawn at three quarters of
// its size so neither covers the other.
constexpr Vec2 kPanelPosition{-365, -36};
constexpr float kPanelScale = 0.75f;
constexpr float kRowWidth = 105;
constexpr float kCellWidth = 13;  // of a ship's picture, per cell
constexpr float kPictureHeight = 16;
constexpr const char* kShipPicture = "fleet_ship";
constexpr const char* kGreyShipPicture = "fleet_ship_grey";

void SeeThrough(GameObject* go) {
  for (auto* g : go->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
}

// A hint beside `avatar`, on the side that faces the middle of the screen.
HindHandler* MakeHint(AvatarHandler* avatar, const char* name, bool onRight) {
  if (!avatar) return nullptr;
  Placement at;
  at.anchorMin = at.anchorMax = {onRight ? 1.f : 0.f, 0.5f};
  at.size = kBubbleSize;
  at.position = {onRight ? kBubbleGap : -kBubbleGap, 0};
  GameObject* bubble = pw::AddElement(avatar->gameObject(), name, at);
  pw::AddImage(*bubble, "Bubble", Placement::Stretched(), "hint_bubble");
  GameObject* cursor = pw::AddElement(*bubble, "Cursor", Placement::Centered(kHandSize));
  // The hand's fingertip is its top: turned a quarter, it points at the other board.
  cursor->transform().SetLocalEulerAngles({0, 0, onRight ? -90.f : 90.f});
  engine::Image* hand = pw::AddImage(*cursor, "Hand", Placement::Stretched(), "tutorial_hand");
  SeeThrough(bubble);
  auto* hint = bubble->AddComponent<HindHandler>();
  hint->Cursor = cursor;
  hint->CursorRender = hand;
  return hint;
}

void MakeFleetPanel(engine::Runtime& rt, GameObject* canvas, BattleController* driver) {
  Placement at;
  at.anchorMin = at.anchorMax = {0.5f, 1};
  at.size = kPanelSize;
  at.position = kPanelPosition;
  GameObject* panel = pw::AddElement(*canvas, "EnemyFleetPanel", at);
  panel->transform().SetLocalScale({kPanelScale, kPanelScale, 1});
  pw::AddImage(*panel, "Backdrop", Placement::Stretched(), "panel_dark", NamedColor(rt, "fleet_panel"));
  auto* counter = driver->gameObject().AddComponent<Systems::BoardHintOfEnemy>();
  counter->playerNotifier = driver->m_battleSystem;
  counter->_hintsTr = panel->GetComponent<engine::RectTransform>();
  for (int size = 4; size >= 1; --size) {
    const float x = (static_cast<float>(4 - size) + 0.5f) * kRowWidth - kPanelSize.x / 2;
    GameObject* row = pw::AddElement(*panel, "Size" + std::to_string(size), Placement::Centered({kRowWidth, 56}, {x, 0}));
    const float width = kCellWidth * static_cast<float>(size);
    engine::Image* picture =
        pw::AddImage(*row, "Ship", Placement::Centered({width, kPictureHeight}, {-18 - width / 2 + 26, 0}), kShipPicture);
    engine::Text* count = pw::AddLabel(*row, "Count", Placement::Centered({36, 40}, {34, 0}), "0", 28,
                                       NamedColor(rt, "fleet_panel_count"), true);
    Systems::Hint hint;
    hint.name = "Size " + std::to_string(size);
    hint.Text = count;
    hint.Size = size;
    hint.BoardImage = picture;
    hint.BoardBlackAndWhiteSprite = kGreyShipPicture;
    counter->_bottomHints.push_back(hint);
  }
  SeeThrough(panel);
}

}  // namespace

void BuildBattleHints(engine::Runtime& runtime, GameObject* canvas, BattleController* driver) {
  if (!driver) return;
  auto* hints = driver->gameObject().AddComponent<HindController>();
  hints->Hint = MakeHint(driver->_avatarHandlerPlayer, "IdleHint", true);
  hints->HintEnemy = MakeHint(driver->_avatarHandlerEnemy, "EnemyTurnHint", false);
  MakeFleetPanel(runtime, canvas, driver);
}

}  // namespace scenes
