// A battle against the computer without its views: the hubs cross-wired, both turn state machines,
// the gate paced by a stand-in for the turn-switch sequence, and stand-ins for the player's shot
// dispatch and the player's own shots.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/BattleConnector.h"
#include "battle/BattleControllerUtils.h"
#include "battle/BoardAnimationEventHandler.h"
#include "battle/StateController.h"
#include "battle/ai/AiBot.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellGrid.h"
#include "battle/fleet/ShipBoxData.h"
#include "battle/fleet/ShipData.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/fleet/ShipTemplates.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "battle/placement/ShipPlacementRules.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Random.h"
#include "shell/GameSettingsSystem.h"
#include "shell/SettingsSystem.h"
#include "tests/support/FleetKit.h"
#include "tests/support/TestWorld.h"

namespace ai_rig {

// Points a computer at its own side (hub, board with its fleet, placement hub) and at the player's
// (hub, board it shoots at, placement hub: null where nothing places the player's ships), with the
// match settings and the settings that carry its level, and seeds its choices.
inline void WireComputer(AiBot& bot, BattleSystemNotofier& ownHub, BoardSystem& ownBoard,
                         ShipPlaceSystemNotofier& ownShips, BattleSystemNotofier& playerHub, BoardSystem& playerBoard,
                         ShipPlaceSystemNotofier* playerShips, GameSettingsSystem& match, SettingsSystem& level,
                         std::uint64_t seed) {
  bot._botNotifier = &ownHub;
  bot.m_PlayerBoard = &ownBoard;
  bot.m_shipNotifier = &ownShips;
  bot._enemyNotifier = &playerHub;
  bot.m_EnemyBoard = &playerBoard;
  bot.m_playerShipNotifier = playerShips;
  bot.m_GameSettings = &match;
  bot.SettingsSystem = &level;
  bot.SeedRandom(seed);
}

// Counts the ends of the computer's turns (the camera sound needs a music manager).
class CountingBot : public AiBot {
 public:
  int turnFinishes = 0;
  void PlayerTurnFinish() override {
    ++turnFinishes;
    AiBot::PlayerTurnFinish();
  }
};

// Stands in for the turn-switch sequence: every new turn state of the player's side closes the
// gate, which opens 2.8 s later (a newer state restarts the wait). Win states are not shown.
class FakePacing : public engine::Component {
 public:
  static constexpr double kClosed = 2.8;
  BattleSystemNotofier* hub = nullptr;
  BoardAnimationEventHandler* gate = nullptr;

 protected:
  void Start() override {
    Listen(hub->OnPlayerStateChange, [this](BattleStates v) {
      if (v != BattleStates::PlayerTurn && v != BattleStates::EnemyTurn) return;
      StopAllCoroutines();
      gate->BoardAnimationStarted(v);
      StartCoroutine(Open(v));
    });
  }

 private:
  engine::Routine Open(BattleStates v) {
    co_await engine::Wait::Seconds(kClosed);
    gate->BoardAnimationFinished(v);
  }
};

// The player's side without its views: answers the computer's shots from the player's fleet as
// the player's dispatch does (sinking and loss before the cell's answer), and, when playing, fires
// 0.5 s after the gate shows the player's turn at the first cell of the computer's board that
// holds no computer ship, so the player always misses.
class FakePlayerSide : public engine::Component {
 public:
  BattleSystemNotofier* hub = nullptr;
  BoardSystem* ownBoard = nullptr;
  BoardSystem* computerBoard = nullptr;
  BoardAnimationEventHandler* gate = nullptr;
  std::vector<ShipData> fleet;          // the player's records
  std::vector<ShipData> computerFleet;  // the computer's fleet message
  bool plays = true;
  bool marksRing = true;  // as the dispatch does when it sinks an own ship
  int shots = 0;

 protected:
  void Start() override {
    Listen(hub->OnEnemyShoot, [this](int id, int type) { Answer(id, type); });
    Listen(hub->OnEnemyShowShips, [this](int, const std::vector<int>& cells, int size, int variant, int start, int) {
      computerFleet.push_back(ShipData{cells, size, variant, start, 0, std::vector<bool>(cells.size(), false)});
    });
    Listen(hub->OnPlayerShoot, [this](int id, int type) { hub->PlayerShootResult(id, SHOOT_RESULT::MISS, type); });
    Listen(gate->OnPlayerTurnAfterAnimation, [this] {
      if (plays) StartCoroutine(FireSoon());
    });
  }

