// The lobby's wait screen: the wait popup with its timer, the error popup, the start panel.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AvatarHandler;
class BotNameList;
class GameSettingsSystem;
class LobbySystemNotofier;
class ModalWindowCtrl;
class PopUpWindowCtrl;
class SpineAnimationConfig;
namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace UserStats::Common {
class UserStatsHandler;
}

// Follows the lobby hub. A wait event opens the wait popup with the text of its phase and a timer
// that counts up while the opponent is unknown; the opponent's name or skin turns it into the
// pre-match countdown (from the player's PrematchCountdownTime; the start wait counts from 3 s).
// When the countdown has shown 0 for its second, a quick match loads the battle itself, any other
// mode is told once through OnToChangeScene and loads it on its own. A quick match that has waited
// longer than its limit plus one second takes the computer as its opponent, shown like an online
// player with a bot name and a skin other than the player's. Errors stop the timer and show the
// error popup with one of two localised messages; a cancel shows the start panel again (unless the
// lobby manager bans it). While a rematch reloads the battle the wait events are ignored.
//
// Each wait starts afresh: the one-shot flags of the last one (the battle asked for, a close
// command received, a wrong pin) do not carry over, and every error writes its own text.
class LobbyGui : public engine::Component {
 public:
  static constexpr float kStartGameCountdown = 3;  // seconds of the start wait's countdown
  static constexpr float kRandomConnection = 1;    // extra seconds a quick match waits

  UserStats::Common::UserStatsHandler* _statsHandler = nullptr;
  LobbySystemNotofier* m_lobbyNotifier = nullptr;
  GameSettingsSystem* m_gameSettings = nullptr;
  // The network start panel lives in the main menu, which comes and goes.
  engine::Handle<engine::GameObject> m_startPanel;
  PopUpWindowCtrl* m_waitPanel = nullptr;
  ModalWindowCtrl* m_ErrorPanel = nullptr;
  engine::Text* m_infoText = nullptr;
  engine::Text* m_errorText = nullptr;
  engine::Text* _PlayerNameText = nullptr;
  engine::Text* _EnemyNameText = nullptr;
  engine::Text* _WaitTimerText = nullptr;
  AvatarHandler* _enemyAvatar = nullptr;
  engine::GameObject* _enemyNone = nullptr;
  const SpineAnimationConfig* _spineAnimationConfig = nullptr;
  const BotNameList* _botNameList = nullptr;

  // Panels.
  void ShowWaitPanel(bool show);
  void HideAll();
  void HideAllExceptWait();
  void ShowErrorPanel();
  void ShowStartPanel();
  void CheckForUIInWrongScene();

  // Buttons.
  void Cancel();
  void PlayAgain();
  void CloseAfterDisconnect();
  void JoinSingle();
  void PlayButtonSound();

  void JoinSinglePlayer();

  float timer() const { return _Timer; }
  int timerScale() const { return _timerScale; }
  bool isWrongCode() const { return _isWrongCode; }

  std::string TypeName() const override { return "LobbyGui"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;
  void Update() override;

 private:
  void OnCreateMatchWait(bool show);
  void OnJoinMatchWait(bool show);
  void OnPlayerJoitWait(bool show);
  void OnStartGameWait(bool show);
  void OnErrorConnect(const std::string& s);
  void OnErrorConnectPhoton(int code);
  void OnStartGame();
  void OnConnectionLost();
  void OnCloseConnectionCmd();
  void OnEnemyNameSet(const std::string& name);
  void OnEnemySkin(int skin);
  void WaitPhase(bool show, const char* key, const char* logLine, bool resetNames);
  void StartCountdown();
  void StopTimer();
  void SetGenericError();
  void ShowError(const std::string& text, const std::string& font);
  void SetStartPanel(bool active);
  bool InBattleScene() const;
  void HideWaitPopup();
  void HideErrorPopup();
  void LoadMainMenuAgain();

  float _Timer = 0;
  int _timerScale = 0;
  float _randomConnection = kRandomConnection;
  bool _wasSendNotification = false;
  bool loadingScene = false;
  bool m_connectionClosed = false;
  bool _isWrongCode = false;
};
