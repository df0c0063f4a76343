// The main menu's gift popups, the daily reward and the quest popup.
#include <memory>
#include <string>

#include "economy/ads/WatchRewaredVideo.h"
#include "economy/daily/RewardDailyView.h"
#include "economy/daily/RewardDayElement.h"
#include "economy/daily/RewardOfflineView.h"
#include "economy/daily/RewardService.h"
#include "economy/daily/RewardVersionView.h"
#include "economy/quests/QuestButtonLightAnimation.h"
#include "economy/quests/QuestElement.h"
#include "economy/quests/QuestPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/GameAssets.h"
#include "scenes/MenuWidgets.h"
#include "scenes/MetaGameViews.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "shell/ui/PopupWindows.h"

namespace scenes {

namespace {

namespace pw = platform::placeholder_widgets;
using namespace meta_views;
using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Vec2;

// Shared palette of this file's popups. `kInk` is opaque dark text for light panels; the popup
// titles use white on the header sprite instead.
const Color kInk{0.11f, 0.16f, 0.25f, 1};
const Color kCard{0.93f, 0.97f, 1, 1};
// The 0.45 alpha lets a day tile's icon and texts show through the fade laid over them.
const Color kDimCard{0.1f, 0.15f, 0.25f, 0.45f};
const Color kLight{1, 0.93f, 0.55f, 0.6f};
const Color kBarBack{0.78f, 0.85f, 0.92f, 1};

constexpr int kMetaSortingOrder = 25;  // above the menu, below the shop (30) and the coin flight (40)
// A column between the play buttons and the quick settings panel, which opens below the gear.
constexpr float kSideX = -300, kSideTop = 165, kSideStep = 110;

// Anchored to the middle of the parent's top edge with a centred pivot, so `position` is the
// element's centre and a negative y goes down into the panel. A height of 84 at y -42 covers
// exactly the top 84 units.
Placement FromTop(Vec2 size, Vec2 position) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, size, position}; }
// Same idea from the top right corner, where x is negative too. The quest panel's close button, 64
// wide at (-44, -42), covers 12 to 76 units in from the right edge and 10 to 74 down from the top.
Placement FromTopRight(Vec2 size, Vec2 position) { return {{1, 1}, {1, 1}, {0.5f, 0.5f}, size, position}; }





// A modal window with a line of text and its own buttons, on the meta canvas.
ModalWindowCtrl* MakeModal(GameObject& root, const std::string& name, Vec2 size, const char* textId,
                           const char* fallback) {
  // The stretched holder carries the window component, and the panel it fades and pops up is a
  // separate object below it. Callers add their buttons to `popUp`, not to the holder, so that
  // they belong to the panel.
  GameObject* holder = pw::AddElement(root, name, Placement::Stretched());
  PopupParts parts = MakePopup(*holder, name + "Panel", size);
  auto* window = holder->AddComponent<ModalWindowCtrl>();
  window->fade = parts.fade;
  window->popUp = parts.panel;
  // The text hangs from the panel's top, whatever its height: its centre is 80 below the edge. In
  // a 300 high window that is y 70, so the 90 high label spans 25 to 115 and the buttons have to
  // stay below 25.
  LocalisedLabel(*parts.panel, "Text", Placement::Centered({size.x - 60, 90}, {0, size.y / 2 - 80}), textId, fallback,
                 30, kInk, true);
  return window;
}


// One "icon x N" line of a gift popup.
engine::Text* GiftLine(GameObject& panel, const std::string& name, const char* sprite, Vec2 at) {
  // The icon spans -90 to -30 and the amount -20 to 100 inside the 200 wide line. Lines side by
  // side therefore need centres at least 200 apart; the version gift uses 230, which leaves gaps
  // of 30.
  GameObject* line = pw::AddElement(panel, name, Placement::Centered({200, 70}, at));
  pw::AddImage(*line, "Icon", Placement::Centered({60, 60}, {-60, 0}), sprite);
  // The label starts empty. The caller hands it to its view, which is where the amount has to come
  // from.
  return pw::AddLabel(*line, "Amount", Placement::Centered({120, 60}, {40, 0}), "", 30, kInk, true);
}

