// The result screen, the points texts, the coin flight and the rate prompt.
#include "scenes/ResultViews.h"

#include <string>

#include "battle/BattleController.h"
#include "battle/result/ResultMenu.h"
#include "battle/result/ScorePopUpController.h"
#include "battle/result/WinLoseBadge.h"
#include "battle/score/BoardStatsCollector.h"
#include "battle/score/ScoreView.h"
#include "economy/ads/WatchAdBtnController.h"
#include "economy/ads/WatchRewaredVideo.h"
#include "economy/rewards/CoinsFlyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/battle/BoardAnimationText.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "scenes/GameAssets.h"
#include "scenes/AdsOffLooks.h"
#include "scenes/MenuWidgets.h"
#include "shell/ui/PopupWindows.h"
#include "shell/menus/BattleMenus.h"
#include "shell/menus/RateAppPanel.h"
#include "shell/ui/PopupWindows.h"

namespace scenes {

namespace {

namespace pw = platform::placeholder_widgets;
using engine::GameObject;
using engine::Vec2;

// Builds the end-of-battle screen, the coin flight's canvas and the rate prompt, and links the
// components behind them. The score popup holds badges, counts and buttons, ResultMenu handles
// leaving and rematches, and a collector on the battle driver's object receives the count labels.
// The parts are made first and the components that refer to them are filled afterwards, so the
// order inside BuildResultViews matters. Score popup, ResultMenu and the missing-video window
// share one root object.
const engine::Color kInk{0.11f, 0.16f, 0.25f, 1};
const engine::Color kGold{1, 0.82f, 0.25f, 1};
const engine::Color kWinPlate{0.2f, 0.62f, 0.3f, 1};
const engine::Color kLosePlate{0.72f, 0.27f, 0.25f, 1};
// The coin counter's spot (upper right); the coins of every burst land there.
const Placement kCounter{{1, 1}, {1, 1}, {0.5f, 0.5f}, {56, 56}, {-390, -42}};
// Half the height is 280, which is the figure to check the offsets in the popup against: the leave
// buttons at -200 with a height of 72 end at -236.
constexpr Vec2 kPopupSize{720, 560};

// Passing true includes inactive children, so parts hidden at the time are covered too. Graphics
// added after the call still catch taps, so call it when the object is complete.
void SeeThrough(GameObject& go) {
  for (auto* g : go.GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
}

// Can be called repeatedly: a name that is already registered is skipped. This matters because
// BuildResultViews calls it directly and again through EnsureCoinFlight.
void RegisterPrefabs(engine::Runtime& runtime) {
  if (!runtime.HasPrefab(Systems::BoardStatsCollector::kPointsTextPrefab))
    runtime.RegisterPrefab(Systems::BoardStatsCollector::kPointsTextPrefab,
                           [](engine::Runtime& rt, GameObject* parent) {
                             GameObject* go = rt.CreateGameObject("PointsText", parent);
                             auto* rect = go->AddComponent<engine::RectTransform>();
                             rect->SetSizeDelta({160, 64});
                             auto* text = go->AddComponent<engine::Text>();
                             text->fontSize = 40;
                             text->alignment = engine::TextAlign::MiddleCenter;
                             text->color = kGold;
                             // Without wrapping, a text wider than the 160 box stays on one line
                             // instead of breaking.
                             text->wrap = false;
                             text->raycastTarget = false;
                             auto* outline = go->AddComponent<engine::Outline>();
                             outline->effectColor = {0.1f, 0.12f, 0.3f, 1};
                             outline->effectDistance = {2, -2};
                             // The animation component drives the text made above, so the text
                             // must exist before this line.
                             go->AddComponent<BoardAnimationText>()->Text = text;
                             return go;
                           });
  if (!runtime.HasPrefab(CoinsFlyAnimation::kCoinPrefab))
    runtime.RegisterPrefab(CoinsFlyAnimation::kCoinPrefab, [](engine::Runtime& rt, GameObject* parent) {
      GameObject* go = rt.CreateGameObject("FlyingCoin", parent);
      go->AddComponent<engine::RectTransform>()->SetSizeDelta({40, 40});
      auto* image = go->AddComponent<engine::Image>();
      image->sprite = "icon_coin";
      // Coins fly over the buttons and must not take their taps.
      image->raycastTarget = false;
      return go;
    });
}

// One badge: the turning light, the back plate, the text plate and (after a win) the sparkles.
template <class Badge>
GameObject* MakeBadge(GameObject& panel, const char* name, const char* textId, const char* fallback,
                      engine::Color plate, bool sparkles) {
  // The badge is 200 high and centred at 230, so it reaches up to 330 and stands 50 above the
  // popup's top edge at 280.
  GameObject* root = pw::AddElement(panel, name, Placement::Centered({420, 200}, {0, 230}));
  auto* badge = root->AddComponent<Badge>();
  engine::Image* light =
      pw::AddImage(*root, "Light", Placement::Centered({360, 360}), "explosion_star", {1, 0.93f, 0.55f, 0.55f});
  // The badge component is given its parts one by one: the light, the back plate's transform and
  // the text plate's object. A new badge type used with this template needs fields of the same
  // names.
  badge->_light1 = light;
  engine::Image* back = pw::AddImage(*root, "BackImage", Placement::Centered({150, 150}, {0, 20}), "badge", plate);
  // The sparkles flag also chooses the icon, so the winning badge shows a trophy and the losing
  // one a ship.
  pw::AddImage(back->gameObject(), "Icon", Placement::Centered({90, 90}), sparkles ? "icon_trophy" : "icon_ship",
               engine::Color::White());
  badge->_backImage = &back->transform();
  engine::Image* textPlate =
      pw::AddImage(*root, "TextBaget", Placement::Centered({340, 76}, {0, -70}), "popup_header", plate);
  LocalisedLabel(textPlate->gameObject(), "Title", Placement::Stretched(), textId, fallback, 40, engine::Color::White(),
                 true);
  badge->_textBaget = &textPlate->gameObject();
  // A badge built without sparkles leaves _particleOnWin at its default.
  if (sparkles) {
    GameObject* confetti = pw::AddElement(*root, "Sparkles", Placement::Stretched());
    const Vec2 spots[] = {{-190, 60}, {190, 70}, {-150, -40}, {160, -30}, {-60, 110}, {70, 115}};
    int i = 0;
    for (Vec2 spot : spots)
      pw::AddImage(*confetti, "Spark" + std::to_string(i++), Placement::Centered({26, 26}, spot), "icon_star", kGold);
    badge->_particleOnWin = confetti;
  }
  // Has to follow the last child, so that light, plates and sparkles all let taps through. Both
  // badges take the same spot and start hidden, which leaves the choice to the score popup.
  SeeThrough(*root);
  root->SetActive(false);
  return root;
}

// A row of the popup: a name at the left, the counted value at the right.
engine::Text* CountRow(GameObject& panel, const char* name, const char* textId, const char* fallback, float y,
                       const char* icon) {
  // Measured from the panel's centre, the name covers -260 to 0, the icon 18 to 62 and the value
  // 70 to 270, so the three do not touch.
  LocalisedLabel(panel, std::string(name) + "Name", Placement::Centered({260, 54}, {-130, y}), textId, fallback, 30,
                 kInk);
  pw::AddImage(panel, std::string(name) + "Icon", Placement::Centered({44, 44}, {40, y}), icon);
  // Starts empty; the caller gets this label so that the number can be written into it later.
  engine::Text* value =
      pw::AddLabel(panel, std::string(name) + "Value", Placement::Centered({200, 54}, {170, y}), "", 36, kInk, true);
  return value;
}

// Makes a window with a text and no buttons, which the caller adds to popUp. The text covers -10
// to 110, so buttons 70 high at -80, from -115 to -45, fit beneath it in a panel that ends at
// -150.
ModalWindowCtrl* MakeWindow(GameObject& root, const char* name, const char* textId, const char* fallback) {
  GameObject* holder = pw::AddElement(root, name, Placement::Stretched());
  PopupParts parts = MakePopup(*holder, std::string(name) + "Panel", {600, 300});
  auto* window = holder->AddComponent<ModalWindowCtrl>();
  window->fade = parts.fade;
  window->popUp = parts.panel;
  LocalisedLabel(*parts.panel, "Text", Placement::Centered({540, 120}, {0, 50}), textId, fallback, 30, kInk);
  return window;
}

// Uses the button without testing it for null, so pass one that has been built.
template <class F>
void OnClick(engine::Button* button, F&& f) {
  button->onClick.Add(std::forward<F>(f));
}

}  // namespace

// Does nothing when the runtime already has a coin flight, so several scenes can call it without
// getting a second canvas. The prefabs are registered first, so a coin can be created as soon as
// the component exists.
void EnsureCoinFlight(engine::Runtime& runtime) {
  if (CoinsFlyAnimation::InstanceOf(runtime)) return;
  RegisterPrefabs(runtime);
  GameObject* canvas = MakeCanvasObject(runtime, "CoinFlightCanvas", 40);
  auto* flight = canvas->AddComponent<CoinsFlyAnimation>();
  // An element with no picture, there to give the flight a position. Its place matches the coin
  // drawn in the result screen's counter.
  GameObject* target = pw::AddElement(*canvas, "CoinCounterSpot", kCounter);
  flight->targetToFly = target->GetComponent<engine::RectTransform>();
}

// The driver and the loser's camera spot may be null, and the links that need them are then left
// out. The placement panel is handed on as it is. The module GameAssets and the profile module are
// used without a test, so both must be available before this call.
void BuildResultViews(engine::Runtime& runtime, BattleController* driver, GameObject* placementPanel,
                      GameObject* cameraLoserSpot) {
  RegisterPrefabs(runtime);
  EnsureCoinFlight(runtime);
  auto& assets = runtime.Module<GameAssets>();
  // The one handler goes to both the coin counter and the collector, so they work on the same
  // player's figures.
  auto* stats = runtime.Module<UserStats::Common::UserStatInstaller>().handler();

  GameObject* canvas = MakeCanvasObject(runtime, "ResultCanvas", 20);
  // Made before the popup's root, so it comes earlier among the canvas children and the popup lies
  // over the points texts.
  GameObject* pointsLayer = pw::AddElement(*canvas, "PointsTexts", Placement::Stretched());

  // The score popup.
  GameObject* popupRoot = pw::AddElement(*canvas, "ScorePopUp", Placement::Stretched());
  auto* popup = popupRoot->AddComponent<ScorePopUpController>();
  PopupParts parts = MakePopup(*popupRoot, "ScorePanel", kPopupSize);
  popup->gameSettings = &assets.gameSettings;
  popup->scoreFade = parts.fade;
  popup->scorePopUp = parts.panel;
  GameObject& panel = *parts.panel;
  // The template argument sets which badge component is added; the popup keeps just the two root
  // objects and can switch them on and off.
  popup->winCake = MakeBadge<WinPopup>(panel, "WinBadge", "Result_Win", "Victory!", kWinPlate, true);
  popup->loseCake = MakeBadge<LosePopup>(panel, "LoseBadge", "Result_Lose", "Defeat", kLosePlate, false);
  // The rows are 60 apart and 54 high. Their value labels are not given to the popup but to the
  // collector at the end of this function.
  engine::Text* scoreValue = CountRow(panel, "Points", "Result_Points", "Points", 40, "icon_star");
  engine::Text* goldValue = CountRow(panel, "Coins", "Result_Coins", "Coins", -20, "icon_coin");

  engine::Button* video = MenuButton(panel, "ResultVideoButton", Placement::Centered({300, 70}, {-40, -100}), "button",
                                     "Result_Video", "Watch video", 26);
  // The multiplier with the light that turns behind it while the video is on offer; both go once
  // the reward is paid.
  GameObject* offer = pw::AddElement(panel, "VideoOffer", Placement::Centered({104, 104}, {160, -100}));
  engine::Image* light = pw::AddImage(*offer, "VideoLight", Placement::Stretched(), "ad_slot_light");
  // The controller goes on the button but turns a light that belongs to the offer, a separate
  // element beside the button.
  video->gameObject().AddComponent<WatchAdBtnController>()->light = &light->gameObject();
  engine::Image* multiplier = pw::AddImage(*offer, "Multiplier", Placement::Centered({84, 64}), "badge", kGold);
  // The x3 is the text at the start; the popup keeps the label and can replace it.
  popup->adMultiText =
      pw::AddLabel(multiplier->gameObject(), "MultiplierText", Placement::Stretched(), "x3", 30, kInk, true);
  auto* watch = video->gameObject().AddComponent<WatchRewaredVideo>();
  watch->Button = video;
  // Receives the parent of both light and multiplier, so hiding this one object removes the two
  // together.
  watch->tripleMoneyObject = offer;
  {
    // A second popup under the score popup's root, with its own fade and panel. The modal
    // controller on that root is bound to these parts, so hiding it leaves the score panel alone.
    PopupParts window = MakePopup(*popupRoot, "NoVideoWindow", {560, 220});
    auto* modal = popupRoot->AddComponent<ModalWindowCtrl>();
    modal->fade = window.fade;
    modal->popUp = window.panel;
    LocalisedLabel(*window.panel, "Text", Placement::Centered({500, 90}, {0, 40}), "Result_NoVideo",
                   "No video is ready right now. Try again in a moment.", 26, kInk);
    engine::Button* ok = MenuButton(*window.panel, "NoVideoOkButton", Placement::Centered({180, 64}, {0, -60}),
                                    "button", "Result_Ok", "OK", 26);
    engine::Handle<ModalWindowCtrl> held(modal);
    OnClick(ok, [held] {
      if (held) held->HideModalWindow();
    });
    // The video component must have this window before a tap can need it, so it is set before the
    // button is wired.
    watch->noAdsAvailable = modal;
  }
  engine::Handle<WatchRewaredVideo> watchHandle(watch);
  OnClick(video, [watchHandle] {
    if (watchHandle) watchHandle->PressWatchVideo();
  });
  popup->adButton = &video->gameObject();
  AddAdsOffLook(panel, *video, {-225, -100}, -80);

  // The buttons to leave: in a game against the computer play again, a new battle or the menu; in a
  // network game the rematch or the menu.
  GameObject* holder = pw::AddElement(panel, "Buttons", Placement::Centered({680, 90}, {0, -200}));
  // The single and multiplayer groups fill the same holder, so one at a time is meant to show.
  // Here three buttons of 210 stand 225 apart, which leaves gaps of 15 and a total width of 660 in
  // the 680 holder.
  GameObject* single = pw::AddElement(*holder, "Singleplayer", Placement::Stretched());
  engine::Button* again = MenuButton(*single, "ResultPlayAgainButton", Placement::Centered({210, 72}, {-225, 0}),
                                     "button", "Result_PlayAgain", "Play again", 26);
  engine::Button* rematch = MenuButton(*single, "ResultRematchButton", Placement::Centered({210, 72}, {0, 0}), "button",
                                       "Result_Rematch", "Rematch", 26);
  engine::Button* menu = MenuButton(*single, "ResultMenuButton", Placement::Centered({210, 72}, {225, 0}),
                                    "button_secondary", "Result_Menu", "Main menu", 26);
  GameObject* multi = pw::AddElement(*holder, "Multiplayer", Placement::Stretched());
  // The rematch button has its own parent so that it can be hidden without the menu button, which
  // hangs directly under the multiplayer group.
  GameObject* revengeModule = pw::AddElement(*multi, "RevengeModule", Placement::Stretched());
  engine::Button* netRematch =
      MenuButton(*revengeModule, "ResultNetRematchButton", Placement::Centered({240, 72}, {-130, 0}), "button",
                 "Result_Rematch", "Rematch", 26);
  // Centred on the same spot as the network rematch button, so the message takes the button's
  // place when the opponent is gone.
  engine::Text* left = LocalisedLabel(*multi, "OpponentDisconnect", Placement::Centered({300, 72}, {-130, 0}),
                                      "Result_OpponentLeft", "Your opponent has left", 24, kInk);
  engine::Button* netMenu = MenuButton(*multi, "ResultNetMenuButton", Placement::Centered({240, 72}, {130, 0}),
                                       "button_secondary", "Result_Menu", "Main menu", 26);
  // The order in the entry is holder, multiplayer group, single-player group. Swapping the last
  // two would show the wrong buttons for the kind of game.
  popup->winLoseButtons.push_back(
      {static_cast<int>(ScorePopUpController::GamePlatform::Mobile), holder, multi, single});
  popup->revengeModule = revengeModule;
  popup->opponentDisconnect = &left->gameObject();

  // Centred 20 in from the panel's upper right corner in both directions, so with a size of 64 it
  // stands 12 beyond the edges.
  engine::Button* close = pw::AddButton(
      panel, "ResultCloseButton", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {64, 64}, {-20, -20}}, "button_secondary", "", 26);
  pw::AddImage(close->gameObject(), "Icon", Placement::Centered({34, 34}), "icon_close");
  auto* closeActions = close->gameObject().AddComponent<ButtonsActions>();
  popup->closePopUpButton = closeActions;
  engine::Handle<ButtonsActions> closeHandle(closeActions);
  OnClick(close, [closeHandle] {
    // The corner button goes through its own ButtonsActions, not through ResultMenu::Exit as the
    // main menu buttons do. A change to Exit therefore does not reach it.
    if (closeHandle) closeHandle->LoadFirstSceme();
  });

