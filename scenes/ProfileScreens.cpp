// The profile's screens of the main menu.
#include "scenes/ProfileScreens.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "platform/gameservices/IGameServices.h"
#include "profile/Leaderboard/LeaderBoardElement.h"
#include "profile/Leaderboard/LeaderBoardPanel.h"
#include "profile/Leaderboard/LeaderBoardScaleFactor.h"
#include "profile/Leaderboard/LeaderboardCell.h"
#include "profile/Leaderboard/LeaderboardUiHandler.h"
#include "profile/Leaderboard/ShowAchievements.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "scenes/ExchangeViews.h"
#include "scenes/MenuWidgets.h"
#include "shell/analytics/AnalyseUIButtons.h"
#include "shell/ui/NavigationArrowsController.h"
#include "shell/ui/PopupWindows.h"

namespace scenes {

namespace {

namespace pw = platform::placeholder_widgets;
using engine::GameObject;
using engine::Vec2;

// Builds the menu's leaderboard popup, compact top list, achievements button and shared
// no-connection window, and wires their buttons. The no-connection window is made first, because
// both list views take a reference to it. The views are built with empty texts and hidden parts,
// and the profile components fill them later. Sign-in is passed on as a function, so it is asked
// at the moment of use. Taps reach the components through handles that are tested first.
const engine::Color kInk{0.11f, 0.16f, 0.25f, 1};
const engine::Color kMuted{0.35f, 0.42f, 0.5f, 1};
// Must not be empty: FillRow takes the front entry as its placeholder, and the top cells index it
// modulo its size. Both list views receive this same order.
const std::vector<std::string> kAvatars = {"avatar_sunny", "avatar_mint", "avatar_coral", "avatar_sky",
                                           "avatar_plum"};
// FillRow reads the front entry, so at least one frame has to stay here.
const std::vector<std::string> kFrames = {"avatar_frame_gold", "avatar_frame_silver", "avatar_frame_sea"};

// The list view is made 20 wider than this, which leaves a margin of 10 on both sides of a row.
constexpr float kRowWidth = 600;
constexpr float kRowHeight = 76;
// Used by the layout group and by the board's row pitch. Changing it here keeps the two in step.
constexpr float kRowSpacing = 8;
// Eight cells fit the panel exactly: the first is centred at 200 and the last at 200 - 7 * 62 =
// -234. With a height of 58 the first cell's top is at 229, just under the header's lower edge at
// 230, and the last one's bottom is at -263, above the panel's edge at -300. A ninth would reach
// -325.
constexpr int kTopCells = 8;

// Uses one point for both anchors, so the element keeps its given size and moves with that point
// of its parent when the parent is resized.
Placement Anchored(Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position) {
  return {anchor, anchor, pivot, size, position};
}

// Accepts a null button and then does nothing.
template <class F>
void OnClick(engine::Button* button, F&& f) {
  if (button) button->onClick.Add(std::forward<F>(f));
}

// A round icon button of the menu's left column.
engine::Button* IconButton(GameObject& parent, const std::string& name, Vec2 position, const std::string& icon,
                           int lines = 1) {
  engine::Button* button = pw::AddButton(parent, name, Placement::Centered({84, 84}, position), "button_secondary", "");
  // One line gives a single 44 by 44 icon in the middle. With three lines the same sprite becomes
  // bars 8 high at 12, 0 and -12, with gaps of 4, which reads as a list.
  for (int i = 0; i < lines; ++i) {
    const float y = lines == 1 ? 0.f : 12.f - 12.f * static_cast<float>(i);
    pw::AddImage(button->gameObject(), "Icon" + std::to_string(i), Placement::Centered({44, lines == 1 ? 44.f : 8.f}, {0, y}),
                 icon);
  }
  return button;
}

// The fields of one row (a row template copy or the fixed own row).
LeaderBoardElement* FillRow(GameObject& row) {
  auto* element = row.AddComponent<LeaderBoardElement>();
  // The texts start empty, and the element keeps pointers to them so that the row can be filled
  // later without searching its children.
  element->placeLeaderBoard =
      pw::AddLabel(row, "Place", Anchored({0, 0.5f}, {0, 0.5f}, {90, 60}, {16, 0}), "", 30, kInk, true);
  // The avatar is centred 150 from the row's left edge. With its frame it covers 117 to 183,
  // between the place, which ends at 106, and the name, which starts at 200.
  GameObject* avatarObj = pw::AddElement(row, "Avatar", Anchored({0, 0.5f}, {0.5f, 0.5f}, {64, 64}, {150, 0}));
  element->avatarObj = avatarObj;
  element->avatar = pw::AddImage(*avatarObj, "Picture", Placement::Centered({56, 56}), kAvatars.front());
  element->avatarHolder = pw::AddImage(*avatarObj, "Frame", Placement::Centered({66, 66}), kFrames.front());
  element->avatarHolderSprites = kFrames;
  // Picture and frame are children of this object, so one switch hides both. A row shows no avatar
  // until something activates avatarObj.
  avatarObj->SetActive(false);
  element->nameLeaderBoard =
      pw::AddLabel(row, "Name", Anchored({0, 0.5f}, {0, 0.5f}, {250, 60}, {200, 0}), "", 26, kInk);
  element->scoreLeaderBoard =
      pw::AddLabel(row, "Score", Anchored({1, 0.5f}, {1, 0.5f}, {150, 60}, {-20, 0}), "", 28, kMuted, true);
  return element;
}

// The returned window is shared: the leaderboard takes the controller itself, the top list just
// its panel object.
ModalWindowCtrl* BuildNoInternet(GameObject& root) {
  PopupParts parts = MakePopup(root, "NoInternetPanel", {560, 300});
  auto* window = root.AddComponent<ModalWindowCtrl>();
  window->fade = parts.fade;
  window->popUp = parts.panel;
  GameObject& panel = *parts.panel;
  pw::AddImage(panel, "Header", Anchored({0.5f, 1}, {0.5f, 1}, {560, 84}, {0, 0}), "popup_header");
  LocalisedLabel(panel, "Title", Anchored({0.5f, 1}, {0.5f, 1}, {520, 84}, {0, 0}), "NoInternet_Title",
                 "No connection", 32, engine::Color::White(), true);
  LocalisedLabel(panel, "Text", Placement::Centered({500, 90}, {0, 5}), "NoInternet_Text",
                 "Check your internet connection and try again.", 24, kInk);
  engine::Button* ok =
      MenuButton(panel, "NoInternetOk", Placement::Centered({180, 66}, {0, -95}), "button", "Common_Ok", "OK", 26);
  engine::Handle<ModalWindowCtrl> held(window);
  OnClick(ok, [held] {
    if (held) held->HideModalWindow();
  });
  return window;
}

// Needs the no-connection window to exist already. The board component goes on the root, while the
// visible parts go under the panel that MakePopup returns.
LeaderBoardPanel* BuildLeaderboardPopup(engine::Runtime& runtime, GameObject& root, ModalWindowCtrl* noInternet) {
  auto* board = root.AddComponent<LeaderBoardPanel>();
  PopupParts parts = MakePopup(root, "LeaderboardPanel", {700, 640});
  board->questFade = parts.fade;
  board->questPopUp = parts.panel;
  board->noIneternetAvailablePopup = noInternet;
  board->avatarSprites = kAvatars;
  GameObject& panel = *parts.panel;
  panel.AddComponent<com::Graphics::Leaderboard::LeaderBoardScaleFactor>();

  pw::AddImage(panel, "Header", Anchored({0.5f, 1}, {0.5f, 1}, {700, 84}, {0, 0}), "popup_header");
  // Light and crown have their middle on the panel's top edge, so half of each stands above it: 60
  // of the light and 32 of the crown.
  board->light =
      &pw::AddImage(panel, "Light", Anchored({0.5f, 1}, {0.5f, 0.5f}, {120, 120}, {0, 0}), "ad_slot_light")
           ->gameObject()
           .transform();
  board->crown = &pw::AddImage(panel, "Crown", Anchored({0.5f, 1}, {0.5f, 0.5f}, {64, 64}, {0, 0}), "icon_trophy")
                      ->gameObject()
                      .transform();
  LocalisedLabel(panel, "Title", Anchored({0.5f, 1}, {0.5f, 1}, {600, 70}, {0, -30}), "Leaderboard_Title",
                 "Leaderboard", 34, engine::Color::White(), true);
  engine::Button* close =
      pw::AddButton(panel, "LeaderboardClose", Anchored({1, 1}, {0.5f, 0.5f}, {56, 56}, {-36, -42}), "button_secondary", "");
  pw::AddImage(close->gameObject(), "Icon", Placement::Centered({26, 26}), "icon_close");

  // The scrolling list: a masked view, dragged by the pointer, whose content grows with its rows.
  engine::Image* view =
      pw::AddImage(panel, "LeaderboardList", Placement::Centered({kRowWidth + 20, 392}, {0, 10}), "scroll_view",
                   {0.13f, 0.62f, 0.74f, 0.12f});
  GameObject& list = view->gameObject();
  // Clips the rows to the view. The view is 392 high and a row takes 84 with its spacing, so four
  // rows fit and 56 of the fifth's 76 show, a hint that the list goes on.
  list.AddComponent<engine::Mask>();
  list.AddComponent<NavigationArrowsController>();
  auto* scroll = list.AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  // Stretched across the view and pinned to its top with a top pivot and no height of its own, so
  // the content grows downwards and the first row stays at the top.
  GameObject* rows = pw::AddElement(list, "LeaderboardRows", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
  auto* layout = rows->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = kRowSpacing;
  auto* holder = rows->GetComponent<engine::RectTransform>();
  // The scroller moves the same transform that the board fills with rows. If these two differed,
  // the rows would not follow the drag.
  scroll->content = holder;
  board->leaderboardElement_holder = holder;
  // The distance from one row's top to the next, 76 + 8 = 84, so the row with index 10 starts 840
  // below the first. It must match the layout group's spacing and the row height used in the
  // template.
  board->rowPitch = kRowHeight + kRowSpacing;
  // The board calls this for a new row under the parent it passes. The lambda captures nothing and
  // uses file constants, so it can outlive this function.
  board->rowTemplate = [](GameObject& parent) {
    engine::Image* row =
        pw::AddImage(parent, "LeaderboardRow", Placement::Centered({kRowWidth, kRowHeight}), "leaderboard_row");
    return FillRow(row->gameObject());
  };
  // The arrows stand at 330, right of the list, which ends at 310, and inside the panel's edge at
  // 350. Being children of the panel, they are not clipped by the list's mask.
  board->arrowUp = &pw::AddImage(panel, "ArrowUp", Placement::Centered({44, 30}, {330, 185}), "arrow_up")->gameObject();
  board->arrowDown =
      &pw::AddImage(panel, "ArrowDown", Placement::Centered({44, 30}, {330, -165}), "arrow_down")->gameObject();
  // Both arrows start hidden, since there are no rows yet to scroll to.
  board->arrowUp->SetActive(false);
  board->arrowDown->SetActive(false);
  // Shares the list's centre at height 10 but lies outside the scrolled content, so it stays put
  // while rows move.
  board->loading = &pw::AddImage(panel, "LeaderboardSpinner", Placement::Centered({64, 64}, {0, 10}), "spinner")
                        ->gameObject();
  board->loading->SetActive(false);

  // The player's own row is not in the scrolling list, so it stays visible at any scroll position.
  // It spans -278 to -202, which is 16 below the list's lower edge at -186.
  engine::Image* own = pw::AddImage(panel, "LeaderboardOwnRow", Placement::Centered({kRowWidth, kRowHeight}, {0, -240}),
                                    "leaderboard_row_me");
  board->leaderboardElement_player = FillRow(own->gameObject());

  auto& profile = runtime.Module<UserStats::Common::UserStatInstaller>();
  // Asks the profile module at each call, so a sign-in after the menu was built is seen. The
  // module is captured by reference and must outlive the board.
  board->isSignedIn = [&profile] { return profile.SignedIn(); };
  engine::Handle<LeaderBoardPanel> held(board);
  OnClick(close, [held] {
    if (held) held->HideLeaderboardPopUp();
  });
  return board;
}

GameObject* BuildTopPlayers(GameObject& canvas, ModalWindowCtrl* noInternet) {
  GameObject* root = pw::AddElement(canvas, "TopPlayersView", Placement::Stretched());
  // This view has its own fade under the root instead of MakePopup's parts, so activating the root
  // shows fade and panel together.
  pw::AddImage(*root, "TopPlayersFade", Placement::Stretched(), "white", {0, 0, 0, 0.4f});
  engine::Image* panel = pw::AddImage(*root, "TopPlayersPanel", Placement::Centered({420, 600}), "popup_panel");
  GameObject& p = panel->gameObject();
  pw::AddImage(p, "Header", Anchored({0.5f, 1}, {0.5f, 1}, {420, 70}, {0, 0}), "popup_header");
  LocalisedLabel(p, "Title", Anchored({0.5f, 1}, {0.5f, 1}, {320, 70}, {0, 0}), "Leaderboard_Top", "Top players", 28,
                 engine::Color::White(), true);
  engine::Button* close =
      pw::AddButton(p, "TopPlayersClose", Anchored({1, 1}, {0.5f, 0.5f}, {50, 50}, {-34, -35}), "button_secondary", "");
  pw::AddImage(close->gameObject(), "Icon", Placement::Centered({22, 22}), "icon_close");

  auto* view = root->AddComponent<LeaderboardUiHandler>();
  view->Parent = root;
  view->Avatars = kAvatars;
  // Takes the window's panel object, not its controller. Without a window or a panel the field
  // keeps its default.
  if (noInternet && noInternet->popUp) view->NoIneternetAvailablePopup = noInternet->popUp;
  view->loadingIcon = &pw::AddImage(p, "TopPlayersSpinner", Placement::Centered({56, 56}, {0, 0}), "spinner")->gameObject();
  for (int i = 0; i < kTopCells; ++i) {
    engine::Image* bg = pw::AddImage(p, "TopCell" + std::to_string(i),
                                     Placement::Centered({380, 58}, {0, 200.f - 62.f * static_cast<float>(i)}),
                                     "leaderboard_row");
    GameObject& cellObject = bg->gameObject();
    auto* cell = cellObject.AddComponent<LeaderboardCell>();
    // Two sprite names for the cell's plate, one for the player's own entry and one for the rest.
    // The plate is built with the second, so a cell looks ordinary until it is filled.
    cell->MyPlayer = "leaderboard_row_me";
    cell->NotMyPlayer = "leaderboard_row";
    cell->PlayerRank = pw::AddLabel(cellObject, "Rank", Anchored({0, 0.5f}, {0, 0.5f}, {50, 50}, {10, 0}), "", 24, kInk, true);
    GameObject* icon = pw::AddElement(cellObject, "Icon", Anchored({0, 0.5f}, {0.5f, 0.5f}, {24, 24}, {85, 0}));
    cell->PlayerIcon = icon->AddComponent<engine::RawImage>();
    // There are more cells than avatars, so the pictures repeat: with five avatars, cell 5 starts
    // again at index 0 and cell 7 shows index 2.
    cell->PlayerIcon->texture = kAvatars[static_cast<std::size_t>(i) % kAvatars.size()];
    cell->PlayerName = pw::AddLabel(cellObject, "Name", Anchored({0, 0.5f}, {0, 0.5f}, {170, 50}, {120, 0}), "", 22, kInk);
    cell->PlayerScore = pw::AddLabel(cellObject, "Score", Anchored({1, 0.5f}, {1, 0.5f}, {90, 50}, {-12, 0}), "", 22, kMuted, true);
    // Cells are added from top to bottom, so index 0 in the list is the top place on screen.
    view->ListOfLeaderboardCells.push_back(cell);
  }
  engine::Handle<LeaderboardUiHandler> held(view);
  OnClick(close, [held] {
    if (held) held->ClosePopup();
  });
  // Hidden last, once everything under it is built and wired. The button in BuildProfileScreens
  // activates this same root.
  root->SetActive(false);
  return root;
}

}  // namespace

void BuildProfileScreens(engine::Runtime& runtime, GameObject& canvas) {
  engine::Button* leaderboard = IconButton(canvas, "LeaderboardButton", {-560, 80}, "icon_trophy");
  engine::Button* achievements = IconButton(canvas, "AchievementsButton", {-560, -20}, "icon_star");
  engine::Button* topPlayers = IconButton(canvas, "TopPlayersButton", {-560, -120}, "icon_list", 3);

  // Both roots are made before their contents. This puts the no-connection root after the
  // leaderboard's among the canvas children, although its content has to be built first for the
  // leaderboard to refer to it.
  GameObject* root = pw::AddElement(canvas, "LeaderboardPopup", Placement::Stretched());
  GameObject* modalRoot = pw::AddElement(canvas, "NoInternetPopup", Placement::Stretched());
  ModalWindowCtrl* noInternet = BuildNoInternet(*modalRoot);
  LeaderBoardPanel* board = BuildLeaderboardPopup(runtime, *root, noInternet);
  GameObject* topView = BuildTopPlayers(canvas, noInternet);

  auto* opener = achievements->gameObject().AddComponent<ShowAchievements>();
  auto& profile = runtime.Module<UserStats::Common::UserStatInstaller>();
  opener->isSignedIn = [&profile] { return profile.SignedIn(); };
  engine::Runtime* rt = &runtime;
  // Opens the service's own screen on the Google Play back-end alone; the others get a log line.
  // If no game service is registered, TryResolve gives null and nothing opens.
  opener->openPlatformScreen = [rt, &profile] {
    if (profile.backEndKind() != UserStats::Common::ProfileBackEnd::GooglePlay) {
      rt->log().Log("This platform has no achievements screen to open");
      return;
    }
    if (auto* services = rt->injector().TryResolve<platform::IGameServices>()) services->ShowAchievementsScreen({});
  };

  // The leaderboard's click is counted on every tap, signed in or not. The achievements button
  // counts its own click through its opener, so only the leaderboard hook is bound.
  auto* clicks = leaderboard->gameObject().AddComponent<AnalyseUIButtons>();
  engine::Handle<AnalyseUIButtons> heldClicks(clicks);
  engine::Handle<LeaderBoardPanel> heldBoard(board);
  OnClick(leaderboard, [heldClicks, heldBoard] {
    // The two handles are tested separately, so the popup still opens if the click counter is
    // gone.
    if (heldClicks) heldClicks->ClickLeaderBoard();
    if (heldBoard) heldBoard->ShowLeaderboardPopUp();
  });
  engine::Handle<ShowAchievements> heldOpener(opener);
  OnClick(achievements, [heldOpener] {
    if (heldOpener) heldOpener->Showachievements();
  });
  engine::Handle<GameObject> heldTop(topView);
  OnClick(topPlayers, [heldTop] {
    if (heldTop) heldTop->SetActive(true);
  });
  // Only the desktop store has items to exchange.
  if (profile.backEndKind() == UserStats::Common::ProfileBackEnd::Steam) BuildExchangeViews(runtime, canvas);
}

}  // namespace scenes
