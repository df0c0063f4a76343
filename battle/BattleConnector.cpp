// The hub cross-wiring.
#include "battle/BattleConnector.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

// Wires the two hubs to each other when the component starts, so that neither has to know the
// other. Each relay turns an event of one hub into the opposite call on the other: a shot by one
// becomes an enemy shot for its peer, and the peer's answer travels back as the shot's result. A
// loss is passed on as the other side's win, and a win on either hub removes every relay through
// FinishBattle. Without both hubs nothing is wired.
void BattleConnector::Start() {
  if (!player1 || !player2) {
    runtime().log().Error("BattleConnector needs both hubs");
    return;
  }
  BattleSystemNotofier& p1 = *player1;
  BattleSystemNotofier& p2 = *player2;
  auto& s = subscriptions_;
  s.push_back(p1.OnPlayerReady.Subscribe([&p2] { p2.SetEnemyReady(true); }));
  s.push_back(p2.OnPlayerReady.Subscribe([&p1] { p1.SetEnemyReady(true); }));
  s.push_back(p1.OnPlayerShoot.Subscribe([&p2](int cell, int type) { p2.EnemyShoot(cell, type); }));
  s.push_back(p2.OnPlayerShoot.Subscribe([&p1](int cell, int type) { p1.EnemyShoot(cell, type); }));
  s.push_back(p1.OnEnemyShootResult.Subscribe(
      [&p2](int cell, SHOOT_RESULT result, int type) { p2.PlayerShootResult(cell, result, type); }));
  s.push_back(p2.OnEnemyShootResult.Subscribe(
      [&p1](int cell, SHOOT_RESULT result, int type) { p1.PlayerShootResult(cell, result, type); }));
  s.push_back(
      p1.OnPlayerShipSinked.Subscribe([&p2](int hit, const std::vector<int>& cells, int size, int variant, int start,
                                            int type) { p2.EnemyShipSinked(hit, cells, size, variant, start, type); }));
  s.push_back(
      p2.OnPlayerShipSinked.Subscribe([&p1](int hit, const std::vector<int>& cells, int size, int variant, int start,
                                            int type) { p1.EnemyShipSinked(hit, cells, size, variant, start, type); }));
  s.push_back(p1.OnWin.Subscribe([this] { FinishBattle(); }));
  s.push_back(p1.OnLoose.Subscribe([&p2] { p2.PlayerWin(); }));
  s.push_back(p2.OnWin.Subscribe([this] { FinishBattle(); }));
  s.push_back(p2.OnLoose.Subscribe([&p1] { p1.PlayerWin(); }));
}

void BattleConnector::FinishBattle() {
  // Taken out first: a subscription going inside its own raise must not clear the list it is in.
  auto gone = std::move(subscriptions_);
  // A moved-from vector has no guaranteed content; clearing it makes hooked() false and lets a
  // second call, such as the one on destruction, find nothing.
  subscriptions_.clear();
  gone.clear();
}