 private:
  engine::Routine FireSoon() {
    co_await engine::Wait::Seconds(0.5);
    for (Cell* c : computerBoard->Board()) {
      bool ship = false;
      for (const ShipData& r : computerFleet) ship = ship || r.IsColliding(c->Id());
      if (ship || c->state() != CELL_STATE::EMPTY) continue;
      c->setState(CELL_STATE::MISS);
      ++shots;
      hub->PlayerShoot(c->Id(), 0);
      co_return;
    }
  }

  void Answer(int id, int type) {
    Cell* c = ownBoard->FindCell(id);
    if (!c) return;
    ShipData* hit = nullptr;
    for (ShipData& r : fleet)
      if (r.IsColliding(id)) hit = &r;
    if (!hit) {
      c->setState(CELL_STATE::MISS);
      hub->EnemyShootResult(id, SHOOT_RESULT::MISS, type);
      return;
    }
    c->setState(CELL_STATE::HIT);
    hit->MarkAsHit(id);
    if (hit->IsSunk()) {
      const ShipData sunk = *hit;
      for (int cell : marksRing ? sunk.cells : std::vector<int>{})
        for (Cell* n : ownBoard->FindCell(cell)->BorderCell)
          if (n && n->state() == CELL_STATE::EMPTY) n->setState(CELL_STATE::MISS);
      hub->PlayerShipSinked(id, sunk.cells, sunk.shiptype, sunk.shipvariant, sunk.startCellId, type);
      bool all = true;
      for (const ShipData& r : fleet) all = all && r.IsSunk();
      if (all) hub->PlayerLoose();
    }
    hub->EnemyShootResult(id, SHOOT_RESULT::HIT, type);
  }
};

// One of the player's ships laid by hand: size, variant (0 vertical, 1 horizontal), anchor.
struct LaidShip {
  int size, variant, x, y;
};

struct RigOptions {
  std::uint64_t aiSeed = 7;
  std::uint64_t worldSeed = 1;
  int level = 2;
  bool local = true;
  // Empty: the shipped fleet, placed automatically from a fixed seed.
  std::vector<LaidShip> playerShips;
  bool playerPlays = true;
};

// Everything of one battle: the scene objects are made (and wake) when the rig is made; Begin()
// plays the first frame.
class Rig {
 public:
  struct Shot {
    double time;
    int cell;
  };

  explicit Rig(RigOptions o = {}) : options(std::move(o)), w(options.worldSeed) {
    GamePause::Pause = false;
    settings.SetLocalGame(options.local);
    aiSettings.BotAILevel = options.level;
    playerBoard.SetBoard(playerGrid.flat());
    computerBoard.SetBoard(computerGrid.flat());
    engine::Runtime& rt = w.runtime();
    rt.Module<ShipTemplates>().Load();

    {
      engine::Runtime::ConstructionScope scope(rt);
      Build();
    }
    playerMachine = std::make_unique<StateSystem::StateController>(player, computer, settings, true,
                                                                   [rt = &rt] { return rt->monotonic().Seconds(); });
    LayPlayerFleet();
    computer.OnPlayerShoot.Add([this](int cell, int) { botShots.push_back({w.now(), cell}); });
    player.OnSwitchToPlayerMove.Add([this](bool on) {
      if (on) handOvers.push_back(w.now());
    });
    gate->OnEnemyTurnAfterAnimation.Add([this] { computerTurns.push_back(w.now()); });
  }

  ~Rig() { GamePause::Pause = false; }

  // The first frame (the computer gets ready and sends its fleet); then the player gets ready and
  // sends the player's fleet message.
  void Begin() {
    w.Step();
    player.SetPlayerReady(true);
    computer.OnEnemyShowShips.Add([this](int, const std::vector<int>& cells, int size, int variant, int start, int) {
      side->fleet.push_back(ShipData{cells, size, variant, start, 0, std::vector<bool>(cells.size(), false)});
    });
    BattleControllerUtils::SendAllShipSetups(playerBoard, computer, false);
  }