// Builds one day of the daily reward and hands its parts to the `RewardDayElement` on the card.
// Nothing is decided here about the day shown: the texts are empty and the coin icon is a stand-by
// until the element picks one from `iconSprites`.
RewardDayElement* MakeDayTile(GameObject& holder) {
  engine::Image* card = pw::AddImage(holder, "Day", Placement::Centered({150, 250}), "white_rounded", kCard);
  GameObject& go = card->gameObject();
  auto* tile = go.AddComponent<RewardDayElement>();
  tile->body = card;
  engine::Image* outline =
      pw::AddImage(go, "Outline", Placement::Stretched(), "select_slot_selected", Color(1, 0.8f, 0.2f, 1));
  tile->outline = &outline->gameObject();
  tile->dayText = Centred(pw::AddLabel(go, "DayText", Placement::Centered({140, 40}, {0, 95}), "", 26, kInk, true));
  tile->icon = pw::AddImage(go, "Icon", Placement::Centered({84, 84}, {0, 10}), "icon_coin");
  tile->rewardText =
      Centred(pw::AddLabel(go, "RewardText", Placement::Centered({140, 44}, {0, -80}), "", 30, kInk, true));
  // Fade and check are added after the icon and texts, because later siblings are drawn on top.
  // The fade dims the whole content and the check stays bright above it; adding them earlier would
  // reverse that.
  tile->fade = &pw::AddImage(go, "Fade", Placement::Stretched(), "white_rounded", kDimCard)->gameObject();
  tile->check = &pw::AddImage(go, "Check", Placement::Centered({90, 90}, {0, 10}), "icon_check")->gameObject();
  for (auto status : {RewardDayElement::DayStatus::collected, RewardDayElement::DayStatus::opened,
                      RewardDayElement::DayStatus::closed})
    tile->bodySprites.push_back({status, "white_rounded"});
  using T = RewardDayElement::RewardType;
  // Each reward type goes through `ItemSprite`, so the tiles show the same icons as the quests.
  // The ids must be spelled as that function knows them: a wrong one gives the trophy without any
  // error.
  const std::pair<T, const char*> icons[] = {{T::money, "money"}, {T::bomb1, "bomb1"},     {T::bomb2, "bomb2"},
                                             {T::bomb3, "bomb3"}, {T::radar, "radar"},     {T::bombHor, "bombHor"},
                                             {T::bombVert, "bombVert"}};
  for (const auto& [type, id] : icons) tile->iconSprites.push_back({type, ItemSprite(id)});
  SeeThrough(go);
  return tile;
}

// Builds the daily reward popup and registers its view with the service. Unlike the two gift
// views, this view sits on the panel itself. It gets a holder and a way to make tiles, not
// finished tiles.
void BuildDaily(GameObject& root, RewardService& service) {
  PopupParts parts = TitledPopup(root, "DailyReward", {1100, 560}, "Daily_Title", "Daily reward");
  auto* view = parts.panel->AddComponent<RewardDailyView>();
  view->rewardDailyFade = parts.fade;
  view->rewardDailyPopUp = parts.panel;
  // The star is made before the box at the same spot, so it lies behind it as a glow: 100 units
  // across against 56. Neither takes clicks.
  engine::Image* light =
      pw::AddImage(*parts.panel, "HeaderLight", FromTop({100, 100}, {-420, -42}), "explosion_star", kLight);
  engine::Image* box = pw::AddImage(*parts.panel, "HeaderBox", FromTop({56, 56}, {-420, -42}), "icon_star");
  light->raycastTarget = box->raycastTarget = false;
  view->light = &light->gameObject();
  view->box = &box->gameObject();
  // The row has room for five tiles: 5 x 150 plus 4 gaps of 40 is 910 of the 1000 units. A sixth
  // would need 1100, so more days call for a narrower tile or gap.
  GameObject* holder = pw::AddElement(*parts.panel, "DayTiles", Placement::Centered({1000, 300}, {0, 20}));
  auto* row = holder->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 40;
  row->childAlignment = engine::TextAlign::MiddleCenter;
  view->dayElements_holder = holder;
  // The template captures nothing, so the view can keep it and call it whenever it needs another
  // tile under the holder.
  view->tileTemplate = [](GameObject& h) { return MakeDayTile(h); };
  view->NextRewardText =
      Centred(pw::AddLabel(*parts.panel, "NextReward", Placement::Centered({600, 40}, {0, -170}), "", 26, kInk));
  engine::Button* claim = MenuButton(*parts.panel, "DailyClaim", Placement::Centered({260, 72}, {0, -225}), "button",
                                     "Claim_Claim", "Claim", 30);
  view->claimButton = &claim->gameObject();
  // The click handler holds a handle instead of the raw pointer. If the view is destroyed before
  // the button, the test fails and the click does nothing. All the click handlers below follow
  // this pattern.
  Handle<RewardDailyView> held(view);
  claim->onClick.Add([held] {
    if (held) held->Claim();
  });
  // The service outlives the menu scene while the views do not, so every build of the menu must
  // store its new view here. Without this the service would be left with the view of an earlier
  // menu.
  service.rewardDailyView = view;
}

