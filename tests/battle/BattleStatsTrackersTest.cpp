// The end-of-battle statistics: move sequences against the counters they write.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/board/BoardSystem.h"
#include "battle/board/CellGrid.h"
#include "battle/score/BoardStatsCollectorHelper.h"
#include "battle/score/BoardStatsCollectorHelper2.h"
#include "battle/score/BoardStatsCollectorHelper3.h"
#include "battle/score/BoardStatsCollectorHelper4.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"
#include "tests/support/MemoryUserStatsData.h"

namespace {

using Systems::BattleStatsContext;
// Plays short scripts of moves against four statistics trackers and compares the counters and
// quest actions they produce. The small builder functions below turn a script into a readable list
// of moves; Battle wires the trackers to one in-memory profile and Play passes each move to the
// trackers that listen for it. Time is a plain number which only Wait moves forward, so limits in
// seconds can be tested exactly. Check runs a table of cases, each in a new Battle.
constexpr SHOOT_RESULT HIT = SHOOT_RESULT::HIT;
constexpr SHOOT_RESULT MISS = SHOOT_RESULT::MISS;

// Packs the column above the low byte and the row into it: (2, 3) becomes 3 + 2 * 256 = 515. Rows
// must stay below 256 or they would run into the column.
int Id(int x, int y) { return y + x * 256; }

// One move of a sequence, told to every tracker as the collector tells them.
struct Move {
  enum Kind { Hit, Miss, Sink, OwnSink, EnemyShot, Clock, Turn, Wait, Win, Lose } kind;
  int cell = 0;      // the answered cell, or the sinking's hit cell
  int size = 0;      // a sinking's ship size
  int start = 0;     // a sinking's start cell
  double value = 0;  // a clock value, or seconds to wait (moves take no time)
};

Move H(int x, int y) { return {Move::Hit, Id(x, y)}; }
Move M(int x, int y) { return {Move::Miss, Id(x, y)}; }
// Takes the cell of the sinking hit first and the ship's start cell last. The two differ unless
// the last hit fell on the start: S(3, 3, 2, 2, 2) sinks a three-cell ship at (3, 2) that starts
// at (2, 2).
Move S(int size, int x, int y, int startX, int startY) { return {Move::Sink, Id(x, y), size, Id(startX, startY)}; }
// The start cell serves as the ship's identity, so the same value given twice means one ship
// reported twice.
Move Own(int start) { return {Move::OwnSink, 0, 1, start}; }
Move EnemyShot() { return {Move::EnemyShot}; }
Move Clock(double seconds) { return {Move::Clock, 0, 0, 0, seconds}; }
Move Turn() { return {Move::Turn}; }
Move Wait(double seconds) { return {Move::Wait, 0, 0, 0, seconds}; }
Move Win() { return {Move::Win}; }
Move Lose() { return {Move::Lose}; }

struct Battle {
  // The callbacks in the context capture this and read ships and now at the time of the call, so a
  // Battle must stay where it was built. The trackers are declared last and are therefore
  // destroyed before the profile, board and lobby they use.
  explicit Battle(NET_GAME_TYPE kind = NET_GAME_TYPE::NO_GAME, int fleet = 10) : ships(fleet) {
    board.SetBoard(grid.flat());
    lobby.LastGame = kind;
    BattleStatsContext c;
    c.stats = &profile;
    c.enemyBoard = &board;
    c.playerShipCount = [this] { return ships; };
    c.lobby = &lobby;
    // Adds up amounts per action and ignores the reset flag.
    c.quests = [this](ActionId a, int amount, bool) { quests[a] += amount; };
    c.seconds = [this] { return now; };
    t1 = std::make_unique<Systems::BoardStatsCollectorHelper>(c);
    t2 = std::make_unique<Systems::BoardStatsCollectorHelper2>(c);
    t3 = std::make_unique<Systems::BoardStatsCollectorHelper3>(c);
    t4 = std::make_unique<Systems::BoardStatsCollectorHelper4>(c);
  }

