// The network match manager of a battle scene, as the battle reaches it.
#pragma once

#include <optional>
#include <vector>

// Mirrors a battle between two devices. Instance is set by the manager of a network battle scene
// and is null in games against the computer (and while no network manager is built).
class INetworkGameManager {
 public:
  static inline INetworkGameManager* Instance = nullptr;

  virtual ~INetworkGameManager() = default;
  // Sends one ship of the local fleet message to the peer, where it arrives as the opponent hub's
  // OnEnemyShowShips.
  virtual void EnenyShowRemainShip(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant,
                                   int startCellId, int type) = 0;
  // Whether this side opens the battle, where the match decided it before the battle scene (a
  // Bluetooth host's draw); nothing leaves it to the battle's own rule.
  virtual std::optional<bool> OpensBattle() const { return std::nullopt; }
};
