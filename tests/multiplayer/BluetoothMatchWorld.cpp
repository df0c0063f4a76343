/*
 * Runs two copies of the game in one process by swapping the game's process-wide statics around
 * each device's turn. The match constructor clears the statics, builds a device, captures what it
 * left behind, and repeats this for the second. From then on `On` puts a device's saved set in
 * place, runs a call and captures the result. `Step` drives both devices that way, and the
 * waiting, tapping and dragging helpers move time only through `Step`. Teardown puts each device's
 * set back before its objects are destroyed.
 */
#include "tests/multiplayer/BluetoothMatchWorld.h"

#include "battle/BattleController.h"
#include "battle/BoardAnimationEventHandler.h"
#include "battle/weapons/BombButton.h"
#include "battle/weapons/GetBombForAd.h"
#include "common/BattleTypes.h"
#include "economy/rewards/CoinsFlyAnimation.h"
#include "economy/rewards/PurchaseAnimation.h"
#include "economy/shop/ShopCategoryController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "multiplayer/INetworkGameManager.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "multiplayer/bluetooth/BlueToothGameManager.h"
#include "multiplayer/relay/NetworkGameManager.h"
#include "platform/ble/IBlePlugin.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"
#include "scenes/GameAssets.h"
#include "scenes/GameScenes.h"
#include "scenes/RunServices.h"
#include "shell/MusicManager.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/flow/SceneLoader.h"
#include "shell/localisation/LocalisationConfig.h"
#include "shell/menus/InfoCategoryController.h"
#include "shell/menus/RateAppPanel.h"
#include "tests/support/UiTestKit.h"

#include <gtest/gtest.h>

