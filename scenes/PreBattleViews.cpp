// The weapon selection, the golden-bomb offer and the placement lesson, as scene objects.
#include "scenes/PreBattleViews.h"

#include <array>
#include <string>

#include "battle/BattleController.h"
#include "battle/board/BoardSystem.h"
#include "battle/placement/ShipPlacer.h"
#include "battle/tutorial/Tutorial.h"
#include "battle/tutorial/TutorialCursor.h"
#include "battle/weapons/BombButton.h"
#include "battle/weapons/BombController.h"
#include "battle/weapons/GetBombForAd.h"
#include "battle/weapons/GoldBombButton.h"
#include "battle/weapons/SelectBombButton.h"
#include "battle/weapons/SelectBombPanel.h"
#include "economy/ads/WatchRewaredVideo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/AdsOffLooks.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SpritePart.h"
#include "scenes/WeaponPanel.h"
#include "shell/ui/PopupWindows.h"
#include "shell/menus/BattleMenus.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace pw = platform::placeholder_widgets;

// Builds what stands between placing the ships and the first shot: the placement lesson, the
// weapon popup and the offer of a golden bomb. BuildPreBattleViews runs the three builders in that
// order, then links the results to each other, to the battle driver and to the ship placer. The
// builders also write the buttons and objects that callers need into one shared PreBattleViews.
// Most inputs may be null, and the part that depends on a missing one is left out; only the canvas
// is required.
const Color kInk(0.03f, 0.13f, 0.2f, 1);
constexpr Vec2 kSelectionSize{900, 560};
constexpr Vec2 kKindSize{120, 120};
// Distance between the centres of neighbouring kinds; with slots of 120 it leaves 30 units between
// them.
constexpr float kKindGap = 150;
constexpr Vec2 kKindsOrigin{-300, 60};  // the first kind, from the popup's centre
constexpr Vec2 kOfferSize{560, 420};
constexpr Vec2 kHandSize{64, 72};
// Top centre, clear of the coin counter and the pause button.
// Left of the top centre, where the battle's banner stands.
const Placement kSkipPlace{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {240, 64}, {-377, -16}};
// The hand's fingertip is the cursor's point.
constexpr Vec2 kFingertip{6, -30};

// The kinds of the popup in button order, with the side panel's icons.
struct KindLook {
  // Identifies the weapon kind: it becomes the slot's `bombType` and is compared with the side
  // panel's buttons. It is not an index into the table, as the numbers go from 3 to 5.
  int buttonNumber;
  const char* icon;
  Vec2 iconSize;
};
// The order here decides the place in the grid, three to a row, so moving an entry moves its slot.
// The icon sizes differ to suit the shape of each picture, such as 66 by 42 for the row.
constexpr std::array<KindLook, 6> kKinds{{
    {0, "weapon_icon_plus", {60, 60}},
    {1, "weapon_icon_x", {60, 60}},
    {2, "weapon_icon_square", {54, 54}},
    {3, "weapon_icon_radar", {62, 62}},
    {5, "weapon_icon_row", {66, 42}},
    {6, "weapon_icon_column", {42, 66}},
}};

// The hand in the interface: an image pointing up with three ripples around its fingertip; it
// lets every tap through.
TutorialCursor* MakeUiCursor(GameObject& parent, const std::string& name) {
  // The root is a one unit point that stands for the fingertip; the waves are centred on it and
  // the hand is offset from it. Moving the root therefore moves the spot being pointed at.
  GameObject* root = pw::AddElement(parent, name, Placement::Centered({1, 1}));
  auto* cursor = root->AddComponent<TutorialCursor>();
  // The loop follows the size of the cursor's own array, so every wave slot is filled. Each wave
  // starts at scale zero and cannot be seen until something enlarges it.
  for (std::size_t i = 0; i < cursor->Wave.size(); ++i) {
    engine::Image* wave = pw::AddImage(*root, "Wave " + std::to_string(i), Placement::Centered({120, 120}),
                                       "tutorial_wave");
    wave->raycastTarget = false;
    wave->transform().SetLocalScale(engine::Vec3::Zero());
    cursor->Wave[i] = &wave->gameObject();
  }
  // The picture is 72 high and its centre lies 30 below the point, so it reaches from 66 below to
  // 6 above. It is added after the waves and so is drawn over them.
  engine::Image* hand = pw::AddImage(*root, "Hand", Placement::Centered(kHandSize, kFingertip), "tutorial_hand");
  hand->raycastTarget = false;
  cursor->Hand = &hand->gameObject();
  root->SetActive(false);
  return cursor;
}

