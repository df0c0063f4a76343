// The main menu's privacy window: the player's consent to personalised adverts and to usage statistics.
#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class FirebaseAnalticsHandler;
class ModalWindowCtrl;
class PersonalizedAdsHandler;

namespace scenes {

struct PrivacyViews {
  engine::Button* open = nullptr;
  ModalWindowCtrl* window = nullptr;
  PersonalizedAdsHandler* ads = nullptr;
  FirebaseAnalticsHandler* analytics = nullptr;
};

// Builds under `canvas` (a 1280 × 720 root canvas of the menu): a "Privacy" button in the lower
// left corner and the window it opens, with one switch for personalised adverts and one for the
// usage statistics, each showing On or Off, a button that opens the player's data page of the
// analytics service, and a close button. The window starts hidden.
PrivacyViews BuildPrivacyViews(engine::GameObject& canvas);

}  // namespace scenes