// Builds the gift popup with one line for coins and one for each of six items. The view fills the
// seven amounts; the icon of each line is fixed here and has to match the field it is stored in.
void BuildVersionGift(GameObject& root, RewardService& service) {
  GameObject* holder = pw::AddElement(root, "VersionGift", Placement::Stretched());
  PopupParts parts = TitledPopup(*holder, "VersionGiftPanel", {760, 520}, "Gift_VersionTitle", "A gift for you!");
  auto* view = holder->AddComponent<RewardVersionView>();
  view->rewardDailyFade = parts.fade;
  view->rewardDailyPopUp = parts.panel;
  GameObject& panel = *parts.panel;
  view->Money = GiftLine(panel, "Money", "icon_coin", {0, 120});
  view->Bomb1 = GiftLine(panel, "Bomb1", "weapon_icon_plus", {-230, 30});
  view->Bomb2 = GiftLine(panel, "Bomb2", "weapon_icon_x", {0, 30});
  view->Bomb3 = GiftLine(panel, "Bomb3", "weapon_icon_square", {230, 30});
  view->Radar = GiftLine(panel, "Radar", "weapon_icon_radar", {-230, -60});
  view->BombHor = GiftLine(panel, "BombHor", "weapon_icon_row", {0, -60});
  view->BombVert = GiftLine(panel, "BombVert", "weapon_icon_column", {230, -60});
  // Must run before the claim button is made. It switches off clicks on the graphics already under
  // the panel, so a button created earlier would stop reacting.
  SeeThrough(panel);
  engine::Button* claim = MenuButton(panel, "VersionGiftClaim", Placement::Centered({260, 72}, {0, -185}), "button",
                                     "Claim_Claim", "Claim", 30);
  view->claimButton = &claim->gameObject();
  Handle<RewardVersionView> held(view);
  // The button reads "Claim" but calls `Close()`, unlike the daily popup, whose view has a
  // `Claim()` of its own.
  claim->onClick.Add([held] {
    if (held) held->Close();
  });
  service.rewardVersionView = view;
}

// Same build as the version gift, with a single coin line. Here too the clicks are switched off
// before the button is added, and the claim button closes the view.
void BuildOfflineGift(GameObject& root, RewardService& service) {
  GameObject* holder = pw::AddElement(root, "OfflineGift", Placement::Stretched());
  PopupParts parts = TitledPopup(*holder, "OfflineGiftPanel", {640, 420}, "Gift_OfflineTitle", "Welcome back!");
  auto* view = holder->AddComponent<RewardOfflineView>();
  view->rewardDailyFade = parts.fade;
  view->rewardDailyPopUp = parts.panel;
  LocalisedLabel(*parts.panel, "Text", Placement::Centered({560, 50}, {0, 90}), "Gift_OfflineText",
                 "Coins for the time you were away", 26, kInk);
  view->GoldReward = GiftLine(*parts.panel, "Gold", "icon_coin", {0, 10});
  SeeThrough(*parts.panel);
  engine::Button* claim = MenuButton(*parts.panel, "OfflineGiftClaim", Placement::Centered({260, 72}, {0, -130}),
                                     "button", "Claim_Claim", "Claim", 30);
  view->claimButton = &claim->gameObject();
  Handle<RewardOfflineView> held(view);
  claim->onClick.Add([held] {
    if (held) held->Close();
  });
  service.rewardOfflineView = view;
}