  // Moves carry no duration of their own, so two moves without a Wait between them happen at the
  // same moment.
  void Play(const std::vector<Move>& moves) {
    for (const Move& m : moves) {
      switch (m.kind) {
        case Move::Hit:
        case Move::Miss: {
          const SHOOT_RESULT r = m.kind == Move::Hit ? HIT : MISS;
          t1->OnPlayerShootResult(m.cell, r, 0);
          t2->OnPlayerShootResult(m.cell, r, 0);
          t3->OnPlayerShootResult(m.cell, r, 0);
          t4->OnPlayerShootResult(m.cell, r, 0);
          break;
        }
        case Move::Sink:
          // A sinking is passed on without an extra shot result, so scripts leave out the hit for
          // the final cell: a three-cell ship takes two H moves and one S.
          t1->OnEnemyShipSinked(m.cell, {}, m.size, 0, m.start, 0);
          t2->OnEnemyShipSinked(m.cell, {}, m.size, 0, m.start, 0);
          t3->OnEnemyShipSinked(m.cell, {}, m.size, 0, m.start, 0);
          t4->OnEnemyShipSinked(m.cell, {}, m.size, 0, m.start, 0);
          break;
        case Move::OwnSink:
          t1->OnPlayerShipSinked(0, {}, 1, 0, m.start, 0);
          break;
        case Move::EnemyShot:
          t1->OnEnemyShootResult(0, MISS, 0);
          t2->OnEnemyShootResult(0, MISS, 0);
          break;
        case Move::Clock:
          t1->UpdateTime(static_cast<float>(m.value));
          t2->OnUpdateTime(static_cast<float>(m.value));
          break;
        case Move::Turn:
          t2->OnPlayerStateChange(BattleStates::PlayerTurn);
          break;
        case Move::Wait:
          now += m.value;
          break;
        case Move::Win:
          t1->OnWin();
          t3->OnWin();
          break;
        case Move::Lose:
          t1->OnLoose();
          t3->OnLose();
          break;
      }
    }
  }
  // Reads through the profile, so it sees what the trackers have written there.
  int Stat(const char* id) { return profile.GetUserStat(id); }

  CellGrid grid;
  BoardSystem board;
  LobbySystemNotofier lobby;
  int ships;
  double now = 100;
  std::map<ActionId, int> quests;
  UserStats::ScoreConfig score;
  UserStats::Gold::GoldConfig gold{{{10, 100}}};
  UserStats::Configs::WinLoseInRow streak{{{20, 1}}};
  testing_support::MemoryUserStatsData backEnd;
  UserStats::Common::UserStatsHandler profile{score, gold, streak, backEnd, true};
  std::unique_ptr<Systems::BoardStatsCollectorHelper> t1;
  std::unique_ptr<Systems::BoardStatsCollectorHelper2> t2;
  std::unique_ptr<Systems::BoardStatsCollectorHelper3> t3;
  std::unique_ptr<Systems::BoardStatsCollectorHelper4> t4;
};

struct Case {
  const char* name;
  std::vector<Move> moves;
  // Lists just the counters that matter to the case; others may change without failing it.
  std::map<std::string, int> expected;
};

// A new Battle per case keeps runs and totals from carrying over, and the trace adds the case name
// to a failure message.
void Check(const std::vector<Case>& cases, NET_GAME_TYPE kind = NET_GAME_TYPE::NO_GAME) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle b(kind);
    b.Play(c.moves);
    for (const auto& [id, value] : c.expected) EXPECT_EQ(b.Stat(id.c_str()), value) << id;
  }
}

// A ship counts when both of its ends are hit before its middle. On (2,2)..(4,2), hits at 2 and 4
// and then the sinking at 3 count, while 2, 3, 4 does not. A miss in between is harmless, but a
// hit on another ship breaks the sequence. In the last case the second ship is hit in the order 1,
// 2, 4, 3, so the total stays 1.
TEST(BattleStats, BordersHitCountsShipsSunkFromTheirEnds) {
  // A three-cell ship on (2,2)..(4,2) and a four-cell ship on (1,6)..(4,6); another ship at (8,8).
  Check({
      {"three: end, end, middle", {H(2, 2), H(4, 2), S(3, 3, 2, 2, 2)}, {{"BordersHit", 1}}},
      {"three: end, middle, end", {H(2, 2), H(3, 2), S(3, 4, 2, 2, 2)}, {{"BordersHit", 0}}},
      {"a miss between changes nothing", {H(2, 2), M(0, 0), H(4, 2), S(3, 3, 2, 2, 2)}, {{"BordersHit", 1}}},
      {"a hit on another ship between", {H(2, 2), H(8, 8), H(4, 2), S(3, 3, 2, 2, 2)}, {{"BordersHit", 0}}},
      {"two-cell ships never count", {H(6, 0), S(2, 7, 0, 6, 0)}, {{"BordersHit", 0}}},
      {"four: 1, 4, 2, 3", {H(1, 6), H(4, 6), H(2, 6), S(4, 3, 6, 1, 6)}, {{"BordersHit", 1}}},
      {"four: 1, 3, 2, 4", {H(1, 6), H(3, 6), H(2, 6), S(4, 4, 6, 1, 6)}, {{"BordersHit", 0}}},
      {"each ship on its own hits",
       {H(2, 2), H(4, 2), S(3, 3, 2, 2, 2), H(1, 6), H(2, 6), H(4, 6), S(4, 3, 6, 1, 6)},
       {{"BordersHit", 1}}},
  });
}

