// Joins the two battle hubs: what one side does to the other becomes the other side's event.
#pragma once

#include <vector>

#include "common/BattleSystemNotofier.h"
#include "engine/core/Component.h"

// Relays, from its start until either side wins, each side's readiness, shots, answers to the
// other's shot, sunk ships and loss to the other hub (the wiring is symmetric). It is the only
// raiser of OnEnemyReady and OnEnemyShoot. It also unhooks when it is destroyed, so a hub kept
// for the next battle is never relayed twice.
class BattleConnector : public engine::Component {
 public:
  BattleSystemNotofier* player1 = nullptr;
  BattleSystemNotofier* player2 = nullptr;

  // Removes every relay.
  void FinishBattle();
  bool hooked() const { return !subscriptions_.empty(); }

 protected:
  void Start() override;
  void OnDestroy() override { FinishBattle(); }

 private:
  std::vector<engine::Subscription> subscriptions_;
};
