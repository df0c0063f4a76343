// The on-screen advert placeholders.
#include "platform/ads/UiAdPlaceholderView.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/local/PlaceholderWidgets.h"

namespace platform {

namespace w = placeholder_widgets;

namespace {
// Draws the advert placeholders and reports how each one ended. Build makes the panel and the
// strip once, both inactive; Show stores the caller's callback and activates one of them, Update
// runs the panel's countdown, and a button press ends the advert through EndFullScreen or
// EndBanner. A callback is taken out of its member before it runs, so it may call Show again. Hide
// drops the callback without running it.
const engine::Color kInk(0.03f, 0.13f, 0.2f, 1);
}

UiAdPlaceholderView* UiAdPlaceholderView::Create(engine::Runtime& runtime) {
  engine::GameObject* root = runtime.CreateGameObject("AdPlaceholders");
  runtime.DontDestroyOnLoad(root);
  root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
  return root->AddComponent<UiAdPlaceholderView>();
}

// The widget pointers are null until Build has run, and Show, Hide and IsShowing use them
// unchecked, so none of these may be called before Awake.
void UiAdPlaceholderView::Awake() { Build(); }

void UiAdPlaceholderView::Build() {
  engine::GameObject& root = gameObject();

  // The dimmer takes every tap, so nothing of the game is pressed through the advert.
  panel_ =
      &w::AddImage(root, "AdPanel", Placement::Stretched(), "", engine::Color(0.02f, 0.06f, 0.1f, 0.96f))->gameObject();
  engine::GameObject& card =
      w::AddImage(*panel_, "AdCard", Placement::Centered({760, 520}), "popup_panel")->gameObject();
  title_ = w::AddLabel(card, "Title", Placement::Centered({700, 70}, {0, 200}), "Advertisement", 40, kInk, true);
  advert_ = w::AddButton(card, "Advert", Placement::Centered({600, 220}, {0, 20}), "panel_dark",
                         "Your advert here\nTap to visit the advertiser", 30);
  advert_->gameObject().GetComponentInChildren<engine::Text>()->color = engine::Color::White();
  countdown_ = w::AddLabel(card, "Countdown", Placement::Centered({700, 50}, {0, -135}), "", 28, kInk);
  close_ = w::AddButton(card, "Close", Placement::Centered({240, 70}, {0, -205}), "button", "Skip");
  closeLabel_ = close_->gameObject().GetComponentInChildren<engine::Text>();
  advert_->onClick.Add([this] { EndFullScreen(PlaceholderOutcome::Clicked); });
  close_->onClick.Add([this] {
    // One button serves both cases and the time left tells them apart: on a 5 second countdown, a
    // press with 2 seconds left is ClosedEarly, and one at zero or below is Completed.
    EndFullScreen(fullScreen_ && fullScreen_->secondsLeft <= 0 ? PlaceholderOutcome::Completed
                                                               : PlaceholderOutcome::ClosedEarly);
  });
  panel_->SetActive(false);

  Placement strip;
  // Anchors and pivot all sit at the top centre, so the strip hangs from the middle of the top
  // edge at its fixed size.
  strip.anchorMin = {0.5f, 1};
  strip.anchorMax = {0.5f, 1};
  strip.pivot = {0.5f, 1};
  // Narrow enough to leave the corners of a game screen free (its avatar, counters and buttons).
  strip.size = {410, 60};
  strip.position = {0, -4};  // its rounded top edge inside the window
  banner_ = w::AddButton(root, "AdBanner", strip, "panel_dark", "Advert - tap to visit the advertiser", 19);
  banner_->gameObject().GetComponentInChildren<engine::Text>()->color = engine::Color::White();
  banner_->onClick.Add([this] { EndBanner(); });
  banner_->gameObject().SetActive(false);
}

void UiAdPlaceholderView::Show(AdKind kind, double countdownSeconds, std::function<void(PlaceholderOutcome)> onClose) {
  if (kind == AdKind::Banner) {
    // The new callback is stored before the old one runs, so the replaced banner finds the strip
    // already taken. It is told ClosedEarly, which is not a tap. The countdown is ignored for
    // banners.
    auto replaced = std::exchange(bannerOnClose_, std::move(onClose));
    banner_->gameObject().SetActive(true);
    if (replaced) replaced(PlaceholderOutcome::ClosedEarly);
    return;
  }
  // An advert still on the panel is ended first, so its owner gets an answer before its callback
  // is overwritten.
  if (fullScreen_) EndFullScreen(PlaceholderOutcome::ClosedEarly);
  // A negative countdown becomes 0, and the advert can then be closed as Completed straight away.
  fullScreen_ = Shown{kind, std::move(onClose), std::max(0.0, countdownSeconds)};
  title_->text = kind == AdKind::Rewarded ? "Rewarded video" : "Advertisement";
  // This reads fullScreen_ unchecked, so it must follow the assignment above.
  ShowCountdown();
  panel_->SetActive(true);
}

void UiAdPlaceholderView::Hide(AdKind kind) {
  if (kind == AdKind::Banner) {
    // The owner hears nothing of a Hide and has to reset its own state.
    bannerOnClose_ = nullptr;
    banner_->gameObject().SetActive(false);
  } else if (fullScreen_ && fullScreen_->kind == kind) {
    // Reached only when the kind matches, so hiding an interstitial leaves a rewarded advert on
    // the panel alone.
    fullScreen_.reset();
    panel_->SetActive(false);
  }
}

bool UiAdPlaceholderView::IsShowing(AdKind kind) const {
  if (kind == AdKind::Banner) return banner_->gameObject().activeSelf();
  return fullScreen_ && fullScreen_->kind == kind;
}

const std::string& UiAdPlaceholderView::countdownText() const { return countdown_->text; }

void UiAdPlaceholderView::Update() {
  // Once the time is used up the labels are final and need no more updates.
  if (!fullScreen_ || fullScreen_->secondsLeft <= 0) return;
  fullScreen_->secondsLeft -= runtime().time().unscaledDeltaTime;
  // Runs also in the frame that crosses zero: 0.01 left less a 0.02 frame gives -0.01, which
  // switches the labels to their finished text.
  ShowCountdown();
}

void UiAdPlaceholderView::ShowCountdown() {
  const bool rewarded = fullScreen_->kind == AdKind::Rewarded;
  const double left = fullScreen_->secondsLeft;
  if (left > 0) {
    // Rounding up keeps 0 from showing while time is left: 4.2 reads as 5 and 0.3 as 1.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
    countdown_->text = (rewarded ? "Reward in " : "You can close the advert in ") + seconds;
    closeLabel_->text = "Skip";
  } else {
    countdown_->text = rewarded ? "Reward earned!" : "Thanks for watching";
    closeLabel_->text = "Close";
  }
}

void UiAdPlaceholderView::EndFullScreen(PlaceholderOutcome outcome) {
  // A press with nothing on the panel is ignored, so a callback runs at most once for each Show.
  if (!fullScreen_) return;
  // The panel is free before the callback runs: an advert may show again from inside it.
  Shown ended = std::move(*fullScreen_);
  fullScreen_.reset();
  panel_->SetActive(false);
  if (ended.onClose) ended.onClose(outcome);
}

void UiAdPlaceholderView::EndBanner() {
  auto onClose = std::move(bannerOnClose_);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly; otherwise a
  // later Show might call it as a replaced banner.
  bannerOnClose_ = nullptr;
  banner_->gameObject().SetActive(false);
  if (onClose) onClose(PlaceholderOutcome::Clicked);
}

}  // namespace platform