TEST(BattleStats, RunsOfHitsMissesAndKills) {
  // HitRow and MissRow are current runs, not records: two hits and a miss leave 0 and 1. A sinking
  // extends the hit run without adding a shot, so one hit and one sinking give TotalShots 1 and
  // HitRow 2. KillRowShip-1 needs three different one-cell ships; a miss between them is allowed,
  // but an opponent's shot or a larger ship starts the row again.
  Check({
      {"hits and a miss",
       {H(0, 0), H(0, 1), M(5, 5)},
       {{"TotalShots", 3}, {"HitRow", 0}, {"MissRow", 1}, {"KillRow", 0}}},
      {"sinkings are no shots", {H(0, 0), S(2, 0, 1, 0, 0)}, {{"TotalShots", 1}, {"HitRow", 2}, {"KillRow", 1}}},
      {"three one-cell ships in a row",
       {S(1, 0, 0, 0, 0), M(5, 5), S(1, 2, 2, 2, 2), S(1, 4, 4, 4, 4)},
       {{"KillRowShip-1", 1}}},
      {"an opponent's shot restarts the row",
       {S(1, 0, 0, 0, 0), S(1, 2, 2, 2, 2), EnemyShot(), S(1, 4, 4, 4, 4)},
       {{"KillRowShip-1", 0}}},
      {"a larger ship restarts the row",
       {S(1, 0, 0, 0, 0), S(1, 2, 2, 2, 2), S(2, 6, 6, 6, 5), S(1, 4, 4, 4, 4)},
       {{"KillRowShip-1", 0}}},
      {"a ship reported twice counts once",
       {S(1, 0, 0, 0, 0), S(1, 0, 0, 0, 0), S(1, 2, 2, 2, 2)},
       {{"KillRow", 2}, {"HitRow", 2}, {"ComeBack", 2}, {"KillRowShip-1", 0}}},
      {"four-cell ship without a miss", {H(1, 6), H(2, 6), H(3, 6), S(4, 4, 6, 1, 6)}, {{"KillNoMissShip-4", 1}}},
      {"four-cell ship with a miss between",
       {H(1, 6), M(0, 0), H(2, 6), H(3, 6), S(4, 4, 6, 1, 6)},
       {{"KillNoMissShip-4", 0}}},
  });
}

TEST(BattleStats, TheMoveClockDecidesComeBackAndMissedMoves) {
  // A clock at 1 s rules a hit out of ComeBack and one at 2 s does not; without any clock value
  // both the hit and the sinking count. In the last case two turns follow one run-out clock yet
  // give one missed move, so a run-out is charged once.
  Check({
      {"no clock against the computer", {H(0, 0), S(1, 2, 2, 2, 2), Turn()}, {{"ComeBack", 2}, {"MissMove", 0}}},
      {"a hit with one second left", {Clock(1), H(0, 0)}, {{"ComeBack", 0}}},
      {"a hit with two seconds left", {Clock(2), H(0, 0)}, {{"ComeBack", 1}}},
      {"the turn after a run-out clock", {Clock(0.5), Turn(), Turn()}, {{"MissMove", 1}}},
  });
}

TEST(BattleStats, FastGamesNeedEveryNextAnswerWithinFiveSecondsOfAHit) {
  // The five seconds run from a hit or sinking to the next answer: 4.9 s passes and 5.1 s fails.
  // After a miss even 30 s is fine. The result itself does not matter, as a fast loss counts too,
  // but a battle without a shot does not.
  Check({
      {"fast win", {H(0, 0), Wait(4.9), H(0, 1), Win()}, {{"FastPlayGames", 1}}},
      {"slow after a hit", {H(0, 0), Wait(5.1), H(0, 1), Win()}, {{"FastPlayGames", 0}}},
      {"a miss lets the next answer take its time", {M(0, 0), Wait(30), H(0, 1), Win()}, {{"FastPlayGames", 1}}},
      {"a loss before any shot", {Lose()}, {{"FastPlayGames", 0}}},
      {"a fast loss", {H(0, 0), Lose()}, {{"FastPlayGames", 1}}},
      {"a sinking counts as a hit", {S(1, 0, 0, 0, 0), Wait(6), M(5, 5), Win()}, {{"FastPlayGames", 0}}},
  });
}