namespace multiplayer_test {

namespace {
// Takes T from the destination, so each saved pointer is cast back to the very type `Capture` read
// it from. Saving through one static and restoring through another of a different type would break
// that round trip.
template <class T>
void Put(T*& to, void* from) {
  to = static_cast<T*>(from);
}
}  // namespace

// Must cover the same statics as `Apply`. One that is missing from either list would leak from one
// device's frame into the other's.
void RunGlobals::Capture() {
  sceneLoader = Common::SceneLoader::Instance;
  music = MusicManager::Instance;
  localisation = Localisation::LocalisationConfig::Instance;
  infoCategory = InfoCategoryController::Instance;
  shopCategory = ShopCategoryController::Instance;
  purchaseAnimation = PurchaseAnimation::Instance;
  coinsFly = CoinsFlyAnimation::Instance;
  boardAnimation = BoardAnimationEventHandler::Instance;
  networkGame = INetworkGameManager::Instance;
  relayGame = NetworkGameManager::Instance;
  universalApi = UniversalNetworkAPI::Instance;
  bluetoothGame = BlueToothGameManager::Instance;
  userStats = UserStats::Common::UserStatInstaller::HandlerStat;
  bluetoothRestart = BlueToothGameManager::m_restart;
  needToChangeHost = BattleController::_needToChangeHost;
  isHost = BattleController::IsHost;
  pause = GamePause::Pause;
  finished = GamePause::Finished;
  noCancelAction = LobbyManager::NoCancelAction;
  bombs[0] = BombButton::bomb1Count;
  bombs[1] = BombButton::bomb2Count;
  bombs[2] = BombButton::bomb3Count;
  // The array follows the order of these lines, with the radar count at index 3. `Apply` reads it
  // back by the same indices.
  bombs[3] = BombButton::radarCount;
  bombs[4] = BombButton::bomb5Count;
  bombs[5] = BombButton::bomb6Count;
  goldenBomb = GetBombForAd::goldenBombType;
  wins = RateAppPanel::winGameCount;
}

// Overwrites every listed static, so changes made since the last `Capture` are lost. The saved set
// itself stays as it was.
void RunGlobals::Apply() const {
  Put(Common::SceneLoader::Instance, sceneLoader);
  Put(MusicManager::Instance, music);
  Put(Localisation::LocalisationConfig::Instance, localisation);
  Put(InfoCategoryController::Instance, infoCategory);
  Put(ShopCategoryController::Instance, shopCategory);
  Put(PurchaseAnimation::Instance, purchaseAnimation);
  Put(CoinsFlyAnimation::Instance, coinsFly);
  Put(BoardAnimationEventHandler::Instance, boardAnimation);
  Put(INetworkGameManager::Instance, networkGame);
  Put(NetworkGameManager::Instance, relayGame);
  Put(UniversalNetworkAPI::Instance, universalApi);
  Put(BlueToothGameManager::Instance, bluetoothGame);
  Put(UserStats::Common::UserStatInstaller::HandlerStat, userStats);
  BlueToothGameManager::m_restart = bluetoothRestart;
  BattleController::_needToChangeHost = needToChangeHost;
  BattleController::IsHost = isHost;
  GamePause::Pause = pause;
  GamePause::Finished = finished;
  LobbyManager::NoCancelAction = noCancelAction;
  BombButton::bomb1Count = bombs[0];
  BombButton::bomb2Count = bombs[1];
  BombButton::bomb3Count = bombs[2];
  BombButton::radarCount = bombs[3];
  BombButton::bomb5Count = bombs[4];
  BombButton::bomb6Count = bombs[5];
  GetBombForAd::goldenBombType = goldenBomb;
  RateAppPanel::winGameCount = wins;
}

// Applies a default set, so the header's initial values count as the cleared state: null pointers,
// `needToChangeHost` true and `goldenBomb` at -1.
void RunGlobals::Clear() { RunGlobals{}.Apply(); }

// Starting the game writes the process-wide statics, so the caller clears them beforehand and
// captures them afterwards. The fakes and the radio are bound before the scenes are registered and
// the menu is loaded.
BluetoothDevice::BluetoothDevice(const platform::ble::RadioSettings& settings, std::uint64_t seed,
                                 const std::string& name)
    : world(std::make_unique<testing_support::TestWorld>(seed)), air(settings) {
  engine::Runtime& rt = world->runtime();
  services = std::make_unique<testing_support::FakeGameServices>(rt);
  analytics = std::make_unique<testing_support::FakeAnalytics>(rt);
  mobileAnalytics = std::make_unique<testing_support::FakeMobileAnalytics>(rt);
  radio = std::make_unique<platform::ble::SimulatedBleDevice>(air, &rt.log());
  rt.injector().Bind<platform::IGameServices>(services.get());
  rt.injector().Bind<platform::IAnalytics>(analytics.get());
  rt.injector().Bind<platform::IMobileAnalytics>(mobileAnalytics.get());
  rt.injector().Bind<platform::ble::IBlePlugin>(radio.get());
  run.headless = true;
  run.autoplay = true;
  run.seed = seed;
  // Binds the address of a member, so the device has to stay where it is in memory until the
  // destructor unbinds it.
  rt.injector().Bind(&run);
  rt.preferences().SetInt("VersionOfAgreement", 1);
  scenes::RegisterGameScenes(rt);
  scenes::EnsureRunServices(rt);
  // Set before the main menu loads, so the name is already there for it. Without a stats handler
  // the name is skipped.
  if (auto* stats = rt.Module<UserStats::Common::UserStatInstaller>().handler()) stats->UserData().UserName = name;
  world->LoadScene(Common::SceneConstsName::MainMenu);
}

BluetoothDevice::~BluetoothDevice() {
  // The device's own statics come back first, so code that runs while its objects are destroyed
  // finds this run's instances and not the other's. The radio outlives those objects, and the
  // final clear leaves no pointer to them behind.
  globals.Apply();
  runtime().DestroyAllObjects();
  radio.reset();
  runtime().injector().Unbind<platform::ble::IBlePlugin>();
  runtime().injector().Unbind<scenes::DeveloperRun>();
  RunGlobals::Clear();
}

scenes::GameAssets& BluetoothDevice::assets() { return runtime().Module<scenes::GameAssets>(); }
BattleController* BluetoothDevice::driver() { return runtime().FindObjectOfType<BattleController>(); }
// Null while there is no tagged lobby object, while it has no `LobbyManager`, or while that
// manager has no local player yet.
BlueToothPlayer* BluetoothDevice::peer() {
  engine::GameObject* o = runtime().FindWithTag(LobbyManager::kTag);
  LobbyManager* lobby = o ? o->GetComponent<LobbyManager>() : nullptr;
  return lobby ? lobby->m_localNetPlayer : nullptr;
}
std::string BluetoothDevice::scene() { return runtime().scenes().activeSceneName(); }

BluetoothMatchWorld::BluetoothMatchWorld(double loss) {
  platform::ble::RadioSettings settings;
  settings.loss = loss;
  // Jitter comes only with loss: a loss of 0.1 brings 0.03, a loss of 0 leaves both at zero.
  settings.jitter = loss > 0 ? 0.03 : 0;
  RunGlobals::Clear();
  settings.addressPrefix = "5A:0A:00";
  settings.seed = 11;
  a = std::make_unique<BluetoothDevice>(settings, 3, "Ana");
  a->globals.Capture();
  // Without this second clear the other device would start up on the first one's instances.
  RunGlobals::Clear();
  settings.addressPrefix = "5A:0B:00";
  settings.seed = 12;
  b = std::make_unique<BluetoothDevice>(settings, 4, "Bo");
  b->globals.Capture();
  std::string error;
  // Port 0 lets the system pick a free port, which the second air then reads from the first, so
  // listening has to come first. A constructor can't use ASSERT, so a failure is recorded and the
  // set-up goes on.
  EXPECT_TRUE(a->air.ListenOnLoopback(0, error)) << error;
  EXPECT_TRUE(b->air.ConnectOverLoopback(a->air.bridgePort(), error)) << error;
  Step(2);
}

BluetoothMatchWorld::~BluetoothMatchWorld() {
  b.reset();
  a.reset();
}

// Calls for different devices must not be nested: the inner one leaves its own statics in place,
// and the outer `Capture` would then save them for the wrong device.
void BluetoothMatchWorld::On(BluetoothDevice& device, const std::function<void()>& call) {
  device.globals.Apply();
  call();
  device.globals.Capture();
}

void BluetoothMatchWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    for (BluetoothDevice* d : {a.get(), b.get()})
      On(*d, [d] {
        // The air moves by the same fixed step as the world, so radio time keeps pace with game
        // time.
        d->world->Step();
        d->air.Advance(engine::Runtime::kFixedStep);
      });
  }
}