// The hand in the board's world, above the ships.
TutorialCursor* MakeWorldCursor(engine::Runtime& rt) {
  // Has the same structure as the interface cursor but is made of sprites without a parent.
  // Drawing order comes from the sorting numbers here: 20 for the waves and 21 for the hand, both
  // on the "Overlay" layer.
  GameObject* root = rt.CreateGameObject("TutorialHand3D");
  auto* cursor = root->AddComponent<TutorialCursor>();
  for (std::size_t i = 0; i < cursor->Wave.size(); ++i) {
    engine::SpriteRenderer* wave = SpritePart(rt, root, ("Wave " + std::to_string(i)).c_str(), "tutorial_wave",
                                              {0, 0, -2}, {2, 2}, "Overlay", 20);
    wave->transform().SetLocalScale(engine::Vec3::Zero());
    cursor->Wave[i] = &wave->gameObject();
  }
  cursor->Hand = &SpritePart(rt, root, "Hand", "tutorial_hand", {0.1f, -0.45f, -2}, {0.9f, 1.0f}, "Overlay", 21)
                      ->gameObject();
  root->SetActive(false);
  return cursor;
}

// Makes the lesson even when some placement buttons are missing; their targets then stay unset.
// Without a panel there is neither a skip button nor an interface hand, only the one over the
// board, and `views.skipTutorial` keeps its default.
Tutorial* BuildTutorial(engine::Runtime& rt, const PlacementButtons& buttons, ShipPlacer* placer,
                        BoardSystem* board, PreBattleViews& views) {
  GameObject* holder = rt.CreateGameObject("Tutorial");
  auto* tutorial = holder->AddComponent<Tutorial>();
  tutorial->_shipPlacer = placer;
  tutorial->_board = board;
  if (buttons.autoPlace) tutorial->_autoBtn = &buttons.autoPlace->transform();
  if (buttons.rotate) tutorial->_rotateBtn = &buttons.rotate->transform();
  if (buttons.finish) tutorial->_start = &buttons.finish->transform();
  tutorial->_cursorIn3d = MakeWorldCursor(rt);
  if (buttons.panel) {
    engine::Button* skip = MenuButton(*buttons.panel, "SkipTutorial", kSkipPlace,
                                      "button_secondary", "Tutorial_Skip", "Skip tutorial", 24);
    // The button starts hidden, and the lesson gets the object so that it can show it.
    skip->gameObject().SetActive(false);
    engine::Handle<Tutorial> lesson(tutorial);
    skip->onClick.Add([lesson] {
      if (Tutorial* t = lesson.get()) t->SkipTutorial();
    });
    tutorial->_skipTutorialButton = &skip->gameObject();
    views.skipTutorial = skip;
    // On the placement screen, so it goes when the screen does.
    tutorial->_cursorInUI = MakeUiCursor(*buttons.panel, "TutorialHandUI");
  }
  return tutorial;
}

