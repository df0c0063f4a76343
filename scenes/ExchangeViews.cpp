// The desktop exchange popup and its button.
#include "scenes/ExchangeViews.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/SteamItems/SteamItemElement.h"
#include "profile/SteamItems/SteamItemsController.h"
#include "profile/SteamItems/SteamProcessItems.h"
#include "scenes/MenuWidgets.h"

namespace scenes {

namespace {

namespace pw = platform::placeholder_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Type = SteamItemElement::SteamItemType;

// Builds the exchange popup and the menu button that opens it. BuildExchangeViews puts that button
// on the menu's canvas and the popup on a canvas of its own, then joins a SteamItemsController and
// a SteamProcessItems on the popup's root. MakeItem turns each row of kItems into a card whose
// SteamItemElement holds the card's texts and button, and the controller collects these elements.
// A card's button calls its own element, while the open and close buttons call the controller.
const Color kInk{0.11f, 0.16f, 0.25f, 1};
const Color kCard{0.93f, 0.97f, 1, 1};
const Color kLight{1, 0.93f, 0.55f, 0.6f};

constexpr int kExchangeSortingOrder = 25;  // above the menu, below the shop (30)
constexpr Vec2 kPanelSize{820, 500};
constexpr Vec2 kCardSize{240, 340};
// Centre to centre: cards 240 wide leave 20 between them, and three span 240 + 2 * 260 = 760 of
// the panel's 820.
constexpr float kCardPitch = 260;
constexpr float kCardsY = -35;

struct ItemLook {
  Type type;
  const char* nameId;
  const char* fallback;
  int coins;  // coin pictures in the pile
};
// The rows give the cards from left to right. A pile may have at most five coins, the number of
// spots in CoinPile.
constexpr ItemLook kItems[] = {{Type::CoinsPack1, "Exchange_Handful", "Handful of coins", 1},
                               {Type::CoinsPack2, "Exchange_Purse", "Purse of coins", 3},
                               {Type::CoinsPack3, "Exchange_Jar", "Jar of coins", 5}};

// The position is that of the element's centre, from the middle of the parent's top edge, so y is
// negative inside: a header 84 high at y -42 just touches the edge.
Placement FromTop(Vec2 size, Vec2 position) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, size, position}; }
Placement FromTopRight(Vec2 size, Vec2 position) { return {{1, 1}, {1, 1}, {0.5f, 0.5f}, size, position}; }

// A pile of `count` coins: a row at the bottom and the rest above it.
void CoinPile(GameObject& parent, int count) {
  const Vec2 spots[] = {{0, 0}, {-34, -6}, {34, -6}, {-17, 24}, {17, 24}};
  // Counts down so that the front middle coin is added last and lies over its neighbours. One coin
  // takes the middle spot alone; three fill the bottom row.
  for (int i = count - 1; i >= 0; --i)
    pw::AddImage(parent, "Coin" + std::to_string(i), Placement::Centered({56, 56}, spots[i]), "icon_coin")
        ->raycastTarget = false;
}

