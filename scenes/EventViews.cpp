// The main menu's fortune wheel, holiday calendar and birthday event.
#include <cmath>
#include <string>

#include "economy/ads/WatchRewaredVideo.h"
#include "economy/events/BirthdayEvent.h"
#include "economy/events/BirthdayEventAnimation.h"
#include "economy/events/BirthdayEventRewardBox.h"
#include "economy/events/BirthdayEventStatsHandler.h"
#include "economy/events/BirthdayRewardAnimation.h"
#include "economy/events/BirthdayRewardItem.h"
#include "economy/events/HolidayDailyReward.h"
#include "economy/events/HolidayEvent.h"
#include "economy/rewards/PurchaseAnimation.h"
#include "economy/wheel/FortuneWheelAnimations.h"
#include "economy/wheel/FortuneWheelButtonAnimations.h"
#include "economy/wheel/FortuneWheelController.h"
#include "economy/wheel/FortuneWheelSector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/MenuWidgets.h"
#include "scenes/MetaGameViews.h"
#include "shell/ui/PopupWindows.h"

namespace scenes::meta_views {

namespace {

namespace pw = platform::placeholder_widgets;
using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Vec2;

const Color kInk{0.11f, 0.16f, 0.25f, 1};
const Color kCard{0.93f, 0.97f, 1, 1};
const Color kDimCard{0.1f, 0.15f, 0.25f, 0.5f};
const Color kLight{1, 0.93f, 0.55f, 0.6f};
// Indexed with s % 2, so odd sectors are blue and even ones gold; the sector count being even,
// sectors 8 and 1 differ too where the ring closes.
const Color kSectorColours[] = {{0.98f, 0.78f, 0.3f, 1}, {0.36f, 0.68f, 0.9f, 1}};
const Color kFestive{0.93f, 0.35f, 0.45f, 1};

// The length of a wedge from the disc's centre. The disc is 470 across, so 235 − 230 leaves a
// 5-unit margin at its edge. The wedge's width of 176 below is the chord of 45 degrees at this
// radius, 2 · 230 · sin 22.5° ≈ 176, and has to change with it.
constexpr float kWheelRadius = 230;
// The angles in the sector loop are written out for eight, 360 / 8 = 45 degrees; another count
// needs them and the wedge's width changed as well.
constexpr int kWheelSectors = 8;

// Anchored to the middle of the parent's top edge with the pivot in the element's centre, so y is
// negative going down: a header 84 high at y −42 lies flush with the edge.
Placement FromTop(Vec2 size, Vec2 position) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, size, position}; }
Placement FromTopRight(Vec2 size, Vec2 position) { return {{1, 1}, {1, 1}, {0.5f, 0.5f}, size, position}; }


engine::RectTransform* RectOf(GameObject& go) { return go.GetComponent<engine::RectTransform>(); }


// The order counts: the birthday gift rows take kItems[type - 1] for bundle types 1 to 7, so a
// moved entry gives a row the wrong icon. The wheel and the birthday reward row use the strings
// themselves as reward ids.
const char* const kItems[] = {"money", "bomb1", "bomb2", "bomb3", "radar", "bombHor", "bombVert"};



}  // namespace

