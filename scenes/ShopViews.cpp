// The shop and claim popups of the main menu.
#include "scenes/ShopViews.h"

#include <string>
#include <vector>

#include "economy/rewards/CoinsFlyAnimation.h"
#include "economy/rewards/PurchaseAnimation.h"
#include "shell/ui/NavigationArrowsController.h"
#include "economy/shop/ShopBigElement.h"
#include "economy/shop/ShopBundleItem.h"
#include "economy/shop/ShopCategoryController.h"
#include "economy/shop/ShopCategoryElement.h"
#include "economy/shop/ShopElement.h"
#include "economy/shop/ShopHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/MenuWidgets.h"
#include "scenes/ResultViews.h"
#include "shell/ui/PopupWindows.h"

namespace scenes {

namespace {

namespace pw = platform::placeholder_widgets;
using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Vec2;

// Builds the shop and the claim popups as two separate canvases and wires their objects into the
// components that run them. BuildShopViews makes the shop first, then the claims, and returns
// pointers to both controlling components. The builders create objects, fill in the components'
// public fields and attach click callbacks; prices, amounts and the showing of hidden parts are
// left to the components. Callbacks hold a Handle and test it before use, so a click after the
// component is gone does nothing. The two canvases share no objects, but both take the coin's
// place from kCounterCoin.
const Color kInk{0.11f, 0.16f, 0.25f, 1};
const Color kCard{0.93f, 0.97f, 1, 1};
const Color kGold{1, 0.82f, 0.25f, 1};
const Color kPlate{0.2f, 0.45f, 0.75f, 1};
const Color kLight{1, 0.93f, 0.55f, 0.6f};
// Indexed by bundle number, 0 to 2, both for the shop tiles and for the claim icons, so a further
// bundle needs another entry here.
const Color kBundleColours[] = {{0.85f, 0.55f, 0.2f, 1}, {0.45f, 0.27f, 0.15f, 1}, {0.98f, 0.9f, 0.65f, 1}};
const Color kChestColour{0.75f, 0.5f, 0.25f, 1};

constexpr int kShopSortingOrder = 30;   // above the menu, below the coin flight (40)
constexpr int kClaimSortingOrder = 50;  // above the coin flight: a claim's own coins fly over the shop
constexpr Vec2 kPanelSize{1140, 600};
constexpr float kPanelY = -25;  // a little low, clear of the coin counter
constexpr Vec2 kViewSize{1000, 380};
constexpr float kViewY = -80;
// The difference between this and the view's width is how far the list can travel. The rightmost
// tiles end at x = 1440 (the third bundle is centred at 1220 and is 440 wide), so the content has
// to reach that far for them to scroll fully into view.
constexpr float kContentWidth = kViewSize.x - ShopCategoryController::kScrollWidth;
// The coin counter, from the upper right corner: its coin sits where every burst lands.
constexpr Vec2 kCounterCoin{-390, -42};

// The position is that of the element's own centre, measured from the parent's top right corner,
// so negative x goes left and negative y goes down. The 64 wide close button at x = -44 thus ends
// 12 short of the right edge.
Placement FromTopRight(Vec2 size, Vec2 position) { return {{1, 1}, {1, 1}, {0.5f, 0.5f}, size, position}; }
Placement FromTop(Vec2 size, Vec2 position) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, size, position}; }
// Inside the list: x from its left edge, y from its middle.
Placement InList(Vec2 size, float x, float y = 0) { return {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, size, {x, y}}; }