SteamItemElement* MakeItem(GameObject& panel, int index, const ItemLook& look) {
  const std::string number = std::to_string(index + 1);
  // Index 1 is the middle card: 0, 1 and 2 give x = -260, 0 and 260.
  const float x = kCardPitch * static_cast<float>(index - 1);
  engine::Image* card =
      pw::AddImage(panel, "SteamItem" + number, Placement::Centered(kCardSize, {x, kCardsY}), "white_rounded", kCard);
  GameObject& go = card->gameObject();
  go.AddComponent<engine::CanvasGroup>();
  auto* element = go.AddComponent<SteamItemElement>();
  element->itemType = look.type;

  engine::Text* name = LocalisedLabel(go, "Name", Placement::Centered({kCardSize.x - 20, 40}, {0, 138}), look.nameId,
                                      look.fallback, 24, kInk, true);
  name->alignment = engine::TextAlign::MiddleCenter;
  GameObject* pile = pw::AddElement(go, "Pile", Placement::Centered({120, 90}, {0, 68}));
  CoinPile(*pile, look.coins);
  element->userItemAmount_text = pw::AddLabel(go, "Amount", Placement::Centered({kCardSize.x - 20, 44}, {0, 2}), "x0",
                                              36, kInk, true);
  element->userItemAmount_text->alignment = engine::TextAlign::MiddleCenter;
  // The rate: one item is worth this many coins.
  pw::AddImage(go, "RateCoin", Placement::Centered({30, 30}, {-62, -48}), "icon_coin")->raycastTarget = false;
  element->exchangeRate_text =
      pw::AddLabel(go, "Rate", Placement::Centered({130, 36}, {25, -48}), "x 0", 26, kInk);
  element->exchangeRate_text->alignment = engine::TextAlign::MiddleLeft;

  // The card's lower edge is at y -170, so the button's centre is at -120 and its 62 units of
  // height end 19 above the edge.
  engine::Button* button = MenuButton(go, "SteamExchangeItem" + number,
                                      Placement::Centered({kCardSize.x - 40, 62}, {0, -kCardSize.y / 2 + 50}), "button",
                                      "Exchange_Button", "Exchange", 26);
  button->gameObject().AddComponent<engine::CanvasGroup>();
  element->exchangeButton = &button->gameObject();
  // The click holds a handle, tested before use, so a click after the element has gone does
  // nothing.
  engine::Handle<SteamItemElement> held(element);
  button->onClick.Add([held] {
    if (held) held->ExchangeItem();
  });
  return element;
}

}  // namespace

void BuildExchangeViews(engine::Runtime& runtime, GameObject& canvas) {
  engine::Button* open =
      MenuButton(canvas, "SteamExchangeButton", {{1, 0}, {1, 0}, {0.5f, 0.5f}, {180, 70}, {-302, 60}},
                 "button_secondary", "Exchange_Button", "Exchange", 28);

  GameObject* popupCanvas = MakeCanvasObject(runtime, "SteamExchangeCanvas", kExchangeSortingOrder);
  GameObject* root = pw::AddElement(*popupCanvas, "SteamExchange", Placement::Stretched());
  PopupParts parts = MakePopup(*root, "SteamExchangePanel", kPanelSize);
  GameObject& panel = *parts.panel;
  // The controller and the process refer to each other, so both must exist before the links are
  // set.
  auto* controller = root->AddComponent<SteamItemsController>();
  controller->steamItemFade = parts.fade;
  controller->steamItemPopUp = parts.panel;
  auto* process = root->AddComponent<SteamProcessItems>();
  process->steamItemsController = controller;
  controller->steamProcessItems = process;

  pw::AddImage(panel, "Header", FromTop({kPanelSize.x, 84}, {0, -42}), "popup_header");
  LocalisedLabel(panel, "Title", FromTop({560, 84}, {0, -42}), "Exchange_Title", "Exchange items", 36,
                 Color::White(), true)
      ->alignment = engine::TextAlign::MiddleCenter;
  // The light shares the bag's centre and is added first, so it shows as a rim around the smaller
  // bag.
  engine::Image* light =
      pw::AddImage(panel, "HeaderLight", FromTop({100, 100}, {-340, -42}), "explosion_star", kLight);
  engine::Image* bag = pw::AddImage(panel, "HeaderBag", FromTop({56, 56}, {-340, -42}), "icon_coin_rim");
  light->raycastTarget = bag->raycastTarget = false;
  controller->light = &light->gameObject().transform();
  controller->bag = &bag->gameObject().transform();
  engine::Button* close =
      pw::AddButton(panel, "SteamExchangeClose", FromTopRight({64, 64}, {-44, -42}), "icon_close", "");

  // Element i belongs to kItems[i] and to the object named with i + 1.
  for (int i = 0; i < 3; ++i) controller->itemElements.push_back(MakeItem(panel, i, kItems[i]));

  engine::Handle<SteamItemsController> held(controller);
  open->onClick.Add([held] {
    if (held) held->ShowSteamItemPopUp();
  });
  close->onClick.Add([held] {
    if (held) held->HideSteamItemPopUp();
  });
}

}  // namespace scenes