// Builds the wheel under one stretched root, fills in the controller's references as the views
// come into being, and wires the buttons last. The controller sits on the root and not on the
// popup, so hiding the popup does not deactivate it. The opening button belongs to the caller and
// must already have a child named Icon.
void BuildWheelViews(engine::Runtime& runtime, GameObject& canvas, engine::Button& openButton) {
  const engine::DataTables tables(runtime.assetDir(), runtime.log());
  GameObject* root = pw::AddElement(canvas, "FortuneWheel", Placement::Stretched());
  engine::Image* fade = pw::AddImage(*root, "WheelFade", Placement::Stretched(), "popup_dim", Color(0, 0, 0, 0));
  fade->gameObject().SetActive(false);
  GameObject* popup = pw::AddElement(*root, "WheelPopUp", Placement::Stretched());
  popup->SetActive(false);
  auto* wheel = root->AddComponent<FortuneWheelController>(FortuneWheelRewardConfig::Load(tables, runtime.log()));
  wheel->fortuneWheelFade = &fade->gameObject();
  wheel->fortuneWheelPopUp = popup;

  // The effects behind the wheel, the wheel with its sectors, its rim lights and pointer.
  GameObject* vfx = pw::AddElement(*popup, "WheelVfx", Placement::Centered({700, 700}, {-160, -10}));
  engine::Image* rays = pw::AddImage(*vfx, "GodRays", Placement::Stretched(), "explosion_star", kLight);
  wheel->vfxObject = vfx;
  // 520 wide about x −160, the wheel spans −420 to 100; the buttons' column, 400 wide about x 340,
  // starts at 140, which leaves 40 between them.
  GameObject* wheelObject = pw::AddElement(*popup, "Wheel", Placement::Centered({520, 520}, {-160, -10}));
  wheel->wheelObject = wheelObject;
  pw::AddImage(*wheelObject, "Rim", Placement::Centered({520, 520}), "avatar_disc", Color(0.2f, 0.3f, 0.55f, 1));
  engine::Image* disc = pw::AddImage(*wheelObject, "Sections", Placement::Centered({470, 470}), "avatar_disc",
                                     Color(0.95f, 0.95f, 1, 1));
  auto* animations = root->AddComponent<FortuneWheelAnimations>();
  animations->godRays = RectOf(rays->gameObject());
  // The disc alone is handed over as the sections. Rim, lamps, hub and pointer are children of the
  // wheel object beside it, so they stay still when the disc turns.
  animations->wheelSections = RectOf(disc->gameObject());
  // Sector s stands at 22.5 − 45s degrees on the disc, so the stop angle 45s − 22.5 of the spin
  // brings it to the pointer at the top.
  for (int s = 1; s <= kWheelSectors; ++s) {
    // Sector 1 gets −22.5 degrees and sector 3 gets −112.5; turning the disc by 45 · 3 − 22.5 =
    // 112.5 cancels the latter and puts sector 3 upright under the pointer.
    const float angle = 22.5f - 45.f * static_cast<float>(s);
    // The pivot is the bottom middle and lies on the disc's centre, so the rotation swings the
    // wedge around the hub instead of about its own middle.
    engine::Image* wedge = pw::AddImage(disc->gameObject(), "Sector" + std::to_string(s),
                                        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {176, kWheelRadius}, {0, 0}},
                                        "wheel_sector", kSectorColours[s % 2]);
    wedge->transform().SetLocalEulerAngles({0, 0, angle});
    GameObject& go = wedge->gameObject();
    auto* sector = go.AddComponent<FortuneWheelSector>();
    sector->sectorID = s;
    engine::Image* chest = pw::AddImage(go, "ChestLight", Placement::Centered({110, 110}, {0, 60}), "explosion_star", kLight);
    chest->gameObject().SetActive(false);
    sector->chestLight = &chest->gameObject();
    sector->icon_image = pw::AddImage(go, "Icon", Placement::Centered({64, 64}, {0, 50}), "icon_coin");
    sector->amount_text = Centred(pw::AddLabel(go, "Amount", Placement::Centered({110, 32}, {0, 8}), "", 22, kInk, true));
    // A turning wheel measures its labels at every angle; an amount must never break into two lines.
    sector->amount_text->wrap = false;
    engine::Text* percent = Centred(pw::AddLabel(go, "Percent", Placement::Centered({90, 28}, {0, -30}), "", 20,
                                                 Color(0.6f, 0.1f, 0.1f, 1), true));
    percent->wrap = false;
    percent->gameObject().SetActive(false);
    sector->percentage_text = percent;
    SeeThrough(go);
    wheel->sectors.emplace_back(sector);
  }
  // Steps of π/8 are 22.5 degrees, and sine for x with cosine for y start at the top and go
  // clockwise: lamp 0 is at (0, 247), lamp 4 at (247, 0). The radius 247 is about the middle of
  // the ring between the disc's edge at 235 and the rim's at 260.
  for (int i = 0; i < 16; ++i) {
    const float rad = static_cast<float>(i) * 3.14159265f / 8.f;
    engine::Image* lamp = pw::AddImage(*wheelObject, "Lamp" + std::to_string(i),
                                       Placement::Centered({22, 22}, {std::sin(rad) * 247.f, std::cos(rad) * 247.f}),
                                       "avatar_disc", Color(1, 1, 1, 0));
    animations->fortuneLights.emplace_back(lamp);
  }
  pw::AddImage(*wheelObject, "Hub", Placement::Centered({70, 70}), "avatar_disc", Color(0.2f, 0.3f, 0.55f, 1));
  pw::AddImage(*wheelObject, "Pointer", Placement::Centered({56, 44}, {0, 262}), "arrow_down", kFestive);
  // As large as the sections and in the same place, so it covers them exactly; hidden at first, as
  // are the sectors' percentages.
  engine::Image* circle = pw::AddImage(*wheelObject, "DropChances", Placement::Centered({470, 470}), "avatar_disc",
                                       Color(1, 1, 1, 0));
  circle->gameObject().SetActive(false);
  wheel->dropChanceCircle = &circle->gameObject();
  SeeThrough(*wheelObject);
  SeeThrough(*vfx);
  wheel->fortuneWheelAnimations = animations;
  // Both sprite slots of an entry get the same picture. The chest is no item of kItems and needs
  // its own entry after the loop.
  for (const char* id : kItems) wheel->wheelRewardSprites.push_back({id, ItemSprite(id), ItemSprite(id)});
  wheel->wheelRewardSprites.push_back({"chest", "icon_trophy", "icon_trophy"});

  // The buttons beside the wheel.
  GameObject* context = pw::AddElement(*popup, "WheelContext", Placement::Centered({400, 600}, {340, 0}));
  wheel->contextObject = context;
  LocalisedLabel(*context, "Title", Placement::Centered({400, 60}, {0, 250}), "Wheel_Title", "Fortune wheel", 40,
                 Color::White(), true);
  // This button, the video button and the countdown share the place (0, 120). The controller is
  // given all three objects; two active at once would lie on top of each other.
  engine::Button* spin = MenuButton(*context, "WheelSpin", Placement::Centered({300, 80}, {0, 120}), "button",
                                    "Wheel_Spin", "Spin", 34);
  engine::Button* spinAd = MenuButton(*context, "WheelSpinAd", Placement::Centered({300, 80}, {0, 120}), "button",
                                      "Wheel_SpinVideo", "Spin: watch", 30);
  auto* video = spinAd->gameObject().AddComponent<WatchRewaredVideo>();
  video->Button = spinAd;
  wheel->watchRewaredVideo = video;
  GameObject* countdown = pw::AddElement(*context, "WheelCountdown", Placement::Centered({300, 90}, {0, 120}));
  LocalisedLabel(*countdown, "Label", Placement::Centered({300, 36}, {0, 24}), "Wheel_NextSpin", "Next spin in", 24,
                 Color::White(), true);
  wheel->timeTillNextSpinTimer =
      Centred(pw::AddLabel(*countdown, "Timer", Placement::Centered({300, 44}, {0, -20}), "", 36, Color::White(), true));
  wheel->timeTillNextSpin = countdown;
  engine::Button* reroll = MenuButton(*context, "WheelReroll", Placement::Centered({300, 70}, {0, 10}),
                                      "button_secondary", "Wheel_Reroll", "New prizes", 26);
  pw::AddImage(reroll->gameObject(), "Coin", Placement::Centered({30, 30}, {-70, -40}), "icon_coin")->raycastTarget =
      false;
  wheel->refreshText = pw::AddLabel(reroll->gameObject(), "Price", Placement::Centered({120, 30}, {10, -40}), "", 22,
                                    Color::White(), true);
  engine::Button* chances = MenuButton(*context, "WheelChances", Placement::Centered({300, 60}, {0, -100}),
                                       "button_secondary", "Wheel_Chances", "Chances", 24);
  engine::Button* close = MenuButton(*context, "WheelClose", Placement::Centered({300, 70}, {0, -200}),
                                     "button_secondary", "Wheel_Close", "Close", 28);
  engine::Button* noThanks = MenuButton(*context, "WheelNoThanks", Placement::Centered({300, 70}, {0, -200}),
                                        "button_secondary", "Wheel_NoThanks", "No, thanks", 28);
  wheel->spinButton = &spin->gameObject();
  wheel->spinAdButton = &spinAd->gameObject();
  wheel->closeButton = &close->gameObject();
  wheel->closeNoThanksButton = &noThanks->gameObject();
  // The notices hang on the root and not on the popup, so hiding the popup does not hide them.
  ModalWindowCtrl* poor = Notice(*root, "WheelNotEnoughCoins", "Shop_NotEnoughCoins", "Not enough coins.");
  wheel->notEnoughMoney = poor;
  video->noAdsAvailable = Notice(*root, "WheelNoVideo", "Shop_NoVideo", "No video is ready right now.");

  // The menu button's fill and light.
  GameObject& buttonGo = openButton.gameObject();
  auto* buttonAnimations = buttonGo.AddComponent<FortuneWheelButtonAnimations>();
  buttonAnimations->fortuneFill = RectOf(buttonGo.transform().Find("Icon")->gameObject());
  const Sweep sweep = ButtonSweep(buttonGo, "WheelLight");
  buttonAnimations->light = sweep.light;
  buttonAnimations->startPos = sweep.start;
  buttonAnimations->endPos = sweep.end;
  wheel->fortuneWheelButtonAnimations = buttonAnimations;

  // The handlers hold a handle by value, not the raw pointer: the opening button is the caller's
  // and may outlast the controller, and a click then does nothing.
  Handle<FortuneWheelController> held(wheel);
  openButton.onClick.Add([held] {
    if (held) held->ShowFortuneWheelPopUp();
  });
  spin->onClick.Add([held] {
    if (held) held->SpinWheel();
  });
  spinAd->onClick.Add([held] {
    if (held) held->SpinWheelForAd();
  });
  reroll->onClick.Add([held] {
    if (held) held->RefreshWheel();
  });
  chances->onClick.Add([held] {
    if (held) held->ShowHideDropChance();
  });
  for (engine::Button* b : {close, noThanks})
    b->onClick.Add([held] {
      if (held) held->HideFortuneWheelPopUp();
    });
}

