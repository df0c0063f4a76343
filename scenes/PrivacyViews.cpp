// The main menu's privacy window.
#include "scenes/PrivacyViews.h"

#include <string>

#include "economy/ads/DisableObjectOnPurchase.h"
#include "economy/ads/PersonalizedAdsHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/MenuWidgets.h"
#include "shell/analytics/AnalyticsOptOutHandler.h"
#include "shell/analytics/FirebaseAnalticsHandler.h"
#include "shell/ui/PopupWindows.h"

namespace scenes {

namespace {

namespace pw = platform::placeholder_widgets;

// Builds the menu's privacy button and its popup, then connects taps to the components that hold
// the state. The window controller and the setting handlers sit on one root object, while the rows
// supply the switches and the plates the handlers show. A tap runs a small lambda, which reaches
// its component through a handle. The caller gets back the button, the window and the two setting
// handlers.
const engine::Color kInk(0.03f, 0.13f, 0.2f, 1);
const engine::Color kOnPlate(0.2f, 0.62f, 0.3f, 1);
const engine::Color kOffPlate(0.55f, 0.58f, 0.62f, 1);
constexpr engine::Vec2 kPanelSize{640, 420};

// One row: the setting's name at the left and its switch at the right, which shows one of its two
// plates. Returns the switch and its two plates.
struct Switch {
  engine::Button* button = nullptr;
  // Both plates leave MakeSwitch active and on top of one another, so the handler that receives
  // them has to pick the one that shows.
  engine::GameObject* on = nullptr;
  engine::GameObject* off = nullptr;
};
// The offset y counts from the parent's centre, so the parent should cover the whole panel. With
// rows at 45 and -55 and a height of 64, the rows span 13 to 77 and -87 to -23, which leaves 36
// between them.
Switch MakeSwitch(engine::GameObject& panel, const std::string& name, float y, const char* textId,
                  const char* fallback) {
  LocalisedLabel(panel, name + "Name", Placement::Centered({380, 64}, {-110, y}), textId, fallback, 28, kInk);
  Switch s;
  s.button = pw::AddButton(panel, name + "Switch", Placement::Centered({150, 64}, {210, y}), "button_secondary", "",
                           24);
  engine::Image* on = pw::AddImage(s.button->gameObject(), "On", Placement::Stretched(), "white_rounded", kOnPlate);
  LocalisedLabel(on->gameObject(), "Label", Placement::Stretched(), "Privacy_On", "On", 26, engine::Color::White(),
                 true);
  engine::Image* off = pw::AddImage(s.button->gameObject(), "Off", Placement::Stretched(), "white_rounded", kOffPlate);
  LocalisedLabel(off->gameObject(), "Label", Placement::Stretched(), "Privacy_Off", "Off", 26, engine::Color::White(),
                 true);
  // The plates are the look only: the tap belongs to the switch.
  on->raycastTarget = off->raycastTarget = false;
  s.on = &on->gameObject();
  s.off = &off->gameObject();
  return s;
}

}  // namespace

PrivacyViews BuildPrivacyViews(engine::GameObject& canvas) {
  PrivacyViews views;
  // The anchor is the canvas's lower left corner and the pivot the button's middle, so the button
  // covers 20 to 260 across and 48 to 112 up.
  views.open = MenuButton(canvas, "PrivacyButton", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {240, 64}, {140, 80}},
                          "button_secondary", "Privacy_Title", "Privacy", 26);

  // The toggles live on the window's root, which stays active, so they show the stored state from
  // the menu's start.
  engine::GameObject* root = pw::AddElement(canvas, "PrivacyWindow", Placement::Stretched());
  PopupParts popup = MakePopup(*root, "PrivacyPanel", kPanelSize);
  auto* window = root->AddComponent<ModalWindowCtrl>();
  window->fade = popup.fade;
  window->popUp = popup.panel;
  pw::AddImage(*popup.panel, "Header", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kPanelSize.x, 84}, {0, 0}}, "popup_header");
  LocalisedLabel(*popup.panel, "Title", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {600, 84}, {0, 0}}, "Privacy_Title",
                 "Privacy", 34, engine::Color::White(), true);
  // A profile without adverts has nothing to personalise: the row goes.
  engine::GameObject* adsRow = pw::AddElement(*popup.panel, "PersonalizedAdsRow", Placement::Stretched());
  // Sits on the row and not on the switch, so the name and the switch go together and the
  // analytics row below stays.
  adsRow->AddComponent<DisableObjectOnPurchase>();
  Switch ads = MakeSwitch(*adsRow, "PersonalizedAds", 45, "Privacy_Ads", "Personalised adverts");
  Switch stats = MakeSwitch(*popup.panel, "Analytics", -55, "Privacy_Analytics", "Share usage statistics");
  // What the analytics service keeps about the player, opened in the browser.
  engine::Button* dataPage = MenuButton(*popup.panel, "DataPageButton", Placement::Centered({300, 56}, {0, -145}),
                                        "button_secondary", "Privacy_DataPage", "View my data", 24);
  engine::Button* close = pw::AddButton(*popup.panel, "PrivacyClose", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {64, 64}, {-20, -20}},
                                        "button_secondary", "", 26);
  // The icon lies over the button, so it gives up its raycast and the tap reaches the button
  // beneath.
  pw::AddImage(close->gameObject(), "Icon", Placement::Centered({34, 34}), "icon_close")->raycastTarget = false;

  // The handler is on the root, not on the adverts row, so it does not depend on that row staying
  // active.
  auto* adsHandler = root->AddComponent<PersonalizedAdsHandler>();
  adsHandler->personalizedAdsOn = ads.on;
  adsHandler->personalizedAdsOff = ads.off;
  // This handler takes its plates in the constructor, while the adverts handler above gets them as
  // fields after it is added.
  auto* analytics = root->AddComponent<FirebaseAnalticsHandler>(stats.on, stats.off);
  auto* optOut = root->AddComponent<AnalyticsOptOutHandler>();

  // The callbacks keep handles and test them on every tap, so a tap after the component is gone
  // does nothing.
  engine::Handle<ModalWindowCtrl> held(window);
  engine::Handle<PersonalizedAdsHandler> adsHeld(adsHandler);
  engine::Handle<FirebaseAnalticsHandler> statsHeld(analytics);
  views.open->onClick.Add([held] {
    if (held) held->ShowModalWindow();
  });
  close->onClick.Add([held] {
    if (held) held->HideModalWindow();
  });
  ads.button->onClick.Add([adsHeld] {
    if (adsHeld) adsHeld->SelectAdsType();
  });
  stats.button->onClick.Add([statsHeld] {
    if (statsHeld) statsHeld->SetAnalticsCollectionState();
  });
  engine::Handle<AnalyticsOptOutHandler> optOutHeld(optOut);
  dataPage->onClick.Add([optOutHeld] {
    if (optOutHeld) optOutHeld->OpenDataURL();
  });

  // The button was stored at the start. The data page button and its handler are not returned,
  // because their wiring is complete here.
  views.window = window;
  views.ads = adsHandler;
  views.analytics = analytics;
  return views;
}

}  // namespace scenes
