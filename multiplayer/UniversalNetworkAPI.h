// The network entry point, as the battle reaches it.
#pragma once

// Instance is set by the network service while it exists and is null otherwise.
class UniversalNetworkAPI {
 public:
  static inline UniversalNetworkAPI* Instance = nullptr;

  virtual ~UniversalNetworkAPI() = default;
  // This device created the relay room.
  virtual bool isServer() const = 0;
  // The relay room holds at least one other player.
  virtual bool IsConnectedAtLeastOnPlayer() const = 0;
  // Closes every relay connection (and clears BattleController::_needToChangeHost); harmless when
  // nothing is connected.
  virtual void Disconnect() = 0;
};