// Builds the calendar's popup with one clipped row and hands HolidayEvent a function that makes a
// day's tile; no tile is made here. The event component is on the root, outside the panel, so
// hiding the panel does not deactivate it.
void BuildHolidayViews(engine::Runtime& runtime, GameObject& canvas, engine::Button& openButton) {
  const engine::DataTables tables(runtime.assetDir(), runtime.log());
  GameObject* root = pw::AddElement(canvas, "Holiday", Placement::Stretched());
  auto* holiday = root->AddComponent<HolidayEvent>(EventCalendar::Load(tables, runtime.log()));
  PopupParts parts = TitledPopup(*root, "HolidayPanel", {1100, 520}, "Holiday_Title", "Summer calendar");
  holiday->holidayEventFade = parts.fade;
  holiday->holidayEventPopUp = parts.panel;
  holiday->holidayEventButton = &openButton.gameObject();
  engine::Button* close = pw::AddButton(*parts.panel, "HolidayClose", FromTopRight({64, 64}, {-44, -42}), "icon_close", "");
  // The mask needs an image for its shape. This one has alpha 0 and showMaskGraphic off, so it
  // clips the row to 1020 by 300 without being seen, and with raycastTarget off it catches no
  // taps.
  engine::Image* area = pw::AddImage(*parts.panel, "HolidayDays", Placement::Centered({1020, 300}, {0, 0}), "white",
                                     Color(1, 1, 1, 0));
  area->gameObject().AddComponent<engine::Mask>()->showMaskGraphic = false;
  area->raycastTarget = false;
  // A tile of 150 and the spacing of 20 make a step of 170 per day, so 15 · 170 = 2550 is room for
  // fifteen days. The pivot is on the left edge; at x −80 the first tile's middle falls at −80 +
  // 75 = −5, nearly the middle of the area. A change of the tile's width or the spacing has to be
  // made here too.
  GameObject* row = pw::AddElement(area->gameObject(), "HolidayRow", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {15 * 170.f, 280}, {-80, 0}});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 20;
  layout->childAlignment = engine::TextAlign::MiddleLeft;
  holiday->daysHolder = RectOf(*row);
  // The row moves so that today's tile stands where this marker is: the middle of the area.
  holiday->daysScrollArea = RectOf(*pw::AddElement(area->gameObject(), "HolidayToday", Placement::Centered({1, 1})));
  // Builds one whole tile under the given parent and returns its component. It captures nothing
  // from this function, so it can still be called after the builder has returned.
  holiday->dayTemplate = [](GameObject& h) {
    engine::Image* card = pw::AddImage(h, "HolidayDay", Placement::Centered({150, 240}), "white_rounded", kCard);
    GameObject& go = card->gameObject();
    auto* tile = go.AddComponent<HolidayDailyReward>();
    tile->body = card;
    engine::Image* glow = pw::AddImage(go, "Light", Placement::Centered({190, 280}), "select_slot_selected",
                                       Color(1, 0.8f, 0.2f, 1));
    tile->light = glow;
    tile->dayText = Centred(pw::AddLabel(go, "DayText", Placement::Centered({140, 40}, {0, 90}), "", 24, kInk, true));
    pw::AddImage(go, "Coin", Placement::Centered({80, 80}, {0, 10}), "icon_coin");
    tile->rewardText = Centred(pw::AddLabel(go, "RewardText", Placement::Centered({140, 44}, {0, -75}), "", 28, kInk, true));
    tile->fade = &pw::AddImage(go, "Fade", Placement::Stretched(), "white_rounded", kDimCard)->gameObject();
    tile->checkMark = &pw::AddImage(go, "Check", Placement::Centered({90, 90}, {0, 10}), "icon_check")->gameObject();
    engine::Image* cross = pw::AddImage(go, "Cross", Placement::Centered({80, 80}, {0, 10}), "icon_close",
                                        Color(0.85f, 0.25f, 0.25f, 1));
    tile->crossMark = &cross->gameObject();
    // An entry for each of these statuses, all with the same sprite, so the body looks the same
    // whichever is looked up; fade, tick and cross are what can tell the days apart.
    for (auto s : {HolidayEvent::DailyRewardStatus::closed, HolidayEvent::DailyRewardStatus::opend,
                   HolidayEvent::DailyRewardStatus::collected, HolidayEvent::DailyRewardStatus::missed})
      tile->bodySprites.push_back({s, "white_rounded"});
    SeeThrough(go);
    return tile;
  };
  engine::Button* collect = MenuButton(*parts.panel, "HolidayCollect", Placement::Centered({260, 72}, {0, -200}),
                                       "button", "Holiday_Collect", "Collect", 30);
  collect->gameObject().AddComponent<engine::CanvasGroup>();
  holiday->collectButton = collect;
  Handle<HolidayEvent> held(holiday);
  openButton.onClick.Add([held] {
    if (held) held->ShowHolidayEventPopUp();
  });
  close->onClick.Add([held] {
    if (held) held->HideHolidayEventPopUp();
  });
  collect->onClick.Add([held] {
    if (held) held->ClaimReward();
  });
}

