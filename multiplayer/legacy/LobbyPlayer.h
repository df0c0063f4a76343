// The lobby player object of the earlier peer-to-peer network layer.
#pragma once

#include <string>

#include "engine/core/Component.h"

class LobbySystemNotofier;
namespace UserStats::Common {
class UserStatsHandler;
}

// Tells the lobby the names and skins of the two sides. As with the network player, a command
// calls its receiver on the same object; the receivers that sync a value act only on the
// opponent's object. For `m_WaitToReady` seconds after it is created it fills the own name and
// skin from the profile (or, for the opponent, asks for them); each frame it passes a changed
// skin of the opponent and the first known name on to the lobby hub.
class LobbyPlayer : public engine::Component {
 public:
  bool isLocalPlayer = false;
  bool isClient = false;
  bool readyToBegin = false;
  float m_WaitToReady = 0;
  std::string playerName;
  int playerSkin = -1;
  int lastSkin = -1;
  bool nameIsNull = true;
  bool _SkinSet = false;
  LobbySystemNotofier* _lobbySystemNotofier = nullptr;
  UserStats::Common::UserStatsHandler* _userStats = nullptr;

  void OnMyName(const std::string& newName);
  void OnClientReady(bool ready);
  void CmdNameChanged(const std::string& name);
  void RpcSyncName(const std::string& name);
  void CmdUpdateName();
  void RpcUpdateName();
  void OnMySkin(int skin);
  void CmdSetSkin(int skin);
  void RpcSynkSkin(int skin);
  void CmdUpdateSkin();
  void RpcUpdateSkin();

  std::string TypeName() const override { return "LobbyPlayer"; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine StartRoutine();
  void RaiseName(const std::string& name);
};