// Builds one quest slot with two contents stretched over the same card: the running quest (hint,
// bar, reward, collect and delete) and the wait for the next one (timer and video button). The
// view gets both roots, as `contentActive` and `contentFinished`, and they overlap if both are
// active. `noVideo` is shared by all slots.
QuestElement* MakeQuestElement(GameObject& holder, ModalWindowCtrl* noVideo) {
  engine::Image* card = pw::AddImage(holder, "Quest", Placement::Centered({820, 120}), "white_rounded", kCard);
  GameObject& go = card->gameObject();
  card->raycastTarget = false;
  auto* view = go.AddComponent<QuestElement>();
  GameObject* active = pw::AddElement(go, "QuestActive", Placement::Stretched());
  view->contentActive = active;
  view->hintText = pw::AddLabel(*active, "Hint", Placement::Centered({400, 56}, {-190, 22}), "", 24, kInk, true);
  engine::Image* body = pw::AddImage(*active, "Bar", Placement::Centered({290, 22}, {-245, -30}), "progress_bar", kBarBack);
  view->progressBarBody = body->gameObject().GetComponent<engine::RectTransform>();
  // The fill is pinned to the bar's left edge over its full height and starts with no width, so it
  // grows to the right as its width is set. The bar is 290 wide, so a width of 145 shows a quest
  // half done.
  engine::Image* fill = pw::AddImage(body->gameObject(), "Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}},
                                     "progress_fill");
  view->progressBarFill = fill->gameObject().GetComponent<engine::RectTransform>();
  view->hintProgressText = pw::AddLabel(*active, "Progress", Placement::Centered({100, 30}, {-40, -30}), "", 22, kInk);
  // The reward: each icon with its amount beside it, the two groups apart and clear of the collect
  // button (room for "x 1500" and "x 10").
  GameObject* money = pw::AddElement(*active, "Money", Placement::Centered({130, 50}, {100, 0}));
  // The coin icon never changes, so only the amount is handed to the view. The item's icon below
  // is handed over as well, since it depends on the reward.
  pw::AddImage(*money, "Icon", Placement::Centered({40, 40}, {-45, 0}), "icon_coin");
  view->moneyElement = money;
  view->moneyAmountText = pw::AddLabel(*money, "Amount", Placement::Centered({86, 40}, {20, 0}), "", 22, kInk, true);
  GameObject* item = pw::AddElement(*active, "Item", Placement::Centered({100, 50}, {228, 0}));
  view->itemElement = item;
  view->itemAmountImage = pw::AddImage(*item, "Icon", Placement::Centered({40, 40}, {-30, 0}), "weapon_icon_plus");
  view->itemAmountText = pw::AddLabel(*item, "Amount", Placement::Centered({52, 40}, {22, 0}), "", 22, kInk, true);
  // Comes before the collect and delete buttons for the same reason as in the gift popups: they
  // are children of `active` too and would lose their clicks.
  SeeThrough(*active);
  engine::Button* collect = MenuButton(*active, "QuestCollect", Placement::Centered({124, 60}, {343, 0}), "button",
                                       "Quest_Collect", "Collect", 22);
  view->collecButton = collect;
  view->toCollecSprite = "button";
  view->cantCollecSprite = "button_disabled";
  engine::Button* remove = pw::AddButton(*active, "QuestDelete", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {36, 36}, {-18, -18}},
                                         "icon_close", "");
  remove->gameObject().GetComponent<engine::Image>()->color = Color(0.85f, 0.3f, 0.3f, 1);
  view->deleteButton = remove;
  GameObject* waiting = pw::AddElement(go, "QuestWaiting", Placement::Stretched());
  view->contentFinished = waiting;
  LocalisedLabel(*waiting, "Next", Placement::Centered({330, 40}, {-200, 18}), "Quest_NextIn", "New quest in", 24,
                 kInk, true);
  view->nextQuestTimer =
      Centred(pw::AddLabel(*waiting, "Timer", Placement::Centered({200, 44}, {-200, -24}), "", 30, kInk, true));
  engine::Button* ad = MenuButton(*waiting, "QuestVideo", Placement::Centered({240, 64}, {240, 0}), "button",
                                  "Quest_Skip", "Watch: new quest", 22);
  // The video component lives on the button it belongs to. The slot also gets it as `rewardVideo`,
  // while the click itself only calls `PressWatchVideo()`.
  auto* video = ad->gameObject().AddComponent<WatchRewaredVideo>();
  video->Button = ad;
  video->noAdsAvailable = noVideo;
  view->rewardVideo = video;
  view->adButton = &ad->gameObject();
  Handle<WatchRewaredVideo> heldVideo(video);
  ad->onClick.Add([heldVideo] {
    if (heldVideo) heldVideo->PressWatchVideo();
  });
  Handle<QuestElement> held(view);
  collect->onClick.Add([held] {
    if (held) held->CollectQuestReward();
  });
  remove->onClick.Add([held] {
    if (held) held->CloseQuest();
  });
  return view;
}

}  // namespace