// Builds three layers under one root: the popup with wins and boxes, the opening of the gift box,
// and the gift's contents. The last two start inactive, and the event component gets their objects
// and their animations. The wheel and the holiday calendar load tables here; this one reads the
// calendar held by the stats handler, so the boxes' win counts and the gift come from there.
void BuildBirthdayViews(engine::Runtime& runtime, GameObject& canvas, engine::Button& openButton) {
  const EventCalendar& calendar = BirthdayEventStatsHandler::Instance(runtime).calendar();
  GameObject* root = pw::AddElement(canvas, "Birthday", Placement::Stretched());
  auto* event = root->AddComponent<BirthdayEvent>();
  event->birthdayPopUpButton = &openButton.gameObject();
  // The gift show dims the menu deeply (to 0.85), so the plain quad, not the popups' translucent dim.
  engine::Image* fade = pw::AddImage(*root, "BirthdayFade", Placement::Stretched(), "white", Color(0.02f, 0.05f, 0.12f, 0));
  fade->gameObject().SetActive(false);
  event->birthdayFade = &fade->gameObject();

  // The popup: wins, bar, boxes, the reward row and its claim button.
  PopupParts parts = MakePopup(*root, "BirthdayPanel", {1000, 560});
  event->birthdayPopUp = parts.panel;
  GameObject& panel = *parts.panel;
  pw::AddImage(panel, "Header", FromTop({1000, 84}, {0, -42}), "popup_header", kFestive);
  LocalisedLabel(panel, "Title", FromTop({700, 84}, {0, -42}), "Birthday_Title", "Birthday party!", 38,
                 Color::White(), true);
  engine::Button* close = pw::AddButton(panel, "BirthdayClose", FromTopRight({64, 64}, {-44, -42}), "icon_close", "");
  LocalisedLabel(panel, "WinsLabel", Placement::Centered({700, 40}, {0, 170}), "Birthday_Wins",
                 "Win battles to open the boxes", 26, kInk, true);
  engine::Image* bar = pw::AddImage(panel, "BirthdayBar", Placement::Centered({760, 30}, {0, 120}), "progress_bar",
                                    Color(0.78f, 0.85f, 0.92f, 1));
  event->progressBarBody = RectOf(bar->gameObject());
  // Anchored along the bar's left edge with the pivot there and a width of 0: the bar starts
  // empty, grows to the right when the width is raised, and keeps the bar's height by itself.
  engine::Image* fill =
      pw::AddImage(bar->gameObject(), "Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, "progress_fill");
  event->progressBarFill = RectOf(fill->gameObject());
  event->fullBar_sprite = "progress_fill";
  event->cutBar_sprite = "progress_fill";
  event->winAmount = Centred(pw::AddLabel(bar->gameObject(), "Wins", Placement::Stretched(), "", 22, kInk, true));
  for (int i = 0; i < BirthdayEventStatsHandler::rewardBoxAmount; ++i) {
    // The bar is 760 wide, and a fifth of it is 152. Box 0 at −304 is under the middle of the
    // first fifth (−380 + 76), box 2 at 0, box 4 at 304. The row is centred for five boxes;
    // another count needs other numbers.
    const float x = -304.f + 152.f * static_cast<float>(i);
    GameObject* slot = pw::AddElement(panel, "Box" + std::to_string(i + 1), Placement::Centered({130, 130}, {x, 30}));
    auto* box = slot->AddComponent<BirthdayEventRewardBox>();
    box->light = pw::AddImage(*slot, "Light", Placement::Centered({150, 150}), "explosion_star", kLight);
    box->boxImage = pw::AddImage(*slot, "Image", Placement::Centered({81, 82}, {0, 6.5f}), "white_rounded", kFestive);
    // A calendar with fewer boxes than rewardBoxAmount gives the surplus ones a 0 instead of
    // reading past the end.
    const int wins = i < static_cast<int>(calendar.birthday.boxes.size()) ? calendar.birthday.boxes[i].winAmount : 0;
    box->boxText = Centred(pw::AddLabel(*slot, "Text", Placement::Centered({120, 30}, {0, -52}),
                                        std::to_string(wins), 24, kInk, true));
    box->claimBox_sprite = "white_rounded";
    box->closedBox_sprite = "white_rounded";
    SeeThrough(*slot);
    event->birthdayEventRewardBox.emplace_back(box);
  }
  GameObject* holder = pw::AddElement(panel, "BirthdayRewards", Placement::Centered({900, 90}, {0, -90}));
  event->rewardHolder = holder;
  auto* rowLayout = holder->AddComponent<engine::HorizontalLayoutGroup>();
  rowLayout->childAlignment = engine::TextAlign::MiddleCenter;
  event->birthdayRewardHorizontalGroup = rowLayout;
  for (const char* id : kItems) {
    GameObject* itemGo = pw::AddElement(*holder, std::string("Reward_") + id, Placement::Centered({90, 80}));
    auto* item = itemGo->AddComponent<BirthdayRewardItem>();
    item->itemType = id;
    pw::AddImage(*itemGo, "Icon", Placement::Centered({50, 50}, {0, 12}), ItemSprite(id));
    item->itemAmount = Centred(pw::AddLabel(*itemGo, "Amount", Placement::Centered({90, 28}, {0, -28}), "", 22, kInk, true));
    itemGo->SetActive(false);
    event->birthdayRewardItem.emplace_back(item);
  }
  SeeThrough(*holder);
  engine::Button* claim = MenuButton(panel, "BirthdayClaim", Placement::Centered({260, 72}, {0, -210}), "button",
                                     "Claim_Claim", "Claim", 30);
  claim->gameObject().SetActive(false);
  event->claimRewardButton = &claim->gameObject();
  engine::Image* particles = pw::AddImage(panel, "Confetti", Placement::Centered({60, 60}, {420, 170}), "icon_star");
  particles->gameObject().SetActive(false);
  event->birthdayParticles = &particles->gameObject();

  // The gift show, first stage: the box opening. Bunting drops in along the top edge, the gift box
  // rises to the middle with its balloons, the balloons fly off, and the lid lifts over a soft glow.
  GameObject* opening = pw::AddElement(*root, "BirthdayBoxOpening", Placement::Stretched());
  opening->SetActive(false);
  event->birthdayAnimation = opening;
  auto* boxShow = opening->AddComponent<BirthdayEventAnimation>();
  const Color kPennants[] = {kFestive, {1, 0.8f, 0.3f, 1}, {0.4f, 0.75f, 0.95f, 1}, {0.5f, 0.85f, 0.5f, 1}};
  // anchorX serves as anchor and as pivot: 0 fixes the left end of the row to the screen's left
  // edge, 1 the right end to the right edge. At y 140 with the pivot on top, a row 90 high ends 50
  // units above the screen.
  auto bunting = [&](const char* name, float anchorX) {
    // Starts above the screen; its rest place is the top edge (anchored y 0).
    GameObject* row = pw::AddElement(*opening, name, {{anchorX, 1}, {anchorX, 1}, {anchorX, 1}, {640, 90}, {0, 140}});
    pw::AddImage(*row, "String", Placement::Centered({640, 3}, {0, 37}), "white", Color(0.95f, 0.95f, 1, 0.8f));
    // Seven pennants 90 apart run from −270 to 270 on the 640-long string. The right row starts
    // two colours further on, so the two rows do not begin alike.
    for (int i = 0; i < 7; ++i)
      pw::AddImage(*row, "Pennant" + std::to_string(i), Placement::Centered({62, 70}, {-270.f + 90.f * i, 2}),
                   "pennant", kPennants[(i + (anchorX > 0.5f ? 2 : 0)) % 4]);
    return RectOf(*row);
  };
  boxShow->flagLeft = bunting("FlagLeft", 0);
  boxShow->flagRight = bunting("FlagRight", 1);
  // Confetti under the bunting, shown as each row lands.
  GameObject* confetti = pw::AddElement(*opening, "Confetti", Placement::Stretched());
  for (int i = 0; i < 18; ++i) {
    // A scatter without random numbers, so the picture is the same each time. x goes from −590 to
    // 583; 7i mod 4 runs 0, 3, 2, 1, which gives heights 230, 95, 140 and 185 in turn.
    const float x = -590.f + 69.f * static_cast<float>(i), y = 230.f - 45.f * static_cast<float>((i * 7) % 4);
    engine::Image* piece = pw::AddImage(*confetti, "Piece" + std::to_string(i), Placement::Centered({12, 20}, {x, y}),
                                        "white_rounded", kPennants[i % 4]);
    piece->transform().SetLocalEulerAngles({0, 0, static_cast<float>((i * 47) % 90) - 45});
  }
  confetti->SetActive(false);
  boxShow->particles = confetti;
  // The box rests a little above the middle of the screen and starts below its bottom edge.
  GameObject* box = pw::AddElement(*opening, "GiftBox", Placement::Centered({260, 240}, {0, -620}));
  // Behind the box, softened by their holder: the rays and the glow where the lid opens.
  GameObject* glow = pw::AddElement(*box, "Glow", Placement::Centered({1, 1}, {0, 60}));
  // The group's alpha multiplies that of the images below it: rays brought to full alpha show at
  // 0.6. The images themselves start at 0, so nothing glows until they are raised.
  glow->AddComponent<engine::CanvasGroup>()->alpha = 0.6f;
  engine::Image* rays = pw::AddImage(*glow, "GodRays", Placement::Centered({520, 520}), "light_rays",
                                     Color(1, 0.95f, 0.7f, 0));
  // In the box's coordinates this is y 60 − 20 = 40, just the upper edge of the body (−40 + 80),
  // where the lid comes off.
  engine::Image* tops = pw::AddImage(*glow, "TopLights", Placement::Centered({210, 70}, {0, -20}), "white_disc",
                                     Color(1, 0.95f, 0.6f, 0));
  boxShow->godRays = rays;
  boxShow->topLights = tops;
  // The balloons, tied to the lid's knot, go up with the box.
  engine::Image* knot = pw::AddImage(*box, "BalloonKnot", Placement::Centered({18, 18}, {0, 104}), "white_disc",
                                     Color(0.95f, 0.95f, 1, 1));
  boxShow->ballonsRows = knot;
  const Color balloonColours[] = {{0.95f, 0.4f, 0.5f, 1}, {0.4f, 0.75f, 0.95f, 1}, {1, 0.8f, 0.3f, 1}, {0.5f, 0.85f, 0.5f, 1}};
  const Vec2 balloonAt[] = {{-95, 205}, {-32, 240}, {32, 232}, {95, 200}};
  for (int i = 0; i < 4; ++i) {
    GameObject* balloon = pw::AddElement(*box, "Balloon" + std::to_string(i), Placement::Centered({60, 76}, balloonAt[i]));
    // The string runs from the balloon's bottom back down to the knot.
    const Vec2 from{0, -38}, to{-balloonAt[i].x, 104 - balloonAt[i].y};
    // For balloon 1 at (−32, 240) the knot is at (32, −136) seen from the balloon, and the string
    // starts at (0, −38): the length is hypot(32, 98) ≈ 103 and its middle (16, −87).
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    engine::Image* string = pw::AddImage(*balloon, "String", Placement::Centered({2, length}, {(from.x + to.x) / 2, (from.y + to.y) / 2}),
                                         "white", Color(0.95f, 0.95f, 1, 0.8f));
    // The string is a thin upright quad, so its angle is measured from the vertical, hence x
    // before y in atan2 and the minus sign; 57.2958 turns radians into degrees. Balloon 1 gets
    // atan2(32, 98) ≈ 18 degrees, leaning left towards its top.
    string->transform().SetLocalEulerAngles({0, 0, std::atan2(-(from.x - to.x), from.y - to.y) * 57.2958f});
    pw::AddImage(*balloon, "Body", Placement::Stretched(), "white_disc", balloonColours[i]);
    pw::AddImage(*balloon, "Shine", Placement::Centered({12, 18}, {-13, 14}), "white_disc", Color(1, 1, 1, 0.6f));
    // The points hang on the stage and not on the box, so they keep still while it moves: x −540,
    // −180, 180 and 540 at height 520. Balloon i and point i share an index, so the two lists must
    // grow together.
    GameObject* point = pw::AddElement(*opening, "BalloonPoint" + std::to_string(i),
                                       Placement::Centered({1, 1}, {-540.f + 360.f * static_cast<float>(i), 520}));
    boxShow->ballonsToAnimate.emplace_back(RectOf(*balloon));
    boxShow->ballonPoints.emplace_back(RectOf(*point));
  }
  const Color kRibbon{1, 0.85f, 0.3f, 1};
  pw::AddImage(*box, "Body", Placement::Centered({220, 160}, {0, -40}), "white_rounded", kFestive);
  pw::AddImage(*box, "Ribbon", Placement::Centered({36, 160}, {0, -40}), "white", kRibbon);
  pw::AddImage(*box, "Band", Placement::Centered({220, 26}, {0, -40}), "white", kRibbon);
  // Ribbon and bow are children of the lid and lift with it. The lid spans y 33 to 91 and overlaps
  // the body, which ends at 40, by 7 units, so no gap shows while it is shut.
  engine::Image* lid = pw::AddImage(*box, "Lid", Placement::Centered({250, 58}, {0, 62}), "white_rounded",
                                    Color(0.82f, 0.24f, 0.34f, 1));
  pw::AddImage(lid->gameObject(), "Ribbon", Placement::Centered({36, 58}), "white", kRibbon);
  pw::AddImage(lid->gameObject(), "BowLeft", Placement::Centered({46, 36}, {-24, 38}), "white_disc", kRibbon);
  pw::AddImage(lid->gameObject(), "BowRight", Placement::Centered({46, 36}, {24, 38}), "white_disc", kRibbon);
  boxShow->box = RectOf(*box);
  boxShow->boTopPart = RectOf(lid->gameObject());
  engine::Image* blink = pw::AddImage(*opening, "Blink", Placement::Centered({60, 60}, {0, 50}), "white_disc",
                                      Color(1, 1, 1, 0));
  blink->gameObject().SetActive(false);
  boxShow->blink = &blink->gameObject();
  SeeThrough(*opening);
  // Made after SeeThrough has gone over the stage, so that call does not find the button among the
  // children; keep this order, as with the claim button of the gift stage.
  engine::Button* open = MenuButton(*opening, "BirthdayOpenBox", Placement::Centered({260, 76}, {0, -250}), "button",
                                    "Birthday_Open", "Open", 32);
  open->gameObject().SetActive(false);
  boxShow->collectButon = &open->gameObject();
  event->birthdayEventAnimation = boxShow;

  // Second stage: the gift's contents and their claim.
  GameObject* gift = pw::AddElement(*root, "BirthdayGift", Placement::Stretched());
  gift->SetActive(false);
  event->birthdayReward = gift;
  LocalisedLabel(*gift, "Title", FromTop({800, 80}, {0, -90}), "Birthday_Gift", "A birthday gift for you!", 44,
                 Color::White(), true);
  engine::Image* giftLight = pw::AddImage(*gift, "GiftLight", FromTop({380, 380}, {0, -280}), "explosion_star", kLight);
  giftLight->gameObject().SetActive(false);
  GameObject* iconHolder = pw::AddElement(*gift, "GiftIcon", FromTop({200, 200}, {0, -280}));
  // The opened box, small, as the gift's icon.
  pw::AddImage(*iconHolder, "Box", Placement::Centered({150, 110}, {0, -30}), "white_rounded", kFestive);
  pw::AddImage(*iconHolder, "Ribbon", Placement::Centered({26, 110}, {0, -30}), "white", Color(1, 0.85f, 0.3f, 1));
  pw::AddImage(*iconHolder, "Lid", Placement::Centered({170, 40}, {0, 45}), "white_rounded", Color(0.82f, 0.24f, 0.34f, 1));
  pw::AddImage(*iconHolder, "LidRibbon", Placement::Centered({26, 40}, {0, 45}), "white", Color(1, 0.85f, 0.3f, 1));
  std::vector<Handle<GameObject>> rows;
  for (int type = 1; type <= 7; ++type) {
    const bool money = type == 1;
    // Money stands alone and larger at (0, −40). The other six form two rows of three: types 2 to
    // 4 at x −260, 0 and 260 with y −120, types 5 to 7 at the same x with y −195.
    const Vec2 at = money ? Vec2{0, -40} : Vec2{-260.f + ((type - 2) % 3) * 260.f, type < 5 ? -120.f : -195.f};
    const Vec2 size = money ? Vec2{320, 70} : Vec2{220, 64};
    engine::Image* row = pw::AddImage(*gift, "GiftRow" + std::to_string(type), Placement::Centered(size, at), "button",
                                      money ? Color(1, 0.82f, 0.25f, 1) : kCard);
    row->gameObject().AddComponent<engine::CanvasGroup>();
    auto* rowItem = row->gameObject().AddComponent<PurchaseAnimationBundleItem>();
    // The cast relies on BundleItemType having the values 1 to 7 in the order of kItems, as the
    // icon below is picked by the same number.
    rowItem->bundleItemType = static_cast<PurchaseAnimationBundleItem::BundleItemType>(type);
    pw::AddImage(row->gameObject(), "Icon", Placement::Centered({48, 48}, {-size.x / 2 + 34, 0}), ItemSprite(kItems[type - 1]));
    rowItem->bundleItemAmountText =
        pw::AddLabel(row->gameObject(), "Amount", Placement::Centered({size.x - 70, 56}, {30, 0}), "", 34, kInk, true);
    row->gameObject().SetActive(false);
    rows.emplace_back(&row->gameObject());
  }
  SeeThrough(*gift);
  engine::Button* claimGift = MenuButton(*gift, "BirthdayGiftClaim", Placement::Centered({260, 76}, {0, -285}), "button",
                                         "Claim_Claim", "Claim", 32);
  claimGift->gameObject().SetActive(false);
  // Made after its views, so it takes their rest positions when it wakes.
  GameObject* giftShow = pw::AddElement(*gift, "GiftShow", Placement::Stretched());
  auto* giftAnimation = giftShow->AddComponent<BirthdayRewardAnimation>(calendar.birthday.gift);
  giftAnimation->bundleItems = rows;
  giftAnimation->claimButton = &claimGift->gameObject();
  giftAnimation->light = RectOf(giftLight->gameObject());
  giftAnimation->bundleIconHolder = RectOf(*iconHolder);
  event->birthdayRewardAnimation = giftAnimation;

  // One handle for each component with handlers. The popup's buttons go to the event; the buttons
  // of the two stages go straight to that stage's animation.
  Handle<BirthdayEvent> held(event);
  Handle<BirthdayEventAnimation> heldShow(boxShow);
  Handle<BirthdayRewardAnimation> heldGift(giftAnimation);
  openButton.onClick.Add([held] {
    if (held) held->ShowBirthdayEventPopUp();
  });
  close->onClick.Add([held] {
    if (held) held->HideBirthdayEventPopUp();
  });
  claim->onClick.Add([held] {
    if (held) held->ClaimBirthdayReward();
  });
  open->onClick.Add([heldShow] {
    if (heldShow) heldShow->BirthdayBoxClaimedAnimation();
  });
  claimGift->onClick.Add([heldGift] {
    if (heldGift) heldGift->CloseBirthdayRewardAnimation();
  });
}

}  // namespace scenes::meta_views