  void Build() {
    engine::Runtime& rt = w.runtime();
    gate = w.CreateWith<BoardAnimationEventHandler>("gate");
    connector = w.CreateWith<BattleConnector>("connector");
    connector->player1 = &player;
    connector->player2 = &computer;
    pacing = w.CreateWith<FakePacing>("pacing");
    pacing->hub = &player;
    pacing->gate = gate;
    side = w.CreateWith<FakePlayerSide>("player");
    side->hub = &player;
    side->ownBoard = &playerBoard;
    side->computerBoard = &computerBoard;
    side->gate = gate;
    side->plays = options.playerPlays;

    shipBox = w.Create("ship box");
    auto* box = shipBox->AddComponent<ShipBoxData>();
    for (const FleetEntry& e : rt.Module<ShipTemplates>().table().fleet)
      box->placesToSpawn.push_back(PlaceToSpawnData{nullptr, e.shipSize, e.isHorizontal});
    shipParent = w.Create("enemy ships");

    bot = w.Create("computer")->AddComponent<CountingBot>();
    WireComputer(*bot, computer, computerBoard, computerShips, player, playerBoard, &playerShips, settings, aiSettings,
                 options.aiSeed);
    bot->m_enemyshipPos = &shipParent->transform();
    bot->m_shipBox = shipBox;
  }

  // Every cell of the player's board outside the player's ships counts as shot: every shot hits.
  void OnlyShipCellsLeft() {
    for (Cell* c : playerGrid.flat())
      if (!c->ship) c->setState(CELL_STATE::MISS);
  }
  // The player's ship cells count as shot: every shot misses.
  void NoShipCellsLeft() {
    for (Cell* c : playerGrid.flat())
      if (c->ship) c->setState(CELL_STATE::HIT);
  }

  // Steps until the computer has fired `count` shots in all; false on the time limit.
  bool RunUntilShots(std::size_t count, double maxSeconds = 60) {
    return w.RunUntil([&] { return botShots.size() >= count; }, maxSeconds);
  }

  RigOptions options;
  BattleSystemNotofier player, computer;
  GameSettingsSystem settings;
  SettingsSystem aiSettings;
  ShipPlaceSystemNotofier playerShips, computerShips;
  CellGrid playerGrid, computerGrid;
  BoardSystem playerBoard, computerBoard;
  testing_support::TestWorld w;
  BoardAnimationEventHandler* gate = nullptr;
  BattleConnector* connector = nullptr;
  FakePacing* pacing = nullptr;
  FakePlayerSide* side = nullptr;
  engine::GameObject* shipBox = nullptr;
  engine::GameObject* shipParent = nullptr;
  CountingBot* bot = nullptr;
  std::unique_ptr<StateSystem::StateController> playerMachine;
  std::vector<ShipKeeper*> playerFleet;
  std::vector<Shot> botShots;
  std::vector<double> handOvers;
  std::vector<double> computerTurns;

 private:
  void LayPlayerFleet() {
    engine::Runtime& rt = w.runtime();
    auto make = [&](int size, int variant) {
      ShipKeeper* keeper = testing_support::MakeShip(rt, size, variant, playerShips);
      playerShips.AddShip(keeper);
      playerFleet.push_back(keeper);
      return keeper;
    };
    if (options.playerShips.empty()) {
      for (const FleetEntry& e : rt.Module<ShipTemplates>().table().fleet) make(e.shipSize, e.isHorizontal);
      engine::Random random(99);
      ShipPlacer::PlaceWholeFleet(playerFleet, playerGrid.flat(), random, rt.log(), false);
      return;
    }
    for (const LaidShip& s : options.playerShips) {
      ShipKeeper* keeper = make(s.size, s.variant);
      if (ShipPlacer::TryPlace(playerGrid.GetCell(s.x, s.y), keeper, nullptr)) ShipPlacer::ShipTakePlace(keeper, true);
    }
  }
};

}  // namespace ai_rig
