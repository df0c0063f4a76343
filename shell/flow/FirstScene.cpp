// The start-up sequence.
#include "shell/flow/FirstScene.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "platform/ads/IAdsClient.h"
#include "platform/analytics/IMobileAnalytics.h"
#include "platform/device/IDevice.h"
#include "platform/settings/IRemoteSettings.h"
#include "presentation/menus/UiTweens.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "shell/MusicManager.h"
#include "shell/RemoteConfig.h"
#include "shell/SettingsSystem.h"
#include "shell/flow/AgreementPopup.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/localisation/LocalisationConfig.h"
#include "shell/localisation/LocalitionGuiText.h"
#include "shell/menus/ResolutionMenu.h"

namespace Common {

namespace {

// Carries the game from launch to the main menu in two halves, divided by the agreement. Start
// prepares the services and the local profile, then gives StartApp to the popup as its closing
// action, or calls it directly when there is no popup. StartApp runs Init and launches the Loading
// coroutine, which waits for the profile, loads the menu beside this scene and hands over. Init
// has to come first: it makes this object survive scene changes, and Loading unloads the object's
// original scene while still running.
constexpr double kBeforeBackEnd = 0.2;     // seconds after the settings, before the back-end load
constexpr double kBackEndCutOff = 5.0;     // seconds of frame time the back-end is waited for
constexpr float kLogoFadeIn = 1;           // seconds
constexpr float kLogoShrink = 3;           // seconds, to kLogoScale
constexpr float kLogoScale = 0.9f;
constexpr double kLogoTime = 5;            // seconds the logo stands before the menu loads
constexpr double kIndicatorStep = 1.0;     // seconds per loading mark
constexpr double kAfterMenuLoaded = 0.5;   // seconds
constexpr float kScreenFadeOut = 0.5f;     // seconds
constexpr double kAfterFadeOut = 0.5;      // seconds
constexpr double kSelfDestroyDelay = 0.2;  // seconds after the hand-over
constexpr float kMarkPop = 0.6f;           // the popping mark's scale, then its rest scale
constexpr float kMarkRest = 0.5f;
constexpr float kMarkStep = 0.5f;  // seconds each
constexpr int kFrameRate = 30;

}  // namespace

void FirstScene::Inject(engine::Injector& injector) {
  remoteSettings_ = injector.TryResolve<platform::IRemoteSettings>();
  ads_ = injector.TryResolve<platform::IAdsClient>();
  device_ = injector.TryResolve<platform::IDevice>();
  mobileAnalytics_ = injector.TryResolve<platform::IMobileAnalytics>();
}

void FirstScene::Start() {
  RemoteConfig::StartUp(remoteSettings_, isDevMode, runtime().log());
  // Comes before the agreement branch, which may already load the settings with this handler
  // attached to choose the popup's language.
  if (_userStatsHandler) _userStatsHandler->LoadLocalData();
  if (ads_) ads_->Initialize({});
  engine::Preferences& prefs = runtime().preferences();
  if (prefs.GetInt(kFirstTimeOpenKey, 0) == 0) prefs.SetInt(kFirstTimeOpenKey, 1);
  runtime().Module<engine::Screen>().SetSleepTimeout(engine::Screen::kNeverSleep);
  // The popup can hold the action until the player agrees, so it captures a handle: if this object
  // is gone by then, the action does nothing.
  engine::Handle<FirstScene> self(this);
  auto startApp = [self] {
    if (FirstScene* me = self.get()) me->StartApp();
  };
  // Inside this class the bare name is the member pointer, not the type, hence the qualified name
  // for the key below.
  if (AgreementPopup) {
    // The agreement is read in the player's language, although the language is only applied for
    // good once it is given.
    if (prefs.GetInt(Common::AgreementPopup::kAgreementKey, 0) != 1) {
      // Init has not run yet, so the handler is attached here for the settings load in
      // SetMobileLanguage.
      if (_settings) _settings->SetStatsHandler(_userStatsHandler);
      SetMobileLanguage();
    }
    // When the agreement was given earlier, startApp runs inside this call; otherwise it waits for
    // Agree.
    AgreementPopup->ShowPopup(startApp);
  }
  else
    startApp();
}

void FirstScene::StartApp() {
  Init();
  StartCoroutine(Loading(), "Loading");
}

void FirstScene::Init() {
  runtime().log().Log("===1");
  runtime().DontDestroyOnLoad(&gameObject());
  if (_settings) {
    // Must precede both settings loads, the one below and the one in SetMobileLanguage.
    _settings->SetStatsHandler(_userStatsHandler);
    if (_userStatsHandler) _settings->LoadSettings();
  }
  // Multi-touch stays off: the engine's input takes the primary pointer only.
  SetMobileLanguage();
  auto& screen = runtime().Module<engine::Screen>();
  if (_settings && _userStatsHandler) ResolutionMenu::RestoreScreen(screen, *_settings);
  // Set after RestoreScreen, so these two values stand whatever that call chose.
  screen.SetVSync(false);
  screen.SetTargetFrameRate(kFrameRate);
}

std::string FirstScene::LanguageName(platform::SystemLanguage language) {
  using L = platform::SystemLanguage;
  // Some device languages share a name: Belarusian takes the Russian one, and plain Chinese the
  // traditional one. Unknown, used when there is no device service, falls to the default.
  switch (language) {
    case L::Belarusian:
    case L::Russian:
      return "russian";
    case L::Chinese:
    case L::ChineseTraditional:
      return "tchinese";
    case L::ChineseSimplified:
      return "schinese";
    case L::French:
      return "french";
    case L::German:
      return "german";
    case L::Italian:
      return "italian";
    case L::Japanese:
      return "japanese";
    case L::Korean:
      return "korean";
    case L::Polish:
      return "polish";
    case L::Portuguese:
      return "portuguese";
    case L::Romanian:
      return "romanian";
    case L::Spanish:
      return "spanish";
    case L::Turkish:
      return "turkish";
    case L::Ukrainian:
      return "ukrainian";
    default:
      return "english";
  }
}

std::string FirstScene::ChooseLanguage(const std::string& saved, platform::SystemLanguage device) {
  // A saved name is returned unchecked: "french" saved on a German device gives "french", an empty
  // one gives "german".
  return saved.empty() ? LanguageName(device) : saved;
}

std::string FirstScene::GetSystemLanguage() const {
  return LanguageName(device_ ? device_->Language() : platform::SystemLanguage::Unknown);
}

// Runs twice on a launch that shows the agreement, once before the popup and again from Init, so
// it has to stay repeatable.
void FirstScene::SetMobileLanguage() {
  if (_settings && _userStatsHandler) _settings->LoadSettings();
  const std::string language = _settings && !_settings->Language.empty() ? _settings->Language : GetSystemLanguage();
  if (!LocalisationConfig) return;
  LocalisationConfig->SetLanguage(language);
  // Published before RefreshAll, which receives only the runtime and not the config.
  Localisation::LocalisationConfig::Instance = LocalisationConfig;
  // The start-up screen was built before the language was known.
  Localisation::UI::LocalitionGuiText::RefreshAll(runtime());
}

void FirstScene::ShowLoadingIndex(int index) {
  // Clearing comes before the range check, so an index outside the list, such as -1, simply hides
  // every mark. Index 1 of three shows marks 0 and 1 and animates only mark 1.
  for (engine::GameObject* mark : LoadingObjects) mark->SetActive(false);
  if (index < 0 || index >= static_cast<int>(LoadingObjects.size())) return;
  engine::Runtime& rt = runtime();
  engine::Transform& tr = LoadingObjects[index]->transform();
  // The same mark comes round again, and a sequence left from its last turn would fight the new
  // one over the scale. SetTarget below ties the sequence to this transform, the key that Kill
  // uses.
  rt.Module<engine::TweenManager>().Kill(&tr);
  // The mark grows from 0 to 0.6 and settles at 0.5, half a second each, which fills one indicator
  // step of 1 s.
  tr.SetLocalScale(engine::Vec3::Zero());
  engine::Tween::NewSequence(rt)
      .Append(engine::Tween::Scale(rt, tr, kMarkPop, kMarkStep).SetEase(engine::Ease::InOutSine))
      .Append(engine::Tween::Scale(rt, tr, kMarkRest, kMarkStep).SetEase(engine::Ease::InOutSine))
      .SetTarget(&tr);
  for (int i = 0; i <= index; ++i) LoadingObjects[i]->SetActive(true);
}

void FirstScene::CreateInvitation() {
  // A missing path or an unknown prefab is passed over quietly, leaving invitationHandler as it
  // was.
  if (_invitation.empty() || !runtime().HasPrefab(_invitation)) return;
  invitationHandler = runtime().Instantiate(_invitation);
  if (invitationHandler) runtime().DontDestroyOnLoad(invitationHandler);
}

engine::Routine FirstScene::Loading() {
  engine::Runtime& rt = runtime();
  engine::Logger& log = rt.log();
  co_await engine::Wait::Seconds(kBeforeBackEnd);
  log.Log("===2");
  co_await engine::Wait::Frame();
  // Only sets the load going; the loop below polls for its outcome.
  if (_userStatsHandler) _userStatsHandler->ForceToLoad();
  log.Log("===3");
  double backEndWait = 0;
  log.Log("loading");
  while (true) {
    if (!_userStatsHandler || _userStatsHandler->IsLoaded()) break;
    if (_userStatsHandler->IsError()) {
      log.Log("cant load");
      break;
    }
    // An error or the cut-off ends only the wait, not the start-up. The limit is tested before the
    // frame is added: at 0.125 s a frame, 40 frames are waited and the next test leaves the loop.
    if (backEndWait >= kBackEndCutOff) {
      log.Log("force to go next");
      break;
    }
    backEndWait += rt.time().deltaTime;
    co_await engine::Wait::Frame();
  }

  if (Logo) {
    UiTweens::Alpha(rt, *Logo, 1, kLogoFadeIn);
    engine::Tween::Scale(rt, Logo->transform(), kLogoScale, kLogoShrink);
  }
  // The logo's tweens run on their own; their 1 s and 3 s both end within this wait, which also
  // passes when there is no logo.
  co_await engine::Wait::Seconds(kLogoTime);

  // Set before the load begins, so code that runs with the menu scene finds it true.
  RemoteConfig::Is_Init = true;
  std::shared_ptr<engine::AsyncOperation> load =
      rt.scenes().LoadSceneAsync(SceneConstsName::MainMenu, engine::LoadSceneMode::Additive);
  // Starts full, so the first frame that adds any time steps the marks at once instead of a second
  // later.
  double stepTimer = kIndicatorStep;
  int index = 0;
  log.Log("===4");
  // Without a load operation the coroutine ends here: no fade, no scene change, and this object is
  // not destroyed.
  if (!load) {
    log.Error("Start-up: the main menu cannot be loaded; the start-up stops here");
    co_return;
  }
  const int marks = static_cast<int>(LoadingObjects.size());
  while (!load->isDone) {
    stepTimer += rt.time().deltaTime;
    if (stepTimer > kIndicatorStep) {
      stepTimer = 0;
      ++index;
      // -1 gives one blank step between rounds. With three marks the index runs 1, 2, -1, 0, 1, 2,
      // -1 and so on.
      if (index == marks) index = -1;
      ShowLoadingIndex(index);
    }
    co_await engine::Wait::Frame();
  }

  if (mobileAnalytics_) {
    // The answer may come on the service's own thread: only a log line or the sign-in event.
    platform::IMobileAnalytics* analytics = mobileAnalytics_;
    engine::Logger* logger = &log;
    analytics->CheckDependencies([analytics, logger](platform::DependencyStatus status) {
      if (status == platform::DependencyStatus::Available)
        analytics->LogSignIn();
      else
        logger->Error("Could not resolve all analytics dependencies: " + std::string(platform::ToString(status)));
    });
  }
  co_await engine::Wait::Seconds(kAfterMenuLoaded);

  log.Log("===5");
  if (CanvasGroup) {
    // The menu beneath takes the taps from now on, while the start-up screen fades away.
    CanvasGroup->blocksRaycasts = false;
    UiTweens::Alpha(rt, *CanvasGroup, 0, kScreenFadeOut);
  }
  ShowLoadingIndex(-1);
  // Equal to the 0.5 s fade, which nothing else waits for; lengthen the fade and this wait must
  // grow with it.
  co_await engine::Wait::Seconds(kAfterFadeOut);

  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::BackgoundMusic, 0);
  engine::Scene* menu = nullptr;
  // The scene must be both found and loaded before it can be made the active one below.
  while (!(menu = rt.scenes().GetSceneByName(SceneConstsName::MainMenu)) || !menu->isLoaded())
    co_await engine::Wait::Frame();

  // No wait follows, so the remaining lines finish in this frame, before the 0.2 s are up. A wait
  // added below might not be resumed once the object is gone.
  rt.Destroy(&gameObject(), kSelfDestroyDelay);
  // The menu becomes active before the start-up scene is unloaded, so the scene being unloaded is
  // not the active one.
  rt.scenes().SetActiveScene(menu);
  if (rt.scenes().GetSceneByName(SceneConstsName::FirstScene))
    rt.scenes().UnloadSceneAsync(SceneConstsName::FirstScene);
  CreateInvitation();
  // An unset std::function throws when called, hence the test.
  if (PreloadAdverts) PreloadAdverts();
  log.Log("===6");
}

}  // namespace Common