namespace meta_views {

// Maps an item id to its icon, matching the exact spelling including case: "bombHor" gives the row
// icon, "bombhor" the trophy. The result is never null and points to a literal, so callers may
// keep it. A new item needs a line here and in the lists that name the ids.
const char* ItemSprite(const std::string& id) {
  if (id == "money") return "icon_coin";
  if (id == "bomb1") return "weapon_icon_plus";
  if (id == "bomb2") return "weapon_icon_x";
  if (id == "bomb3") return "weapon_icon_square";
  if (id == "radar") return "weapon_icon_radar";
  if (id == "bombHor") return "weapon_icon_row";
  if (id == "bombVert") return "weapon_icon_column";
  return "icon_trophy";
}

// Changes the label in place and returns the same pointer, so it can wrap the call that makes the
// label. It does not accept null.
engine::Text* Centred(engine::Text* text) {
  text->alignment = engine::TextAlign::MiddleCenter;
  return text;
}

// Works once, on the graphics that exist at the time of the call. Anything added later keeps its
// own setting, which is why callers fill in the pictures and texts first and add the buttons
// afterwards.
void SeeThrough(GameObject& go) {
  for (auto* g : go.GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
}

// Adds a header to a plain popup, filling its top 84 units, so content has to start below that.
// The title is 200 narrower than the panel, which keeps 100 units free on each side; the quest
// panel's close button fits into that space.
PopupParts TitledPopup(GameObject& root, const std::string& name, Vec2 size, const char* titleId,
                       const char* fallback) {
  PopupParts parts = MakePopup(root, name, size);
  pw::AddImage(*parts.panel, "Header", FromTop({size.x, 84}, {0, -42}), "popup_header");
  LocalisedLabel(*parts.panel, "Title", FromTop({size.x - 200, 84}, {0, -42}), titleId, fallback, 38,
                 Color::White(), true);
  return parts;
}

// A modal with a single OK button that hides it again. `name` is also the prefix of the button's
// name, so notices with different names keep their parts apart. The caller only has to show the
// window.
ModalWindowCtrl* Notice(GameObject& root, const std::string& name, const char* textId, const char* fallback) {
  ModalWindowCtrl* window = MakeModal(root, name, {600, 300}, textId, fallback);
  engine::Button* ok = MenuButton(*window->popUp, name + "Ok", Placement::Centered({180, 64}, {0, -80}), "button",
                                  "Shop_Ok", "OK", 26);
  Handle<ModalWindowCtrl> held(window);
  ok->onClick.Add([held] {
    if (held) held->HideModalWindow();
  });
  return window;
}

// Half the button's width, the bar's half width and its lean at -20 degrees over 140 units of height.
constexpr float kSweepReach = 48 + 15 + 24 + 4;

// Prepares a light bar that can run across a button, but does not move it. The reach of 91 is
// worked out for a button 96 wide: at x -91 the leaning bar ends near -53, outside the edge at
// -48. On a wider button the resting bar would show.
Sweep ButtonSweep(GameObject& button, const std::string& name) {
  // The mask needs the button's own image as its shape, and `showMaskGraphic` keeps that image
  // visible. It clips all children of the button, the icon and caption included.
  button.AddComponent<engine::Mask>()->showMaskGraphic = true;
  // The bar rests past the button's edge, where the mask hides it, between its sweeps.
  engine::Image* sweep = pw::AddImage(button, name, Placement::Centered({30, 140}, {-kSweepReach, 0}), "white",
                                      Color(1, 1, 1, 0.55f));
  sweep->raycastTarget = false;
  sweep->transform().SetLocalEulerAngles({0, 0, -20});
  // The bar starts inactive, so whoever runs the sweep has to switch it on.
  sweep->gameObject().SetActive(false);
  Sweep out;
  out.light = sweep->gameObject().GetComponent<engine::RectTransform>();
  // Start and end are empty 1 x 1 objects that only mark positions, 182 units apart. They are
  // children of the button, so they move with it.
  out.start = pw::AddElement(button, name + "Start", Placement::Centered({1, 1}, {-kSweepReach, 0}))
                  ->GetComponent<engine::RectTransform>();
  out.end = pw::AddElement(button, name + "End", Placement::Centered({1, 1}, {kSweepReach, 0}))
                ->GetComponent<engine::RectTransform>();
  return out;
}

GameObject* MetaCanvas(engine::Runtime& runtime) {
  return MakeCanvasObject(runtime, "MetaCanvas", kMetaSortingOrder);
}

// Places a button by slot, counted from 0 at the top: y is 165, 55, -55 and -165 for slots 0 to 3,
// with 14 units between the 96 high buttons. It is moved to just behind "ExitButton" among the
// siblings. Without such a child it stays last and would lie over the menu's windows.
engine::Button* SideButton(GameObject& menuCanvas, const char* name, int slot, const char* iconSprite,
                           const char* textId, const char* fallback) {
  const Placement at{{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {96, 96}, {kSideX, kSideTop - kSideStep * slot}};
  engine::Button* button = pw::AddButton(menuCanvas, name, at, "button_secondary", "");
  GameObject& go = button->gameObject();
  // Beside the menu's own buttons, under the windows the menu opens over itself (settings, ...).
  if (engine::Transform* exit = menuCanvas.transform().Find("ExitButton"))
    go.transform().SetSiblingIndex(exit->GetSiblingIndex() + 1);
  // The icon lets clicks pass to the button's own image underneath.
  pw::AddImage(go, "Icon", Placement::Centered({52, 52}, {0, 12}), iconSprite)->raycastTarget = false;
  engine::Text* caption = LocalisedLabel(go, "Caption", Placement::Centered({120, 28}, {0, -30}), textId, fallback,
                                         18, kInk, true);
  Centred(caption);
  return button;
}

// Builds the three reward popups anew for each menu, but the service only once. `InstanceOf` finds
// the one kept from an earlier menu, and the popups then just replace its view pointers.
void BuildRewardViews(engine::Runtime& runtime, GameObject& canvas) {
  RewardService* service = RewardService::InstanceOf(runtime);
  if (!service) {
    GameObject* go = runtime.CreateGameObject("RewardService");
    // Keeps the service through scene loads, which is what lets the next menu find it again.
    runtime.DontDestroyOnLoad(go);
    service = go->AddComponent<RewardService>();
    // Set only when the service is created. It keeps the address of the settings inside the
    // `GameAssets` module, so that module has to live as long as the service does.
    service->gameSettingsSystem = &runtime.Module<GameAssets>().gameSettings;
    service->_statsHandler = runtime.Module<UserStats::Common::UserStatInstaller>().handler();
  }
  GameObject* root = pw::AddElement(canvas, "Rewards", Placement::Stretched());
  // The order decides what covers what: the version gift lies over the offline gift, and both lie
  // over the daily popup.
  BuildDaily(*root, *service);
  BuildOfflineGift(*root, *service);
  BuildVersionGift(*root, *service);
}

// Builds the quest panel, its three small windows (no video, reward, delete question) and the link
// to the menu's button. The `QuestPanel` component sits on the root above them all. The click
// handlers are added last, once every field of the panel is set.
void BuildQuestViews(engine::Runtime&, GameObject& canvas, engine::Button& openButton) {
  GameObject* root = pw::AddElement(canvas, "Quests", Placement::Stretched());
  auto* panel = root->AddComponent<QuestPanel>();
  PopupParts parts = TitledPopup(*root, "QuestPanel", {900, 560}, "Quest_Title", "Quests");
  panel->questFade = parts.fade;
  panel->questPopUp = parts.panel;
  engine::Image* light =
      pw::AddImage(*parts.panel, "HeaderLight", FromTop({100, 100}, {-360, -42}), "explosion_star", kLight);
  engine::Image* book = pw::AddImage(*parts.panel, "HeaderBook", FromTop({56, 56}, {-360, -42}), "icon_check");
  light->raycastTarget = book->raycastTarget = false;
  panel->light = &light->gameObject();
  panel->book = &book->gameObject();
  engine::Button* close = pw::AddButton(*parts.panel, "QuestClose", FromTopRight({64, 64}, {-44, -42}), "icon_close", "");
  // Three slots fit: 3 x 120 plus 2 gaps of 20 is 400 of the 420 units. The holder's top is at y
  // 170, clear of the header, which ends at 196.
  GameObject* holder = pw::AddElement(*parts.panel, "QuestSlots", Placement::Centered({820, 420}, {0, -40}));
  auto* column = holder->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 20;
  column->childAlignment = engine::TextAlign::UpperCenter;
  panel->questElementsHolder = holder;
  // One notice serves every quest slot and the doubling button of the reward popup.
  ModalWindowCtrl* noVideo = Notice(*root, "QuestNoVideo", "Shop_NoVideo", "No video is ready right now.");
  panel->noAdsPopUp = noVideo;
  Handle<ModalWindowCtrl> heldNoVideo(noVideo);
  // The panel calls this after the function has returned, so it captures a handle. Each slot it
  // makes gets the same notice.
  panel->questElementTemplate = [heldNoVideo](GameObject& h) { return MakeQuestElement(h, heldNoVideo.get()); };
  // "money" is left out on purpose of this list's use: coins have their own line and a fixed icon
  // in the reward popup.
  for (const char* id : {"bomb1", "bomb2", "bomb3", "radar", "bombHor", "bombVert"})
    panel->rewardItem.push_back({id, ItemSprite(id)});

  // The reward popup: the coins (and item) of the quest, its close and its coin doubling.
  ModalWindowCtrl* reward = MakeModal(*root, "QuestReward", {640, 420}, "Quest_Done", "Quest complete!");
  panel->questRewardPopUp = reward;
  GameObject& rewardPanel = *reward->popUp;
  panel->moneyAmountRewardText = GiftLine(rewardPanel, "Money", "icon_coin", {-110, 40});
  // Laid out like a `GiftLine`, but built by hand because the panel also needs the icon, to change
  // its sprite, and the whole object, for quests that give no item.
  GameObject* item = pw::AddElement(rewardPanel, "Item", Placement::Centered({200, 70}, {110, 40}));
  panel->itemObj = item;
  panel->itemRewardIcon = pw::AddImage(*item, "Icon", Placement::Centered({60, 60}, {-60, 0}), "weapon_icon_plus");
  panel->itemAmountRewardText = pw::AddLabel(*item, "Amount", Placement::Centered({120, 60}, {40, 0}), "", 30, kInk, true);
  // Again before the two buttons below, which would otherwise be switched off with the rest.
  SeeThrough(rewardPanel);
  engine::Button* closeReward = MenuButton(rewardPanel, "QuestRewardClose", Placement::Centered({220, 66}, {-130, -120}),
                                           "button_secondary", "Claim_Claim", "Claim", 26);
  panel->closeRewardButton = &closeReward->gameObject();
  engine::Button* doubleButton = MenuButton(rewardPanel, "QuestRewardDouble", Placement::Centered({220, 66}, {130, -120}),
                                            "button", "Quest_Double", "Watch: x2", 26);
  auto* video = doubleButton->gameObject().AddComponent<WatchRewaredVideo>();
  video->Button = doubleButton;
  video->noAdsAvailable = noVideo;
  // The panel gets the button's object and its video component separately, so it can treat showing
  // the button and handling the video as two things.
  panel->rewardVideoObj = &doubleButton->gameObject();
  panel->rewardVideo = video;
  Handle<WatchRewaredVideo> heldVideo(video);
  doubleButton->onClick.Add([heldVideo] {
    if (heldVideo) heldVideo->PressWatchVideo();
  });

  // The delete confirmation.
  ModalWindowCtrl* confirm = MakeModal(*root, "QuestDeleteAsk", {600, 320}, "Quest_DeleteAsk", "Delete this quest?");
  panel->questDeletePopUp = confirm;
  engine::Button* yes = MenuButton(*confirm->popUp, "QuestDeleteYes", Placement::Centered({200, 64}, {-120, -80}),
                                   "button", "Quest_Yes", "Yes", 26);
  engine::Button* no = MenuButton(*confirm->popUp, "QuestDeleteNo", Placement::Centered({200, 64}, {120, -80}),
                                  "button_secondary", "Quest_No", "No", 26);

  // The menu's button and its light.
  panel->questButton = openButton.gameObject().GetComponent<engine::Image>();
  panel->questOpened_icon = "button";
  panel->questClosed_icon = "button_secondary";
  GameObject& buttonGo = openButton.gameObject();
  // The sweep fits because the button comes from `SideButton` and is 96 wide.
  const Sweep sweep = ButtonSweep(buttonGo, "QuestLight");
  auto* lightAnimation = buttonGo.AddComponent<QuestButtonLightAnimation>();
  lightAnimation->light = sweep.light;
  lightAnimation->startPos = sweep.start;
  lightAnimation->endPos = sweep.end;
  panel->questButtonLight = lightAnimation;

  // One handle, copied into five handlers. It matters most for the opening button, which sits on
  // the menu canvas while the panel is on the meta canvas, so the two need not go away together.
  Handle<QuestPanel> held(panel);
  openButton.onClick.Add([held] {
    if (held) held->ShowQuestPopUp();
  });
  close->onClick.Add([held] {
    if (held) held->HideQuestPopUp();
  });
  closeReward->onClick.Add([held] {
    if (held) held->HideQuestRewardPopUp();
  });
  yes->onClick.Add([held] {
    if (held) held->DeleteQuest();
  });
  no->onClick.Add([held] {
    if (held) held->HideDeleteQuest();
  });
}

}  // namespace meta_views

// Entry point for the menu's extra features. The four side buttons go on the menu's own canvas and
// the popups on the meta canvas above it. The buttons come first because each builder takes its
// button by reference to attach the opening click. Call it once per menu canvas, since every call
// adds four more buttons.
void BuildMetaGameViews(engine::Runtime& runtime, GameObject& menuCanvas) {
  GameObject* canvas = meta_views::MetaCanvas(runtime);
  engine::Button* quests = meta_views::SideButton(menuCanvas, "QuestButton", 0, "icon_check", "Menu_Quests", "Quests");
  engine::Button* wheel = meta_views::SideButton(menuCanvas, "WheelButton", 1, "icon_star", "Menu_Wheel", "Wheel");
  engine::Button* holiday =
      meta_views::SideButton(menuCanvas, "HolidayButton", 2, "icon_coin", "Menu_Holiday", "Calendar");
  engine::Button* birthday =
      meta_views::SideButton(menuCanvas, "BirthdayButton", 3, "icon_trophy", "Menu_Birthday", "Birthday");
  meta_views::BuildQuestViews(runtime, *canvas, *quests);
  meta_views::BuildWheelViews(runtime, *canvas, *wheel);
  meta_views::BuildHolidayViews(runtime, *canvas, *holiday);
  meta_views::BuildBirthdayViews(runtime, *canvas, *birthday);
  // Last, so a gift popup lies over every other popup of the menu.
  meta_views::BuildRewardViews(runtime, *canvas);
}

}  // namespace scenes