  // The coin counter, where the coins fly.
  GameObject* counter = pw::AddElement(*canvas, "CoinCounter", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {230, 64}, {-320, -42}});
  pw::AddImage(*counter, "Plate", Placement::Stretched(), "badge", {0.1f, 0.2f, 0.35f, 0.85f});
  // The plate's centre is at -320 and the coin 70 to its left, which gives -390, the spot in
  // kCounter where flying coins land. Move one and the other has to follow.
  pw::AddImage(*counter, "Coin", Placement::Centered({56, 56}, {-70, 0}), "icon_coin");
  auto* balance = counter->AddComponent<ScoreView>();
  balance->_gold =
      pw::AddLabel(*counter, "Gold", Placement::Centered({140, 56}, {30, 0}), "", 30, engine::Color::White(), true);
  balance->_userStats = stats;
  // Runs after the label is added, so the whole counter lets taps through.
  SeeThrough(*counter);

  // The flow after the end, and the windows of a network rematch.
  auto* result = popupRoot->AddComponent<ResultMenu>();
  // The player's and the enemy's hubs are two different objects; swapping these lines would mix up
  // the two sides.
  result->m_battleSystemNotifier = &assets.playerHub();
  result->m_enemySystemNotifier = &assets.enemyHub();
  result->m_gameSettings = &assets.gameSettings;
  result->m_LobbySystem = &assets.lobby;
  result->scorePopUpController = popup;
  result->_shipPlacemntHolder = placementPanel;
  // Without a main camera the field keeps its default, and the rest of the screen is still built.
  if (engine::Camera* camera = engine::Camera::main(runtime)) result->_mainCamera = &camera->transform();
  if (cameraLoserSpot) result->_onLoserPosition = &cameraLoserSpot->transform();
  // The three rematch windows hang under the canvas and not under the score popup's root, so they
  // can show when that root is hidden. The choice window goes to the popup, the waiting and asking
  // windows to ResultMenu.
  ModalWindowCtrl* choose =
      MakeWindow(*canvas, "ChoseRevenge", "Result_RematchOffer", "Play another battle against this opponent?");
  popup->choseRevenge = choose;
  ModalWindowCtrl* waiting = MakeWindow(*canvas, "PlayerRevenge", "Result_WaitRematch", "Waiting for your opponent...");
  ModalWindowCtrl* asked = MakeWindow(*canvas, "EnemyRevenge", "Result_EnemyRematch", "Your opponent wants a rematch!");
  result->m_playerRevenge = waiting;
  result->m_enemyRevenge = asked;
  // ResultMenu gets both the controller and the object of these two windows, and the two fields of
  // a pair must refer to the same window.
  result->playerRevengeObject = &waiting->gameObject();
  result->enemyRevengeObject = &asked->gameObject();
  engine::Handle<ResultMenu> flow(result);
  // Kept as a named lambda because several buttons share it. It is passed by name, so OnClick
  // hands over a copy each time and the original stays usable.
  auto revenge = [flow] {
    if (flow) flow->RevengeRequest();
  };
  auto toMenu = [flow] {
    if (flow) flow->Exit();
  };
  OnClick(again, [flow] {
    if (flow) flow->Restart();
  });
  // In a game against the computer, play again goes to Restart while rematch goes to
  // RevengeRequest, the same call the network buttons make.
  OnClick(rematch, revenge);
  OnClick(menu, toMenu);
  OnClick(netRematch, revenge);
  OnClick(netMenu, toMenu);
  // Both windows get buttons with the same names, so a search by name has to start at the window
  // in question. Yes asks for the rematch, no leaves for the menu.
  for (ModalWindowCtrl* window : {choose, asked}) {
    engine::Button* yes = MenuButton(*window->popUp, "RevengeYesButton", Placement::Centered({220, 70}, {-120, -80}),
                                     "button", "Result_Rematch", "Rematch", 26);
    engine::Button* no = MenuButton(*window->popUp, "RevengeNoButton", Placement::Centered({220, 70}, {120, -80}),
                                    "button_secondary", "Result_Menu", "Main menu", 26);
    OnClick(yes, revenge);
    OnClick(no, toMenu);
  }
  {
    // While waiting there is nothing to accept, so this window has one centred button, which
    // leaves through Exit.
    engine::Button* no = MenuButton(*waiting->popUp, "RevengeLeaveButton", Placement::Centered({220, 70}, {0, -80}),
                                    "button_secondary", "Result_Menu", "Main menu", 26);
    OnClick(no, toMenu);
  }