// One weapon kind: a slot that shows whether it is chosen, the weapon's icon and its stock.
SelectBombButton* MakeKind(GameObject& popup, const KindLook& look, Vec2 at, BattleController* driver,
                           UserStats::Common::UserStatsHandler* stats) {
  // The slot image carries the button component, and everything else is a child of it.
  engine::Image* slot = pw::AddImage(popup, "Kind " + std::to_string(look.buttonNumber), Placement::Centered(kKindSize, at),
                                     "select_slot");
  auto* button = slot->gameObject().AddComponent<SelectBombButton>();
  button->bombType = look.buttonNumber;
  button->selectedPanel = slot;
  button->selectedPanel_sprite = "select_slot_selected";
  button->notSelectedPanel_sprite = "select_slot";
  engine::Image* icon = pw::AddImage(slot->gameObject(), "Icon", Placement::Centered(look.iconSize, {0, 8}), look.icon);
  // The icon and the badge lie over the slot, so they must let taps through or they would take
  // them from the button beneath.
  icon->raycastTarget = false;
  button->_iconImg = icon;
  // Both states use the same icon; a choice shows only in the slot's own sprite.
  button->selectedIcon_sprite = look.icon;
  button->notSelectedIcon_sprite = look.icon;
  // The badge sits in the lower right corner: its centre at 42 plus half its width of 18 gives 60,
  // exactly the edge of the 120 wide slot.
  engine::Image* badge = pw::AddImage(slot->gameObject(), "CountBadge", Placement::Centered({36, 36}, {42, -42}), "badge");
  badge->raycastTarget = false;
  button->_text = pw::AddLabel(badge->gameObject(), "Count", Placement::Stretched(), "0", 20, Color::White(), true);
  button->_battleController = driver;
  button->_userStatsHandler = stats;
  return button;
}

// Fills a SelectBombPanel and its popup. `weapons` may be null; the popup is still built, but its
// kinds are not tied to side panel buttons and the side panel's own fields stay unset.
SelectBombPanel* BuildSelection(GameObject& canvas, BombController* weapons, BattleController* driver,
                                UserStats::Common::UserStatsHandler* stats, PreBattleViews& views) {
  GameObject* root = pw::AddElement(canvas, "SelectBomb", Placement::Stretched());
  auto* selection = root->AddComponent<SelectBombPanel>();
  selection->buttonsActions = root->AddComponent<ButtonsActions>();
  PopupParts popup = MakePopup(*root, "SelectBombPopUp", kSelectionSize);
  selection->selectBombFade = popup.fade;
  selection->selectBombPopUp = popup.panel;
  LocalisedLabel(*popup.panel, "Title", Placement::Centered({600, 60}, {-130, 230}), "SelectBomb_Title",
                 "Choose your weapons", 38, kInk, true);
  LocalisedLabel(*popup.panel, "Hint", Placement::Centered({600, 40}, {-130, 180}), "SelectBomb_Hint",
                 "Take up to three kinds into the battle", 24, kInk);

  WeaponPanel* hand = weapons ? weapons->gameObject().GetComponent<WeaponPanel>() : nullptr;
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    // Column is i % 3 and row is i / 3. For i = 4 that is column 1 and row 1, so the slot lies at
    // x = -300 + 150 = -150 and y = 60 - 150 = -90. The columns end at x = 60, which leaves the
    // right of the 900 wide popup for the side panel.
    const Vec2 at{kKindsOrigin.x + kKindGap * static_cast<float>(i % 3), kKindsOrigin.y - kKindGap * static_cast<float>(i / 3)};
    SelectBombButton* kind = MakeKind(*popup.panel, kKinds[i], at, driver, stats);
    kind->selectBombPanel = selection;
    // Pairs the slot with the side panel's button of the same kind. Empty entries are skipped, and
    // a kind without a match keeps its `bombButton` as it was.
    if (hand)
      for (BombButton* b : hand->weapons)
        if (b && b->bombType == kKinds[i].buttonNumber) kind->bombButton = b;
    selection->selectBombButtons.push_back(kind);
  }
  // Needs a second pass because each kind refers to all the others, which must exist first. With
  // six kinds each one gets five entries, never itself.
  for (SelectBombButton* kind : selection->selectBombButtons)
    for (SelectBombButton* other : selection->selectBombButtons)
      if (other != kind) kind->OtherToggles.push_back(&other->gameObject());

  // Centred at x = -150, under the middle column of kinds rather than the middle of the popup.
  engine::Button* accept = MenuButton(*popup.panel, "AcceptSelection", Placement::Centered({260, 76}, {-150, -220}),
                                      "button", "SelectBomb_Accept", "Ready", 30);
  engine::Handle<SelectBombPanel> panel(selection);
  accept->onClick.Add([panel] {
    if (SelectBombPanel* p = panel.get()) p->HideSelectBombPanel();
  });
  selection->acceptSelection = &accept->transform();
  views.accept = accept;

  // The side panel's place inside the popup: the panel hangs at its right edge.
  GameObject* inside = pw::AddElement(*popup.panel, "BombUiHolder", Placement::Stretched());
  selection->bombUiBombSelectHolder = &inside->transform();
  // The side panel's parent at this moment is recorded as its original holder, so the panel must
  // already be in its place in the battle interface when this runs.
  if (weapons) {
    selection->bombUi = &weapons->transform();
    selection->bombUiOriginalHolder = weapons->transform().parent();
  }
  // Last, so the demonstration hand is drawn over the kinds and the panel.
  selection->cursorUi = MakeUiCursor(*popup.panel, "SelectBombCursor");
  return selection;
}

