// The lobby's event hubs: every network mode, the lobby screens, the lobby manager and the battle
// talk through these instead of calling one another.
#pragma once

#include <string>

#include "common/BattleTypes.h"

// The lobby hub. One per run (held by the game's shared objects), so its subscribers and its two
// fields survive every scene change. Each raiser invokes its event (doing nothing without
// subscribers); raises are synchronous, on the main thread, and follow engine::Event's rules.
class LobbySystemNotofier {
 public:
  // true opens the wait screen for this phase, false closes it.
  BooleanEvent OnCreateMatchWait;  // this side creates a match or waits for one
  BooleanEvent OnPlayerJoitWait;   // an opponent joins
  BooleanEvent OnJoinMatchWait;    // this side joins a match
  BooleanEvent OnStartGameWait;    // the match is about to start: the short start countdown
  // A connection error. The text is a cause, not a message for the player (the version mismatch
  // text alone is shown as it stands).
  StringEvent OnErrorConnect;
  // A relay room error code (32758: the room does not exist).
  IntEvent OnErrorConnect_Photon;
  // The connection to the other player or to the room failed or was lost.
  SimpeEvent OnConnectionLost;
  // The player or the system cancelled the current network action.
  SimpeEvent OnCancel;
  // Leave the network game (from the result screen or the exit dialog).
  SimpeEvent OnCloseNetGame;
  // The in-match connection is being closed (a player went inactive).
  SimpeEvent OnCloseConnectionCmd;
  // The battle scene has loaded.
  SimpeEvent OnStartGame;
  // Request to create a match (nobody listens).
  StringEvent OnCreateMatchCmd;
  // Request to join the match with this room id after the next scene load.
  StringEvent OnJoinMatchCmd;
  StringEvent OnPlayerNameSet;  // the own name to show
  StringEvent OnEnemyNameSet;   // the opponent's name is known
  IntEvent OnEnemySkin;         // the opponent's avatar skin is known
  // No game was found in time.
  SimpeEvent OnConnectionTimeOut;
  // The lobby countdown of a match other than the quick one ended: the mode's own component loads
  // the battle.
  SimpeEvent OnToChangeScene;

  // The player asked for one more game after a network game; cleared whenever a mode starts or is
  // cancelled.
  bool OneMoreGame = false;
  // The kind of the current or last game; games against the computer are NO_GAME.
  NET_GAME_TYPE LastGame = NET_GAME_TYPE::NO_GAME;

  void CreateMatchWait(bool inProgress) { OnCreateMatchWait.Raise(inProgress); }
  void PlayerJoitWait(bool inProgress) { OnPlayerJoitWait.Raise(inProgress); }
  void JoinMatchWait(bool inProgress) { OnJoinMatchWait.Raise(inProgress); }
  void StartGameWait(bool inProgress) { OnStartGameWait.Raise(inProgress); }
  void ErrorDisconnect(const std::string& error) { OnErrorConnect.Raise(error); }
  void ErrorDisconnect_Photon(int error) { OnErrorConnect_Photon.Raise(error); }
  void ConnectionLost() { OnConnectionLost.Raise(); }
  void Cancel() { OnCancel.Raise(); }
  void CloseNetGame() { OnCloseNetGame.Raise(); }
  void CloseConnection() { OnCloseConnectionCmd.Raise(); }
  void StartGame() { OnStartGame.Raise(); }
  void CreateMatchCmd(const std::string& id) { OnCreateMatchCmd.Raise(id); }
  void JoinMatchCmd(const std::string& id) { OnJoinMatchCmd.Raise(id); }
  void PlayerNameSet(const std::string& name) { OnPlayerNameSet.Raise(name); }
  void EnemyNameSet(const std::string& name) { OnEnemyNameSet.Raise(name); }
  void EnemySkinSet(int skin) { OnEnemySkin.Raise(skin); }
  void ConnectionTimeOut() { OnConnectionTimeOut.Raise(); }
  void OnToChangeSceneToPlay() { OnToChangeScene.Raise(); }
};

// The play-mode hub: one event per play button of the network menu.
class LobbyUIEvents {
 public:
  SimpeEvent OnQuickPlay;
  SimpeEvent OnLocalPlay;
  SimpeEvent OnGameCenterPlay;
  SimpeEvent OnSteamPlay;
  SimpeEvent OnBlueToothPlay;

  void QuickPlay() { OnQuickPlay.Raise(); }
  void LocalPlay() { OnLocalPlay.Raise(); }
  void GameCenterPlay() { OnGameCenterPlay.Raise(); }
  void SteamPlay() { OnSteamPlay.Raise(); }
  void BlueToothPlay() { OnBlueToothPlay.Raise(); }
};