void SeeThrough(GameObject& go) {
  // Clears the flag on graphics that exist at the time of the call; anything added later keeps its
  // own setting. Callers therefore switch a button's image back on afterwards, or create the
  // button after this has run.
  for (auto* g : go.GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
}

const char* WeaponSprite(ShopElementType type) {
  switch (type) {
    case ShopElementType::BuyBomb1:
      return "weapon_icon_plus";
    case ShopElementType::BuyBomb2:
      return "weapon_icon_x";
    case ShopElementType::BuyBomb3:
      return "weapon_icon_square";
    case ShopElementType::BuyRadar:
      return "weapon_icon_radar";
    case ShopElementType::BuyBombHor:
      return "weapon_icon_row";
    case ShopElementType::BuyBombVert:
      return "weapon_icon_column";
    default:
      // Types that are not weapons, such as coin packs and the video offer, fall through to the
      // coin.
      return "icon_coin";
  }
}

const char* RowSprite(int rowType) {
  // Row types are 1 for money and 2 to 7 for the weapons, in the same order as the cases of
  // WeaponSprite. Slot 0 only fills the gap, and the bound of 8 in the next statement has to
  // follow the length of this array.
  static const char* sprites[] = {"white", "icon_coin", "weapon_icon_plus", "weapon_icon_x", "weapon_icon_square",
                                  "weapon_icon_radar", "weapon_icon_row", "weapon_icon_column"};
  return rowType >= 0 && rowType < 8 ? sprites[rowType] : "white";
}

// A modal window with a line of text and an OK button.
ModalWindowCtrl* MakeNotice(GameObject& root, const std::string& name, const char* textId, const char* fallback) {
  // The holder fills the parent and carries the window component, while the fade and the panel
  // under it come from MakePopup. The name prefixes the panel and the button, which keeps the
  // names of several notices under one root apart.
  GameObject* holder = pw::AddElement(root, name, Placement::Stretched());
  PopupParts parts = MakePopup(*holder, name + "Panel", {600, 300});
  auto* window = holder->AddComponent<ModalWindowCtrl>();
  window->fade = parts.fade;
  window->popUp = parts.panel;
  LocalisedLabel(*parts.panel, "Text", Placement::Centered({540, 120}, {0, 50}), textId, fallback, 30, kInk);
  engine::Button* ok =
      MenuButton(*parts.panel, name + "Ok", Placement::Centered({180, 64}, {0, -80}), "button", "Shop_Ok", "OK", 26);
  Handle<ModalWindowCtrl> held(window);
  ok->onClick.Add([held] {
    if (held) held->HideModalWindow();
  });
  return window;
}

// A small tile: card, icon, "xN", and the button with the price.
ShopElement* MakeTile(GameObject& parent, const std::string& name, ShopElementType type, const Placement& placement,
                      const char* iconSprite, bool coinPrice) {
  engine::Image* card = pw::AddImage(parent, name, placement, "white_rounded", kCard);
  GameObject& go = card->gameObject();
  auto* tile = go.AddComponent<ShopElement>();
  tile->elementType = type;
  // The parts are placed from the tile's own size, so one builder serves several formats. For a
  // 220 by 320 weapon tile the icon sits 70 above the middle, and the button is 180 wide and 112
  // below it.
  const Vec2 size = placement.size;
  tile->elementIcon = pw::AddImage(go, "Icon", Placement::Centered({110, 110}, {0, size.y / 2 - 90}), iconSprite);
  tile->elementAmountText =
      pw::AddLabel(go, "Amount", Placement::Centered({size.x - 20, 50}, {0, -20}), "", 34, kInk, true);
  tile->elementAmountText->alignment = engine::TextAlign::MiddleCenter;
  engine::Button* button =
      pw::AddButton(go, "Buy", Placement::Centered({size.x - 40, 62}, {0, -size.y / 2 + 48}), "button", "", 26);
  // Relies on AddButton naming its text child "Label"; the result of Find is used without a check,
  // so renaming that child breaks the tiles. The label starts empty and is handed to the tile as
  // its price text.
  engine::Text* price = button->gameObject().transform().Find("Label")->gameObject().GetComponent<engine::Text>();
  if (coinPrice) {
    pw::AddImage(button->gameObject(), "Coin", Placement::Centered({32, 32}, {-size.x / 2 + 60, 0}), "icon_coin");
  }
  tile->elementPriceText = price;
  tile->elementButton = button;
  // The button keeps a handle rather than the raw pointer, as its callback may run after the tile
  // component has been destroyed.
  Handle<ShopElement> held(tile);
  button->onClick.Add([held] {
    if (held) held->ButtonPressed();
  });
  return tile;
}

// A bundle tile: title, badge, icon, one row per item kind and the price button.
ShopBigElement* MakeBundleTile(GameObject& parent, int index, float x) {
  // Index 0 gives "Bundle1", which is the object's name, the fallback title and the tail of the
  // text id "Shop_Bundle1". Names count from one, whereas the element type two statements on is
  // cast from the index counting from zero.
  const std::string name = "Bundle" + std::to_string(index + 1);
  engine::Image* card = pw::AddImage(parent, name, InList({440, 370}, x), "white_rounded", kCard);
  GameObject& go = card->gameObject();
  auto* tile = go.AddComponent<ShopBigElement>();
  tile->elementType = static_cast<ShopBigElement::ElementType>(index);
  LocalisedLabel(go, "Title", Placement::Centered({330, 44}, {-45, 155}), "Shop_" + name, name, 26, kInk, true);
  engine::Image* icon = pw::AddImage(go, "Icon", Placement::Centered({96, 96}, {-140, 85}), "icon_star",
                                     kBundleColours[index]);
  tile->elementIcon = icon;
  GameObject* badge = &pw::AddImage(go, "Badge", Placement::Centered({96, 60}, {150, 150}), "badge")->gameObject();
  pw::AddLabel(*badge, "Text", Placement::Stretched(), "", 26, Color::White(), true)->alignment =
      engine::TextAlign::MiddleCenter;
  badge->SetActive(false);
  // The three badge entries point at the same object, so whichever bundle type is looked up leads
  // to this tile's one badge.
  for (int i = 0; i < 3; ++i)
    tile->itemsBadges.push_back({static_cast<ShopBigElement::ElementType>(i), badge});
  // The money row at the top right of the icon, the six weapons in two rows of three.
  for (int type = 1; type <= 7; ++type) {
    // Weapons fill the grid by column (type - 2) % 3, and types below 5 take the upper line. Type
    // 4 lands at x = -135 + 2 * 135 = 135, y = 10, and type 5 starts the lower line at x = -135, y
    // = -55.
    const Vec2 at = type == 1 ? Vec2{40, 85} : Vec2{-135.f + ((type - 2) % 3) * 135.f, type < 5 ? 10.f : -55.f};
    const Vec2 size = type == 1 ? Vec2{220, 56} : Vec2{130, 56};
    GameObject* row = pw::AddElement(go, "Row" + std::to_string(type), Placement::Centered(size, at));
    auto* item = row->AddComponent<ShopBundleItem>();
    // The loop number is cast straight to the enum and also picks the icon through RowSprite, so
    // the enum's values 1 to 7 must keep the order money, then weapons.
    item->bundleItemType = static_cast<ShopBundleItem::BundleItemType>(type);
    pw::AddImage(*row, "Icon", Placement::Centered({44, 44}, {-size.x / 2 + 26, 0}), RowSprite(type));
    item->bundleItemAmount =
        pw::AddLabel(*row, "Amount", Placement::Centered({size.x - 52, 50}, {26, 0}), "", 26, kInk, true);
    // Rows start hidden, because a bundle need not contain every kind of item; the tile holds the
    // row components through elementItemsAmount.
    row->SetActive(false);
    tile->elementItemsAmount.emplace_back(item);
  }
  engine::Button* button = pw::AddButton(go, "Buy", Placement::Centered({300, 64}, {0, -140}), "button", "", 28);
  tile->elementPriceText = button->gameObject().transform().Find("Label")->gameObject().GetComponent<engine::Text>();
  // Order matters here: this also clears the button's image, which the next statement turns back
  // on. Afterwards the button is the one part of the tile that takes taps, and its label does not
  // get in the way.
  SeeThrough(go);
  button->gameObject().GetComponent<engine::Image>()->raycastTarget = true;
  Handle<ShopBigElement> held(tile);
  button->onClick.Add([held] {
    if (held) held->ButtonPressed();
  });
  return tile;
}

// One category button: the selection mark behind a button with the category's name.
GameObject* MakeCategory(GameObject& parent, const std::string& name, ShopCategoryElement::Category category,
                         float x, const char* textId, const char* fallback) {
  engine::Image* mark =
      pw::AddImage(parent, name, FromTop({270, 84}, {x, -130}), "select_slot_selected", Color::White());
  // The mark is larger than the button by 10 at each side and 9 above and below. With this flag
  // off, the rim does not take taps; the button inside does.
  mark->raycastTarget = false;
  GameObject& go = mark->gameObject();
  auto* element = go.AddComponent<ShopCategoryElement>();
  element->shopCategory = category;
  engine::Button* button =
      MenuButton(go, name + "Button", Placement::Centered({250, 66}), "button_secondary", textId, fallback, 28);
  Handle<ShopCategoryElement> held(element);
  button->onClick.Add([held] {
    if (held) held->ButtonPressed();
  });
  // Returns the object that holds both the mark and the ShopCategoryElement, not the button, which
  // is its child.
  return &go;
}

// Wires one ShopHandler and one ShopCategoryController on the same root. The handler gets the
// popup, header, coin counter and notices; the category controller gets the tile groups, category
// buttons and arrows. Both point at the same scrolling content.
void BuildShop(engine::Runtime& runtime, engine::Button& openButton, ShopViews& views) {
  GameObject* canvas = MakeCanvasObject(runtime, "ShopCanvas", kShopSortingOrder);
  GameObject* root = pw::AddElement(*canvas, "Shop", Placement::Stretched());
  auto* shop = root->AddComponent<ShopHandler>();
  views.shop = shop;
  PopupParts popup = MakePopup(*root, "ShopPanel", kPanelSize);
  popup.panel->GetComponent<engine::RectTransform>()->SetAnchoredY(kPanelY);
  shop->shopFade = popup.fade;
  shop->shopPopUp = popup.panel;
  GameObject& panel = *popup.panel;

  // The header: the title between a spinning light and the coin bag.
  pw::AddImage(panel, "Header", FromTop({kPanelSize.x, 84}, {0, -42}), "popup_header");
  LocalisedLabel(panel, "Title", FromTop({600, 84}, {0, -42}), "Shop_Title", "Shop", 40, Color::White(), true);
  // The light and the bag share a centre and are kept as separate objects, so the handler can
  // animate one without the other.
  engine::Image* light = pw::AddImage(panel, "HeaderLight", FromTop({100, 100}, {-440, -42}), "explosion_star", kLight);
  engine::Image* bag = pw::AddImage(panel, "HeaderBag", FromTop({56, 56}, {-440, -42}), "icon_coin_rim");
  light->raycastTarget = bag->raycastTarget = false;
  shop->light = &light->gameObject();
  shop->bag = &bag->gameObject();
  engine::Button* close = pw::AddButton(panel, "ShopClose", FromTopRight({64, 64}, {-44, -42}), "icon_close", "");
  // This handle is copied into the callbacks of the close button, the coin counter and the button
  // that opens the shop.
  Handle<ShopHandler> held(shop);
  close->onClick.Add([held] {
    if (held) held->CloseShop();
  });

  // The list: a masked view whose content scrolls sideways.
  engine::Image* view = pw::AddImage(panel, "ShopDeals", Placement::Centered(kViewSize, {0, kViewY}), "white",
                                     Color(1, 1, 1, 0));
  // The mask uses the image's rectangle to cut off tiles outside the view; the image itself is
  // fully transparent and its drawing is turned off as well.
  view->gameObject().AddComponent<engine::Mask>()->showMaskGraphic = false;
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  view->gameObject().AddComponent<NavigationArrowsController>();
  // Anchor and pivot both lie at the left middle, so at x = 0 the content's left edge meets the
  // view's, and moving it left brings later tiles into sight.
  GameObject* content =
      pw::AddElement(view->gameObject(), "ShopDealsHolder",
                     {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {kContentWidth, kViewSize.y}, {0, 0}});
  content->AddComponent<engine::CanvasGroup>();
  auto* contentRect = content->GetComponent<engine::RectTransform>();
  // The scroll view, the shop handler and the category controller all refer to this one rectangle,
  // so a position set by one of them is seen by the others.
  scroll->content = contentRect;
  scroll->vertical = false;
  shop->shopDealsHolder = contentRect;

  auto* categories = root->AddComponent<ShopCategoryController>();
  categories->shopDealsHolder = contentRect;
  // Bundle tiles are centred at 230, 725 and 1220, leaving 55 between them. The weapon and coin
  // groups below occupy the same stretch of the content, so just one group can be on view at a
  // time; nothing is switched off here, and the controller receives each group separately for that
  // purpose.
  for (int i = 0; i < 3; ++i) {
    ShopBigElement* tile = MakeBundleTile(*content, i, 230.f + i * 495.f);
    categories->shopBigElements.emplace_back(&tile->gameObject());
  }
  // A holder of their own lets the six weapon tiles be switched as one object, unlike the bundles,
  // which are passed on one by one. The tiles are centred from 115 to 1315 in steps of 240.
  GameObject* boosters = pw::AddElement(*content, "Boosters", Placement::Stretched());
  const ShopElementType weapons[] = {ShopElementType::BuyBomb1, ShopElementType::BuyBomb2,
                                     ShopElementType::BuyBomb3, ShopElementType::BuyRadar,
                                     ShopElementType::BuyBombHor, ShopElementType::BuyBombVert};
  for (int i = 0; i < 6; ++i)
    MakeTile(*boosters, "Weapon" + std::to_string(i + 1), weapons[i], InList({220, 320}, 115.f + i * 240.f),
             WeaponSprite(weapons[i]), true);
  GameObject* coins = pw::AddElement(*content, "Coins", Placement::Stretched());
  // The index is cast to ShopElementType, so the three coin packs have to remain the enum's values
  // 0 to 2.
  for (int i = 0; i < 3; ++i)
    MakeTile(*coins, "CoinPack" + std::to_string(i + 1), static_cast<ShopElementType>(i),
             InList({340, 320}, 175.f + i * 365.f), "icon_coin", false);
  // Stands to the right of the coin packs, which end at x = 1075, but is a child of the content
  // and not of the coin holder. The controller therefore gets it as an object of its own.
  ShopElement* video =
      MakeTile(*content, "WatchAd", ShopElementType::WatchAds, InList({320, 320}, 1280), "icon_play", false);
  LocalisedLabel(video->gameObject(), "Free", Placement::Centered({300, 40}, {0, 130}), "Shop_FreeCoins",
                 "Free coins", 24, kInk, true);
  engine::GameObject& watchButton = video->GetElementButton()->gameObject();
  engine::Text* watchLabel = watchButton.transform().Find("Label")->gameObject().GetComponent<engine::Text>();
  // Localise is given just the text id, so the English wording is put in place first.
  watchLabel->text = "Watch";
  Localise(watchLabel, "Shop_Watch");
  video->elementPriceText = {};  // the button says what it does, not a price
  // Has the same size and place as the watch button: 320 - 40 = 280 wide, 62 high and 112 below
  // the middle. It can take the button's place, and starts hidden so that the two do not overlap.
  engine::Text* countdown =
      pw::AddLabel(video->gameObject(), "Countdown", Placement::Centered({280, 62}, {0, -112}), "", 34, kPlate, true);
  countdown->alignment = engine::TextAlign::MiddleCenter;
  countdown->gameObject().SetActive(false);
  video->extraText = countdown;
  categories->boosters = boosters;
  categories->coins = coins;
  categories->watchAd = &video->gameObject();

  categories->bundlesObj = MakeCategory(panel, "CategoryBundles", ShopCategoryElement::Category::Bundles, -300,
                                        "Shop_Bundles", "Bundles");
  categories->boostersObj = MakeCategory(panel, "CategoryBoosters", ShopCategoryElement::Category::Boosters, 0,
                                         "Shop_Boosters", "Weapons");
  categories->coinsObj =
      MakeCategory(panel, "CategoryCoins", ShopCategoryElement::Category::Coins, 300, "Shop_Coins", "Coins");
  // The arrows stand in the margin between the view, which ends 500 from the middle, and the
  // panel's edge at 570. The right one is the same picture mirrored by a negative x scale, and
  // neither takes taps.
  engine::Image* left = pw::AddImage(panel, "ArrowLeft", Placement::Centered({48, 64}, {-545, kViewY}), "icon_back");
  engine::Image* right = pw::AddImage(panel, "ArrowRight", Placement::Centered({48, 64}, {545, kViewY}), "icon_back");
  right->transform().SetLocalScale({-1, 1, 1});
  left->raycastTarget = right->raycastTarget = false;
  left->gameObject().SetActive(false);
  right->gameObject().SetActive(false);
  categories->arrowLeft = &left->gameObject();
  categories->arrowRight = &right->gameObject();

  // The coin counter, shown while the shop is open.
  engine::Image* counter =
      pw::AddImage(*root, "ShopGold", FromTopRight({210, 60}, {kCounterCoin.x + 75, kCounterCoin.y}), "button",
                   Color(0.1f, 0.2f, 0.35f, 0.85f));
  // The plate is centred 75 to the right of kCounterCoin and the coin 75 to the left of the
  // plate's middle, which puts the coin exactly on that point. Change both offsets together.
  pw::AddImage(counter->gameObject(), "Coin", Placement::Centered({48, 48}, {-75, 0}), "icon_coin");
  shop->TotalGold = pw::AddLabel(counter->gameObject(), "Amount", Placement::Centered({140, 50}, {25, 0}), "0", 30,
                                 Color::White(), true);
  auto* counterButton = counter->gameObject().AddComponent<engine::Button>();
  counterButton->onClick.Add([held] {
    if (held) held->ClickGoldShowAnalytics();
  });
  // Hangs under the root rather than the panel, so it does not move with the popup and has to be
  // switched on and off by itself.
  counter->gameObject().SetActive(false);
  shop->gold = &counter->gameObject();

  // The handler gets a separate window for each reason a purchase or video can fail. They are
  // created after the shop's panel, under the same root.
  shop->bombPurchasePanel =
      MakeNotice(*root, "NotEnoughCoins", "Shop_NotEnoughCoins", "You have not got enough coins for this pack.");
  shop->internetConnectionPanel =
      MakeNotice(*root, "NoInternet", "Shop_NoInternet", "No internet connection. Try again later.");
  shop->noAdsAvailable =
      MakeNotice(*root, "NoVideo", "Shop_NoVideo", "No video is ready right now. Try again in a moment.");

  // The button is passed in from outside and does not belong to the shop's canvas, so it may
  // outlast the handler; hence the early return.
  openButton.onClick.Add([held] {
    if (!held) return;
    held->ClickIconShowAnalytics();
    held->ShowShop();
  });
}

}  // namespace