// The added frame makes up for the cut-off fraction: a limit worth 10.4 steps allows 11 frames.
// The condition runs outside `On`, and after a step the second device's statics are the ones in
// place.
bool BluetoothMatchWorld::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
  const int frames = static_cast<int>(maxSeconds / engine::Runtime::kFixedStep) + 1;
  for (int i = 0; i < frames; ++i) {
    if (condition()) return true;
    Step();
  }
  // One more look, or a condition met by the last step would be reported as a timeout.
  return condition();
}

// Rounds to the nearest frame: 2.6 steps' worth of time runs 3 frames, 2.4 runs 2.
void BluetoothMatchWorld::AdvanceSeconds(double seconds) { Step(static_cast<int>(seconds / engine::Runtime::kFixedStep + 0.5)); }

bool BluetoothMatchWorld::Shown(BluetoothDevice& device, const std::string& name) {
  engine::GameObject* go = device.runtime().Find(name);
  return go && go->activeInHierarchy();
}

bool BluetoothMatchWorld::Tap(BluetoothDevice& device, const std::string& name, double seconds,
                              const std::string& window) {
  engine::GameObject* found = nullptr;
  auto shown = [&] {
    // Window and button are looked up afresh on each poll, because either may appear or go away
    // between frames.
    engine::GameObject* root = window.empty() ? nullptr : device.runtime().Find(window);
    found = nullptr;
    // Inactive children are searched too and sorted out by the check below. If several buttons
    // share the name the last one counts, even when an earlier one is active.
    if (!window.empty()) {
      if (root)
        for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true))
          if (b->gameObject().name() == name) found = &b->gameObject();
    } else {
      found = device.runtime().Find(name);
    }
    return found && found->activeInHierarchy();
  };
  if (!RunUntil(shown, seconds)) return false;
  device.runtime().Module<engine::Input>().Tap(testing_support::ScreenCentreOf(*found));
  // Gives both devices frames in which to act on the tap. True means that the tap was made, not
  // that it had an effect.
  Step(3);
  return true;
}

// Unlike `Tap` this does not wait: if the name is not found, nothing happens and no frame runs.
// From a centre of (100, 200), a `by` of (0, -50) ends at (100, 150).
void BluetoothMatchWorld::Drag(BluetoothDevice& device, const std::string& name, engine::Vec2 by) {
  engine::GameObject* go = device.runtime().Find(name);
  if (!go) return;
  const engine::Vec2 from = testing_support::ScreenCentreOf(*go);
  device.runtime().Module<engine::Input>().Drag(from, {from.x + by.x, from.y + by.y}, 10);
  Step(14);
}

}  // namespace multiplayer_test
