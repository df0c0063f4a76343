// The menu's advert and update views.
#include "scenes/MenuAdViews.h"

#include "economy/ads/AdsTimerView.h"
#include "economy/ads/NoAvailableAdsView.h"
#include "economy/ads/StartGamePopupForAds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/local/PlaceholderWidgets.h"
#include "shell/CheckForUpdate.h"
#include "shell/ModalWindowStandIn.h"

namespace scenes {

namespace {

using platform::Placement;
namespace w = platform::placeholder_widgets;
using namespace com::Graphics::UI::AdsView;

const engine::Color kInk(0.03f, 0.13f, 0.2f, 1);
// Black at 40% opacity, shared by the advert step's backdrop and the update window.
const engine::Color kDim(0, 0, 0, 0.4f);

// The step component sits on a root that stays active, while the parts it shows are children
// handed to it by pointer. Children made later are drawn over earlier ones, so the order of the
// calls here is also the order of the layers.
StartGamePopupForAds* BuildPreMatchStep(engine::GameObject& canvas) {
  engine::GameObject* root = w::AddElement(canvas, "StartGamePopupForAds", Placement::Stretched());
  auto* step = root->AddComponent<StartGamePopupForAds>();

  // A separate child for the panel means it can be switched off without switching off the step on
  // the root.
  engine::GameObject* parent = w::AddElement(*root, "AdsPopup", Placement::Centered({620, 360}));
  step->BackBlack = w::AddImage(*parent, "BackBlack", Placement::Stretched(), "popup_dim", kDim);
  engine::Image* card = w::AddImage(*parent, "Card", Placement::Centered({620, 360}), "popup_panel");
  w::AddLabel(card->gameObject(), "Title", Placement::Centered({560, 80}, {0, 100}), "An advert is coming up", 36, kInk,
              true);
  engine::Image* popupTimer = w::AddImage(card->gameObject(), "PopupTimer", Placement::Centered({90, 90}, {0, -40}),
                                          "white_rounded", engine::Color(0.95f, 0.75f, 0.2f, 1));
  // The step gets the timer's rectangle and not its image.
  step->PopupTimer = popupTimer->gameObject().GetComponent<engine::RectTransform>();
  step->Parent = parent;

  // The timer view: the ad timer's countdown with its filling clock.
  engine::GameObject* timerRoot = w::AddElement(*root, "AdsTimerView", Placement::Centered({200, 60}, {520, 300}));
  // Built like the step: the component is on the root and everything visible hangs under "Shown",
  // so hiding that child leaves the view running.
  auto* timerView = timerRoot->AddComponent<AdsTimerView>();
  engine::GameObject* timerParent = w::AddElement(*timerRoot, "Shown", Placement::Stretched());
  engine::Image* mask = w::AddImage(*timerParent, "MaskEffect", Placement::Stretched(), "progress_fill");
  engine::Image* clock = w::AddImage(*timerParent, "Clock", Placement::Centered({44, 44}, {-70, 0}), "white_rounded",
                                     engine::Color(0.95f, 0.75f, 0.2f, 1));
  // A filled image draws only the part its fill amount allows. With Radial360 that part is a slice
  // of a full turn, so an amount of 0.25 shows a quarter of the clock.
  clock->type = engine::Image::Type::Filled;
  clock->fillMethod = engine::Image::FillMethod::Radial360;
  clock->gameObject().AddComponent<AdClockAnimation>();
  timerView->Parent = timerParent;
  timerView->MaskEffect = mask->gameObject().GetComponent<engine::RectTransform>();
  // Equal to the 200-unit width of the timer's root, which the stretched mask fills. Change both
  // together.
  timerView->_maxSizeOfEffect = 200;
  timerView->TimeText = w::AddLabel(*timerParent, "TimeText", Placement::Centered({120, 50}, {20, 0}), "", 26, kInk);
  step->Timer = timerRoot->GetComponent<engine::RectTransform>();

  // The no-advert panel slides in from above.
  engine::GameObject* noAdsRoot = w::AddElement(*root, "NoAvailableAdsView", Placement::Stretched());
  auto* noAds = noAdsRoot->AddComponent<NoAvailableAdsView>();
  engine::GameObject* noAdsParent = w::AddElement(*noAdsRoot, "Shown", Placement::Stretched());
  engine::Image* slide = w::AddImage(*noAdsParent, "PopUp", Placement::Centered({560, 120}), "popup_panel");
  w::AddLabel(slide->gameObject(), "Text", Placement::Stretched(), "No advert is available right now", 30, kInk);
  // Only the inner object is hidden; the view's own object stays active, so the view can show it
  // again.
  noAdsParent->SetActive(false);
  noAds->Parent = noAdsParent;
  noAds->PopUp = slide->gameObject().GetComponent<engine::RectTransform>();
  step->NoAdsPopup = noAds;

  // Last, so it lies over everything of the menu and takes every tap while the step runs.
  step->UIBlocker = &w::AddImage(*root, "UIBlocker", Placement::Stretched(), "", engine::Color(0, 0, 0, 0))->gameObject();
  return step;
}

// The check sits on the root and the window on a child that ends up inactive, so the check can run
// while its window is out of sight.
CheckForUpdate* BuildUpdateCheck(engine::GameObject& canvas) {
  engine::GameObject* root = w::AddElement(canvas, "CheckForUpdate", Placement::Stretched());
  auto* check = root->AddComponent<CheckForUpdate>();
  // The dimmed backdrop is itself the window: the card and both buttons are its children, so
  // switching this one object hides them all.
  engine::Image* window = w::AddImage(*root, "UpdatePanel", Placement::Stretched(), "popup_dim", kDim);
  auto* modal = window->gameObject().AddComponent<ModalWindowStandIn>();
  engine::Image* card = w::AddImage(window->gameObject(), "Card", Placement::Centered({680, 400}), "popup_panel");
  w::AddLabel(card->gameObject(), "Title", Placement::Centered({620, 70}, {0, 130}), "A new version is out", 40, kInk,
              true);
  w::AddLabel(card->gameObject(), "Text", Placement::Centered({600, 60}, {0, 30}),
              "Get the newest version from the store.", 28, kInk);
  // Two buttons 240 wide, centred at -130 and 130, leave a gap of 20 between them.
  engine::Button* update =
      w::AddButton(card->gameObject(), "Update", Placement::Centered({240, 80}, {-130, -120}), "button", "Update");
  engine::Button* later = w::AddButton(card->gameObject(), "Later", Placement::Centered({240, 80}, {130, -120}),
                                       "button_secondary", "Later");
  // The handlers keep handles, and get() gives null once the object is gone, so a late click does
  // nothing.
  engine::Handle<CheckForUpdate> checkHandle(check);
  engine::Handle<ModalWindowStandIn> modalHandle(modal);
  update->onClick.Add([checkHandle] {
    if (auto* c = checkHandle.get()) c->OpenAppLink();
  });
  later->onClick.Add([modalHandle] {
    if (auto* m = modalHandle.get()) m->HideModalWindow();
  });
  // Hidden only after the card and the buttons are in place. The check keeps a direct pointer to
  // the window, so it needs no search that could pass over an inactive object.
  window->gameObject().SetActive(false);
  check->updatePanel = modal;
  return check;
}

}  // namespace

// The order matters: the pre-match step is made second, so its full-screen blocker is drawn over
// the update window. Swapped, the window would lie on top and its buttons would take taps during
// the step.
MenuAdViews BuildMenuAdViews(engine::GameObject& canvas) {
  // Plain pointers into the canvas's tree, which must not be used after the canvas is destroyed.
  MenuAdViews views;
  views.update = BuildUpdateCheck(canvas);
  views.preMatch = BuildPreMatchStep(canvas);
  return views;
}

}  // namespace scenes
