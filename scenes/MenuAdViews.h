// The main menu's advert step and update window, as scene objects.
#pragma once

namespace engine {
class GameObject;
}
namespace com::Graphics::UI::AdsView {
class StartGamePopupForAds;
}
class CheckForUpdate;

namespace scenes {

struct MenuAdViews {
  com::Graphics::UI::AdsView::StartGamePopupForAds* preMatch = nullptr;
  CheckForUpdate* update = nullptr;
};

// Builds under `canvas` (a 1280 × 720 root canvas of the menu): the pre-match advert step with its
// panel, the no-advert panel, the ad timer with its clock and the full-screen input blocker, and
// the update check with its window (an "Update" button to the store page and a "Later" one that
// closes it). Everything starts hidden; the update check runs when the menu starts.
MenuAdViews BuildMenuAdViews(engine::GameObject& canvas);

}  // namespace scenes