// The golden-bomb popup: a wobbling mystery weapon, the watch-video button and a way out; the
// window that says no video is ready lies over it.
GetBombForAd* BuildOffer(GameObject& canvas, BombController* weapons, PreBattleViews& views) {
  GameObject* root = pw::AddElement(canvas, "GetBombForAd", Placement::Stretched());
  auto* offer = root->AddComponent<GetBombForAd>();
  offer->bombController = weapons;
  // The gold button is reached through the WeaponPanel on the same object as the bomb controller;
  // if either is missing, the offer's field is left alone.
  if (WeaponPanel* hand = weapons ? weapons->gameObject().GetComponent<WeaponPanel>() : nullptr)
    offer->goldButton = hand->gold;
  PopupParts popup = MakePopup(*root, "BombForAdPopUp", kOfferSize);
  offer->bombForAdFade = popup.fade;
  offer->bombForAdPopUp = popup.panel;
  LocalisedLabel(*popup.panel, "Title", Placement::Centered({500, 56}, {0, 160}), "GoldBomb_Title", "Golden bomb", 36,
                 kInk, true);
  engine::Image* disc = pw::AddImage(*popup.panel, "RandomBomb", Placement::Centered({110, 110}, {0, 60}), "weapon_slot_gold");
  engine::Image* icon = pw::AddImage(disc->gameObject(), "Icon", Placement::Centered({60, 60}), "icon_bomb");
  icon->raycastTarget = false;
  // The offer gets the disc's transform, and since the icon is its child, both move together.
  offer->randBombIcon = &disc->transform();
  LocalisedLabel(*popup.panel, "Text", Placement::Centered({500, 70}, {0, -40}), "GoldBomb_Text",
                 "Watch a video to take one golden shot into this battle.", 24, kInk);
  engine::Button* watch = MenuButton(*popup.panel, "WatchVideo", Placement::Centered({220, 72}, {-120, -140}), "button",
                                     "GoldBomb_Watch", "Watch", 28);
  engine::Button* later = MenuButton(*popup.panel, "NotNow", Placement::Centered({220, 72}, {120, -140}),
                                     "button_secondary", "GoldBomb_Later", "Not now", 28);
  LockWhileAdsOff(*watch);
  // The video component sits on the watch button itself and also holds a pointer to it. The click
  // goes to the component, which is given the window for a missing video further down.
  auto* video = watch->gameObject().AddComponent<WatchRewaredVideo>();
  video->Button = watch;
  offer->watchRewaredVideo = video;
  engine::Handle<WatchRewaredVideo> videoHandle(video);
  watch->onClick.Add([videoHandle] {
    if (WatchRewaredVideo* v = videoHandle.get()) v->PressWatchVideo();
  });
  // One handle serves the "Not now" button and the advert slots below. Each callback keeps its own
  // copy, so a tap after the offer is destroyed has no effect.
  engine::Handle<GetBombForAd> offerHandle(offer);
  later->onClick.Add([offerHandle] {
    if (GetBombForAd* o = offerHandle.get()) o->HideGetBombForAdPanel();
  });

  // Created after the offer's popup under the same root, which is what puts it on top.
  PopupParts noAds = MakePopup(*root, "NoAdsAvailable", {560, 240});
  // The window controller is on the root, not on the panel it controls, because MakePopup leaves
  // that panel inactive.
  auto* window = root->AddComponent<ModalWindowCtrl>();
  window->fade = noAds.fade;
  window->popUp = noAds.panel;
  LocalisedLabel(*noAds.panel, "Text", Placement::Centered({500, 90}, {0, 40}), "GoldBomb_NoAds",
                 "No video is ready right now. Please try again later.", 26, kInk);
  engine::Button* ok = MenuButton(*noAds.panel, "Close", Placement::Centered({200, 64}, {0, -70}), "button",
                                  "Common_Ok", "OK", 26);
  engine::Handle<ModalWindowCtrl> windowHandle(window);
  ok->onClick.Add([windowHandle] {
    if (ModalWindowCtrl* w = windowHandle.get()) w->HideModalWindow();
  });
  video->noAdsAvailable = window;

  // The advert slots of the side panel open the offer.
  if (weapons)
    for (GameObject* slot : weapons->watchAdForBomb) {
      // A slot may be empty and is then passed over. The others get a button component here, so
      // this must run only once for each side panel.
      if (!slot) continue;
      slot->AddComponent<engine::Button>()->onClick.Add([offerHandle] {
        if (GetBombForAd* o = offerHandle.get()) o->ShowGetBombForAdPanel();
      });
    }
  views.offer = offer;
  return offer;
}

}  // namespace