  // The points and gold, on the driver's object.
  if (driver) {
    // Comes last because it ties together the popup, labels, video component and points layer made
    // above. Without a driver no collector is added, and the count labels stay empty as built.
    auto* collector = driver->gameObject().AddComponent<Systems::BoardStatsCollector>();
    collector->_userStatsHandler = stats;
    collector->_lobbySystemNotofier = &assets.lobby;
    collector->winLosePopUp = popup;
    // These are the value labels returned by CountRow. Score belongs to the points row and Gold to
    // the coins row.
    collector->MiniShop.Score = scoreValue;
    collector->MiniShop.Gold = goldValue;
    collector->_rewaredVideo3 = watch;
    // The parent for the points texts, so they appear on the result canvas and below the popup.
    collector->pointsTextParent = pointsLayer;
  }
}

// The prompt and its window controller share one root, and the prompt is given the controller so
// that it can open and close the panel.
void BuildRatePrompt(engine::Runtime&, GameObject& canvas) {
  GameObject* root = pw::AddElement(canvas, "RateAppPanel", Placement::Stretched());
  auto* rate = root->AddComponent<RateAppPanel>();
  PopupParts parts = MakePopup(*root, "RatePanel", {640, 380});
  auto* window = root->AddComponent<ModalWindowCtrl>();
  window->fade = parts.fade;
  window->popUp = parts.panel;
  // Set after the window has its fade and panel, so the prompt never holds a half-filled
  // controller.
  rate->ratePanel = window;
  GameObject& panel = *parts.panel;
  pw::AddImage(panel, "Header", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {640, 84}, {0, 0}}, "popup_header");
  LocalisedLabel(panel, "Title", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {600, 84}, {0, 0}}, "Rate_Title",
                 "Enjoying the game?", 34, engine::Color::White(), true);
  // The stars are plain pictures with no tap handler. They stand at -140, -70, 0, 70 and 140,
  // which centres the row and leaves gaps of 14 between stars 56 wide.
  for (int i = 0; i < 5; ++i)
    pw::AddImage(panel, "Star" + std::to_string(i), Placement::Centered({56, 56}, {-140.f + 70 * i, 70}), "icon_star",
                 kGold);
  LocalisedLabel(panel, "Text", Placement::Centered({560, 80}, {0, -10}), "Rate_Text",
                 "Please rate us on the store. It helps a lot!", 26, kInk);
  // The three buttons are 180 wide and 200 apart, so they cover -290 to 290 within the panel's
  // half width of 320.
  engine::Button* rateButton = MenuButton(panel, "RateNowButton", Placement::Centered({180, 70}, {-200, -120}),
                                          "button", "Rate_Rate", "Rate", 26);
  engine::Button* later = MenuButton(panel, "RateLaterButton", Placement::Centered({180, 70}, {0, -120}),
                                     "button_secondary", "Rate_Later", "Later", 26);
  engine::Button* never = MenuButton(panel, "RateNeverButton", Placement::Centered({180, 70}, {200, -120}),
                                     "button_secondary", "Rate_Never", "No, thanks", 26);
  engine::Handle<RateAppPanel> held(rate);
  // The three answers call different methods on purpose: the store link, a later reminder and a
  // plain close. Wiring two of them to the same call would lose the player's choice.
  OnClick(rateButton, [held] {
    if (held) held->OpenAppLink();
  });
  OnClick(later, [held] {
    if (held) held->OpenLinkAnotherTime();
  });
  OnClick(never, [held] {
    if (held) held->ClosePanel();
  });
}

}  // namespace scenes