TEST(BattleStats, TheEndOfABattleCountsGamesShipsLeftAndTheLastKill) {
  std::vector<Move> fourLost{Own(1), Own(2), Own(3), Own(4)};
  // Seven reports for six ships, since the sixth is named twice; four of ten remain.
  std::vector<Move> sixLostTwice{Own(1), Own(2), Own(3), Own(4), Own(5), Own(6), Own(6)};
  // Takes the list by value, so adding the final move leaves the shared lists unchanged for other
  // cases.
  auto then = [](std::vector<Move> moves, Move last) {
    moves.push_back(last);
    return moves;
  };
  // The share of ships left picks one counter at most: ten of ten goes to ShipLeft70 and not to
  // ShipLeft50 as well, six of ten to ShipLeft50, four of ten to neither.
  Check({
      {"win against the computer",
       {Win()},
       {{"TotalBotGames", 1}, {"TotalPlayBattles", 1}, {"LoseInRowBot", 0}, {"ShipLeft70", 1}, {"ShipLeft50", 0}}},
      {"loss against the computer", {Lose()}, {{"TotalBotGames", 1}, {"LoseInRowBot", 1}, {"TotalPlayBattles", 0}}},
      {"six of ten left", then(fourLost, Win()), {{"ShipLeft50", 1}, {"ShipLeft70", 0}}},
      {"four of ten left, one ship reported twice", then(sixLostTwice, Win()), {{"ShipLeft50", 0}, {"ShipLeft70", 0}}},
      {"last kill a four-cell ship", {S(1, 0, 0, 0, 0), S(4, 4, 6, 1, 6), Lose()}, {{"LastKillShip-4", 1}}},
      {"last kill a one-cell ship", {S(4, 4, 6, 1, 6), S(1, 0, 0, 0, 0), Win()}, {{"LastKillShip-4", 0}}},
  });
  Battle steam(NET_GAME_TYPE::STEAM);
  steam.Play({Win()});
  EXPECT_EQ(steam.Stat("TotalSteamGames"), 1) << "the tracker's half of a won STEAM game (the collector adds one)";
  EXPECT_EQ(steam.Stat("TotalBotGames"), 0);

  // With a fleet of two, one loss leaves exactly 50 percent, which shows that the lower bound of
  // ShipLeft50 is inclusive.
  Battle one(NET_GAME_TYPE::NO_GAME, 2);
  one.Play({Own(1), Win()});
  EXPECT_EQ(one.Stat("WinRemainsOneShip"), 1);
  EXPECT_EQ(one.Stat("ShipLeft50"), 1) << "one of two ships is half the fleet";
}

TEST(BattleStats, QuestActionsOfMissesSinkingsAndTheLastKill) {
  Battle b;
  // The last sinking before the win is the three-cell ship, so it gets the last-kill action,
  // although two-cell sinkings were reported more often.
  b.Play({M(0, 0), S(2, 5, 5, 5, 4), S(2, 5, 5, 5, 4), S(3, 2, 2, 2, 2), Win()});
  EXPECT_EQ(b.quests[ActionId::Miss], 1);
  EXPECT_EQ(b.quests[ActionId::DestroyShip2], 1) << "the ship reported twice counts once";
  EXPECT_EQ(b.quests[ActionId::DestroyShip3], 1);
  EXPECT_EQ(b.quests[ActionId::LastKillShip3], 1);
  // Looking up an action that was not sent creates an entry of 0, so this also covers the action
  // being absent.
  EXPECT_EQ(b.quests[ActionId::LastKillShip2], 0);
}

TEST(BattleStats, ABoardWithNoEmptyWaterLeftCountsAtTheWin) {
  Battle b;
  // Marks the whole grid as shot at, leaving no cell to fire on when the win arrives; the second
  // battle keeps its grid as built for contrast.
  for (Cell* cell : b.grid.flat()) cell->setState(CELL_STATE::MISS);
  b.Play({Win()});
  EXPECT_EQ(b.Stat("WinOnNoCellAvailableToShoot"), 1);
  Battle open;
  open.Play({Win()});
  EXPECT_EQ(open.Stat("WinOnNoCellAvailableToShoot"), 0);
}

}  // namespace
