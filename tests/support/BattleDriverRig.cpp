// The small battle scene of the driver and input tests.
#include "tests/support/BattleDriverRig.h"

#include "battle/board/Cell.h"
#include "battle/board/GameBoard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/support/InputScript.h"

namespace testing_support {

namespace {
constexpr const char* kCellPrefab = "Test/TargetCell";
constexpr engine::Vec3 kEnemyBoardOrigin{-4.5f, -4.5f, 0};
constexpr double kFrame = 1.0 / 30;

// Calls battle input every frame, as the driver does while input is open.
class InputPump : public engine::Component {
 public:
  InputController* input = nullptr;

 protected:
  void Update() override {
    if (input) input->GetPlayerInput(nullptr);
  }
};
}  // namespace

BattleDriverRig::BattleDriverRig(RigOptions options) {
  settings.SetLocalGame(options.localGame);
  engine::Runtime& rt = w.runtime();
  rt.RegisterPrefab(kCellPrefab, [](engine::Runtime& r, engine::GameObject* parent) {
    auto* go = r.CreateGameObject("TargetCell", parent);
    go->SetTag("TargetCell");
    go->SetLayer(CellKeeper::kAimingLayer);
    go->AddComponent<CellKeeper>();
    go->AddComponent<engine::BoxCollider2D>();
    return go;
  });
  MakeMainCamera(w, {0, 0, -10}, 6);
  {
    engine::Runtime::ConstructionScope scope(rt);
    auto* enemyBoardObject = w.Create("EnemyBoard");
    enemyBoardObject->transform().SetPosition(kEnemyBoardOrigin);
    auto* eb = enemyBoardObject->AddComponent<GameBoard>();
    eb->m_BoardSystem = &enemyBoard;
    eb->cellViewTemplate = kCellPrefab;
    auto* pb = w.CreateWith<GameBoard>("PlayerBoard");
    pb->m_BoardSystem = &playerBoard;

    gate = w.CreateWith<BoardAnimationEventHandler>("Gate");
    connector = w.CreateWith<BattleConnector>("Connector");
    connector->player1 = &player;
    connector->player2 = &enemy;

    auto* driverObject = w.Create("BattleController");
    driver = driverObject->AddComponent<BattleController>();
    input = driverObject->AddComponent<InputController>();
    bombing = w.Create("Bombing", driverObject)->AddComponent<RecordingBombing>();
    radar = w.Create("Radar", driverObject)->AddComponent<RecordingRadar>();
    driver->m_battleSystem = &player;
    driver->m_enemyBattleSystem = options.withEnemyHub ? &enemy : nullptr;
    driver->m_GameSettings = &settings;
    driver->m_PlayerBoard = &playerBoard;
    driver->m_EnemyBoard = &enemyBoard;
    driver->m_shipNotifier = &playerFleet;
    driver->_enemyShipNotifier = &enemyFleet;
    for (int type = 0; type < 3; ++type) {
      auto* button = w.CreateWith<FakeBombButton>("Weapon " + std::to_string(type));
      button->type = type;
      button->driver = driver;
      buttons.push_back(button);
      input->BombToggles.push_back(&button->gameObject());
    }
    for (int i = 0; i < 4; ++i) input->bombingArrows[i] = w.Create("Arrow " + std::to_string(i));
    if (options.pumpInput) w.CreateWith<InputPump>("Pump")->input = input;
    if (options.beforeStart) options.beforeStart(*this);
  }
  if (options.beforeFirstFrame) options.beforeFirstFrame(*this);
  subscriptions_.push_back(
      player.OnPlayerShoot.Subscribe([this](int cell, int type) { shots.emplace_back(cell, type); }));
  w.Step();  // every component starts
}

BattleDriverRig::~BattleDriverRig() {
  GamePause::Pause = false;
  BattleController::_needToChangeHost = true;
  BattleController::IsHost = false;
}

engine::Vec3 BattleDriverRig::EnemyWorld(int x, int y) const {
  return {kEnemyBoardOrigin.x + x, kEnemyBoardOrigin.y + y, 0};
}

void BattleDriverRig::TapEnemy(int x, int y) { TapWorld(EnemyWorld(x, y)); }

void BattleDriverRig::TapWorld(engine::Vec3 at) { testing_support::TapWorld(w, at); }

void BattleDriverRig::BothReady() {
  player.SetPlayerReady(true);
  enemy.SetPlayerReady(true);
}

double BattleDriverRig::Now() { return w.runtime().monotonic().Seconds(); }

void BattleDriverRig::SetDeviceClockBack(double seconds) {
  engine::Runtime& rt = w.runtime();
  w.clock().SetNow(rt.deviceClock().Now() - engine::TimeSpan::FromSeconds(seconds));
  rt.deviceClock().Refresh();
}

void BattleDriverRig::WaitSince(double mark, double seconds) {
  // A tap's release runs on its second frame.
  while (Now() - mark + 2 * kFrame < seconds - 1e-6) w.Step();
}

}  // namespace testing_support