PurchaseAnimation* BuildClaimPopups(engine::Runtime& runtime) {
  EnsureCoinFlight(runtime);  // also registers the coin the bursts are made of
  GameObject* canvas = MakeCanvasObject(runtime, "ClaimCanvas", kClaimSortingOrder);
  GameObject* root = pw::AddElement(*canvas, "PurchaseAnimation", Placement::Stretched());
  auto* claims = root->AddComponent<PurchaseAnimation>();
  // Switches an object off and hands it back, so creating, hiding and storing it fit in one
  // expression.
  auto hidden = [](GameObject* go) {
    go->SetActive(false);
    return go;
  };
  claims->fadeHolder = hidden(&pw::AddImage(*root, "ClaimFade", Placement::Stretched(), "popup_dim",
                                            Color(0, 0, 0, 0.8f))->gameObject());
  LocalisedLabel(*claims->fadeHolder, "Title", FromTop({800, 80}, {0, -90}), "Claim_Title", "You got", 48,
                 Color::White(), true);

  // Coins.
  GameObject* coins = hidden(pw::AddElement(*root, "ClaimCoins", Placement::Stretched()));
  claims->coinsHolder = coins;
  engine::Image* coinsLight = pw::AddImage(*coins, "CoinsLight", Placement::Centered({420, 420}, {0, 40}),
                                           "explosion_star", kLight);
  claims->coinsLight = coinsLight->gameObject().GetComponent<engine::RectTransform>();
  // Switched off separately from its holder, so activating the holder does not by itself show the
  // light; the item and bundle lights below are treated alike.
  coinsLight->gameObject().SetActive(false);
  claims->coinsIcon =
      pw::AddImage(*coins, "CoinsIcon", Placement::Centered({170, 170}, {0, 40}), "icon_coin")
          ->gameObject()
          .GetComponent<engine::RectTransform>();
  engine::Image* bar =
      pw::AddImage(*coins, "CoinsAmount", Placement::Centered({320, 76}, {0, -120}), "button", kGold);
  bar->gameObject().AddComponent<engine::CanvasGroup>();
  claims->coinsAmountBar = bar->gameObject().GetComponent<engine::RectTransform>();
  claims->coinsAmountText = pw::AddLabel(bar->gameObject(), "Text", Placement::Stretched(), "", 40, kInk, true);
  claims->coinsAmountText->alignment = engine::TextAlign::MiddleCenter;
  claims->coinPref = CoinsFlyAnimation::kCoinPrefab;
  // An empty marker for where coins fly to, level with the shop's coin and 55 to its right. It
  // hangs under the canvas, not the root, so it is unaffected when the root is moved, scaled or
  // hidden.
  claims->coinsStatsBar = pw::AddElement(*canvas, "CoinsTarget", FromTopRight({10, 10}, {kCounterCoin.x + 55,
                                                                                         kCounterCoin.y}))
                              ->GetComponent<engine::RectTransform>();

  // One weapon pack.
  GameObject* single = hidden(pw::AddElement(*root, "ClaimItem", Placement::Stretched()));
  claims->singleItemHolder = single;
  engine::Image* itemLight =
      pw::AddImage(*single, "ItemLight", Placement::Centered({420, 420}, {0, 40}), "explosion_star", kLight);
  itemLight->gameObject().SetActive(false);
  claims->itemLight = itemLight->gameObject().GetComponent<engine::RectTransform>();
  engine::Image* item = pw::AddImage(*single, "Item", Placement::Centered({240, 260}, {0, 20}), "white_rounded", kCard);
  item->gameObject().AddComponent<engine::CanvasGroup>();
  claims->itemObj = item->gameObject().GetComponent<engine::RectTransform>();
  claims->icon = pw::AddImage(item->gameObject(), "Icon", Placement::Centered({140, 140}, {0, 35}), "weapon_icon_plus");
  claims->amountText =
      pw::AddLabel(item->gameObject(), "Amount", Placement::Centered({220, 60}, {0, -85}), "", 44, kInk, true);
  claims->amountText->alignment = engine::TextAlign::MiddleCenter;
  // Gives the popup a picture for each weapon type from the same function the shop tiles use, so
  // both show the same icon. Coin packs are not in the list, as coins have their own holder above.
  for (ShopElementType type : {ShopElementType::BuyBomb1, ShopElementType::BuyBomb2, ShopElementType::BuyBomb3,
                               ShopElementType::BuyRadar, ShopElementType::BuyBombHor, ShopElementType::BuyBombVert})
    claims->itemSprites.push_back({type, WeaponSprite(type)});

  // A bundle or the chest: the icon drops to its place under the title, the rows rise below it.
  GameObject* bundle = hidden(pw::AddElement(*root, "ClaimBundle", Placement::Stretched()));
  claims->bundleHolder = bundle;
  engine::Image* bundleLight =
      pw::AddImage(*bundle, "BundleLight", FromTop({380, 380}, {0, -280}), "explosion_star", kLight);
  bundleLight->gameObject().SetActive(false);
  claims->light = bundleLight->gameObject().GetComponent<engine::RectTransform>();
  GameObject* iconHolder = pw::AddElement(*bundle, "BundleIcon", FromTop({200, 200}, {0, -280}));
  claims->bundleIconHolder = iconHolder->GetComponent<engine::RectTransform>();
  for (int i = 0; i < 4; ++i) {
    // The fourth icon is the chest, and this flag keeps the loop from reading kBundleColours[3],
    // which does not exist. The icons are stacked in one place and start hidden; their order in
    // the list is bundles 0 to 2, then the chest.
    const bool chest = i == 3;
    GameObject* icon = &pw::AddImage(*iconHolder, chest ? "Chest" : "Bundle" + std::to_string(i + 1),
                                     Placement::Stretched(), chest ? "icon_trophy" : "icon_star",
                                     chest ? kChestColour : kBundleColours[i])
                            ->gameObject();
    icon->SetActive(false);
    claims->bundleIcons.emplace_back(icon);
  }
  for (int type = 1; type <= 7; ++type) {
    const bool money = type == 1;
    // The same scheme as in the shop's bundle tile, with wider steps: type 3 goes to x = -260 +
    // 260 = 0, y = -120, and type 7 to x = 260, y = -195. Money has the wide row above them.
    const Vec2 at = money ? Vec2{0, -40} : Vec2{-260.f + ((type - 2) % 3) * 260.f, type < 5 ? -120.f : -195.f};
    const Vec2 size = money ? Vec2{320, 70} : Vec2{220, 64};
    engine::Image* row = pw::AddImage(*bundle, "BundleRow" + std::to_string(type), Placement::Centered(size, at),
                                      "button", money ? kGold : kCard);
    row->gameObject().AddComponent<engine::CanvasGroup>();
    auto* rowItem = row->gameObject().AddComponent<PurchaseAnimationBundleItem>();
    rowItem->bundleItemType = static_cast<PurchaseAnimationBundleItem::BundleItemType>(type);
    pw::AddImage(row->gameObject(), "Icon", Placement::Centered({48, 48}, {-size.x / 2 + 34, 0}), RowSprite(type));
    rowItem->bundleItemAmountText =
        pw::AddLabel(row->gameObject(), "Amount", Placement::Centered({size.x - 70, 56}, {30, 0}), "", 34, kInk, true);
    row->gameObject().SetActive(false);
    claims->bundleItems.emplace_back(&row->gameObject());
  }
  // Has to run before the claim button is made, or that button would stop taking taps, and before
  // the backdrop's flag is set at the end, or that setting would be undone.
  SeeThrough(*root);

  engine::Button* claim = MenuButton(*root, "ClaimButton", Placement::Centered({260, 76}, {0, -285}), "button",
                                     "Claim_Claim", "Claim", 32);
  claim->gameObject().AddComponent<engine::CanvasGroup>();
  // Starts hidden, and is a child of the root rather than of one holder, so the same button serves
  // coins, single items and bundles.
  claim->gameObject().SetActive(false);
  claims->claimButton = &claim->gameObject();
  Handle<PurchaseAnimation> held(claims);
  claim->onClick.Add([held] {
    if (held) held->ClosePurchaseAnimationPopup();
  });
  // The backdrop takes every tap meant for what lies under the popup.
  claims->fadeHolder->GetComponent<engine::Image>()->raycastTarget = true;
  return claims;
}

// The pointers returned refer to components that belong to their game objects, so the caller must
// not delete them.
ShopViews BuildShopViews(engine::Runtime& runtime, engine::Button& openButton) {
  ShopViews views;
  BuildShop(runtime, openButton, views);
  views.claims = BuildClaimPopups(runtime);
  return views;
}

}  // namespace scenes
