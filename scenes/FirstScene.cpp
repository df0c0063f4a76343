// The start-up scene.
#include "scenes/FirstScene.h"

#include "economy/ads/InterstitialAdHandler.h"
#include "economy/ads/RewardedVideoHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "multiplayer/invite/SteamInvitationHandler.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "scenes/GameAssets.h"
#include "scenes/LobbyViews.h"
#include "scenes/MenuWidgets.h"
#include "scenes/OnlineModeViews.h"
#include "scenes/RunServices.h"
#include "scenes/TextTable.h"
#include "shell/analytics/EnablePrivacyOnLaunch.h"
#include "shell/flow/AgreementPopup.h"
#include "shell/flow/FirstScene.h"

namespace scenes {

namespace {

namespace pw = platform::placeholder_widgets;

// Builds the start-up screen and wires the sequence that runs it. BuildFirstScene brings up the
// services and the lobby first, then makes one start-up object that carries the consent step, the
// sequence and the agreement popup, with the screen's canvas as its child. The sequence does not
// look up its views: it is given pointers to the canvas group, logo, marks, popup and settings
// here. Advert loading is handed over as a callback, so building the scene loads no advert.
constexpr int kStartUpOrder = 50;  // over the main menu while it loads beside this scene
constexpr int kMarks = 4;
// Centre to centre; the marks are 80 wide at half scale, so 40 on screen, which leaves 6 between
// them.
constexpr float kMarkGap = 46;
const engine::Color kSea{0.114f, 0.435f, 0.647f, 1};
const engine::Color kInk{0.11f, 0.16f, 0.25f, 1};

// Builds the popup's view for a component that already exists, because the accept button needs a
// handle to it. The caller stores the returned root as the component's Parent.
engine::GameObject* MakeAgreement(engine::GameObject& canvas, Common::AgreementPopup& popup) {
  engine::GameObject* root = pw::AddElement(canvas, "AgreementPopup", Placement::Stretched());
  pw::AddImage(*root, "Dim", Placement::Stretched(), "popup_dim");
  engine::GameObject* panel = &pw::AddImage(*root, "Panel", Placement::Centered({640, 400}), "popup_panel")->gameObject();
  pw::AddImage(*panel, "Header", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {640, 84}, {0, 0}}, "popup_header");
  LocalisedLabel(*panel, "Title", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {600, 84}, {0, 0}}, "Agreement_Title",
                 "Welcome aboard!", 34, engine::Color::White(), true);
  LocalisedLabel(*panel, "Text", Placement::Centered({540, 170}, {0, 10}), "Agreement_Text",
                 "Before you set sail, please read and accept our Terms of Use and Privacy Policy.", 24, kInk);
  engine::Button* agree = MenuButton(*panel, "AgreeButton", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {260, 76}, {0, 34}},
                                     "button", "Agreement_Accept", "Accept");
  engine::Handle<Common::AgreementPopup> held(&popup);
  agree->onClick.Add([held] {
    if (held) held->Agree();
  });
  // Switching off the root hides the dimming and the panel together, as both are its children.
  root->SetActive(false);
  return root;
}

}  // namespace

void BuildFirstScene(engine::Runtime& runtime, engine::Scene&) {
  EnsureRunServices(runtime, RunStart::StartUp);
  EnsureLobby(runtime);
  auto& assets = runtime.Module<GameAssets>();

  engine::GameObject* startUp = runtime.CreateGameObject("StartUp");
  // First on the object: the player's consent reaches the advertising client and the mobile
  // analytics before the sequence starts either of them.
  startUp->AddComponent<EnablePrivacyOnLaunch>();
  auto* sequence = startUp->AddComponent<Common::FirstScene>();
  // The screen is the start-up object's child, so it stays until the hand-over is over.
  engine::GameObject* canvas = MakeCanvasObject(runtime, "StartUpCanvas", kStartUpOrder, startUp);
  sequence->CanvasGroup = canvas->AddComponent<engine::CanvasGroup>();
  pw::AddImage(*canvas, "Sea", Placement::Stretched(), "white", kSea);
  pw::AddLabel(*canvas, "Title", Placement::Centered({900, 120}, {0, 170}), "TUVRIK", 96, engine::Color::White(),
               true);
  LocalisedLabel(*canvas, "Subtitle", Placement::Centered({900, 50}, {0, 95}), "Menu_Subtitle", "Sea Battle", 32,
                 {0.85f, 0.94f, 1, 1});
  // White with zero alpha: the logo is there from the start but cannot be seen until its alpha is
  // raised.
  engine::Image* logo = pw::AddImage(*canvas, "Logo", Placement::Centered({170, 170}, {0, -40}), "icon_star",
                                     {1, 1, 1, 0});
  sequence->Logo = logo;
  for (int i = 0; i < kMarks; ++i) {
    // Centres the row on x = 0: the four marks stand at -69, -23, 23 and 69. The 2.f keeps the
    // half step that integer division would drop.
    const float x = (static_cast<float>(i) - (kMarks - 1) / 2.f) * kMarkGap;
    engine::Image* mark =
        pw::AddImage(*canvas, "Mark " + std::to_string(i), Placement::Centered({80, 80}, {x, -190}), "icon_coin");
    // At the size a mark settles to once it has popped in.
    mark->transform().SetLocalScale(engine::Vec3::One() * 0.5f);
    // The marks are handed over switched off, in order from left to right.
    mark->gameObject().SetActive(false);
    sequence->LoadingObjects.push_back(&mark->gameObject());
  }
  LocalisedLabel(*canvas, "Loading", Placement::Centered({600, 44}, {0, -245}), "Common_Loading", "Loading...", 24,
                 engine::Color::White());

  // The component sits on the start-up object, not on the view it controls, so it stays active
  // while that view is switched off.
  auto* agreement = startUp->AddComponent<Common::AgreementPopup>();
  agreement->Parent = MakeAgreement(*canvas, *agreement);
  sequence->AgreementPopup = agreement;
  RegisterInvitationHandler(runtime);
  sequence->_invitation = SteamInvitationHandler::kPrefab;
  // Points into the GameAssets module, which keeps the settings beyond this scene.
  sequence->_settings = &assets.settings;
  sequence->_userStatsHandler = runtime.Module<UserStats::Common::UserStatInstaller>().handler();
  sequence->LocalisationConfig = &runtime.Module<TextTable>().config();
  engine::Runtime* rt = &runtime;
  // The advert handlers are looked up when the sequence makes the call, not while the scene is
  // built. The callback keeps a plain pointer, so the runtime must outlive it.
  sequence->PreloadAdverts = [rt] {
    Ads::InterstitialAdHandler::Of(*rt).LoadAdAndCache();
    RewardedVideoHandler::Of(*rt).LoadAdAndCache();
  };
}

}  // namespace scenes