// Without a canvas this logs an error and returns an empty result before anything is built or
// linked, so callers have to expect null members. The driver and the placer are optional and are
// simply not linked when absent.
PreBattleViews BuildPreBattleViews(engine::Runtime& runtime, GameObject* canvas, BombController* weapons,
                                   BattleController* driver, ShipPlacer* placer, BoardSystem* playerBoard,
                                   const PlacementButtons& buttons, UserStats::Common::UserStatsHandler* stats) {
  PreBattleViews views;
  if (!canvas) {
    runtime.log().Error("BuildPreBattleViews: the weapon selection needs the canvas");
    return views;
  }
  // The tutorial comes first only by choice of order, but the selection must exist before the next
  // line stores the offer in it and before the lesson is pointed at it.
  views.tutorial = BuildTutorial(runtime, buttons, placer, playerBoard, views);
  views.selection = BuildSelection(*canvas, weapons, driver, stats, views);
  views.selection->getBombForAd = BuildOffer(*canvas, weapons, views);
  views.tutorial->selectBombPanel = views.selection;
  if (driver) driver->Tutorial = views.tutorial;
  // The placer knows the popups only as two callbacks that close them. They capture handles, so
  // the placer may call them even after the popups have been destroyed.
  if (placer) {
    engine::Handle<SelectBombPanel> selection(views.selection);
    engine::Handle<GetBombForAd> offer(views.offer);
    placer->selectBombPanel = [selection] {
      if (SelectBombPanel* s = selection.get()) s->HideSelectBombPanel();
    };
    placer->getBombForAd = [offer] {
      if (GetBombForAd* o = offer.get()) o->HideGetBombForAdPanel();
    };
  }
  return views;
}

}  // namespace scenes
